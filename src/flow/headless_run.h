#pragma once
// One whole headless run of the program, in this process: what `vantrel --headless` does and
// what the scenario tests call.
#include "platform/exit_status.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace vantrel {

struct HeadlessOptions {
    std::string keys;                       // key script (see headless_frontend.h)
    std::optional<unsigned long long> seed; // reproducible run when set
    std::string data_dir;                   // empty: the shipped data directory
    std::string screenshot;                 // PNG of the final page when not empty
    std::string first_case;                 // straight into this case (--next); empty: the title
    std::function<int()> program;           // runs with the front end set; empty: from the title
};

// Runs from start-up to the end of the run; the {SHOW} screens and the final text screen go to
// `out`. Returns the exit status: 0 the user ended the run, 1 error trap, 3 keys ran out, 5 the
// screenshot could not be written (one line on standard error says why).
int run_headless(const HeadlessOptions& options, std::ostream& out);

// The shipped data directory as found without options (build tree or installed tree).
std::string default_data_dir();

} // namespace vantrel
