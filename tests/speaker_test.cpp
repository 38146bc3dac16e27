#include "platform/console.h"
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace vantrel;

// Octave 3 begins at middle C; A of octave 3 is the 440 Hz tuning pitch.
TEST(Speaker, NotesAreEqualTempered) {
    const struct {
        const char* tune;
        double hz;
    } cases[] = {
        {"o3 a", 440.0},   {"o3 c", 261.626},  {"o3 g", 391.995}, // the opening beep
        {"o4 a", 880.0},   {"o2 a", 220.0},    {"o0 c", 32.703},
        {"o6 b", 3951.07}, {"o3 c#", 277.183}, {"o3 d-", 277.183},
    };
    for (const auto& c : cases) {
        const auto notes = parse_tune(c.tune);
        ASSERT_EQ(notes.size(), 1u) << c.tune;
        EXPECT_NEAR(note_frequency(notes[0].pitch), c.hz, 0.01) << c.tune;
    }
}

TEST(Speaker, SilentTunesKeepTheirDurations) {
    using clock = std::chrono::steady_clock;
    const struct {
        const char* tune;
        double seconds;
    } cases[] = {{"L8 o3 g L4 P4", 0.75}, {"l16 c d e f g a b", 0.875}, {"", 0.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(tune_seconds(parse_tune(c.tune)), c.seconds, 1e-9) << c.tune;
        // The wait itself never ends early; how late a loaded machine wakes the thread is not
        // the tune's fault, so the upper bound only catches a wait of the wrong length.
        const auto start = clock::now();
        play_silently(parse_tune(c.tune));
        const double took = std::chrono::duration<double>(clock::now() - start).count();
        EXPECT_GE(took, c.seconds) << c.tune;
        EXPECT_LT(took, c.seconds + 2.0) << c.tune;
    }
}
