#include "platform/font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vantrel;

namespace {
bool has_ink(const std::array<std::uint8_t, 8>& g) {
    for (auto row : g)
        if (row) return true;
    return false;
}
} // namespace

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<std::array<std::uint8_t, 8>> seen;
    for (int c = 33; c <= 126; ++c) {
        const auto& g = glyph(static_cast<char>(c));
        EXPECT_TRUE(has_ink(g)) << static_cast<char>(c);
        EXPECT_TRUE(seen.insert(g).second) << static_cast<char>(c) << " looks like another";
    }
    EXPECT_FALSE(has_ink(glyph(' ')));
}

TEST(Font, CharactersOutsidePrintableAsciiAreBlank) {
    for (int c : {0, 9, 13, 27, 31, 127, 128, 200, 255})
        EXPECT_FALSE(has_ink(glyph(static_cast<char>(c)))) << c;
}

// Neighbouring cells never touch: the right column is always free, and the bottom row holds
// only descenders and the underline.
TEST(Font, CellsKeepTheirMargins) {
    const std::string descenders = "gjpqy,_";
    for (int c = 32; c <= 126; ++c) {
        const auto& g = glyph(static_cast<char>(c));
        for (int row = 0; row < 8; ++row) EXPECT_EQ(g[row] & 1, 0) << static_cast<char>(c);
        if (descenders.find(static_cast<char>(c)) == std::string::npos) {
            EXPECT_EQ(g[7], 0) << static_cast<char>(c) << " uses the bottom row";
        }
    }
}

// Look-alikes of orders and numbers must differ where it matters.
TEST(Font, ConfusableCharactersDiffer) {
    const char* pairs[] = {"0O", "1l", "1I", "lI", "5S", "2Z", "8B", ".,", ":;"};
    for (const char* p : pairs) EXPECT_NE(glyph(p[0]), glyph(p[1])) << p;
}
