#include "platform/font.h"

namespace vantrel {

// Placeholder until the font is drawn: every glyph is a small box, so text shows where it is.
const std::array<std::uint8_t, 8>& glyph(char c) {
    static const std::array<std::uint8_t, 8> box{0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00};
    static const std::array<std::uint8_t, 8> blank{};
    return (c > 32 && c < 127) ? box : blank;
}

} // namespace vantrel
