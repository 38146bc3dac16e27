// The minute loop of a case, from the history to the case end, driven through the headless
// program with the neutral fixture patient.
#include "support/scenario.h"

#include <gtest/gtest.h>

using namespace vantrel::testing;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

std::string returns(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "{RET}";
    return keys;
}

bool shows(const Scenario& s, const std::string& text) {
    return s.last().find(text) != std::string::npos;
}

} // namespace

TEST(MinuteLoop, TheFirstMinuteShowsMinuteZeroAndThePrompt) {
    const auto s = play(kToFirstMinute, kBasic);
    EXPECT_EQ(s.row(22), "    Vantrel! Disk            Elapsed time: 0 min.");
    EXPECT_EQ(s.row(18).substr(0, 29), std::string(21, ' ') + "ORDERS: ");
}

TEST(MinuteLoop, EmptyLinesRunTheCaseToTimesUp) {
    auto s = play(kToFirstMinute + returns(45) + "{SHOW}", kBasic);
    EXPECT_EQ(s.row(22), "    Vantrel! Disk            Elapsed time: 45 min.");
    s = play(kToFirstMinute + returns(46), kBasic);
    EXPECT_EQ(s.row(2), std::string(16, ' ') + "time's up!");
    EXPECT_EQ(s.row(6), std::string(21, ' ') + "FINAL OUTCOME:");
    EXPECT_EQ(s.row(16), std::string(21, ' ') + "Press RETURN to continue:");
}

TEST(MinuteLoop, TheOutcomeScreenTakesOnlyReturnThenTheEvaluationAndTheReplayQuestion) {
    const std::string end = kToFirstMinute + returns(46);
    auto s = play(end + "{ESC}xy{SHOW}{RET}{SHOW}{RET}", kBasic);
    ASSERT_GE(s.screens.size(), 3u);
    EXPECT_EQ(s.row_of(0, 6), std::string(21, ' ') + "FINAL OUTCOME:"); // ESC did nothing
    EXPECT_EQ(s.row_of(1, 1), std::string(21, ' ') + "CASE EVALUATION");
    EXPECT_EQ(s.row_of(1, 23), std::string(21, ' ') + "Press RETURN to continue:");
    EXPECT_EQ(s.row(8), std::string(21, ' ') + "Try same patient over again, Y/N:");
    EXPECT_EQ(s.row(11), std::string(21, ' ') + "(ESC = exit the program)");
}

TEST(MinuteLoop, ReplayYesReloadsNoGoesToTheMenuEscToTheEscapeMenu) {
    const std::string end = kToFirstMinute + returns(46) + "{RET}{RET}";
    auto y = play(end + "y", kBasic);
    EXPECT_EQ(y.row(4), std::string(21, ' ') + "A fixture patient with normal values.");
    auto n = play(end + "n", kBasic);
    EXPECT_TRUE(shows(n, "R = random patient"));
    auto e = play(end + "{ESC}", kBasic);
    EXPECT_TRUE(shows(e, "What would you like..."));
    // R after a case whose time ran out ends it again at once.
    auto r = play(end + "{ESC}r", kBasic);
    EXPECT_TRUE(shows(r, "FINAL OUTCOME:"));
}

TEST(MinuteLoop, EscapeMenuDuringACase) {
    // R resumes with a new minute; S restarts the case from its file.
    auto r = play(kToFirstMinute + "{RET}{ESC}r", kBasic);
    EXPECT_EQ(r.row(22), "    Vantrel! Disk            Elapsed time: 2 min.");
    auto s = play(kToFirstMinute + "{RET}{ESC}s", kBasic);
    EXPECT_EQ(s.row(4), std::string(21, ' ') + "A fixture patient with normal values.");
    auto s0 = play(kToFirstMinute + "{RET}{ESC}s{RET}", kBasic);
    EXPECT_EQ(s0.row(22), "    Vantrel! Disk            Elapsed time: 0 min.");
    // ESC under the history opens the escape menu with the case loaded: R starts minute 0.
    auto h = play(std::string(kToMainMenu) + "n{RET}{ESC}r", kBasic);
    EXPECT_EQ(h.row(22), "    Vantrel! Disk            Elapsed time: 0 min.");
}
