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
        int iv, et, reply;
    } cases[] = {
        // Two numbers: letters and blanks lie in the stretch, whatever else the order says.
        {"epi 1 mg 2", kIv, 0, 5},
        {"stop 1 2", kIv, 0, 5},
        {"1 2", kNoIv, 0, 5},
        {"epi 1 mg", kNoIv, 0, 7},
        {"epi 1 mg et", kNoIv, 1, 0},
        {"atropine 1 mg et", kIv, 0, 3}, // before any unit or dose reply
        {"atropine et", kIv, 0, 3},
        {"bicarb 50 mg", kIv, 0, 11},
        {"bicarb 50 meq", kIv, 0, 0},
        {"insulin 10", kIv, 0, 9},
        {"insulin", kIv, 0, 8},
        {"insulin 10 units", kIv, 0, 0},
        {"epi 1 units", kIv, 0, 11},
        {"dextrose 25 gm", kIv, 0, 0},
        {"calcium 1 g", kIv, 0, 0},
        {"atropine 1 gram", kIv, 0, 11},
        {"stop epi", kIv, 0, 0},
        {"stop atropine", kIv, 0, 2},
        {"stop epi", kNoIv, 0, 7},
        {"stop atropine", kNoIv, 0, 7},
        {"stop iv", kNoIv, 0, 0},
        {"stop mast", kNoIv, 0, 0},
        {"stop oxygen", kNoIv, 0, 0},
        {"stop cpr", kNoIv, 0, 0},
        {"stop hyperventilating", kNoIv, 0, 0},
        {"stop history", kNoIv, 0, 2},
        {"stop temp", kNoIv, 0, 2},
        {"stop", kNoIv, 0, 4},
        {"pediatric epi 0.1 mg", kIv, 0, 10},
        {"pediatric bicarb 1 amp", kIv, 0, 0},
        {"pediatric narcan 0.1 mg", kIv, 0, 0},
        {"saline", kNoIv, 0, 0},
        {"warm", kNoIv, 0, 0},
        {"lidocaine 100 mg", kNoIv, 0, 7},
        // Pacemaker and intracardiac access skip every rule after the tube check.
        {"intracardiac epi 1 mg", kNoIv, 0, 0},
        {"pacer epi atropine mg cc", kNoIv, 0, 0},
        {"intracardiac epi et", kNoIv, 0, 3},
        {"lidocaine 100 mg po", kIv, 0, 1}, // the route rule comes before lidocaine's acceptance
        {"lidocaine 100 mg po", kNoIv, 0, 1},
        {"epi 1 mg ng", kIv, 0, 1},
        {"cooling ng", kNoIv, 0, 0},
        {"im", kNoIv, 0, 0}, // no drug: the dispatcher answers it
        {"drip", kNoIv, 0, 0},
        {"temp", kNoIv, 0, 0},
        {"abg", kNoIv, 0, 0},
        {"", kNoIv, 0, 4},
        {".,?!", kNoIv, 0, 4},
        {"please give", kNoIv, 0, 4},
        {"iv iv", kNoIv, 0, 6},
        {"epi atropine 1 mg", kIv, 0, 6},
        {"epi 1 mg cc", kIv, 0, 6},
        {"endotracheal intubation", kNoIv, 0, 0},
        {"lidocaine drip iv", kIv, 0, 0},
        {"lidocaine drip iv", kNoIv, 0, 7},
        {"atropine 1 mg et", kNoIv, 1, 0},
        {"narcan 0.4 mg et", kNoIv, 1, 0},
        {"bicarb 1 amp et", kNoIv, 1, 12},
        {"lidocaine 100 mg et", kNoIv, 1, 0},
        {"epi 0 mg", kIv, 0, 8},
        {"epi 0.01 mg/kg", kIv, 0, 0}, // the per-weight command is not an action
        {"lidocaine 100mg", kIv, 0, 0},
        {"epi 100mg", kIv, 0, 9},
        // A drug the room does not stock: the unit rule comes first for the names of the
        // language; the names of current practice answer only what is otherwise not understood.
        {"lasix 40 mg", kNoIv, 0, 0},
        {"valium 10 units", kIv, 0, 11},
        {"magnesium 2 g", kNoIv, 0, 0},
        {"vasopressin 40 units", kIv, 0, 0},
        {"heparin 5000 units iv", kIv, 0, 0},
        {"amiodarone 300 mg et", kNoIv, 0, 0}, // places the tube
        {"aspirin 325 mg po", kNoIv, 0, 0},
        {"stop amiodarone", kIv, 0, 0},
        {"magnesium calcium 2 g", kIv, 0, 0}, // gives the calcium
        {"defib 200 units", kNoIv, 0, 11},    // a procedure keeps the unit rule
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
