#pragma once
// Helpers for tests that drive the whole program headless, as a user would.
#include "flow/headless_run.h"
#include "platform/page.h"

#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

struct Scenario {
    int status = -1;
    std::string out;                  // every {SHOW} screen and the final screen
    std::vector<std::string> screens; // the same, split into screens of 25 lines

    // Row `row` (1-based) of the last screen, trailing blanks removed.
    std::string row(int row) const { return row_of(screens.size() - 1, row); }
    std::string row_of(std::size_t screen, int row) const {
        std::istringstream in(screens.at(screen));
        std::string line;
        for (int i = 1; i <= row && std::getline(in, line); ++i) {
        }
        return line;
    }
    const std::string& last() const { return screens.back(); }
};

inline Scenario play(const std::string& keys, const std::string& data_dir = VANTREL_SOURCE_DATA,
                     unsigned long long seed = 1) {
    Scenario s;
    std::ostringstream out;
    RunOptions o;
    o.keys = keys;
    o.seed = seed;
    o.data_dir = data_dir;
    s.status = run_headless(o, out);
    s.out = out.str();
    std::istringstream in(s.out);
    std::string line, screen;
    while (std::getline(in, line)) {
        if (line == "----") {
            s.screens.push_back(screen);
            screen.clear();
        } else {
            screen += line + "\n";
        }
    }
    return s;
}

// Keys from the title page to the main menu (the beeps are cut short by a typed-ahead key).
inline const char* const kToMainMenu = "{NOW}x{RET}";

} // namespace vantrel::testing
