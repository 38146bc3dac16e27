#pragma once
// The headless front end: the page stays in memory, keys come from a script, tunes are logged and
// advance a virtual clock, nothing sleeps. Used by `--headless` runs and by every test.
//
// Key script: plain characters stand for themselves; {ESC}, {RET}, {BS}, {DEL} are those keys;
// {{ is a literal "{". {NOW} before a key marks it as typed ahead: it sits in the keyboard buffer
// at once, so the next poll, flush or read takes it; other keys reach only blocking reads.
// {SHOW} prints the text screen at that point of the script (when the next blocking read comes).
#include "platform/frontend.h"

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {

class HeadlessFrontEnd : public FrontEnd {
  public:
    // `out` receives the {SHOW} screens and the final screen; may be null.
    explicit HeadlessFrontEnd(std::string_view script, std::ostream* out = nullptr,
                              double start_seconds = 12 * 3600.0);
    void present(const Page& page) override;
    int poll_key() override;
    int wait_key() override; // throws RunExit{kStatusKeysRanOut} (after printing the screen) when
                             // keys run out
    void play(const std::vector<Note>& notes) override;
    void tune_started(std::string_view text) override;
    double seconds_since_midnight() override { return clock_; }
    void finish(const Page& page, int status) override;

    void add_keys(std::string_view script);
    std::size_t keys_left() const { return keys_.size(); }
    // The tune texts, in order; a very long run keeps only the most recent few thousand.
    const std::vector<std::string>& tune_log() const { return tunes_; }
    double virtual_seconds() const { return clock_; }

  private:
    struct Key {
        int code;   // -2 = {SHOW}
        bool ahead; // {NOW}
    };
    void show_pending();
    std::deque<Key> keys_;
    std::ostream* out_;
    const Page* last_page_ = nullptr;
    double clock_;
    std::vector<std::string> tunes_;
};

// Parses a key script into codes (-2 for {SHOW}) and typed-ahead marks; false on a bad script.
bool parse_key_script(std::string_view script, std::vector<std::pair<int, bool>>& keys);

} // namespace vantrel
