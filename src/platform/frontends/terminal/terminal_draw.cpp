#include "platform/frontends/terminal/terminal_draw.h"

#include "platform/page_cells.h"

#include <algorithm>
#include <string>

// Last: the curses header defines short names that would clash with the standard library.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace vantrel {

namespace {

void add_dots(std::wstring& line, std::uint8_t dots) {
    line += dots == 0 ? L' ' : static_cast<wchar_t>(braille_code_point(dots));
}

// One terminal line of the page at its own size: a character per cell.
void draw_single_line(const Page& page, int row, int y, int x, bool utf8) {
    if (utf8) {
        std::wstring line;
        for (int c = 1; c <= page.columns; ++c) {
            const CellLook look = cell_look(page, row, c);
            if (look.text)
                line += static_cast<wchar_t>(look.text);
            else
                add_dots(line, look.dots);
        }
        mvaddnwstr(y, x, line.c_str(), static_cast<int>(line.size()));
        return;
    }
    std::string line;
    for (int c = 1; c <= page.columns; ++c) {
        const CellLook look = cell_look(page, row, c);
        line += look.text ? look.text : ascii_for_dots(look.dots);
    }
    mvaddnstr(y, x, line.c_str(), static_cast<int>(line.size()));
}

// One terminal line of the page at twice its size: the upper (lower = 0) or lower half of a
// page row, two terminal cells per page cell. A character stands in the upper half of its
// cell, in its fullwidth form where that is shown two cells wide, else followed by a blank.
void draw_double_line(const Page& page, int row, int lower, int y, int x,
                      const TerminalLook& look) {
    if (look.utf8) {
        std::wstring line;
        for (int c = 1; c <= page.columns; ++c) {
            const CellLook cell = cell_look(page, row, c);
            if (cell.text && lower) {
                line += L"  ";
            } else if (cell.text && look.fullwidth) {
                line += static_cast<wchar_t>(fullwidth_form(cell.text));
            } else if (cell.text) {
                line += static_cast<wchar_t>(cell.text);
                line += L' ';
            } else {
                add_dots(line, braille_dots_double(page, row, c, lower, 0));
                add_dots(line, braille_dots_double(page, row, c, lower, 1));
            }
        }
        mvaddnwstr(y, x, line.c_str(), static_cast<int>(line.size()));
        return;
    }
    std::string line;
    for (int c = 1; c <= page.columns; ++c) {
        const CellLook cell = cell_look(page, row, c);
        if (cell.text) {
            line += lower ? ' ' : cell.text;
            line += ' ';
        } else {
            line += ascii_for_dots(braille_dots_double(page, row, c, lower, 0));
            line += ascii_for_dots(braille_dots_double(page, row, c, lower, 1));
        }
    }
    mvaddnstr(y, x, line.c_str(), static_cast<int>(line.size()));
}

void draw_size_request(int need_columns, int columns, int lines) {
    const std::vector<std::string> text = size_request(need_columns, kRows, columns, lines);
    int y = std::max((lines - static_cast<int>(text.size())) / 2, 0);
    for (const std::string& line : text) {
        const int width = static_cast<int>(line.size());
        mvaddnstr(y++, std::max((columns - width) / 2, 0), line.c_str(), width);
    }
}

} // namespace

void draw_fitted_page(const Page& page, const PageFit& fit, const TerminalLook& look, int columns,
                      int lines) {
    erase(); // curses sends only what differs from the screen as it stands
    if (fit.scale == 0) {
        draw_size_request(fit.need_columns, columns, lines);
        return;
    }
    const int x = (columns - fit.width) / 2, y = (lines - fit.height) / 2;
    for (int line = 0; line < fit.height; ++line) {
        const int row = page_row_on_line(fit, line);
        if (fit.scale == 1)
            draw_single_line(page, row, y + line, x, look.utf8);
        else
            draw_double_line(page, row, line % 2, y + line, x, look);
    }
}

} // namespace vantrel
