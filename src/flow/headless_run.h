#pragma once
// One whole headless run of the program, in this process: what `vantrel --headless` does and
// what the scenario tests call.
#include <optional>
#include <ostream>
#include <string>

namespace vantrel {

struct HeadlessOptions {
    std::string keys;                       // key script (see headless_frontend.h)
    std::optional<unsigned long long> seed; // reproducible run when set
    std::string data_dir;                   // empty: the shipped data directory
    std::string screenshot;                 // PNG of the final page when not empty
};

// Runs from start-up to the end of the run; the {SHOW} screens and the final text screen go to
// `out`. Returns the exit status: 0 the user ended the run, 1 error trap, 3 keys ran out.
int run_headless(const HeadlessOptions& options, std::ostream& out);

// The shipped data directory as found without options (build tree or installed tree).
std::string default_data_dir();

} // namespace vantrel
