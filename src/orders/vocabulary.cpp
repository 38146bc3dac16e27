#include "orders/vocabulary.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
const std::vector<VocabularyEntry>& vocabulary() { static const std::vector<VocabularyEntry> v{{"!", 0}}; return v;}
std::int16_t lookup_word(std::string_view word) { (void)word; return 0;}
void scan_order_line() { }
void classify_word(int i) { (void)i; }

} // namespace vantrel
