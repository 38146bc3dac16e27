// Where the page goes in a terminal of any size: twice as large where there is room, one row
// short with a blank row left out, and otherwise a request for a larger window that fits
// whatever room there is.
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"
#include "platform/page_fit.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

namespace {

class PageFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_platform();
        set_screen_mode(2);
        set_view(0, 0, 639, 199);
    }
    void TearDown() override { reset_platform(); }
    static void text_in_row(int row) {
        locate(row, 10);
        print_text("x");
    }
    static void pixels_in_row(int row) {
        const float y = static_cast<float>((row - 1) * kCell + 3);
        draw_line(100, y, 200, y);
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

} // namespace

TEST_F(PageFitTest, ScaleFollowsTheRoomForTheWholePage) {
    struct Case {
        int mode, columns, lines, scale;
    };
    const Case cases[] = {
        {2, 80, 25, 1},  {2, 100, 30, 1}, {2, 159, 50, 1}, {2, 160, 49, 1}, {2, 160, 50, 2},
        {2, 300, 90, 2}, {2, 79, 25, 0},  {2, 80, 23, 0},  {2, 1, 1, 0},    {1, 40, 25, 1},
        {1, 79, 60, 1},  {1, 80, 50, 2},  {1, 39, 25, 0},
    };
    for (const Case& c : cases) {
        set_screen_mode(c.mode);
        const PageFit fit = fit_page(page(), c.columns, c.lines);
        EXPECT_EQ(fit.scale, c.scale) << c.mode << ": " << c.columns << "x" << c.lines;
        EXPECT_EQ(fit.width, c.scale * page().columns);
        EXPECT_EQ(fit.height, c.scale * kRows);
        EXPECT_EQ(fit.left_out, 0);
        EXPECT_EQ(fit.need_columns, page().columns);
    }
}

TEST_F(PageFitTest, OneRowShortLeavesOutRow25OrElseRow24WhileOneOfThemIsBlank) {
    struct Case {
        bool text24, pixels24, text25, pixels25;
        int left_out; // 0: no room, the size request
    };
    const Case cases[] = {
        {false, false, false, false, 25}, {true, false, false, false, 25},
        {false, true, false, false, 25},  {false, false, true, false, 24},
        {false, false, false, true, 24},  {true, false, true, false, 0},
        {false, true, false, true, 0},    {true, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        text_in_row(1); // rows above stay whatever they hold
        pixels_in_row(12);
        if (c.text24) text_in_row(24);
        if (c.pixels24) pixels_in_row(24);
        if (c.text25) text_in_row(25);
        if (c.pixels25) pixels_in_row(25);
        const PageFit fit = fit_page(page(), 80, 24);
        SCOPED_TRACE(testing::Message() << c.text24 << c.pixels24 << c.text25 << c.pixels25);
        EXPECT_EQ(fit.left_out, c.left_out);
        EXPECT_EQ(fit.scale, c.left_out ? 1 : 0);
        EXPECT_EQ(fit.height, c.left_out ? 24 : 0);
        // With the full 25 rows nothing is left out, whatever the rows hold.
        EXPECT_EQ(fit_page(page(), 80, 25).left_out, 0);
    }
}

TEST_F(PageFitTest, ABlankPrintedOverLinesLeavesTheRowBlankButALineThroughItDoesNot) {
    pixels_in_row(25);
    locate(25, 1);
    print_text(std::string(80, ' ')); // a printed blank takes its whole cell
    EXPECT_TRUE(row_is_blank(page(), 25));
    draw_line(639, 0, 639, 199); // one pixel wide, down the right edge
    EXPECT_FALSE(row_is_blank(page(), 25));
    EXPECT_FALSE(row_is_blank(page(), 24));
    EXPECT_EQ(fit_page(page(), 80, 24).scale, 0);
}

TEST(PageRowOnLine, LinesMapToPageRowsAroundTheOneLeftOut) {
    PageFit single{1, 0, 80, 25, 80}, short24{1, 24, 80, 24, 80}, short25{1, 25, 80, 24, 80},
        twice{2, 0, 160, 50, 80};
    EXPECT_EQ(page_row_on_line(single, 0), 1);
    EXPECT_EQ(page_row_on_line(single, 24), 25);
    EXPECT_EQ(page_row_on_line(short24, 22), 23);
    EXPECT_EQ(page_row_on_line(short24, 23), 25);
    EXPECT_EQ(page_row_on_line(short25, 23), 24);
    EXPECT_EQ(page_row_on_line(twice, 0), 1);
    EXPECT_EQ(page_row_on_line(twice, 1), 1);
    EXPECT_EQ(page_row_on_line(twice, 2), 2);
    EXPECT_EQ(page_row_on_line(twice, 49), 25);
}

TEST(SizeRequest, SaysBothSizesInFullWhereTheyFit) {
    const auto lines = size_request(40, 25, 60, 20);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Please make this window larger.");
    EXPECT_EQ(lines[1], "It needs 40 x 25 characters; it has 60 x 20.");
    EXPECT_EQ(lines[2], "Ctrl-C ends the program.");
    // At 40 x 10 the second sentence wraps, but never inside a size.
    const auto narrow = size_request(80, 25, 40, 10);
    EXPECT_EQ(joined(narrow), "Please make this window larger. It needs 80 x 25 characters; it has "
                              "40 x 10. Ctrl-C ends the program.");
}

TEST(SizeRequest, FitsEveryTerminalDownToOneByOne) {
    for (int columns = 1; columns <= 90; ++columns) {
        for (int lines = 1; lines <= 30; ++lines) {
            const auto text = size_request(80, 25, columns, lines);
            SCOPED_TRACE(testing::Message() << columns << "x" << lines);
            ASSERT_FALSE(text.empty());
            EXPECT_LE(text.size(), static_cast<std::size_t>(lines));
            for (const std::string& line : text) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
                EXPECT_FALSE(line.empty());
            }
            if (columns < 5) continue; // too narrow for any wording: it is cut at the edge
            // The size the page needs is always said, and never split across lines.
            const std::string all = joined(text);
            EXPECT_TRUE(all.find("80 x 25") != std::string::npos ||
                        all.find("80x25") != std::string::npos)
                << all;
            for (const std::string& line : text) {
                EXPECT_NE(line.back(), 'x') << line;
                EXPECT_NE(line.front(), 'x') << line;
            }
        }
    }
    EXPECT_TRUE(size_request(80, 25, 0, 10).empty());
}
