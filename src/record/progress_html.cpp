// The records folder's index as a progress page: self-contained HTML (inline style, small inline
// SVG charts, no script, nothing fetched), every text escaped.
#include "record/progress.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace vantrel::record {

namespace {

constexpr const char* kStyle = R"(<style>
body{font:13px/1.35 sans-serif;color:#111;max-width:860px;margin:1em auto;padding:0 8px}
h1{font-size:20px;margin:0 0 4px}h2{font-size:15px;margin:14px 0 4px;border-bottom:1px solid #999}
table{border-collapse:collapse;width:100%}td,th{border:1px solid #ccc;padding:1px 4px;
vertical-align:top;text-align:left}th{background:#eee}.small{font-size:11px}.meta{color:#444}
.good{color:#176b1a}.bad{color:#a00}svg{display:block}ol{margin:2px 0 2px 22px;padding:0}
@media print{body{font-size:10px;margin:0;max-width:none}}
</style>)";

// A link only to a plain name beside the page (no scheme, no path, nothing hidden).
bool plain_page(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

void link(std::ostringstream& os, const std::string& page, const std::string& text) {
    if (plain_page(page))
        os << "<a href=\"" << html_escape(page) << "\">" << html_escape(text) << "</a>";
    else
        os << html_escape(text);
}

// Best first: the outcomes run from full recovery (0) to death (13); "stable when the case
// ended early" (14) ranks after the survivals and before the deaths; a case left ranks last.
int outcome_rank(const std::optional<int>& index) {
    if (!index) return 100;
    if (*index == 14) return 10;
    return *index < 10 ? *index : *index + 1;
}

int series_rank(const std::string& series) {
    if (series == "EASY") return 0;
    if (series == "PEDI") return 1;
    if (series == "DIFF") return 2;
    return 3;
}

std::string fmt(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

struct Played {
    const IndexEntry* entry;
    Attempt attempt;
};

// A small line of one figure across the attempts, oldest on the left; an attempt without the
// figure breaks the line. Lower is better for all three figures.
void sparkline(std::ostringstream& os, const std::vector<Played>& oldest_first,
               std::optional<int> (*figure)(const Attempt&), const char* what) {
    constexpr int kW = 120, kH = 30, kPad = 4;
    std::vector<std::optional<int>> values;
    int top = 1;
    for (const Played& p : oldest_first) {
        values.push_back(figure(p.attempt));
        if (values.back()) top = std::max(top, *values.back());
    }
    if (std::none_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); })) {
        os << "-";
        return;
    }
    const std::size_t n = values.size();
    auto x = [n](std::size_t i) {
        return n < 2 ? kW / 2.0 : kPad + (kW - 2.0 * kPad) * static_cast<double>(i) / (n - 1);
    };
    auto y = [top](int v) { return kH - kPad - (kH - 2.0 * kPad) * v / top; };
    os << "<svg width=\"" << kW << "\" height=\"" << kH << "\" viewBox=\"0 0 " << kW << " " << kH
       << "\" role=\"img\" aria-label=\"" << what << " across attempts\"><title>" << what
       << ", oldest attempt first:";
    for (const auto& v : values) os << " " << (v ? std::to_string(*v) : std::string("-"));
    os << "</title>";
    std::string path;
    bool open = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!values[i]) {
            open = false;
            continue;
        }
        path += (open ? " L" : " M") + fmt(x(i)) + " " + fmt(y(*values[i]));
        open = true;
    }
    os << "<path d=\"" << path << "\" fill=\"none\" stroke=\"#1f77b4\" stroke-width=\"1.5\"/>";
    for (std::size_t i = 0; i < n; ++i)
        if (values[i])
            os << "<circle cx=\"" << fmt(x(i)) << "\" cy=\"" << fmt(y(*values[i]))
               << "\" r=\"2\" fill=\"#1f77b4\"/>";
    os << "</svg>";
    const auto last =
        std::find_if(values.rbegin(), values.rend(), [](const auto& v) { return v.has_value(); });
    os << "<span class=\"small\">last " << **last << " min</span>";
}

std::optional<int> shock_figure(const Attempt& a) {
    return a.first_shock;
}
std::optional<int> epinephrine_figure(const Attempt& a) {
    return a.first_epinephrine;
}
std::optional<int> pulseless_figure(const Attempt& a) {
    return a.pulseless_minutes;
}

std::string outcome_text(const IndexEntry& e) {
    return e.outcome.empty() ? std::string("left before its end") : e.outcome;
}

void series_table(std::ostringstream& os, const std::map<std::string, std::vector<Played>>& cases) {
    struct Share {
        int cases = 0, recovered = 0, attempts = 0, attempts_recovered = 0;
    };
    std::map<std::pair<int, std::string>, Share> by_series;
    for (const auto& [name, played] : cases) {
        const Attempt& last = played.back().attempt;
        Share& s = by_series[{series_rank(last.series), last.series}];
        ++s.cases;
        s.recovered += recovered(last) ? 1 : 0;
        for (const Played& p : played) {
            ++s.attempts;
            s.attempts_recovered += recovered(p.attempt) ? 1 : 0;
        }
    }
    os << "<table><tr><th>series</th><th>cases played</th><th>recovered at the last attempt</th>"
          "<th>attempts recovered</th></tr>\n";
    for (const auto& [key, s] : by_series)
        os << "<tr><th scope=\"row\">" << html_escape(key.second) << "</th><td>" << s.cases
           << "</td><td>" << s.recovered << " (" << (100 * s.recovered / s.cases) << " %)</td><td>"
           << s.attempts_recovered << " of " << s.attempts << "</td></tr>\n";
    os << "</table>\n";
}

void case_table(std::ostringstream& os, const std::map<std::string, std::vector<Played>>& cases) {
    std::vector<const std::vector<Played>*> order;
    order.reserve(cases.size());
    for (const auto& item : cases) order.push_back(&item.second);
    std::stable_sort(order.begin(), order.end(), [](const auto* x, const auto* y) {
        return series_rank(x->back().attempt.series) < series_rank(y->back().attempt.series);
    });
    os << "<p class=\"small meta\">The charts run from the oldest attempt to the newest; lower "
          "is better: minutes from the first VF or VT to the first shock, the minute of the "
          "first epinephrine, minutes without a pulse.</p>\n";
    os << "<table class=\"small\"><tr><th>case</th><th>attempts</th><th>best outcome</th>"
          "<th>last outcome</th><th>to the first shock</th><th>first epinephrine</th>"
          "<th>without a pulse</th></tr>\n";
    for (const std::vector<Played>* played : order) {
        const Played& last = played->back();
        const Played* best = &played->front();
        for (const Played& p : *played)
            if (outcome_rank(p.attempt.outcome_index) < outcome_rank(best->attempt.outcome_index))
                best = &p;
        os << "<tr><th scope=\"row\">";
        link(os, last.entry->debrief, last.entry->case_file);
        os << "</th><td>" << played->size() << "</td><td>";
        link(os, best->entry->debrief, outcome_text(*best->entry));
        os << "</td><td class=\"" << (went_well(last.attempt) ? "good" : "bad") << "\">"
           << html_escape(outcome_text(*last.entry));
        if (last.attempt.missed > 0)
            os << " &middot; " << last.attempt.missed << " checkpoint"
               << (last.attempt.missed == 1 ? "" : "s") << " missed";
        os << "</td><td>";
        sparkline(os, *played, shock_figure, "Minutes to the first shock");
        os << "</td><td>";
        sparkline(os, *played, epinephrine_figure, "Minute of the first epinephrine");
        os << "</td><td>";
        sparkline(os, *played, pulseless_figure, "Minutes without a pulse");
        os << "</td></tr>\n";
    }
    os << "</table>\n";
}

void drill_table(std::ostringstream& os, const std::vector<DrillRoundSummary>& rounds) {
    os << "<section><h2>Rhythm drill</h2>\n<table class=\"small\"><tr><th>date</th>"
          "<th>named right</th><th>time</th></tr>\n";
    for (const DrillRoundSummary& r : rounds) {
        os << "<tr><td>" << html_escape(r.started) << "</td><td>" << r.right << " of " << r.strips;
        if (r.strips > 0) os << " (" << (100 * r.right / r.strips) << " %)";
        if (!r.finished) os << ", left before its end";
        os << "</td><td>" << fmt(r.seconds) << " s</td></tr>\n";
    }
    os << "</table></section>\n";
}

} // namespace

std::string progress_html(const std::vector<IndexEntry>& entries, const std::vector<NextCase>& next,
                          const std::vector<DrillRoundSummary>& rounds, std::size_t kept,
                          std::string_view started_by) {
    // The entries come newest first; each case's attempts are gathered oldest first.
    std::map<std::string, std::vector<Played>> cases;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (const std::optional<Attempt> a = attempt_of_entry(*e))
            cases[e->case_file].push_back({&*e, *a});
    std::ostringstream os;
    os << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>Progress and cases played</title>\n"
       << kStyle << "</head><body>\n<h1>Progress</h1>\n";
    os << "<section><h2>Practise next</h2>\n";
    if (next.empty()) {
        os << "<p>Nothing is due.</p>\n";
    } else {
        os << "<ol>";
        for (const NextCase& n : next)
            os << "<li><b>" << html_escape(n.case_file) << "</b> &mdash; " << html_escape(n.why)
               << "</li>";
        os << "</ol>\n<p class=\"small meta\">" << started_by
           << " starts the first. A "
              "case that did not recover or missed a checkpoint comes back after 1 day, then "
              "after 3, 7 and 21 days while it keeps going well.</p>\n";
    }
    os << "</section>\n";
    if (!cases.empty()) {
        os << "<section><h2>By series</h2>\n";
        series_table(os, cases);
        os << "</section>\n<section><h2>By case</h2>\n";
        case_table(os, cases);
        os << "</section>\n";
    }
    if (!rounds.empty()) drill_table(os, rounds);
    os << "<section><h2>Cases played</h2>\n";
    if (entries.empty()) os << "<p>No case kept yet.</p>\n";
    if (kept > entries.size())
        os << "<p>The newest " << entries.size() << " of " << kept
           << " cases kept are shown; every record and debrief is in this folder.</p>\n";
    os << "<table class=\"small\"><tr><th>date</th><th>case</th><th>how it ended</th>"
          "<th>outcome</th><th>figures</th></tr>\n";
    for (const IndexEntry& e : entries) {
        os << "<tr><td>" << html_escape(e.started) << "</td><td>";
        link(os, e.debrief, e.case_file);
        os << "</td><td>" << html_escape(e.ended) << "</td><td>" << html_escape(e.outcome)
           << "</td><td>" << html_escape(e.figures) << "</td></tr>\n";
    }
    os << "</table></section>\n</body></html>\n";
    return os.str();
}

} // namespace vantrel::record
