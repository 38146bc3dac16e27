// The order check: the number, the default route and the twelve replies, first failing rule first.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/order_check.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace vantrel;

namespace {

constexpr int kNoIv = 0, kIv = 1;

// Scans and checks a typed order for a 70 kg patient; returns the reply number.
int check(const std::string& typed, int iv = kIv, int et = 0) {
    reset_shared_state();
    ps.wt = 70.0f;
    ps.iv = static_cast<std::int16_t>(iv);
    ps.et = static_cast<std::int16_t>(et);
    run.input_line = typed + " ";
    scan_order_words();
    check_order();
    return static_cast<int>(order.order_error);
}

} // namespace

TEST(OrderCheck, RepliesToTypedOrders) {
    const struct {
        const char* typed;
        int iv, et = 0;
        int reply = 0; // the check's reply number; 0: accepted
    } cases[] = {
        // Two numbers: letters and blanks lie in the stretch, whatever else the order says.
        {.typed = "epi 1 mg 2", .iv = kIv, .reply = 5},
        {.typed = "stop 1 2", .iv = kIv, .reply = 5},
        {.typed = "1 2", .iv = kNoIv, .reply = 5},
        {.typed = "epi 1 mg", .iv = kNoIv, .reply = 7},
        {.typed = "epi 1 mg et", .iv = kNoIv, .et = 1},
        {.typed = "atropine 1 mg et", .iv = kIv, .reply = 3}, // before any unit or dose reply
        {.typed = "atropine et", .iv = kIv, .reply = 3},
        {.typed = "bicarb 50 mg", .iv = kIv, .reply = 11},
        {.typed = "bicarb 50 meq", .iv = kIv},
        {.typed = "insulin 10", .iv = kIv, .reply = 9},
        {.typed = "insulin", .iv = kIv, .reply = 8},
        {.typed = "insulin 10 units", .iv = kIv},
        {.typed = "epi 1 units", .iv = kIv, .reply = 11},
        {.typed = "dextrose 25 gm", .iv = kIv},
        {.typed = "calcium 1 g", .iv = kIv},
        {.typed = "atropine 1 gram", .iv = kIv, .reply = 11},
        {.typed = "stop epi", .iv = kIv},
        {.typed = "stop atropine", .iv = kIv, .reply = 2},
        {.typed = "stop epi", .iv = kNoIv, .reply = 7},
        {.typed = "stop atropine", .iv = kNoIv, .reply = 7},
        {.typed = "stop iv", .iv = kNoIv},
        {.typed = "stop mast", .iv = kNoIv},
        {.typed = "stop oxygen", .iv = kNoIv},
        {.typed = "stop cpr", .iv = kNoIv},
        {.typed = "stop hyperventilating", .iv = kNoIv},
        {.typed = "stop history", .iv = kNoIv, .reply = 2},
        {.typed = "stop temp", .iv = kNoIv, .reply = 2},
        {.typed = "stop", .iv = kNoIv, .reply = 4},
        {.typed = "pediatric epi 0.1 mg", .iv = kIv, .reply = 10},
        {.typed = "pediatric bicarb 1 amp", .iv = kIv},
        {.typed = "pediatric narcan 0.1 mg", .iv = kIv},
        {.typed = "saline", .iv = kNoIv},
        {.typed = "warm", .iv = kNoIv},
        {.typed = "lidocaine 100 mg", .iv = kNoIv, .reply = 7},
        // Pacemaker and intracardiac access skip every rule after the tube check.
        {.typed = "intracardiac epi 1 mg", .iv = kNoIv},
        {.typed = "pacer epi atropine mg cc", .iv = kNoIv},
        {.typed = "intracardiac epi et", .iv = kNoIv, .reply = 3},
        {.typed = "lidocaine 100 mg po",
         .iv = kIv,
         .reply = 1}, // the route rule comes before lidocaine's acceptance
        {.typed = "lidocaine 100 mg po", .iv = kNoIv, .reply = 1},
        {.typed = "epi 1 mg ng", .iv = kIv, .reply = 1},
        {.typed = "cooling ng", .iv = kNoIv},
        {.typed = "im", .iv = kNoIv}, // no drug: the dispatcher answers it
        {.typed = "drip", .iv = kNoIv},
        {.typed = "temp", .iv = kNoIv},
        {.typed = "abg", .iv = kNoIv},
        {.typed = "", .iv = kNoIv, .reply = 4},
        {.typed = ".,?!", .iv = kNoIv, .reply = 4},
        {.typed = "please give", .iv = kNoIv, .reply = 4},
        {.typed = "iv iv", .iv = kNoIv, .reply = 6},
        {.typed = "epi atropine 1 mg", .iv = kIv, .reply = 6},
        {.typed = "epi 1 mg cc", .iv = kIv, .reply = 6},
        {.typed = "endotracheal intubation", .iv = kNoIv},
        {.typed = "lidocaine drip iv", .iv = kIv},
        {.typed = "lidocaine drip iv", .iv = kNoIv, .reply = 7},
        {.typed = "atropine 1 mg et", .iv = kNoIv, .et = 1},
        {.typed = "narcan 0.4 mg et", .iv = kNoIv, .et = 1},
        {.typed = "bicarb 1 amp et", .iv = kNoIv, .et = 1, .reply = 12},
        {.typed = "lidocaine 100 mg et", .iv = kNoIv, .et = 1},
        {.typed = "epi 0 mg", .iv = kIv, .reply = 8},
        {.typed = "epi 0.01 mg/kg", .iv = kIv}, // the per-weight command is not an action
        {.typed = "lidocaine 100mg", .iv = kIv},
        {.typed = "epi 100mg", .iv = kIv, .reply = 9},
        // A drug the room does not stock: the unit rule comes first for the names of the
        // language; the names of current practice answer only what is otherwise not understood.
        {.typed = "lasix 40 mg", .iv = kNoIv},
        {.typed = "valium 10 units", .iv = kIv, .reply = 11},
        {.typed = "magnesium 2 g", .iv = kNoIv},
        {.typed = "vasopressin 40 units", .iv = kIv},
        {.typed = "heparin 5000 units iv", .iv = kIv},
        {.typed = "amiodarone 300 mg et", .iv = kNoIv}, // places the tube
        {.typed = "aspirin 325 mg po", .iv = kNoIv},
        {.typed = "stop amiodarone", .iv = kIv},
        {.typed = "magnesium calcium 2 g", .iv = kIv},          // gives the calcium
        {.typed = "defib 200 units", .iv = kNoIv, .reply = 11}, // a procedure keeps the unit rule
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(c.typed, c.iv, c.et), c.reply)
            << c.typed << " iv " << c.iv << " et " << c.et;
}

TEST(OrderCheck, NumberDefaultRouteAndEpinephrineInfusion) {
    EXPECT_EQ(check("lidocaine 100 mg iv"), 0);
    EXPECT_EQ(order.order_drug, 31);
    EXPECT_EQ(order.order_amount, 100.0f);
    EXPECT_EQ(order.amount_per_kg, 100.0f / 70.0f);
    EXPECT_EQ(order.order_unit, 60);
    EXPECT_EQ(order.order_route, 50);

    EXPECT_EQ(check("atropine .5 mg"), 0);
    EXPECT_EQ(order.order_amount, 0.5f);
    EXPECT_EQ(order.order_route, 50); // supplied
    EXPECT_EQ(check("epi 1.5.2 mg"), 0);
    EXPECT_EQ(order.order_amount, 1.5f); // reading stops at the second point

    EXPECT_EQ(check("epi drip"), 0);
    EXPECT_EQ(order.order_drug, 40);
    EXPECT_EQ(order.order_route, 54);
    EXPECT_EQ(check("stop epi"), 0);
    EXPECT_EQ(order.order_drug, 40);
    EXPECT_EQ(order.order_route, 50);

    EXPECT_EQ(check("intracardiac epi 1 mg"), 0);
    EXPECT_EQ(order.order_route, 0); // a procedure gets no default route
    EXPECT_EQ(order.order_procedure, 10);
}

TEST(OrderCheck, OrderWithoutNumberKeepsTheLastAmount) {
    reset_shared_state();
    ps.wt = 70.0f;
    order.order_amount = 3.0f;
    order.amount_per_kg = 9.0f; // left over; the prompt resets it
    run.input_line = "temp ";
    order.amount_per_kg = 0.0f;
    scan_order_words();
    check_order();
    EXPECT_EQ(order.order_amount, 3.0f);
    EXPECT_EQ(order.amount_per_kg, 0.0f);
    // A refused order still leaves its number.
    check("epi 7 mg", kNoIv);
    EXPECT_EQ(order.order_error, 7.0f);
    EXPECT_EQ(order.order_amount, 7.0f);
}

// The number may be up to 44 digits long; it never becomes an infinity or a NaN, and neither
// does the dose per kilogram, whatever the weight.
TEST(OrderCheck, HugeNumbersSaturateAndTheDosePerKilogramStaysFinite) {
    const std::string nines = "epi " + std::string(40, '9');
    ASSERT_EQ(nines.size(), 44u);
    EXPECT_EQ(check(nines), 9);
    EXPECT_EQ(order.order_amount, FLT_MAX);
    EXPECT_TRUE(std::isfinite(order.amount_per_kg));

    const std::string digits(44, '9');
    reset_shared_state();
    run.input_line = digits;
    ps.wt = 0.5f;
    scan_order_words();
    check_order();
    EXPECT_EQ(order.order_error, 4.0f);
    EXPECT_EQ(order.order_amount, FLT_MAX);
    EXPECT_EQ(order.amount_per_kg, FLT_MAX);

    for (float wt : {0.0f, -1.0f}) {
        reset_shared_state();
        ps.wt = wt;
        ps.iv = 1;
        run.input_line = "epi 1 mg ";
        scan_order_words();
        check_order();
        EXPECT_TRUE(std::isfinite(order.amount_per_kg)) << wt;
    }
    reset_shared_state();
    ps.wt = 0.0f;
    ps.iv = 1;
    run.input_line = "epi 0 mg ";
    scan_order_words();
    check_order();
    EXPECT_EQ(order.amount_per_kg, 0.0f); // 0 / 0 is no dose, not a NaN
    EXPECT_EQ(order.order_error, 8.0f);

    const std::string tiny = "epi ." + std::string(38, '0') + "1";
    EXPECT_EQ(check(tiny + " mg"), 0);
    EXPECT_GT(order.order_amount, 0.0f);
}

TEST(OrderCheck, RepliesSpeakersAndRows) {
    const struct {
        int n;
        const char* first;
        const char* second;
    } cases[] = {
        {1, "Head Nurse: Use a different route.", ""},
        {2, "Med Nurse: I don't get it.", ""},
        {3, "Head Nurse: There's no ET tube.", ""},
        {4, "Head Nurse: What?", ""},
        {5, "Med Nurse: Gosh, I can't compute the dose.",
         "Head Nurse: One numerical dose per order, please."},
        {6, "Head Nurse: One step orders only!", ""},
        {7, "Head Nurse: No IV started yet.", ""},
        {8, "Med Nurse: What dose?", "Re-order it, please."},
        {9, "Med Nurse: Please re-order that", "with the proper units."},
        {10, "Med Nurse: I only have that in", "regular strength."},
        {11, "Med Nurse: I don't know how to", "measure it that way."},
        {12, "Head Nurse: I won't give that by ET!", ""},
    };
    const std::string margin(21, ' ');
    HeadlessFrontEnd fe("");
    set_front_end(&fe);
    for (const auto& c : cases) {
        reset_platform();
        locate(16, 22);
        show_reply(c.n);
        EXPECT_EQ(row_text(page(), 16), margin + c.first) << c.n;
        EXPECT_EQ(row_text(page(), 17), *c.second ? margin + c.second : "") << c.n;
    }
    // The first line goes wherever the cursor stands; numbers outside the table print nothing.
    reset_platform();
    locate(3, 5);
    show_reply(4);
    EXPECT_EQ(row_text(page(), 3), "    Head Nurse: What?");
    for (int n : {0, 13, -1}) {
        reset_platform();
        show_reply(n);
        EXPECT_EQ(text_screen(page()), std::string(25, '\n') + "----\n") << n;
    }
    set_front_end(nullptr);
}
