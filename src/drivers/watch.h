#pragma once
// Watching a record: the case played again from its seed and keys on the program's own screens
// (a terminal, a window, the browser's canvas), the keys typed at a pace the eye can follow, so
// that an instructor or the learner sees exactly what the learner saw. The viewer's keys steer:
// space pauses and goes on, RETURN plays to the next minute and pauses there, ESC stops.
#include "drivers/replay.h"
#include "platform/frontend.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::record {

struct WatchOptions {
    double speed = 1.0; // 2 plays twice as fast
    // Waits this many seconds (the viewer's keys are looked at between waits); empty: the
    // thread sleeps. The browser waits without blocking the page.
    std::function<void(double seconds)> sleep;
    bool paced = true;       // false: no pauses at all (a headless watch)
    bool hold_at_end = true; // when the record's keys are done, the last page stays until a key
};

// The speeds --speed takes.
constexpr double kSlowestWatch = 0.1, kFastestWatch = 50.0;

// At speed 1: how long a minute's screen stands before its first key, how long a typed key
// takes, and how long a typed line stands before its RETURN.
constexpr double kMinuteSeconds = 3.0, kKeySeconds = 0.12, kLineSeconds = 0.8;

// Plays the case of the record on `screen` from `seed` with `keys`. The exit status: 0 the
// record was watched to its end or stopped with ESC; any other is the screen's own (a closed
// window, a signal).
int watch_keys(const std::string& case_file, const std::string& seed,
               const std::vector<TakenKey>& keys, FrontEnd& screen, const WatchOptions& options);

// --watch FILE: the record read and checked as for --replay (2 and one line on `err` when it
// cannot be trusted), then watched on `screen`.
int watch_record_file(const std::string& path, const std::string& data_dir, FrontEnd& screen,
                      const WatchOptions& options, std::ostream& err);

} // namespace vantrel::record
