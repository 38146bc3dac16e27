// Progress across sessions from the records alone: the spaced schedule of cases from a table of
// attempts with dates, the progress page rebuilt from a folder of records, and --next starting
// the case due first.
#include "drill/schedule.h"
#include "record/progress.h"
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::record;
using namespace vantrel::testing;

namespace {

Attempt attempt(const std::string& case_file, const std::string& date, int outcome,
                bool problems = false) {
    Attempt a;
    a.case_file = case_file;
    a.series = case_file.substr(0, 4);
    a.started = date + " 10:00:00";
    drill::parse_date(date, a.day);
    a.outcome_index = outcome;
    a.outcome = "outcome " + std::to_string(outcome);
    a.problems = problems;
    return a;
}

const std::vector<std::string> kCases = {"EASY.A", "EASY.B", "EASY.C", "PEDI.A", "DIFF.A"};

} // namespace

TEST(Progress, TheScheduleOfCasesFromATableOfDatedAttempts) {
    int today = 0;
    ASSERT_TRUE(drill::parse_date("2026-12-25", today));
    struct Row {
        const char* what;
        std::vector<Attempt> attempts;
        bool scheduled;
        const char* due; // when scheduled
    };
    const std::vector<Row> rows = {
        {"went well at once: not scheduled", {attempt("EASY.A", "2026-12-01", 0)}, false, ""},
        {"died: the next day", {attempt("EASY.A", "2026-12-20", 13)}, true, "2026-12-21"},
        {"recovered with a problem found: the next day",
         {attempt("EASY.A", "2026-12-20", 1, true)},
         true,
         "2026-12-21"},
        {"then well: 3 days",
         {attempt("EASY.A", "2026-12-20", 13), attempt("EASY.A", "2026-12-21", 0)},
         true,
         "2026-12-24"},
        {"well again: 7, then 21, then 21 days",
         {attempt("EASY.A", "2026-12-01", 13), attempt("EASY.A", "2026-12-02", 0),
          attempt("EASY.A", "2026-12-05", 2), attempt("EASY.A", "2026-12-12", 0),
          attempt("EASY.A", "2027-01-02", 0)},
         true,
         "2027-01-23"},
        {"not well again: back to the next day",
         {attempt("EASY.A", "2026-12-01", 13), attempt("EASY.A", "2026-12-02", 0),
          attempt("EASY.A", "2026-12-05", 8)},
         true,
         "2026-12-06"},
        {"played in any order, taken by date",
         {attempt("EASY.A", "2026-12-21", 0), attempt("EASY.A", "2026-12-20", 13)},
         true,
         "2026-12-24"},
    };
    for (const Row& row : rows) {
        const Progress p = progress_of(row.attempts, kCases, today);
        ASSERT_EQ(p.cases.size(), 1u) << row.what;
        const CaseProgress& c = p.cases.front();
        EXPECT_EQ(c.scheduled, row.scheduled) << row.what;
        if (row.scheduled) {
            EXPECT_EQ(drill::date_text(c.due_day), row.due) << row.what;
        }
        EXPECT_EQ(c.attempts.size(), row.attempts.size()) << row.what;
    }
}

TEST(Progress, PractiseNextTakesTheMostOverdueThenTheNeverPlayedBySeries) {
    int today = 0;
    ASSERT_TRUE(drill::parse_date("2026-12-25", today));
    const std::vector<Attempt> attempts = {
        attempt("EASY.B", "2026-12-23", 13),       // due since the 24th
        attempt("PEDI.A", "2026-12-10", 13),       // due since the 11th: first
        attempt("DIFF.A", "2026-12-24", 13),       // due today
        attempt("EASY.A", "2026-12-24", 0),        // went well: not listed
        attempt("EASY.C", "2026-12-25", 12, true), // due tomorrow: not yet
    };
    Progress p = progress_of(attempts, kCases, today, 4);
    EXPECT_EQ(p.practise_next, (std::vector<std::string>{"PEDI.A", "EASY.B", "DIFF.A"}));
    const std::vector<std::string> more = {"EASY.A", "EASY.B", "EASY.C", "EASY.D",
                                           "PEDI.A", "PEDI.B", "DIFF.A"};
    p = progress_of(attempts, more, today, 5);
    EXPECT_EQ(p.practise_next,
              (std::vector<std::string>{"PEDI.A", "EASY.B", "DIFF.A", "EASY.D", "PEDI.B"}));
    // A case left before its end is no attempt.
    Attempt left = attempt("EASY.D", "2026-12-01", 0);
    left.outcome_index.reset();
    p = progress_of({left}, more, today, 1);
    EXPECT_TRUE(p.cases.empty());
    EXPECT_EQ(p.practise_next, (std::vector<std::string>{"EASY.A"}));
}

// The page is made from the records in the folder, whatever else was there: delete it, the
// index and its cache, keep one more case, and every case is on it again.
TEST(Progress, ThePageIsRebuiltFromTheRecordsAlone) {
    TempFolder dir;
    const std::string quit = "{RET}{RET}{RET}quit{RET}{RET}{RET}";
    play_recorded(std::string(kToMainMenu) + "n{RET}" + quit, dir.str());
    play_recorded(std::string(kToMainMenu) + "e{RET}" + quit, dir.str(), VANTREL_SOURCE_DATA, 2);
    ASSERT_EQ(records_in(dir.path).size(), 2u);
    const std::string first = read_file(dir.path / "progress.html");
    EXPECT_NE(first.find("EASY.A"), std::string::npos);
    EXPECT_NE(first.find("Practise next"), std::string::npos);
    EXPECT_NE(first.find("2 of 15"), std::string::npos) << first; // easier cases played
    for (const char* name : {"progress.html", "index.html", ".index-cache", ".progress-cache"})
        fs::remove(dir.path / name);
    std::string error;
    ASSERT_TRUE(write_progress_page(dir.str(), error)) << error;
    EXPECT_EQ(read_file(dir.path / "progress.html"), first);
    // Its cache only saves reading: from the cache, or past a damaged one, the same page.
    ASSERT_TRUE(write_progress_page(dir.str(), error)) << error;
    EXPECT_EQ(read_file(dir.path / "progress.html"), first);
    write_file(dir.path / ".progress-cache", "{\"records\":[{\"json\":7},[],\"x\"");
    ASSERT_TRUE(write_progress_page(dir.str(), error)) << error;
    EXPECT_EQ(read_file(dir.path / "progress.html"), first);
    EXPECT_NE(read_file(dir.path / "progress.html").find("<svg"), std::string::npos);
}

TEST(Progress, NextStartsTheCaseDueFirst) {
    TempFolder dir;
    // A case that went badly, played three days ago: due again.
    play_recorded(std::string(kToMainMenu) + "n{RET}{RET}{RET}{RET}quit{RET}{RET}{RET}", dir.str());
    const auto found = records_in(dir.path);
    ASSERT_EQ(found.size(), 1u);
    const CaseRecord played = only_record(dir.path);
    ASSERT_TRUE(played.outcome_index.has_value());
    std::string text = read_file(found.front());
    const std::string started = "\"started\":\"" + played.started + "\"";
    const auto at = text.find(started);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, started.size(), "\"started\":\"2026-01-02 10:00:00\"");
    write_file(found.front(), text);
    EXPECT_EQ(next_case_to_practise(dir.str()), played.case_file);
    const ProgramRun run =
        run_program_with("--headless --next --data " VANTREL_SOURCE_DATA " --record " + dir.str() +
                         " --keys '{RET}{SHOW}{ESC}'");
    EXPECT_NE(run.out.find("Elapsed time: 0 min"), std::string::npos) << run.out;
    // The attempt it started is of that case, kept beside the first.
    int of_the_case = 0;
    for (const fs::path& f : records_in(dir.path))
        of_the_case += record_from_json(read_file(f)).record.case_file == played.case_file ? 1 : 0;
    EXPECT_EQ(of_the_case, 2);
    // Without records, the first case of the catalogue.
    TempFolder empty;
    EXPECT_EQ(next_case_to_practise(empty.str()), "EASY.A");
}
