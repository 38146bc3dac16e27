#include "record/record_files.h"

#include "platform/bounded_file.h"
#include "platform/frontend.h"
#include "platform/whole_file_write.h"
#include "record/debrief.h"
#include "record/json.h"
#include "record/progress.h"
#include "record/record_json.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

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

// A record, the cache or a case file: a regular file of bounded size only, so that a FIFO or a
// huge file dropped into the folder can neither hang the program nor fill its memory.
std::string read_text(const fs::path& path) {
    std::string text, reason;
    if (read_bounded_file(path.string(), text, reason, kMaxRecordBytes) != vantrel::ReadResult::ok)
        return "";
    return text;
}

// What the index needs of one record, kept in a hidden cache beside the records so that keeping
// a case reads only the records that are new or changed since, not every record in the folder.
struct Found {
    std::string json;      // the record's file name
    long long written = 0; // its modification time; orders the cases started in one second
    IndexEntry entry;
};

constexpr const char* kCacheName = ".index-cache";

std::map<std::string, Found> read_cache(const fs::path& folder) {
    std::map<std::string, Found> cached;
    const std::optional<Json> j = parse_json(read_text(folder / kCacheName));
    const Json* list = j ? j->find("records") : nullptr;
    if (list == nullptr || list->type != Json::Type::array) return cached;
    for (const Json& item : list->array) {
        auto text = [&item](const char* key) {
            const Json* v = item.find(key);
            return v != nullptr && v->type == Json::Type::string ? v->string : std::string();
        };
        Found f;
        f.json = text("json");
        f.written = std::atoll(text("written").c_str());
        f.entry = {text("started"), text("case_file"), text("ended"),
                   text("outcome"), text("debrief"),   text("figures")};
        if (!f.json.empty()) cached[f.json] = std::move(f);
    }
    return cached;
}

void write_cache(const fs::path& folder, const std::vector<Found>& found) {
    std::string out = "{\"records\":[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        const IndexEntry& e = f.entry;
        out += std::string(i ? ",\n" : "\n") + "{\"json\":" + json_quote(f.json) +
               ",\"written\":" + json_quote(std::to_string(f.written)) +
               ",\"started\":" + json_quote(e.started) +
               ",\"case_file\":" + json_quote(e.case_file) + ",\"ended\":" + json_quote(e.ended) +
               ",\"outcome\":" + json_quote(e.outcome) + ",\"debrief\":" + json_quote(e.debrief) +
               ",\"figures\":" + json_quote(e.figures) + "}";
    }
    std::string error; // the cache only saves time: a failure to write it costs nothing else
    write_file_atomically((folder / kCacheName).string(), out + "]}\n", error);
}

std::vector<IndexEntry> index_entries(const std::string& folder) {
    std::map<std::string, Found> cached = read_cache(folder);
    std::vector<Found> found;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const fs::path& p = item.path();
        const std::string name = p.filename().string();
        if (p.extension() != ".json" || name.front() == '.') continue;
        const long long written = fs::last_write_time(p, ec).time_since_epoch().count();
        const auto hit = cached.find(name);
        if (hit != cached.end() && hit->second.written == written) {
            found.push_back(std::move(hit->second));
            continue;
        }
        const ReadResult read = record_from_json(read_text(p));
        if (read.error != ReadError::none) continue; // another program's file, or damaged
        fs::path html = p;
        html.replace_extension(".html");
        found.push_back({name, written, index_entry_of(read.record, html.filename().string())});
    }
    write_cache(folder, found);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.entry.started != b.entry.started ? a.entry.started > b.entry.started
                                                  : a.written > b.written;
    });
    if (found.size() > kIndexLimit) found.resize(kIndexLimit);
    std::vector<IndexEntry> entries;
    entries.reserve(found.size());
    for (auto& f : found) entries.push_back(std::move(f.entry));
    return entries;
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
    const std::string why = write_whole_file(path, content);
    if (!why.empty()) error = "cannot write " + path + ": " + why;
    return why.empty();
}

std::vector<std::string> teaching_texts(const std::string& case_file) {
    constexpr std::size_t kFirst = 13 + 29, kCount = 10;
    if (case_file.find('/') != std::string::npos || case_file.empty() || case_file[0] == '.')
        return {};
    const std::vector<std::string> fields = fields_of(read_text(fs::path(data_dir()) / case_file));
    std::vector<std::string> texts;
    for (std::size_t i = kFirst; i < fields.size() && i < kFirst + kCount; ++i)
        if (!fields[i].empty()) texts.push_back(fields[i]);
    return texts;
}

bool keep_record(const std::string& folder, const CaseRecord& record, KeptFiles& kept,
                 std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::error_code made = ec;
    if (!fs::is_directory(folder, ec)) {
        // The reason the user can act on: a file in the way, or what the system refused.
        const bool in_the_way = fs::exists(folder, ec) && !ec;
        const std::string why = in_the_way ? "something that is not a folder has that name"
                                : made     ? made.message()
                                           : "it is not a folder";
        error = "cannot make the record folder " + folder + ": " + why;
        return false;
    }
    const std::string base = time_stamp(record.started) + "_" + file_safe(record.case_file);
    std::string name = base;
    for (int n = 2; fs::exists(fs::path(folder) / (name + ".json"), ec) && n < 1000; ++n)
        name = base + "-" + std::to_string(n);
    kept.json = (fs::path(folder) / (name + ".json")).string();
    kept.debrief = (fs::path(folder) / (name + ".html")).string();
    // The debrief first: the index lists a record by its JSON, so its page must be there.
    if (!write_file_atomically(kept.debrief, debrief_html(record), error)) return false;
    if (!write_file_atomically(kept.json, record_to_json(record), error)) {
        fs::remove(kept.debrief, ec);
        return false;
    }
    return write_file_atomically((fs::path(folder) / "index.html").string(),
                                 index_html(index_entries(folder)), error) &&
           write_progress_page(folder, error);
}

std::string default_record_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/vantrel/records";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/share/vantrel/records";
    return "";
}

} // namespace vantrel::record
