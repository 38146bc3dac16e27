#pragma once
namespace vantrel {
void load_case();    // reset, read the case file named by `patient`, show the history
void show_history(); // frame and the 13 history texts; leaves the file open after them
// Opens the case file of `patient` and reads past the history and the 29 numbers, so that the
// next read_field() is the first teaching text.
void open_teaching_section();
constexpr int kHistoryTexts = 13, kCaseNumbers = 29, kTeachingTexts = 10;
} // namespace vantrel
