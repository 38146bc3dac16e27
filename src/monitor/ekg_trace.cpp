// The drawing layer of the monitor: the pen, the segment operation and the wave parts, each a
// fixed sequence of strokes with its own random variation.
#include "monitor/ekg_trace.h"

#include "base/patient_state.h"
#include "base/screens.h"
#include "monitor/ekg_strip.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vantrel {

Pen pen;
TraceSegmentHook trace_segment_hook = nullptr;

namespace {

// Where a stroke's width comes from: a fixed number of steps, or one of the patient's lengths.
enum class Width : unsigned char { fixed, pr, stl };
// A stroke ends either relative to the pen's height or at an absolute height ("to n").
enum class Height : unsigned char { relative, to };

struct Stroke {
    float dx;
    int dx_random; // r(n) steps added to the width
    float dy;      // change of height, or the height itself for Height::to
    int dy_random; // r(|n|) added to dy with the sign of n: -20 - r(4) is {-20, -4}
    Width width = Width::fixed;
    Height height = Height::relative;
};

using Part = std::span<const Stroke>;

constexpr Stroke step(float dx, float dy, int dy_random = 0) {
    return {dx, 0, dy, dy_random};
}
constexpr Stroke to(float dx, float y, int dy_random = 0) {
    return {dx, 0, y, dy_random, Width::fixed, Height::to};
}
constexpr Stroke gap(Width from, float dy, Height h = Height::relative, int dy_random = 0) {
    return {0.0f, 0, dy, dy_random, from, h};
}

// P waves end at the height where they began; the PR gap follows as a flat stroke.
constexpr Stroke p_upright[] = {step(1, -3), step(2, -2), step(1, 0),
                                step(2, 2),  step(1, 3),  gap(Width::pr, 0)};
constexpr Stroke p_biphasic[] = {step(1, -2), step(1, 0),  step(2, 4),
                                 step(2, 0),  step(1, -2), gap(Width::pr, 0)};

constexpr Stroke qrs_tall_r[] = {step(2, -20, -4), step(3, 65, 5)};
constexpr Stroke qrs_broad_s[] = {step(2, -15, -4), step(5, 50, 3), step(3, 3), step(3, -3)};
constexpr Stroke qrs_qs[] = {step(4, 50, 5), {2, 2, -5, -4}, step(5, -3, -4)};
constexpr Stroke qrs_notched[] = {step(2, -12, -3), step(3, 3), step(5, -8, -3)};
constexpr Stroke qrs_r_prime[] = {step(2, -11, -4), step(2, 22, 4), step(3, -33, -6)};

constexpr Stroke wide_complex[] = {step(3, -20, -5), step(3, -4), step(3, 6), step(2, 73, 4),
                                   step(1, -8)};

// The first stroke of every ST segment returns from the end of the QRS to a fixed height.
constexpr Stroke st_level[] = {to(4, 41), gap(Width::stl, 41, Height::to, -2)};
constexpr Stroke st_depressed[] = {to(2, 46), gap(Width::stl, 45, Height::to, -3), to(2, 42)};
constexpr Stroke st_elevated[] = {to(2, 36), gap(Width::stl, 33, Height::to), step(2, 0)};

constexpr Stroke t_upright[] = {step(3, -5), step(3, -1), step(3, 1), to(2, 40)};
constexpr Stroke t_short[] = {step(2, -5), step(2, 0), to(3, 40)};
constexpr Stroke t_broad_low[] = {step(4, -4), step(5, -2), step(6, 2), to(5, 40)};
constexpr Stroke t_peaked[] = {step(3, -4), step(2, -15), step(2, -6),
                               step(2, 8),  step(1, 12),  to(4, 40)};
constexpr Stroke t_with_u[] = {step(3, -4), step(2, 0), step(2, 2), to(3, 40),
                               step(5, -3), step(3, 0), to(6, 40)};
constexpr Stroke t_long_low[] = {step(7, -4), step(3, 0), step(9, 8), step(7, 1), step(7, -6)};

// Kinds by selector value; index 0 of each table is "no part".
constexpr Part p_waves[] = {{}, p_upright, p_biphasic};
constexpr Part qrs_kinds[] = {{}, qrs_tall_r, qrs_broad_s, qrs_qs, qrs_notched, qrs_r_prime};
constexpr Part st_kinds[] = {{}, st_level, st_depressed, st_elevated};
constexpr Part t_kinds[] = {{}, t_upright, t_short, t_broad_low, t_peaked, t_with_u, t_long_low};

float stroke_width(const Stroke& s) {
    float w = s.dx;
    if (s.width == Width::pr) w = ps.pr;
    if (s.width == Width::stl) w = ps.stl;
    // A stroke without a random term takes no draw from the random sequence.
    return s.dx_random == 0 ? w : w + random_whole(static_cast<float>(s.dx_random));
}

float stroke_height(const Stroke& s) {
    const float wobble =
        s.dy_random == 0 ? 0.0f : random_whole(static_cast<float>(std::abs(s.dy_random)));
    const float dy = s.dy_random < 0 ? s.dy - wobble : s.dy + wobble;
    return s.height == Height::to ? dy : pen.y + dy;
}

void draw_part(Part part) {
    for (const Stroke& s : part) {
        const float dx = stroke_width(s);
        draw_to(pen.x + dx, stroke_height(s));
    }
}

// A selector outside its table draws nothing and leaves the pen where it is.
template <std::size_t N> void draw_kind(const Part (&kinds)[N], i16 selector) {
    if (selector < 1 || static_cast<std::size_t>(selector) >= N) return;
    draw_part(kinds[selector]);
}

} // namespace

float random_whole(float n) {
    return std::floor(n * random());
}

void redraw_monitor() {
    draw_monitor_frame();
    pen.x = kTraceLeft;
    pen.y = kBaseline;
    draw_rhythm_strip();
}

// The pen only moves forward and never beyond the right limit, so a part begun near the edge is
// squeezed into vertical strokes there; a NaN or runaway target cannot carry the pen off.
void draw_to(float x, float y) {
    if (std::isnan(x) || x < pen.x) x = pen.x;
    if (!(x <= kTraceRightLimit)) x = kTraceRightLimit;
    if (std::isnan(y)) y = pen.y;
    if (std::isnan(y)) y = kBaseline;
    y = std::clamp(y, kBaseline - kTraceHeightRoom, kBaseline + kTraceHeightRoom);
    draw_line(pen.x, pen.y, x, y);
    if (trace_segment_hook) trace_segment_hook(pen.x, pen.y, x, y);
    pen.x = x;
    pen.y = y;
    ++pen.segments;
}

void draw_p_wave() {
    draw_kind(p_waves, ps.p_wave_shape);
}
void draw_qrs() {
    draw_kind(qrs_kinds, ps.qrs);
}
void draw_st() {
    draw_kind(st_kinds, ps.st);
}
void draw_t() {
    draw_kind(t_kinds, ps.t);
}
void draw_wide_complex() {
    draw_part(wide_complex);
}

} // namespace vantrel
