#pragma once
// Where every run begins, whatever wires it (the program, a headless run, the browser, the
// scripted physician, a replay): the program's state cleared, then the data folder, the random
// source and the front end set, always the same and in the same order.
#include "platform/frontend.h"

#include <optional>
#include <string>

namespace vantrel {

// The program as a new run finds it: the patient, the typed order and the run cleared, an empty
// page, no file open. The data folder, the random source, the front end and the room are left
// as they are.
void clear_run();

// clear_run(), then the data folder `data_dir` (as given: the caller has chosen it), the random
// source seeded with `seed` (none: from the clock, a run of its own) and `fe` as the front end
// (nullptr: the silent default, which ends the run at its first wait).
void start_run(FrontEnd* fe, const std::string& data_dir, std::optional<unsigned long long> seed);

} // namespace vantrel
