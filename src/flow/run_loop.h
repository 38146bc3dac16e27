#pragma once
#include <string>
namespace vantrel {
// Runs the program from start-up to the end of the run with the front end already set;
// returns the exit status (0 user ended, 1 error trap, 3 headless keys ran out).
int run_program();
} // namespace vantrel
