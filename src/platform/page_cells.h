#pragma once
// What one character cell of a terminal shows for one 8 x 8 cell of the page. Kept apart from
// the terminal front end so that the rule can be tested without a terminal.
#include "platform/page.h"

#include <cstdint>

namespace vantrel {

// The look of a cell: its printed character when it holds one that is visible, otherwise the
// picture of its pixels as 2 x 4 dots.
struct CellLook {
    char text = 0;         // a visible printed character (33..126), or 0
    std::uint8_t dots = 0; // braille dot bits of the pixels (see braille_dots)
};

// The 2 x 4 dots of a cell (1-based row and column of the current mode), as the bits of the
// Unicode braille patterns: 0x01, 0x02, 0x04, 0x40 the left column from top to bottom, 0x08,
// 0x10, 0x20, 0x80 the right one. Each dot stands for a block of 4 x 2 pixels and is lit when
// any of them is: one-pixel lines, the whole of the monitor's art, never vanish.
std::uint8_t braille_dots(const Page& p, int row, int column);

CellLook cell_look(const Page& p, int row, int column);

// The page twice as large: each cell of the page takes 2 x 2 terminal cells, so each dot stands
// for 2 x 1 pixels and every pixel row has its own dot row. These are the dots of one quarter of
// the cell: `lower` 0 for its upper half, 1 for the lower; `right` likewise across.
std::uint8_t braille_dots_double(const Page& p, int row, int column, int lower, int right);

// The fullwidth form of a visible ASCII character (U+FF01 for "!" .. U+FF5E for "~"), which a
// terminal shows two cells wide; 0 for anything else.
char32_t fullwidth_form(char c);

// The code point of the braille pattern with these dots (U+2800 + dots).
inline char32_t braille_code_point(std::uint8_t dots) {
    return U'\u2800' + dots;
}

// One ASCII character for a pattern of dots, for terminals without UTF-8: lines keep their
// direction ("-", "_", "|", "/", "\"), anything else is shown by its density.
char ascii_for_dots(std::uint8_t dots);

} // namespace vantrel
