#pragma once
// The square-wave speaker through SDL2 audio. It needs no window: the terminal front end plays
// its tunes through it as well.
#include "platform/speaker.h"

#include <functional>
#include <memory>

namespace vantrel {

// Called again and again while a tune plays, so that a window keeps answering its events.
using PlayTick = std::function<void()>;

class SdlSpeaker : public Speaker {
  public:
    // Plays the notes; `tick` (may be empty) runs every few milliseconds until they are done.
    virtual void play_ticking(const std::vector<Note>& notes, const PlayTick& tick) = 0;
    void play(const std::vector<Note>& notes) override { play_ticking(notes, {}); }
};

// Null when no audio device opens (the tunes are then to be kept silently by the clock).
std::unique_ptr<SdlSpeaker> open_sdl_speaker_device();
std::unique_ptr<Speaker> open_sdl_speaker();

// ALSA, the Wayland client and other back ends print their complaints on stderr, which would
// scribble over the terminal front end's screen: while one of these lives, stderr goes to
// /dev/null. Held only around the search for a device.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// Shuts SDL down (its D-Bus connection and the rest) once no subsystem is in use any more.
void release_sdl();

// The silent fallback that still runs `tick` while the durations pass.
void play_silently_ticking(const std::vector<Note>& notes, const PlayTick& tick);

} // namespace vantrel
