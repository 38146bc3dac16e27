// Kept in a file of its own: the terminal description header defines a macro for every
// capability name ("columns", "lines", ...), which would clash with ordinary code.
#include "platform/frontends/terminal/terminal_caps.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace vantrel {

namespace {

// tigetstr gives null for an absent capability and the address -1 for a cancelled one.
bool has_string(const char* name) {
    const char* s = tigetstr(name);
    return s != nullptr && reinterpret_cast<std::intptr_t>(s) != -1 && *s != '\0';
}

// TERM as it may be shown on the terminal: control bytes in it would be obeyed, not shown.
std::string printable(std::string s) {
    for (char& c : s)
        if (c < ' ' || c > '~') c = '?';
    return s;
}

} // namespace

std::string terminal_capability_problem() {
    const char* term = std::getenv("TERM");
    const std::string type = term ? term : "";
    const std::string shown = printable(type);
    if (type.empty()) return "TERM is not set, so the terminal's kind is unknown; try --headless";
    int error = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &error) != OK) {
        if (error == -1) return "no terminal descriptions (terminfo) found; try --headless";
        return "the terminal type \"" + shown + "\" (TERM) is unknown here; try --headless";
    }
    // The page is drawn by moving the cursor about; a printing or dumb terminal cannot do that
    // and would show nothing but scrolling fragments.
    const bool hardcopy = tigetflag("hc") > 0;
    const bool addressing = has_string("cup");
    del_curterm(cur_term);
    if (hardcopy || !addressing)
        return "the terminal \"" + shown +
               "\" cannot place the cursor, which the full-screen page needs; use a full "
               "terminal or try --headless";
    return "";
}

} // namespace vantrel
