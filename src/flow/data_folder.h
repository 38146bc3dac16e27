#pragma once
// Finding and checking the folder of case files and texts before anything is shown, so that a
// wrong folder is one clear line at start-up rather than an error screen later.
#include <string>
#include <vector>

namespace vantrel {

// Where the shipped data is looked for without --data, in order: beside an installed program,
// in the source tree it was built from, under the install prefix.
std::vector<std::string> data_folder_candidates();

// Empty when `dir` is a folder that holds at least one of the case files (the texts may be
// missing: the error trap reports those when they are needed); else the line to print, which
// names the folder.
std::string data_folder_problem(const std::string& dir);

} // namespace vantrel
