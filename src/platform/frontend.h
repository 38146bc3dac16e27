#pragma once
// A front end presents the page, hands over keys, plays notes and tells the time. It knows
// nothing of patients or orders.
#include "platform/console.h"
#include "platform/page.h"

#include <vector>

namespace vantrel {

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Shows the page as it stands; called before every wait, poll and tune.
    virtual void present(const Page& page) = 0;
    // A key typed ahead, if any; never waits. -1 when there is none.
    virtual int poll_key() = 0;
    // Waits for the next key (may throw RunExit when the user closes the program).
    virtual int wait_key() = 0;
    // Plays the notes; returns when they are done (their durations are kept even when silent).
    virtual void play(const std::vector<Note>& notes) = 0;
    // The tune text about to be played (the headless front end logs it).
    virtual void tune_started(std::string_view text) { (void)text; }
    virtual double seconds_since_midnight() = 0;
    // The run is over with this exit status; the page as it stands at the end.
    virtual void finish(const Page& page, int status) {
        (void)page;
        (void)status;
    }
};

FrontEnd& front_end();
void set_front_end(FrontEnd* fe); // nullptr restores the silent default

// The wall clock for front ends with real time: local seconds since midnight, below 86400.
double local_seconds_since_midnight();

// Where the shipped text files are; set once at start-up.
void set_data_dir(std::string dir);
const std::string& data_dir();

// The seed of a reproducible run (--seed N); without one the clock seeds every randomize.
void set_run_seed(bool fixed, unsigned long long seed);

// Resets the page, the random source, the open file: a new run in the same process.
void reset_platform();

// The position of the random source, so that a case can be played again from the same point.
struct RandomPosition {
    unsigned long long state = 0;
    unsigned long long randomize_calls = 0;
};
RandomPosition random_position();
void set_random_position(const RandomPosition& at);

// The whole random source, to be put back after a run played in between (a comparison run).
struct RandomSourceState {
    unsigned long long state = 0, run_seed = 0, randomize_calls = 0;
    bool fixed = false;
};
RandomSourceState random_source_state();
void restore_random_source(const RandomSourceState& saved);

// Someone who watches the keys the program takes: every poll (code -1 when none was typed
// ahead) and every key a wait returned. Only one at a time; nullptr stops watching.
using KeyWatcher = void (*)(int code, bool waited);
void set_key_watcher(KeyWatcher watcher);

} // namespace vantrel
