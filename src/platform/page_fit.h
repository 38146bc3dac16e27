#pragma once
// How the page of 80 (or 40) x 25 cells sits in a text terminal of any size: at twice its size
// when there is room for that, one terminal cell per page cell otherwise, in a terminal one row
// short with a blank row of the page left out, and when none of these fits, a request for a
// larger window worded to fit whatever room there is. Kept apart from the terminal front end so
// that the rules can be tested without a terminal.
#include "platform/page.h"

#include <string>
#include <vector>

namespace vantrel {

struct PageFit {
    int scale = 0;        // terminal cells per page cell, across and down: 1 or 2; 0 = no room
    int left_out = 0;     // the page row not shown (1-based), 0 when all 25 are
    int width = 0;        // terminal cells the page takes across
    int height = 0;       // and down
    int need_columns = 0; // what the page would need at scale 1, for the size request
};

// True when no cell of the row shows anything: no visible character, no lit pixel.
bool row_is_blank(const Page& p, int row);

// Twice as large from 2 x 80 (or 2 x 40) by 50 cells on; one cell per cell from 80 (40) x 25;
// 24 rows are enough while row 25 or, failing that, row 24 is blank, and that row is left out.
PageFit fit_page(const Page& p, int columns, int lines);

// The page row shown on line `line` (0-based) of the page's place, at scale 1 or 2.
int page_row_on_line(const PageFit& fit, int line);

// The request for a larger window, as lines of at most `columns` characters, at most `lines` of
// them: the full wording where it fits, shorter ones where it does not, cut at the edges last.
std::vector<std::string> size_request(int need_columns, int need_lines, int columns, int lines);

} // namespace vantrel
