#include "drug_test_support.h"
#include "flow/main_loop.h"
#include "monitor/ekg_trace.h"
#include "physiology/rhythm.h"
#include "physiology/time_step.h"
#include "platform/console.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using test::Keys;

// A fresh run with the neutral patient of the record's defaults, beating at 70 in sinus rhythm.
void neutral_patient() {
    reset_shared_state();
    reset_platform();
    ps.cy = 0;
    ps.heart_rate = 70.0f;
    ps.ry = rhythm::sinus;
}

void derive_and_kinetics() {
    derive_heart_parameters();
    apply_drug_kinetics();
}

TEST(DeriveHeartParameters, NeutralPatientIsNeutral) {
    neutral_patient();
    ps.fv = ps.au = ps.ct = ps.dr = ps.cb = ps.fp = 7.0f; // thrown away: recomputed from scratch
    derive_and_kinetics();
    EXPECT_FLOAT_EQ(ps.fv, 1.0f);
    EXPECT_FLOAT_EQ(ps.au, 1.0f);
    EXPECT_FLOAT_EQ(ps.ct, 1.0f);
    EXPECT_FLOAT_EQ(ps.dr, 0.0f);
    EXPECT_FLOAT_EQ(ps.cb, 0.0f);
    EXPECT_FLOAT_EQ(ps.fp, 0.0f);
    EXPECT_FLOAT_EQ(ps.k, 4.0f);

    Keys keys("");
    end_of_minute_update();
    EXPECT_FLOAT_EQ(ps.bp, 122.5f);
}

TEST(DeriveHeartParameters, PotassiumFollowsBicarbonate) {
    struct Case {
        float tk, bic, k;
    } cases[] = {{4.0f, 24.0f, 4.0f},
                 {4.0f, 3.0f, 5.0f},
                 {5.0f, 45.0f, 4.0f},
                 {3.5f, 13.5f, 4.0f},
                 {6.0f, 34.5f, 5.5f}};
    for (const Case& c : cases) {
        neutral_patient();
        ps.tk = c.tk;
        ps.bic = c.bic;
        derive_heart_parameters();
        EXPECT_NEAR(ps.k, c.k, 1e-5f) << "tk " << c.tk << " bic " << c.bic;
    }
}

// Single disturbances of a neutral patient, worked by hand from the model's formulas.
TEST(DeriveHeartParameters, SingleDisturbances) {
    struct Case {
        const char* what;
        void (*set)();
        float fv, au, ct, dr, cb, fp;
    } cases[] = {
        {"potassium 7", [] { ps.tk = 7.0f; }, 1.0f, 0.9375f, 1.0f, 0.0625f, 1.0f / 3.0f, 0.003125f},
        {"temperature 90", [] { ps.temp = 90.0f; }, 1.0f, 1.0f - 4.0f / 22.0f, 1.0f - 2.0f / 15.0f,
         2.0f / 18.0f, 0.2f, 0.1f / 18.0f},
        {"calcium 4", [] { ps.ca = 4.0f; }, 1.0f, 0.75f, 1.0f - 16.0f / 49.0f, 16.0f / 42.25f, 0.0f,
         0.8f / 42.25f},
        {"calcium 14", [] { ps.ca = 14.0f; }, 1.0f, 1.0f + 4.0f / 15.0f,
         1.0f + 6.0f / 20.0f - 2.0f / 25.0f, 4.0f / 81.0f, 2.0f / 15.0f, 0.2f / 81.0f},
        {"bicarbonate 10", [] { ps.bic = 10.0f; }, 1.0f, 1.0f, 1.0f - 8.0f / 24.0f, 0.0f, 0.0f,
         0.0f},
        {"bicarbonate 18.5 raises contractility",
         [] {
             ps.bic = 18.5f;
             ps.tk = 4.0f - 5.5f / 21.0f;
         },
         1.0f, 1.0f, 1.0f + 0.5f / 24.0f, 0.0f, 0.0f, 0.0f},
        {"bicarbonate 8",
         [] {
             ps.bic = 8.0f;
             ps.tk = 3.0f;
         },
         1.0f, 0.95f, 1.0f - 10.0f / 24.0f, 1.0f / 9.0f, 0.0f, 0.1f / 18.0f},
        {"bicarbonate 8, hyperventilated",
         [] {
             ps.bic = 8.0f;
             ps.tk = 3.0f;
             ps.hyp = 1;
         },
         1.0f, 0.95f, 1.1f - 10.0f / 24.0f, 1.0f / 18.0f, 0.0f, 0.1f / 36.0f},
        {"bicarbonate 34",
         [] {
             ps.bic = 34.0f;
             ps.tk = 4.0f + 10.0f / 21.0f;
         },
         1.0f, 1.0f - 4.0f / 38.0f, 1.0f - 4.0f / 32.0f, 0.2f, 0.0f, 0.01f},
        {"glucose 10", [] { ps.sgl = 10.0f; }, 1.0f, 1.0f, 1.0f - 20.0f / 30.0f, 0.0f, 0.0f, 0.5f},
        {"epinephrine level 10", [] { ps.epic = 10.0f; }, 1.0f + 1.0f / 7.0f, 1.0f + 10.0f / 36.0f,
         1.4f, 0.0f, 0.0f, 0.0f},
        {"damage 0.3, at the edge of depression",
         [] {
             ps.ad = 0.3f;
             ps.imi = 1.0f;
         },
         1.0f, 1.0f - 0.17f - 0.3f, 1.0f, 0.9f, 0.6f, 0.045f},
        {"damage 0.4",
         [] {
             ps.ad = 0.4f;
             ps.imi = 1.0f;
         },
         1.0f, 1.0f - 0.34f - 0.4f, 1.0f - 1.5f * 0.22f, 1.2f, 0.8f, 0.06f},
        {"narcotic 3", [] { ps.narc = 3.0f; }, 0.0f, 1.0f, 0.25f, 0.0f, 0.0f, 0.0f},
        {"drug effects",
         [] {
             ps.ad = 0.1f;
             ps.dfe = 1.0f;
             ps.dea = -0.5f;
             ps.dec = 0.5f;
             ps.icb = 0.3f;
             ps.cbs = 3.0f;
             ps.dcb = 1.0f;
             ps.dfv = 0.5f;
         },
         1.5f, 0.5f, 1.5f, 0.6f, 0.9f, 0.03f},
    };
    for (const Case& c : cases) {
        neutral_patient();
        c.set();
        derive_heart_parameters();
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ps.fv, c.fv, 1e-5f);
        EXPECT_NEAR(ps.au, c.au, 1e-5f);
        EXPECT_NEAR(ps.ct, c.ct, 1e-5f);
        EXPECT_NEAR(ps.dr, c.dr, 1e-5f);
        EXPECT_NEAR(ps.cb, c.cb, 1e-5f);
        EXPECT_NEAR(ps.fp, c.fp, 1e-5f);
    }
}

TEST(DeriveHeartParameters, NothingStaysNegative) {
    neutral_patient();
    ps.dig = 0.5f;   // automaticity far below 0
    ps.narc = 20.0f; // contractility far below 0
    ps.epic = 12.0f; // block below 0
    ps.dfe = -3.0f;  // irritability below 0
    ps.isoproterenol_rate = 1.0f;
    derive_and_kinetics();
    for (float x : {ps.fp, ps.dr, ps.au, ps.ct, ps.cb}) EXPECT_GE(x, 0.0f);
}

TEST(DrugKinetics, EpinephrineInfusionCapsTheLevel) {
    neutral_patient();
    ps.epic = 5.0f;
    ps.epinephrine_rate = 0.2f;
    apply_drug_kinetics();
    EXPECT_FLOAT_EQ(ps.epic, 12.0f);
    Keys keys("");
    end_of_minute_update();
    EXPECT_FLOAT_EQ(ps.epic, 11.0f);

    neutral_patient(); // a bolus above the cap is not cut down without an infusion
    ps.epic = 15.0f;
    apply_drug_kinetics();
    EXPECT_FLOAT_EQ(ps.epic, 15.0f);
}

TEST(DrugKinetics, InotropesActOnlyAboveOneMicrogram) {
    struct Case {
        float PatientState::*rate;
        float value, ct, au, fv;
    } cases[] = {
        {&PatientState::dopamine_rate, 1.0f, 1.0f, 1.0f, 1.0f},
        {&PatientState::dopamine_rate, 1.01f, 1.0f + 1.01f / 50.0f, 1.0f + 1.01f / 110.0f,
         1.0f + std::sqrt(1.01f) / 15.0f},
        {&PatientState::dobutamine_rate, 1.0f, 1.0f, 1.0f, 1.0f},
        {&PatientState::dobutamine_rate, 4.0f, 1.0f + 2.0f / 15.0f, 1.0f + 2.0f / 30.0f, 1.0f},
        {&PatientState::isoproterenol_rate, 0.01f, 1.005f, 1.01f, 1.0f},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.*c.rate = c.value;
        derive_and_kinetics();
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(ps.ct, c.ct, 1e-6f);
        EXPECT_NEAR(ps.au, c.au, 1e-6f);
        EXPECT_NEAR(ps.fv, c.fv, 1e-6f);
    }
}

TEST(DrugKinetics, LidocaineInfusionSettlesAtItsLevel) {
    neutral_patient();
    ps.lidocaine_rate = 2.0f;
    for (int minute = 0; minute < 600; ++minute) apply_drug_kinetics();
    EXPECT_NEAR(ps.lido, 40.0f * (60.0f / 70.0f - 0.2f), 1e-3f);

    ps.lidocaine_rate = 0.0f;
    for (int minute = 0; minute < 600; ++minute) apply_drug_kinetics();
    EXPECT_EQ(ps.lido, 0.0f); // falls to 0 and not below
}

TEST(DrugKinetics, LidocaineDampsIrritability) {
    neutral_patient();
    ps.ad = 0.2f;             // dr 0.6
    ps.lido = 30.2f / 0.975f; // 30 after this minute's fall
    ps.lidocaine_given = 1;
    derive_and_kinetics();
    EXPECT_NEAR(ps.lido, 30.0f, 1e-4f);
    // 0.3 after the bolus effect, then (0.8 - 0.3) x 0.3 - 0.15 = 0: the toxic-range term
    EXPECT_NEAR(ps.dr, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ps.fp, 0.0f);
    EXPECT_NEAR(ps.ct, 1.0f - 0.06f, 1e-5f);
}

TEST(DrugKinetics, FluidsAndPotassium) {
    neutral_patient();
    ps.iv_rate = 10.0f;
    ps.kcl_per_liter = 40.0f;
    apply_drug_kinetics();
    EXPECT_FLOAT_EQ(ps.vol, 1.005f);
    EXPECT_FLOAT_EQ(ps.hct, 40.0f - 10.0f / 160.0f);
    EXPECT_FLOAT_EQ(ps.bun, 15.0f - 0.05f);
    EXPECT_FLOAT_EQ(ps.tk, 4.0f + 400.0f / 9000.0f);

    neutral_patient();
    ps.glucose_insulin_on = 1;
    ps.mast = 0.4f; // overfilled: the volume drains
    derive_and_kinetics();
    EXPECT_FLOAT_EQ(ps.tk, 3.9f);
    EXPECT_FLOAT_EQ(ps.vol, 0.99f);
}

TEST(CaseDrift, EachProblemTakesItsCourse) {
    struct Case {
        const char* what;
        i16 xl;
        void (*set)();
        void (*check)();
    } cases[] = {
        {"atrial fibrillation from a just-shocked heart", problem::atrial_fib_drift,
         [] { ps.ry = rhythm::shocked; }, [] { EXPECT_EQ(ps.ry, rhythm::atrial_fib); }},
        {"atrial fibrillation leaves fibrillation alone", problem::atrial_fib_drift,
         [] { ps.ry = rhythm::v_fib; }, [] { EXPECT_EQ(ps.ry, rhythm::v_fib); }},
        {"potassium rises", problem::rising_potassium, [] { ps.cy = 18; },
         [] { EXPECT_FLOAT_EQ(ps.tk, 4.2f); }},
        {"potassium rises slowly with an NG tube", problem::rising_potassium,
         [] { ps.ng_tube = 1; }, [] { EXPECT_FLOAT_EQ(ps.tk, 4.03f); }},
        {"potassium stops rising at minute 19", problem::rising_potassium, [] { ps.cy = 19; },
         [] { EXPECT_FLOAT_EQ(ps.tk, 4.0f); }},
        {"narcotic absorbed", problem::swallowed_narcotic, [] {},
         [] { EXPECT_FLOAT_EQ(ps.narc, 0.15f); }},
        {"narcotic absorbed less with an NG tube", problem::swallowed_narcotic,
         [] { ps.ng_tube = 1; }, [] { EXPECT_NEAR(ps.narc, 0.05f, 1e-6f); }},
        {"volume recovers up to 1", problem::volume_recovers,
         [] {
             ps.vol = 0.8f;
             ps.epic = 8.0f;
         },
         [] { EXPECT_FLOAT_EQ(ps.vol, 1.0f); }},
        {"volume stays without catecholamine", problem::volume_recovers,
         [] {
             ps.vol = 0.5f;
             ps.epic = 7.0f;
         },
         [] { EXPECT_FLOAT_EQ(ps.vol, 0.5f); }},
        {"damage under low pressure", problem::low_pressure_damage,
         [] {
             ps.cy = 6;
             ps.bp = 19.0f;
         },
         [] { EXPECT_FLOAT_EQ(ps.ad, 0.02f); }},
        {"no damage before minute 6", problem::low_pressure_damage,
         [] {
             ps.cy = 5;
             ps.bp = 0.0f;
         },
         [] { EXPECT_FLOAT_EQ(ps.ad, 0.0f); }},
        {"blood loss", problem::blood_loss, [] {},
         [] {
             EXPECT_FLOAT_EQ(ps.hct, 39.75f);
             EXPECT_FLOAT_EQ(ps.tk, 4.04f);
         }},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.xl = c.xl;
        c.set();
        apply_case_drift();
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST(ProblemChecks, EachFlagHasItsCondition) {
    struct Case {
        int flag;
        void (*set)();
    } cases[] = {
        {1,
         [] {
             ps.cy = 11;
             ps.iv_access_minute = 7;
             ps.bic = 17.9f;
         }},
        {5,
         [] {
             ps.lidocaine_given = 1;
             ps.lido = 9.9f;
         }},
        {3,
         [] {
             ps.bic = 30.5f;
             ps.tk = 4.9f;
         }},
        {10, [] { ps.lido = 95.5f; }},
        {2,
         [] {
             ps.heart_rate = 49.0f;
             ps.dig = 0.06f;
         }},
        {2,
         [] {
             ps.heart_rate = 49.0f;
             ps.dea = -0.3f;
         }},
        {8,
         [] {
             ps.cy = 6;
             ps.gas_age = 61;
         }},
        {4,
         [] {
             ps.cy = 7;
             ps.dwn = 6;
             ps.epic = 1.9f;
             ps.bp = 0.0f;
             ps.et = 1;
         }},
        {9,
         [] {
             ps.dec = -0.3f;
             ps.lido = 16.0f;
         }},
        {11,
         [] {
             ps.cy = 7;
             ps.dwn = 4;
             ps.bp = 19.0f;
         }},
        {12,
         [] {
             ps.cy = 5;
             ps.bp = 9.0f;
             ps.bic = 17.0f;
         }},
        {0,
         [] {
             ps.cy = 11;
             ps.iv_access_minute = 8;
             ps.bic = 17.9f;
             ps.bp = 100.0f;
         }},
        {0,
         [] {
             ps.heart_rate = 49.0f;
             ps.dig = 0.04f;
         }},
        {0,
         [] {
             ps.cy = 5;
             ps.bp = 9.0f;
             ps.bic = 17.0f;
             ps.hyp = 1;
         }},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.bp = 120.0f;
        c.set();
        check_problems_each_minute();
        for (int f = 1; f <= kProblemFlags; ++f) {
            EXPECT_EQ(ps.problem_flags[static_cast<std::size_t>(f)], f == c.flag ? 1 : 0)
                << "flag " << f << " in the case of flag " << c.flag;
        }
    }
}

TEST(ProblemChecks, FlagsAreNeverCleared) {
    neutral_patient();
    ps.lido = 96.0f;
    check_problems_each_minute();
    ps.lido = 0.0f;
    check_problems_each_minute();
    EXPECT_EQ(ps.problem_flags[10], 1);
}

TEST(EndOfMinute, BloodPressure) {
    struct Case {
        const char* what;
        float ct, fv, temp, rate, res;
        i16 ry;
        float bp;
    } cases[] = {
        {"neutral", 1, 1, 98.6f, 70.6f, 0, rhythm::sinus, 122.5f},
        {"fibrillation", 1, 1, 98.6f, 0, 0, rhythm::v_fib, 0},
        {"just shocked", 1, 1, 98.6f, 70, 0, rhythm::shocked, 0},
        {"asystole", 2, 2, 98.6f, 0, 0, rhythm::asystole, 0},
        {"agonal", 1, 1, 98.6f, 20, 0, rhythm::agonal, 0},
        {"tachycardia keeps a pressure", 1, 1, 98.6f, 180, 0, rhythm::v_tach, 73.75f},
        {"atrial fibrillation", 1, 1, 98.6f, 70, 0, rhythm::atrial_fib, 122.5f},
        {"complete block, slow", 1, 1, 98.6f, 40, 0, rhythm::complete_block, 52.0f},
        {"slow with reserve", 1, 1, 98.6f, 40, 0.5f, rhythm::sinus,
         52.0f + 0.5f * (58.0f * 52.0f / 105.0f + 20.0f)},
        {"cold", 1, 1, 95.0f, 70, 0, rhythm::sinus, 110.5f},
        {"half filled", 1, 0.5f, 98.6f, 70, 0, rhythm::sinus, 65.0f},
        {"no contractility", 0, 3, 98.6f, 70, 1, rhythm::sinus, 0},
        {"very slow", 1, 1, 98.6f, 20, 0, rhythm::sinus, 0},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.ct = c.ct;
        ps.fv = c.fv;
        ps.temp = c.temp;
        ps.heart_rate = c.rate;
        ps.res = c.res;
        ps.ry = c.ry;
        Keys keys("");
        end_of_minute_update();
        EXPECT_NEAR(ps.bp, c.bp, 1e-4f) << c.what;
        EXPECT_EQ(ps.heart_rate, std::floor(c.rate)) << c.what;
    }
}

TEST(EndOfMinute, WallClockWraps) {
    struct Case {
        i16 hour, minute, next_hour, next_minute;
    } cases[] = {{14, 7, 14, 8}, {10, 59, 11, 0}, {23, 59, 0, 0}, {0, -1, 0, 0}};
    for (const Case& c : cases) {
        neutral_patient();
        ps.clock_hour = c.hour;
        ps.clock_minute = c.minute;
        Keys keys("");
        end_of_minute_update();
        EXPECT_EQ(ps.clock_hour, c.next_hour) << c.hour << ":" << c.minute;
        EXPECT_EQ(ps.clock_minute, c.next_minute) << c.hour << ":" << c.minute;
    }
}

TEST(EndOfMinute, BicarbonateIsRaisedToFiveThenMayFallAgain) {
    struct Case {
        i16 ry, et, hyp;
        float bic_before, bic_after;
    } cases[] = {
        {rhythm::asystole, 0, 0, 2.0f, 4.6f}, // no tube, no hyperventilation: -0.4
        {rhythm::asystole, 1, 1, 2.0f, 4.9f}, // both in place: -0.1
        {rhythm::asystole, 1, 0, 20.0f, 19.75f},
        {rhythm::sinus, 0, 0, 3.0f, 5.2f}, // a good pressure recovers 0.2
        {rhythm::sinus, 0, 0, 22.0f, 22.0f},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.ry = c.ry;
        ps.et = c.et;
        ps.hyp = c.hyp;
        ps.bic = c.bic_before;
        Keys keys("");
        end_of_minute_update();
        EXPECT_NEAR(ps.bic, c.bic_after, 1e-5f) << c.bic_before << " in rhythm " << c.ry;
    }
}

TEST(EndOfMinute, TemperatureAndCatecholamineDecay) {
    neutral_patient();
    ps.ry = rhythm::asystole; // no pressure: the body cools by 0.1 a minute
    ps.heat = 1;
    ps.epic = 0.5f;
    Keys keys("");
    end_of_minute_update();
    EXPECT_NEAR(ps.temp, 98.6f + 0.5f - 0.1f, 1e-4f);
    EXPECT_EQ(ps.epic, 0.0f);
}

// Minutes of no pressure, then minutes of good pressure: the counter climbs to 12 and stays,
// myocardial damage grows from the minute it reaches 10, then the counter falls back to 0.
TEST(EndOfMinute, DownCounterAndMyocardialDamage) {
    neutral_patient();
    ps.S = 1.0f;
    Keys keys("");
    std::vector<int> counts;
    for (int minute = 1; minute <= 14; ++minute) {
        ps.ry = rhythm::asystole;
        ps.ct = 1.0f;
        end_of_minute_update();
        counts.push_back(ps.dwn);
        if (minute == 9) {
            EXPECT_EQ(ps.ad, 0.0f);
        }
        if (minute == 10) {
            EXPECT_NEAR(ps.ad, 0.04f, 1e-6f); // 0.02 S + 0.01 S x 2 missing
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}));
    EXPECT_NEAR(ps.ad, 0.2f, 1e-5f);

    counts.clear();
    for (int minute = 1; minute <= 14; ++minute) {
        ps.ry = rhythm::sinus;
        ps.heart_rate = 70.0f;
        end_of_minute_update();
        counts.push_back(ps.dwn);
    }
    EXPECT_EQ(counts,
              (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0})); // 12 drops by 2
    EXPECT_NEAR(ps.ad, 0.2f, 1e-5f);
}

TEST(EndOfMinute, DownCounterBetween) {
    struct Case {
        i16 dwn_before;
        float ct; // 130 x ct before the rate: 0.1 gives 13, 0.4 gives 52, 0.9 gives 117
        i16 dwn_after;
    } cases[] = {{12, 0.1f, 12}, {5, 0.4f, 5}, {0, 0.9f, 0}, {0, 0.1f, 1}, {1, 0.9f, 0}};
    for (const Case& c : cases) {
        neutral_patient();
        ps.dwn = c.dwn_before;
        ps.ct = c.ct;
        Keys keys("");
        end_of_minute_update();
        EXPECT_EQ(ps.dwn, c.dwn_after) << c.dwn_before << " at " << ps.bp;
    }
}

TEST(EndOfMinute, BrainDamage) {
    struct Case {
        const char* what;
        i16 cy, dwn, et, hyp;
        float S, temp, bic, cns_before, cns_after;
    } cases[] = {
        {"least growth", 3, 3, 1, 1, 0.0f, 98.6f, 24.0f, 0.0f, 0.025f},
        {"susceptible, no airway", 5, 3, 0, 0, 1.0f, 98.6f, 24.0f, 0.0f, 0.115f},
        {"hot and alkalotic", 5, 3, 1, 1, 0.0f, 106.0f, 32.0f, 0.0f, 0.065f},
        {"too early", 2, 3, 0, 0, 1.0f, 98.6f, 24.0f, 0.0f, 0.0f},
        {"not down long enough", 5, 2, 0, 0, 1.0f, 98.6f, 24.0f, 0.0f, 0.0f},
        {"capped at 1", 9, 12, 0, 0, 2.0f, 106.0f, 32.0f, 0.95f, 1.0f},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.ry = rhythm::asystole;
        ps.cy = c.cy;
        ps.dwn = c.dwn;
        ps.et = c.et;
        ps.hyp = c.hyp;
        ps.S = c.S;
        ps.temp = c.temp;
        ps.bic = c.bic;
        ps.cns = c.cns_before;
        Keys keys("");
        end_of_minute_update();
        EXPECT_NEAR(ps.cns, c.cns_after, 1e-5f) << c.what;
    }
}

// The IV comes in with its notice; ESC there leaves the rest of the minute undone, but the line
// is already running.
TEST(EndOfMinute, IvArrivesInItsMinute) {
    neutral_patient();
    ps.iv = 2;
    ps.cy = 4;
    ps.iv_access_minute = 5;
    {
        Keys keys("");
        end_of_minute_update();
    }
    EXPECT_EQ(ps.iv, 2);

    ps.cy = 5;
    const i16 lab_age = ps.lab_age;
    Keys keys("{ESC}");
    try {
        end_of_minute_update();
        ADD_FAILURE() << "ESC at the notice must leave the minute";
    } catch (const Jump& j) {
        EXPECT_EQ(j.target, Target::escape_menu);
    }
    EXPECT_EQ(ps.iv, 1);
    EXPECT_FLOAT_EQ(ps.iv_rate, 80.0f / 70.0f);
    EXPECT_EQ(ps.lab_age, lab_age);
}

TEST(EndOfMinute, LaboratoryTimers) {
    neutral_patient();
    ps.lab_age = 9;
    ps.gas_age = 4;
    run.observe_minutes = 5;
    Keys keys("{RET}{RET}");
    end_of_minute_update();
    EXPECT_EQ(keys.left(), 0u); // both screens waited for RETURN
    EXPECT_EQ(ps.lab_age, 10);
    EXPECT_EQ(ps.gas_age, 5);
    EXPECT_EQ(run.observe_minutes, 0);
    end_of_minute_update(); // shown once: no key is asked for again
    EXPECT_EQ(ps.lab_age, 11);
}

// Every float of the record, for the checks that bad input leaves no NaN or infinity behind.
const std::vector<std::pair<const char*, float PatientState::*>>& float_fields() {
    static const std::vector<std::pair<const char*, float PatientState::*>> fields = {
#define F(f) {#f, &PatientState::f}
        F(wt),         F(bic), F(tk),   F(k),   F(ca),   F(sgl),  F(temp), F(vol),
        F(hct),        F(bun), F(narc), F(dig), F(tatr), F(epic), F(lido), F(iv_rate),
        F(ad),         F(cns), F(fv),   F(au),  F(ct),   F(dr),   F(cb),   F(fp),
        F(heart_rate), F(rr),  F(pr),   F(stl), F(bp),
#undef F
    };
    return fields;
}

std::string returns(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "{RET}";
    return keys;
}

void run_one_minute() {
    ps.cy = static_cast<i16>(ps.cy + 1);
    run_minute_steps();
}

// Starting values a case file or an order can bring. A whole case of minutes, with every result
// screen shown, stays finite and in range.
TEST(BadInput, ExtremeStartsStayFinite) {
    struct Case {
        const char* what;
        void (*set)();
    } cases[] = {
        {"zero weight with a lidocaine drip",
         [] {
             ps.wt = 0.0f;
             ps.lidocaine_rate = 99999999.0f;
         }},
        {"negative weight",
         [] {
             ps.wt = -10.0f;
             ps.lidocaine_rate = 5.0f;
         }},
        {"tiny weight",
         [] {
             ps.wt = 1e-30f;
             ps.lidocaine_rate = 5.0f;
             ps.iv = 2;
         }},
        {"potassium 30", [] { ps.tk = 30.0f; }},
        {"potassium below 0", [] { ps.tk = -5.0f; }},
        {"no bicarbonate", [] { ps.bic = 0.0f; }},
        {"negative bicarbonate", [] { ps.bic = -30.0f; }},
        {"bicarbonate 100", [] { ps.bic = 100.0f; }},
        {"no calcium", [] { ps.ca = 0.0f; }},
        {"calcium 40", [] { ps.ca = 40.0f; }},
        {"no glucose", [] { ps.sgl = 0.0f; }},
        {"glucose 5000", [] { ps.sgl = 5000.0f; }},
        {"frozen", [] { ps.temp = 40.0f; }},
        {"boiling",
         [] {
             ps.temp = 130.0f;
             ps.heat = 1;
         }},
        {"narcotic 50 and digoxin 1",
         [] {
             ps.narc = 50.0f;
             ps.dig = 1.0f;
         }},
        {"huge drips",
         [] {
             ps.epinephrine_rate = 99999999.0f;
             ps.dopamine_rate = 60.0f;
             ps.dobutamine_rate = 30.0f;
             ps.isoproterenol_rate = 1.0f;
             ps.iv_rate = 85.0f;
             ps.kcl_per_liter = 99999999.0f;
         }},
        {"case constants",
         [] {
             ps.S = 10.0f;
             ps.res = 10.0f;
             ps.fps = 10.0f;
             ps.ad = 5.0f;
             ps.icb = 5.0f;
             ps.imi = 5.0f;
             ps.fd = 5.0f;
             ps.cbs = 5.0f;
         }},
        {"down counter out of range", [] { ps.dwn = 100; }},
        {"clock out of range",
         [] {
             ps.clock_hour = -3;
             ps.clock_minute = 500;
         }},
        {"samples of nothing",
         [] {
             ps.lab_age = 0;
             ps.gas_age = 0;
             ps.hct = -3.0f;
         }},
        {"rhythm code 10", [] { ps.ry = rhythm::no_tracing; }},
    };
    for (const Case& c : cases) {
        neutral_patient();
        ps.cy = -1;
        c.set();
        Keys keys(returns(100));
        set_run_seed(true, 3);
        randomize(0.0);
        for (int minute = 0; minute <= 45; ++minute) {
            run_one_minute();
            for (const auto& [name, field] : float_fields()) {
                ASSERT_TRUE(std::isfinite(ps.*field))
                    << c.what << ": " << name << " in minute " << ps.cy;
            }
            ASSERT_GE(ps.cns, 0.0f);
            ASSERT_LE(ps.cns, 1.0f);
            ASSERT_GE(ps.pr, 0.0f);
            ASSERT_LE(ps.pr, 24.0f);
            ASSERT_GE(ps.rr, 0.0f);
            ASSERT_GE(ps.stl, 0.0f);
            ASSERT_GE(ps.ry, rhythm::v_fib) << c.what;
            ASSERT_LE(ps.ry, rhythm::complete_block) << c.what;
        }
    }
}

// Each real number of a case file, alone at zero or at a size far beyond any patient, in both
// signs: no division, root or logarithm of a minute blows up. (Only sizes near the float limit
// overflow the model's squares and products.)
TEST(BadInput, EveryCaseFileNumberAtAnySensibleSize) {
    const std::vector<std::pair<const char*, float PatientState::*>> case_file_fields = {
#define F(f) {#f, &PatientState::f}
        F(wt),  F(bic),  F(tk),   F(ca),  F(sgl), F(vol), F(ad),  F(S),  F(fps), F(cbs),
        F(res), F(temp), F(narc), F(dig), F(hct), F(icb), F(bun), F(fd), F(imi),
#undef F
    };
    for (const auto& [name, field] : case_file_fields)
        for (float value : {0.0f, 1e12f, -1e12f}) {
            neutral_patient();
            ps.cy = -1;
            ps.*field = value;
            Keys keys(returns(10));
            set_run_seed(true, 4);
            randomize(0.0);
            for (int minute = 0; minute <= 45; ++minute) {
                run_one_minute();
                for (const auto& [checked, f] : float_fields()) {
                    ASSERT_TRUE(std::isfinite(ps.*f))
                        << name << " " << value << ": " << checked << " in minute " << ps.cy;
                }
            }
        }
}

} // namespace
} // namespace vantrel
