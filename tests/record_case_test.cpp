// A whole case played headless with records kept: the record says what the screens of the same
// run showed, minute by minute, order by order, and at the end.
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

int elapsed_minute(const Scenario& s, std::size_t screen) {
    const std::string row = s.row_of(screen, 22);
    const auto at = row.find("Elapsed time:");
    return at == std::string::npos ? -1 : std::atoi(row.c_str() + at + 13);
}

std::string message(const Scenario& s, std::size_t screen, int row) {
    const std::string text = s.row_of(screen, row);
    return text.size() < 22 ? "" : trimmed(text.substr(21));
}

const record::Minute* minute_of(const record::CaseRecord& r, int minute) {
    for (const auto& m : r.minutes)
        if (m.minute == minute) return &m;
    return nullptr;
}

// Lines the record keeps for the minute: its results and the replies to its orders.
std::vector<std::string> kept_lines(const record::CaseRecord& r, int minute) {
    std::vector<std::string> lines = minute_of(r, minute)->shown;
    for (const auto& o : r.orders)
        if (o.minute == minute) lines.insert(lines.end(), o.reply.begin(), o.reply.end());
    return lines;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// EASY.A: a shock, an IV, lidocaine, a refused order, chemistry, minutes passing with a screen
// shown at every wait, a transfer, the outcome and the evaluation.
std::string whole_case_keys() {
    std::string keys = kToFirstMinute;
    keys += "{SHOW}defib{RET}{SHOW}iv{RET}{SHOW}{RET}{SHOW}lidocaine 100 mg{RET}";
    keys += "{SHOW}epi{RET}{SHOW}{RET}{SHOW}chemistry{RET}{SHOW}{RET}";
    for (int i = 0; i < 20; ++i) keys += "{SHOW}{RET}";
    keys += "{SHOW}transfer{RET}{SHOW}{RET}{SHOW}{RET}{SHOW}n{ESC}{ESC}";
    return keys;
}

} // namespace

TEST(RecordCase, TheRecordSaysWhatTheScreensShowed) {
    TempFolder folder;
    const Scenario s = play_recorded(whole_case_keys(), folder.str(), VANTREL_SOURCE_DATA, 3);
    ASSERT_EQ(s.status, 0);
    const record::CaseRecord r = only_record(folder.path);
    EXPECT_EQ(r.case_file, "EASY.A");
    EXPECT_EQ(r.front_end, "headless");
    EXPECT_EQ(r.history.front(), "A 58-year-old man walked into the emergency room");
    EXPECT_FALSE(r.teaching.empty());

    int prompts = 0, waits = 0;
    for (std::size_t i = 0; i < s.screens.size(); ++i) {
        const int minute = elapsed_minute(s, i);
        if (minute < 0) continue;
        const record::Minute* m = minute_of(r, minute);
        ASSERT_NE(m, nullptr) << "minute " << minute;
        if (s.row_of(i, 18).find("ORDERS:") != std::string::npos) {
            ++prompts;
            ASSERT_EQ(m->vital_lines.size(), 3u);
            for (int row = 15; row <= 17; ++row)
                EXPECT_EQ(message(s, i, row), m->vital_lines[row - 15]) << "minute " << minute;
        } else if (s.row_of(i, 18).find("Press the RETURN key") != std::string::npos) {
            ++waits;
            for (int row = 15; row <= 17; ++row) {
                const std::string line = message(s, i, row);
                if (line.empty() || line.rfind("processing...", 0) == 0) continue;
                EXPECT_TRUE(contains(kept_lines(r, minute), line))
                    << "minute " << minute << ": " << line;
            }
        }
    }
    EXPECT_GT(prompts, 20);
    EXPECT_GE(waits, 3);

    // The orders in the order typed, each at the minute the screen showed it.
    std::vector<std::string> texts;
    for (const auto& o : r.orders) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"defib", "iv", "lidocaine 100 mg", "epi",
                                               "chemistry", "transfer"}));
    EXPECT_EQ(r.orders[0].effect.kind, "shock");
    ASSERT_TRUE(r.orders[0].effect.joules.has_value());
    EXPECT_EQ(r.orders[2].effect.name, "lidocaine");
    EXPECT_EQ(r.orders[2].effect.unit, "mg");
    ASSERT_TRUE(r.orders[2].effect.per_kg.has_value());
    EXPECT_NEAR(*r.orders[2].effect.per_kg, 100.0 / r.weight, 1e-3);
    EXPECT_FALSE(r.orders[3].accepted);
    EXPECT_EQ(r.orders[3].reply,
              (std::vector<std::string>{"Med Nurse: What dose?", "Re-order it, please."}));
    EXPECT_TRUE(r.minutes[2].iv);

    // The end as the outcome and evaluation screens showed it.
    EXPECT_EQ(r.ended, "transfer");
    ASSERT_TRUE(r.outcome_index.has_value());
    bool outcome_seen = false, evaluation_seen = false;
    for (std::size_t i = 0; i < s.screens.size(); ++i) {
        if (message(s, i, 6) == "FINAL OUTCOME:") {
            outcome_seen = true;
            EXPECT_EQ(message(s, i, 10), r.outcome);
        }
        if (message(s, i, 1) == "CASE EVALUATION") {
            evaluation_seen = true;
            const std::string first = message(s, i, 3);
            if (r.evaluation.empty()) {
                EXPECT_EQ(first, "No major management problems detected");
            }
            for (int row = 3; row <= 22 && !r.evaluation.empty() && !message(s, i, row).empty();
                 ++row) {
                EXPECT_TRUE(contains(r.evaluation, message(s, i, row)));
            }
        }
    }
    EXPECT_TRUE(outcome_seen);
    EXPECT_TRUE(evaluation_seen);
}

TEST(RecordCase, RecordingDoesNotChangeTheScreens) {
    // The good management's run happens at the outcome screen: the evaluation after it, and the
    // same patient tried again (a new random sequence), must come out as without recording.
    std::string again = whole_case_keys();
    again.replace(again.rfind("{SHOW}n{ESC}{ESC}"), std::string::npos,
                  "{SHOW}y{SHOW}{RET}{SHOW}defib 200{RET}{SHOW}{RET}{SHOW}{ESC}{ESC}");
    for (const std::string& keys : {whole_case_keys(), again}) {
        TempFolder folder;
        const Scenario plain = play(keys, VANTREL_SOURCE_DATA, 3);
        const Scenario recorded = play_recorded(keys, folder.str(), VANTREL_SOURCE_DATA, 3);
        EXPECT_EQ(plain.status, recorded.status);
        EXPECT_EQ(plain.out, recorded.out);
        EXPECT_FALSE(records_in(folder.path).empty());
    }
}

TEST(RecordCase, ACaseLeftByEscapeIsKeptAsLeft) {
    TempFolder folder;
    // Two minutes, ESC, start the patient over (the first case is left), then leave again.
    const std::string keys = kToFirstMinute + "{RET}{RET}{ESC}s{RET}{RET}{ESC}c{ESC}{ESC}";
    const Scenario s = play_recorded(keys, folder.str());
    EXPECT_EQ(s.status, 0);
    const auto found = records_in(folder.path);
    ASSERT_EQ(found.size(), 2u);
    for (const auto& p : found) {
        const auto r = record::record_from_json(read_file(p));
        EXPECT_EQ(r.record.ended, "left");
        EXPECT_FALSE(r.record.outcome_index.has_value());
    }
    EXPECT_TRUE(fs::exists(folder.path / "index.html"));
}

TEST(RecordCase, HeadlessRunsKeepNothingWithoutRecord) {
    TempFolder home;
    const ProgramRun r = run_program_with(
        "--headless --seed 1 --keys '" + kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}'",
        "export XDG_DATA_HOME=" + home.str() + " HOME=" + home.str());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(files_in(home.path).empty());
}

TEST(RecordCase, TheGoodManagementPlaysTheSamePatientBesideTheUsersRun) {
    TempFolder folder;
    const Scenario s = play_recorded(whole_case_keys(), folder.str(), VANTREL_SOURCE_DATA, 3);
    ASSERT_EQ(s.status, 0);
    const record::CaseRecord r = only_record(folder.path);
    ASSERT_TRUE(r.good_management.has_value());
    const record::Comparison& g = *r.good_management;
    ASSERT_FALSE(g.minutes.empty());
    // Both start from the same patient drawn from the same seed.
    EXPECT_EQ(g.minutes.front().vital_lines, r.minutes.front().vital_lines);
    EXPECT_FALSE(g.orders.empty());
    EXPECT_FALSE(g.outcome.empty());
    EXPECT_FALSE(g.ended.empty());
    // The user's own run is untouched by it (the screens are compared in the test above).
    EXPECT_EQ(r.ended, "transfer");
}

TEST(RecordCase, ACaseWithoutAManagementHasNoComparison) {
    TempFolder folder;
    const std::string keys = kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}";
    play_recorded(keys, folder.str(), VANTREL_TEST_FIXTURES "/basic");
    EXPECT_FALSE(only_record(folder.path).good_management.has_value());
}

TEST(RecordCase, HowTheCaseEndedIsKept) {
    struct Case {
        std::string orders; // after the history
        const char* ended;
    };
    std::string minutes;
    for (int i = 0; i < 46; ++i) minutes += "{RET}";
    const Case cases[] = {
        {"quit{RET}", "quit"},
        {minutes, "time's up"},
        {"{RET}{ESC}{ESC}", "left"}, // ESC at the order prompt, then ESC leaves the program
    };
    for (const Case& c : cases) {
        TempFolder folder;
        play_recorded(kToFirstMinute + c.orders + "{RET}{RET}n{ESC}{ESC}", folder.str(),
                      VANTREL_TEST_FIXTURES "/basic");
        EXPECT_EQ(only_record(folder.path).ended, c.ended) << c.ended;
    }
}

TEST(RecordCase, AnswersAreWhatWasTypedAtTheQuestions) {
    TempFolder folder;
    // An infusion rate with a stray letter, a dose the nurse questions and a withdrawal.
    const std::string keys = kToFirstMinute + "iv{RET}{RET}dopamine{RET}1x5{RET}epi 0.1 mg{RET}n"
                                              "quit{RET}{RET}{RET}n{ESC}{ESC}";
    play_recorded(keys, folder.str(), VANTREL_SOURCE_DATA, 3);
    const record::CaseRecord r = only_record(folder.path);
    ASSERT_EQ(r.orders.size(), 4u);
    EXPECT_EQ(r.orders[1].text, "dopamine");
    EXPECT_EQ(r.orders[1].answers, (std::vector<std::string>{"15"}));
    EXPECT_EQ(r.orders[1].effect.kind, "infusion");
    EXPECT_EQ(r.orders[2].text, "epi 0.1 mg");
    EXPECT_EQ(r.orders[2].answers, (std::vector<std::string>{"N"}));
    EXPECT_FALSE(r.orders[2].carried_out);
    EXPECT_EQ(r.orders[2].effect.kind, "none");
    EXPECT_EQ(r.orders[3].text, "quit");
}
