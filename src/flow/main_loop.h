#pragma once
namespace vantrel {
[[noreturn]] void start_case();  // load_case, then the minute loop
[[noreturn]] void next_minute(); // the head of the minute loop
void check_observation();
} // namespace vantrel
