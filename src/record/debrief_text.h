#pragma once
// The debrief as plain text for a terminal or an SSH session: the same parts as the HTML page
// (outcome, evaluation, figures, timeline, the good management beside the user's), 80 columns,
// and every text of the record made safe to print, so that a record edited by hand cannot act
// on the terminal.
#include "record/case_record.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

constexpr int kTextColumns = 80;

// The text as a terminal may show it: printable ASCII and UTF-8 characters from U+00A0 on are
// kept, a tab becomes a blank, every other byte (a control, an escape, a broken sequence) '?'.
std::string terminal_safe(std::string_view text);

// `text` broken at blanks into lines of at most `width` characters (a longer word is cut).
std::vector<std::string> wrapped(std::string_view text, int width);

std::string debrief_text(const CaseRecord& record);

// --debrief FILE: the text debrief on `out`; with `html`, the HTML debrief written again beside
// the record (FILE with .html for .json) and its name on `out`. The exit status: 0, 2 a record
// that cannot be read (one line on `err`), 5 the HTML could not be written.
int debrief_record_file(const std::string& path, bool html, std::ostream& out, std::ostream& err);

// Where --debrief FILE --html writes the page: beside the record, .json replaced by .html.
std::string html_path_beside(const std::string& record_path);

} // namespace vantrel::record
