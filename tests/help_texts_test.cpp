// The two texts of the main menu, INSTRUCT and ADVERT: read the way the viewer reads them, they
// must give pages that fit the screen, and the viewer must show them to the end.
#include "platform/console.h"
#include "platform/frontend.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

struct Text {
    std::vector<std::vector<std::string>> pages; // pages ended by "---"
    std::vector<std::string> last_page;          // lines between the last "---" and "END"
    int fields = 0;                              // fields read, markers included
};

Text read_text(const std::string& name) {
    set_data_dir(VANTREL_SOURCE_DATA);
    open_input(name);
    Text t;
    std::vector<std::string> page;
    for (;;) {
        const std::string field = read_field();
        ++t.fields;
        if (field == "END") break;
        if (field == "---") {
            t.pages.push_back(page);
            page.clear();
        } else {
            page.push_back(field);
        }
    }
    close_file();
    t.last_page = page;
    return t;
}

// Lines of the file that are not empty: each must give exactly one field, or a comma split a
// line or an empty line was silently skipped.
int file_lines(const std::string& name) {
    std::ifstream in(std::string(VANTREL_SOURCE_DATA) + "/" + name);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++n;
    return n;
}

class HelpText : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(HelpText, EveryPageFitsTheScreenAndTheLastOneCanBeRead) {
    const std::string name = GetParam();
    const Text t = read_text(name);
    EXPECT_EQ(t.fields, file_lines(name)) << "a line of " << name << " is not one field";
    ASSERT_FALSE(t.pages.empty());
    EXPECT_TRUE(t.last_page.empty()) << name << " must end with --- before END";
    for (std::size_t p = 0; p < t.pages.size(); ++p) {
        const auto& page = t.pages[p];
        EXPECT_FALSE(page.empty()) << name << " page " << p + 1 << " is empty";
        EXPECT_LE(page.size(), 19u) << name << " page " << p + 1;
        for (const std::string& line : page) {
            EXPECT_LE(line.size(), 75u) << line; // from column 5 of 80
            for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedTexts, HelpText, ::testing::Values("INSTRUCT", "ADVERT"));

TEST(HelpTextViewer, ShowsTheInstructionsPageByPageBackToTheMainMenu) {
    const Text t = read_text("INSTRUCT");
    std::string keys = std::string(kToMainMenu) + "i{SHOW}";
    for (std::size_t p = 0; p < t.pages.size(); ++p) keys += "{RET}{SHOW}";
    const Scenario s = play(keys);
    ASSERT_EQ(s.screens.size(), t.pages.size() + 2);
    EXPECT_EQ(s.row_of(0, 1), "    HOW TO PLAY VANTREL!");
    for (std::size_t p = 0; p < t.pages.size(); ++p) {
        EXPECT_EQ(s.row_of(p, 1), "    " + t.pages[p][0]);
        EXPECT_EQ(s.row_of(p, 20), std::string(21, ' ') + "<< PRESS THE RETURN KEY TO CONTINUE >>");
    }
    EXPECT_EQ(s.row_of(t.pages.size(), 8), std::string(29, ' ') + "R = random patient");
}

TEST(HelpTextViewer, TheAdvertisementNamesTheProgramAndEscLeavesIt) {
    const Scenario s = play(std::string(kToMainMenu) + "a{SHOW}{ESC}");
    EXPECT_EQ(s.row_of(0, 1), "    VANTREL!");
    EXPECT_EQ(s.row(5), std::string(16, ' ') + "What would you like...");
}
