#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
namespace vantrel {
struct VocabularyEntry {
    std::string_view word;
    std::int16_t code;
};
const std::vector<VocabularyEntry>& vocabulary(); // in table order, ending with ("!", 0)
std::int16_t lookup_word(std::string_view word);  // 0 when not in the vocabulary
void scan_order_line();
void classify_word(int i);
} // namespace vantrel
