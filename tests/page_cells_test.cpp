// What a terminal cell shows for a cell of the page: printed characters as they are, pixels as
// braille dots (a dot for each 4 x 2 block with any pixel lit), and one ASCII character per cell
// for terminals without UTF-8.
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"
#include "platform/page_cells.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class PageCells : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_platform();
        set_screen_mode(2);
        set_view(0, 0, 639, 199);
    }
    void TearDown() override { reset_platform(); }
    static void lit(int x, int y) {
        Page& p = page();
        p.pixels[static_cast<std::size_t>(y) * kPageWidth + static_cast<std::size_t>(x)] = 1;
        ++p.serial;
    }
};

} // namespace

TEST_F(PageCells, EachDotStandsForAFourByTwoBlockLitByAnyOfItsPixels) {
    struct Case {
        int x, y; // pixel within the cell at row 1, column 1
        std::uint8_t dot;
    };
    const Case cases[] = {{0, 0, 0x01}, {3, 1, 0x01}, {0, 2, 0x02}, {2, 5, 0x04}, {1, 7, 0x40},
                          {4, 0, 0x08}, {7, 3, 0x10}, {5, 4, 0x20}, {7, 7, 0x80}};
    for (const Case& c : cases) {
        SetUp();
        lit(c.x, c.y);
        EXPECT_EQ(braille_dots(page(), 1, 1), c.dot) << c.x << "," << c.y;
        EXPECT_EQ(braille_dots(page(), 1, 2), 0) << "the neighbour stays dark";
    }
    EXPECT_EQ(braille_code_point(0x41), U'\u2841');
}

TEST_F(PageCells, LinesOfTheMonitorBoxKeepTheirPlaceInTheCell) {
    draw_line(10, 10, 629, 10);   // top of the monitor box: row 2, pixel row 2 of the cell
    draw_line(629, 10, 629, 100); // right side: column 79, pixel column 5
    EXPECT_EQ(braille_dots(page(), 2, 40), 0x02 | 0x10);
    EXPECT_EQ(ascii_for_dots(braille_dots(page(), 2, 40)), '-');
    EXPECT_EQ(braille_dots(page(), 6, 79), 0x08 | 0x10 | 0x20 | 0x80);
    EXPECT_EQ(ascii_for_dots(braille_dots(page(), 6, 79)), '|');
    EXPECT_EQ(braille_dots(page(), 1, 40), 0);
}

TEST_F(PageCells, PrintedTextWinsButABlankShowsTheLinesBehindIt) {
    draw_line(0, 4, 639, 4); // through row 1
    locate(1, 3);
    print_text("A ");
    draw_line(0, 12, 639, 12); // through row 2, after the text
    locate(2, 3);
    print_text("B");
    draw_line(0, 12, 639, 12);
    EXPECT_EQ(cell_look(page(), 1, 3).text, 'A');
    const CellLook blank = cell_look(page(), 1, 4); // the printed blank cleared its pixels
    EXPECT_EQ(blank.text, 0);
    EXPECT_EQ(blank.dots, 0);
    EXPECT_EQ(cell_look(page(), 1, 5).dots, 0x04 | 0x20); // untouched line
    EXPECT_EQ(cell_look(page(), 2, 3).text, 'B');         // a line over text leaves the text
}

TEST_F(PageCells, FortyColumnModeMapsItsOwnCells) {
    set_screen_mode(1);
    set_view(0, 0, 639, 199);
    draw_line(0, 0, 639, 0); // the whole width of the 320-pixel page
    EXPECT_EQ(braille_dots(page(), 1, 1), 0x01 | 0x08);
    EXPECT_EQ(braille_dots(page(), 1, 40), 0x01 | 0x08);
    EXPECT_EQ(braille_dots(page(), 1, 41), 0) << "no cell past column 40";
    EXPECT_EQ(braille_dots(page(), 0, 1), 0);
    EXPECT_EQ(braille_dots(page(), 26, 1), 0);
}

TEST_F(PageCells, TwiceAsLargeEachDotIsTwoPixelsAcrossAndOneDown) {
    struct Case {
        int x, y; // pixel within the cell at row 1, column 1
        int lower, right;
        std::uint8_t dot;
    };
    const Case cases[] = {{0, 0, 0, 0, 0x01}, {1, 0, 0, 0, 0x01}, {2, 0, 0, 0, 0x08},
                          {0, 1, 0, 0, 0x02}, {3, 2, 0, 0, 0x20}, {0, 3, 0, 0, 0x40},
                          {4, 0, 0, 1, 0x01}, {0, 4, 1, 0, 0x01}, {7, 7, 1, 1, 0x80}};
    for (const Case& c : cases) {
        SetUp();
        lit(c.x, c.y);
        for (int lower = 0; lower < 2; ++lower)
            for (int right = 0; right < 2; ++right)
                EXPECT_EQ(braille_dots_double(page(), 1, 1, lower, right),
                          lower == c.lower && right == c.right ? c.dot : 0)
                    << c.x << "," << c.y << " quarter " << lower << right;
    }
}

TEST_F(PageCells, TwiceAsLargeEveryPixelRowHasItsOwnDotRow) {
    // Two neighbouring pixel rows share one dot at the page's own size, but not at twice it.
    draw_line(0, 40, 639, 40);
    draw_line(0, 41, 639, 41);
    EXPECT_EQ(braille_dots(page(), 6, 10), 0x01 | 0x08);
    EXPECT_EQ(braille_dots_double(page(), 6, 10, 0, 0), 0x01 | 0x08 | 0x02 | 0x10);
    EXPECT_EQ(braille_dots_double(page(), 6, 10, 1, 0), 0);
    // The last pixel of the 40-column page, and nothing outside the page.
    set_screen_mode(1);
    lit(319, 199);
    EXPECT_EQ(braille_dots_double(page(), 25, 40, 1, 1), 0x80);
    EXPECT_EQ(braille_dots_double(page(), 25, 41, 0, 0), 0);
    EXPECT_EQ(braille_dots_double(page(), 26, 1, 0, 0), 0);
}

TEST(FullwidthForm, VisibleAsciiHasItsTwoCellForm) {
    EXPECT_EQ(fullwidth_form('!'), U'\uFF01');
    EXPECT_EQ(fullwidth_form('A'), U'\uFF21');
    EXPECT_EQ(fullwidth_form('0'), U'\uFF10');
    EXPECT_EQ(fullwidth_form('~'), U'\uFF5E');
    EXPECT_EQ(fullwidth_form(' '), 0U);
    EXPECT_EQ(fullwidth_form('\x7f'), 0U);
    EXPECT_EQ(fullwidth_form('\n'), 0U);
}

TEST(AsciiForDots, LinesKeepTheirDirectionAndTheRestShowsDensity) {
    struct Case {
        std::uint8_t dots;
        char shown;
    };
    const Case cases[] = {
        {0x00, ' '},
        {0x01, '\''},                      // one dot high up
        {0x80, '.'},                       // one dot low down
        {0x09, '-'},                       // top row across
        {0x12 | 0x24, '-'},                // two middle rows across
        {0xC0, '_'},                       // bottom row across
        {0x01 | 0x02 | 0x04 | 0x40, '|'},  // left column down
        {0x10 | 0x20, '|'},                // part of the right column
        {0x08 | 0x10 | 0x04 | 0x40, '/'},  // rising to the right
        {0x01 | 0x02 | 0x20 | 0x80, '\\'}, // falling to the right
        {0x01 | 0x20 | 0x40, ':'},         // scattered
        {0xFF, '#'},                       // full
    };
    for (const Case& c : cases) EXPECT_EQ(ascii_for_dots(c.dots), c.shown) << int(c.dots);
}
