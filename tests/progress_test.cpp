// Progress across sessions: the spaced schedule from a table of attempts with their dates, the
// short list of what to practise next, the lines and files that carry them, the progress page,
// and the index and schedule rebuilt from the records alone.
#include "record/metrics.h"
#include "record/progress.h"
#include "record/progress_files.h"
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace vantrel::record;
using namespace vantrel::testing;

namespace {

// An attempt on a date: "well" recovered with nothing missed, "missed" recovered with a
// checkpoint missed, "died", or "left" before the end.
Attempt attempt(const char* case_file, const char* date, const char* how) {
    Attempt a;
    a.case_file = case_file;
    a.series = std::string(case_file).substr(0, 4);
    a.started = std::string(date) + " 10:00:00";
    const std::string h = how;
    if (h == "well" || h == "missed") a.outcome_index = 1;
    if (h == "died") a.outcome_index = 13;
    a.missed = h == "missed" ? 2 : h == "died" ? 5 : 0;
    return a;
}

std::string replace_in(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int day(const char* date) {
    return vantrel::day_of(date).value();
}

struct ScheduleCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> attempts; // date, how
    int step;
    const char* due;
};

class ScheduleTable : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTable, StepAndDueDateFollowTheAttempts) {
    std::vector<Attempt> attempts;
    for (const auto& [date, how] : GetParam().attempts)
        attempts.push_back(attempt("EASY.C", date, how));
    const std::vector<CaseSchedule> s = schedule_of(attempts);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].step, GetParam().step);
    EXPECT_EQ(vantrel::date_text(s[0].due_day), GetParam().due);
    EXPECT_EQ(s[0].attempts, static_cast<int>(GetParam().attempts.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Progress, ScheduleTable,
    ::testing::Values(
        ScheduleCase{"DiedComesBackTomorrow", {{"2026-12-01", "died"}}, 0, "2026-12-02"},
        ScheduleCase{
            "MissedCheckpointComesBackTomorrow", {{"2026-12-01", "missed"}}, 0, "2026-12-02"},
        ScheduleCase{"LeftComesBackTomorrow", {{"2026-12-01", "left"}}, 0, "2026-12-02"},
        ScheduleCase{
            "WellFromTheFirstIsARefresherIn21Days", {{"2026-12-01", "well"}}, 3, "2026-12-22"},
        ScheduleCase{
            "ThenThreeDays", {{"2026-12-01", "died"}, {"2026-12-02", "well"}}, 1, "2026-12-05"},
        ScheduleCase{"ThenSeven",
                     {{"2026-12-01", "died"}, {"2026-12-02", "well"}, {"2026-12-05", "well"}},
                     2,
                     "2026-12-12"},
        ScheduleCase{"ThenTwentyOneAndItStaysThere",
                     {{"2026-12-01", "died"},
                      {"2026-12-02", "well"},
                      {"2026-12-05", "well"},
                      {"2026-12-12", "well"},
                      {"2027-01-02", "well"}},
                     3,
                     "2027-01-23"},
        ScheduleCase{"GoingBadlyBringsItBackSooner",
                     {{"2026-12-01", "died"},
                      {"2026-12-02", "well"},
                      {"2026-12-05", "well"},
                      {"2026-12-08", "missed"}},
                     0,
                     "2026-12-09"},
        ScheduleCase{"ARetryTheSameDayDoesNotSkipTomorrow",
                     {{"2026-12-01", "died"}, {"2026-12-01", "well"}},
                     0,
                     "2026-12-02"},
        ScheduleCase{"AGoodAttemptBeforeItWasDueMovesNothing",
                     {{"2026-12-01", "died"}, {"2026-12-02", "well"}, {"2026-12-03", "well"}},
                     1,
                     "2026-12-05"},
        ScheduleCase{"ALateAttemptCountsFromItsOwnDay",
                     {{"2026-12-01", "died"}, {"2026-12-10", "well"}},
                     1,
                     "2026-12-13"},
        ScheduleCase{"AttemptsAreTakenInDateOrder",
                     {{"2026-12-05", "well"}, {"2026-12-01", "died"}, {"2026-12-02", "well"}},
                     2,
                     "2026-12-12"},
        ScheduleCase{"AcrossTheMonthAndYear", {{"2026-12-31", "died"}}, 0, "2027-01-01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Progress, AttemptsWithoutADateArePassedOverAndCasesAreKeptApart) {
    Attempt undated = attempt("EASY.A", "2026-12-01", "died");
    undated.started = "2026-02-30 10:00:00"; // no such day
    const std::vector<CaseSchedule> s = schedule_of(
        {undated, attempt("EASY.B", "2026-12-01", "died"), attempt("PEDI.A", "2026-12-01", "well"),
         attempt("EASY.B", "2026-12-02", "well")});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].case_file, "EASY.B");
    EXPECT_EQ(s[0].attempts, 2);
    EXPECT_TRUE(s[0].last_recovered);
    EXPECT_EQ(s[1].case_file, "PEDI.A");
}

// Due cases going badly first (longest overdue first), then due cases going well, then those
// never played in the catalogue's order, then those due soonest; cases the catalogue does not
// have are never offered.
TEST(Progress, PractiseNextOrdersDueThenNeverPlayedThenSoonest) {
    const std::vector<std::string_view> all = {"EASY.A", "EASY.B", "EASY.C", "PEDI.A",
                                               "PEDI.B", "DIFF.A", "DIFF.B"};
    const std::vector<CaseSchedule> s = schedule_of({
        attempt("DIFF.B", "2026-12-01", "well"),   // due 12-22: not yet
        attempt("EASY.B", "2026-12-10", "died"),   // due 12-11
        attempt("PEDI.B", "2026-12-08", "missed"), // due 12-09: longer overdue
        attempt("EASY.A", "2026-11-20", "well"),   // due 12-11, going well
        attempt("DIFF.A", "2026-12-01", "died"),   // died, then retried well on 12-02: due 12-05
        attempt("DIFF.A", "2026-12-02", "well"),
        attempt("XXXX.Z", "2026-12-01", "died"), // not in the catalogue
    });
    const int today = day("2026-12-15");
    const std::vector<NextCase> next = practise_next(s, today, all, 7);
    std::vector<std::string> names;
    for (const NextCase& n : next) names.push_back(n.case_file);
    EXPECT_EQ(names, (std::vector<std::string>{"PEDI.B", "EASY.B", "DIFF.A", "EASY.A", "EASY.C",
                                               "PEDI.A", "DIFF.B"}));
    EXPECT_EQ(next[0].why, "the last attempt missed 2 checkpoints");
    EXPECT_EQ(next[1].why, "the last attempt did not recover");
    EXPECT_EQ(next[4].why, "never played");
    EXPECT_EQ(next[6].why, "due 2026-12-22");
    EXPECT_EQ(practise_next(s, today, all).size(), 5u);
    EXPECT_EQ(practise_next({}, today, all, 2).front().case_file, "EASY.A");
}

// Each room practises from its own attempts: a case that went badly in the current room comes
// back there and not in the classic room, and the other way round; the case files come back as
// the catalogue names them, ready to play.
TEST(Progress, EachRoomPractisesFromItsOwnAttempts) {
    const std::string current_a = room_case_name("EASY.A", "current");
    EXPECT_EQ(current_a, "EASY.A (current room)");
    EXPECT_EQ(room_case_name("EASY.A", "classic"), "EASY.A");
    const std::vector<CaseSchedule> s = schedule_of({
        attempt(current_a.c_str(), "2026-12-10", "died"),
        attempt("EASY.B", "2026-12-10", "died"),
    });
    const int today = day("2026-12-15");
    const std::vector<NextCase> current = practise_next_in_room(s, today, "current");
    ASSERT_EQ(current.size(), 5u);
    EXPECT_EQ(current[0].case_file, "EASY.A");
    EXPECT_EQ(current[0].why, "the last attempt did not recover");
    EXPECT_EQ(current[1].case_file, "EASY.B"); // never played in this room
    EXPECT_EQ(current[1].why, "never played");
    const std::vector<NextCase> classic = practise_next_in_room(s, today, "classic");
    ASSERT_EQ(classic.size(), 5u);
    EXPECT_EQ(classic[0].case_file, "EASY.B");
    EXPECT_EQ(classic[0].why, "the last attempt did not recover");
    EXPECT_EQ(classic[1].case_file, "EASY.A");
    EXPECT_EQ(classic[1].why, "never played");
}

TEST(Progress, AnAttemptLineGoesThroughTheCacheAndDamagedLinesAreRefused) {
    Attempt a = attempt("EASY.A", "2026-12-01", "missed");
    a.first_shock = 2;
    a.pulseless_minutes = 7;
    Attempt back;
    ASSERT_TRUE(read_attempt_line(attempt_line(a), back));
    EXPECT_EQ(back.series, "EASY");
    EXPECT_EQ(back.outcome_index, 1);
    EXPECT_EQ(back.missed, 2);
    EXPECT_EQ(back.first_shock, 2);
    EXPECT_FALSE(back.first_epinephrine);
    EXPECT_EQ(back.pulseless_minutes, 7);
    a.series = "<b>";
    ASSERT_TRUE(read_attempt_line(attempt_line(a), back));
    EXPECT_EQ(back.series, "-");
    for (const char* bad :
         {"", "1", "2 EASY 0 0 - - 0", "1 EASY 0 0 - - 0 9", "1 EASY x 0 - - 0", "1 EASY 0 - - - 0",
          "1 EASY 0 0 - - -", "1 <b> 0 0 - - 0", "1 EASY 0 0 - - 0 ", "1 EASY 0 0 -1 - 0",
          "1 EASY 9999999 0 - - 0", "1  EASY 0 0 - - 0"})
        EXPECT_FALSE(read_attempt_line(bad, back)) << bad;
}

TEST(Progress, TheScheduleFileGoesAndComesBackAndDamageIsRefused) {
    const std::vector<CaseSchedule> s = schedule_of(
        {attempt("EASY.A", "2026-12-01", "died"), attempt("PEDI.C", "2026-12-03", "well")});
    const std::string text = schedule_to_json(s);
    const auto back = schedule_from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(schedule_to_json(*back), text);
    for (const std::string& bad :
         {std::string(""), std::string("{}"), std::string("{\"schema\":2,\"cases\":[]}"),
          text.substr(0, text.size() / 2), replace_in(text, "\"step\":0", "\"step\":9"),
          replace_in(text, "2026-12-02", "2026-13-02"), replace_in(text, "\"EASY.A\"", "\"../x\""),
          replace_in(text, "\"attempts\":1", "\"attempts\":0.5"),
          replace_in(text, "\"last_recovered\":false", "\"last_recovered\":0")})
        EXPECT_FALSE(schedule_from_json(bad)) << bad;
}

// A golden record of `name` ("EASY.A.none"), started on `started`.
CaseRecord golden(const std::string& name, const std::string& started) {
    const ParsedRecord r = record_from_json(
        read_file(fs::path(VANTREL_SOURCE_DATA) / ".." / "tests" / "golden" / (name + ".json")));
    EXPECT_EQ(r.error, ReadError::none) << name;
    CaseRecord record = r.record;
    record.started = started;
    return record;
}

void keep(const std::string& folder, const CaseRecord& r) {
    KeptFiles kept;
    std::string error;
    ASSERT_TRUE(keep_record(folder, r, kept, error)) << error;
}

TEST(Progress, TheIndexAndTheScheduleAreRebuiltFromTheRecordsAlone) {
    TempFolder folder;
    const CaseRecord died = golden("EASY.A.none", "2026-12-01 09:00:00");
    const CaseRecord recovered = golden("EASY.A.good", "2026-12-02 09:00:00");
    const CaseRecord other = golden("EASY.B.none", "2026-12-03 09:00:00");
    keep(folder.str(), died);
    keep(folder.str(), recovered);
    keep(folder.str(), golden("PEDI.C.good", "2026-12-02 10:00:00"));
    keep(folder.str(), other);
    const std::string index = read_file(folder.path / "index.html");
    const std::string schedule = read_file(folder.path / kScheduleName);

    // What the page says: every case with its attempts, outcomes and charts; the shares.
    EXPECT_NE(index.find("<h1>Progress</h1>"), std::string::npos);
    EXPECT_NE(index.find("<th scope=\"row\">EASY</th><td>2</td><td>1 (50 %)</td><td>1 of 3</td>"),
              std::string::npos);
    EXPECT_NE(index.find("<th scope=\"row\">PEDI</th><td>1</td><td>1 (100 %)</td><td>1 of 1</td>"),
              std::string::npos);
    EXPECT_NE(index.find("EASY.A</a></th><td>2</td>"), std::string::npos);
    auto pulseless = [](const CaseRecord& r) {
        return std::to_string(metrics_of(r.minutes, r.orders).pulseless_minutes);
    };
    EXPECT_NE(index.find("Minutes without a pulse, oldest attempt first: " + pulseless(died) + " " +
                         pulseless(recovered) + "<"),
              std::string::npos)
        << index;
    EXPECT_NE(index.find("href=\"2026-12-03_090000_EASY.B.html\""), std::string::npos);
    EXPECT_NE(index.find("dead. &middot; " + std::to_string(other.evaluation.size()) +
                         " checkpoints missed"),
              std::string::npos);

    const auto kept = schedule_from_json(schedule);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 3u);
    EXPECT_EQ((*kept)[0].case_file, "EASY.A");
    EXPECT_EQ((*kept)[0].step, 1);
    EXPECT_EQ(vantrel::date_text((*kept)[0].due_day), "2026-12-05");

    const std::string cache = read_file(folder.path / ".index-cache");
    // Cache, index and schedule lost: the records alone give the same page and schedule.
    for (const char* lost : {".index-cache", "index.html", kScheduleName})
        fs::remove(folder.path / lost);
    EXPECT_EQ(schedule_to_json(folder_schedule(folder.str())), schedule);
    EXPECT_EQ(read_file(folder.path / kScheduleName), schedule);
    const std::vector<IndexEntry> entries = entries_from_records(folder.str());
    EXPECT_EQ(keep_progress(folder.str(), entries, entries.size()), "");
    EXPECT_EQ(read_file(folder.path / "index.html"), index);

    // A damaged schedule is rebuilt as well; a cache from before the progress line is re-read.
    write_file(folder.path / kScheduleName, "{\"schema\":1,\"cases\":[{\"case_file\":1}]}");
    EXPECT_EQ(schedule_to_json(folder_schedule(folder.str())), schedule);
    ASSERT_NE(cache.find(",\"progress\":\"1 EASY "), std::string::npos);
    write_file(folder.path / ".index-cache",
               std::regex_replace(cache, std::regex(",\"progress\":\"[^\"]*\""), ""));
    keep(folder.str(), golden("DIFF.A.good", "2026-12-04 09:00:00"));
    const std::string after = read_file(folder.path / "index.html");
    EXPECT_NE(after.find("DIFF</th><td>1</td>"), std::string::npos);
    EXPECT_NE(after.find("EASY</th><td>2</td><td>1 (50 %)</td>"), std::string::npos);
}

TEST(Progress, ThePageEscapesEveryTextAndLinksOnlyPlainNames) {
    Attempt a = attempt("EASY.A", "2026-12-01", "died");
    IndexEntry hostile{
        "<i>2026-12-01</i>", "<script>x</script>", "quit\"", "&<>", "javascript:alert(1)", "<em>",
        attempt_line(a)};
    IndexEntry hidden = hostile;
    hidden.debrief = ".hidden.html";
    IndexEntry path = hostile;
    path.debrief = "../up.html";
    const std::string page =
        progress_html({hostile, hidden, path}, {{"<u>EASY.A</u>", "why <now>"}},
                      {{"<s>2026-12-02</s>", 20, 15, 95.5, true}}, 3);
    for (const char* raw : {"<script", "<i>", "<em>", "<u>", "<s>", "<now>", "href=\"javascript",
                            "href=\".hidden", "href=\"../", "quit\""})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    EXPECT_NE(page.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("15 of 20 (75 %)"), std::string::npos);
    EXPECT_EQ(page.find("<a "), std::string::npos);
}

TEST(Progress, NextStartsTheFirstCaseToPractiseAndRebuildsALostSchedule) {
    TempFolder folder;
    keep(folder.str(), golden("EASY.A.good", "2000-01-01 00:00:00"));
    keep(folder.str(), golden("EASY.B.none", "2000-01-01 00:00:00"));
    fs::remove(folder.path / kScheduleName);
    const std::string args = "--headless --next --keys '{RET}' --record " + folder.str() +
                             " --data " + VANTREL_SOURCE_DATA;
    const ProgramRun run = run_program_with(args);
    EXPECT_EQ(run.status, 3) << run.err; // the keys ran out in the case
    EXPECT_NE(run.err.find("practising EASY.B: the last attempt did not recover"),
              std::string::npos)
        << run.err;
    const CaseRecord b = golden("EASY.B.none", "");
    EXPECT_NE(run.out.find("TIME: " + b.minutes.front().clock + " "), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(folder.path / kScheduleName));

    const ProgramRun fresh = run_program_with(
        "--headless --next --no-record --keys '{RET}' --data " + std::string(VANTREL_SOURCE_DATA));
    EXPECT_NE(fresh.err.find("practising EASY.A: never played"), std::string::npos) << fresh.err;
    EXPECT_EQ(run_program_with("--next --replay x.json").status, 2);
    EXPECT_NE(run_program_with("--help").out.find("--next"), std::string::npos);
}

} // namespace
