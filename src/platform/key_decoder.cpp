#include "platform/key_decoder.h"

#include "platform/console.h"

namespace vantrel {

namespace {

constexpr unsigned char kEsc = 27;
constexpr std::size_t kLongestSequence = 32; // anything longer is noise, not a key

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// Where a control sequence stands by the usual grammar: ESC [ parameters and intermediates
// (0x20..0x3F) then one final byte (0x40..0x7E), ESC O and one byte, and the console's ESC [ [
// and one byte.
enum class Grammar { unfinished, complete, broken, none };

Grammar grammar_of(std::string_view s) {
    if (s.size() < 2) return Grammar::unfinished;
    if (s[1] == 'O') return s.size() == 2 ? Grammar::unfinished : Grammar::complete;
    if (s[1] != '[') return Grammar::none;
    if (s.size() == 2) return Grammar::unfinished;
    if (s[2] == '[') return s.size() == 3 ? Grammar::unfinished : Grammar::complete;
    const auto last = static_cast<unsigned char>(s.back());
    if (last >= 0x40 && last <= 0x7E) return Grammar::complete;
    if (last >= 0x20 && last <= 0x3F) return Grammar::unfinished;
    return Grammar::broken;
}

} // namespace

bool KeyDecoder::known(const std::string& sequence) const {
    return sequence == sequences_.delete_key || sequence == sequences_.enter_key ||
           sequence == sequences_.backspace_key;
}

bool KeyDecoder::prefix_of_known() const {
    for (const std::string* s :
         {&sequences_.delete_key, &sequences_.enter_key, &sequences_.backspace_key})
        if (s->size() > pending_.size() && starts_with(*s, pending_)) return true;
    return false;
}

void KeyDecoder::plain(unsigned char byte, const Emit& emit) {
    if (byte == kEsc) {
        pending_.assign(1, static_cast<char>(byte));
        return;
    }
    const std::string one(1, static_cast<char>(byte));
    if (one == sequences_.backspace_key)
        emit(kBackspace);
    else if (one == sequences_.delete_key)
        emit(kDelete);
    else if (byte == '\r' || byte == '\n' || one == sequences_.enter_key)
        emit(kReturn);
    else if (byte < 128)
        emit(byte);
}

void KeyDecoder::take(unsigned char byte, const Emit& emit) {
    if (pending_.empty()) {
        plain(byte, emit);
        return;
    }
    pending_ += static_cast<char>(byte);
    if (pending_ == sequences_.delete_key) {
        pending_.clear();
        emit(kDelete);
        return;
    }
    if (pending_ == sequences_.enter_key) {
        pending_.clear();
        emit(kReturn);
        return;
    }
    if (pending_ == sequences_.backspace_key) {
        pending_.clear();
        emit(kBackspace);
        return;
    }
    if (prefix_of_known() && pending_.size() < kLongestSequence) return;
    switch (grammar_of(pending_)) {
    case Grammar::unfinished:
        if (pending_.size() < kLongestSequence) return;
        pending_.clear(); // noise
        return;
    case Grammar::complete: // a cursor or function key: no key of the system
        pending_.clear();
        return;
    case Grammar::broken: // a control byte inside a sequence: the sequence is dropped
        pending_.clear();
        plain(byte, emit);
        return;
    case Grammar::none: // ESC and an ordinary key (Alt with a key): the two keys
        pending_.clear();
        emit(kEscape);
        plain(byte, emit);
        return;
    }
}

void KeyDecoder::feed(std::string_view bytes, const Emit& emit) {
    for (const char c : bytes) take(static_cast<unsigned char>(c), emit);
}

void KeyDecoder::flush(const Emit& emit) {
    if (pending_.empty()) return;
    const std::string rest = pending_.substr(1);
    pending_.clear();
    emit(kEscape);
    feed(rest, emit);
    // What is left may itself begin with an ESC that nothing follows.
    if (!pending_.empty()) flush(emit);
}

} // namespace vantrel
