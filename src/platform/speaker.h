#pragma once
// A square-wave speaker for the terminal and window front ends.
#include "platform/console.h"

#include <memory>
#include <vector>

namespace vantrel {

class Speaker {
  public:
    virtual ~Speaker() = default;
    // Plays the notes and returns when they are done; pauses are silent.
    virtual void play(const std::vector<Note>& notes) = 0;
};

// Frequency of a note of the tune language (equal temperament).
double note_frequency(int pitch);

// Keeps the durations by the clock with no sound: the fallback when no audio device opens.
// How long a tune lasts, rests included (capped at a day, which keeps the time conversion defined
// for any tune text).
double tune_seconds(const std::vector<Note>& notes);
void play_silently(const std::vector<Note>& notes);

} // namespace vantrel
