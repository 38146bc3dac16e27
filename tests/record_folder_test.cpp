// A records folder shared by many runs and writable by others: runs finishing at once each keep
// their own record with its own page and all of them in the index; links planted at any name the
// program writes are replaced, never followed; the index links only plain names of pages that
// are there, whatever a file name or the cache says; and what failed is said in words.
#include "record/debrief.h"
#include "record/progress.h"
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <set>
#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const std::string kQuit = kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}";

// The regular files of the folder (links, FIFOs and dot files left out).
std::vector<std::string> regular_files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : files_in(folder))
        if (name.front() != '.' && fs::is_regular_file(fs::symlink_status(folder / name)))
            names.push_back(name);
    return names;
}

std::vector<std::string> kept_records(const fs::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : regular_files(folder))
        if (fs::path(name).extension() == ".json") names.push_back(name);
    return names;
}

int index_rows(const fs::path& folder) {
    const std::string index = read_file(folder / "index.html");
    int n = 0;
    for (auto at = index.find("<tr><td>"); at != std::string::npos;
         at = index.find("<tr><td>", at + 1))
        ++n;
    return n;
}

// Every page the index links to, once each (a case's page is linked from more than one place).
std::vector<std::string> index_links(const fs::path& folder) {
    const std::string index = read_file(folder / "index.html");
    std::vector<std::string> links;
    const std::regex href("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(index.begin(), index.end(), href);
         it != std::sregex_iterator(); ++it)
        if (std::find(links.begin(), links.end(), (*it)[1].str()) == links.end())
            links.push_back((*it)[1]);
    return links;
}

// `runs` copies of the program started at once, each finishing one case into `folder`.
void finish_at_once(const fs::path& folder, int runs, const fs::path& logs) {
    std::string script;
    for (int i = 0; i < runs; ++i)
        script += std::string(VANTREL_BINARY) + " --headless --seed " + std::to_string(i) +
                  " --data " VANTREL_SOURCE_DATA " --record " + folder.string() + " --keys '" +
                  kQuit + "' >/dev/null 2>>" + (logs / "err").string() + " &\n";
    write_file(logs / "runs.sh", script + "wait\n");
    ASSERT_EQ(std::system(("sh " + (logs / "runs.sh").string()).c_str()), 0);
}

// The record-keeping lines a run in this process prints, as a desktop run would.
struct Lines {
    std::string out, err;
};
Lines keep_in_process(const std::string& keys, std::optional<std::string> folder) {
    record::Switches s;
    s.folder = std::move(folder);
    record::begin_run_records(s, true, "terminal");
    play(keys);
    std::ostringstream out, err;
    record::end_run_records(out, err, true);
    return {out.str(), err.str()};
}

// "YYYY-MM-DD_HHMMSS" of a time, as the program names its records.
std::string name_stamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
    return text;
}

} // namespace

TEST(RecordFolder, RunsFinishingAtOnceEachKeepTheirOwnRecordAndPage) {
    for (const int runs : {10, 14}) {
        for (int round = 0; round < 3; ++round) {
            TempFolder folder, logs;
            finish_at_once(folder.path, runs, logs.path);
            const std::vector<std::string> records = kept_records(folder.path);
            ASSERT_EQ(records.size(), static_cast<std::size_t>(runs)) << "round " << round;
            std::set<std::string> seeds;
            for (const std::string& name : records) {
                const record::ParsedRecord r =
                    record::record_from_json(read_file(folder.path / name));
                ASSERT_EQ(r.error, record::ReadError::none) << name << ": " << r.detail;
                seeds.insert(r.record.seed);
                // The page beside a record is the one made from it, not another run's.
                const fs::path page = (folder.path / name).replace_extension(".html");
                EXPECT_EQ(read_file(page), record::debrief_html(r.record)) << name;
            }
            EXPECT_EQ(seeds.size(), records.size()); // every run's own record
            EXPECT_EQ(index_rows(folder.path), runs) << "round " << round;
            EXPECT_EQ(read_file(logs.path / "err"), "");
            // Nothing half-made is left: only records, pages, the index, its cache and lock, and
            // the practice schedule.
            for (const std::string& name : files_in(folder.path)) {
                const bool own = name == "index.html" || name == ".index-cache" ||
                                 name == ".index-lock" || name == "practice.schedule" ||
                                 (name.front() != '.' && (fs::path(name).extension() == ".json" ||
                                                          fs::path(name).extension() == ".html"));
                EXPECT_TRUE(own) << name;
            }
        }
    }
}

TEST(RecordFolder, LinksPlantedAtEveryNameAreReplacedNeverFollowed) {
    TempFolder folder, elsewhere;
    const fs::path notes = elsewhere.path / "notes";
    write_file(notes, "my own notes\n");
    ASSERT_EQ(chmod(notes.c_str(), 0600), 0);
    // The index, its cache and lock, and every record name of the next seconds: some links to
    // the notes, some to files not there (which must not be made).
    std::vector<std::string> planted = {"index.html", ".index-cache", ".index-lock",
                                        "practice.schedule"};
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 1; t <= now + 60; ++t) {
        for (const char* suffix : {"", "-2", "-3"})
            for (const char* ext : {".json", ".html"})
                planted.push_back(name_stamp(t) + "_EASY.A" + suffix + ext);
        planted.push_back(name_stamp(t) + "_EASY.A-4.html"); // the page of the first free name
    }
    int n = 0;
    for (const std::string& name : planted) {
        const fs::path target = ++n % 2 ? notes : elsewhere.path / ("made-" + std::to_string(n));
        fs::create_symlink(target, folder.path / name);
    }
    write_file(folder.path / "keys", kQuit);
    const ProgramRun run =
        run_program_with("--headless --seed 3 --data " VANTREL_SOURCE_DATA " --record " +
                         folder.str() + " --keys @" + (folder.path / "keys").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(read_file(notes), "my own notes\n");
    struct stat st {};
    ASSERT_EQ(stat(notes.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(files_in(elsewhere.path), (std::vector<std::string>{"notes"}));
    // The record went under a name no link held, its page and the index are real files.
    const std::vector<std::string> records = kept_records(folder.path);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records.front().find("EASY.A-4.json"), std::string::npos) << records.front();
    const fs::path page = (folder.path / records.front()).replace_extension(".html");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(page)));
    for (const char* own : {"index.html", ".index-cache", "practice.schedule"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / own))) << own;
    EXPECT_EQ(index_links(folder.path),
              (std::vector<std::string>{fs::path(records.front()).replace_extension(".html")}));
}

TEST(RecordFolder, TheRecordsFolderMayBeALinkTheUserMade) {
    TempFolder folder;
    fs::create_directory(folder.path / "real");
    fs::create_directory_symlink(folder.path / "real", folder.path / "records");
    play_recorded(kQuit, (folder.path / "records").string());
    EXPECT_EQ(kept_records(folder.path / "real").size(), 1u);
    EXPECT_EQ(index_rows(folder.path / "real"), 1);
}

TEST(RecordFolder, TheIndexLinksOnlyPlainNamesOfPagesThatAreThere) {
    TempFolder folder;
    play_recorded(kQuit, folder.str());
    const std::vector<std::string> kept = kept_records(folder.path);
    ASSERT_EQ(kept.size(), 1u);
    const fs::path json = folder.path / kept.front();
    const fs::path page = fs::path(json).replace_extension(".html");
    // A record under a name that would be a script link, one whose page is gone, and a cache
    // whose entry names a script as the page of the real record.
    fs::copy_file(json, folder.path / "javascript:alert(document.domain).json");
    fs::copy_file(page, folder.path / "javascript:alert(document.domain).html");
    fs::copy_file(json, folder.path / "orphan.json");
    std::string cache = read_file(folder.path / ".index-cache");
    const std::string entry = "{\"json\":\"" + kept.front() + "\"";
    ASSERT_NE(cache.find(entry), std::string::npos) << cache;
    cache.replace(cache.find(entry), entry.size(), entry + ",\"debrief\":\"javascript:alert(1)\"");
    cache.replace(cache.find("{\"records\":["), 12,
                  "{\"records\":[{\"json\":\"../../x.json\",\"written\":\"1\",\"size\":\"1\","
                  "\"debrief\":\"javascript:alert(2)\"},");
    write_file(folder.path / ".index-cache", cache);

    for (int run = 0; run < 2; ++run) {
        write_file(folder.path / "keys", kQuit);
        const ProgramRun r =
            run_program_with("--headless --seed 3 --data " VANTREL_SOURCE_DATA " --record " +
                             folder.str() + " --keys @" + (folder.path / "keys").string());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "vantrel: left out of the index: \"javascript:alert(document.domain)."
                         "json\" is not a plain file name of a record\n"
                         "vantrel: left out of the index: orphan.json has no debrief page "
                         "orphan.html beside it\n")
            << "run " << run;
        const std::vector<std::string> links = index_links(folder.path);
        EXPECT_EQ(links.size(), 2u + run);
        for (const std::string& link : links) {
            EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "0123456789._-"),
                      std::string::npos)
                << link;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / link))) << link;
        }
        EXPECT_EQ(read_file(folder.path / "index.html").find("javascript"), std::string::npos);
        EXPECT_EQ(read_file(folder.path / ".index-cache").find("javascript"), std::string::npos);
    }
}

TEST(RecordFolder, WhatFailedIsNamed) {
    TempFolder folder;
    // Only the index cannot be written: the record is kept and the newest debrief is named.
    fs::create_directory(folder.path / "index.html");
    const Lines index_failed = keep_in_process(kQuit, folder.str());
    EXPECT_EQ(kept_records(folder.path).size(), 1u);
    EXPECT_NE(index_failed.out.find("; newest debrief "), std::string::npos) << index_failed.out;
    EXPECT_NE(index_failed.err.find("the case record was kept, but the index of the records "
                                    "was not written: cannot write " +
                                    (folder.path / "index.html").string() + ": "),
              std::string::npos)
        << index_failed.err;
    EXPECT_EQ(index_failed.err.find("could not be kept"), std::string::npos);

    // A records folder that is a link to nothing.
    fs::create_symlink(folder.path / "gone", folder.path / "dangling");
    const Lines dangling = keep_in_process(kQuit, (folder.path / "dangling").string());
    EXPECT_EQ(dangling.err, "vantrel: 1 case record could not be kept: cannot make the record "
                            "folder " +
                                (folder.path / "dangling").string() + ": it is a link to " +
                                (folder.path / "gone").string() + ", which is not there\n");
    EXPECT_FALSE(fs::exists(folder.path / "gone"));
}

TEST(RecordFolder, ControlCharactersOfTheEnvironmentAreShownAsQuestionMarks) {
    TempFolder folder;
    const std::string hostile = folder.str() + "/a\x1b]0;owned\x07" + "b\xc2\x9b" + "2Jc";
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", hostile.c_str(), 1);
    const Lines lines = keep_in_process(kQuit, std::nullopt);
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(kept_records(hostile + "/vantrel/records").size(), 1u);
    EXPECT_NE(lines.out.find(folder.str() + "/a?]0;owned?b?2Jc/vantrel/records; newest debrief " +
                             folder.str() + "/a?]0;owned?b?2Jc/vantrel/records/"),
              std::string::npos)
        << lines.out;
    for (const char c : lines.out + lines.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F));
}

TEST(RecordFolder, TheIndexSaysWhenItShowsOnlyTheNewest) {
    std::vector<record::IndexEntry> entries(
        3, {"2026-12-22 07:15:04", "EASY.A", "quit", "", "a.html", "", ""});
    EXPECT_NE(record::progress_html(entries, {}, {}, 5001)
                  .find("The newest 3 of 5001 cases kept are shown"),
              std::string::npos);
    EXPECT_EQ(record::progress_html(entries, {}, {}, 3).find("cases kept are shown"),
              std::string::npos);
}
