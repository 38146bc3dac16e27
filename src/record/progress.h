#pragma once
// Progress across sessions, from the case records alone: per case its attempts, the best and the
// last outcome and the key figures across attempts; per series the share of cases recovered;
// and what to practise next by spaced repetition. Written as progress.html beside the index.
#include "record/case_record.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel::record {

// What the page needs of one record.
struct Attempt {
    std::string started; // "2026-12-22 07:15:04"
    int day = 0;         // its date, days since 1970-01-01
    std::string case_file, series, ended, outcome, debrief;
    std::optional<int> outcome_index;
    bool problems = false;                // the evaluation listed a management problem
    std::optional<int> to_first_shock;    // minutes from the first VF/VT
    std::optional<int> first_epinephrine; // its minute
    int pulseless = 0;                    // minutes without a pulse
};

Attempt attempt_of(const CaseRecord& r, std::string debrief);

// The patient recovers (the first three outcomes: fully, a slight memory defect, mild confusion).
bool recovered(const Attempt& a);
// Recovered with no management problem found: the case went well.
bool went_well(const Attempt& a);

// Spaced repetition of cases: a case whose attempt did not go well is due the next day; each
// attempt that goes well after it puts it off for 3, 7 and then 21 days; one that does not
// brings it back the next day. Cases that always went well are not scheduled.
inline constexpr int kCaseIntervals[] = {1, 3, 7, 21};

struct CaseProgress {
    std::string case_file, series;
    std::vector<Attempt> attempts; // oldest first
    bool scheduled = false;
    int stage = 0;   // index into kCaseIntervals
    int due_day = 0; // when scheduled
};

struct Progress {
    std::vector<CaseProgress> cases;        // played cases, in the catalogue's order
    std::vector<std::string> practise_next; // due cases (most overdue first), then never played
};

// From the attempts (any order) and every case file of the catalogue, on `today`.
Progress progress_of(std::vector<Attempt> attempts, const std::vector<std::string>& all_cases,
                     int today, std::size_t next_count = 5);

// The whole page; `in_browser` for the page's own list (no files to link to, and its link
// rather than --next starts a case); `more` goes at its end (the drill's part).
std::string progress_html(const Progress& p, int today, bool in_browser = false,
                          const std::string& more = "");

// The first case to practise next of these attempts (a never-played case when there are none).
std::string first_to_practise(std::vector<Attempt> attempts, int today);

// Reads every record of the folder and writes its progress.html (whole, then renamed); false
// with the reason when it cannot be written.
bool write_progress_page(const std::string& folder, std::string& error);

// The first case to practise next from the records in `folder` (a never-played case when there
// are none).
std::string next_case_to_practise(const std::string& folder);

// The program from that case's history page on (the title and the menus are not shown), with the
// front end already set; the status as for run_program.
int start_at_case(const std::string& case_file);

} // namespace vantrel::record
