#pragma once
// Drawing the page into the curses screen, as page_fit places it; the caller refreshes.
#include "platform/page.h"
#include "platform/page_fit.h"

namespace vantrel {

struct TerminalLook {
    bool utf8 = false;      // braille dots; otherwise one ASCII character per dot pattern
    bool fullwidth = false; // at twice the size, characters in their two-cell-wide forms
};

// Erases the screen and draws the page, or the request for a larger window when the fit has no
// room for it. `columns` x `lines` is the terminal's size.
void draw_fitted_page(const Page& page, const PageFit& fit, const TerminalLook& look, int columns,
                      int lines);

} // namespace vantrel
