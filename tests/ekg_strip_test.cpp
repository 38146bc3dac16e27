// The rhythm strips: what each rhythm draws, where it measures the rate, and that every strip
// ends inside the page whatever the trace parameters are.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "monitor/ekg_strip.h"
#include "monitor/ekg_trace.h"
#include "trace_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {
namespace {

using test::Segment;
using test::TraceRecorder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The neutral patient after the rhythm selection: rr 30, stl 9, pr 8, shape codes 1.
void neutral_patient(i16 rhythm_code, i16 p_wave = 1) {
    reset_shared_state();
    ps.ry = rhythm_code;
    ps.rr = 30;
    ps.stl = 9;
    ps.pr = 8;
    ps.qrs = ps.t = ps.st = 1;
    ps.p_wave_shape = p_wave;
    ps.au = ps.ct = 1;
    ps.cb = 0;
}

std::vector<Segment> draw_strip() {
    TraceRecorder rec;
    pen.x = kTraceLeft;
    pen.y = kBaseline;
    draw_rhythm_strip();
    return rec.segments();
}

// Starts of the parts whose first stroke is unmistakable in a strip of shape codes 1.
std::vector<float> starts_where(const std::vector<Segment>& segs, float dx, float dy) {
    std::vector<float> xs;
    for (const auto& s : segs)
        if (s.dx() == dx && s.dy() == dy) xs.push_back(s.x1);
    return xs;
}
std::vector<float> p_wave_starts(const std::vector<Segment>& s) {
    return starts_where(s, 1, -3);
}
std::vector<float> qrs_starts(const std::vector<Segment>& segs) {
    std::vector<float> xs;
    for (const auto& s : segs)
        if (s.dx() == 2 && s.dy() <= -20) xs.push_back(s.x1);
    return xs;
}

TEST(SinusRhythm, TheNeutralPatientBeatsEvery74StepsWithPWaves) {
    neutral_patient(rhythm::sinus, 1);
    const auto segs = draw_strip();
    EXPECT_EQ(ps.heart_rate, 4000.0f / 74.0f);
    EXPECT_EQ(static_cast<int>(ps.heart_rate), 54);
    const auto ps_ = p_wave_starts(segs);
    ASSERT_EQ(ps_.size(), 9u); // 15, 89, ... 607
    for (std::size_t i = 0; i < ps_.size(); ++i) EXPECT_EQ(ps_[i], 15.0f + 74.0f * i);
    const auto q = qrs_starts(segs);
    ASSERT_EQ(q.size(), 9u); // the ninth QRS, begun at 622, is squeezed and ends the strip
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(q[i], 30.0f + 74.0f * i);
    EXPECT_GT(pen.x, kStripEnd);
}

TEST(SinusRhythm, WithoutPWavesTheBeatIs59Steps) {
    neutral_patient(rhythm::sinus, 0);
    const auto segs = draw_strip();
    EXPECT_EQ(ps.heart_rate, 4000.0f / 59.0f);
    EXPECT_EQ(static_cast<int>(ps.heart_rate), 67);
    EXPECT_TRUE(p_wave_starts(segs).empty());
    const auto q = qrs_starts(segs);
    ASSERT_GE(q.size(), 10u);
    EXPECT_EQ(q[0], 15.0f);
    EXPECT_EQ(q[1], 74.0f);
}

TEST(SinusRhythm, ZeroPauseDrawsBeatsBackToBack) {
    neutral_patient(rhythm::sinus, 1);
    ps.rr = 0;
    const auto segs = draw_strip();
    EXPECT_EQ(ps.heart_rate, 4000.0f / 44.0f);
    const auto p = p_wave_starts(segs);
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[1] - p[0], 44.0f);
    EXPECT_TRUE(std::any_of(segs.begin(), segs.end(), [](const Segment& s) {
        return s.dx() == 0 && s.x1 == 59; // the zero-length pause after the first T
    }));
}

// A strip that ends before its first measurement leaves the rate of the last minute.
TEST(HeartRate, KeptWhenTheStripEndsBeforeItsFirstMeasurement) {
    struct Case {
        const char* name;
        i16 rhythm;
        void (*adjust)();
    };
    const Case cases[] = {
        {"sinus beat longer than the strip", rhythm::sinus, [] { ps.rr = 700; }},
        {"2:1 block cycle longer than the strip", rhythm::block_2_to_1, [] { ps.rr = 700; }},
        {"code 0", rhythm::shocked, [] {}},
        {"code 9", rhythm::no_p_waves, [] {}},
        {"code 10", rhythm::no_tracing, [] {}},
        {"code -1", -1, [] {}},
    };
    for (const Case& c : cases) {
        neutral_patient(c.rhythm);
        c.adjust();
        ps.heart_rate = 77;
        const auto segs = draw_strip();
        EXPECT_EQ(ps.heart_rate, 77) << c.name;
        if (c.rhythm < 1 || c.rhythm > 8) {
            EXPECT_TRUE(segs.empty()) << c.name;
        }
    }
}

TEST(HeartRate, WhereEachRhythmMeasuresIt) {
    struct Case {
        i16 rhythm;
        float cb;
        float expected;
    };
    const Case cases[] = {
        {rhythm::v_fib, 0, 0},
        {rhythm::v_tach, 0, 4000.0f / 18.0f},
        {rhythm::asystole, 0, 0},
        {rhythm::agonal, 0, 0},
        {rhythm::atrial_fib, 0.1f, 4000.0f / (150.0f * 0.1f + 24.0f)},
        {rhythm::atrial_fib, 0, 4000.0f / 24.0f},
        {rhythm::sinus, 0, 4000.0f / 74.0f},
        // P to P: P 15 + QRS 5 + ST 13 + T 11 + pause 30 = 74; two P waves per beat.
        {rhythm::block_2_to_1, 0, 4000.0f / 148.0f},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            neutral_patient(c.rhythm);
            ps.cb = c.cb;
            ps.heart_rate = 77;
            draw_strip();
            EXPECT_EQ(ps.heart_rate, c.expected) << "rhythm " << c.rhythm;
        }
    }
}

TEST(Asystole, NeverDrawsAComplex) {
    for (int i = 0; i < 200; ++i) {
        neutral_patient(rhythm::asystole);
        const auto segs = draw_strip();
        for (const auto& s : segs) {
            ASSERT_GE(s.y2, 39);
            ASSERT_LE(s.y2, 41);
            if (s.x2 < kTraceRightLimit) {
                ASSERT_GE(s.dx(), 12);
                ASSERT_LE(s.dx(), 21);
            }
        }
        EXPECT_GT(pen.x, kStripEnd);
    }
}

// Exactly one 29-step complex per strip, starting between x = 191 and 211.
TEST(AgonalRhythm, OneWideComplexPerStripAfterX190) {
    float earliest = 1000, latest = 0;
    for (int i = 0; i < 500; ++i) {
        neutral_patient(rhythm::agonal);
        const auto segs = draw_strip();
        int complexes = 0;
        for (std::size_t k = 0; k < segs.size(); ++k) {
            if (segs[k].dy() != -18) continue;
            ++complexes;
            ASSERT_LE(k + 8, segs.size());
            const float start = segs[k].x1;
            earliest = std::min(earliest, start);
            latest = std::max(latest, start);
            EXPECT_EQ(segs[k + 7].x2 - start, 29);
            EXPECT_EQ(segs[k + 7].y2, 40);
        }
        EXPECT_EQ(complexes, 1);
        for (const auto& s : segs) ASSERT_LE(s.y2, 40 + 2 + 18 + 30 + 5 + 3); // nothing else
    }
    EXPECT_GE(earliest, 191);
    EXPECT_LE(latest, 211);
    EXPECT_LT(earliest, 196); // the whole range is used
    EXPECT_GT(latest, 206);
}

TEST(VentricularTachycardia, WideComplexesBackToBack) {
    neutral_patient(rhythm::v_tach);
    const auto segs = draw_strip();
    // Wide complex (5 strokes), then (3, y - 3) and (3, to 40): 7 strokes per 18 steps.
    ASSERT_GE(segs.size(), 14u);
    EXPECT_EQ(segs[7].x1, 28);
    EXPECT_EQ(segs[6].y2, 40);
    EXPECT_EQ(segs[5].dy(), -3);
    EXPECT_GE(segs.size() / 7, 33u);
}

TEST(AtrialFibrillation, NoPWavesIrregularPausesAndRrStored) {
    std::vector<float> gaps;
    for (int i = 0; i < 50; ++i) {
        neutral_patient(rhythm::atrial_fib, 1);
        ps.cb = 0.2f; // pauses of 30 to 49 steps
        const auto segs = draw_strip();
        EXPECT_TRUE(p_wave_starts(segs).empty());
        const auto q = qrs_starts(segs);
        ASSERT_GE(q.size(), 2u);
        EXPECT_GE(q[0], 13);
        for (std::size_t k = 1; k < q.size(); ++k) gaps.push_back(q[k] - q[k - 1]);
        EXPECT_GE(ps.rr, 30);
        EXPECT_LT(ps.rr, 50);
        EXPECT_EQ(ps.rr, std::floor(ps.rr));
        // Before the first complex only the jittering baseline: 3-step strides at 38 to 41.
        for (const auto& s : segs) {
            if (s.x1 >= q[0]) break;
            EXPECT_EQ(s.dx(), 3);
            EXPECT_GE(s.y2, 38);
            EXPECT_LE(s.y2, 41);
        }
    }
    const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_GT(*hi - *lo, 10); // irregular
}

// The P waves come at an even spacing, and every second one is followed by a QRS.
TEST(TwoToOneBlock, EverySecondPWaveIsConducted) {
    for (int i = 0; i < 30; ++i) {
        neutral_patient(rhythm::block_2_to_1, 1);
        const auto segs = draw_strip();
        const auto p = p_wave_starts(segs);
        const auto q = qrs_starts(segs);
        ASSERT_GE(p.size(), 4u);
        for (std::size_t k = 1; k < p.size(); ++k) EXPECT_EQ(p[k] - p[k - 1], 74);
        for (std::size_t k = 0; k < q.size(); ++k) EXPECT_EQ(q[k], p[2 * k] + 15);
        EXPECT_LE(p[0], 10 + 30);
    }
}

// Ventricles at 17 to 19 a minute; P waves at their own spacing of V / 2.65 steps.
TEST(CompleteBlock, ShowsARateOf17To19AndIndependentPWaves) {
    bool seen[20] = {};
    for (int i = 0; i < 300; ++i) {
        neutral_patient(rhythm::complete_block, 1);
        const auto segs = draw_strip();
        const int shown = static_cast<int>(ps.heart_rate);
        ASSERT_GE(shown, 17);
        ASSERT_LE(shown, 19);
        seen[shown] = true;
        const float v = std::round(4000.0f / ps.heart_rate);
        EXPECT_FLOAT_EQ(ps.rr, v / 2.65f);
        const auto p = p_wave_starts(segs);
        ASSERT_GE(p.size(), 4u);
        for (std::size_t k = 1; k < p.size(); ++k) {
            const float d = p[k] - p[k - 1];
            const bool one = std::abs(d - ps.rr) < 1, two = std::abs(d - 2 * ps.rr) < 1;
            EXPECT_TRUE(one || two) << "P to P " << d << " with rr " << ps.rr;
        }
        const auto q = qrs_starts(segs);
        ASSERT_GE(q.size(), 2u);
        for (std::size_t k = 1; k < q.size(); ++k) {
            EXPECT_GT(q[k] - q[k - 1], v);
            EXPECT_LE(q[k] - q[k - 1], v + 1 + 15); // delayed at most by a P wave in its way
        }
    }
    EXPECT_TRUE(seen[17] && seen[18] && seen[19]);
}

TEST(VentricularFibrillation, IrregularWavesFromFineToCoarse) {
    struct Case {
        float au, ct;
        float max_swing; // largest distance from the baseline
    };
    const Case cases[] = {{0.5f, 1, 8}, {1, 1, 30}, {2, 2, 45}};
    for (const Case& c : cases) {
        float swing = 0;
        for (int i = 0; i < 50; ++i) {
            neutral_patient(rhythm::v_fib);
            ps.au = c.au;
            ps.ct = c.ct;
            ps.heart_rate = 77;
            const auto segs = draw_strip();
            EXPECT_EQ(ps.heart_rate, 0);
            EXPECT_GT(pen.x, kStripEnd);
            for (const auto& s : segs) {
                swing = std::max(swing, std::abs(s.y2 - 40));
                ASSERT_LE(s.dx(), 3) << "no fibrillation stroke is wider than 3 steps";
                ASSERT_LE(s.x2, kTraceRightLimit);
            }
        }
        EXPECT_LE(swing, c.max_swing) << "au " << c.au;
        EXPECT_GT(swing, c.max_swing / 4) << "au " << c.au;
    }
}

// Parameters the model never produces: every strip still ends, within the page, under the
// segment budget, with a finite rate.
TEST(StripLimits, BadParametersNeverHangOrLeaveThePage) {
    struct Bad {
        const char* name;
        void (*set)();
    };
    const Bad cases[] = {
        {"rr 0", [] { ps.rr = 0; }},
        {"rr NaN", [] { ps.rr = kNaN; }},
        {"rr negative", [] { ps.rr = -50; }},
        {"rr huge", [] { ps.rr = 1e30f; }},
        {"rr infinite", [] { ps.rr = kInf; }},
        {"stl NaN", [] { ps.stl = kNaN; }},
        {"stl far negative", [] { ps.stl = -1e9f; }},
        {"pr NaN", [] { ps.pr = kNaN; }},
        {"no parts at all",
         [] {
             ps.p_wave_shape = 0;
             ps.qrs = 0;
             ps.st = 9;
             ps.t = -3;
             ps.rr = kNaN;
         }},
        {"no parts, pause 0",
         [] {
             ps.p_wave_shape = 0;
             ps.qrs = 7;
             ps.st = 0;
             ps.t = 0;
             ps.rr = 0;
         }},
        {"cb NaN", [] { ps.cb = kNaN; }},
        {"cb negative", [] { ps.cb = -1; }},
        {"cb -0.16", [] { ps.cb = -0.16f; }},
        {"cb huge", [] { ps.cb = 1e30f; }},
        {"au, ct NaN", [] { ps.au = ps.ct = kNaN; }},
        {"au, ct huge", [] { ps.au = ps.ct = 1e30f; }},
    };
    for (const Bad& c : cases) {
        for (i16 code = 1; code <= 8; ++code) {
            for (int i = 0; i < 5; ++i) {
                neutral_patient(code, 1);
                c.set();
                const auto segs = draw_strip();
                EXPECT_LE(pen.segments, kMaxStripSegments) << c.name << ", rhythm " << code;
                EXPECT_TRUE(std::isfinite(ps.heart_rate)) << c.name << ", rhythm " << code;
                for (const auto& s : segs) {
                    ASSERT_TRUE(std::isfinite(s.x2) && std::isfinite(s.y2)) << c.name;
                    ASSERT_GE(s.x2, s.x1) << c.name;
                    ASSERT_LE(s.x2, kTraceRightLimit) << c.name;
                }
            }
        }
    }
}

// The budget is a guard, not a limit on real strips: the busiest valid strips stay far below.
TEST(StripLimits, ValidParametersStayFarBelowTheSegmentBudget) {
    int most = 0;
    for (int i = 0; i < 4000; ++i) {
        const i16 code = static_cast<i16>(1 + i % 8);
        neutral_patient(code, static_cast<i16>(i % 3));
        ps.qrs = static_cast<i16>(1 + (i / 8) % 5);
        ps.t = static_cast<i16>(1 + (i / 40) % 6);
        ps.st = static_cast<i16>(1 + (i / 240) % 3);
        ps.rr = static_cast<float>((i * 7) % 120);
        ps.stl = static_cast<float>((i * 3) % 40);
        ps.pr = static_cast<float>(i % 25);
        ps.cb = static_cast<float>(i % 11) / 10.0f;
        ps.au = static_cast<float>(i % 17) / 8.0f;
        draw_strip();
        EXPECT_GT(pen.x, kStripEnd) << "a valid strip reaches the right edge";
        most = std::max(most, pen.segments);
    }
    EXPECT_LT(most, kMaxStripSegments / 4);
}

} // namespace
} // namespace vantrel
