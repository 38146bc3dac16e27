// The progress page and the choice of what to practise next, worked out from the records alone
// each time a case is kept, so nothing of it can be lost that the records do not hold.
#include "record/progress.h"

#include "drill/round_record.h"
#include "drill/schedule.h"
#include "drill/strips.h"
#include "flow/catalogue.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/bounded_file.h"
#include "record/debrief.h"
#include "record/json.h"
#include "record/metrics.h"
#include "record/record_files.h"
#include "record/record_json.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace vantrel::record {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostRecords = 2000; // the newest this many records are read

int day_of(const std::string& started) {
    int day = 0;
    return drill::parse_date(started.substr(0, 10), day) ? day : 0;
}

// The better of two outcomes: the lower number, but "too soon to judge" (14) after every
// survival and before every death.
int rank(int outcome) {
    return outcome == 14 ? 8 : outcome >= 8 ? outcome + 1 : outcome;
}

const Attempt* best_of(const std::vector<Attempt>& attempts) {
    const Attempt* best = nullptr;
    for (const Attempt& a : attempts)
        if (a.outcome_index && (!best || rank(*a.outcome_index) < rank(*best->outcome_index)))
            best = &a;
    return best;
}

std::string series_name(const std::string& series) {
    if (series == "EASY") return "easier";
    if (series == "PEDI") return "pediatric";
    if (series == "DIFF") return "difficult";
    return series;
}

// A small chart of one figure across the attempts, oldest on the left; an attempt without the
// figure leaves a gap.
std::string spark(const std::vector<std::optional<int>>& values) {
    int high = 1;
    for (const auto& v : values)
        if (v) high = std::max(high, *v);
    const int w = 120, h = 24, n = static_cast<int>(values.size());
    std::ostringstream os;
    os << "<svg width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h
       << "\" role=\"img\"><polyline fill=\"none\" stroke=\"#333\" points=\"";
    std::string last;
    for (int i = 0; i < n; ++i) {
        if (!values[static_cast<std::size_t>(i)]) {
            os << "\"/><polyline fill=\"none\" stroke=\"#333\" points=\"";
            continue;
        }
        const int x = n == 1 ? w / 2 : 4 + i * (w - 8) / (n - 1);
        const int y = h - 3 - *values[static_cast<std::size_t>(i)] * (h - 6) / high;
        os << x << "," << y << " ";
        last = std::to_string(*values[static_cast<std::size_t>(i)]);
    }
    os << "\"/>";
    for (int i = 0; i < n; ++i) {
        if (!values[static_cast<std::size_t>(i)]) continue;
        const int x = n == 1 ? w / 2 : 4 + i * (w - 8) / (n - 1);
        const int y = h - 3 - *values[static_cast<std::size_t>(i)] * (h - 6) / high;
        os << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"2\"/>";
    }
    os << "</svg> " << (last.empty() ? "-" : last);
    return os.str();
}

std::string why_next(const CaseProgress* c) {
    if (!c) return "not played yet";
    const Attempt& last = c->attempts.back();
    if (!recovered(last)) return "the last attempt did not recover";
    if (last.problems) return "the last attempt missed a point of its management";
    return "going well: the next spaced practice";
}

void drill_part(std::ostringstream& os, const std::string& folder) {
    const std::string drills = drill::drill_folder(folder);
    std::error_code ec;
    if (drills.empty() || !fs::is_directory(drills, ec)) return;
    int rounds = 0;
    std::string last_line;
    std::string last_started;
    for (const auto& item : fs::directory_iterator(drills, ec)) {
        const std::string name = item.path().filename().string();
        if (name.rfind("round-", 0) != 0) continue;
        std::string text, reason;
        if (read_bounded_file(item.path().string(), text, reason, kMaxRecordBytes, false) !=
            vantrel::ReadResult::ok)
            continue;
        const auto r = drill::round_from_json(text);
        if (!r) continue;
        ++rounds;
        if (r->started >= last_started) {
            last_started = r->started;
            const auto right = std::count_if(r->answers.begin(), r->answers.end(),
                                             [](const drill::Answer& a) { return a.right; });
            last_line = r->started + ": " + std::to_string(right) + " of " +
                        std::to_string(r->answers.size()) + " strips named right";
        }
    }
    if (rounds == 0) return;
    const drill::Schedule s = drill::load_schedule(drills);
    std::vector<std::string> missed;
    for (const drill::KindProgress& k : s.kinds)
        if (k.box == 0)
            if (const drill::StripKind* kind = drill::find_kind(k.id))
                missed.emplace_back(kind->brief);
    os << "<section><h2>Rhythm drill</h2><p>" << rounds << (rounds == 1 ? " round" : " rounds")
       << " kept; the last " << html_escape(last_line) << ".";
    if (!missed.empty()) {
        os << " Due again first:";
        for (std::size_t i = 0; i < missed.size(); ++i)
            os << (i ? ", " : " ") << html_escape(missed[i]);
        os << ".";
    }
    os << " <code>vantrel --drill</code> plays a round.</p></section>\n";
}

// What the page needs of each record, kept in a hidden cache beside the records by file name,
// size and modification time, so that a case kept reads only the records new or changed since.
constexpr const char* kCacheName = ".progress-cache";

struct Cached {
    std::string stamp; // "size.mtime"
    Attempt attempt;
};

std::string stamp_of(const fs::path& p) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) return "";
    // The clock's count may be wider than long long (128 bits in some libraries).
    const auto written =
        static_cast<long long>(fs::last_write_time(p, ec).time_since_epoch().count());
    if (ec) return "";
    return std::to_string(static_cast<unsigned long long>(size)) + "." + std::to_string(written);
}

std::optional<int> maybe_int(const Json& j, std::string_view k) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::number || std::fabs(v->number) > 1e6) return {};
    return static_cast<int>(v->number);
}

std::string text_of(const Json& j, std::string_view k) {
    const Json* v = j.find(k);
    return v != nullptr && v->type == Json::Type::string ? v->string : "";
}

std::map<std::string, Cached> read_cache(const fs::path& folder) {
    std::map<std::string, Cached> cache;
    std::string text, reason;
    if (read_bounded_file((folder / kCacheName).string(), text, reason, kMaxRecordBytes * 4,
                          false) != vantrel::ReadResult::ok)
        return cache;
    const std::optional<Json> j = parse_json(text);
    const Json* list = j ? j->find("records") : nullptr;
    if (list == nullptr || list->type != Json::Type::array) return cache;
    for (const Json& item : list->array) {
        Cached c;
        Attempt& a = c.attempt;
        c.stamp = text_of(item, "stamp");
        a.started = text_of(item, "started");
        a.day = day_of(a.started);
        a.case_file = text_of(item, "case_file");
        a.series = text_of(item, "series");
        a.ended = text_of(item, "ended");
        a.outcome = text_of(item, "outcome");
        a.outcome_index = maybe_int(item, "outcome_index");
        a.problems = maybe_int(item, "problems").value_or(0) != 0;
        a.to_first_shock = maybe_int(item, "to_first_shock");
        a.first_epinephrine = maybe_int(item, "first_epinephrine");
        a.pulseless = maybe_int(item, "pulseless").value_or(0);
        const std::string name = text_of(item, "json");
        if (!name.empty() && !c.stamp.empty()) cache[name] = std::move(c);
    }
    return cache;
}

void write_cache(const fs::path& folder, const std::map<std::string, Cached>& cache) {
    const auto number = [](const std::optional<int>& v) {
        return v ? std::to_string(*v) : std::string("null");
    };
    std::string out = "{\"records\":[";
    bool first = true;
    for (const auto& [name, c] : cache) {
        const Attempt& a = c.attempt;
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"json\":" + json_quote(name) + ",\"stamp\":" + json_quote(c.stamp) +
               ",\"started\":" + json_quote(a.started) +
               ",\"case_file\":" + json_quote(a.case_file) + ",\"series\":" + json_quote(a.series) +
               ",\"ended\":" + json_quote(a.ended) + ",\"outcome\":" + json_quote(a.outcome) +
               ",\"outcome_index\":" + number(a.outcome_index) +
               ",\"problems\":" + (a.problems ? "1" : "0") +
               ",\"to_first_shock\":" + number(a.to_first_shock) +
               ",\"first_epinephrine\":" + number(a.first_epinephrine) +
               ",\"pulseless\":" + std::to_string(a.pulseless) + "}";
    }
    std::string error; // the cache only saves time: a failure to write it costs nothing else
    write_file_atomically((folder / kCacheName).string(), out + "]}\n", error);
}

// The attempts of the newest records of the folder: regular files only (a link is no record of
// this folder), from the cache where a record is unchanged; `keep_cache` writes it again.
std::vector<Attempt> folder_attempts(const std::string& folder, bool keep_cache) {
    std::vector<Attempt> attempts;
    if (folder.empty()) return attempts;
    const fs::path dir(folder);
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        const std::string name = item.path().filename().string();
        if (item.path().extension() == ".json" && !name.empty() && name.front() != '.' &&
            item.is_regular_file(ec) && !item.is_symlink(ec))
            names.push_back(name);
    }
    // Record names begin with their start time: the newest are the last.
    std::sort(names.begin(), names.end());
    if (names.size() > kMostRecords)
        names.erase(names.begin(), names.end() - static_cast<std::ptrdiff_t>(kMostRecords));
    std::map<std::string, Cached> cache = read_cache(dir), now;
    for (const std::string& name : names) {
        const std::string stamp = stamp_of(dir / name);
        if (stamp.empty()) continue;
        if (const auto hit = cache.find(name); hit != cache.end() && hit->second.stamp == stamp) {
            now[name] = std::move(hit->second);
        } else {
            std::string text, reason;
            if (read_bounded_file((dir / name).string(), text, reason, kMaxRecordBytes, false) !=
                vantrel::ReadResult::ok)
                continue;
            const ReadResult read = record_from_json(text);
            if (read.error != ReadError::none) continue; // another program's file, or damaged
            now[name] = Cached{stamp, attempt_of(read.record, "")};
        }
        Attempt a = now[name].attempt;
        a.debrief = name.substr(0, name.size() - 5) + ".html";
        attempts.push_back(std::move(a));
    }
    if (keep_cache) write_cache(dir, now);
    return attempts;
}

} // namespace

Attempt attempt_of(const CaseRecord& r, std::string debrief) {
    Attempt a;
    a.started = r.started;
    a.day = day_of(r.started);
    a.case_file = r.case_file;
    a.series = r.series;
    a.ended = r.ended;
    a.outcome = r.outcome;
    a.outcome_index = r.outcome_index;
    a.problems = !r.evaluation.empty();
    a.debrief = std::move(debrief);
    const Metrics m = metrics_of(r.minutes, r.orders);
    if (m.first_vf_vt && m.first_shock) a.to_first_shock = *m.first_shock - *m.first_vf_vt;
    a.first_epinephrine = m.first_epinephrine;
    a.pulseless = m.pulseless_minutes;
    return a;
}

bool recovered(const Attempt& a) {
    return a.outcome_index && *a.outcome_index >= 0 && *a.outcome_index <= 2;
}

bool went_well(const Attempt& a) {
    return recovered(a) && !a.problems;
}

Progress progress_of(std::vector<Attempt> attempts, const std::vector<std::string>& all_cases,
                     int today, std::size_t next_count) {
    std::stable_sort(attempts.begin(), attempts.end(),
                     [](const Attempt& a, const Attempt& b) { return a.started < b.started; });
    Progress p;
    for (const std::string& file : all_cases) {
        CaseProgress c;
        c.case_file = file;
        c.series = file.substr(0, file.find('.'));
        for (const Attempt& a : attempts) {
            // A case left before its end says nothing of how it goes.
            if (a.case_file != file || !a.outcome_index) continue;
            c.attempts.push_back(a);
            if (!went_well(a)) {
                c.scheduled = true;
                c.stage = 0;
                c.due_day = a.day + kCaseIntervals[0];
            } else if (c.scheduled) {
                c.stage = std::min(c.stage + 1, 3);
                c.due_day = a.day + kCaseIntervals[c.stage];
            }
        }
        if (!c.attempts.empty()) p.cases.push_back(std::move(c));
    }
    std::vector<const CaseProgress*> due;
    for (const CaseProgress& c : p.cases)
        if (c.scheduled && c.due_day <= today) due.push_back(&c);
    std::stable_sort(due.begin(), due.end(), [](const CaseProgress* a, const CaseProgress* b) {
        return a->due_day < b->due_day;
    });
    for (const CaseProgress* c : due)
        if (p.practise_next.size() < next_count) p.practise_next.push_back(c->case_file);
    // Never played: the catalogue's order is series by series.
    for (const std::string& file : all_cases) {
        if (p.practise_next.size() >= next_count) break;
        const bool played = std::any_of(p.cases.begin(), p.cases.end(),
                                        [&](const CaseProgress& c) { return c.case_file == file; });
        if (!played) p.practise_next.push_back(file);
    }
    return p;
}

std::string progress_html(const Progress& p, int today, bool in_browser, const std::string& more) {
    std::ostringstream os;
    os << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
          "<title>Progress</title>\n<style>body{font:13px/1.35 sans-serif;color:#111;"
          "max-width:900px;margin:1em auto;padding:0 8px}h1{font-size:20px}h2{font-size:15px;"
          "border-bottom:1px solid #999}table{border-collapse:collapse;width:100%}td,th{border:"
          "1px solid #ccc;padding:1px 4px;text-align:left;vertical-align:middle}th{background:"
          "#eee}svg{vertical-align:middle}circle{fill:#333}</style></head><body>\n"
          "<h1>Progress</h1>\n";
    if (!in_browser) os << "<p><a href=\"index.html\">every case played</a></p>\n";
    const auto find = [&p](const std::string& file) -> const CaseProgress* {
        for (const CaseProgress& c : p.cases)
            if (c.case_file == file) return &c;
        return nullptr;
    };
    os << "<section><h2>Practise next</h2>\n<ol>";
    for (const std::string& file : p.practise_next) {
        const CaseProgress* c = find(file);
        os << "<li><b>" << html_escape(file) << "</b>: " << html_escape(why_next(c));
        if (c) {
            os << " (due " << html_escape(drill::date_text(c->due_day));
            if (!c->attempts.back().debrief.empty())
                os << "; <a href=\"" << html_escape(c->attempts.back().debrief)
                   << "\">last debrief</a>";
            os << ")";
        }
        os << "</li>";
    }
    os << "</ol>\n<p>"
       << (in_browser ? "The page's &ldquo;practise next&rdquo; link"
                      : "<code>vantrel --next</code>")
       << " starts the first of them.</p></section>\n";

    os << "<section><h2>By series</h2>\n<table><tr><th>series</th><th>cases played</th>"
          "<th>recovered at the last attempt</th></tr>\n";
    for (const char* series : {"EASY", "PEDI", "DIFF"}) {
        int played = 0, well = 0, total = 0;
        for (std::string_view f : all_case_files())
            if (f.substr(0, 4) == series) ++total;
        for (const CaseProgress& c : p.cases) {
            if (c.series != series) continue;
            ++played;
            well += recovered(c.attempts.back()) ? 1 : 0;
        }
        os << "<tr><td>" << series_name(series) << "</td><td>" << played << " of " << total
           << "</td><td>";
        if (played > 0)
            os << well << " of " << played << " (" << (100 * well + played / 2) / played << " %)";
        else
            os << "-";
        os << "</td></tr>\n";
    }
    os << "</table></section>\n";

    os << "<section><h2>Cases</h2>\n<table><tr><th>case</th><th>attempts</th><th>best outcome"
          "</th><th>last outcome</th><th>minutes to the first shock</th><th>minute of the first "
          "epinephrine</th><th>minutes without a pulse</th><th>next</th></tr>\n";
    for (const CaseProgress& c : p.cases) {
        std::vector<std::optional<int>> shock, epi, pulseless;
        for (const Attempt& a : c.attempts) {
            shock.push_back(a.to_first_shock);
            epi.push_back(a.first_epinephrine);
            pulseless.emplace_back(a.pulseless);
        }
        const Attempt* best = best_of(c.attempts);
        const Attempt& last = c.attempts.back();
        os << "<tr><td>";
        if (last.debrief.empty())
            os << html_escape(c.case_file);
        else
            os << "<a href=\"" << html_escape(last.debrief) << "\">" << html_escape(c.case_file)
               << "</a>";
        os << "</td><td>" << c.attempts.size() << "</td><td>"
           << html_escape(best ? best->outcome : "") << "</td><td>" << html_escape(last.outcome)
           << (last.problems ? " (management problems found)" : "") << "</td><td>" << spark(shock)
           << "</td><td>" << spark(epi) << "</td><td>" << spark(pulseless) << "</td><td>";
        if (!c.scheduled)
            os << "-";
        else if (c.due_day <= today)
            os << "due";
        else
            os << html_escape(drill::date_text(c.due_day));
        os << "</td></tr>\n";
    }
    os << "</table></section>\n" << more << "</body></html>\n";
    return os.str();
}

bool write_progress_page(const std::string& folder, std::string& error) {
    std::vector<Attempt> attempts = folder_attempts(folder, true);
    std::vector<std::string> all;
    for (std::string_view f : all_case_files()) all.emplace_back(f);
    const int today = drill::local_day_today();
    std::ostringstream drills;
    drill_part(drills, folder);
    const std::string page =
        progress_html(progress_of(std::move(attempts), all, today), today, false, drills.str());
    return write_file_atomically((fs::path(folder) / "progress.html").string(), page, error);
}

std::string next_case_to_practise(const std::string& folder) {
    return first_to_practise(folder_attempts(folder, false), drill::local_day_today());
}

std::string first_to_practise(std::vector<Attempt> attempts, int today) {
    std::vector<std::string> all;
    for (std::string_view f : all_case_files()) all.emplace_back(f);
    const Progress p = progress_of(std::move(attempts), all, today, 1);
    return p.practise_next.empty() ? (all.empty() ? "" : all.front()) : p.practise_next.front();
}

int start_at_case(const std::string& case_file) {
    run.patient = case_file;
    run.graphics_ready = 1; // the title page, which sets it, is not shown
    run.case_active = 1;
    return run_program(Target::start_case);
}

} // namespace vantrel::record
