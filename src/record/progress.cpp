#include "record/progress.h"

#include "record/json.h"
#include "record/metrics.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace vantrel::record {

namespace {

// A whole number of at most six digits, or "-" for none.
bool read_count(std::string_view t, std::optional<int>& out) {
    if (t == "-") {
        out.reset();
        return true;
    }
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    int n = 0;
    for (char c : t) n = n * 10 + (c - '0');
    out = n;
    return true;
}

std::string count_text(const std::optional<int>& n) {
    return n ? std::to_string(*n) : std::string("-");
}

// Letters and digits only, short: a series name as a file of this program writes it.
bool plain_word(std::string_view t, std::size_t longest) {
    if (t.empty() || t.size() > longest) return false;
    for (char c : t)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            return false;
    return t.front() != '.';
}

std::string safe_series(std::string_view series) {
    return plain_word(series, 8) ? std::string(series) : std::string("-");
}

std::string why_due(const CaseSchedule& c) {
    if (!c.last_recovered) return "the last attempt did not recover";
    if (c.last_missed > 0)
        return "the last attempt missed " + std::to_string(c.last_missed) +
               (c.last_missed == 1 ? " checkpoint" : " checkpoints");
    return "going well: back after " + std::to_string(kReturnDays[c.step]) + " days, as planned";
}

} // namespace

Attempt attempt_of(const CaseRecord& r, std::string debrief_file) {
    Attempt a;
    a.case_file = r.case_file;
    a.series = safe_series(r.series);
    a.started = r.started;
    a.outcome_index = r.outcome_index;
    a.missed = static_cast<int>(std::min<std::size_t>(r.evaluation.size(), 999));
    const Metrics m = metrics_of(r.minutes, r.orders);
    if (m.first_vf_vt && m.first_shock) a.first_shock = *m.first_shock - *m.first_vf_vt;
    a.first_epinephrine = m.first_epinephrine;
    a.pulseless_minutes = m.pulseless_minutes;
    a.debrief = std::move(debrief_file);
    return a;
}

std::optional<Attempt> attempt_of_entry(const IndexEntry& e) {
    Attempt a;
    if (!read_attempt_line(e.progress, a)) return std::nullopt;
    a.case_file = e.case_file;
    a.started = e.started;
    a.debrief = e.debrief;
    return a;
}

bool recovered(const Attempt& a) {
    return a.outcome_index && *a.outcome_index >= 0 && *a.outcome_index <= 2;
}

bool went_well(const Attempt& a) {
    return recovered(a) && a.missed == 0;
}

// "1 EASY 0 2 1 4 7": the line's version, the series, the outcome, the checkpoints missed, the
// minutes to the first shock, the first epinephrine and the minutes without a pulse.
std::string attempt_line(const Attempt& a) {
    return "1 " + safe_series(a.series) + " " + count_text(a.outcome_index) + " " +
           std::to_string(std::clamp(a.missed, 0, 999999)) + " " + count_text(a.first_shock) + " " +
           count_text(a.first_epinephrine) + " " +
           std::to_string(std::clamp(a.pulseless_minutes, 0, 999999));
}

bool read_attempt_line(std::string_view line, Attempt& a) {
    std::vector<std::string_view> parts; // split at every space: an empty part is refused
    for (std::size_t from = 0; parts.size() < 8;) {
        const std::size_t space = line.find(' ', from);
        parts.push_back(line.substr(from, space == std::string_view::npos ? space : space - from));
        if (space == std::string_view::npos) break;
        from = space + 1;
    }
    if (parts.size() != 7 || parts[0] != "1") return false;
    if (parts[1] != "-" && !plain_word(parts[1], 8)) return false;
    std::optional<int> missed, pulseless;
    Attempt got;
    got.series = parts[1];
    if (!read_count(parts[2], got.outcome_index) || !read_count(parts[3], missed) || !missed ||
        !read_count(parts[4], got.first_shock) || !read_count(parts[5], got.first_epinephrine) ||
        !read_count(parts[6], pulseless) || !pulseless)
        return false;
    got.missed = *missed;
    got.pulseless_minutes = *pulseless;
    a.series = std::move(got.series);
    a.outcome_index = got.outcome_index;
    a.missed = got.missed;
    a.first_shock = got.first_shock;
    a.first_epinephrine = got.first_epinephrine;
    a.pulseless_minutes = got.pulseless_minutes;
    return true;
}

std::vector<CaseSchedule> schedule_of(std::vector<Attempt> attempts) {
    std::stable_sort(attempts.begin(), attempts.end(),
                     [](const Attempt& x, const Attempt& y) { return x.started < y.started; });
    std::vector<CaseSchedule> out;
    for (const Attempt& a : attempts) {
        const std::optional<int> day = day_of(a.started);
        if (!day || a.case_file.empty()) continue;
        const bool well = went_well(a);
        auto it = std::find_if(out.begin(), out.end(),
                               [&a](const CaseSchedule& c) { return c.case_file == a.case_file; });
        if (it == out.end()) {
            CaseSchedule c{a.case_file, a.series};
            c.step = well ? kTopStep : 0;
            c.due_day = *day + kReturnDays[c.step];
            it = out.insert(out.end(), std::move(c));
        } else if (!well) {
            it->step = 0;
            it->due_day = *day + kReturnDays[0];
        } else if (*day >= it->due_day) {
            it->step = std::min(it->step + 1, kTopStep);
            it->due_day = *day + kReturnDays[it->step];
        }
        ++it->attempts;
        it->last_day = *day;
        it->last_recovered = recovered(a);
        it->last_missed = a.missed;
    }
    return out;
}

std::string room_case_name(std::string_view case_file, std::string_view room) {
    std::string name(case_file);
    if (room != "classic") name += " (" + std::string(room) + " room)";
    return name;
}

std::vector<NextCase> practise_next(const std::vector<CaseSchedule>& schedule, int today,
                                    const std::vector<std::string_view>& all_cases,
                                    std::size_t count) {
    auto order_of = [&all_cases](const std::string& name) {
        return std::find(all_cases.begin(), all_cases.end(), name) - all_cases.begin();
    };
    std::vector<const CaseSchedule*> due, later;
    for (const CaseSchedule& c : schedule)
        if (order_of(c.case_file) < static_cast<std::ptrdiff_t>(all_cases.size()))
            (c.due_day <= today ? due : later).push_back(&c); // a case of this catalogue only
    std::sort(due.begin(), due.end(), [&](const CaseSchedule* x, const CaseSchedule* y) {
        const bool x_bad = !x->last_recovered || x->last_missed > 0;
        const bool y_bad = !y->last_recovered || y->last_missed > 0;
        if (x_bad != y_bad) return x_bad;
        if (x->due_day != y->due_day) return x->due_day < y->due_day;
        return order_of(x->case_file) < order_of(y->case_file);
    });
    std::sort(later.begin(), later.end(), [&](const CaseSchedule* x, const CaseSchedule* y) {
        if (x->due_day != y->due_day) return x->due_day < y->due_day;
        return order_of(x->case_file) < order_of(y->case_file);
    });
    std::vector<NextCase> out;
    for (const CaseSchedule* c : due)
        if (out.size() < count) out.push_back({c->case_file, why_due(*c)});
    for (std::string_view name : all_cases) {
        if (out.size() >= count) break;
        const bool played =
            std::any_of(schedule.begin(), schedule.end(),
                        [name](const CaseSchedule& c) { return c.case_file == name; });
        if (!played) out.push_back({std::string(name), "never played"});
    }
    for (const CaseSchedule* c : later)
        if (out.size() < count) out.push_back({c->case_file, "due " + date_text(c->due_day)});
    return out;
}

std::string schedule_to_json(const std::vector<CaseSchedule>& schedule) {
    std::string out = "{\"schema\":1,\"cases\":[";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const CaseSchedule& c = schedule[i];
        out +=
            std::string(i ? ",\n" : "\n") + "{\"case_file\":" + json_quote(c.case_file) +
            ",\"series\":" + json_quote(c.series) + ",\"attempts\":" + std::to_string(c.attempts) +
            ",\"step\":" + std::to_string(c.step) + ",\"due\":" + json_quote(date_text(c.due_day)) +
            ",\"last\":" + json_quote(date_text(c.last_day)) +
            ",\"last_recovered\":" + (c.last_recovered ? "true" : "false") +
            ",\"last_missed\":" + std::to_string(c.last_missed) + "}";
    }
    return out + "]}\n";
}

std::optional<std::vector<CaseSchedule>> schedule_from_json(std::string_view text) {
    const std::optional<Json> j = parse_json(text);
    if (!j) return std::nullopt;
    const Json* schema = j->find("schema");
    const Json* cases = j->find("cases");
    if (schema == nullptr || schema->type != Json::Type::number || schema->number != 1.0 ||
        cases == nullptr || cases->type != Json::Type::array)
        return std::nullopt;
    std::vector<CaseSchedule> out;
    for (const Json& item : cases->array) {
        auto text_of = [&item](const char* key) -> std::optional<std::string> {
            const Json* v = item.find(key);
            if (v == nullptr || v->type != Json::Type::string) return std::nullopt;
            return v->string;
        };
        auto count_of = [&item](const char* key, int top) -> std::optional<int> {
            const Json* v = item.find(key);
            if (v == nullptr || v->type != Json::Type::number || !(v->number >= 0.0) ||
                v->number > top || v->number != static_cast<double>(static_cast<int>(v->number)))
                return std::nullopt;
            return static_cast<int>(v->number);
        };
        const Json* recovered_flag = item.find("last_recovered");
        const auto name = text_of("case_file"), series = text_of("series");
        const auto due = text_of("due"), last = text_of("last");
        const auto attempts = count_of("attempts", 1000000), step = count_of("step", kTopStep);
        const auto missed = count_of("last_missed", 1000000);
        const std::optional<int> due_day = due ? day_of(*due) : std::nullopt;
        const std::optional<int> last_day = last ? day_of(*last) : std::nullopt;
        if (!name || !plain_word(*name, 40) || !series || !attempts || *attempts < 1 || !step ||
            !missed || !due_day || !last_day || recovered_flag == nullptr ||
            recovered_flag->type != Json::Type::boolean)
            return std::nullopt;
        out.push_back({*name, *series, *attempts, *step, *due_day, *last_day,
                       recovered_flag->boolean, *missed});
    }
    return out;
}

} // namespace vantrel::record
