#pragma once
#include "platform/jumps.h"

#include <string>
namespace vantrel {
// Runs the program from start-up to the end of the run with the front end already set;
// returns the exit status (0 user ended, 1 error trap, 3 headless keys ran out).
// A replay starts at the case itself (`first` = Target::start_case, with `patient` set).
int run_program(Target first = Target::title);
// Straight into the named case, as --next does: the title page and the menus are not shown.
int run_case(const std::string& case_file);
} // namespace vantrel
