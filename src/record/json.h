#pragma once
// A small JSON value with a writer and a strict reader, enough for the case records. The reader
// refuses what is not JSON (and nesting deeper than a record needs) instead of guessing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

struct Json {
    enum class Type { null, boolean, number, string, array, object } type = Type::null;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::vector<Json> array;
    // An object's members in the written order (two lists: a vector of a pair holding Json would
    // need Json complete here).
    std::vector<std::string> keys;
    std::vector<Json> values;

    const Json* find(std::string_view key) const; // nullptr when absent or not an object
};

// Parses a whole text; nullopt when it is not one JSON value (or is nested too deep).
std::optional<Json> parse_json(std::string_view text);

// Writing: text quoted and escaped (control characters, quotes, backslashes, and "<" so that a
// record can sit inside an HTML script block), numbers in their shortest exact form.
std::string json_quote(std::string_view text);
std::string json_number(double x);

} // namespace vantrel::record
