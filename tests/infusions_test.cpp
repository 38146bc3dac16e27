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
    float amount;
    std::int16_t unit, modifier, route;
    void (*start)();
    const char* keys;
    std::vector<Expect> after; // every float field that changes, and nothing else
    bool minute_passes;
};

const std::vector<Worked>& worked_examples() {
    static const std::vector<Worked> cases = {
        {"dopamine, then 100",
         set_catecholamine_infusion,
         code::dopamine,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "100{RET}",
         {{FIELD(dopamine_rate), 60, 60}},
         true},
        {"dopamine, then 5",
         set_catecholamine_infusion,
         code::dopamine,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "5{RET}",
         {{FIELD(dopamine_rate), 5, 5}},
         true},
        {"stop dopamine",
         set_catecholamine_infusion,
         code::dopamine,
         0,
         0,
         code::stop,
         code::iv,
         [] { ps.dopamine_rate = 10.0f; },
         "",
         {{FIELD(dopamine_rate), 0, 0}},
         true},
        {"dobutamine, then 45",
         set_catecholamine_infusion,
         code::dobutamine,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "45{RET}",
         {{FIELD(dobutamine_rate), 30, 30}},
         true},
        {"isuprel drip, then 2.5",
         set_catecholamine_infusion,
         code::isoproterenol,
         0,
         0,
         0,
         code::infusion,
         nullptr,
         "2.5{RET}",
         {{FIELD(isoproterenol_rate), 1, 1}},
         true},
        {"isuprel, then 0.5",
         set_catecholamine_infusion,
         code::isoproterenol,
         0,
         0,
         0,
         code::iv,
         nullptr,
         ".5{RET}",
         {{FIELD(isoproterenol_rate), 0.5f, 0.5f}},
         true},
        {"epi drip, then 0.1",
         set_catecholamine_infusion,
         code::epinephrine_drip,
         0,
         0,
         0,
         code::infusion,
         nullptr,
         "0.1{RET}",
         {{FIELD(epinephrine_rate), 0.0999f, 0.1001f}},
         true},
        {"epi drip, then 500 (no limit)",
         set_catecholamine_infusion,
         code::epinephrine_drip,
         0,
         0,
         0,
         code::infusion,
         nullptr,
         "500{RET}",
         {{FIELD(epinephrine_rate), 500, 500}},
         true},
        {"stop epi",
         set_catecholamine_infusion,
         code::epinephrine_drip,
         0,
         0,
         code::stop,
         code::iv,
         [] { ps.epinephrine_rate = 0.2f; },
         "",
         {{FIELD(epinephrine_rate), 0, 0}},
         true},
        {"lidocaine 100 mg",
         give_lidocaine,
         code::lidocaine,
         100,
         code::mg,
         0,
         code::iv,
         nullptr,
         "",
         {{FIELD(lido), 35.71f, 35.72f}},
         true},
        {"lidocaine 1 amp",
         give_lidocaine,
         code::lidocaine,
         1,
         code::amp,
         0,
         code::iv,
         nullptr,
         "",
         {{FIELD(lido), 35.71f, 35.72f}},
         true},
        {"lidocaine 5 cc et",
         give_lidocaine,
         code::lidocaine,
         5,
         code::cc,
         0,
         code::et,
         nullptr,
         "",
         {{FIELD(lido), 35.71f, 35.72f}},
         true},
        {"lidocaine 300 mg, kept",
         give_lidocaine,
         code::lidocaine,
         300,
         code::mg,
         0,
         code::iv,
         nullptr,
         "Y",
         {{FIELD(lido), 107.14f, 107.15f}},
         true},
        {"lidocaine 300 mg, withdrawn",
         give_lidocaine,
         code::lidocaine,
         300,
         code::mg,
         0,
         code::iv,
         nullptr,
         "N",
         {},
         false},
        {"lidocaine",
         give_lidocaine,
         code::lidocaine,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "{RET}",
         {},
         false},
        {"lidocaine 100",
         give_lidocaine,
         code::lidocaine,
         100,
         0,
         0,
         code::iv,
         nullptr,
         "{RET}",
         {},
         false},
        {"lidocaine drip, then 2",
         give_lidocaine,
         code::lidocaine,
         0,
         0,
         0,
         code::infusion,
         nullptr,
         "2{RET}",
         {{FIELD(lidocaine_rate), 2, 2}},
         true},
        {"change lidocaine 100 mg, then 3",
         give_lidocaine,
         code::lidocaine,
         100,
         code::mg,
         code::change,
         code::iv,
         [] { ps.lidocaine_rate = 2.0f; },
         "3{RET}",
         {{FIELD(lidocaine_rate), 3, 3}},
         true},
        {"stop lidocaine",
         give_lidocaine,
         code::lidocaine,
         0,
         0,
         code::stop,
         code::iv,
         [] { ps.lidocaine_rate = 2.0f; },
         "",
         {{FIELD(lidocaine_rate), 0, 0}},
         true},
        {"saline, then 700",
         set_iv_fluid,
         code::saline,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "700{RET}",
         {{FIELD(iv_rate), 10, 10}},
         true},
        {"saline, then 5600",
         set_iv_fluid,
         code::saline,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "5600{RET}",
         {{FIELD(iv_rate), 80, 80}},
         true},
        {"saline, then 10000",
         set_iv_fluid,
         code::saline,
         0,
         0,
         0,
         code::iv,
         nullptr,
         "10000{RET}{RET}",
         {{FIELD(iv_rate), 80, 80}},
         true},
        {"wide open iv",
         set_iv_fluid,
         code::saline,
         0,
         0,
         code::wide_open,
         code::iv,
         nullptr,
         "{RET}",
         {{FIELD(iv_rate), 80, 80}},
         true},
        {"second iv",
         set_iv_fluid,
         code::saline,
         0,
         0,
         code::second,
         code::iv,
         nullptr,
         "{RET}",
         {},
         false},
        {"stop saline",
         set_iv_fluid,
         code::saline,
         0,
         0,
         code::stop,
         code::iv,
         [] { ps.iv_rate = 40.0f; },
         "",
         {{FIELD(iv_rate), 0, 0}},
         true},
        {"saline with an IV running before the access minute, then 1400",
         set_iv_fluid,
         code::saline,
         0,
         0,
         0,
         code::iv,
         [] {
             ps.cy = 2;
             ps.iv_access_minute = 8;
         },
         "1400{RET}",
         {{FIELD(iv_rate), 20, 20}},
         true},
        {"saline after the access minute with no IV, then 700",
         set_iv_fluid,
         code::saline,
         0,
         0,
         0,
         code::iv,
         [] {
             ps.iv = 0;
             ps.cy = 8;
             ps.iv_access_minute = 8;
         },
         "700{RET}",
         {{FIELD(iv_rate), 10, 10}},
         true},
        {"kcl 40, then 20 and 700",
         add_potassium,
         code::potassium,
         40,
         0,
         0,
         code::iv,
         nullptr,
         "20{RET}700{RET}",
         {{FIELD(kcl_per_liter), 20, 20}, {FIELD(iv_rate), 10, 10}},
         true},
        {"stop kcl",
         add_potassium,
         code::potassium,
         0,
         0,
         code::stop,
         code::iv,
         [] { ps.kcl_per_liter = 20.0f; },
         "",
         {{FIELD(kcl_per_liter), 0, 0}},
         true},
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
        std::int16_t modifier;
        const char* reply;
    };
    const Limit limits[] = {
        {70, "10000{RET}{RET}", 0, "Med Nurse: It's running 5600 cc's/hr."},
        {70, "{RET}", code::wide_open, "Med Nurse: It's running 5600 cc's/hr."},
        {8, "1000{RET}{RET}", 0, "Med Nurse: It's running 600 cc's/hr."},
        {1, "99{RET}{RET}", 0, "Med Nurse: It's running 0 cc's/hr."},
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
        std::int16_t drug, modifier, route;
        i16 PatientState::*field;
        i16 start, after;
    };
    const Switch switches[] = {
        {set_glucose_insulin, code::glucose_insulin, 0, code::iv, &PatientState::glucose_insulin_on,
         0, 1},
        {set_glucose_insulin, code::glucose_insulin, code::stop, code::iv,
         &PatientState::glucose_insulin_on, 1, 0},
        {set_temperature_measure, code::warming, 0, code::iv, &PatientState::heat, 0, 1},
        {set_temperature_measure, code::warming, 0, code::ng, &PatientState::heat, -1, 1},
        {set_temperature_measure, code::warming, 0, code::iv, &PatientState::heat, 1, 1},
        {set_temperature_measure, code::cooling, 0, code::iv, &PatientState::heat, 1, -1},
        {set_temperature_measure, code::cooling, 0, code::iv, &PatientState::heat, -1, -1},
        {set_temperature_measure, code::cooling, code::stop, code::iv, &PatientState::heat, -1, 0},
        {set_temperature_measure, code::warming, code::stop, code::iv, &PatientState::heat, 1, 0},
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
        std::int16_t drug, modifier;
        const char* text;
    };
    const Reply replies[] = {
        {give_lidocaine, code::lidocaine, 0, "Med Nurse: Need dose plus units."},
        {set_iv_fluid, code::saline, code::second, "Head Nurse: Only one IV per customer."},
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
        {code::wide_open, "{RET}", "Med Nurse: It's running 5600 cc's/hr.", 80.0f, 1.0f},
        {code::change, "350{RET}", "do you want the I.V. to run?", 5.0f, 1.0f},
        {code::second, "{RET}", "Head Nurse: Only one IV per customer.", 80.0f / 70.0f, 0.0f},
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
