#pragma once
// The program's command line: one table of every switch (its name, whether it takes a value,
// what it sets), read in one pass, then the combinations that do not go together refused.
#include "base/room.h"
#include "drivers/practice_run.h"
#include "drivers/record_switches.h"
#include "flow/headless_run.h"

#include <optional>
#include <ostream>
#include <string>

namespace vantrel {

struct Options {
    enum class Mode { automatic, terminal, window, headless } mode = Mode::automatic;
    enum class Action { run, help, version } action = Action::run;
    bool green = false;
    Room room = Room::classic;
    bool next = false; // --next: straight into the first case to practise
    HeadlessOptions headless;
    std::string debrief, watch; // --debrief FILE, --watch FILE
    bool html = false;
    std::optional<double> speed;
    record::PracticeAsked practice; // --rewind with --minute, --drill
    record::Switches records;       // --record DIR, --no-record, --replay FILE
};

// The text of --help, also written after a line about a misused switch.
extern const char* const kUsage;

// Reads the switches of `argv` into `o`. A value-taking switch takes the next word as its value
// unless that word is itself one of the switches: "--keys --no-record" is a --keys without its
// keys, never keys that read "--no-record". --help and --version stop the reading there. The
// exit status (kStatusUsage) when the program is to stop, after one line on `err` (and the usage
// where the switches themselves were misused); nothing when it is to go on.
std::optional<int> parse_options(int argc, const char* const* argv, Options& o, std::ostream& err);

} // namespace vantrel
