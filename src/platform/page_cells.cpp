#include "platform/page_cells.h"

#include <bit>

namespace vantrel {

namespace {

// Dot bits by dot row (0 top .. 3 bottom) and dot column (0 left, 1 right).
constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool block_lit(const Page& p, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (pixel_at(p, x, y)) return true;
    return false;
}

// The dots of the pixels from (x0, y0), each dot a block of w x h pixels.
std::uint8_t dots_from(const Page& p, int x0, int y0, int w, int h) {
    std::uint8_t dots = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            if (block_lit(p, x0 + w * c, y0 + h * r, w, h)) dots |= kDotBit[r][c];
    return dots;
}

bool dot(std::uint8_t dots, int dot_row, int dot_column) {
    return (dots & kDotBit[dot_row][dot_column]) != 0;
}

// Bit r set when dot row r has a lit dot.
unsigned lit_rows(std::uint8_t dots) {
    unsigned rows = 0;
    for (int r = 0; r < 4; ++r)
        if (dot(dots, r, 0) || dot(dots, r, 1)) rows |= 1u << r;
    return rows;
}

bool column_lit(std::uint8_t dots, int c) {
    for (int r = 0; r < 4; ++r)
        if (dot(dots, r, c)) return true;
    return false;
}

// Lit dots of the upper (rows 0, 1) or lower (rows 2, 3) half in one column only.
bool half_only_in(std::uint8_t dots, int first_row, int c) {
    const int other = 1 - c;
    const bool here = dot(dots, first_row, c) || dot(dots, first_row + 1, c);
    const bool there = dot(dots, first_row, other) || dot(dots, first_row + 1, other);
    return here && !there;
}

} // namespace

std::uint8_t braille_dots(const Page& p, int row, int column) {
    if (row < 1 || row > kRows || column < 1 || column > p.columns) return 0;
    return dots_from(p, (column - 1) * kCell, (row - 1) * kCell, 4, 2);
}

std::uint8_t braille_dots_double(const Page& p, int row, int column, int lower, int right) {
    if (row < 1 || row > kRows || column < 1 || column > p.columns) return 0;
    const int half = kCell / 2;
    return dots_from(p, (column - 1) * kCell + half * right, (row - 1) * kCell + half * lower, 2,
                     1);
}

char32_t fullwidth_form(char c) {
    if (c <= ' ' || c > '~') return 0;
    return U'\uFF01' + static_cast<char32_t>(c - '!');
}

CellLook cell_look(const Page& p, int row, int column) {
    const char c = text_at(p, row, column);
    if (c > ' ' && c <= '~') return {c, 0};
    // A blank printed over lines, or lines drawn over a blank, still shows the lines.
    return {0, braille_dots(p, row, column)};
}

char ascii_for_dots(std::uint8_t dots) {
    if (dots == 0) return ' ';
    const unsigned rows = lit_rows(dots);
    const int count = std::popcount(dots);
    if (count == 1) return (rows & 0x3u) ? '\'' : '.';
    const bool both_columns = column_lit(dots, 0) && column_lit(dots, 1);
    // At most two neighbouring dot rows across the cell: a level line.
    if (both_columns &&
        (rows == 0x1u || rows == 0x3u || rows == 0x2u || rows == 0x6u || rows == 0x4u))
        return '-';
    if (both_columns && (rows == 0x8u || rows == 0xCu)) return '_';
    if (!both_columns && std::popcount(rows) >= 2) return '|';
    if (half_only_in(dots, 0, 1) && half_only_in(dots, 2, 0)) return '/';
    if (half_only_in(dots, 0, 0) && half_only_in(dots, 2, 1)) return '\\';
    if (count <= 3) return ':';
    if (count <= 5) return '+';
    return '#';
}

} // namespace vantrel
