#pragma once
// Checks that hold for every screen the program can show, whatever was typed: the page keeps its
// shape and the text screen of a headless run keeps to 25 rows of printable text.
#include "platform/page.h"

#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

// An empty string when the page is sound, else what is wrong with it.
inline std::string page_fault(const Page& p) {
    if (p.mode != 1 && p.mode != 2) return "mode " + std::to_string(p.mode);
    if (p.columns != (p.mode == 1 ? 40 : 80) || p.width != p.columns * kCell) return "width";
    if (p.row < 1 || p.row > kRows || p.column < 1 || p.column > p.columns + 1)
        return "cursor at " + std::to_string(p.row) + "," + std::to_string(p.column);
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column) {
            const char c = p.text[static_cast<std::size_t>((row - 1) * kMaxColumns + column - 1)];
            if (c == 0) continue;
            if (c < 32 || c > 126) return "unprintable cell at row " + std::to_string(row);
            if (column > p.columns) return "text beyond the columns at row " + std::to_string(row);
        }
    return "";
}

// The text screens of a headless run's output, each checked for 25 rows of at most `widest`
// printable characters; the faults found, at most a few.
inline std::vector<std::string> screen_faults(const std::string& out, std::size_t widest = 80) {
    std::vector<std::string> faults;
    std::istringstream in(out);
    std::string line;
    int rows = 0, screen = 0;
    auto note = [&](const std::string& what) {
        if (faults.size() < 5) faults.push_back("screen " + std::to_string(screen) + ": " + what);
    };
    while (std::getline(in, line)) {
        if (line == "----") {
            if (rows != kRows) note(std::to_string(rows) + " rows");
            rows = 0;
            ++screen;
            continue;
        }
        ++rows;
        if (line.size() > widest) note("row " + std::to_string(rows) + " too wide: " + line);
        for (char c : line)
            if (c < 32 || c > 126) {
                note("unprintable character in row " + std::to_string(rows));
                break;
            }
    }
    if (rows != 0) note("unfinished screen");
    return faults;
}

// On the monitor screens of a case (the footer's "Elapsed time:" in row 22), the message rows
// 15 to 18 inside the panel box, whose right edge runs through column 77: text there that reaches
// the edge was printed longer than the message area holds. The faults found, at most a few.
inline std::vector<std::string> message_area_faults(const std::string& out) {
    std::vector<std::string> faults;
    std::istringstream in(out);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line != "----") {
            rows.push_back(line);
            continue;
        }
        const bool monitor =
            rows.size() == kRows && rows[21].find("Elapsed time:") != std::string::npos;
        for (int row = 15; monitor && row <= 18 && faults.size() < 5; ++row)
            if (rows[static_cast<std::size_t>(row - 1)].size() > 76)
                faults.push_back("row " + std::to_string(row) + " reaches the panel box: " +
                                 rows[static_cast<std::size_t>(row - 1)]);
        rows.clear();
    }
    return faults;
}

} // namespace vantrel::testing
