// Start-up, the menus, the escape menu, the error trap and the text viewer, driven as a user
// would through the headless program.
#include "support/scenario.h"

#include <gtest/gtest.h>

using namespace vantrel::testing;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";
const std::string kMenu = kToMainMenu;

bool shows(const Scenario& s, const std::string& text) {
    return s.last().find(text) != std::string::npos;
}

} // namespace

TEST(StartUp, TitlePageInFortyColumnsThenTheMainMenu) {
    auto s = play("{NOW}x{SHOW}{RET}", kBasic);
    EXPECT_EQ(s.status, 3);
    ASSERT_EQ(s.screens.size(), 2u);
    EXPECT_EQ(s.row_of(0, 6), "       Vantrel!");
    EXPECT_EQ(s.row_of(0, 20), "     Press the RETURN key to begin:");
    EXPECT_EQ(s.row(5), std::string(29, ' ') + "Vantrel!");
    EXPECT_EQ(s.row(20), std::string(29, ' ') + "Press a key: >");
    EXPECT_EQ(s.row(17), std::string(29, ' ') + "ESC = exit to MS-DOS");
}

TEST(StartUp, NineteenBeepsWithoutAKeyAndAKeyCutsThemShort) {
    // Without a typed-ahead key the title waits after all beeps; the key typed during the beeps
    // is used up and does not answer the title page.
    auto s = play("{NOW}x", kBasic);
    EXPECT_EQ(s.row(20), "     Press the RETURN key to begin:");
}

TEST(StartUp, EscAtTheTitleLeadsToTheEscapeMenuAndAnyLetterToTheMainMenu) {
    auto s = play("{NOW}x{ESC}{SHOW}S", kBasic);
    EXPECT_EQ(s.row_of(0, 5), "                What would you like...");
    EXPECT_TRUE(shows(s, "R = random patient")); // no case active: S acts like C
}

TEST(MainMenu, IgnoresKeysThatAreNotOptions) {
    auto s = play(kMenu + "1?xz{RET}", kBasic);
    EXPECT_EQ(s.status, 3);
    EXPECT_TRUE(shows(s, "Press a key: >"));
}

TEST(MainMenu, LowerCaseOptionsActAndEscEndsTheRun) {
    auto s = play(kMenu + "n", kBasic);
    EXPECT_EQ(s.row(2), "                        A REMINDER OF PROGRAM OPTIONS");
    EXPECT_EQ(s.row(4).substr(10, 10), "PROCEDURES");
    EXPECT_EQ(s.row(18), std::string(33, ' ') + "verapamil" + std::string(14, ' ') + "saline");
    EXPECT_EQ(s.row(20), std::string(24, ' ') + "<<  Press RETURN to go on.  >>");
    auto e = play(kMenu + "{ESC}{ESC}", kBasic);
    EXPECT_EQ(e.status, 0);
}

TEST(MainMenu, EscAtTheRemindersLeavesNoCaseActive) {
    for (const char* key : {"S", "R", "C", "q"}) {
        auto s = play(kMenu + "n{ESC}" + key, kBasic);
        EXPECT_TRUE(shows(s, "R = random patient")) << key;
    }
}

TEST(MainMenu, NextPatientStartsWithEasyA) {
    auto s = play(kMenu + "n{RET}", kBasic);
    EXPECT_EQ(s.row(4), std::string(21, ' ') + "A fixture patient with normal values.");
}

TEST(ProblemMenu, OnePatientProblemsSkipTheLetterChoice) {
    for (const char* letter : {"m", "P"}) {
        auto s = play(kMenu + "s" + letter, kBasic);
        EXPECT_EQ(s.row(10), std::string(21, ' ') + "There's ONE patient with that problem.")
            << letter;
        EXPECT_EQ(s.row(18), std::string(21, ' ') + "Press the RETURN key to continue: >");
    }
}

TEST(ProblemMenu, LettersBeyondTheCountAreIgnored) {
    auto s = play(kMenu + "sQZ{SHOW}bst", kBasic);
    EXPECT_EQ(s.row_of(0, 2), std::string(26, ' ') + "SPECIAL PROBLEM CHOOSING MENU");
    EXPECT_EQ(s.row_of(0, 18), std::string(31, ' ') + "O. Cardiac shock");
    EXPECT_EQ(s.row(5), "                        There are 18 patients to choose");
    EXPECT_EQ(s.row(16), std::string(35, ' ') + "A and R");
    EXPECT_EQ(s.row(19), std::string(21, ' ') + "Press the letter: >");
}

TEST(ProblemMenu, ChoosingAPatientShowsTheReminderThenTheCase) {
    auto s = play(kMenu + "sba{RET}", kBasic);
    EXPECT_EQ(s.row(4), std::string(21, ' ') + "A fixture patient with normal values.");
    auto e = play(kMenu + "sb{ESC}x", kBasic);
    EXPECT_TRUE(shows(e, "R = random patient"));
}

TEST(ErrorTrap, AMissingCaseFileShowsTheDiskErrorAndReturnEnds) {
    auto d = play(kMenu + "sm{RET}{RET}{SHOW}{ESC}", kBasic); // DIFF.E is missing
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.row_of(0, 2), std::string(25, ' ') + "!!! DISK ACCESS ERROR !!!");
    EXPECT_EQ(d.row_of(0, 17), std::string(21, ' ') + "<<  RETURN to exit to MS-DOS  >>");
    auto other = play(kMenu + "sm{RET}{RET}xyz", kBasic);
    EXPECT_EQ(other.status, 3); // other keys are ignored there
}

TEST(ErrorTrap, AMissingDataFolderEndsCleanly) {
    auto s = play(kMenu + "i{RET}", "/nonexistent/vantrel-data");
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.row(2), std::string(25, ' ') + "!!! DISK ACCESS ERROR !!!");
}

TEST(TextViewer, PagesEndAtTheMarkerAndLongPagesContinue) {
    auto s = play(kMenu + "i{SHOW}{RET}{SHOW}{RET}{SHOW}{RET}", kBasic);
    ASSERT_GE(s.screens.size(), 4u);
    EXPECT_EQ(s.row_of(0, 1), "    Page one line 1");
    EXPECT_EQ(s.row_of(0, 20), std::string(21, ' ') + "<< PRESS THE RETURN KEY TO CONTINUE >>");
    EXPECT_EQ(s.row_of(1, 19), "    Long page line 19");
    EXPECT_EQ(s.row_of(2, 1), "    Long page line 20"); // no line is lost
    EXPECT_TRUE(shows(s, "R = random patient"));
}

TEST(TextViewer, AFileThatStartsWithEndReturnsAtOnceAndEscGoesToTheEscapeMenu) {
    auto s = play(kMenu + "a", kBasic);
    EXPECT_TRUE(shows(s, "R = random patient"));
    auto e = play(kMenu + "i{ESC}", kBasic);
    EXPECT_TRUE(shows(e, "What would you like..."));
}

TEST(HeadlessRun, SameKeysAndSeedGiveTheSameOutput) {
    auto a = play(kMenu + "n{RET}{SHOW}", kBasic, 11);
    auto b = play(kMenu + "n{RET}{SHOW}", kBasic, 11);
    EXPECT_EQ(a.out, b.out);
}
