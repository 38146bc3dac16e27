#include "record/progress_files.h"

#include "base/room.h"
#include "flow/catalogue.h"
#include "platform/bounded_file.h"
#include "record/record_files.h"
#include "record/record_json.h"

#include <algorithm>
#include <filesystem>

namespace vantrel::record {

namespace fs = std::filesystem;

namespace {

// Oldest first: the entries come newest first, and cases started in one second keep their order.
std::vector<Attempt> attempts_of(const std::vector<IndexEntry>& entries) {
    std::vector<Attempt> attempts;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (std::optional<Attempt> a = attempt_of_entry(*e)) attempts.push_back(std::move(*a));
    return attempts;
}

// A file of the folder: a regular file (not a link), of bounded size; empty otherwise.
std::string read_plain_file(const fs::path& path, std::size_t limit) {
    std::string text, reason;
    if (read_bounded_file(path.string(), text, reason, limit, false) != vantrel::FileRead::ok)
        return "";
    return text;
}

// The schedule holds a line per case played: a few kilobytes.
constexpr std::size_t kMaxScheduleBytes = std::size_t{1} << 20;

} // namespace

std::string keep_progress(const std::string& folder, const std::vector<IndexEntry>& entries,
                          std::size_t kept, const std::vector<DrillRoundSummary>& rounds) {
    const std::vector<CaseSchedule> schedule = schedule_of(attempts_of(entries));
    std::string ignored; // the schedule is rebuilt from the records when it could not be kept
    write_file_atomically((fs::path(folder) / kScheduleName).string(), schedule_to_json(schedule),
                          ignored);
    const std::vector<NextCase> next =
        practise_next_in_room(schedule, local_day_today(), room_name(room()));
    std::string error;
    write_file_atomically((fs::path(folder) / "index.html").string(),
                          progress_html(entries, next, rounds, kept), error);
    return error;
}

std::vector<IndexEntry> entries_from_records(const std::string& folder) {
    struct Read {
        long long written; // orders the cases started in one second, as the index does
        IndexEntry entry;
    };
    std::vector<Read> found;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        if (name.empty() || name.front() == '.' || item.path().extension() != ".json") continue;
        const ParsedRecord read = record_from_json(read_plain_file(item.path(), kMaxRecordBytes));
        if (read.error != ReadError::none) continue; // another program's file, or damaged
        const std::string page = name.substr(0, name.size() - 5) + ".html";
        const bool has_page = fs::is_regular_file(fs::symlink_status(fs::path(folder) / page, ec));
        const long long written = fs::last_write_time(item.path(), ec).time_since_epoch().count();
        found.push_back({written, index_entry_of(read.record, has_page ? page : "")});
    }
    std::sort(found.begin(), found.end(), [](const Read& a, const Read& b) {
        return a.entry.started != b.entry.started ? a.entry.started > b.entry.started
                                                  : a.written > b.written;
    });
    std::vector<IndexEntry> entries;
    entries.reserve(found.size());
    for (Read& r : found) entries.push_back(std::move(r.entry));
    return entries;
}

std::vector<CaseSchedule> folder_schedule(const std::string& folder) {
    const fs::path file = fs::path(folder) / kScheduleName;
    if (auto kept = schedule_from_json(read_plain_file(file, kMaxScheduleBytes))) return *kept;
    std::vector<CaseSchedule> rebuilt = schedule_of(attempts_of(entries_from_records(folder)));
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        std::string ignored; // next time it is rebuilt again
        write_file_atomically(file.string(), schedule_to_json(rebuilt), ignored);
    }
    return rebuilt;
}

std::vector<NextCase> practise_next_in_room(const std::vector<CaseSchedule>& schedule, int today,
                                            std::string_view room) {
    std::vector<std::string> names;
    for (std::string_view file : all_case_files()) names.push_back(room_case_name(file, room));
    const std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<NextCase> next = practise_next(schedule, today, views);
    const std::size_t suffix = room_case_name("", room).size();
    for (NextCase& n : next) n.case_file.resize(n.case_file.size() - suffix);
    return next;
}

std::vector<NextCase> folder_next(const std::string& folder, int today, std::string_view room) {
    return practise_next_in_room(
        folder.empty() ? std::vector<CaseSchedule>{} : folder_schedule(folder), today, room);
}

} // namespace vantrel::record
