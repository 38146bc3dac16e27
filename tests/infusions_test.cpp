#include "base/screens.h"
#include "drug_test_support.h"
#include "orders/infusions.h"
#include "orders/procedures.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {
namespace {

using test::fresh_patient;
using test::Keys;
using test::row;
using test::set_order;

using test::Expect;

struct Worked {
    const char* typed; // the order, then what is typed at the questions
    void (*handle)();
    std::int16_t drug;
    float amount = 0;
    std::int16_t unit = 0, modifier = 0, route = code::iv;
    void (*start)() = nullptr; // starting fields beyond the fresh patient
    const char* keys = "";     // typed at the questions
    std::vector<Expect> after; // every float field that changes, and nothing else
    bool minute_passes;
};

const std::vector<Worked>& worked_examples() {
    static const std::vector<Worked> cases = {
        {.typed = "dopamine, then 100",
         .handle = set_catecholamine_infusion,
         .drug = code::dopamine,
         .keys = "100{RET}",
         .after = {{FIELD(dopamine_rate), .lo = 60, .hi = 60}},
         .minute_passes = true},
        {.typed = "dopamine, then 5",
         .handle = set_catecholamine_infusion,
         .drug = code::dopamine,
         .keys = "5{RET}",
         .after = {{FIELD(dopamine_rate), .lo = 5, .hi = 5}},
         .minute_passes = true},
        {.typed = "stop dopamine",
         .handle = set_catecholamine_infusion,
         .drug = code::dopamine,
         .modifier = code::stop,
         .start = [] { ps.dopamine_rate = 10.0f; },
         .after = {{FIELD(dopamine_rate), .lo = 0, .hi = 0}},
         .minute_passes = true},
        {.typed = "dobutamine, then 45",
         .handle = set_catecholamine_infusion,
         .drug = code::dobutamine,
         .keys = "45{RET}",
         .after = {{FIELD(dobutamine_rate), .lo = 30, .hi = 30}},
         .minute_passes = true},
        {.typed = "isuprel drip, then 2.5",
         .handle = set_catecholamine_infusion,
         .drug = code::isoproterenol,
         .route = code::infusion,
         .keys = "2.5{RET}",
         .after = {{FIELD(isoproterenol_rate), .lo = 1, .hi = 1}},
         .minute_passes = true},
        {.typed = "isuprel, then 0.5",
         .handle = set_catecholamine_infusion,
         .drug = code::isoproterenol,
         .keys = ".5{RET}",
         .after = {{FIELD(isoproterenol_rate), .lo = 0.5f, .hi = 0.5f}},
         .minute_passes = true},
        {.typed = "epi drip, then 0.1",
         .handle = set_catecholamine_infusion,
         .drug = code::epinephrine_drip,
         .route = code::infusion,
         .keys = "0.1{RET}",
         .after = {{FIELD(epinephrine_rate), .lo = 0.0999f, .hi = 0.1001f}},
         .minute_passes = true},
        {.typed = "epi drip, then 500 (no limit)",
         .handle = set_catecholamine_infusion,
         .drug = code::epinephrine_drip,
         .route = code::infusion,
         .keys = "500{RET}",
         .after = {{FIELD(epinephrine_rate), .lo = 500, .hi = 500}},
         .minute_passes = true},
        {.typed = "stop epi",
         .handle = set_catecholamine_infusion,
         .drug = code::epinephrine_drip,
         .modifier = code::stop,
         .start = [] { ps.epinephrine_rate = 0.2f; },
         .after = {{FIELD(epinephrine_rate), .lo = 0, .hi = 0}},
         .minute_passes = true},
        {.typed = "lidocaine 100 mg",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 100,
         .unit = code::mg,
         .after = {{FIELD(lido), .lo = 35.71f, .hi = 35.72f}},
         .minute_passes = true},
        {.typed = "lidocaine 1 amp",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 1,
         .unit = code::amp,
         .after = {{FIELD(lido), .lo = 35.71f, .hi = 35.72f}},
         .minute_passes = true},
        {.typed = "lidocaine 5 cc et",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 5,
         .unit = code::cc,
         .route = code::et,
         .after = {{FIELD(lido), .lo = 35.71f, .hi = 35.72f}},
         .minute_passes = true},
        {.typed = "lidocaine 300 mg, kept",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 300,
         .unit = code::mg,
         .keys = "Y",
         .after = {{FIELD(lido), .lo = 107.14f, .hi = 107.15f}},
         .minute_passes = true},
        {.typed = "lidocaine 300 mg, withdrawn",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 300,
         .unit = code::mg,
         .keys = "N",
         .after = {},
         .minute_passes = false},
        {.typed = "lidocaine",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .keys = "{RET}",
         .after = {},
         .minute_passes = false},
        {.typed = "lidocaine 100",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 100,
         .keys = "{RET}",
         .after = {},
         .minute_passes = false},
        {.typed = "lidocaine drip, then 2",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .route = code::infusion,
         .keys = "2{RET}",
         .after = {{FIELD(lidocaine_rate), .lo = 2, .hi = 2}},
         .minute_passes = true},
        {.typed = "change lidocaine 100 mg, then 3",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .amount = 100,
         .unit = code::mg,
         .modifier = code::change,
         .start = [] { ps.lidocaine_rate = 2.0f; },
         .keys = "3{RET}",
         .after = {{FIELD(lidocaine_rate), .lo = 3, .hi = 3}},
         .minute_passes = true},
        {.typed = "stop lidocaine",
         .handle = give_lidocaine,
         .drug = code::lidocaine,
         .modifier = code::stop,
         .start = [] { ps.lidocaine_rate = 2.0f; },
         .after = {{FIELD(lidocaine_rate), .lo = 0, .hi = 0}},
         .minute_passes = true},
        {.typed = "saline, then 700",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .keys = "700{RET}",
         .after = {{FIELD(iv_rate), .lo = 10, .hi = 10}},
         .minute_passes = true},
        {.typed = "saline, then 5600",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .keys = "5600{RET}",
         .after = {{FIELD(iv_rate), .lo = 80, .hi = 80}},
         .minute_passes = true},
        {.typed = "saline, then 10000",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .keys = "10000{RET}{RET}",
         .after = {{FIELD(iv_rate), .lo = 80, .hi = 80}},
         .minute_passes = true},
        {.typed = "wide open iv",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .modifier = code::wide_open,
         .keys = "{RET}",
         .after = {{FIELD(iv_rate), .lo = 80, .hi = 80}},
         .minute_passes = true},
        {.typed = "second iv",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .modifier = code::second,
         .keys = "{RET}",
         .after = {},
         .minute_passes = false},
        {.typed = "stop saline",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .modifier = code::stop,
         .start = [] { ps.iv_rate = 40.0f; },
         .after = {{FIELD(iv_rate), .lo = 0, .hi = 0}},
         .minute_passes = true},
        {.typed = "saline with an IV running before the access minute, then 1400",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .start =
             [] {
                 ps.cy = 2;
                 ps.iv_access_minute = 8;
             },
         .keys = "1400{RET}",
         .after = {{FIELD(iv_rate), .lo = 20, .hi = 20}},
         .minute_passes = true},
        {.typed = "saline after the access minute with no IV, then 700",
         .handle = set_iv_fluid,
         .drug = code::saline,
         .start =
             [] {
                 ps.iv = 0;
                 ps.cy = 8;
                 ps.iv_access_minute = 8;
             },
         .keys = "700{RET}",
         .after = {{FIELD(iv_rate), .lo = 10, .hi = 10}},
         .minute_passes = true},
        {.typed = "kcl 40, then 20 and 700",
         .handle = add_potassium,
         .drug = code::potassium,
         .amount = 40,
         .keys = "20{RET}700{RET}",
         .after = {{FIELD(kcl_per_liter), .lo = 20, .hi = 20},
                   {FIELD(iv_rate), .lo = 10, .hi = 10}},
         .minute_passes = true},
        {.typed = "stop kcl",
         .handle = add_potassium,
         .drug = code::potassium,
         .modifier = code::stop,
         .start = [] { ps.kcl_per_liter = 20.0f; },
         .after = {{FIELD(kcl_per_liter), .lo = 0, .hi = 0}},
         .minute_passes = true},
    };
    return cases;
}

TEST(Infusions, WorkedExamples) {
    for (const Worked& w : worked_examples()) {
        SCOPED_TRACE(w.typed);
        fresh_patient();
        if (w.start) w.start();
        set_order(w.drug, w.amount, w.unit, w.modifier, w.route);
        const PatientState before = ps;
        Keys keys(w.keys);
        w.handle();
        EXPECT_EQ(keys.left(), 0u);
        test::expect_changes(before, w.after, {"lidocaine_given"});
        EXPECT_EQ(run.minute_passes, w.minute_passes ? 1.0f : 0.0f);
    }
}

TEST(Infusions, LidocaineBolusMarksTheDrugGiven) {
    fresh_patient();
    set_order(code::lidocaine, 100, code::mg);
    give_lidocaine();
    EXPECT_EQ(ps.lidocaine_given, 1);
    for (const char* keys : {"{RET}", "N"}) { // the missing dose, the withdrawn large dose
        SCOPED_TRACE(keys);
        fresh_patient();
        set_order(code::lidocaine, keys[0] == 'N' ? 500.0f : 0.0f, code::mg);
        Keys k(keys);
        give_lidocaine();
        EXPECT_EQ(ps.lidocaine_given, 0);
    }
}

// What the staff say: each dialogue's rows as the user sees them when the number is asked for.
TEST(Infusions, QuestionTexts) {
    struct Dialogue {
        void (*handle)();
        std::int16_t drug, route;
        const char* row15;
        const char* row16;
        const char* label;
    };
    const Dialogue dialogues[] = {
        {set_catecholamine_infusion, code::dopamine, code::iv, "Head Nurse: How many micrograms",
         "per kilogram per minute?", "MICROGRAMS:"},
        {give_lidocaine, code::lidocaine, code::infusion, "Med Nurse: How many milligrams per",
         "minute should I run the infusion?", "MILLIGRAMS:"},
        {set_iv_fluid, code::saline, code::iv, "Med Nurse: How many cc's per hour",
         "do you want the I.V. to run?", "ENTER CC'S:"},
        {add_potassium, code::potassium, code::iv, "Head Nurse: Add to I.V. fluids.",
         "Med Nurse: How many mEq per liter?", "MEQ/LITER:"},
    };
    for (const Dialogue& d : dialogues) {
        SCOPED_TRACE(d.row15);
        fresh_patient();
        set_order(d.drug, 0, 0, 0, d.route);
        Keys keys(""); // the number is never typed: the run of keys ends at the question
        EXPECT_THROW(d.handle(), RunExit);
        EXPECT_EQ(row(15).substr(21), d.row15);
        EXPECT_EQ(row(16).substr(21), d.row16);
        EXPECT_EQ(row(18).substr(21, std::string(d.label).size()), d.label);
    }
}

TEST(Infusions, PotassiumClearsItsQuestionBeforeTheRate) {
    fresh_patient();
    set_order(code::potassium, 40, 0);
    Keys keys("20{RET}");
    EXPECT_THROW(add_potassium(), RunExit);
    EXPECT_EQ(ps.kcl_per_liter, 20.0f);
    EXPECT_EQ(row(15).substr(21), "Med Nurse: How many cc's per hour");
    EXPECT_EQ(row(16).substr(21), "do you want the I.V. to run?");
    EXPECT_EQ(row(18).substr(21, 11), "ENTER CC'S:");
}

TEST(Infusions, FluidLimitReplyNamesTheRateForTheWholePatient) {
    struct Limit {
        float weight;
        const char* keys;
        std::int16_t modifier = 0;
        const char* reply;
    };
    const Limit limits[] = {
        {.weight = 70, .keys = "10000{RET}{RET}", .reply = "Med Nurse: It's running 5600 cc's/hr."},
        {.weight = 70,
         .keys = "{RET}",
         .modifier = code::wide_open,
         .reply = "Med Nurse: It's running 5600 cc's/hr."},
        {.weight = 8, .keys = "1000{RET}{RET}", .reply = "Med Nurse: It's running 600 cc's/hr."},
        {.weight = 1, .keys = "99{RET}{RET}", .reply = "Med Nurse: It's running 0 cc's/hr."},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.reply);
        fresh_patient(l.weight);
        set_order(code::saline, 0, 0, l.modifier);
        Keys keys(l.keys);
        set_iv_fluid();
        EXPECT_EQ(keys.left(), 0u);
        EXPECT_EQ(row(15), "");
        EXPECT_EQ(row(16).substr(21), l.reply);
        EXPECT_EQ(row(18).substr(21), "Press the RETURN key to continue: >");
        EXPECT_EQ(ps.iv_rate, 80.0f);
    }
}

TEST(Infusions, EscapeAtTheLimitReplyLeavesTheLimitedRate) {
    for (std::int16_t modifier : {std::int16_t{0}, code::wide_open}) {
        SCOPED_TRACE(modifier);
        fresh_patient();
        set_order(code::saline, 0, 0, modifier);
        Keys keys(modifier ? "{ESC}" : "10000{RET}{ESC}");
        EXPECT_THROW(set_iv_fluid(), Jump);
        EXPECT_EQ(ps.iv_rate, 80.0f);
    }
}

TEST(Infusions, SwitchesOnAndOff) {
    struct Switch {
        void (*handle)();
        std::int16_t drug, modifier = 0, route = code::iv;
        i16 PatientState::*field;
        i16 start, after;
    };
    const Switch switches[] = {
        {.handle = set_glucose_insulin,
         .drug = code::glucose_insulin,
         .field = &PatientState::glucose_insulin_on,
         .start = 0,
         .after = 1},
        {.handle = set_glucose_insulin,
         .drug = code::glucose_insulin,
         .modifier = code::stop,
         .field = &PatientState::glucose_insulin_on,
         .start = 1,
         .after = 0},
        {.handle = set_temperature_measure,
         .drug = code::warming,
         .field = &PatientState::heat,
         .start = 0,
         .after = 1},
        {.handle = set_temperature_measure,
         .drug = code::warming,
         .route = code::ng,
         .field = &PatientState::heat,
         .start = -1,
         .after = 1},
        {.handle = set_temperature_measure,
         .drug = code::warming,
         .field = &PatientState::heat,
         .start = 1,
         .after = 1},
        {.handle = set_temperature_measure,
         .drug = code::cooling,
         .field = &PatientState::heat,
         .start = 1,
         .after = -1},
        {.handle = set_temperature_measure,
         .drug = code::cooling,
         .field = &PatientState::heat,
         .start = -1,
         .after = -1},
        {.handle = set_temperature_measure,
         .drug = code::cooling,
         .modifier = code::stop,
         .field = &PatientState::heat,
         .start = -1,
         .after = 0},
        {.handle = set_temperature_measure,
         .drug = code::warming,
         .modifier = code::stop,
         .field = &PatientState::heat,
         .start = 1,
         .after = 0},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(testing::Message()
                     << "drug " << s.drug << " modifier " << s.modifier << " from " << s.start);
        fresh_patient();
        ps.*s.field = s.start;
        set_order(s.drug, 0, 0, s.modifier, s.route);
        Keys keys("");
        s.handle();
        EXPECT_EQ(ps.*s.field, s.after);
        EXPECT_EQ(run.minute_passes, 1.0f);
        EXPECT_EQ(row(15) + row(16) + row(18), "");
    }
}

TEST(Infusions, RepliesThatCostNoTime) {
    struct Reply {
        void (*handle)();
        std::int16_t drug, modifier = 0;
        const char* text;
    };
    const Reply replies[] = {
        {.handle = give_lidocaine,
         .drug = code::lidocaine,
         .text = "Med Nurse: Need dose plus units."},
        {.handle = set_iv_fluid,
         .drug = code::saline,
         .modifier = code::second,
         .text = "Head Nurse: Only one IV per customer."},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.text);
        fresh_patient();
        set_order(r.drug, 0, 0, r.modifier);
        Keys keys("{RET}");
        r.handle();
        EXPECT_EQ(row(15), "");
        EXPECT_EQ(row(16).substr(21), r.text);
        EXPECT_EQ(row(18).substr(21), "Press the RETURN key to continue: >");
        EXPECT_EQ(run.minute_passes, 0.0f);
    }
}

// The drips do not depend on the IV: removing it later must not be needed to keep them, and
// setting one never touches the others.
TEST(Infusions, EachDripKeepsItsOwnRate) {
    fresh_patient();
    const std::int16_t drips[] = {code::dobutamine, code::dopamine, code::isoproterenol,
                                  code::epinephrine_drip};
    for (std::int16_t d : drips) {
        set_order(d, 0, 0, 0, code::infusion);
        Keys keys("0.75{RET}");
        set_catecholamine_infusion();
    }
    EXPECT_EQ(ps.dobutamine_rate, 0.75f);
    EXPECT_EQ(ps.dopamine_rate, 0.75f);
    EXPECT_EQ(ps.isoproterenol_rate, 0.75f);
    EXPECT_EQ(ps.epinephrine_rate, 0.75f);
    set_order(code::dopamine, 0, 0, code::stop);
    set_catecholamine_infusion();
    EXPECT_EQ(ps.dopamine_rate, 0.0f);
    EXPECT_EQ(ps.dobutamine_rate, 0.75f);
    EXPECT_EQ(ps.epinephrine_rate, 0.75f);
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

// Before the IV can be placed, a fluid order is an IV order: the IV-line handler answers it.
TEST(Infusions, FluidBeforeTheAccessMinuteIsAnIvOrder) {
    fresh_patient();
    ps.iv = 0;
    ps.cy = 1;
    ps.iv_access_minute = 6;
    const char* replies[] = {"Med Nurse: I'm having some trouble.",
                             "Head Nurse: I'll let you know"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        clear_messages(); // as the dispatcher does before every order
        set_order(code::saline, 0, 0);
        Keys keys("{RET}");
        set_iv_fluid();
        EXPECT_EQ(keys.left(), 0u);
        EXPECT_EQ(row(15).substr(21), reply);
        EXPECT_EQ(ps.iv, 2);
        EXPECT_EQ(ps.iv_rate, 0.0f);
        EXPECT_EQ(run.minute_passes, 0.0f);
    }
}

// With an IV running, 'open iv', 'change iv' and 'second iv' reach the fluid handler.
TEST(Infusions, IvOrdersWithAFluidModifierReachTheFluidHandler) {
    struct Case {
        std::int16_t modifier;
        const char* keys;
        const char* row16;
        float iv_rate, minute;
    };
    const Case cases[] = {
        {.modifier = code::wide_open,
         .keys = "{RET}",
         .row16 = "Med Nurse: It's running 5600 cc's/hr.",
         .iv_rate = 80.0f,
         .minute = 1.0f},
        {.modifier = code::change,
         .keys = "350{RET}",
         .row16 = "do you want the I.V. to run?",
         .iv_rate = 5.0f,
         .minute = 1.0f},
        {.modifier = code::second,
         .keys = "{RET}",
         .row16 = "Head Nurse: Only one IV per customer.",
         .iv_rate = 80.0f / 70.0f,
         .minute = 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row16);
        fresh_patient();
        ps.iv_rate = 80.0f / 70.0f;
        order = TypedOrder{};
        order.order_route = code::iv;
        order.order_modifier = c.modifier;
        run.minute_passes = 1.0f;
        Keys keys(c.keys);
        iv_line();
        EXPECT_EQ(keys.left(), 0u);
        EXPECT_EQ(row(16).substr(21), c.row16);
        EXPECT_EQ(ps.iv, 1);
        EXPECT_EQ(ps.iv_rate, c.iv_rate);
        EXPECT_EQ(run.minute_passes, c.minute);
    }
}

} // namespace
} // namespace vantrel
