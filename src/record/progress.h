#pragma once
// Progress across sessions, worked out from the kept records alone: per case the attempts and
// their key figures, and the spaced schedule that says what to practise next. A case whose last
// attempt did not recover or missed a checkpoint comes back after 1 day, then after 3, 7 and 21
// days while it keeps going well; an attempt that goes badly brings it back after 1 day again.
#include "platform/civil_date.h"
#include "record/case_record.h"
#include "record/debrief.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

// What the progress page and the schedule need of one kept record.
struct Attempt {
    std::string case_file;                // "EASY.A"
    std::string series;                   // "EASY", "PEDI", "DIFF"
    std::string started;                  // "2026-12-22 07:15:04"
    std::optional<int> outcome_index;     // none: left before its end
    int missed = 0;                       // checkpoints missed: the evaluation's problem texts
    std::optional<int> first_shock;       // minutes from the first VF/VT to the first shock
    std::optional<int> first_epinephrine; // minute of the first epinephrine
    int pulseless_minutes = 0;
    std::string debrief; // the debrief page's plain file name beside the index
};

Attempt attempt_of(const CaseRecord& record, std::string debrief_file);
// The attempt an index entry stands for; nothing when its progress line is not readable.
std::optional<Attempt> attempt_of_entry(const IndexEntry& entry);

// The patient recovers (outcomes 0 to 2: fully, a slight memory defect, mild confusion).
bool recovered(const Attempt& a);
// Recovered with no checkpoint missed.
bool went_well(const Attempt& a);

// The attempt's fields (not its case, date or page) in one short line, for the index's cache;
// nothing unless the line is one this program wrote.
std::string attempt_line(const Attempt& a);
bool read_attempt_line(std::string_view line, Attempt& a);

// Days after which a case comes back, by its step on the ladder.
inline constexpr int kReturnDays[] = {1, 3, 7, 21};
inline constexpr int kTopStep = 3;

struct CaseSchedule {
    std::string case_file;
    std::string series;
    int attempts = 0;
    int step = 0;     // index into kReturnDays
    int due_day = 0;  // days since 1970-01-01
    int last_day = 0; // of the last attempt, and how it went
    bool last_recovered = false;
    int last_missed = 0;
};

// The schedule the attempts leave, played oldest first (attempts of one second in the order
// given; attempts without a readable date are passed over). A case that goes well from its first
// attempt comes back after 21 days; one that goes badly after 1 day; a good attempt made before the
// case was due (a retry the same day) moves it no further up the ladder, so a case missed today
// still comes back tomorrow.
std::vector<CaseSchedule> schedule_of(std::vector<Attempt> attempts);

struct NextCase {
    std::string case_file;
    std::string why; // "last attempt did not recover", "never played", ...
};

// The short list of what to practise on `today`: the cases due (those not going well first, the
// longest overdue first), then the cases never played in the catalogue's order of series (easy,
// paediatric, difficult), then the cases due soonest.
// The name a case played in `room` goes by in the index and the schedule: the case file in the
// classic room, "EASY.A (current room)" in another, so that each room's attempts are its own.
std::string room_case_name(std::string_view case_file, std::string_view room);

std::vector<NextCase> practise_next(const std::vector<CaseSchedule>& schedule, int today,
                                    const std::vector<std::string_view>& all_cases,
                                    std::size_t count = 5);

// The schedule file's text and back (nothing unless it is one this program wrote).
std::string schedule_to_json(const std::vector<CaseSchedule>& schedule);
std::optional<std::vector<CaseSchedule>> schedule_from_json(std::string_view text);

// One round of the rhythm drill as the progress page lists it.
struct DrillRoundSummary {
    std::string started;
    int strips = 0; // answered
    int right = 0;
    double seconds = 0.0;
    bool finished = false; // every strip of the round answered
};

// The desktop index: per case the attempts, the best and the last outcome and a small chart of
// the key figures across attempts; per series the share of cases recovered; what to practise
// next; the drill's rounds (oldest first); and every case kept (the entries newest first, as the
// index lists them). Every text is escaped; links are the entries' plain file names.
// The entries are the newest of `kept` records: the page says so when that is not all of them.
// `started_by` says what starts the first case to practise ("vantrel --next" in a folder, the
// page's button in a browser), as HTML.
std::string progress_html(const std::vector<IndexEntry>& entries, const std::vector<NextCase>& next,
                          const std::vector<DrillRoundSummary>& rounds, std::size_t kept,
                          std::string_view started_by = "<code>vantrel --next</code>");

} // namespace vantrel::record
