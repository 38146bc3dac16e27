// The debrief page of one case and the index of the cases kept.
#include "record/debrief.h"

#include "record/checklist.h"
#include "record/metrics.h"
#include "record/practice_notes.h"
#include "record/progress.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace vantrel::record {

std::string figure_text(double v) {
    char text[32];
    if (std::fabs(v - std::round(v)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string weight_text(double kg) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", kg);
    return text;
}

std::string pressure_text(const Minute& m) {
    if (!m.systolic) return "none";
    return std::to_string(*m.systolic) + "/" + std::to_string(m.diastolic.value_or(0));
}

std::string effect_text(const Effect& e) {
    std::string t = e.name;
    if (e.joules) t += ", " + figure_text(*e.joules) + " J";
    if (e.amount && !e.unit.empty()) t += ", " + figure_text(*e.amount) + " " + e.unit;
    if (e.per_kg && !e.unit.empty() && e.unit != "min")
        t += " (" + figure_text(*e.per_kg) + " " + e.unit + "/kg)";
    return t;
}

namespace {

// Phones lay the page out at their own width instead of a desktop's.
constexpr const char* kViewport =
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";

// On paper the debrief keeps to two pages: small type, a row's orders and replies run on in one
// paragraph, and order and reply lines the same size (on screen too).
constexpr const char* kStyle = R"(<style>
body{font:13px/1.35 sans-serif;color:#111;max-width:760px;margin:1em auto;padding:0 8px}
h1{font-size:20px;margin:0 0 4px}h2{font-size:15px;margin:14px 0 4px;border-bottom:1px solid #999}
table{border-collapse:collapse;width:100%}td,th{border:1px solid #ccc;padding:1px 4px;
vertical-align:top;text-align:left}th{background:#eee}.meta{color:#444}.outcome{font-weight:bold}
.small,.timeline td,.timeline .small{font-size:11px}.refused{color:#a00}
.legend span{white-space:nowrap}.legend i{display:inline-block;width:10px;height:10px;
margin:0 3px 0 10px;vertical-align:middle}
.chart-box{overflow-x:auto}.chart{display:block;width:100%;min-width:560px;height:auto}
.side td{width:50%}ul{margin:2px 0 2px 18px;padding:0}
@media print{@page{margin:10mm}body{font-size:9px;line-height:1.2;margin:0;max-width:none;padding:0}
h1{font-size:14px}h2{font-size:11px;margin:5px 0 2px;break-after:avoid}td,th{padding:0 2px}
.small,.timeline td,.timeline .small,.side td{font-size:7.5px;line-height:1.15}
.timeline td:not(:last-child){white-space:nowrap}
.timeline td div,.side td div{display:inline}.timeline td br{display:none}
.timeline td div+div:before,.side td div:before{content:" \2022  "}.timeline span.small:before{content:" "}
.chart-box{overflow:visible}.chart{min-width:0;max-height:165px}tr{break-inside:avoid}
section.chart-part,section.metrics{break-inside:avoid}.history{display:none}}
</style>)";

void list(std::ostringstream& os, const std::vector<std::string>& items, const char* none) {
    if (items.empty()) {
        os << "<p>" << none << "</p>\n";
        return;
    }
    os << "<ul>";
    for (const auto& s : items) os << "<li>" << html_escape(s) << "</li>";
    os << "</ul>\n";
}

void order_cell(std::ostringstream& os, const std::vector<Order>& orders, int minute,
                bool replies = true) {
    for (const Order& o : orders) {
        if (o.minute != minute) continue;
        os << "<div" << (o.carried_out ? "" : " class=\"refused\"") << "><b>" << html_escape(o.text)
           << "</b>";
        if (o.carried_out && o.effect.kind != "none")
            os << " &rarr; " << html_escape(effect_text(o.effect));
        if (o.delayed)
            os << (o.started_at
                       ? " (delayed: started at minute " + std::to_string(*o.started_at) + ")"
                       : std::string(" (delayed: not started before the end)"));
        if (!o.answers.empty()) {
            os << " [";
            for (std::size_t i = 0; i < o.answers.size(); ++i) {
                os << (i ? ", " : "") << html_escape(o.answers[i]);
                if (i < o.answer_units.size() && !o.answer_units[i].empty())
                    os << " " << html_escape(o.answer_units[i]);
            }
            os << "]";
        }
        if (!replies) {
            os << "</div>";
            continue;
        }
        for (const auto& line : o.reply)
            os << "<br><span class=\"small\">" << html_escape(line) << "</span>";
        os << "</div>";
    }
}

void metrics_table(std::ostringstream& os, const Metrics& m) {
    auto at = [](const std::optional<int>& v) {
        return v ? "minute " + std::to_string(*v) : std::string("-");
    };
    os << "<table class=\"small\">\n";
    os << "<tr><th>first VF/VT on the monitor</th><td>" << at(m.first_vf_vt) << "</td>"
       << "<th>first shock after it</th><td>" << minutes_between(m.first_vf_vt, m.first_shock)
       << "</td></tr>\n";
    os << "<tr><th>first epinephrine</th><td>" << at(m.first_epinephrine) << "</td>"
       << "<th>minutes without a pulse</th><td>" << m.pulseless_minutes << "</td></tr>\n";
    os << "<tr><th>IV in place</th><td>" << at(m.iv) << "</td><th>airway (tube) in place</th><td>"
       << at(m.airway) << "</td></tr>\n";
    os << "<tr><th>pulse returned</th><td>" << at(m.pulse_returned) << "</td><th>shocks</th><td>"
       << m.shock_joules.size();
    if (!m.shock_joules.empty()) {
        os << " (";
        for (std::size_t i = 0; i < m.shock_joules.size(); ++i)
            os << (i ? ", " : "") << figure_text(m.shock_joules[i]) << " J";
        os << ")";
    }
    os << "</td></tr>\n<tr><th>drugs given</th><td colspan=\"3\">";
    if (m.drugs.empty()) os << "none";
    for (std::size_t i = 0; i < m.drugs.size(); ++i) {
        const DrugTotal& d = m.drugs[i];
        os << (i ? "; " : "") << html_escape(d.name) << " " << figure_text(d.amount) << " "
           << html_escape(d.unit) << " in " << d.doses << (d.doses == 1 ? " dose" : " doses");
    }
    os << "</td></tr>\n</table>\n";
}

// The current room's checkpoints, each with what the record shows and today's practice under it.
void checklist_table(std::ostringstream& os, const CaseRecord& r) {
    // Its own style, so that the classic room's page keeps every byte of its own.
    os << "<style>.checklist .met b{color:#060}.checklist .late b{color:#a60}"
          ".checklist .missed b{color:#a00}.checklist .na{color:#666}"
          ".checklist .practice{color:#444;font-style:italic}</style>\n";
    os << "<section class=\"checklist\"><h2>Today's checklist</h2>\n<table class=\"small\">"
          "<tr><th>checkpoint</th><th>mark</th><th>minute</th><th>what the record "
          "shows</th></tr>\n";
    for (const CheckMark& m : checklist_of(r)) {
        os << "<tr class=\"" << (m.mark == Mark::not_applicable ? "na" : mark_text(m.mark))
           << "\"><td>" << checkpoint_title(m.checkpoint) << "</td><td><b>"
           << html_escape(mark_line(m)) << "</b></td><td>"
           << (m.minute ? std::to_string(*m.minute) : std::string("-")) << "</td><td>"
           << html_escape(m.detail) << "<br><span class=\"practice\">"
           << html_escape(checkpoint_practice(m.checkpoint, r)) << "</span></td></tr>\n";
    }
    os << "</table></section>\n";
}

std::string range(int low, int high) {
    return low == high ? std::to_string(low)
                       : std::to_string(low) + "&ndash;" + std::to_string(high);
}

// One row per minute with orders or results; a run of quiet minutes in one rhythm is one row, so
// the table stays short enough to print.
void timeline(std::ostringstream& os, const std::vector<Minute>& minutes,
              const std::vector<Order>& orders) {
    os << "<table class=\"timeline\"><tr><th>min</th><th>clock</th><th>rhythm</th><th>rate</th>"
          "<th>BP</th><th>orders and replies</th></tr>\n";
    for (const TimelineRow& row : timeline_rows(minutes, orders)) {
        const std::size_t i = row.first, j = row.last + 1;
        const Minute& m = minutes[i];
        const int rate_low = row.rate_low, rate_high = row.rate_high, sys_low = row.sys_low,
                  sys_high = row.sys_high;
        const Minute& last = minutes[j - 1];
        os << "<tr><td>" << range(m.minute, last.minute) << "</td><td>" << html_escape(m.clock)
           << "</td><td>" << html_escape(m.rhythm_name) << "</td><td>" << range(rate_low, rate_high)
           << "</td><td>";
        if (j - i == 1 || !m.systolic)
            os << pressure_text(m);
        else
            os << range(sys_low, sys_high) << " systolic";
        os << "</td><td>";
        // What the minute brought before its orders (the IV started, results back) is its own
        // line, not a reply to the order typed after it.
        for (const auto& line : m.shown)
            os << "<div class=\"small event\">" << html_escape(line) << "</div>";
        order_cell(os, orders, m.minute);
        os << "</td></tr>\n";
    }
    os << "</table>\n";
}

void legend(std::ostringstream& os) {
    struct Item {
        const char* colour;
        const char* name;
    };
    constexpr Item items[] = {{"#d62728", "VF"},         {"#ff7f0e", "VT"},
                              {"#222222", "asystole"},   {"#8c564b", "agonal"},
                              {"#9467bd", "atrial fib"}, {"#2ca02c", "sinus"},
                              {"#17becf", "2:1 block"},  {"#1f77b4", "complete block"}};
    os << "<p class=\"legend small\">black line: rate; red line: systolic, dashed: diastolic "
          "pressure; marks above: &#9650; shock, &#9679; drug or infusion, &#9632; procedure. "
          "Rhythm band:";
    for (const Item& i : items)
        os << "<span><i style=\"background:" << i.colour << "\"></i>" << i.name << "</span>";
    os << "</p>\n";
}

void comparison(std::ostringstream& os, const CaseRecord& r) {
    const Comparison& c = *r.good_management;
    os << "<section><h2>The same patient, managed by the case's good management</h2>\n"
          "<p class=\"small\">Played from the same starting point by the scripted management "
          "the case was calibrated with; minutes in which neither side gave an order are left "
          "out.</p>\n";
    os << "<table class=\"side small\"><tr><th>yours: " << html_escape(r.ended) << ", "
       << html_escape(r.outcome.empty() ? "no outcome" : r.outcome)
       << "</th><th>good management: " << html_escape(c.ended) << ", " << html_escape(c.outcome)
       << "</th></tr>\n";
    int last = 0;
    for (const Minute& m : r.minutes) last = std::max(last, m.minute);
    for (const Minute& m : c.minutes) last = std::max(last, m.minute);
    auto cell = [&](const std::vector<Minute>& minutes, const std::vector<Order>& orders,
                    int minute) {
        for (const Minute& m : minutes) {
            if (m.minute != minute) continue;
            os << "<b>" << minute << "</b> " << html_escape(m.rhythm_name) << ", " << m.rate
               << ", BP " << pressure_text(m);
            order_cell(os, orders, minute, false);
        }
    };
    // The minutes where either side ordered something, and the last one; taken from the orders
    // rather than counted up to the last, which a record edited by hand may put very far.
    std::set<int> rows{last};
    for (const Order& o : r.orders) rows.insert(o.minute);
    for (const Order& o : c.orders) rows.insert(o.minute);
    for (const int minute : rows) {
        if (minute < 0 || minute > last) continue;
        os << "<tr><td>";
        cell(r.minutes, r.orders, minute);
        os << "</td><td>";
        cell(c.minutes, c.orders, minute);
        os << "</td></tr>\n";
    }
    os << "</table></section>\n";
}

} // namespace

std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::vector<TimelineRow> timeline_rows(const std::vector<Minute>& minutes,
                                       const std::vector<Order>& orders) {
    std::set<int> ordered;
    for (const Order& o : orders) ordered.insert(o.minute);
    const auto quiet = [&](const Minute& m) {
        return !ordered.contains(m.minute) && m.shown.empty();
    };
    std::vector<TimelineRow> rows;
    for (std::size_t i = 0; i < minutes.size();) {
        const Minute& m = minutes[i];
        std::size_t j = i + 1;
        if (quiet(m))
            while (j < minutes.size() && quiet(minutes[j]) && minutes[j].rhythm == m.rhythm &&
                   minutes[j].systolic.has_value() == m.systolic.has_value())
                ++j;
        TimelineRow row{i, j - 1, m.rate, m.rate, m.systolic.value_or(0), m.systolic.value_or(0)};
        for (std::size_t k = i; k < j; ++k) {
            row.rate_low = std::min(row.rate_low, minutes[k].rate);
            row.rate_high = std::max(row.rate_high, minutes[k].rate);
            row.sys_low = std::min(row.sys_low, minutes[k].systolic.value_or(0));
            row.sys_high = std::max(row.sys_high, minutes[k].systolic.value_or(0));
        }
        rows.push_back(row);
        i = j;
    }
    return rows;
}

std::string debrief_html(const CaseRecord& r) {
    std::ostringstream os;
    os << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
       << kViewport << "<title>Debrief " << html_escape(r.case_file) << " "
       << html_escape(r.started) << "</title>\n"
       << kStyle << "</head><body>\n";
    os << "<h1>Case debrief: " << html_escape(r.case_file) << "</h1>\n<p class=\"meta\">"
       << html_escape(r.started) << " &middot; " << html_escape(r.front_end) << " &middot; ";
    if (r.room != "classic") os << html_escape(r.room) << " room &middot; ";
    os << weight_text(r.weight) << " kg";
    for (const auto& p : r.problems) os << " &middot; " << html_escape(p);
    os << "</p>\n";
    os << "<section><h2>Outcome</h2><p class=\"outcome\">Ended: " << html_escape(r.ended);
    if (!r.outcome.empty()) os << " &mdash; " << html_escape(r.outcome);
    os << "</p>\n";
    if (r.outcome_index) {
        os << "<p>Evaluation:</p>";
        list(os, r.evaluation, "No major management problems detected.");
    } else {
        os << "<p>The case was left before its end: no outcome or evaluation.</p>\n";
    }
    os << "</section>\n" << branch_html(r);
    os << "<section class=\"chart-part\"><h2>Rate, pressure and rhythm</h2>\n"
       << "<div class=\"chart-box\">" << chart_svg(r.minutes, r.orders) << "</div>\n";
    legend(os);
    os << "</section>\n<section class=\"metrics\"><h2>Resuscitation figures</h2>\n";
    metrics_table(os, metrics_of(r.minutes, r.orders));
    os << "</section>\n";
    if (r.room == "current") checklist_table(os, r);
    const auto notes = practice_notes(r);
    if (!notes.empty()) {
        os << "<section><h2>Today's practice</h2>\n";
        list(os, notes, "");
        os << "</section>\n";
    }
    if (!r.teaching.empty()) {
        os << "<section><h2>Teaching points of the case</h2>\n<p>";
        for (const auto& t : r.teaching) os << html_escape(t) << " ";
        os << "</p></section>\n";
    }
    os << "<section><h2>Timeline</h2>\n";
    timeline(os, r.minutes, r.orders);
    os << "</section>\n";
    if (r.good_management) comparison(os, r);
    os << "<section class=\"history\"><h2>History</h2><p class=\"small\">";
    for (const auto& h : r.history) os << html_escape(h) << " ";
    os << "</p></section>\n";
    os << "</body></html>\n";
    return os.str();
}

IndexEntry index_entry_of(const CaseRecord& r, std::string debrief_file) {
    IndexEntry e{r.started,
                 room_case_name(r.case_file, r.room),
                 r.ended,
                 r.outcome,
                 std::move(debrief_file),
                 "",
                 ""};
    const Metrics m = metrics_of(r.minutes, r.orders);
    e.figures = "first shock " + minutes_between(m.first_vf_vt, m.first_shock) + " after VF/VT; " +
                std::to_string(m.shock_joules.size()) + " shocks; " +
                std::to_string(m.pulseless_minutes) + " min without a pulse";
    e.progress = attempt_line(attempt_of(r, ""));
    return e;
}

} // namespace vantrel::record
