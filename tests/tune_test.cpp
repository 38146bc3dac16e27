#include "platform/console.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(Tune, DurationsOfTheSystemsTunes) {
    const struct {
        const char* tune;
        double seconds;
    } cases[] = {
        {"l2 p2", 1.0},                    // the one-second pause
        {"L8 o3 g L4 P4", 0.75},           // one opening beep
        {"l16 o3 c l8 o3 g l2 p2", 1.375}, // accepted order
        {"l6 o0 c", 2.0 / 6},              // refused order
        {"l1 p1 l2 p2", 3.0},              // cancelled order
        {"l2 p2 l8 o4 c", 1.25},           // the shock
        {"", 0.0},
        {"zz 12 ??", 0.0}, // nothing playable
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(tune_seconds(c.tune), c.seconds) << c.tune;
}

TEST(Tune, NotesAndPausesInEitherCase) {
    const auto notes = parse_tune("L8 O3 g l4 p4 o0 A");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].pitch, 3 * 12 + 7);
    EXPECT_DOUBLE_EQ(notes[0].seconds, 0.25);
    EXPECT_EQ(notes[1].pitch, -1);
    EXPECT_EQ(notes[2].pitch, 9);
    EXPECT_DOUBLE_EQ(notes[2].seconds, 0.5);
}

TEST(Tune, OctaveIsKeptInRangeAndLengthZeroIgnored) {
    const auto notes = parse_tune("o9 c l0 d");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].pitch, 6 * 12);
    EXPECT_DOUBLE_EQ(notes[1].seconds, 0.5); // default length 4 kept
}
