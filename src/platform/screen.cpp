// Screen operations over the page: modes, the cursor, text cells and line drawing.
#include "platform/console.h"
#include "platform/font.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vantrel {

namespace {

void clear_page(Page& p) {
    p.pixels.fill(0);
    p.text.fill(0);
    p.row = 1;
    p.column = 1;
    ++p.serial;
}

// The pixels of a segment between two rounded end points, one per step of the longer axis.
// Checked: the ends may lie off the page, so every pixel is tested.
template <bool Checked> void bresenham(Page& p, int x, int y, int xb, int yb) {
    const int dx = std::abs(xb - x), dy = std::abs(yb - y);
    const int sx = x < xb ? 1 : -1, sy = y < yb ? 1 : -1;
    const bool steep = dy > dx;
    const int major = steep ? dy : dx, minor = steep ? dx : dy;
    int err = major / 2;
    for (int i = 0; i <= major; ++i) {
        if (!Checked || (x >= 0 && y >= 0 && x < p.width && y < kPageHeight))
            p.pixels[pixel_index(x, y)] = 1;
        err -= minor;
        const bool side = err < 0;
        if (side) err += major;
        if (steep) {
            y += sy;
            if (side) x += sx;
        } else {
            x += sx;
            if (side) y += sy;
        }
    }
}

// Each glyph row byte spread into the eight pixels it stands for, so a cell row is one copy.
using PixelRow = std::array<std::uint8_t, kCell>;
constexpr std::array<PixelRow, 256> make_row_table() {
    std::array<PixelRow, 256> table{};
    for (int bits = 0; bits < 256; ++bits)
        for (int dx = 0; dx < kCell; ++dx)
            table[static_cast<std::size_t>(bits)][static_cast<std::size_t>(dx)] =
                static_cast<std::uint8_t>((bits >> (7 - dx)) & 1);
    return table;
}
constexpr std::array<PixelRow, 256> kRowPixels = make_row_table();

// A printed character replaces its whole cell: its pixels are cleared and the glyph drawn.
void put_cell(Page& p, int row, int column, char c) {
    p.text[cell_index(row, column)] = c;
    const auto& g = glyph(c);
    const int x0 = (column - 1) * kCell, y0 = (row - 1) * kCell;
    for (int dy = 0; dy < kCell; ++dy) {
        const PixelRow& pixels = kRowPixels[g[static_cast<std::size_t>(dy)]];
        std::copy(pixels.begin(), pixels.end(),
                  p.pixels.begin() + static_cast<std::ptrdiff_t>(pixel_index(x0, y0 + dy)));
    }
}

// The cursor never leaves the page: past the last column text goes on at column 1 of the next
// row, and past the last row it stays on row 25 (the screen does not scroll).
void next_row(Page& p) {
    p.column = 1;
    p.row = std::min(p.row + 1, kRows);
}

// Logical coordinates through the view onto pixels; far-away points are kept finite.
double to_pixel_x(const Page& p, float x) {
    const double span = static_cast<double>(p.view_x2) - static_cast<double>(p.view_x1) + 1.0;
    return (static_cast<double>(x) - static_cast<double>(p.view_x1)) * p.width / span;
}
double to_pixel_y(const Page& p, float y) {
    const double span = static_cast<double>(p.view_y2) - static_cast<double>(p.view_y1) + 1.0;
    return (static_cast<double>(y) - static_cast<double>(p.view_y1)) * kPageHeight / span;
}

// Liang-Barsky clip of the segment to a margin around the page, so that a segment aimed far
// off the page costs no more than one across it.
bool clip(double& x1, double& y1, double& x2, double& y2, double w, double h) {
    const double lo_x = -2, lo_y = -2, hi_x = w + 1, hi_y = h + 1;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

} // namespace

void set_screen_mode(int mode) {
    if (mode != 1 && mode != 2) raise_error("screen mode cannot be set");
    Page& p = page();
    p.mode = mode;
    p.width = mode == 1 ? kPageWidth / 2 : kPageWidth;
    p.columns = mode == 1 ? kMaxColumns / 2 : kMaxColumns;
    clear_page(p);
}

void clear_screen() {
    clear_page(page());
}

void locate(int row, int column) {
    Page& p = page();
    p.row = std::clamp(row, 1, kRows);
    p.column = std::clamp(column, 1, p.columns);
}

void print_text(std::string_view text, bool newline) {
    Page& p = page();
    for (char c : text) {
        if (p.column > p.columns) next_row(p);
        const bool printable = c >= 32 && c < 127;
        put_cell(p, p.row, p.column, printable ? c : '?');
        ++p.column;
    }
    if (newline) next_row(p);
    ++p.serial;
}

void print_number(float x) {
    print_text(number_text(x) + " ");
}

void print_using(std::string_view format, float x) {
    print_text(using_text(format, x));
}

void set_view(float x1, float y1, float x2, float y2) {
    Page& p = page();
    if (!(x2 > x1) || !(y2 > y1)) raise_error("bad view");
    p.view_x1 = x1;
    p.view_y1 = y1;
    p.view_x2 = x2;
    p.view_y2 = y2;
}

void draw_line(float x1, float y1, float x2, float y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    Page& p = page();
    double ax = to_pixel_x(p, x1), ay = to_pixel_y(p, y1);
    double bx = to_pixel_x(p, x2), by = to_pixel_y(p, y2);
    ++p.serial;
    if (!clip(ax, ay, bx, by, p.width, kPageHeight)) return;
    // Bresenham between the rounded end points.
    const int xa = static_cast<int>(std::floor(ax + 0.5)),
              ya = static_cast<int>(std::floor(ay + 0.5));
    const int xb = static_cast<int>(std::floor(bx + 0.5)),
              yb = static_cast<int>(std::floor(by + 0.5));
    const bool inside = xa >= 0 && xb >= 0 && ya >= 0 && yb >= 0 && xa < p.width && xb < p.width &&
                        ya < kPageHeight && yb < kPageHeight;
    // A segment whose ends are on the page lies on it: no test per pixel is needed.
    if (inside)
        bresenham<false>(p, xa, ya, xb, yb);
    else
        bresenham<true>(p, xa, ya, xb, yb);
}

} // namespace vantrel
