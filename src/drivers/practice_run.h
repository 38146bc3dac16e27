#pragma once
// The practice options of the command line (--rewind with --minute, --drill): checked,
// planned, and turned into what a run does in place of the program from its title page.
#include "drill/drill_flow.h"
#include "drivers/record_switches.h"
#include "drivers/rewind.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace vantrel::record {

struct PracticeAsked {
    std::string rewind; // a record to try again from `minute`
    int minute = -1;    // none given
    bool drill = false;
};

struct PracticeRun {
    drill::DrillSettings drill;
    RewindPlan plan;
    std::function<int()> program; // empty: the program from its title page
};

// Fills `run` for the options asked (`front_end` is where it plays: terminal, window,
// headless); the exit status, after one line on `err`, when they cannot run. `run` and `err`
// must outlive its program (the drill's failures to keep a round go to `err` after the run).
std::optional<int> plan_practice(const PracticeAsked& asked, const Switches& records,
                                 const std::string& data_dir, const std::string& front_end,
                                 PracticeRun& run, std::ostream& err);

} // namespace vantrel::record
