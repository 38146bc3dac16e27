#pragma once
// The bytes a terminal sends for typed keys, turned into the system's key codes: printable ASCII
// and control codes as they are, RETURN for carriage return and line feed, ESC for an escape
// that nothing follows, and the terminal's own sequences for the delete, keypad enter and
// backspace keys; other sequences (cursor and function keys) and non-ASCII bytes are no keys of
// the system and are dropped. The terminal reads its input in large blocks through this, so a
// paste costs no system call per byte.
#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

struct KeySequences {
    std::string delete_key;    // e.g. ESC [ 3 ~
    std::string enter_key;     // the keypad's enter, e.g. ESC O M
    std::string backspace_key; // e.g. DEL (127), which then counts as backspace
};

class KeyDecoder {
  public:
    using Emit = std::function<void(int key)>;
    explicit KeyDecoder(KeySequences sequences) : sequences_(std::move(sequences)) {}

    void feed(std::string_view bytes, const Emit& emit);
    // The bytes so far end inside what may still become a sequence: an ESC, or part of one.
    bool partial() const { return !pending_.empty(); }
    // Nothing more came in time: a lone ESC is the ESC key; an unfinished sequence gives ESC and
    // its other bytes as keys of their own, as a terminal's input reader would.
    void flush(const Emit& emit);

  private:
    void take(unsigned char byte, const Emit& emit);
    void plain(unsigned char byte, const Emit& emit);
    bool known(const std::string& sequence) const;
    bool prefix_of_known() const;

    KeySequences sequences_;
    std::string pending_; // an escape sequence begun and not yet complete
};

} // namespace vantrel
