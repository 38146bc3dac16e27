// The three vital-sign lines under the monitor strip.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "monitor/vital_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vantrel {
namespace {

// A patient with a good pressure and nothing wrong, in sinus rhythm.
void well_patient() {
    reset_shared_state();
    ps.clock_hour = 9;
    ps.clock_minute = 5;
    ps.heart_rate = 72;
    ps.bp = 118;
    ps.ry = rhythm::sinus;
    ps.dwn = 0;
    ps.cns = 0;
    ps.temp = 98.6f;
    ps.narc = 0;
    ps.sgl = 100;
    ps.fv = 1;
    ps.fp = 0;
    ps.hyp = 0;
    ps.bic = 24;
}

TEST(VitalLineOne, ClockRateAndPulse) {
    struct Case {
        i16 hour, minute;
        float rate, bp;
        const char* expected;
    };
    const Case cases[] = {
        {9, 5, 72, 118, "TIME: 9:05   RATE = 72   GOOD PULSE"},
        {14, 5, 54, 80, "TIME: 14:05   RATE = 54   GOOD PULSE"},
        {23, 59, 222, 90, "TIME: 23:59   RATE = 222   GOOD PULSE"},
        {0, 0, 0, 0, "TIME: 0:00   RATE = 0   NO PULSE"},
        {12, 10, 40, 1.99f, "TIME: 12:10   RATE = 40   NO PULSE"},
        {12, 10, 40, 2, "TIME: 12:10   RATE = 40   FAINT PULSE"},
        {12, 10, 40, 33.9f, "TIME: 12:10   RATE = 40   FAINT PULSE"},
        {12, 10, 40, 34, "TIME: 12:10   RATE = 40   WEAK PULSE"},
        {12, 10, 40, 69.9f, "TIME: 12:10   RATE = 40   WEAK PULSE"},
        {12, 10, 40, 70, "TIME: 12:10   RATE = 40   GOOD PULSE"},
    };
    for (const Case& c : cases) {
        well_patient();
        ps.clock_hour = c.hour;
        ps.clock_minute = c.minute;
        ps.heart_rate = c.rate;
        ps.bp = c.bp;
        compose_vital_lines();
        EXPECT_EQ(run.vital_line_1, c.expected);
    }
}

TEST(VitalLineTwo, NoMeasurablePressure) {
    struct Case {
        float bp;
        const char* expected;
    };
    const Case cases[] = {
        {0, "C.P.R. IS BEING DONE."},
        {1.99f, "C.P.R. IS BEING DONE."},
        {2, "NO B.P.   NO RESP.   UNRESPONSIVE"},
        {29.9f, "NO B.P.   NO RESP.   UNRESPONSIVE"},
    };
    for (const Case& c : cases) {
        well_patient();
        ps.bp = c.bp;
        compose_vital_lines();
        EXPECT_EQ(run.vital_line_2, c.expected) << "bp " << c.bp;
    }
}

// The shown systolic is bp plus a random 0 to 4, truncated; the diastolic follows its rules.
TEST(VitalLineTwo, PressureReadingWithTheDiastolicRules) {
    struct Case {
        float bp;
        const char* diastolic;
    };
    const Case cases[] = {
        {30, "0"},   {45, "0"},   {59.5f, "0"}, {60, "20"},   {118, "78"},
        {130, "90"}, {131, "91"}, {150, "100"}, {200, "125"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 40; ++i) {
            well_patient();
            ps.bp = c.bp;
            compose_vital_lines();
            const std::string& line = run.vital_line_2;
            const auto slash = line.find('/');
            ASSERT_EQ(line.substr(0, 4), "BP= ") << line;
            const float shown = std::stof(line.substr(4, slash - 4));
            EXPECT_GE(shown, std::floor(c.bp)) << line;
            EXPECT_LE(shown, std::floor(c.bp + 4.999f)) << line;
            const std::string rest = c.bp < 60 ? "  GOOD RESP.  STUPOROUS" : "  GOOD RESP.  AWAKE";
            EXPECT_EQ(line.substr(slash + 1), std::string(c.diastolic) + rest) << line;
        }
    }
}

TEST(VitalLineTwo, RespirationAndResponsivenessLevels) {
    struct Case {
        const char* name;
        void (*set)();
        const char* words;
    };
    const Case cases[] = {
        {"well", [] {}, "GOOD RESP.  AWAKE"},
        {"low pressure", [] { ps.bp = 59; }, "GOOD RESP.  STUPOROUS"},
        {"down 1", [] { ps.dwn = 1; }, "GOOD RESP.  STUPOROUS"},
        {"down 4", [] { ps.dwn = 4; }, "SHALLOW RESP.  STUPOROUS"},
        {"down 5", [] { ps.dwn = 5; }, "SHALLOW RESP.  OCC. MOTION"},
        {"down 6", [] { ps.dwn = 6; }, "OCC. RESP.  OCC. MOTION"},
        {"down 8", [] { ps.dwn = 8; }, "OCC. RESP.  UNRESPONSIVE"},
        {"down 9", [] { ps.dwn = 9; }, "NO RESP.  UNRESPONSIVE"},
        {"brain 0.25", [] { ps.cns = 0.25f; }, "GOOD RESP.  STUPOROUS"},
        {"brain 0.35", [] { ps.cns = 0.35f; }, "SHALLOW RESP.  STUPOROUS"},
        {"brain 0.55", [] { ps.cns = 0.55f; }, "OCC. RESP.  OCC. MOTION"},
        {"brain 0.65", [] { ps.cns = 0.65f; }, "OCC. RESP.  UNRESPONSIVE"},
        {"brain 0.95", [] { ps.cns = 0.95f; }, "NO RESP.  UNRESPONSIVE"},
        {"fever 106", [] { ps.temp = 106; }, "SHALLOW RESP.  STUPOROUS"},
        {"fever 108", [] { ps.temp = 108; }, "SHALLOW RESP.  UNRESPONSIVE"},
        {"narcotic 0.2", [] { ps.narc = 0.2f; }, "GOOD RESP.  STUPOROUS"},
        {"narcotic 0.5", [] { ps.narc = 0.5f; }, "OCC. RESP.  UNRESPONSIVE"},
        {"glucose 48", [] { ps.sgl = 48; }, "GOOD RESP.  AWAKE"},
        {"glucose 40", [] { ps.sgl = 40; }, "GOOD RESP.  STUPOROUS"},
        {"glucose 10", [] { ps.sgl = 10; }, "GOOD RESP.  UNRESPONSIVE"},
        // Values the model never produces stay within the four words.
        {"narcotic huge", [] { ps.narc = 1e30f; }, "NO RESP.  UNRESPONSIVE"},
        {"narcotic negative", [] { ps.narc = -1; }, "GOOD RESP.  AWAKE"},
        {"narcotic NaN", [] { ps.narc = std::numeric_limits<float>::quiet_NaN(); },
         "NO RESP.  UNRESPONSIVE"},
        {"glucose far negative", [] { ps.sgl = -1e30f; }, "GOOD RESP.  UNRESPONSIVE"},
    };
    for (const Case& c : cases) {
        well_patient();
        c.set();
        compose_vital_lines();
        const std::string& line = run.vital_line_2;
        const auto words = line.find("  ");
        ASSERT_NE(words, std::string::npos) << c.name;
        EXPECT_EQ(line.substr(words + 2), c.words) << c.name;
        EXPECT_GE(run.resp_level, 1);
        EXPECT_LE(run.resp_level, 4);
        EXPECT_GE(run.alert_level, 1);
        EXPECT_LE(run.alert_level, 4);
    }
}

TEST(VitalLineTwo, LevelsAreKeptWhileThereIsNoPressure) {
    well_patient();
    ps.dwn = 6;
    compose_vital_lines();
    EXPECT_EQ(run.resp_level, 2);
    EXPECT_EQ(run.alert_level, 2);
    ps.dwn = 0;
    ps.bp = 10;
    compose_vital_lines();
    EXPECT_EQ(run.resp_level, 2);
    EXPECT_EQ(run.alert_level, 2);
}

TEST(VitalLineThree, RemarksInTheirOrder) {
    struct Case {
        const char* name;
        void (*set)();
        const char* expected;
        i16 hyp_after;
    };
    const Case cases[] = {
        {"nothing to say", [] {}, " ", 0},
        {"foaming hides the rest",
         [] {
             ps.fv = 1.6f;
             ps.fp = 0.2f;
             ps.hyp = 1;
         },
         "Resp Ther: Foaming in airway", 1},
        {"PVCs", [] { ps.fp = 0.2f; }, "PVC's at 8 per minute", 0},
        {"PVCs at the threshold", [] { ps.fp = 0.031f; }, "PVC's at 5 per minute", 0},
        {"no PVCs below it", [] { ps.fp = 0.03f; }, " ", 0},
        {"no PVCs in atrial fibrillation",
         [] {
             ps.fp = 0.2f;
             ps.ry = rhythm::atrial_fib;
         },
         " ", 0},
        {"PVCs hide the end of hyperventilation",
         [] {
             ps.fp = 0.2f;
             ps.hyp = 1;
         },
         "PVC's at 8 per minute", 1},
        {"hyperventilation ends", [] { ps.hyp = 1; }, "Resp Ther: I've stopped hyperventilating",
         0},
        {"still acid",
         [] {
             ps.hyp = 1;
             ps.bic = 19;
         },
         " ", 1},
        {"breathing shallow",
         [] {
             ps.hyp = 1;
             ps.dwn = 4;
         },
         " ", 1},
    };
    for (const Case& c : cases) {
        well_patient();
        c.set();
        compose_vital_lines();
        EXPECT_EQ(run.vital_line_3, c.expected) << c.name;
        EXPECT_EQ(ps.hyp, c.hyp_after) << c.name;
    }
}

// Without a pressure the levels are not recomputed: the last measured respiration decides.
TEST(VitalLineThree, HyperventilationEndsOnTheLastMeasuredRespiration) {
    for (i16 kept : {i16{4}, i16{3}}) {
        well_patient();
        ps.bp = 10;
        ps.hyp = 1;
        run.resp_level = kept;
        compose_vital_lines();
        EXPECT_EQ(ps.hyp, kept == 4 ? 0 : 1);
    }
}

} // namespace
} // namespace vantrel
