#include "monitor/ekg_trace.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void redraw_monitor() { }
void draw_to(float x, float y) { (void)x; (void)y; }
void draw_p_wave() { }
void draw_qrs() { }
void draw_st() { }
void draw_t() { }
void draw_wide_complex() { }
Pen pen;

} // namespace vantrel
