#pragma once
// The pen and the wave parts of the monitor trace.
namespace vantrel {
struct Pen {
    float x = 10.0f, y = 40.0f;
    int segments = 0; // segments drawn in the current strip; bounds a strip fed bad parameters
};
extern Pen pen;
constexpr float kTraceRightLimit = 628.0f; // no segment ends beyond it
constexpr float kStripEnd = 625.0f;        // generators stop once the pen is beyond it
constexpr float kTraceLeft = 10.0f, kBaseline = 40.0f;
// A strip from valid trace parameters draws well under a thousand segments (complete block and
// fibrillation come nearest); a strip stops at this many whatever the parameters are.
constexpr int kMaxStripSegments = 4000;
// The pen's height is kept within this distance of the baseline, so that relative strokes from
// a pen driven by absurd values stay finite.
constexpr float kTraceHeightRoom = 1000.0f;

// r(n) of the trace: floor(n × random()), a fresh draw at each call; always below n for n > 0.
float random_whole(float n);

void redraw_monitor();
void draw_to(float x, float y);
void draw_p_wave();
void draw_qrs();
void draw_st();
void draw_t();
void draw_wide_complex();

// Tests that check geometry install a recorder of every segment as drawn (after the clamps);
// null when unused. Whoever sets it puts it back to null.
using TraceSegmentHook = void (*)(float x1, float y1, float x2, float y2);
extern TraceSegmentHook trace_segment_hook;
} // namespace vantrel
