// Note pitches and the silent speaker. Octave 3 begins at middle C, so A of octave 3 is the
// 440 Hz tuning pitch; the other notes are equal-tempered semitones from it.
#include "platform/speaker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace vantrel {

namespace {
constexpr int kTuningPitch = 3 * 12 + 9; // A of octave 3
constexpr double kTuningHz = 440.0;
} // namespace

double note_frequency(int pitch) {
    return kTuningHz * std::pow(2.0, static_cast<double>(pitch - kTuningPitch) / 12.0);
}

// Sleeps towards a fixed end time rather than note by note, so that short notes do not add up
// the sleeps' overshoot.
double tune_seconds(const std::vector<Note>& notes) {
    double total = 0;
    for (const Note& n : notes)
        if (n.seconds > 0) total += n.seconds;
    return std::min(total, 86400.0);
}

void play_silently(const std::vector<Note>& notes) {
    using clock = std::chrono::steady_clock;
    const double total = tune_seconds(notes);
    const auto end = clock::now() + std::chrono::duration_cast<clock::duration>(
                                        std::chrono::duration<double>(total));
    std::this_thread::sleep_until(end);
}

} // namespace vantrel
