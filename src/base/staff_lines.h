#pragma once
// One line of the staff in the message area: the speaker's label (or none) and the text, from
// the message column, as every order handler answers.
#include "base/run_state.h"
#include "platform/console.h"

#include <string_view>

namespace vantrel {

inline void say(int row, std::string_view speaker, std::string_view text, bool newline = true) {
    locate(row, text_column);
    print_text(speaker);
    print_text(text, newline);
}

// A line without a speaker (the second line of most replies).
inline void say(int row, std::string_view text) {
    say(row, "", text);
}

} // namespace vantrel
