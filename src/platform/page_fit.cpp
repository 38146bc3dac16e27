#include "platform/page_fit.h"

#include "platform/page_cells.h"

#include <algorithm>

namespace vantrel {

namespace {

// Inside a size such as "80 x 25" the blanks do not break a line: they are written as this
// character until the lines are made.
constexpr char kTiedBlank = '\x01';

std::string size_text(int columns, int lines) {
    return std::to_string(columns) + kTiedBlank + 'x' + kTiedBlank + std::to_string(lines);
}

// The words of the text in lines of at most `width` characters; false when a word is longer.
bool wrap(const std::string& text, int width, std::vector<std::string>& out) {
    const auto limit = static_cast<std::size_t>(width);
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (word.size() > limit) return false;
        if (!line.empty() && line.size() + 1 + word.size() > limit) {
            out.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out.push_back(line);
    return true;
}

void untie(std::vector<std::string>& lines) {
    for (std::string& line : lines) std::replace(line.begin(), line.end(), kTiedBlank, ' ');
}

} // namespace

bool row_is_blank(const Page& p, int row) {
    for (int c = 1; c <= p.columns; ++c) {
        const CellLook look = cell_look(p, row, c);
        if (look.text || look.dots) return false;
    }
    return true;
}

PageFit fit_page(const Page& p, int columns, int lines) {
    PageFit fit;
    fit.need_columns = p.columns;
    if (columns >= 2 * p.columns && lines >= 2 * kRows) {
        fit.scale = 2;
    } else if (columns >= p.columns && lines >= kRows) {
        fit.scale = 1;
    } else if (columns >= p.columns && lines == kRows - 1) {
        if (row_is_blank(p, kRows))
            fit.left_out = kRows;
        else if (row_is_blank(p, kRows - 1))
            fit.left_out = kRows - 1;
        fit.scale = fit.left_out ? 1 : 0;
    }
    if (fit.scale) {
        fit.width = fit.scale * p.columns;
        fit.height = fit.scale * (fit.left_out ? kRows - 1 : kRows);
    }
    return fit;
}

int page_row_on_line(const PageFit& fit, int line) {
    const int row = line / std::max(fit.scale, 1) + 1;
    return fit.left_out && row >= fit.left_out ? row + 1 : row;
}

std::vector<std::string> size_request(int need_columns, int need_lines, int columns, int lines) {
    if (columns < 1 || lines < 1) return {};
    const std::string need = size_text(need_columns, need_lines);
    const std::string have = size_text(columns, lines);
    // From the full wording to the barest; the first whose words fit across and whose lines fit
    // down is used.
    const std::vector<std::vector<std::string>> wordings = {
        {"Please make this window larger.",
         "It needs " + need + " characters; it has " + have + ".", "Ctrl-C ends the program."},
        {"Please make this window larger: " + need + ".", "Ctrl-C ends the program."},
        {"Needs " + need + ", has " + have + ".", "Ctrl-C quits."},
        {"Needs " + need + "."},
        {std::to_string(need_columns) + "x" + std::to_string(need_lines)},
    };
    for (const auto& wording : wordings) {
        std::vector<std::string> out;
        bool fits = true;
        for (const std::string& sentence : wording) fits = fits && wrap(sentence, columns, out);
        if (fits && out.size() <= static_cast<std::size_t>(lines)) {
            untie(out);
            return out;
        }
    }
    // Too small even for the barest: as much of it as there is room for.
    std::string bare = wordings.back().front();
    bare.resize(std::min(bare.size(), static_cast<std::size_t>(columns)));
    return {bare};
}

} // namespace vantrel
