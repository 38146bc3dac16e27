#pragma once
// The record's command-line switches (read with the others by drivers/options.h) and what a run
// does with them:
//   --record DIR   keep the records in DIR (headless runs keep none without it)
//   --no-record    keep none
//   --replay FILE  play a record again and check it (exit 0 same, 4 differs, 2 bad record)
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "record/case_record.h"

namespace vantrel::record {

struct Switches {
    std::optional<std::string> folder; // --record DIR
    bool off = false;                  // --no-record
    std::optional<std::string> replay; // --replay FILE
};

// Starts keeping records for the run: desktop runs keep them by default in the default folder,
// headless runs only with --record DIR.
void begin_run_records(const Switches& s, bool desktop, std::string front_end);

// The run between begin_run_records and end_run_records (desktop unless `front_end` is
// "headless"); returns the run's status unchanged, on standard output and error.
int with_records(const Switches& s, const std::string& front_end, const std::function<int()>& run);

// `text` as one word of a shell command: as it is when it holds nothing the shell reads, else
// in single quotes.
std::string shell_word(const std::string& text);

// --replay: the record checked against the data folder (empty: the shipped one); the exit status.
int replay(const std::string& record_file, const std::string& data_dir, std::ostream& out,
           std::ostream& err);

// Where finished records go instead of the folder (the browser page); the folder is not used.
using Handoff =
    std::function<void(const CaseRecord&, const std::string& json, const std::string& html)>;
void begin_handoff_records(Handoff handoff, std::string front_end);

// After the run: keeps the case still open as left; on `out` (desktop runs that kept one) one
// line naming the folder and the newest debrief, then the newest case's outcome and the
// --debrief command that shows its debrief in the terminal; one line on `err` if writing failed.
void end_run_records(std::ostream& out, std::ostream& err, bool desktop);

} // namespace vantrel::record
