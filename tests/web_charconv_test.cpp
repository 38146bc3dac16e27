// The number conversions the browser build supplies for its older C++ library must write and
// read exactly what the native library does, or the number forms on the screen and the numbers
// of orders would differ between the browser and the other front ends.
#include "platform/frontends/web/web_charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using vantrel::web_charconv::read_double;
using vantrel::web_charconv::shortest_float_text;

std::string native_text(float x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

TEST(WebCharconv, ShortestFloatTextMatchesTheNativeLibrary) {
    const std::vector<float> cases = {0.0f,
                                      -0.0f,
                                      1.0f,
                                      7.0f,
                                      -2.0f,
                                      0.5f,
                                      0.1f,
                                      54.05405f,
                                      1e20f,
                                      1e-20f,
                                      1e10f,
                                      123456792.0f,
                                      16777216.0f,
                                      0.0001f,
                                      0.001f,
                                      1e-5f,
                                      100000.0f,
                                      1234567.0f,
                                      9.999999f,
                                      3.4028235e38f,
                                      std::numeric_limits<float>::min(),
                                      std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(),
                                      72.5f,
                                      98.6f,
                                      7.4f,
                                      0.85f,
                                      1e7f,
                                      1e8f,
                                      1e9f,
                                      1.5e-7f,
                                      33.333332f};
    for (float x : cases) EXPECT_EQ(shortest_float_text(x), native_text(x)) << x;
}

// Every binade and both signs, by a fixed sequence of bit patterns.
TEST(WebCharconv, ShortestFloatTextMatchesOnManyBitPatterns) {
    std::uint32_t state = 12345u;
    int checked = 0;
    for (int i = 0; i < 100000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float x = std::bit_cast<float>(state);
        if (x != x) continue; // NaN payloads are not shown anywhere
        ASSERT_EQ(shortest_float_text(x), native_text(x)) << std::hex << state;
        ++checked;
    }
    EXPECT_GT(checked, 95000);
}

TEST(WebCharconv, ReadDoubleMatchesTheNativeLibrary) {
    const std::vector<std::string> cases = {"100",   "0",
                                            ".5",    "5.",
                                            "007",   "72.5",
                                            "1.2.3", ".",
                                            "",      "-",
                                            "-4",    "+4",
                                            " 4",    "1e5",
                                            "1E-3",  "1e",
                                            "1e+",   "2.5e3x",
                                            "abc",   "12345678901234567890123456789012345678901234",
                                            "1e400", "0.000000000000000000001"};
    for (const std::string& text : cases) {
        const char* first = text.data();
        const char* last = first + text.size();
        double native = -1, ours = -1;
        const auto r = std::from_chars(first, last, native);
        bool out_of_range = false;
        const char* end = read_double(first, last, ours, out_of_range);
        const bool native_read = r.ec != std::errc::invalid_argument;
        EXPECT_EQ(end != first, native_read) << '"' << text << '"';
        if (!native_read) continue;
        EXPECT_EQ(end, r.ptr) << '"' << text << '"';
        EXPECT_EQ(out_of_range, r.ec == std::errc::result_out_of_range) << '"' << text << '"';
        if (r.ec == std::errc{}) {
            EXPECT_EQ(ours, native) << '"' << text << '"';
        }
    }
}

} // namespace
