// The pen, the segment clamp and the wave parts of the monitor trace.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "monitor/ekg_trace.h"
#include "platform/page.h"
#include "trace_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {
namespace {

using test::PartShape;
using test::shape_of;
using test::TraceRecorder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void put_pen(float x, float y) {
    pen.x = x;
    pen.y = y;
    pen.segments = 0;
}

struct PartCase {
    const char* name;
    void (*draw)();
    i16 PatientState::*selector; // null for the wide complex
    i16 kind;
    float start_y;
    int segments;
    float width_lo, width_hi;
    float end_lo, end_hi;
    float top_lo, top_hi;       // highest point (smallest y)
    float bottom_lo, bottom_hi; // lowest point (largest y)
};

// With pr = 8 and stl = 9. Heights are absolute: P, QRS and T start on the baseline (40), the ST
// segments from a raised pen at 20, as after a notched or r-R' complex.
const PartCase kParts[] = {
    {"P upright", draw_p_wave, &PatientState::p_wave_shape, 1, 40, 6, 15, 15, 40, 40, 35, 35, 40,
     40},
    {"P biphasic", draw_p_wave, &PatientState::p_wave_shape, 2, 40, 6, 15, 15, 40, 40, 38, 38, 42,
     42},
    {"QRS tall R", draw_qrs, &PatientState::qrs, 1, 40, 2, 5, 5, 82, 89, 17, 20, 82, 89},
    {"QRS broad S", draw_qrs, &PatientState::qrs, 2, 40, 4, 13, 13, 72, 77, 22, 25, 75, 80},
    {"QRS QS", draw_qrs, &PatientState::qrs, 3, 40, 3, 11, 12, 76, 86, 40, 40, 90, 94},
    {"QRS notched", draw_qrs, &PatientState::qrs, 4, 40, 3, 10, 10, 19, 23, 19, 23, 40, 40},
    {"QRS r R'", draw_qrs, &PatientState::qrs, 5, 40, 3, 7, 7, 10, 21, 10, 21, 48, 54},
    {"wide complex", draw_wide_complex, nullptr, 0, 40, 5, 12, 12, 83, 90, 12, 16, 91, 98},
    {"ST level", draw_st, &PatientState::st, 1, 20, 2, 13, 13, 40, 41, 20, 20, 41, 41},
    {"ST depressed", draw_st, &PatientState::st, 2, 20, 3, 13, 13, 42, 42, 20, 20, 46, 46},
    {"ST elevated", draw_st, &PatientState::st, 3, 20, 3, 13, 13, 33, 33, 20, 20, 36, 36},
    {"T upright", draw_t, &PatientState::t, 1, 40, 4, 11, 11, 40, 40, 34, 34, 40, 40},
    {"T short", draw_t, &PatientState::t, 2, 40, 3, 7, 7, 40, 40, 35, 35, 40, 40},
    {"T broad low", draw_t, &PatientState::t, 3, 40, 4, 20, 20, 40, 40, 34, 34, 40, 40},
    {"T peaked", draw_t, &PatientState::t, 4, 40, 6, 14, 14, 40, 40, 15, 15, 40, 40},
    {"T with U", draw_t, &PatientState::t, 5, 40, 7, 24, 24, 40, 40, 36, 36, 40, 40},
    {"T long low", draw_t, &PatientState::t, 6, 40, 5, 33, 33, 39, 39, 36, 36, 45, 45},
};

// Draws every part many times: each start is the pen, and the widths and heights cover exactly
// the ranges of the step tables (both ends reached, nothing beyond).
TEST(WaveParts, StepTablesGiveTheirWidthsAndHeights) {
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(c.name);
        reset_shared_state();
        ps.pr = 8;
        ps.stl = 9;
        if (c.selector) ps.*c.selector = c.kind;
        PartShape lo, hi;
        for (int i = 0; i < 3000; ++i) {
            TraceRecorder rec;
            put_pen(100, c.start_y);
            c.draw();
            const PartShape s = shape_of(rec.segments(), 100, c.start_y);
            ASSERT_TRUE(s.starts_at_pen);
            ASSERT_EQ(s.segments, c.segments);
            ASSERT_EQ(pen.x, 100 + s.width);
            ASSERT_EQ(pen.y, s.end_y);
            if (i == 0) lo = hi = s;
            lo.width = std::min(lo.width, s.width), hi.width = std::max(hi.width, s.width);
            lo.end_y = std::min(lo.end_y, s.end_y), hi.end_y = std::max(hi.end_y, s.end_y);
            lo.top = std::min(lo.top, s.top), hi.top = std::max(hi.top, s.top);
            lo.bottom = std::min(lo.bottom, s.bottom), hi.bottom = std::max(hi.bottom, s.bottom);
        }
        EXPECT_EQ(lo.width, c.width_lo);
        EXPECT_EQ(hi.width, c.width_hi);
        EXPECT_EQ(lo.end_y, c.end_lo);
        EXPECT_EQ(hi.end_y, c.end_hi);
        EXPECT_EQ(lo.top, c.top_lo);
        EXPECT_EQ(hi.top, c.top_hi);
        EXPECT_EQ(lo.bottom, c.bottom_lo);
        EXPECT_EQ(hi.bottom, c.bottom_hi);
    }
}

// Relative parts move up and down with the pen as a whole up to their first fixed height: a
// P wave drawn from a raised pen ends raised, every T wave but kind 6 comes back to the baseline.
TEST(WaveParts, RelativePartsFollowThePenAndTWavesReturnToTheBaseline) {
    reset_shared_state();
    ps.p_wave_shape = 1;
    put_pen(100, 30);
    draw_p_wave();
    EXPECT_EQ(pen.y, 30);
    for (i16 kind = 1; kind <= 6; ++kind) {
        ps.t = kind;
        put_pen(100, 30);
        draw_t();
        EXPECT_EQ(pen.y, kind == 6 ? 29.0f : 40.0f) << "T kind " << kind;
    }
}

TEST(WaveParts, ZeroPrAndStlLeaveOnlyTheFixedStrokes) {
    reset_shared_state();
    ps.pr = 0;
    ps.stl = 0;
    ps.p_wave_shape = 1;
    TraceRecorder rec;
    put_pen(100, 40);
    draw_p_wave();
    EXPECT_EQ(pen.x, 107);
    EXPECT_EQ(rec.segments().back().dx(), 0); // the PR stroke has no length
    for (i16 kind = 1; kind <= 3; ++kind) {
        ps.st = kind;
        put_pen(100, 80);
        draw_st();
        EXPECT_EQ(pen.x, 104) << "ST kind " << kind;
    }
}

// A selector outside its table draws nothing and leaves the pen where it is.
TEST(WaveParts, SelectorsOutsideTheirTablesDrawNothing) {
    struct Bad {
        void (*draw)();
        i16 PatientState::*selector;
        i16 value;
    };
    const Bad cases[] = {
        {draw_p_wave, &PatientState::p_wave_shape, 0},
        {draw_p_wave, &PatientState::p_wave_shape, 3},
        {draw_p_wave, &PatientState::p_wave_shape, -1},
        {draw_qrs, &PatientState::qrs, 0},
        {draw_qrs, &PatientState::qrs, 6},
        {draw_qrs, &PatientState::qrs, 32767},
        {draw_st, &PatientState::st, 0},
        {draw_st, &PatientState::st, 4},
        {draw_t, &PatientState::t, 0},
        {draw_t, &PatientState::t, 7},
        {draw_t, &PatientState::t, -32768},
    };
    for (const Bad& c : cases) {
        reset_shared_state();
        ps.*c.selector = c.value;
        TraceRecorder rec;
        put_pen(200, 44);
        c.draw();
        EXPECT_TRUE(rec.segments().empty()) << "value " << c.value;
        EXPECT_EQ(pen.x, 200);
        EXPECT_EQ(pen.y, 44);
    }
}

TEST(DrawTo, ClampsAtTheRightLimitAndOnlyMovesForward) {
    struct Case {
        float from_x, from_y, x, y, end_x, end_y;
    };
    const Case cases[] = {
        {620, 40, 700, 50, 628, 50},      // aimed beyond the limit
        {620, 40, 628, 30, 628, 30},      // exactly at it
        {628, 40, 640, 20, 628, 20},      // at the limit already: a vertical stroke
        {100, 40, 50, 60, 100, 60},       // backwards: vertical at the pen
        {100, 40, kNaN, 45, 100, 45},     // no x: vertical
        {100, 40, kInf, 45, 628, 45},     // runaway x
        {100, 40, 110, kNaN, 110, 40},    // no y: level
        {100, 40, 110, 1e30f, 110, 1040}, // runaway heights stay finite
        {100, 40, 110, -kInf, 110, -960},
    };
    for (const Case& c : cases) {
        TraceRecorder rec;
        put_pen(c.from_x, c.from_y);
        draw_to(c.x, c.y);
        ASSERT_EQ(rec.segments().size(), 1u);
        const auto& s = rec.segments()[0];
        EXPECT_EQ(s.x1, c.from_x);
        EXPECT_EQ(s.y1, c.from_y);
        EXPECT_EQ(s.x2, c.end_x) << "to " << c.x << ", " << c.y;
        EXPECT_EQ(s.y2, c.end_y) << "to " << c.x << ", " << c.y;
        EXPECT_EQ(pen.x, c.end_x);
        EXPECT_EQ(pen.y, c.end_y);
        EXPECT_EQ(pen.segments, 1);
    }
}

// A part begun near the edge is squeezed: its later strokes become vertical at x = 628.
TEST(DrawTo, APartNearTheRightEdgeIsSqueezed) {
    reset_shared_state();
    ps.t = 3; // 20 steps: (4, -4), (5, -2), (6, +2), (5, to 40)
    TraceRecorder rec;
    put_pen(623, 40);
    draw_t();
    const auto& s = rec.segments();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].x2, 627);
    EXPECT_EQ(s[0].y2, 36);
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_EQ(s[i].x2, 628);
    for (std::size_t i = 2; i < s.size(); ++i) EXPECT_EQ(s[i].x1, 628); // vertical strokes
    EXPECT_EQ(s[1].y2, 34);
    EXPECT_EQ(s[2].y2, 36);
    EXPECT_EQ(s[3].y2, 40);
}

TEST(DrawTo, DrawsIntoThePage) {
    page().pixels.fill(0);
    put_pen(100, 40);
    draw_to(110, 40);
    for (int x = 100; x <= 110; ++x) EXPECT_TRUE(pixel_at(page(), x, 40)) << x;
    EXPECT_FALSE(pixel_at(page(), 111, 40));
}

TEST(RedrawMonitor, DrawsTheFrameAndStartsTheStripAtTheLeftOfTheBaseline) {
    reset_shared_state();
    ps.cy = 3;
    ps.ry = rhythm::sinus;
    ps.p_wave_shape = 1;
    pen.x = 500;
    pen.y = 7;
    TraceRecorder rec;
    redraw_monitor();
    EXPECT_EQ(row_text(page(), 22), "    Vantrel! Disk            Elapsed time: 3 min.");
    EXPECT_TRUE(pixel_at(page(), 629, 50)); // the monitor box
    ASSERT_FALSE(rec.segments().empty());
    const auto& first = rec.segments().front();
    EXPECT_EQ(first.x1, 10);
    EXPECT_EQ(first.y1, 40);
    EXPECT_GT(pen.x, kStripEnd);
}

} // namespace
} // namespace vantrel
