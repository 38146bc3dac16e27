#pragma once
namespace vantrel {
[[noreturn]] void start_case();  // load_case, then the minute loop
[[noreturn]] void next_minute(); // the head of the minute loop
void check_observation();

// One whole minute of the patient once the clock `cy` has moved on: the model and the rhythm,
// the monitor's redraw and the end-of-minute update that composes the vital-sign lines. It takes
// no key and records nothing: the minute loop does both after it.
void run_minute_steps();
} // namespace vantrel
