// The scan of a typed order: one pass over the characters that upper-cases letters, splits words
// at blanks and "/", collects the one number and files every recognised word by its code's range.
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/vocabulary.h"
#include "platform/console.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

namespace {

// Positions are kept in int16 counters of the typed order; typed lines hold at most 44
// characters, and anything longer is only scanned this far.
constexpr int kMaxScanned = 1000;

bool trailing_punctuation(char c) {
    return c == '.' || c == ',' || c == '?' || c == '!';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The 1-based character of the line; a blank past its end.
char at(int i) {
    const auto& line = run.input_line;
    return (i >= 1 && i <= static_cast<int>(line.size())) ? line[static_cast<std::size_t>(i - 1)]
                                                          : ' ';
}

std::int16_t pos(int i) {
    return static_cast<std::int16_t>(i);
}

// A "/" inside a blank-delimited token that is itself a vocabulary word ("D/C",
// "INSULIN/GLUCOSE") belongs to that word; every other "/" separates words. Index 1..length.
std::vector<bool> slashes_held_by_words(int length) {
    std::vector<bool> held(static_cast<std::size_t>(length) + 2, false);
    int i = 1;
    while (i <= length) {
        if (at(i) == ' ') {
            ++i;
            continue;
        }
        int end = i;
        std::string token;
        bool slash = false;
        for (; end <= length && at(end) != ' '; ++end) {
            token += upper(at(end));
            slash = slash || at(end) == '/';
        }
        while (!token.empty() && trailing_punctuation(token.back())) token.pop_back();
        if (slash && lookup_word(token) != 0)
            for (int j = i; j < end; ++j) held[static_cast<std::size_t>(j)] = at(j) == '/';
        i = end;
    }
    return held;
}

void file_code(std::int16_t c) {
    if (c <= 10) {
        order.order_procedure = c;
        order.action_words += 1.0f;
    }
    if (c >= 11 && c <= 49) {
        order.order_drug = c;
        order.action_words += 1.0f;
    }
    // A second endotracheal word ("endotracheal intubation") says the same thing once more.
    if (order.order_route == code::et && c == code::et) return;
    if (c >= 50 && c <= 59) {
        // "drip iv": the infusion words name the route; the IV is only where it runs.
        if (!(c == code::iv && order.order_route == code::infusion)) order.order_route = c;
        if (c != code::infusion) order.route_words += 1.0f;
    }
    if (c >= 60 && c <= 69) {
        order.order_unit = c;
        order.unit_words += 1.0f;
    }
    if (c >= 70 && c <= 89) order.order_modifier = c;
    if (c >= 90) {
        order.order_command = c;
        if (c != code::per_weight) order.action_words += 1.0f;
    }
}

void classify_word_into(int i, std::string& echo) {
    int end = order.word_end;
    while (end >= order.word_start && trailing_punctuation(at(end))) --end;
    order.word_end = pos(end);
    std::string word;
    for (int j = order.word_start; j <= end; ++j) word += at(j);
    const std::int16_t c = lookup_word(word);
    if (c == 0) {
        // Skipped and not echoed like any unknown word; the check decides whether the nurse
        // answers it.
        if (is_added_not_stocked_name(word)) order.added_not_stocked = 1;
        return;
    }
    echo += word;
    echo += ' ';
    file_code(c);
    order.word_start = pos(i + 2);
}

} // namespace

void classify_word(int i) {
    std::string echo;
    classify_word_into(i, echo);
    print_text(echo);
}

std::string scan_order_words() {
    auto& line = run.input_line;
    const int length = std::min(static_cast<int>(line.size()), kMaxScanned);
    const std::vector<bool> held = slashes_held_by_words(length);
    auto separator = [&](int i) {
        return at(i) == ' ' || (at(i) == '/' && !held[static_cast<std::size_t>(i)]);
    };
    std::string echo;
    for (int i = 1; i <= length; ++i) {
        if (separator(i)) {
            order.word_start = pos(i + 1);
            continue;
        }
        char& c = line[static_cast<std::size_t>(i - 1)];
        c = upper(c);
        if (c >= '0' && c <= '9') {
            if (order.number_start == 0) {
                order.number_start = pos(i);
                if (i > 1 && at(i - 1) == '.') {
                    order.number_start = pos(i - 1);
                    echo += '.';
                }
            }
            order.number_end = pos(i);
            echo += c;
            if (i == length) continue;
            if (at(i + 1) == '.') echo += '.';
            if (separator(i + 1)) {
                order.word_start = pos(i + 2);
                echo += ' ';
            }
            continue;
        }
        order.word_end = pos(i);
        if (i == length || separator(i + 1)) classify_word_into(i, echo);
    }
    return echo;
}

// The user sees exactly what was understood, continuing after "processing... ".
void scan_order_line() {
    print_text(scan_order_words().substr(0, kEchoRoom));
}

} // namespace vantrel
