#pragma once
// The pen and the wave parts of the monitor trace.
namespace vantrel {
struct Pen {
    float x = 10.0f, y = 40.0f;
};
extern Pen pen;
constexpr float kTraceRightLimit = 628.0f; // no segment ends beyond it
constexpr float kStripEnd = 625.0f;        // generators stop once the pen is beyond it
void redraw_monitor();
void draw_to(float x, float y);
void draw_p_wave();
void draw_qrs();
void draw_st();
void draw_t();
void draw_wide_complex();
} // namespace vantrel
