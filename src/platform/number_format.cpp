// The two number forms of the screen: the short form of print_number and the "##.#" templates.
#include "platform/console.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantrel {

// A blank (or "-") first, then the shortest digits that give the float back; no leading zero
// before the point (" .5"), an exponent in capitals when very large or small (" 1E+20").
std::string number_text(float x) {
    if (std::isnan(x)) return " 0";
    std::string sign = std::signbit(x) && x != 0.0f ? "-" : " ";
    const float a = std::fabs(x);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a);
    std::string digits(buf, res.ptr);
    for (char& c : digits)
        if (c == 'e') c = 'E';
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return sign + digits;
}

namespace {

struct Template {
    int width = 0;
    int decimals = 0;
};

Template read_template(std::string_view format) {
    Template t;
    t.width = static_cast<int>(format.size());
    const auto point = format.find('.');
    if (point != std::string_view::npos) t.decimals = static_cast<int>(format.size() - point - 1);
    return t;
}

} // namespace

// Right-aligned in the template's width and rounded to its decimals; a value too wide gets a
// leading "%" and is shown in full.
std::string using_text(std::string_view format, float x) {
    const Template t = read_template(format);
    const double v = std::isfinite(x) ? static_cast<double>(x) : 0.0;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f", t.decimals, v);
    std::string text(buf);
    if (text == "-0" || text.rfind("-0.", 0) == 0) {
        // A value that rounds to zero shows no sign.
        bool all_zero = text.find_first_not_of("-0.") == std::string::npos;
        if (all_zero) text.erase(0, 1);
    }
    if (static_cast<int>(text.size()) > t.width) {
        // Drop the zero before the point when that makes it fit ("-.50" in "#.##").
        if (text.rfind("0.", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0)
            text.erase(1, 1);
    }
    if (static_cast<int>(text.size()) > t.width) return "%" + text;
    return std::string(static_cast<std::size_t>(t.width) - text.size(), ' ') + text;
}

std::string upper_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

} // namespace vantrel
