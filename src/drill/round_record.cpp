#include "drill/round_record.h"

#include "drill/strips.h"
#include "platform/bounded_file.h"
#include "record/json.h"
#include "record/record_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vantrel::drill {

namespace fs = std::filesystem;
using record::Json;
using record::json_number;
using record::json_quote;

namespace {

constexpr std::size_t kMaxDrillFile = std::size_t{1} << 20;
constexpr const char* kScheduleName = "schedule.json";

std::string quoted_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += json_quote(items[i]);
    }
    return out + "]";
}

// The strict readers of the two files: a field missing or of the wrong kind fails the file.
bool text(const Json& j, std::string_view k, std::string& out) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::string) return false;
    out = v->string;
    return true;
}

bool whole(const Json& j, std::string_view k, int& out) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::number || v->number != std::floor(v->number) ||
        std::fabs(v->number) > 1e8)
        return false;
    out = static_cast<int>(v->number);
    return true;
}

bool number(const Json& j, std::string_view k, double& out) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::number) return false;
    out = v->number;
    return true;
}

bool flag(const Json& j, std::string_view k, bool& out) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::boolean) return false;
    out = v->boolean;
    return true;
}

bool texts(const Json& j, std::string_view k, std::vector<std::string>& out) {
    const Json* v = j.find(k);
    if (v == nullptr || v->type != Json::Type::array) return false;
    for (const Json& s : v->array) {
        if (s.type != Json::Type::string) return false;
        out.push_back(s.string);
    }
    return true;
}

std::string read_text(const fs::path& p) {
    std::string t, reason;
    if (read_bounded_file(p.string(), t, reason, kMaxDrillFile, false) != vantrel::FileRead::ok)
        return "";
    return t;
}

} // namespace

std::string round_to_json(const Round& r) {
    std::string out =
        "{\"schema\":" + std::to_string(r.schema) + ",\"started\":" + json_quote(r.started) +
        ",\"day\":" + json_quote(date_text(r.day)) + ",\"front_end\":" + json_quote(r.front_end) +
        ",\"finished\":" + (r.finished ? "true" : "false") +
        ",\"seconds\":" + json_number(r.seconds) + ",\"answers\":[";
    for (std::size_t i = 0; i < r.answers.size(); ++i) {
        const Answer& a = r.answers[i];
        out += std::string(i ? "," : "") + "\n{\"kind\":" + json_quote(a.kind) +
               ",\"variant\":" + std::to_string(a.variant) + ",\"rate\":" + std::to_string(a.rate) +
               ",\"choices\":" + quoted_list(a.choices) + ",\"chosen\":" + json_quote(a.chosen) +
               ",\"right\":" + (a.right ? "true" : "false") +
               ",\"seconds\":" + json_number(a.seconds) + "}";
    }
    return out + "]}\n";
}

std::optional<Round> round_from_json(std::string_view t) {
    const std::optional<Json> j = record::parse_json(t);
    if (!j || j->type != Json::Type::object) return std::nullopt;
    Round r;
    std::string day;
    bool ok = whole(*j, "schema", r.schema) && r.schema >= 1 && r.schema <= kRoundSchema &&
              text(*j, "started", r.started) && text(*j, "day", day) && parse_date(day, r.day) &&
              text(*j, "front_end", r.front_end) && flag(*j, "finished", r.finished) &&
              number(*j, "seconds", r.seconds);
    const Json* list = j->find("answers");
    ok = ok && list != nullptr && list->type == Json::Type::array;
    for (std::size_t i = 0; ok && i < list->array.size(); ++i) {
        const Json& item = list->array[i];
        Answer a;
        ok = item.type == Json::Type::object && text(item, "kind", a.kind) &&
             whole(item, "variant", a.variant) && whole(item, "rate", a.rate) &&
             texts(item, "choices", a.choices) && text(item, "chosen", a.chosen) &&
             flag(item, "right", a.right) && number(item, "seconds", a.seconds);
        r.answers.push_back(std::move(a));
    }
    if (!ok) return std::nullopt;
    return r;
}

std::string schedule_to_json(const Schedule& s) {
    std::string out = "{\"schema\":1,\"kinds\":[";
    for (std::size_t i = 0; i < s.kinds.size(); ++i) {
        const KindProgress& k = s.kinds[i];
        out +=
            std::string(i ? "," : "") + "\n{\"kind\":" + json_quote(k.id) +
            ",\"box\":" + std::to_string(k.box) + ",\"due\":" + json_quote(date_text(k.due_day)) +
            ",\"seen\":" + std::to_string(k.seen) + ",\"missed\":" + std::to_string(k.missed) + "}";
    }
    return out + "]}\n";
}

std::optional<Schedule> schedule_from_json(std::string_view t) {
    const std::optional<Json> j = record::parse_json(t);
    int schema = 0;
    if (!j || j->type != Json::Type::object || !whole(*j, "schema", schema) || schema != 1)
        return std::nullopt;
    const Json* list = j->find("kinds");
    if (list == nullptr || list->type != Json::Type::array) return std::nullopt;
    Schedule s;
    for (const Json& item : list->array) {
        KindProgress k;
        std::string due;
        if (item.type != Json::Type::object || !text(item, "kind", k.id) ||
            !whole(item, "box", k.box) || !text(item, "due", due) || !parse_date(due, k.due_day) ||
            !whole(item, "seen", k.seen) || !whole(item, "missed", k.missed) || k.box < 0 ||
            k.box > kLastBox)
            return std::nullopt;
        if (find_kind(k.id) != nullptr && progress_of(s, k.id) == nullptr) s.kinds.push_back(k);
    }
    return s;
}

std::string drill_folder(const std::string& records_folder) {
    return records_folder.empty() ? "" : (fs::path(records_folder) / "drill").string();
}

std::vector<Round> kept_rounds(const std::string& folder) {
    std::vector<Round> rounds;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        if (name.rfind("round-", 0) != 0 || item.path().extension() != ".json") continue;
        if (auto r = round_from_json(read_text(item.path()))) rounds.push_back(std::move(*r));
    }
    return rounds;
}

Schedule rebuild_schedule(const std::string& folder) {
    return schedule_of(kept_rounds(folder));
}

Schedule schedule_of(std::vector<Round> rounds) {
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const Round& a, const Round& b) { return a.started < b.started; });
    Schedule s;
    for (const Round& r : rounds)
        for (const Answer& a : r.answers)
            if (find_kind(a.kind) != nullptr) note_answer(s, a.kind, a.right, r.day);
    return s;
}

Schedule load_schedule(const std::string& folder) {
    if (folder.empty()) return {};
    if (auto s = schedule_from_json(read_text(fs::path(folder) / kScheduleName))) return *s;
    return rebuild_schedule(folder);
}

bool keep_round(const std::string& folder, const Round& round, const Schedule& after,
                std::string& error) {
    std::error_code ec;
    // Never through a link someone put in a shared records folder.
    if (fs::is_symlink(folder, ec)) {
        error = "the drill folder " + folder + " is a link, not a folder";
        return false;
    }
    fs::create_directories(folder, ec);
    std::string stamp;
    for (const char c : round.started)
        if (c >= '0' && c <= '9')
            stamp += c;
        else if (c == ' ')
            stamp += '_';
    std::string name = "round-" + stamp;
    for (int n = 2; fs::exists(fs::path(folder) / (name + ".json"), ec); ++n)
        name = "round-" + stamp + "-" + std::to_string(n);
    return record::write_file_atomically((fs::path(folder) / (name + ".json")).string(),
                                         round_to_json(round), error) &&
           record::write_file_atomically((fs::path(folder) / kScheduleName).string(),
                                         schedule_to_json(after), error);
}

} // namespace vantrel::drill
