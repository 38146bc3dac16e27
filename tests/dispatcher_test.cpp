// The dispatcher: a command wins over a procedure, a procedure over a drug, a drug over a route,
// and what no handler takes gets the Head Nurse's "Huh?". Each typed order is scanned, checked
// and dispatched, and the handler it reached is told by its reply or by the field it changed.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/dispatcher.h"
#include "orders/order_check.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

// A 70 kg patient in sinus rhythm at minute 5 with an IV running and no tube.
void patient() {
    reset_shared_state();
    reset_platform();
    set_data_dir(kBasic);
    run.patient = "EASY.A";
    run.case_active = 1;
    ps.wt = 70.0f;
    ps.iv = 1;
    ps.cy = 5;
    ps.bp = 120.0f;
    ps.ry = rhythm::sinus;
}

bool on_screen(const std::string& text) {
    return text_screen(page()).find(text) != std::string::npos;
}

struct Dispatched {
    bool checked = false; // the order passed the check
    bool jumped = false;
    Target target{};
};

// Scans, checks and dispatches `typed`; `keys` answer the handler's questions.
Dispatched dispatch(const std::string& typed, const std::string& keys) {
    Dispatched d;
    HeadlessFrontEnd fe(keys);
    set_front_end(&fe);
    run.input_line = typed + " ";
    scan_order_words();
    check_order();
    d.checked = order.order_error == 0.0f;
    if (d.checked) {
        run.minute_passes = 1.0f;
        try {
            dispatch_order();
        } catch (const Jump& j) {
            d.jumped = true;
            d.target = j.target;
        } catch (const RunExit&) {
        }
    }
    set_front_end(nullptr);
    return d;
}

struct Case {
    const char* typed;
    const char* keys;
    void (*setup)();   // after the patient is made; may be null
    const char* reply; // shown somewhere on the page; null: not looked for
    bool (*reached)(); // the field the handler changed; may be null
};

void no_iv() {
    ps.iv = 0;
}
void narcotic() {
    ps.narc = 1.0f;
}
void early() {
    ps.cy = 2;
}

// clang-format off
const Case kCases[] = {
    // Commands, first of all.
    {"mast", "{RET}", nullptr, "M.A.S.T. ON", [] { return ps.mast > 0.0f; }},
    {"stop mast", "{RET}", [] { ps.mast = 0.1f; }, "M.A.S.T. OFF", nullptr},
    {"oxygen", "{RET}", nullptr, "Head Nurse: 100% oxygen always on.", nullptr},
    {"cpr", "{RET}", nullptr, "Head Nurse: CPR is done automatically!", nullptr},
    {"chart", "{RET}", nullptr, "A fixture patient with normal values.", nullptr},
    {"diagnosis", "{RET}", nullptr, "PATIENT DIAGNOSIS AND TEACHING POINTS", nullptr},
    {"lasix 40 mg", "{RET}", nullptr, "Head Nurse: Oh, oh. We don't have any.", nullptr},
    {"thump", "{RET}", nullptr, "Thumpf!", nullptr},
    // A command wins over the drug it names.
    {"epi 0.01 mg/kg", "{RET}", nullptr, "You must specify the exact dose,",
     [] { return ps.epic == 0.0f; }},
    {"debug", "{RET}", nullptr, "patient=EASY.A wt= 70.0 xl%= 0", nullptr},
    // Procedures.
    {"defibrillate 200", "{RET}", nullptr, "Med Nurse: Defibrillator charged!", nullptr},
    {"transfer", "{RET}", nullptr, "Head Nurse: ICU needs", nullptr},
    {"quit", "", nullptr, "FINAL OUTCOME:", nullptr},
    {"observe 5 min", "", nullptr, nullptr, [] { return run.observe_minutes == 5; }},
    {"watch", "{RET}", nullptr, "Head Nurse: Re-order observation", nullptr},
    {"temp", "{RET}", nullptr, "Head Nurse: Rectal temp is", nullptr},
    {"hyperventilate", "{RET}", nullptr, "hyperventilating the patient.",
     [] { return ps.hyp == 1; }},
    {"pacemaker", "{RET}", nullptr, "Head Nurse: All available pacers", nullptr},
    // A procedure wins over a drug: no epinephrine is given.
    {"intracardiac epi 1 mg", "{RET}", nullptr, "Head Nurse: We have a good IV!",
     [] { return ps.epic == 0.0f; }},
    // Bolus drugs.
    {"bicarb 1 amp", "", nullptr, nullptr, [] { return ps.bic > 24.0f; }},
    {"epi 1 mg", "", nullptr, nullptr, [] { return ps.epic > 0.0f; }},
    {"bretylium 500 mg", "", nullptr, nullptr, [] { return ps.dfe < 0.0f; }},
    {"atropine 1 mg", "", nullptr, nullptr, [] { return ps.tatr > 0.0f; }},
    {"narcan 0.4 mg", "", narcotic, nullptr, [] { return ps.narc < 1.0f; }},
    {"digoxin 0.5 mg", "", nullptr, nullptr, [] { return ps.dig > 0.0f; }},
    {"morphine 10 mg", "", nullptr, nullptr, [] { return ps.narc > 0.0f; }},
    {"diazoxide 300 mg", "", nullptr, nullptr, [] { return ps.dfv < 1.0f; }},
    {"dextrose 1 amp", "", nullptr, nullptr, [] { return ps.sgl > 100.0f; }},
    {"insulin 10 units", "", nullptr, nullptr, [] { return ps.sgl < 100.0f; }},
    {"verapamil 5 mg", "", nullptr, nullptr, [] { return ps.dcb > 0.0f; }},
    {"calcium 1 amp", "", nullptr, nullptr, [] { return ps.ca > 8.0f; }},
    {"inderal 1 mg", "", nullptr, nullptr, [] { return ps.dec < 0.0f; }},
    // Lidocaine and the infusions.
    {"lidocaine 100 mg", "", nullptr, nullptr, [] { return ps.lidocaine_given == 1; }},
    {"dobutamine", "5{RET}", nullptr, nullptr, [] { return ps.dobutamine_rate == 5.0f; }},
    {"dopamine", "5{RET}", nullptr, nullptr, [] { return ps.dopamine_rate == 5.0f; }},
    {"isuprel", ".5{RET}", nullptr, nullptr, [] { return ps.isoproterenol_rate == 0.5f; }},
    {"epi drip", "2{RET}", nullptr, nullptr, [] { return ps.epinephrine_rate == 2.0f; }},
    {"stop epi", "", [] { ps.epinephrine_rate = 2.0f; }, nullptr,
     [] { return ps.epinephrine_rate == 0.0f && ps.epic == 0.0f; }},
    {"glucose-insulin", "", nullptr, nullptr, [] { return ps.glucose_insulin_on == 1; }},
    {"insulin/glucose", "", nullptr, nullptr, [] { return ps.glucose_insulin_on == 1; }},
    {"saline", "140{RET}", nullptr, nullptr, [] { return ps.iv_rate == 2.0f; }},
    {"warm", "", nullptr, nullptr, [] { return ps.heat == 1; }},
    {"cooling", "", nullptr, nullptr, [] { return ps.heat == -1; }},
    {"kcl", "20{RET}140{RET}", nullptr, nullptr, [] { return ps.kcl_per_liter == 20.0f; }},
    // A route alone is the device or the test.
    {"iv", "{RET}", no_iv, "Head Nurse: Starting IV", [] { return ps.iv == 1; }},
    {"d/c iv", "{RET}", nullptr, "Head Nurse: Removing IV", [] { return ps.iv == 0; }},
    {"intubate", "{RET}", nullptr, "Resp Ther: Placing ET tube!", [] { return ps.et == 1; }},
    {"ng", "{RET}", nullptr, "Head Nurse: NG tube", nullptr},
    {"abg", "{RET}", nullptr, "Resp Ther: ABG's drawn.", nullptr},
    {"lytes", "{RET}", nullptr, "Lab Tech: Chemistry drawn.", nullptr},
    {"fingerstick", "{RET}", nullptr, "Head Nurse: Glucose is about", nullptr},
    {"diagnosis", "{RET}", early, "Head Nurse: Ask again in", nullptr},
};
// clang-format on

} // namespace

TEST(Dispatcher, EachOrderReachesItsHandler) {
    for (const auto& c : kCases) {
        patient();
        if (c.setup != nullptr) c.setup();
        const auto d = dispatch(c.typed, c.keys);
        ASSERT_TRUE(d.checked) << c.typed << " refused with " << order.order_error;
        EXPECT_FALSE(d.jumped) << c.typed;
        if (c.reply != nullptr) {
            EXPECT_TRUE(on_screen(c.reply)) << c.typed << "\n" << text_screen(page());
        }
        if (c.reached != nullptr) {
            EXPECT_TRUE(c.reached()) << c.typed;
        }
        EXPECT_FALSE(on_screen("Huh?")) << c.typed;
    }
}

TEST(Dispatcher, WhatNoHandlerTakesGetsHuhAndTakesNoTime) {
    const char* orders[] = {"drip", "im", "po", "infuse iv"};
    for (const char* typed : orders) {
        patient();
        locate(15, 22);
        print_text("Med Nurse: an older reply");
        const auto d = dispatch(typed, "{RET}");
        ASSERT_TRUE(d.checked) << typed;
        EXPECT_EQ(row_text(page(), 16), std::string(21, ' ') + "Head Nurse: Huh?") << typed;
        EXPECT_EQ(row_text(page(), 18),
                  std::string(21, ' ') + "Press the RETURN key to continue: >")
            << typed;
        EXPECT_EQ(row_text(page(), 15), "") << typed; // the message area was cleared first
        EXPECT_EQ(run.minute_passes, 0.0f) << typed;
    }
}

// Codes no word carries: procedures 7 and 8 open the debug screen; a code without a handler in
// the field that decides is not understood.
TEST(Dispatcher, CodesWithoutWords) {
    const struct {
        std::int16_t command, procedure, drug, route;
        const char* row_1;
        int row_16_huh;
    } cases[] = {
        {0, 7, 0, 0, "patient=EASY.A wt= 70.0 xl%= 0", 0},
        {0, 8, 12, 50, "patient=EASY.A wt= 70.0 xl%= 0", 0},
        {99, 0, 12, 50, "", 1},
        {0, 0, 24, 50, "", 1},
        {0, 0, 0, 51, "", 1},
        {0, 0, 0, 55, "", 1},
    };
    for (const auto& c : cases) {
        patient();
        HeadlessFrontEnd fe("{RET}");
        set_front_end(&fe);
        order.order_command = c.command;
        order.order_procedure = c.procedure;
        order.order_drug = c.drug;
        order.order_route = c.route;
        run.minute_passes = 1.0f;
        dispatch_order();
        EXPECT_EQ(row_text(page(), 1), c.row_1) << c.procedure << " " << c.drug;
        EXPECT_EQ(row_text(page(), 16) == std::string(21, ' ') + "Head Nurse: Huh?",
                  c.row_16_huh != 0);
        EXPECT_EQ(run.minute_passes, 0.0f);
        EXPECT_EQ(ps.epic, 0.0f);
        set_front_end(nullptr);
    }
}
