#pragma once
// The progress page and the practice schedule in the records folder. Both are worked out from
// the records alone: the schedule's small file only saves reading every record for --next, and
// is rebuilt from the records when it is missing or damaged.
#include "record/debrief.h"
#include "record/progress.h"

#include <string>
#include <vector>

namespace vantrel::record {

inline constexpr const char* kScheduleName = "practice.schedule";

// Writes the schedule and the index page (the progress page) of the folder's entries (newest
// first; the newest of `kept` records) and the rhythm drill's rounds (oldest first: each round's
// start, strips answered, right answers, seconds and whether it was finished); the reason when
// the index could not be written, else nothing.
std::string keep_progress(const std::string& folder, const std::vector<IndexEntry>& entries,
                          std::size_t kept, const std::vector<DrillRoundSummary>& rounds = {});

// Every record of the folder read afresh, newest first (the debrief named beside each record).
std::vector<IndexEntry> entries_from_records(const std::string& folder);

// The folder's schedule from its file; when that is missing or damaged, rebuilt from the
// records and written again.
std::vector<CaseSchedule> folder_schedule(const std::string& folder);

// What to practise next on `today` in `room` ("classic", "current"): only that room's attempts
// count, and the case files come back as the catalogue names them (see practise_next).
std::vector<NextCase> practise_next_in_room(const std::vector<CaseSchedule>& schedule, int today,
                                            std::string_view room);

// The same from the folder's schedule.
std::vector<NextCase> folder_next(const std::string& folder, int today, std::string_view room);

} // namespace vantrel::record
