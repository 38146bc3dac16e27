#pragma once
// The rhythm drill: rounds of strips from the monitor, each named from a short numbered list,
// answered with one key, with the right answer and what tells it shown at once; a round's
// summary per strip kind; rounds kept beside the case records. A flow of its own beside the
// case flow: it shares the page, the keys and the strip code, and nothing of a case.
#include "drill/round_record.h"
#include "drill/strips.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::drill {

inline constexpr int kStripsPerRound = 20;
inline constexpr int kChoices = 4;

struct DrillSettings {
    std::string folder;    // where rounds and the schedule are kept; empty: kept nowhere
    std::string front_end; // terminal, window, headless, browser
    // Where a round and the schedule after it go instead of the folder (the browser page), and
    // the schedule to start from (none: the folder's).
    std::function<void(const Round&, const Schedule&)> handoff;
    std::optional<Schedule> schedule;
};

// What tells the strip, with the variant's note and the measured rate, in lines of at most
// `width` characters (a word longer than that stands alone).
std::vector<std::string> tell_lines(const StripKind& kind, int variant, int rate,
                                    std::size_t width);

// Rounds until the learner leaves, with the front end already set; the exit status as for a
// run of the program (0 left by the user, 3 headless keys ran out). A round that cannot be kept
// is one line on `err` after the run.
int run_drill(const DrillSettings& settings, std::ostream& err);

} // namespace vantrel::drill
