// The square-wave speaker through SDL2 audio. Samples are made a little ahead of the device and
// queued, so a tune of any length needs little memory; the tune ends by the clock, so durations
// hold even when the device eats its samples a little faster or slower than real time.
#include "platform/frontends/sdl/sdl_speaker.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace vantrel {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr Uint16 kBufferSamples = 512;
constexpr Sint16 kAmplitude = 6000;      // a square wave is loud: well below full scale
constexpr double kQueueAhead = 0.12;     // seconds of samples kept queued
constexpr double kDrainGrace = 0.25;     // a stalled device may hold the end this long at most
constexpr double kSounding = 7.0 / 8.0;  // a note sounds for 7/8 of its length, so that repeated
                                         // notes are heard apart
constexpr double kLongestTune = 86400.0; // keeps the sample arithmetic finite for any tune text

// A note's length made safe for arithmetic: never negative, never endless.
double usable_seconds(double seconds) {
    return seconds > 0 ? std::min(seconds, kLongestTune) : 0.0;
}

double tune_length(const std::vector<Note>& notes) {
    double total = 0;
    for (const Note& n : notes) total += usable_seconds(n.seconds);
    return std::min(total, kLongestTune);
}

// Turns notes into samples, piece by piece.
class SquareWave {
  public:
    SquareWave(const std::vector<Note>& notes, int rate) : notes_(notes), rate_(rate) { start(); }
    bool done() const { return index_ >= notes_.size(); }

    void fill(std::vector<Sint16>& out, std::size_t count) {
        out.clear();
        while (out.size() < count && !done()) {
            if (left_ == 0) {
                ++index_;
                start();
                continue;
            }
            const Sint16 level = sample();
            out.push_back(level);
            --left_;
            ++position_;
        }
    }

  private:
    static long long samples_of(double seconds, int rate) {
        return std::llround(usable_seconds(seconds) * rate);
    }
    void start() {
        while (index_ < notes_.size()) {
            const Note& n = notes_[index_];
            left_ = samples_of(n.seconds, rate_);
            sounding_ = n.pitch < 0 ? 0 : samples_of(n.seconds * kSounding, rate_);
            half_period_ = n.pitch < 0 ? 0.0 : rate_ / (2.0 * note_frequency(n.pitch));
            position_ = 0;
            if (left_ > 0) return;
            ++index_;
        }
    }
    Sint16 sample() const {
        if (position_ >= sounding_ || half_period_ <= 0) return 0;
        const auto half = static_cast<long long>(static_cast<double>(position_) / half_period_);
        return (half % 2 == 0) ? kAmplitude : static_cast<Sint16>(-kAmplitude);
    }

    const std::vector<Note>& notes_;
    int rate_;
    std::size_t index_ = 0;
    long long left_ = 0, sounding_ = 0, position_ = 0;
    double half_period_ = 0;
};

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Device : public SdlSpeaker {
  public:
    Device(SDL_AudioDeviceID id, int rate) : id_(id), rate_(rate) { SDL_PauseAudioDevice(id_, 0); }
    ~Device() override {
        SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        release_sdl();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void play_ticking(const std::vector<Note>& notes, const PlayTick& tick) override;

  private:
    void queue_ahead(SquareWave& wave);
    SDL_AudioDeviceID id_;
    int rate_;
    std::vector<Sint16> chunk_;
};

void Device::queue_ahead(SquareWave& wave) {
    const auto ahead = static_cast<Uint32>(kQueueAhead * rate_) * sizeof(Sint16);
    while (!wave.done() && SDL_GetQueuedAudioSize(id_) < ahead) {
        wave.fill(chunk_, kBufferSamples);
        if (chunk_.empty()) break;
        SDL_QueueAudio(id_, chunk_.data(), static_cast<Uint32>(chunk_.size() * sizeof(Sint16)));
    }
}

// A tick may leave the wait for good (the window was closed): the sound still queued must not
// go on playing then, so the queue is cleared on every way out but the normal end.
struct ClearOnUnwind {
    SDL_AudioDeviceID id;
    bool finished = false;
    ~ClearOnUnwind() {
        if (!finished) SDL_ClearQueuedAudio(id);
    }
};

void Device::play_ticking(const std::vector<Note>& notes, const PlayTick& tick) {
    const double total = tune_length(notes);
    SquareWave wave(notes, rate_);
    ClearOnUnwind guard{id_};
    const Clock::time_point start = Clock::now();
    for (;;) {
        queue_ahead(wave);
        const double now = seconds_since(start);
        if (wave.done() && now >= total) break;
        if (now >= total + kDrainGrace) {
            SDL_ClearQueuedAudio(id_);
            break;
        }
        if (tick) tick();
        const double left = std::max(total - seconds_since(start), 0.0);
        SDL_Delay(static_cast<Uint32>(std::clamp(left * 1000.0, 1.0, 5.0)));
    }
    // Samples still queued (the last few milliseconds) play on; the next tune follows them.
    guard.finished = true;
}

} // namespace

void release_sdl() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

QuietStderr::QuietStderr() {
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

std::unique_ptr<SdlSpeaker> open_sdl_speaker_device() {
    // Without this hint SDL would take over SIGINT, which the terminal front end handles itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Device>(id, kRate);
}

std::unique_ptr<Speaker> open_sdl_speaker() {
    return open_sdl_speaker_device();
}

void play_silently_ticking(const std::vector<Note>& notes, const PlayTick& tick) {
    if (!tick) {
        play_silently(notes);
        return;
    }
    const double total = tune_length(notes);
    const Clock::time_point start = Clock::now();
    for (;;) {
        const double left = total - seconds_since(start);
        if (left <= 0) break;
        tick();
        SDL_Delay(static_cast<Uint32>(std::clamp(left * 1000.0, 1.0, 5.0)));
    }
}

} // namespace vantrel
