#pragma once
// The debrief page of a case and what the index keeps of it: self-contained HTML (inline style,
// an inline SVG chart, no script, nothing fetched), every text escaped.
#include "record/case_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

std::string html_escape(std::string_view text);

// The figures as both debriefs (HTML and text) write them.
std::string figure_text(double v);          // "2", "0.25"
std::string weight_text(double kg);         // "70.0"
std::string pressure_text(const Minute& m); // "120/80", "none"
std::string effect_text(const Effect& e);   // "epinephrine, 1 mg (0.01 mg/kg)"

// The chart: rate and pressure over the minutes, a band colored by rhythm, a mark for each
// shock, drug and procedure at its minute.
std::string chart_svg(const std::vector<Minute>& minutes, const std::vector<Order>& orders);

std::string debrief_html(const CaseRecord& record);

// A row of the timeline, in the page and in the text debrief: minutes[first..last], one minute
// with orders or results, or a run of quiet minutes in one rhythm (a pressure shown in all or in
// none), with the range of the rate and of the systolic over it.
struct TimelineRow {
    std::size_t first = 0, last = 0;
    int rate_low = 0, rate_high = 0, sys_low = 0, sys_high = 0;
};
std::vector<TimelineRow> timeline_rows(const std::vector<Minute>& minutes,
                                       const std::vector<Order>& orders);

// A rewound attempt beside the attempt it started from; empty for any other record.
std::string branch_html(const CaseRecord& record);

struct IndexEntry {
    std::string started;
    std::string case_file;
    std::string ended;
    std::string outcome;
    std::string debrief;  // file name of the debrief beside the index
    std::string figures;  // the main resuscitation figures in one line
    std::string progress; // what the progress page needs of the record, in one line
};

// The index page of the folder is the progress page (record/progress.h).

IndexEntry index_entry_of(const CaseRecord& record, std::string debrief_file);

} // namespace vantrel::record
