#pragma once
// The drill's spaced schedule: each strip kind sits in a box. Named right, it moves up a box and
// comes back after 1, 3, 7 and then 21 days; missed, it drops to the first box and is due at
// once. A round takes the kinds due first (the lowest boxes first), then those never shown, then
// the ones due soonest.
#include "platform/civil_date.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::drill {

inline constexpr int kIntervalDays[] = {0, 1, 3, 7, 21}; // by box
inline constexpr int kLastBox = 4;

struct KindProgress {
    std::string id;
    int box = 0;
    int due_day = 0; // days since 1970-01-01
    int seen = 0;
    int missed = 0;
};

struct Schedule {
    std::vector<KindProgress> kinds; // those shown at least once, in the order first shown
};

const KindProgress* progress_of(const Schedule& s, std::string_view id);

// One answer of a round on `day`.
void note_answer(Schedule& s, std::string_view id, bool right, int day);

// The kinds of a round of `strips` strips on `day`, in the order shown (no kind twice while any
// is left out); `pick(n)` is a whole number from 0 to n - 1.
std::vector<std::string> plan_round(const Schedule& s, int day, int strips, int (*pick)(int n));

bool parse_date(std::string_view text, int& day); // false unless "YYYY-MM-DD" of a real date

} // namespace vantrel::drill
