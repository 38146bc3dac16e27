#include "drug_test_support.h"
#include "orders/bolus_drugs.h"
#include "platform/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using test::fresh_patient;
using test::Keys;
using test::row;
using test::set_order;

using test::Expect;

struct Worked {
    const char* typed;
    void (*give)();
    std::int16_t drug;
    float amount;
    std::int16_t unit;
    std::int16_t modifier;
    float weight;
    void (*start)(); // starting fields beyond the fresh patient
    const char* keys;
    std::vector<Expect> after; // every field that changes, and nothing else
    bool minute_passes;
};

void heart_beating() {
    ps.heart_rate = 80.0f;
}

const std::vector<Worked>& worked_examples() {
    static const std::vector<Worked> cases = {
        {"bicarb 1 amp",
         give_bicarbonate,
         code::bicarbonate,
         1,
         code::amp,
         0,
         70,
         nullptr,
         "",
         {{FIELD(bic), 28.999f, 29.001f}},
         true},
        {"pediatric bicarb 1 amp",
         give_bicarbonate,
         code::bicarbonate,
         1,
         code::amp,
         code::pediatric,
         10,
         nullptr,
         "",
         {{FIELD(bic), 30.999f, 31.001f}},
         true},
        {"bicarb 50 meq",
         give_bicarbonate,
         code::bicarbonate,
         50,
         code::meq,
         0,
         70,
         nullptr,
         "",
         {{FIELD(bic), 28.999f, 29.001f}},
         true},
        {"epi 1 mg (capped)",
         give_epinephrine,
         code::epinephrine,
         1,
         code::mg,
         0,
         70,
         nullptr,
         "",
         {{FIELD(epic), 10, 10}},
         true},
        {"epi 1 mg during a drip",
         give_epinephrine,
         code::epinephrine,
         1,
         code::mg,
         0,
         70,
         [] { ps.epinephrine_rate = 0.1f; },
         "",
         {{FIELD(epic), 13, 13}},
         true},
        {"epi 5 cc (below the cap)",
         give_epinephrine,
         code::epinephrine,
         5,
         code::cc,
         0,
         70,
         nullptr,
         "",
         {{FIELD(epic), 7.142f, 7.143f}},
         true},
        {"atropine 0.5 mg",
         give_atropine,
         code::atropine,
         0.5f,
         code::mg,
         0,
         70,
         heart_beating,
         "",
         {{FIELD(tatr), 0.00714f, 0.00715f},
          {FIELD(dea), 0.0928f, 0.1500f},
          {FIELD(dec), 0.0214f, 0.0215f},
          {FIELD(dcb), -0.2858f, -0.1785f}},
         true},
        {"atropine 0.1 mg, kept",
         give_atropine,
         code::atropine,
         0.1f,
         code::mg,
         0,
         70,
         heart_beating,
         "Y",
         {{FIELD(tatr), 0.001428f, 0.001429f},
          {FIELD(dea), -0.2f, -0.2f},
          {FIELD(dcb), 0.1f, 0.1f}},
         true},
        {"bretylium 350 mg",
         give_bretylium,
         code::bretylium,
         350,
         code::mg,
         0,
         70,
         nullptr,
         "",
         {{FIELD(dfe), -0.4001f, -0.3999f},
          {FIELD(dec), -0.01001f, -0.00999f},
          {FIELD(dfv), -0.05001f, -0.04999f}},
         true},
        {"naloxone 0.4 mg",
         give_naloxone,
         code::naloxone,
         0.4f,
         code::mg,
         0,
         70,
         [] { ps.narc = 1.0f; },
         "",
         {{FIELD(narc), 0.657f, 0.658f}},
         true},
        {"naloxone 0.4 mg, never below 0",
         give_naloxone,
         code::naloxone,
         0.4f,
         code::mg,
         0,
         70,
         [] { ps.narc = 0.2f; },
         "",
         {{FIELD(narc), 0, 0}},
         true},
        {"pediatric naloxone 1 amp",
         give_naloxone,
         code::naloxone,
         1,
         code::amp,
         code::pediatric,
         10,
         [] { ps.narc = 1.0f; },
         "",
         {{FIELD(narc), 0.7599f, 0.7601f}},
         true},
        {"digoxin 1 amp",
         give_digoxin,
         code::digoxin,
         1,
         code::amp,
         0,
         70,
         nullptr,
         "",
         {{FIELD(dig), 0.00714f, 0.00715f}},
         true},
        {"pediatric digoxin 1 cc",
         give_digoxin,
         code::digoxin,
         1,
         code::cc,
         code::pediatric,
         20,
         nullptr,
         "",
         {{FIELD(dig), 0.004999f, 0.005001f}},
         true},
        {"morphine 7 mg",
         give_morphine,
         code::morphine,
         7,
         code::mg,
         0,
         70,
         nullptr,
         "",
         {{FIELD(narc), 0.09999f, 0.10001f}},
         true},
        {"morphine 1 amp",
         give_morphine,
         code::morphine,
         1,
         code::amp,
         0,
         70,
         nullptr,
         "{RET}",
         {},
         false},
        {"diazoxide 1 amp",
         give_diazoxide,
         code::diazoxide,
         1,
         code::amp,
         0,
         70,
         nullptr,
         "",
         {{FIELD(dfv), -0.8572f, -0.8571f}},
         true},
        {"dextrose 1 amp",
         give_dextrose,
         code::dextrose,
         1,
         code::amp,
         0,
         70,
         nullptr,
         "",
         {{FIELD(sgl), 171, 171}},
         true},
        {"dextrose 25 grams",
         give_dextrose,
         code::dextrose,
         25,
         code::grams,
         0,
         70,
         nullptr,
         "",
         {{FIELD(sgl), 171, 171}},
         true},
        {"insulin 10 units",
         give_insulin,
         code::insulin,
         10,
         code::units,
         0,
         80,
         [] { ps.sgl = 300.0f; },
         "",
         {{FIELD(sgl), 256, 256}},
         true},
        {"insulin 10 mg",
         give_insulin,
         code::insulin,
         10,
         code::mg,
         0,
         80,
         [] { ps.sgl = 300.0f; },
         "{RET}",
         {},
         false},
        {"verapamil 1 amp",
         give_verapamil,
         code::verapamil,
         1,
         code::amp,
         0,
         50,
         nullptr,
         "",
         {{FIELD(dfv), -0.0301f, -0.0299f},
          {FIELD(dcb), 0.0999f, 0.1001f},
          {FIELD(dec), -0.0301f, -0.0299f},
          {FIELD(dea), -0.0801f, -0.0799f}},
         true},
        {"calcium 1 gram",
         give_calcium,
         code::calcium,
         1,
         code::grams,
         0,
         70,
         nullptr,
         "",
         {{FIELD(ca), 13.714f, 13.715f}},
         true},
        {"calcium 1000 mg",
         give_calcium,
         code::calcium,
         1000,
         code::mg,
         0,
         70,
         nullptr,
         "",
         {{FIELD(ca), 13.714f, 13.715f}},
         true},
        {"propranolol 1 amp",
         give_propranolol,
         code::propranolol,
         1,
         code::amp,
         0,
         50,
         nullptr,
         "",
         {{FIELD(dec), -0.1001f, -0.0999f},
          {FIELD(dcb), 0.0599f, 0.0601f},
          {FIELD(dea), -0.2001f, -0.1999f},
          {FIELD(dfv), -0.0801f, -0.0799f}},
         true},
    };
    return cases;
}

TEST(BolusDrugs, WorkedExamples) {
    for (const Worked& w : worked_examples()) {
        SCOPED_TRACE(w.typed);
        fresh_patient(w.weight);
        if (w.start) w.start();
        set_order(w.drug, w.amount, w.unit, w.modifier);
        const PatientState before = ps;
        Keys keys(w.keys);
        w.give();
        EXPECT_EQ(keys.left(), 0u) << "a question or reply was expected";
        test::expect_changes(before, w.after);
        EXPECT_EQ(run.minute_passes, w.minute_passes ? 1.0f : 0.0f);
    }
}

TEST(BolusDrugs, UnitRepliesOfMorphineAndInsulin) {
    struct Reply {
        void (*give)();
        std::int16_t drug, unit;
        const char* text;
    };
    const Reply replies[] = {
        {give_morphine, code::morphine, code::amp, "Med Nurse: Order morphine in milligrams."},
        {give_insulin, code::insulin, code::cc, "Med Nurse: Please reorder in 'units.'"},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.text);
        fresh_patient();
        set_order(r.drug, 1, r.unit);
        Keys keys("{RET}");
        r.give();
        EXPECT_EQ(row(16).substr(21), r.text);
        EXPECT_EQ(row(18).substr(21), "Press the RETURN key to continue: >");
    }
}

// The bounds of every questioned bolus drug, in the drug's own unit per kilogram; a dose just
// inside a bound is given silently, just outside it is questioned (and kept with Y).
TEST(BolusDrugs, DoseBoundsAreQuestioned) {
    struct Bound {
        const char* what;
        void (*give)();
        std::int16_t drug;
        float weight, typed;
        std::int16_t unit;
        const char* doubt; // row 15, or nullptr when the dose passes silently
    };
    const char* low = "Head Nurse: That's not very much.";
    const char* high = "Head Nurse: That seems like a lot.";
    const Bound bounds[] = {
        {"epi 1 mg at 70 kg", give_epinephrine, code::epinephrine, 70, 1, code::mg, nullptr},
        {"epi 3 mg at 70 kg", give_epinephrine, code::epinephrine, 70, 3, code::mg, high},
        {"epi 0.25 mg at 8 kg", give_epinephrine, code::epinephrine, 8, 0.25f, code::mg, nullptr},
        {"epi 0.4 mg at 8 kg", give_epinephrine, code::epinephrine, 8, 0.4f, code::mg, high},
        {"epi 0.3 mg at 70 kg", give_epinephrine, code::epinephrine, 70, 0.3f, code::mg, low},
        {"bretylium 130 mg at 70 kg", give_bretylium, code::bretylium, 70, 130, code::mg, low},
        {"bretylium 150 mg at 70 kg", give_bretylium, code::bretylium, 70, 150, code::mg, nullptr},
        {"bretylium 2 amp at 70 kg", give_bretylium, code::bretylium, 70, 2, code::amp, high},
        {"atropine 0.2 mg at 70 kg", give_atropine, code::atropine, 70, 0.2f, code::mg, low},
        {"atropine 3 mg at 70 kg", give_atropine, code::atropine, 70, 3, code::mg, nullptr},
        {"atropine 4 mg at 70 kg", give_atropine, code::atropine, 70, 4, code::mg, high},
        {"atropine 40 cc at 70 kg", give_atropine, code::atropine, 70, 40, code::cc, high},
        {"naloxone 2 mg at 40 kg", give_naloxone, code::naloxone, 40, 2, code::mg, nullptr},
        {"naloxone 10 amp at 70 kg", give_naloxone, code::naloxone, 70, 10, code::amp, high},
        {"digoxin 1 amp at 50 kg", give_digoxin, code::digoxin, 50, 1, code::amp, nullptr},
        {"digoxin 2 amp at 70 kg", give_digoxin, code::digoxin, 70, 2, code::amp, high},
        {"dextrose 10 cc at 70 kg", give_dextrose, code::dextrose, 70, 10, code::cc, low},
        {"dextrose 5000 mg at 70 kg", give_dextrose, code::dextrose, 70, 5000, code::mg, low},
        {"verapamil 20 mg at 70 kg", give_verapamil, code::verapamil, 70, 20, code::mg, nullptr},
        {"verapamil 30 mg at 70 kg", give_verapamil, code::verapamil, 70, 30, code::mg, high},
        {"calcium 2 gram at 70 kg", give_calcium, code::calcium, 70, 2, code::grams, nullptr},
        {"calcium 3 gram at 70 kg", give_calcium, code::calcium, 70, 3, code::grams, high},
        {"morphine 100 mg at 10 kg", give_morphine, code::morphine, 10, 100, code::mg, nullptr},
        {"diazoxide 9 amp at 10 kg", give_diazoxide, code::diazoxide, 10, 9, code::amp, nullptr},
        {"propranolol 50 mg at 10 kg", give_propranolol, code::propranolol, 10, 50, code::mg,
         nullptr},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.what);
        fresh_patient(b.weight);
        set_order(b.drug, b.typed, b.unit);
        Keys keys(b.doubt ? "Y" : "");
        b.give();
        EXPECT_EQ(keys.left(), 0u);
        if (b.doubt) {
            EXPECT_EQ(row(15).substr(21), b.doubt);
            EXPECT_EQ(row(16).substr(21), "Med Nurse: Are you sure about the dose?");
        } else {
            EXPECT_EQ(row(15), "");
        }
        EXPECT_EQ(run.minute_passes, 1.0f);
    }
}

// Withdrawing a questioned dose changes nothing at all, the low-total slowing of atropine
// included, and costs no time.
TEST(BolusDrugs, WithdrawnDoseChangesNothing) {
    struct Withdrawn {
        const char* what;
        void (*give)();
        std::int16_t drug;
        float typed;
        std::int16_t unit;
    };
    const Withdrawn orders[] = {
        {"atropine 0.1 mg", give_atropine, code::atropine, 0.1f, code::mg},
        {"atropine 5 mg", give_atropine, code::atropine, 5, code::mg},
        {"epi 3 mg", give_epinephrine, code::epinephrine, 3, code::mg},
        {"bretylium 1000 mg", give_bretylium, code::bretylium, 1000, code::mg},
        {"dextrose 1 cc", give_dextrose, code::dextrose, 1, code::cc},
        {"calcium 5 gram", give_calcium, code::calcium, 5, code::grams},
        {"verapamil 50 mg", give_verapamil, code::verapamil, 50, code::mg},
        {"digoxin 2 mg", give_digoxin, code::digoxin, 2, code::mg},
        {"naloxone 10 mg", give_naloxone, code::naloxone, 10, code::mg},
    };
    for (const Withdrawn& w : orders) {
        SCOPED_TRACE(w.what);
        fresh_patient();
        ps.ry = rhythm::v_fib; // where atropine would also raise a problem flag
        ps.narc = 2.0f;
        set_order(w.drug, w.typed, w.unit);
        const PatientState before = ps;
        Keys keys("N");
        w.give();
        EXPECT_EQ(test::joined(test::changed_fields(before, ps)), "");
        EXPECT_EQ(run.minute_passes, 0.0f);
        EXPECT_EQ(order.amount_per_kg, 0.0f);
        EXPECT_EQ(row(16).substr(21), "Head Nurse: Cancelling the order.");
    }
}

TEST(BolusDrugs, AtropineTotalEndsAtExactlyTheCap) {
    fresh_patient();
    ps.heart_rate = 80.0f;
    set_order(code::atropine, 2, code::mg);
    give_atropine();
    EXPECT_NEAR(ps.tatr, 2.0f / 70.0f, 1e-7f);
    const float dec_after_first = ps.dec;

    set_order(code::atropine, 1, code::mg);
    give_atropine();
    EXPECT_EQ(ps.tatr, 0.03f);
    // Only the part up to the cap acts: 0.0014 mg/kg, not 0.0143.
    EXPECT_NEAR(ps.dec - dec_after_first, 3.0f * (0.03f - 2.0f / 70.0f), 1e-6f);

    const PatientState capped = ps;
    set_order(code::atropine, 1, code::mg);
    give_atropine();
    EXPECT_EQ(ps.tatr, 0.03f);
    EXPECT_EQ(ps.dea, capped.dea);
    EXPECT_EQ(ps.dcb, capped.dcb);
}

TEST(BolusDrugs, AtropineCapHoldsFromAnySmallTotal) {
    // The difference to the cap may round; the total must still stop exactly at it.
    for (float first : {0.001f, 0.00200000126f, 0.0123f, 0.021f, 0.0299f}) {
        SCOPED_TRACE(first);
        fresh_patient(1.0f);
        ps.tatr = first;
        set_order(code::atropine, 0.049f, code::mg);
        give_atropine();
        EXPECT_EQ(ps.tatr, 0.03f);
    }
}

TEST(BolusDrugs, AtropineWhereItCannotHelpAndWhereTheHeartIsSlow) {
    struct Case {
        std::int16_t ry;
        float cb, heart_rate;
        bool flag_16, dfe_changes;
    };
    const Case cases[] = {
        {rhythm::v_fib, 0.0f, 0.0f, true, false},
        {rhythm::v_tach, 0.39f, 150.0f, true, false},
        {rhythm::v_fib, 0.4f, 0.0f, false, false},    // a block: atropine may help
        {rhythm::asystole, 0.0f, 0.0f, false, false}, // asystole is not flagged
        {rhythm::sinus, 0.0f, 40.0f, false, true},    // slow organised rhythm: less irritable
        {rhythm::agonal, 0.0f, 20.0f, false, false},
        {rhythm::complete_block, 0.8f, 49.0f, false, true},
        {rhythm::complete_block, 0.8f, 50.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ry " << c.ry << " cb " << c.cb << " rate " << c.heart_rate);
        fresh_patient();
        ps.ry = c.ry;
        ps.cb = c.cb;
        ps.heart_rate = c.heart_rate;
        set_order(code::atropine, 1, code::mg);
        give_atropine();
        EXPECT_EQ(ps.problem_flags[16], c.flag_16 ? 1 : 0);
        if (c.dfe_changes)
            EXPECT_NEAR(ps.dfe, -4.0f / 70.0f, 1e-6f);
        else
            EXPECT_EQ(ps.dfe, 0.0f);
    }
}

TEST(BolusDrugs, AtropineDrawsAutomaticityThenBlock) {
    set_run_seed(true, 7);
    randomize(0);
    const float first = random();
    const float second = random();
    fresh_patient();
    ps.heart_rate = 80.0f;
    set_run_seed(true, 7);
    randomize(0);
    set_order(code::atropine, 1, code::mg);
    give_atropine();
    const float dose = 1.0f / 70.0f;
    EXPECT_FLOAT_EQ(ps.dea, dose * (13.0f + 8.0f * first));
    EXPECT_FLOAT_EQ(ps.dcb, -dose * (25.0f + 15.0f * second));
}

TEST(BolusDrugs, SmallBicarbonateDrawsNoRandomNumber) {
    set_run_seed(true, 3);
    randomize(0);
    const float first = random();
    fresh_patient();
    set_run_seed(true, 3);
    randomize(0);
    set_order(code::bicarbonate, 2, code::amp); // 1.43 mEq/kg
    give_bicarbonate();
    EXPECT_EQ(random(), first);
}

TEST(BolusDrugs, LargeBicarbonateIsQuestionedInAboutSixtyPercent) {
    constexpr int kOrders = 2000;
    set_run_seed(true, 11);
    randomize(0);
    std::string yes;
    for (int i = 0; i < kOrders; ++i) yes += "Y";
    fresh_patient();
    Keys keys(yes);
    for (int i = 0; i < kOrders; ++i) {
        set_order(code::bicarbonate, 3, code::amp); // 2.14 mEq/kg
        give_bicarbonate();
    }
    const auto questioned = static_cast<int>(kOrders - keys.left());
    EXPECT_GT(questioned, kOrders * 55 / 100);
    EXPECT_LT(questioned, kOrders * 65 / 100);
    // Every order was given, questioned or not.
    EXPECT_NEAR(ps.bic, 24.0f + kOrders * 7.0f * 150.0f / 70.0f, 10.0f);
}

TEST(BolusDrugs, InsulinNeverDrivesGlucoseBelowZero) {
    fresh_patient();
    ps.sgl = 100.0f;
    set_order(code::insulin, 500, code::units);
    give_insulin();
    EXPECT_EQ(ps.sgl, 0.0f);
    set_order(code::insulin, 500, code::units);
    give_insulin();
    EXPECT_EQ(ps.sgl, 0.0f);
}

} // namespace
} // namespace vantrel
