// Laboratory orders and bedside measurements: one sample of each kind in the laboratory at a
// time, values frozen at the draw, and only the glucose strip costs a minute.
#include "base/screens.h"
#include "handler_test_support.h"
#include "orders/lab_orders.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;
using namespace vantrel::handler_test;

namespace {

// The sample ages grow by one at the end of every minute (the end-of-minute update does it).
void minutes_pass(int n) {
    ps.cy = static_cast<i16>(ps.cy + n);
    ps.lab_age = static_cast<i16>(ps.lab_age + n);
    ps.gas_age = static_cast<i16>(ps.gas_age + n);
}

void order_again() {
    clear_messages();
    run.minute_passes = 1.0f;
}

} // namespace

TEST(Chemistry, DrawnInMinuteThreeIsBusyInTwelveAndFreeAgainInThirteen) {
    Bedside b("{RET}{RET}{RET}");
    ps.cy = 3;
    ps.bic = 24.6f;
    ps.k = 4.29f;
    ps.ca = 8.77f;
    ps.sgl = 127.5f;
    ps.bun = 15.5f;
    draw_chemistry();
    EXPECT_EQ(message(15), "Lab Tech: Chemistry drawn.");
    EXPECT_EQ(message(16), "Results in 10 minutes.");
    EXPECT_EQ(message(18), kContinue);
    EXPECT_FALSE(b.took_minute());
    EXPECT_EQ(ps.lab_age, 0);
    EXPECT_FLOAT_EQ(ps.lab_bic, 24.0f);
    EXPECT_FLOAT_EQ(ps.lab_k, 4.2f);
    EXPECT_FLOAT_EQ(ps.lab_ca, 8.7f);
    EXPECT_FLOAT_EQ(ps.lab_sgl, 127.5f);
    EXPECT_FLOAT_EQ(ps.lab_bun, 15.5f);

    minutes_pass(9); // minute 12: the sample is still in the laboratory
    ps.k = 6.0f;
    order_again();
    draw_chemistry();
    EXPECT_EQ(message(15), "ER Clerk: Lab is busy running");
    EXPECT_EQ(message(16), "the last sample you ordered.");
    EXPECT_FALSE(b.took_minute());
    EXPECT_FLOAT_EQ(ps.lab_k, 4.2f); // the first snapshot stands

    minutes_pass(1); // minute 13: reported, a new sample may be drawn
    order_again();
    draw_chemistry();
    EXPECT_EQ(message(15), "Lab Tech: Chemistry drawn.");
    EXPECT_FLOAT_EQ(ps.lab_k, 6.0f);
}

TEST(BloodGases, OneSampleAtATimeBesideTheChemistry) {
    Bedside b("{RET}{RET}{RET}{RET}");
    ps.hct = 40.0f;
    ps.bic = 22.7f;
    draw_blood_gases();
    EXPECT_EQ(message(15), "Resp Ther: ABG's drawn.");
    EXPECT_EQ(message(16), "Results in 5 minutes.");
    EXPECT_FALSE(b.took_minute());
    EXPECT_FLOAT_EQ(ps.gas_bic, 22.0f);
    EXPECT_FLOAT_EQ(ps.gas_hgb, 13.3f);
    order_again();
    draw_blood_gases(); // the same minute
    EXPECT_EQ(message(15), "ER Clerk: Lab is busy running");
    order_again();
    draw_chemistry(); // chemistry may be in the laboratory at the same time
    EXPECT_EQ(message(15), "Lab Tech: Chemistry drawn.");
    minutes_pass(5);
    order_again();
    draw_blood_gases();
    EXPECT_EQ(message(15), "Resp Ther: ABG's drawn.");
}

TEST(BloodGases, CarbonDioxideFollowsVentilationAndCompensation) {
    const struct {
        const char* label;
        i16 hyp;
        float bic, bp;
        i16 dwn;
        float cns;
        float low, high; // range of gas_pco2
    } cases[] = {
        {"normal", 0, 24.0f, 120.0f, 0, 0.0f, 36.0f, 43.0f},
        {"hyperventilated", 1, 24.0f, 120.0f, 0, 0.0f, 21.0f, 28.0f},
        {"compensating acidosis", 0, 12.6f, 100.0f, 1, 0.3f, 37.0f, 37.0f},
        {"hyperventilated acidosis", 1, 12.6f, 100.0f, 0, 0.0f, 37.0f, 37.0f},
        {"acidosis without pressure", 0, 12.6f, 30.0f, 0, 0.0f, 36.0f, 43.0f},
        {"acidosis after long arrest", 1, 12.6f, 100.0f, 2, 0.0f, 21.0f, 28.0f},
        {"acidosis with brain damage", 0, 12.6f, 100.0f, 0, 0.4f, 36.0f, 43.0f},
        {"mild acidosis", 0, 17.0f, 100.0f, 0, 0.0f, 36.0f, 43.0f},
    };
    for (const auto& c : cases) {
        float lowest = 1e9f, highest = -1e9f;
        for (unsigned long long seed = 1; seed <= 400; ++seed) {
            Bedside b("{RET}", seed);
            ps.hyp = c.hyp;
            ps.bic = c.bic;
            ps.bp = c.bp;
            ps.dwn = c.dwn;
            ps.cns = c.cns;
            draw_blood_gases();
            EXPECT_EQ(ps.gas_pco2, std::floor(ps.gas_pco2)) << c.label;
            lowest = std::min(lowest, ps.gas_pco2);
            highest = std::max(highest, ps.gas_pco2);
        }
        EXPECT_EQ(lowest, c.low) << c.label;
        EXPECT_EQ(highest, c.high) << c.label;
    }
}

TEST(BloodGases, TheDrawIsMadeEvenWhenCompensationDecides) {
    const auto d = draws_of(7, 2);
    Bedside b("{RET}", 7);
    ps.bic = 10.0f;
    ps.bp = 100.0f;
    draw_blood_gases();
    EXPECT_FLOAT_EQ(ps.gas_pco2, 35.0f);
    EXPECT_EQ(vantrel::random(), d[1]);
}

TEST(GlucoseStrip, RoundsDownToTensAndCostsAMinute) {
    const struct {
        float sgl;
        const char* reply;
    } cases[] = {
        {127.0f, "Head Nurse: Glucose is about  120"},
        {20.0f, "Head Nurse: Glucose is about  20"},
        {9.9f, "Head Nurse: Glucose is about  0"},
        {1234.5f, "Head Nurse: Glucose is about  1230"},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.sgl = c.sgl;
        glucose_strip();
        EXPECT_EQ(message(16), c.reply);
        EXPECT_EQ(message(18), kContinue);
        EXPECT_TRUE(b.took_minute());
    }
}

TEST(Temperature, RectalWithOneDecimalAndNoTime) {
    const struct {
        float temp;
        const char* reply;
    } cases[] = {
        {98.6f, "Head Nurse: Rectal temp is  98.6"},
        {106.04f, "Head Nurse: Rectal temp is 106.0"},
        {85.26f, "Head Nurse: Rectal temp is  85.3"},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.temp = c.temp;
        take_temperature();
        EXPECT_EQ(message(16), c.reply);
        EXPECT_FALSE(b.took_minute());
    }
}

// ---- typed at the order prompt of a whole headless run ----

TEST(ChemistryScenario, DrawnInMinuteThreeReportedInMinuteThirteen) {
    std::string keys = vantrel::testing::kToFirstMinute + "{RET}{RET}{RET}";
    keys += "lytes{RET}{SHOW}{RET}";              // minute 3
    for (int i = 3; i < 12; ++i) keys += "{RET}"; // to minute 12
    keys += "chemistry{RET}{SHOW}{RET}{RET}{SHOW}{RET}lytes{RET}{SHOW}";
    const auto s = vantrel::testing::play(keys, VANTREL_TEST_FIXTURES "/basic");
    ASSERT_EQ(s.screens.size(), 5u); // and the last screen
    const std::string m(21, ' ');
    EXPECT_EQ(s.row_of(0, 15), m + "Lab Tech: Chemistry drawn.");
    EXPECT_EQ(s.row_of(0, 22).substr(29), "Elapsed time: 3 min.");
    EXPECT_EQ(s.row_of(1, 15), m + "ER Clerk: Lab is busy running");
    EXPECT_EQ(s.row_of(1, 22).substr(29), "Elapsed time: 12 min.");
    EXPECT_EQ(s.row_of(2, 15).substr(0, 43), m + "Lab results, drawn at ");
    EXPECT_EQ(s.row_of(2, 22).substr(29), "Elapsed time: 13 min.");
    EXPECT_EQ(s.row_of(3, 15), m + "Lab Tech: Chemistry drawn.");
}
