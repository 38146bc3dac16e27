// The two typed-input readers: a free-text line for orders and a number for amounts the staff
// ask for. Both draw their own echo and a "<" marker; ESC goes to the escape menu.
#include "base/input.h"

#include "base/run_state.h"
#include "base/screens.h"
#include "platform/console.h"

#include <cmath>

namespace vantrel {

namespace {

constexpr int kLinePlaces = 44;
constexpr int kNumberPlaces = 9; // eight characters

int read_one_key() {
    return static_cast<unsigned char>(wait_keys(1)[0]);
}

// The blank, punctuation, digits, capitals and small letters; not [ \ ] ^ _ ` { | } ~, which
// the order line has never taken.
bool accepted_in_line(int code) {
    return (code >= 32 && code <= 90) || (code >= 97 && code <= 122);
}

// The value of the characters of a number field, as the keys built it up.
float number_value(const std::string& chars) {
    float value = 0.0f;
    int point = 0;
    for (char c : chars) {
        if (c == '.') {
            point = 1;
        } else if (point == 0) {
            value = 10.0f * value + static_cast<float>(c - '0');
        } else {
            value += static_cast<float>(c - '0') / std::pow(10.0f, static_cast<float>(point));
            ++point;
        }
    }
    return value;
}

// Reads keys into the line; false when backspace erased the first place (the entry restarts).
bool read_line_keys() {
    int place = 1;
    std::string buffer(46, ' ');
    run.line_typed = 0;
    flush_keys();
    for (;;) {
        print_at(prompt_row, 30 + place, "< ", false);
        const int key = read_one_key();
        if (key == kReturn) {
            // With the place after the last character: a blank, unless the line is full.
            run.input_line = buffer.substr(1, static_cast<std::size_t>(place));
            return true;
        }
        run.line_typed = 1;
        if (key == kEscape) go_escape_menu();
        if (key == kBackspace || key == kDelete) {
            --place;
            if (place <= 1) return false;
            buffer[static_cast<std::size_t>(place)] = ' ';
            continue;
        }
        if (!accepted_in_line(key)) continue;
        const char c = static_cast<char>(key);
        print_at(prompt_row, 30 + place, std::string(1, c), false);
        buffer[static_cast<std::size_t>(place)] = c;
        if (place < kLinePlaces) ++place; // a full line: each further key takes its last place
    }
}

} // namespace

void enter_line() {
    while (!read_line_keys()) {
    }
}

void enter_number() {
    std::string chars; // the characters in the field; place = size + 1
    for (;;) {
        const int place = static_cast<int>(chars.size()) + 1;
        print_at(prompt_row, 34 + place, "< ", false);
        const int key = read_one_key();
        if (key == kReturn) {
            print_at(prompt_row, 34 + place, " ", false);
            run.entered_number = number_value(chars);
            return;
        }
        if (key == kEscape) go_escape_menu();
        if (key == kBackspace || key == kDelete) {
            if (!chars.empty()) chars.pop_back();
            continue;
        }
        const bool digit = key >= '0' && key <= '9';
        const bool point = key == '.' && chars.find('.') == std::string::npos;
        if ((!digit && !point) || place >= kNumberPlaces) continue;
        chars += static_cast<char>(key);
        print_at(prompt_row, 33 + place + 1, std::string(1, static_cast<char>(key)), false);
    }
}

} // namespace vantrel
