#include "record/record_files.h"

#include "drill/round_record.h"
#include "platform/bounded_file.h"
#include "platform/frontend.h"
#include "platform/whole_file_write.h"
#include "record/debrief.h"
#include "record/json.h"
#include "record/progress_files.h"
#include "record/record_json.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::record {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kIndexLimit = 2000; // the newest this many records are listed

// A name of letters, digits, ".", "_" and "-" only, so that nothing outside the folder is named.
std::string file_safe(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-';
        out += ok ? c : '_';
    }
    while (!out.empty() && out.front() == '.') out.erase(0, 1);
    return out.empty() ? "case" : out.substr(0, 40);
}

// "2026-12-22 07:15:04" -> "2026-12-22_071504"
std::string time_stamp(std::string_view started) {
    std::string out;
    for (char c : started) {
        if (c == ' ')
            out += '_';
        else if (c != ':')
            out += c;
    }
    return file_safe(out);
}

// A name the index may link to and this program may have written: letters, digits, ".", "_"
// and "-", not starting with "." (so no scheme such as "javascript:", no path, nothing hidden).
bool plain_name(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A file name as it goes into a message: anything outside printable ASCII shown as "?".
std::string shown_name(std::string_view name) {
    std::string out;
    for (char c : name) out += c >= 0x20 && c < 0x7F ? c : '?';
    return out;
}

// A file of the records folder: a regular file of bounded size only, never through a link, so
// that a FIFO, a huge file or a link planted in a shared folder can neither hang the program,
// fill its memory nor show another file's contents in the index.
std::string read_text(const fs::path& path, std::size_t limit = kMaxRecordBytes) {
    std::string text, reason;
    if (read_bounded_file(path.string(), text, reason, limit, false) != vantrel::FileRead::ok)
        return "";
    return text;
}

// When a file of the folder last changed and how long it is: a cached entry stands for the file
// only while both are the same.
struct Stamp {
    long long written = 0; // nanoseconds; orders the cases started in one second
    long long size = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stamp_of(const fs::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
                 static_cast<long long>(st.st_size)};
}

// What the index needs of one record, kept in a hidden cache beside the records so that keeping
// a case reads only the records that are new or changed since, not every record in the folder.
struct Found {
    std::string json; // the record's file name
    Stamp stamp;
    IndexEntry entry; // its debrief is always the record's own name with ".html"
};

// A .json file that is no record this program can read (damaged, another program's, beyond a
// record's bounds): remembered so that it is not read again until it changes.
struct Refused {
    std::string json;
    Stamp stamp;
};

constexpr const char* kCacheName = ".index-cache";
constexpr const char* kLockName = ".index-lock";
// The cache holds a few hundred bytes per record: this is some ten thousand records.
constexpr std::size_t kMaxCacheBytes = std::size_t{4} << 20;
constexpr JsonBounds kCacheBounds{4, 200000, 16};

struct Cache {
    std::map<std::string, Found> records;
    std::map<std::string, Refused> refused;
};

Cache read_cache(const fs::path& folder) {
    Cache cache;
    const std::optional<Json> j =
        parse_json(read_text(folder / kCacheName, kMaxCacheBytes), kCacheBounds);
    if (!j) return cache;
    auto each = [&j](const char* list, auto take) {
        const Json* items = j->find(list);
        if (items == nullptr || items->type != Json::Type::array) return;
        for (const Json& item : items->array) {
            auto text = [&item](const char* key) {
                const Json* v = item.find(key);
                return v != nullptr && v->type == Json::Type::string ? v->string : std::string();
            };
            const Stamp stamp{std::strtoll(text("written").c_str(), nullptr, 10),
                              std::strtoll(text("size").c_str(), nullptr, 10)};
            if (!text("json").empty()) take(text, stamp);
        }
    };
    each("records", [&cache](auto& text, const Stamp& stamp) {
        Found f{text("json"), stamp, {}};
        f.entry = {text("started"), text("case_file"), text("ended"), text("outcome"), "",
                   text("figures"), text("progress")};
        // An entry without the progress line (written by an older program) is read again.
        if (!f.entry.progress.empty()) cache.records[f.json] = std::move(f);
    });
    each("refused", [&cache](auto& text, const Stamp& stamp) {
        cache.refused[text("json")] = {text("json"), stamp};
    });
    return cache;
}

std::string stamp_fields(const std::string& json, const Stamp& s) {
    return "{\"json\":" + json_quote(json) +
           ",\"written\":" + json_quote(std::to_string(s.written)) +
           ",\"size\":" + json_quote(std::to_string(s.size));
}

void write_cache(const fs::path& folder, const std::vector<Found>& found,
                 const std::vector<Refused>& refused) {
    std::string out = "{\"records\":[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const IndexEntry& e = found[i].entry;
        out += std::string(i ? ",\n" : "\n") + stamp_fields(found[i].json, found[i].stamp) +
               ",\"started\":" + json_quote(e.started) +
               ",\"case_file\":" + json_quote(e.case_file) + ",\"ended\":" + json_quote(e.ended) +
               ",\"outcome\":" + json_quote(e.outcome) + ",\"figures\":" + json_quote(e.figures) +
               ",\"progress\":" + json_quote(e.progress) + "}";
    }
    out += "],\n\"refused\":[";
    for (std::size_t i = 0; i < refused.size(); ++i)
        out +=
            std::string(i ? ",\n" : "\n") + stamp_fields(refused[i].json, refused[i].stamp) + "}";
    // The cache only saves time: a failure to write it costs nothing else.
    replace_whole_file((folder / kCacheName).string(), out + "]}\n");
}

// An advisory lock on a file of the folder, held from reading the folder to writing the index,
// so that runs finishing at once each write an index that lists every record kept before it.
// The lock only orders honest runs: a lock that cannot be had within a few seconds (a stopped
// run holds it, or the folder does not allow one) is gone without, and the next case's index
// lists whatever is missing from this one.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& folder) {
        const std::string path = (folder / kLockName).string();
        for (int attempt = 0; attempt < 2 && fd_ < 0; ++attempt) {
            fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EACCES) // another user's lock file: reading is enough
                fd_ = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            struct stat st {};
            if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
                close(fd_);
                fd_ = -1;
            }
            // A link or a FIFO planted at the name: replaced by a plain empty file.
            if (fd_ < 0 && attempt == 0) replace_whole_file(path, "");
        }
        for (int tries = 0; fd_ >= 0 && tries < kTries; ++tries) {
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            usleep(kWaitMicroseconds);
        }
    }
    ~FolderLock() {
        if (held_) flock(fd_, LOCK_UN);
        if (fd_ >= 0) close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    static constexpr int kTries = 500, kWaitMicroseconds = 10000; // five seconds in all
    int fd_ = -1;
    bool held_ = false;
};

// What the folder holds for its index: the records it can list, the files it refused, and one
// line for each file left out that the user may want to know about.
struct FolderScan {
    std::vector<Found> listed;
    std::vector<Found> unlinked; // records whose page is gone: kept in the cache, not listed
    std::vector<Refused> refused;
    std::vector<std::string> notes;
};

// The line for a file left out of the index: its name, then why.
std::string left_out(std::string_view name, std::string_view why) {
    std::string line = "left out of the index: ";
    line.append(name).append(" ").append(why);
    return line;
}

FolderScan scan_folder(const fs::path& folder) {
    Cache cache = read_cache(folder);
    FolderScan scan;
    std::vector<std::string> records; // regular files only: a link is no record of this folder
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        if (name.empty() || name.front() == '.' || !item.is_regular_file(ec) || item.is_symlink(ec))
            continue;
        if (item.path().extension() == ".json") records.push_back(name);
    }
    for (const std::string& name : records) {
        if (!plain_name(name)) {
            scan.notes.push_back(
                left_out("\"" + shown_name(name) + "\"", "is not a plain file name of a record"));
            continue;
        }
        const std::optional<Stamp> stamp = stamp_of(folder / name);
        if (!stamp || stamp->size == 0) continue; // gone, or a name a run reserved for its record
        if (const auto r = cache.refused.find(name);
            r != cache.refused.end() && r->second.stamp == *stamp) {
            scan.refused.push_back(std::move(r->second));
            continue;
        }
        const std::string page = name.substr(0, name.size() - 5) + ".html";
        Found f;
        if (const auto hit = cache.records.find(name);
            hit != cache.records.end() && hit->second.stamp == *stamp) {
            f = std::move(hit->second);
        } else {
            std::string text, why;
            const vantrel::FileRead got =
                read_bounded_file((folder / name).string(), text, why, kMaxRecordBytes, false);
            const ParsedRecord read = record_from_json(text);
            if (got == vantrel::FileRead::too_large)
                why = std::string("is ").append(why).append(", more than a case record");
            else if (read.error == ReadError::beyond_bounds)
                why = read.detail;
            else
                why.clear(); // damaged, or another program's file: not worth a line
            if (!why.empty()) scan.notes.push_back(left_out(name, why));
            if (read.error != ReadError::none) {
                scan.refused.push_back({name, *stamp});
                continue;
            }
            f = {name, *stamp, index_entry_of(read.record, "")};
        }
        f.entry.debrief = page;
        // Looked at now, not in the listing: a run that finished meanwhile wrote its page
        // before its record.
        if (!stamp_of(folder / page)) {
            scan.notes.push_back(left_out(
                name, std::string("has no debrief page ").append(page).append(" beside it")));
            scan.unlinked.push_back(std::move(f));
            continue;
        }
        scan.listed.push_back(std::move(f));
    }
    return scan;
}

// The rhythm drill's rounds kept beside the records, for the progress page.
std::vector<DrillRoundSummary> drill_rounds(const fs::path& folder) {
    std::vector<DrillRoundSummary> rounds;
    for (const drill::Round& r : drill::kept_rounds(drill::drill_folder(folder.string()))) {
        DrillRoundSummary d;
        d.started = r.started;
        d.strips = static_cast<int>(r.answers.size());
        d.right = static_cast<int>(std::count_if(r.answers.begin(), r.answers.end(),
                                                 [](const auto& a) { return a.right; }));
        d.seconds = r.seconds;
        d.finished = r.finished;
        rounds.push_back(std::move(d));
    }
    std::sort(rounds.begin(), rounds.end(),
              [](const auto& a, const auto& b) { return a.started < b.started; });
    return rounds;
}

// Reads the folder and writes its cache and index, under the folder's lock; the error when the
// index could not be written.
std::string write_index(const fs::path& folder, std::vector<std::string>& notes) {
    const FolderLock lock(folder);
    FolderScan scan = scan_folder(folder);
    notes.insert(notes.end(), scan.notes.begin(), scan.notes.end());
    std::vector<Found> cached = scan.listed;
    cached.insert(cached.end(), scan.unlinked.begin(), scan.unlinked.end());
    write_cache(folder, cached, scan.refused);

    std::vector<Found>& found = scan.listed;
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.entry.started != b.entry.started ? a.entry.started > b.entry.started
                                                  : a.stamp.written > b.stamp.written;
    });
    const std::size_t kept = found.size();
    if (found.size() > kIndexLimit) found.resize(kIndexLimit);
    std::vector<IndexEntry> entries;
    entries.reserve(found.size());
    for (auto& f : found) entries.push_back(std::move(f.entry));
    return keep_progress(folder.string(), entries, kept, drill_rounds(folder));
}

// What stands at the records folder's name when it is not a folder, in words the user can act on.
std::string not_a_folder(const std::string& folder, const std::error_code& made) {
    struct stat st {};
    if (lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(folder, ec);
        struct stat to {};
        if (stat(folder.c_str(), &to) != 0)
            return "it is a link to " + target.string() + ", which is not there";
        return "it is a link to " + target.string() + ", which is not a folder";
    }
    if (lstat(folder.c_str(), &st) == 0) return "something that is not a folder has that name";
    return made ? made.message() : "it is not a folder";
}

// Takes the record's name: the first of NAME.json, NAME-2.json, ... that no one else holds,
// created exclusively (a link planted at a name counts as taken and is never followed), so that
// runs finishing at once never write under the same name.
std::string reserve_name(const fs::path& folder, const std::string& base, std::string& name) {
    for (int n = 1; n < 1000; ++n) {
        name = n == 1 ? base : base + "-" + std::to_string(n);
        const std::string path = (folder / (name + ".json")).string();
        const int fd =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return "";
        }
        if (errno != EEXIST) return "cannot write " + path + ": " + std::strerror(errno);
    }
    return "no free name for the record " + (folder / (base + ".json")).string() + " (999 taken)";
}

// The fields of a case file as the loader reads them (comma or line end ends a field; double
// quotes around a field are dropped).
std::vector<std::string> fields_of(const std::string& content) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const auto n = content.size();
    auto blank = [&](char c) { return c == ' ' || c == '\t'; };
    auto line_end = [&](char c) { return c == '\n' || c == '\r'; };
    while (i < n) {
        while (i < n && (blank(content[i]) || line_end(content[i]))) ++i;
        if (i >= n) break;
        std::string field;
        if (content[i] == '"') {
            ++i;
            while (i < n && content[i] != '"' && !line_end(content[i])) field += content[i++];
            while (i < n && content[i] != ',' && !line_end(content[i])) ++i;
        } else {
            while (i < n && content[i] != ',' && !line_end(content[i])) field += content[i++];
            field.erase(field.find_last_not_of(" \t") + 1);
        }
        while (i < n && blank(content[i])) ++i;
        if (i < n && (content[i] == ',' || content[i] == '\n')) ++i;
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

bool write_file_atomically(const std::string& path, std::string_view content, std::string& error) {
    const std::string why = replace_whole_file(path, content);
    if (!why.empty()) error = "cannot write " + path + ": " + why;
    return why.empty();
}

std::vector<std::string> teaching_texts(const std::string& case_file, const std::string& room) {
    constexpr std::size_t kCaseFirst = 13 + 29, kCount = 10;
    if (case_file.find('/') != std::string::npos || case_file.empty() || case_file[0] == '.')
        return {};
    // The current room's teaching file holds the ten texts alone; the classic ones end the case.
    const bool current = room == "current";
    const fs::path file =
        current ? fs::path(data_dir()) / "current" / case_file : fs::path(data_dir()) / case_file;
    const std::size_t first = current ? 0 : kCaseFirst;
    const std::vector<std::string> fields = fields_of(read_text(file));
    std::vector<std::string> texts;
    for (std::size_t i = first; i < fields.size() && i < first + kCount; ++i)
        if (!fields[i].empty()) texts.push_back(fields[i]);
    return texts;
}

bool keep_record(const std::string& folder, const CaseRecord& record, KeptFiles& kept,
                 std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::error_code made = ec;
    if (!fs::is_directory(folder, ec)) {
        error = "cannot make the record folder " + folder + ": " + not_a_folder(folder, made);
        return false;
    }
    const fs::path dir(folder);
    std::string name;
    error = reserve_name(dir, time_stamp(record.started) + "_" + file_safe(record.case_file), name);
    if (!error.empty()) return false;
    kept.json = (dir / (name + ".json")).string();
    kept.debrief = (dir / (name + ".html")).string();
    // The debrief first: the index lists a record by its JSON, so its page must be there.
    std::string failed = kept.debrief;
    std::string why = replace_whole_file(kept.debrief, debrief_html(record));
    if (why.empty()) {
        failed = kept.json;
        why = replace_whole_file(kept.json, record_to_json(record));
        if (!why.empty()) fs::remove(kept.debrief, ec);
    }
    if (!why.empty()) {
        error = "cannot write " + failed + ": " + why;
        fs::remove(kept.json, ec); // the reserved name
        return false;
    }
    kept.index_error = write_index(dir, kept.notes);
    return true;
}

std::string default_record_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/vantrel/records";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/share/vantrel/records";
    return "";
}

std::string refresh_progress_page(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    std::vector<std::string> notes; // a case's run names the files left out; this one does not
    return write_index(folder, notes);
}

} // namespace vantrel::record
