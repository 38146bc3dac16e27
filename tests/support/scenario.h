#pragma once
// Helpers for tests that drive the whole program headless, as a user would.
#include "drivers/scripted_physician.h"
#include "flow/headless_run.h"
#include "platform/page.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

struct Scenario {
    int status = -1;
    std::string out;                  // every {SHOW} screen and the final screen
    std::vector<std::string> screens; // the same, split into screens of 25 lines

    // Row `row` (1-based) of the last screen, trailing blanks removed; "" when no screen was shown
    // (a run that failed before its first screen reads as blank, and its test says so).
    std::string row(int row) const {
        return screens.empty() ? "" : row_of(screens.size() - 1, row);
    }
    std::string row_of(std::size_t screen, int row) const {
        std::istringstream in(screens.at(screen));
        std::string line;
        for (int i = 1; i <= row && std::getline(in, line); ++i) {
        }
        return line;
    }
    const std::string& last() const {
        static const std::string none;
        return screens.empty() ? none : screens.back();
    }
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

// Keys from the title page to the first order prompt of the next case: N at the main menu, then
// RETURN at the options reminder and under the history.
inline const std::string kToFirstMinute = std::string(kToMainMenu) + "n{RET}{RET}";

// Keys from the title page to the first order prompt of the case `file`: the special-problem
// menu, its problem letter and the patient letter (or RETURN when the problem has one patient,
// which the menu says instead of asking), then RETURN at the options reminder and under the
// history. Empty when no problem lists the file.
inline std::string keys_to_case(std::string_view file) {
    const std::string letters = scripted::problem_menu_keys(file);
    if (letters.empty()) return "";
    return std::string(kToMainMenu) + "S" + letters + (letters.size() == 1 ? "{RET}" : "") +
           "{RET}{RET}";
}

// The last `n` characters of `text`, or all of it when it is shorter: the end of a long run's
// output for a failure message.
inline std::string tail(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

} // namespace vantrel::testing
