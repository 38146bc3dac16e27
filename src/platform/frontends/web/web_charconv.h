#pragma once
// The floating-point number conversions of <charconv> that the browser toolchain's C++ library
// (libc++ 13) does not have yet: to_chars of a float in its shortest form and from_chars of a
// double. The browser build includes this header in every file, so the number forms of the
// screen and the number of an order read the same there as natively. The conversions are written
// over the C library's correctly rounded printf and strtod; natively only the helpers below are
// compiled, and the tests compare them with the native library.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace vantrel::web_charconv {

// The shortest text that reads back as `value`, as the plain std::to_chars(first, last, float)
// writes it: fixed or scientific ("1e+20"), whichever is shorter, fixed on a tie.
inline std::string shortest_float_text(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char sci[48];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(sci, nullptr) == value) break;
    }
    // Nine significant digits always give a float back.
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // Fixed with as many decimals as the significant digits need; a whole number is written out
    // in full, exactly, as every float that large is a whole number.
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
    return std::strlen(fixed) <= std::strlen(sci) ? std::string(fixed) : std::string(sci);
}

// What std::from_chars(first, last, double&) with the general format reads: an optional "-",
// digits with at most one point, an optional exponent. Returns the end of what was read, or
// `first` when nothing could be read; `out_of_range` when the value does not fit a double.
inline const char* read_double(const char* first, const char* last, double& value,
                               bool& out_of_range) {
    out_of_range = false;
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto is_digit = [&](const char* at) { return at != last && *at >= '0' && *at <= '9'; };
    const char* whole = p;
    while (is_digit(p)) ++p;
    bool any_digit = p != whole;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (is_digit(p)) ++p;
        any_digit = any_digit || p != fraction;
    }
    if (!any_digit) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (is_digit(q)) {
            while (is_digit(q)) ++q;
            p = q;
        }
    }
    const std::string text(first, p);
    errno = 0;
    const double v = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        out_of_range = true;
        return p;
    }
    value = v;
    return p;
}

} // namespace vantrel::web_charconv

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    const std::string text = vantrel::web_charconv::shortest_float_text(value);
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc{}};
}
} // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    bool out_of_range = false;
    const char* end = vantrel::web_charconv::read_double(first, last, value, out_of_range);
    if (end == first) return {first, errc::invalid_argument};
    return {end, out_of_range ? errc::result_out_of_range : errc{}};
}
} // namespace std
#endif
