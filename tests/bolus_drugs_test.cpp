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
    std::int16_t modifier = 0;
    float weight;
    void (*start)() = nullptr; // starting fields beyond the fresh patient
    const char* keys = "";     // typed at the questions
    std::vector<Expect> after; // every field that changes, and nothing else
    bool minute_passes;
};

void heart_beating() {
    ps.heart_rate = 80.0f;
}

const std::vector<Worked>& worked_examples() {
    static const std::vector<Worked> cases = {
        {.typed = "bicarb 1 amp",
         .give = give_bicarbonate,
         .drug = code::bicarbonate,
         .amount = 1,
         .unit = code::amp,
         .weight = 70,
         .after = {{FIELD(bic), .lo = 28.999f, .hi = 29.001f}},
         .minute_passes = true},
        {.typed = "pediatric bicarb 1 amp",
         .give = give_bicarbonate,
         .drug = code::bicarbonate,
         .amount = 1,
         .unit = code::amp,
         .modifier = code::pediatric,
         .weight = 10,
         .after = {{FIELD(bic), .lo = 30.999f, .hi = 31.001f}},
         .minute_passes = true},
        {.typed = "bicarb 50 meq",
         .give = give_bicarbonate,
         .drug = code::bicarbonate,
         .amount = 50,
         .unit = code::meq,
         .weight = 70,
         .after = {{FIELD(bic), .lo = 28.999f, .hi = 29.001f}},
         .minute_passes = true},
        {.typed = "epi 1 mg (capped)",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .amount = 1,
         .unit = code::mg,
         .weight = 70,
         .after = {{FIELD(epic), .lo = 10, .hi = 10}},
         .minute_passes = true},
        {.typed = "epi 1 mg during a drip",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .amount = 1,
         .unit = code::mg,
         .weight = 70,
         .start = [] { ps.epinephrine_rate = 0.1f; },
         .after = {{FIELD(epic), .lo = 13, .hi = 13}},
         .minute_passes = true},
        {.typed = "epi 5 cc (below the cap)",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .amount = 5,
         .unit = code::cc,
         .weight = 70,
         .after = {{FIELD(epic), .lo = 7.142f, .hi = 7.143f}},
         .minute_passes = true},
        {.typed = "atropine 0.5 mg",
         .give = give_atropine,
         .drug = code::atropine,
         .amount = 0.5f,
         .unit = code::mg,
         .weight = 70,
         .start = heart_beating,
         .after = {{FIELD(tatr), .lo = 0.00714f, .hi = 0.00715f},
                   {FIELD(dea), .lo = 0.0928f, .hi = 0.1500f},
                   {FIELD(dec), .lo = 0.0214f, .hi = 0.0215f},
                   {FIELD(dcb), .lo = -0.2858f, .hi = -0.1785f}},
         .minute_passes = true},
        {.typed = "atropine 0.1 mg, kept",
         .give = give_atropine,
         .drug = code::atropine,
         .amount = 0.1f,
         .unit = code::mg,
         .weight = 70,
         .start = heart_beating,
         .keys = "Y",
         .after = {{FIELD(tatr), .lo = 0.001428f, .hi = 0.001429f},
                   {FIELD(dea), .lo = -0.2f, .hi = -0.2f},
                   {FIELD(dcb), .lo = 0.1f, .hi = 0.1f}},
         .minute_passes = true},
        {.typed = "bretylium 350 mg",
         .give = give_bretylium,
         .drug = code::bretylium,
         .amount = 350,
         .unit = code::mg,
         .weight = 70,
         .after = {{FIELD(dfe), .lo = -0.4001f, .hi = -0.3999f},
                   {FIELD(dec), .lo = -0.01001f, .hi = -0.00999f},
                   {FIELD(dfv), .lo = -0.05001f, .hi = -0.04999f}},
         .minute_passes = true},
        {.typed = "naloxone 0.4 mg",
         .give = give_naloxone,
         .drug = code::naloxone,
         .amount = 0.4f,
         .unit = code::mg,
         .weight = 70,
         .start = [] { ps.narc = 1.0f; },
         .after = {{FIELD(narc), .lo = 0.657f, .hi = 0.658f}},
         .minute_passes = true},
        {.typed = "naloxone 0.4 mg, never below 0",
         .give = give_naloxone,
         .drug = code::naloxone,
         .amount = 0.4f,
         .unit = code::mg,
         .weight = 70,
         .start = [] { ps.narc = 0.2f; },
         .after = {{FIELD(narc), .lo = 0, .hi = 0}},
         .minute_passes = true},
        {.typed = "pediatric naloxone 1 amp",
         .give = give_naloxone,
         .drug = code::naloxone,
         .amount = 1,
         .unit = code::amp,
         .modifier = code::pediatric,
         .weight = 10,
         .start = [] { ps.narc = 1.0f; },
         .after = {{FIELD(narc), .lo = 0.7599f, .hi = 0.7601f}},
         .minute_passes = true},
        {.typed = "digoxin 1 amp",
         .give = give_digoxin,
         .drug = code::digoxin,
         .amount = 1,
         .unit = code::amp,
         .weight = 70,
         .after = {{FIELD(dig), .lo = 0.00714f, .hi = 0.00715f}},
         .minute_passes = true},
        {.typed = "pediatric digoxin 1 cc",
         .give = give_digoxin,
         .drug = code::digoxin,
         .amount = 1,
         .unit = code::cc,
         .modifier = code::pediatric,
         .weight = 20,
         .after = {{FIELD(dig), .lo = 0.004999f, .hi = 0.005001f}},
         .minute_passes = true},
        {.typed = "morphine 7 mg",
         .give = give_morphine,
         .drug = code::morphine,
         .amount = 7,
         .unit = code::mg,
         .weight = 70,
         .after = {{FIELD(narc), .lo = 0.09999f, .hi = 0.10001f}},
         .minute_passes = true},
        {.typed = "morphine 1 amp",
         .give = give_morphine,
         .drug = code::morphine,
         .amount = 1,
         .unit = code::amp,
         .weight = 70,
         .keys = "{RET}",
         .after = {},
         .minute_passes = false},
        {.typed = "diazoxide 1 amp",
         .give = give_diazoxide,
         .drug = code::diazoxide,
         .amount = 1,
         .unit = code::amp,
         .weight = 70,
         .after = {{FIELD(dfv), .lo = -0.8572f, .hi = -0.8571f}},
         .minute_passes = true},
        {.typed = "dextrose 1 amp",
         .give = give_dextrose,
         .drug = code::dextrose,
         .amount = 1,
         .unit = code::amp,
         .weight = 70,
         .after = {{FIELD(sgl), .lo = 171, .hi = 171}},
         .minute_passes = true},
        {.typed = "dextrose 25 grams",
         .give = give_dextrose,
         .drug = code::dextrose,
         .amount = 25,
         .unit = code::grams,
         .weight = 70,
         .after = {{FIELD(sgl), .lo = 171, .hi = 171}},
         .minute_passes = true},
        {.typed = "insulin 10 units",
         .give = give_insulin,
         .drug = code::insulin,
         .amount = 10,
         .unit = code::units,
         .weight = 80,
         .start = [] { ps.sgl = 300.0f; },
         .after = {{FIELD(sgl), .lo = 256, .hi = 256}},
         .minute_passes = true},
        {.typed = "insulin 10 mg",
         .give = give_insulin,
         .drug = code::insulin,
         .amount = 10,
         .unit = code::mg,
         .weight = 80,
         .start = [] { ps.sgl = 300.0f; },
         .keys = "{RET}",
         .after = {},
         .minute_passes = false},
        {.typed = "verapamil 1 amp",
         .give = give_verapamil,
         .drug = code::verapamil,
         .amount = 1,
         .unit = code::amp,
         .weight = 50,
         .after = {{FIELD(dfv), .lo = -0.0301f, .hi = -0.0299f},
                   {FIELD(dcb), .lo = 0.0999f, .hi = 0.1001f},
                   {FIELD(dec), .lo = -0.0301f, .hi = -0.0299f},
                   {FIELD(dea), .lo = -0.0801f, .hi = -0.0799f}},
         .minute_passes = true},
        {.typed = "calcium 1 gram",
         .give = give_calcium,
         .drug = code::calcium,
         .amount = 1,
         .unit = code::grams,
         .weight = 70,
         .after = {{FIELD(ca), .lo = 13.714f, .hi = 13.715f}},
         .minute_passes = true},
        {.typed = "calcium 1000 mg",
         .give = give_calcium,
         .drug = code::calcium,
         .amount = 1000,
         .unit = code::mg,
         .weight = 70,
         .after = {{FIELD(ca), .lo = 13.714f, .hi = 13.715f}},
         .minute_passes = true},
        {.typed = "propranolol 1 amp",
         .give = give_propranolol,
         .drug = code::propranolol,
         .amount = 1,
         .unit = code::amp,
         .weight = 50,
         .after = {{FIELD(dec), .lo = -0.1001f, .hi = -0.0999f},
                   {FIELD(dcb), .lo = 0.0599f, .hi = 0.0601f},
                   {FIELD(dea), .lo = -0.2001f, .hi = -0.1999f},
                   {FIELD(dfv), .lo = -0.0801f, .hi = -0.0799f}},
         .minute_passes = true},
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
        const char* doubt = nullptr; // row 15, or nullptr when the dose passes silently
    };
    const char* low = "Head Nurse: That's not very much.";
    const char* high = "Head Nurse: That seems like a lot.";
    const Bound bounds[] = {
        {.what = "epi 1 mg at 70 kg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .weight = 70,
         .typed = 1,
         .unit = code::mg},
        {.what = "epi 3 mg at 70 kg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .weight = 70,
         .typed = 3,
         .unit = code::mg,
         .doubt = high},
        {.what = "epi 0.25 mg at 8 kg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .weight = 8,
         .typed = 0.25f,
         .unit = code::mg},
        {.what = "epi 0.4 mg at 8 kg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .weight = 8,
         .typed = 0.4f,
         .unit = code::mg,
         .doubt = high},
        {.what = "epi 0.3 mg at 70 kg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .weight = 70,
         .typed = 0.3f,
         .unit = code::mg,
         .doubt = low},
        {.what = "bretylium 130 mg at 70 kg",
         .give = give_bretylium,
         .drug = code::bretylium,
         .weight = 70,
         .typed = 130,
         .unit = code::mg,
         .doubt = low},
        {.what = "bretylium 150 mg at 70 kg",
         .give = give_bretylium,
         .drug = code::bretylium,
         .weight = 70,
         .typed = 150,
         .unit = code::mg},
        {.what = "bretylium 2 amp at 70 kg",
         .give = give_bretylium,
         .drug = code::bretylium,
         .weight = 70,
         .typed = 2,
         .unit = code::amp,
         .doubt = high},
        {.what = "atropine 0.2 mg at 70 kg",
         .give = give_atropine,
         .drug = code::atropine,
         .weight = 70,
         .typed = 0.2f,
         .unit = code::mg,
         .doubt = low},
        {.what = "atropine 3 mg at 70 kg",
         .give = give_atropine,
         .drug = code::atropine,
         .weight = 70,
         .typed = 3,
         .unit = code::mg},
        {.what = "atropine 4 mg at 70 kg",
         .give = give_atropine,
         .drug = code::atropine,
         .weight = 70,
         .typed = 4,
         .unit = code::mg,
         .doubt = high},
        {.what = "atropine 40 cc at 70 kg",
         .give = give_atropine,
         .drug = code::atropine,
         .weight = 70,
         .typed = 40,
         .unit = code::cc,
         .doubt = high},
        {.what = "naloxone 2 mg at 40 kg",
         .give = give_naloxone,
         .drug = code::naloxone,
         .weight = 40,
         .typed = 2,
         .unit = code::mg},
        {.what = "naloxone 10 amp at 70 kg",
         .give = give_naloxone,
         .drug = code::naloxone,
         .weight = 70,
         .typed = 10,
         .unit = code::amp,
         .doubt = high},
        {.what = "digoxin 1 amp at 50 kg",
         .give = give_digoxin,
         .drug = code::digoxin,
         .weight = 50,
         .typed = 1,
         .unit = code::amp},
        {.what = "digoxin 2 amp at 70 kg",
         .give = give_digoxin,
         .drug = code::digoxin,
         .weight = 70,
         .typed = 2,
         .unit = code::amp,
         .doubt = high},
        {.what = "dextrose 10 cc at 70 kg",
         .give = give_dextrose,
         .drug = code::dextrose,
         .weight = 70,
         .typed = 10,
         .unit = code::cc,
         .doubt = low},
        {.what = "dextrose 5000 mg at 70 kg",
         .give = give_dextrose,
         .drug = code::dextrose,
         .weight = 70,
         .typed = 5000,
         .unit = code::mg,
         .doubt = low},
        {.what = "verapamil 20 mg at 70 kg",
         .give = give_verapamil,
         .drug = code::verapamil,
         .weight = 70,
         .typed = 20,
         .unit = code::mg},
        {.what = "verapamil 30 mg at 70 kg",
         .give = give_verapamil,
         .drug = code::verapamil,
         .weight = 70,
         .typed = 30,
         .unit = code::mg,
         .doubt = high},
        {.what = "calcium 2 gram at 70 kg",
         .give = give_calcium,
         .drug = code::calcium,
         .weight = 70,
         .typed = 2,
         .unit = code::grams},
        {.what = "calcium 3 gram at 70 kg",
         .give = give_calcium,
         .drug = code::calcium,
         .weight = 70,
         .typed = 3,
         .unit = code::grams,
         .doubt = high},
        {.what = "morphine 100 mg at 10 kg",
         .give = give_morphine,
         .drug = code::morphine,
         .weight = 10,
         .typed = 100,
         .unit = code::mg},
        {.what = "diazoxide 9 amp at 10 kg",
         .give = give_diazoxide,
         .drug = code::diazoxide,
         .weight = 10,
         .typed = 9,
         .unit = code::amp},
        {.what = "propranolol 50 mg at 10 kg",
         .give = give_propranolol,
         .drug = code::propranolol,
         .weight = 10,
         .typed = 50,
         .unit = code::mg},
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
        {.what = "atropine 0.1 mg",
         .give = give_atropine,
         .drug = code::atropine,
         .typed = 0.1f,
         .unit = code::mg},
        {.what = "atropine 5 mg",
         .give = give_atropine,
         .drug = code::atropine,
         .typed = 5,
         .unit = code::mg},
        {.what = "epi 3 mg",
         .give = give_epinephrine,
         .drug = code::epinephrine,
         .typed = 3,
         .unit = code::mg},
        {.what = "bretylium 1000 mg",
         .give = give_bretylium,
         .drug = code::bretylium,
         .typed = 1000,
         .unit = code::mg},
        {.what = "dextrose 1 cc",
         .give = give_dextrose,
         .drug = code::dextrose,
         .typed = 1,
         .unit = code::cc},
        {.what = "calcium 5 gram",
         .give = give_calcium,
         .drug = code::calcium,
         .typed = 5,
         .unit = code::grams},
        {.what = "verapamil 50 mg",
         .give = give_verapamil,
         .drug = code::verapamil,
         .typed = 50,
         .unit = code::mg},
        {.what = "digoxin 2 mg",
         .give = give_digoxin,
         .drug = code::digoxin,
         .typed = 2,
         .unit = code::mg},
        {.what = "naloxone 10 mg",
         .give = give_naloxone,
         .drug = code::naloxone,
         .typed = 10,
         .unit = code::mg},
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
        float cb, rate; // rate: the heart rate
        bool flag_16, dfe_changes;
    };
    const Case cases[] = {
        {.ry = rhythm::v_fib, .cb = 0.0f, .rate = 0.0f, .flag_16 = true, .dfe_changes = false},
        {.ry = rhythm::v_tach, .cb = 0.39f, .rate = 150.0f, .flag_16 = true, .dfe_changes = false},
        // a block: atropine may help
        {.ry = rhythm::v_fib, .cb = 0.4f, .rate = 0.0f, .flag_16 = false, .dfe_changes = false},
        // asystole is not flagged
        {.ry = rhythm::asystole, .cb = 0.0f, .rate = 0.0f, .flag_16 = false, .dfe_changes = false},
        // slow organised rhythm: less irritable
        {.ry = rhythm::sinus, .cb = 0.0f, .rate = 40.0f, .flag_16 = false, .dfe_changes = true},
        {.ry = rhythm::agonal, .cb = 0.0f, .rate = 20.0f, .flag_16 = false, .dfe_changes = false},
        {.ry = rhythm::complete_block,
         .cb = 0.8f,
         .rate = 49.0f,
         .flag_16 = false,
         .dfe_changes = true},
        {.ry = rhythm::complete_block,
         .cb = 0.8f,
         .rate = 50.0f,
         .flag_16 = false,
         .dfe_changes = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ry " << c.ry << " cb " << c.cb << " rate " << c.rate);
        fresh_patient();
        ps.ry = c.ry;
        ps.cb = c.cb;
        ps.heart_rate = c.rate;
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
