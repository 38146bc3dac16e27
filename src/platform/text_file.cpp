// Sequential reading of the shipped text files, field by field. The whole file is read at open
// (regular files of at most kMaxReadBytes only); nothing is ever written.
#include "platform/bounded_file.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {

struct InputFile {
    bool open = false;
    std::string name;
    std::string content;
    std::size_t pos = 0;
};

InputFile file;

// A part of a file name: letters, digits, "_", "-" and "." only (not first), so no name can
// reach outside the data directory.
bool safe_part(std::string_view name) {
    if (name.empty() || name.size() > 32 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A name of the data folder, or of one folder inside it ("current/EASY.A"): never a way out.
bool safe_name(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return safe_part(name);
    return safe_part(name.substr(0, slash)) && safe_part(name.substr(slash + 1));
}

bool at_end() {
    return file.pos >= file.content.size();
}
char peek() {
    return file.content[file.pos];
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

void require_open() {
    if (!file.open) raise_error("read from a file that is not open");
}

void skip_to_field() {
    require_open();
    while (!at_end() && (is_blank(peek()) || is_line_end(peek()))) ++file.pos;
    if (at_end()) raise_error("read past the end of " + file.name);
}

// After a field: blanks, then one comma or one line end.
void skip_separator() {
    while (!at_end() && is_blank(peek())) ++file.pos;
    if (at_end()) return;
    if (peek() == ',' || peek() == '\n') {
        ++file.pos;
    } else if (peek() == '\r') {
        ++file.pos;
        if (!at_end() && peek() == '\n') ++file.pos;
    }
}

} // namespace

void open_input(std::string_view name) {
    if (file.open) close_file();
    if (!safe_name(name)) raise_error("bad file name");
    std::string content, reason;
    switch (read_bounded_file(data_dir() + "/" + std::string(name), content, reason)) {
    case FileRead::ok:
        break;
    case FileRead::cannot_open:
        raise_error("cannot open " + std::string(name));
    default: // a FIFO, a device or a file too large is as unusable as a malformed one
        raise_error("cannot read " + std::string(name) + ": " + reason);
    }
    file.open = true;
    file.name = std::string(name);
    file.content = std::move(content);
    file.pos = 0;
}

bool fields_left() {
    require_open();
    while (!at_end() && (is_blank(peek()) || is_line_end(peek()))) ++file.pos;
    return !at_end();
}

std::string read_field() {
    skip_to_field();
    std::string text;
    if (peek() == '"') {
        ++file.pos;
        while (!at_end() && peek() != '"' && !is_line_end(peek())) text += file.content[file.pos++];
        if (!at_end() && peek() == '"') ++file.pos;
        // Whatever follows the closing quote up to the separator is dropped.
        while (!at_end() && peek() != ',' && !is_line_end(peek())) ++file.pos;
    } else {
        while (!at_end() && peek() != ',' && !is_line_end(peek())) text += file.content[file.pos++];
        text.erase(text.find_last_not_of(" \t") + 1);
    }
    skip_separator();
    return text;
}

double read_number_field_exact() {
    skip_to_field();
    const std::size_t start = file.pos;
    while (!at_end() && peek() != ',' && !is_blank(peek()) && !is_line_end(peek())) ++file.pos;
    std::string_view token(file.content.data() + start, file.pos - start);
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    const bool overflow = errno == ERANGE && std::isinf(value);
    if (overflow) value = value > 0 ? 1e300 : -1e300; // saturates in the float or int16 target
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        raise_error("a number was expected in " + file.name);
    skip_separator();
    return value;
}

float read_number_field() {
    return saturate_float(read_number_field_exact());
}

void close_file() {
    file = InputFile{};
}

bool file_is_open() {
    return file.open;
}

} // namespace vantrel
