#pragma once

namespace vantrel {

// After the case file's starting state: the current room's teaching file may follow its ten
// texts with pairs of fields, a starting value's name and its number ("tk, 7.2"), which replace
// the case file's. An unknown name or a non-number is a bad data file (the error trap); no
// teaching file, no change.
inline constexpr int kCurrentTeachingTexts = 10;
void read_current_starting_values();

} // namespace vantrel
