#include "base/screens.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

TEST(NumberText, ShortFormHasASignPlaceAndShortestDigits) {
    const struct {
        float x;
        const char* text;
    } cases[] = {
        {0.0f, " 0"},
        {7.0f, " 7"},
        {-2.0f, "-2"},
        {12.0f, " 12"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {54.0f, " 54"},
        {122.5f, " 122.5"},
        {1e20f, " 1E+20"},
        {-0.0f, " 0"},
        {4000.0f / 74.0f, " 54.054054"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.x), c.text) << c.x;
}

TEST(NumberText, PrintNumberAddsOneBlank) {
    clear_screen();
    locate(1, 1);
    print_text("cy%=");
    print_number(0);
    print_text("x");
    EXPECT_EQ(row_text(page(), 1), "cy%= 0 x");
}

TEST(NumberText, NotANumberNeverBreaksTheText) {
    EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " 0");
}

TEST(UsingText, TemplatesRoundAndRightAlign) {
    const struct {
        const char* format;
        float x;
        const char* text;
    } cases[] = {
        {"##.#", 4.2f, " 4.2"},        {"##.#", 24.0f, "24.0"},        {"###.#", -1.1f, " -1.1"},
        {"#.###", 7.3949f, "7.395"},   {"###.#", 70.0f, " 70.0"},      {"#.##", 0.5f, "0.50"},
        {"#.##", -0.5f, "-.50"},       {"###.##", 98.6f, " 98.60"},    {"##.#", -0.04f, " 0.0"},
        {"###.#", 1000.0f, "%1000.0"}, {"##.##", 123.456f, "%123.46"}, {"###", 12.6f, " 13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(using_text(c.format, c.x), c.text) << c.format << " " << c.x;
}

TEST(TrimmedNumber, DropsTheLeadingBlank) {
    EXPECT_EQ(trimmed_number(0), "0");
    EXPECT_EQ(trimmed_number(12), "12");
    EXPECT_EQ(trimmed_number(-2), "-2");
}

TEST(Random, StaysBelowOneAndFollowsTheSeed) {
    set_run_seed(true, 7);
    randomize(0);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = vantrel::random();
        ASSERT_LT(r, 1.0f);
        ASSERT_GE(r, 0.0f);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    set_run_seed(true, 7);
    randomize(0);
    const float a = vantrel::random();
    randomize(0);
    const float b = vantrel::random();
    set_run_seed(true, 7);
    randomize(0);
    EXPECT_EQ(vantrel::random(), a); // same seed, same sequence
    EXPECT_NE(a, b);                 // every randomize starts a different one
}
