#pragma once
// The 8 x 8 bitmap font of the page: one glyph per printable ASCII character (32..126).
#include <array>
#include <cstdint>

namespace vantrel {
// Row 0 is the top; bit 7 of a row byte is the leftmost pixel. Characters outside 32..126 give
// the blank glyph.
const std::array<std::uint8_t, 8>& glyph(char c);
} // namespace vantrel
