#pragma once
// The record of one drill round, kept as a small JSON file in the records folder's drill folder
// (docs/practice.md), and the schedule kept beside the rounds.
#include "drill/schedule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::drill {

inline constexpr int kRoundSchema = 1;

struct Answer {
    std::string kind;                 // the strip kind's id
    int variant = 0;                  // which of its variants was drawn
    int rate = 0;                     // the rate the monitor measured on the strip
    std::vector<std::string> choices; // kind ids in the order listed (key 1 first)
    std::string chosen;               // the kind id picked
    bool right = false;
    double seconds = 0.0; // from the strip shown to the answer
};

struct Round {
    int schema = kRoundSchema;
    std::string started; // local date and time, "2026-12-25 17:50:04"
    int day = 0;         // the local day it was played (days since 1970-01-01)
    std::string front_end;
    bool finished = false; // all strips answered (not left with ESC)
    double seconds = 0.0;  // the whole round
    std::vector<Answer> answers;
};

std::string round_to_json(const Round& r);
std::optional<Round> round_from_json(std::string_view text); // none unless well formed

std::string schedule_to_json(const Schedule& s);
std::optional<Schedule> schedule_from_json(std::string_view text);

// The drill's folder inside a records folder.
std::string drill_folder(const std::string& records_folder);

// The schedule kept in `folder`; when it is missing or damaged, rebuilt from the rounds kept
// there (oldest first), and empty when there are none.
Schedule load_schedule(const std::string& folder);
// The well-formed rounds kept in `folder`, in no particular order (the others are passed over).
std::vector<Round> kept_rounds(const std::string& folder);
Schedule rebuild_schedule(const std::string& folder);
// The schedule the rounds leave, played oldest first (unknown kinds passed over).
Schedule schedule_of(std::vector<Round> rounds);

// Writes the round and the schedule after it (each whole, then renamed); false with the reason.
bool keep_round(const std::string& folder, const Round& round, const Schedule& after,
                std::string& error);

} // namespace vantrel::drill
