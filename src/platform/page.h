#pragma once
// The page is the truth of what the user sees: pixels, text cells and the cursor. Every console
// operation draws into it; front ends only present it.
#include <array>
#include <cstdint>
#include <string>

namespace vantrel {

constexpr int kPageWidth = 640;  // pixels in mode 2 (mode 1: 320)
constexpr int kPageHeight = 200; // pixels
constexpr int kRows = 25;        // text rows in both modes
constexpr int kMaxColumns = 80;  // text columns in mode 2 (mode 1: 40)
constexpr int kCell = 8;         // a text cell is 8 x 8 pixels

struct Page {
    int mode = 2;              // 1 = 320 x 200 / 40 columns, 2 = 640 x 200 / 80 columns
    int width = kPageWidth;    // pixel width of the current mode
    int columns = kMaxColumns; // text columns of the current mode
    int row = 1;               // cursor, 1-based
    int column = 1;
    // Logical window of set_view, mapped onto the whole page.
    float view_x1 = 0, view_y1 = 0, view_x2 = 639, view_y2 = 199;
    std::array<std::uint8_t, kPageWidth * kPageHeight>
        pixels{};                                 // 1 = foreground; row-major, `width` used
    std::array<char, kMaxColumns * kRows> text{}; // 0 = no text in the cell
    std::uint32_t serial = 0; // grows with every change, so front ends can skip unchanged pages
};

Page& page();

// Index of a pixel or a text cell in the page's arrays (callers have checked the bounds).
inline std::size_t pixel_index(int x, int y) {
    return static_cast<std::size_t>(y) * kPageWidth + static_cast<std::size_t>(x);
}
inline std::size_t cell_index(int row, int column) {
    return static_cast<std::size_t>(row - 1) * kMaxColumns + static_cast<std::size_t>(column - 1);
}

bool pixel_at(const Page& p, int x, int y);       // false outside the page
char text_at(const Page& p, int row, int column); // 1-based; 0 when no text or outside

// The text screen of headless runs: 25 lines, each the row's text cells with trailing blanks
// removed (cells without text are blanks), then one line "----".
std::string text_screen(const Page& p);

} // namespace vantrel

namespace vantrel {
// One row of the text screen with trailing blanks removed (1-based row).
std::string row_text(const Page& p, int row);
} // namespace vantrel
