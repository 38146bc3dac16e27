#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
namespace vantrel {
struct VocabularyEntry {
    std::string_view word;
    std::int16_t code;
};
const std::vector<VocabularyEntry>& vocabulary(); // in table order, ending with ("!", 0)
std::int16_t lookup_word(std::string_view word);  // 0 when not in the vocabulary

// Names of current practice for drugs the room lacks; outside the vocabulary (lookup_word gives
// 0), upper case, exact match.
const std::vector<std::string_view>& added_not_stocked_names();
bool is_added_not_stocked_name(std::string_view word);
void scan_order_line();
void classify_word(int i);

// The scan without the screen: upper-cases `input_line`, fills the typed order and returns the
// echo that scan_order_line prints (the number's digits and dots, each recognised word and the
// blanks after them).
std::string scan_order_words();

// How much of the echo fits: it starts at column 36, after "processing... ", and must stay in
// the message columns 22..70 so that it never touches the panel box.
constexpr int kEchoRoom = 70 - 36 + 1;
} // namespace vantrel
