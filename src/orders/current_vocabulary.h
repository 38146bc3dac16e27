#pragma once
#include "orders/vocabulary.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {
// The current room's own words; consulted before the classic vocabulary in that room only.
const std::vector<VocabularyEntry>& current_vocabulary();
std::int16_t lookup_current_word(std::string_view word); // 0 when the room has no such word
} // namespace vantrel
