#pragma once
// Leaving a waiting operation. ESC at a key wait, the end of a case and every error abandon what
// is running for good: they throw one of these, and only the top-level loop of the program
// (flow/run_loop.cpp) catches them and starts the target afresh, so the stack never grows however
// often the user escapes. They deliberately do not derive from std::exception, so that no
// `catch (const std::exception&)` anywhere can swallow a jump by accident.
#include <string>

namespace vantrel {

enum class Target {
    title,       // start-up: opening graphic and title page
    main_menu,   // main_menu()
    escape_menu, // escape_menu()
    start_case,  // start_case(): reload `patient` and run from minute 0
    next_minute, // next_minute(): the head of the minute loop
    case_end,    // end_case()
    end_run,     // the user ends the run (exit status 0)
};

struct Jump {
    Target target;
};

// Any run-time error (a file that cannot be opened or read, a read past its end, a screen mode
// that cannot be set). The top-level loop turns it into the error trap.
struct RunError {
    std::string what;
};

// Leaves the program at once with a status: the headless script ran out of keys (3), the window
// was closed or a signal arrived. Caught only by the top-level loop.
struct RunExit {
    int status;
};

[[noreturn]] void jump_to(Target target);
[[noreturn]] void raise_error(std::string what);

} // namespace vantrel
