#pragma once
namespace vantrel {
void observe();
void transfer();
[[noreturn]] void quit_case();
[[noreturn]] void end_case();
void set_end_of_case_flags(); // flags 7, 6, 14, 17..25
void choose_outcome_index();
} // namespace vantrel
