#include "base/patient_state.h"
#include "base/run_state.h"
#include "physiology/rhythm.h"
#include "platform/console.h"
#include "platform/frontend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vantrel {
namespace {

// Derived parameters of a neutral adult in sinus rhythm, as the time step leaves them.
void neutral_heart() {
    reset_shared_state();
    reset_platform();
    ps.cy = 0;
    ps.ry = rhythm::sinus;
    ps.au = 1.0f;
    ps.ct = 1.0f;
    ps.fv = 1.0f;
    ps.dr = ps.cb = ps.fp = 0.0f;
    ps.k = 4.0f;
    ps.bp = 122.5f;
}

void seed(unsigned long long n) {
    set_run_seed(true, n);
    randomize(0.0);
}

TEST(TraceParameters, Table) {
    struct Case {
        const char* what;
        void (*set)();
        float rr, stl, pr;
        i16 qrs, t, st;
    } cases[] = {
        {"neutral adult", [] {}, 30, 9, 8, 1, 1, 1},
        {"child", [] { ps.wt = 10.0f; }, 23, 6, 7, 1, 1, 1},
        {"infant", [] { ps.wt = 5.0f; }, 16, 4, 5, 1, 1, 1},
        {"slow pacemaker", [] { ps.au = 0.5f; }, 62, 21, 18, 1, 3, 1},
        {"fast pacemaker", [] { ps.au = 1.25f; }, 12, 3, 3, 1, 2, 1},
        {"overfilled", [] { ps.fv = 1.5f; }, 20, 6, 6, 1, 1, 1},
        {"overfilled but slow",
         [] {
             ps.fv = 1.5f;
             ps.au = 0.625f;
         },
         52, 18, 16, 1, 3, 1},
        {"first-degree block", [] { ps.cb = 0.3f; }, 30, 9, 16, 1, 1, 1},
        {"wide block", [] { ps.cb = 0.6f; }, 30, 9, 23, 5, 1, 1},
        {"complete block", [] { ps.cb = 1.0f; }, 30, 9, 24, 4, 1, 1},
        {"hyperkalaemia", [] { ps.k = 6.0f; }, 30, 9, 8, 1, 4, 1},
        {"severe hyperkalaemia", [] { ps.k = 7.0f; }, 30, 9, 8, 5, 4, 1},
        {"hypokalaemia", [] { ps.k = 2.5f; }, 30, 9, 8, 1, 3, 1},
        {"severe hypokalaemia", [] { ps.k = 2.0f; }, 30, 9, 8, 1, 5, 1},
        {"hypercalcaemia", [] { ps.ca = 14.0f; }, 30, 6, 8, 1, 2, 1},
        {"hypocalcaemia", [] { ps.ca = 5.0f; }, 30, 15, 8, 1, 3, 1},
        {"severe hypocalcaemia", [] { ps.ca = 4.0f; }, 22, 18, 8, 1, 6, 1},
        {"damage", [] { ps.ad = 0.2f; }, 30, 9, 8, 2, 1, 3},
        {"heavy damage", [] { ps.ad = 0.35f; }, 30, 9, 8, 3, 1, 3},
        {"deep cold", [] { ps.temp = 90.0f; }, 52, 24, 16, 5, 3, 2},
        {"no automaticity left",
         [] {
             ps.au = 0.0f;
             ps.fv = 3.0f;
         },
         102, 33, 24, 1, 3, 1},
    };
    for (const Case& c : cases) {
        neutral_heart();
        c.set();
        set_trace_parameters();
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(ps.rr, c.rr);
        EXPECT_FLOAT_EQ(ps.stl, c.stl);
        EXPECT_FLOAT_EQ(ps.pr, c.pr);
        EXPECT_EQ(ps.qrs, c.qrs);
        EXPECT_EQ(ps.t, c.t);
        EXPECT_EQ(ps.st, c.st);
    }
}

TEST(TraceParameters, StayInRangeOverAWideSweep) {
    for (float au : {0.0f, 0.3f, 0.9f, 2.0f, 5.0f})
        for (float cb : {0.0f, 0.5f, 3.0f})
            for (float temp : {70.0f, 93.0f, 98.6f})
                for (float ca : {0.0f, 4.0f, 12.0f, 30.0f}) {
                    neutral_heart();
                    ps.au = au;
                    ps.cb = cb;
                    ps.temp = temp;
                    ps.ca = ca;
                    set_trace_parameters();
                    EXPECT_GE(ps.rr, 0.0f);
                    EXPECT_GE(ps.stl, 0.0f);
                    EXPECT_EQ(ps.stl, std::floor(ps.stl));
                    EXPECT_GE(ps.pr, 0.0f);
                    EXPECT_LE(ps.pr, 24.0f);
                }
}

TEST(SelectRhythm, NeutralPatientIsInSinusRhythm) {
    neutral_heart();
    ps.rr = ps.stl = ps.pr = -1.0f;
    ps.ry = rhythm::no_tracing; // a case file's code never survives the first minute
    select_rhythm();
    EXPECT_EQ(ps.ry, rhythm::sinus);
    EXPECT_FLOAT_EQ(ps.rr, 30.0f);
    EXPECT_FLOAT_EQ(ps.stl, 9.0f);
    EXPECT_FLOAT_EQ(ps.pr, 8.0f);
}

// Each random draw is made only where the selection needs it: a draw too many or too few
// shifts every later random event of the case.
TEST(SelectRhythm, DrawsOnlyWhereNeeded) {
    struct Case {
        const char* what;
        void (*set)();
        int draws;
        i16 ry;
    } cases[] = {
        {"fibrillation",
         [] {
             ps.ry = rhythm::v_fib;
             ps.fp = 0.9f;
         },
         0, rhythm::v_fib},
        {"tachycardia holding",
         [] {
             ps.ry = rhythm::v_tach;
             ps.au = 0.5f;
         },
         1, rhythm::v_tach},
        {"sinus", [] {}, 2, rhythm::sinus},
        {"agonal",
         [] {
             ps.ad = 0.5f;
             ps.au = 0.3f;
         },
         2, rhythm::agonal},
        {"asystole holding", [] { ps.ry = rhythm::asystole; }, 3, rhythm::asystole},
        {"atrial fibrillation holding",
         [] {
             ps.ry = rhythm::atrial_fib;
             ps.cb = 0.8f;
         },
         2, rhythm::atrial_fib},
    };
    for (const Case& c : cases) {
        neutral_heart();
        c.set();
        seed(21);
        select_rhythm();
        const float after = random();
        seed(21);
        for (int i = 0; i < c.draws; ++i) random();
        EXPECT_EQ(after, random()) << c.what;
        EXPECT_EQ(ps.ry, c.ry) << c.what;
    }
}

// The share of `minutes` in which `set` followed by the selection gives rhythm `ry`.
double share(int minutes, const std::function<void()>& set, i16 ry) {
    int hits = 0;
    for (int m = 0; m < minutes; ++m) {
        set();
        select_rhythm();
        if (ps.ry == ry) ++hits;
    }
    return static_cast<double>(hits) / minutes;
}

TEST(SelectRhythm, FailingPacemakerStopsTheHeartHalfTheTime) {
    neutral_heart();
    seed(5);
    // Even in fibrillation: the pacemaker test comes first.
    EXPECT_NEAR(share(
                    4000,
                    [] {
                        ps.ry = rhythm::v_fib;
                        ps.au = 0.1f;
                    },
                    rhythm::asystole),
                0.5, 0.03);
}

TEST(SelectRhythm, FibrillationNeverEndsByItself) {
    neutral_heart();
    seed(6);
    for (float au : {0.2f, 0.5f, 1.0f, 3.0f})
        for (float fp : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(share(
                          300,
                          [&] {
                              ps.ry = rhythm::v_fib;
                              ps.au = au;
                              ps.fp = fp;
                          },
                          rhythm::v_fib),
                      1.0)
                << "au " << au << " fp " << fp;
        }
}

TEST(SelectRhythm, TachycardiaHoldsWithAGoodPacemaker) {
    neutral_heart();
    seed(7);
    EXPECT_EQ(share(
                  300,
                  [] {
                      ps.ry = rhythm::v_tach;
                      ps.au = 0.5f;
                  },
                  rhythm::v_tach),
              1.0);
    EXPECT_EQ(share(
                  300,
                  [] {
                      ps.ry = rhythm::v_tach;
                      ps.au = 0.35f;
                  },
                  rhythm::sinus),
              1.0);
    EXPECT_EQ(share(
                  300,
                  [] {
                      ps.ry = rhythm::v_tach;
                      ps.au = 0.35f;
                      ps.cb = 0.5f;
                  },
                  rhythm::block_2_to_1),
              1.0);
}

TEST(SelectRhythm, FibrillationAndTachycardiaByChance) {
    neutral_heart();
    seed(8);
    const auto organised = [](float fp, float ca) {
        return [=] {
            ps.ry = rhythm::sinus;
            ps.fp = fp;
            ps.ca = ca;
        };
    };
    EXPECT_NEAR(share(6000, organised(0.2f, 8.0f), rhythm::v_fib), 0.2, 0.02);
    EXPECT_NEAR(share(6000, organised(0.2f, 8.0f), rhythm::v_tach), 0.8 * 0.1, 0.015);
    EXPECT_NEAR(share(6000, organised(0.2f, 17.0f), rhythm::v_tach), 0.8 * 0.2, 0.02);
    // Above 0.3 one minute in ten of those left turns into atrial fibrillation.
    EXPECT_NEAR(share(6000, organised(0.4f, 8.0f), rhythm::atrial_fib), 0.6 * 0.8 * 0.1, 0.015);

    // A long arrest in a nominally organised rhythm pushes towards fibrillation.
    const auto long_arrest = [] {
        ps.ry = rhythm::sinus;
        ps.cy = 20;
        ps.bp = 0.0f;
        ps.dwn = 12;
        ps.fp = 0.0f;
    };
    EXPECT_NEAR(share(6000, long_arrest, rhythm::v_fib), 12.0 / 90.0, 0.015);
}

TEST(SelectRhythm, LeavingAsystole) {
    struct Case {
        const char* what;
        float epic, tatr, bic, au;
        double leave;
    } cases[] = {
        {"nothing given", 0.0f, 0.0f, 24.0f, 1.0f, 0.0},
        {"after epinephrine", 10.0f, 0.0f, 24.0f, 1.0f, 0.2},
        {"after epinephrine and atropine", 10.0f, 0.03f, 24.0f, 1.0f, 0.56},
        {"acidosis works against it", 10.0f, 0.0f, 16.0f, 1.0f, 0.1},
        {"the pacemaker must be able to take over", 10.0f, 0.03f, 24.0f, 0.25f, 0.0},
    };
    for (const Case& c : cases) {
        neutral_heart();
        seed(9);
        const double left = 1.0 - share(
                                      5000,
                                      [&] {
                                          ps.ry = rhythm::asystole;
                                          ps.fp = 0.0f;
                                          ps.epic = c.epic;
                                          ps.tatr = c.tatr;
                                          ps.bic = c.bic;
                                          ps.au = c.au;
                                      },
                                      rhythm::asystole);
        EXPECT_NEAR(left, c.leave, 0.025) << c.what;
    }
}

TEST(SelectRhythm, AsystoleHalvesTheFibrillationChance) {
    neutral_heart();
    seed(10);
    ps.ry = rhythm::asystole;
    ps.fp = 0.1f;
    select_rhythm();
    EXPECT_FLOAT_EQ(ps.fp, -0.05f); // kept in the record; the next minute recomputes it

    const auto asystole = [] {
        ps.ry = rhythm::asystole;
        ps.fp = 0.6f;
    };
    EXPECT_NEAR(share(6000, asystole, rhythm::v_fib), 0.2, 0.02);
}

TEST(SelectRhythm, BlocksAndAtrialFibrillationPersistence) {
    struct Case {
        i16 from;
        float cb;
        i16 to;
    } cases[] = {
        {rhythm::sinus, 0.4f, rhythm::sinus},
        {rhythm::sinus, 0.5f, rhythm::block_2_to_1},
        {rhythm::block_2_to_1, 0.7f, rhythm::block_2_to_1},
        {rhythm::sinus, 0.8f, rhythm::complete_block},
        {rhythm::complete_block, 0.1f, rhythm::sinus},
        {rhythm::shocked, 0.0f, rhythm::sinus},
        {rhythm::agonal, 0.0f, rhythm::sinus},
        {rhythm::atrial_fib, 0.9f, rhythm::atrial_fib},
        {rhythm::no_p_waves, 0.0f, rhythm::sinus},
    };
    for (const Case& c : cases) {
        neutral_heart();
        seed(11);
        ps.ry = c.from;
        ps.cb = c.cb;
        select_rhythm();
        EXPECT_EQ(ps.ry, c.to) << "from " << c.from << " with block " << c.cb;
    }
}

TEST(SelectRhythm, AgonalAndAsystoleFromTheParameters) {
    neutral_heart();
    seed(12);
    ps.ad = 0.46f;
    ps.au = 0.3f;
    select_rhythm();
    EXPECT_EQ(ps.ry, rhythm::agonal);

    neutral_heart();
    ps.au = 0.25f;
    ps.rr = 77.0f;
    select_rhythm();
    EXPECT_EQ(ps.ry, rhythm::asystole);
    EXPECT_FLOAT_EQ(ps.rr, 77.0f); // no trace parameters for a flat line
}

TEST(SelectRhythm, LocalValues) {
    neutral_heart();
    EXPECT_FLOAT_EQ(acid_offset(), 0.0f);
    ps.bic = 12.0f;
    EXPECT_FLOAT_EQ(acid_offset(), 12.0f);
    ps.bic = 30.0f;
    EXPECT_FLOAT_EQ(acid_offset(), 6.0f);

    struct Case {
        i16 cy, ry;
        float bp;
        i16 dwn;
        float push;
    } cases[] = {
        {11, rhythm::sinus, 12.0f, 9, 0.1f},  {10, rhythm::sinus, 12.0f, 9, 0.0f},
        {11, rhythm::agonal, 12.0f, 9, 0.0f}, {11, rhythm::sinus, 13.0f, 9, 0.0f},
        {11, rhythm::sinus, 12.0f, 8, 0.0f},  {30, rhythm::complete_block, 0.0f, 12, 12.0f / 90.0f},
    };
    for (const Case& c : cases) {
        neutral_heart();
        ps.cy = c.cy;
        ps.ry = c.ry;
        ps.bp = c.bp;
        ps.dwn = c.dwn;
        EXPECT_FLOAT_EQ(arrest_push(), c.push)
            << c.cy << " " << c.ry << " " << c.bp << " " << c.dwn;
    }
}

} // namespace
} // namespace vantrel
