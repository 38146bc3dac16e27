#pragma once
// A small JSON value with a writer and a strict reader, enough for the case records. The reader
// refuses what is not JSON instead of guessing, and what holds more than the caller's bounds, so
// that a small hostile file cannot make a large tree.
#include <cstddef>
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

// What one text may hold. A value takes about 120 bytes in memory however short its text ("0,"
// is two bytes), so the values' memory is bounded by the text's size: a case record takes about
// eight times its size, a list of zeros would take sixty.
struct JsonBounds {
    int depth = 16;                        // arrays and objects inside each other
    std::size_t items = 10000;             // values in one array or members of one object
    std::size_t memory_per_text_byte = 16; // the values' memory, beside 64 KiB for any text
};

enum class JsonFault { none, not_json, too_deep, too_many_items, too_large };

// Parses a whole text; nullopt when it is not one JSON value or goes beyond `bounds` (which one
// in `fault`, when given).
std::optional<Json> parse_json(std::string_view text, const JsonBounds& bounds = {},
                               JsonFault* fault = nullptr);

// "nested deeper than 16", for a one-line message; empty for none and not_json.
std::string json_fault_text(JsonFault fault, const JsonBounds& bounds);

// Writing: text quoted and escaped (control characters, quotes, backslashes, and "<" so that a
// record can sit inside an HTML script block), numbers in their shortest exact form.
std::string json_quote(std::string_view text);
std::string json_number(double x);

} // namespace vantrel::record
