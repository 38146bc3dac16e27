// The JSON reader and the writer's quoting.
#include "record/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantrel::record {

namespace {

struct Reader {
    std::string_view text;
    JsonBounds bounds;
    std::size_t pos = 0;
    std::size_t memory = 0, budget = 0; // what the values made so far take, and may take
    JsonFault fault = JsonFault::not_json;

    // Counts memory a value takes against the budget; false once it is spent.
    bool spend(std::size_t bytes) {
        memory += bytes;
        if (memory <= budget) return true;
        fault = JsonFault::too_large;
        return false;
    }

    void skip_blanks() {
        while (pos < text.size() &&
               (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
            ++pos;
    }
    bool take(char c) {
        skip_blanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (text.substr(pos, w.size()) != w) return false;
        pos += w.size();
        return true;
    }
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void put_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool read_string(Reader& r, std::string& out) {
    if (!r.take('"')) return false;
    while (r.pos < r.text.size()) {
        const char c = r.text[r.pos++];
        if (c == '"') return true;
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (r.pos >= r.text.size()) return false;
        const char e = r.text[r.pos++];
        switch (e) {
        case '"':
        case '\\':
        case '/':
            out += e;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            if (r.pos + 4 > r.text.size()) return false;
            unsigned cp = 0;
            for (int i = 0; i < 4; ++i) {
                const int d = hex_digit(r.text[r.pos++]);
                if (d < 0) return false;
                cp = cp * 16 + static_cast<unsigned>(d);
            }
            put_utf8(out, cp); // surrogate halves are kept as they are: records never write them
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool read_number(Reader& r, double& out) {
    const std::size_t start = r.pos;
    auto digits = [&] {
        const std::size_t from = r.pos;
        while (r.pos < r.text.size() && r.text[r.pos] >= '0' && r.text[r.pos] <= '9') ++r.pos;
        return r.pos > from;
    };
    if (r.pos < r.text.size() && r.text[r.pos] == '-') ++r.pos;
    if (!digits()) return false;
    if (r.pos < r.text.size() && r.text[r.pos] == '.') {
        ++r.pos;
        if (!digits()) return false;
    }
    if (r.pos < r.text.size() && (r.text[r.pos] == 'e' || r.text[r.pos] == 'E')) {
        ++r.pos;
        if (r.pos < r.text.size() && (r.text[r.pos] == '+' || r.text[r.pos] == '-')) ++r.pos;
        if (!digits()) return false;
    }
    const auto res = std::from_chars(r.text.data() + start, r.text.data() + r.pos, out);
    return res.ec == std::errc{} && std::isfinite(out);
}

bool too_many(Reader& r) {
    r.fault = JsonFault::too_many_items;
    return false;
}

bool read_value(Reader& r, Json& out, int depth) {
    if (depth > r.bounds.depth) {
        r.fault = JsonFault::too_deep;
        return false;
    }
    if (!r.spend(sizeof(Json))) return false;
    r.skip_blanks();
    if (r.pos >= r.text.size()) return false;
    const char c = r.text[r.pos];
    if (c == '"') {
        out.type = Json::Type::string;
        return read_string(r, out.string) && r.spend(out.string.size());
    }
    if (c == '{') {
        ++r.pos;
        out.type = Json::Type::object;
        if (r.take('}')) return true;
        do {
            std::string key;
            r.skip_blanks();
            if (!read_string(r, key) || !r.take(':')) return false;
            if (out.keys.size() >= r.bounds.items) return too_many(r);
            if (!r.spend(sizeof(std::string) + key.size())) return false;
            Json value;
            if (!read_value(r, value, depth + 1)) return false;
            out.keys.push_back(std::move(key));
            out.values.push_back(std::move(value));
        } while (r.take(','));
        return r.take('}');
    }
    if (c == '[') {
        ++r.pos;
        out.type = Json::Type::array;
        if (r.take(']')) return true;
        do {
            if (out.array.size() >= r.bounds.items) return too_many(r);
            Json value;
            if (!read_value(r, value, depth + 1)) return false;
            out.array.push_back(std::move(value));
        } while (r.take(','));
        return r.take(']');
    }
    if (r.word("true") || r.word("false")) {
        out.type = Json::Type::boolean;
        out.boolean = c == 't';
        return true;
    }
    if (r.word("null")) {
        out.type = Json::Type::null;
        return true;
    }
    out.type = Json::Type::number;
    return read_number(r, out.number);
}

} // namespace

const Json* Json::find(std::string_view key) const {
    if (type != Type::object) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &values[i];
    return nullptr;
}

std::optional<Json> parse_json(std::string_view text, const JsonBounds& bounds, JsonFault* fault) {
    Reader r{text, bounds};
    r.budget = (std::size_t{64} << 10) + bounds.memory_per_text_byte * text.size();
    Json value;
    bool whole = read_value(r, value, 0);
    if (whole) {
        r.skip_blanks();
        whole = r.pos == text.size();
        r.fault = JsonFault::not_json;
    }
    if (fault != nullptr) *fault = whole ? JsonFault::none : r.fault;
    if (!whole) return std::nullopt;
    return value;
}

std::string json_fault_text(JsonFault fault, const JsonBounds& bounds) {
    switch (fault) {
    case JsonFault::too_deep:
        return "nested deeper than " + std::to_string(bounds.depth);
    case JsonFault::too_many_items:
        return "a list longer than " + std::to_string(bounds.items);
    case JsonFault::too_large:
        return "more values than a file of its size holds";
    case JsonFault::none:
    case JsonFault::not_json:
        break;
    }
    return "";
}

std::string json_quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20 || c == '<' || c == '>' || c == '&') {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string json_number(double x) {
    if (!std::isfinite(x)) return "null";
    // Seventeen digits read back as the same double (the numeric locale stays "C" throughout).
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

} // namespace vantrel::record
