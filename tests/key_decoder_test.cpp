// Terminal input bytes to keys: plain keys, the terminal's delete, enter and backspace
// sequences, sequences of other keys dropped, and ESC alone told apart from the start of a
// sequence, however the bytes are split between reads.
#include "platform/console.h"
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrel;

namespace {

const KeySequences kXterm{"\x1b[3~", "\x1bOM", "\x7f"};

// The keys from the bytes, fed in pieces split at each "|", then a pause.
std::vector<int> keys_of(const std::string& pieces, const KeySequences& seq = kXterm) {
    KeyDecoder decoder(seq);
    std::vector<int> keys;
    const KeyDecoder::Emit emit = [&](int k) { keys.push_back(k); };
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = pieces.find('|', start);
        decoder.feed(pieces.substr(start, bar == std::string::npos ? bar : bar - start), emit);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    decoder.flush(emit);
    return keys;
}

} // namespace

TEST(KeyDecoder, TurnsBytesIntoTheSystemsKeys) {
    struct Case {
        const char* bytes;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"ab 1", {'a', 'b', ' ', '1'}},
        {"\r\n", {kReturn, kReturn}},
        {"\x7f\x08", {kBackspace, kBackspace}},
        {"x\x1b[3~y", {'x', kDelete, 'y'}},
        {"\x1bOM", {kReturn}},
        {"\x1b", {kEscape}},
        {"\x1b\x1b", {kEscape, kEscape}},
        {"\x1bq", {kEscape, 'q'}},        // Alt with a key
        {"\x1b[A\x1bOB\x1b[1;5C", {}},    // cursor keys, also with modifiers
        {"\x1b[15~\x1b[[A\x1bOP", {}},    // function keys, the console's too
        {"\x1b[3", {kEscape, '[', '3'}},  // cut short: what a reader gives on its timeout
        {"\x1b[1\x01z", {1, 'z'}},        // a control byte breaks a sequence
        {"\xc3\xa9t\xe2\x80\x94", {'t'}}, // non-ASCII is no key
        {"\x03\x1a", {3, 26}},            // other control codes as they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys_of(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, SequencesSplitBetweenReadsAreStillOneKey) {
    EXPECT_EQ(keys_of("a\x1b|[|3|~b"), (std::vector<int>{'a', kDelete, 'b'}));
    EXPECT_EQ(keys_of("\x1b|O|M"), (std::vector<int>{kReturn}));
    KeyDecoder decoder(kXterm);
    std::vector<int> keys;
    const KeyDecoder::Emit emit = [&](int k) { keys.push_back(k); };
    decoder.feed("x\x1b", emit);
    EXPECT_TRUE(decoder.partial()) << "an ESC at the end of a read waits for what follows";
    EXPECT_EQ(keys, std::vector<int>{'x'});
    decoder.flush(emit);
    EXPECT_FALSE(decoder.partial());
    EXPECT_EQ(keys, (std::vector<int>{'x', kEscape}));
}

TEST(KeyDecoder, FollowsTheTerminalsOwnSequences) {
    // A terminal whose backspace sends ^H and whose delete key sends DEL.
    const KeySequences other{"\x7f", "", "\x08"};
    EXPECT_EQ(keys_of("\x7f\x08", other), (std::vector<int>{kDelete, kBackspace}));
    // Without a known sequence the usual grammar still ends every sequence.
    const KeySequences none{"", "", ""};
    EXPECT_EQ(keys_of("\x1b[3~a\x7f", none), (std::vector<int>{'a', kDelete}));
    // A sequence that never ends is given up after a while, and the keys after it still come.
    const auto keys = keys_of("\x1b[" + std::string(100, '1') + "~z");
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), 'z');
    EXPECT_LT(keys.size(), 100u);
}
