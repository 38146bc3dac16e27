/*
 * Holds the one page shared by the program and reads it back with bounds checks, building text up
 * from cells to rows to the whole screen.
 */
#include "platform/page.h"

namespace vantrel {

namespace {
Page the_page;
}

Page& page() {
    return the_page;
}

bool pixel_at(const Page& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= kPageHeight) return false;
    return p.pixels[pixel_index(x, y)] != 0;
}

char text_at(const Page& p, int row, int column) {
    if (row < 1 || row > kRows || column < 1 || column > p.columns) return 0;
    return p.text[cell_index(row, column)];
}

std::string row_text(const Page& p, int row) {
    std::string line;
    for (int c = 1; c <= p.columns; ++c) {
        char ch = text_at(p, row, c);
        line += ch ? ch : ' ';
    }
    // In an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string text_screen(const Page& p) {
    std::string out;
    for (int r = 1; r <= kRows; ++r) out += row_text(p, r) + "\n";
    out += "----\n";
    return out;
}

} // namespace vantrel
