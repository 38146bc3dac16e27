#include "drug_test_support.h"
#include "monitor/result_screens.h"
#include "orders/lab_orders.h"
#include "physiology/time_step.h"
#include "platform/console.h"
#include "platform/jumps.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace vantrel {
namespace {

using test::Keys;
using test::row;

void fresh_run() {
    reset_shared_state();
    reset_platform();
    ps.cy = 12;
}

// Runs a result screen up to its continue prompt and leaves it there: with no key to give, the
// scripted keyboard ends the wait, and the screen stays as the user sees it.
void show_until_prompt(void (*screen)()) {
    Keys keys("");
    EXPECT_THROW(screen(), RunExit);
    EXPECT_EQ(row(18), "                     Press the RETURN key to continue: >");
}

std::string message(int r) {
    const std::string text = row(r);
    return text.size() > 21 ? text.substr(21) : "";
}

TEST(IvStarted, NoticeAndKeepOpenRate) {
    fresh_run();
    ps.iv = 2;
    ps.wt = 16.0f;
    show_until_prompt(show_iv_started);
    EXPECT_EQ(message(15), "Head Nurse: IV is started!");
    EXPECT_EQ(message(16), "Med Nurse: It's running TKO.");
    EXPECT_EQ(ps.iv, 1);
    EXPECT_FLOAT_EQ(ps.iv_rate, 5.0f);

    Keys keys("{RET}");
    show_iv_started();
    for (int r = 15; r <= 18; ++r) EXPECT_EQ(message(r), "") << "row " << r;
}

TEST(ChemistryResults, DrawingTimeIsTenMinutesBack) {
    struct Case {
        i16 hour, minute;
        const char* drawn;
    } cases[] = {
        {14, 7, "13:57"}, {0, 5, "23:55"}, {14, 15, "14:05"}, {9, 10, "9:00"}, {10, 0, "9:50"}};
    for (const Case& c : cases) {
        fresh_run();
        ps.clock_hour = c.hour;
        ps.clock_minute = c.minute;
        show_until_prompt(show_chemistry_results);
        EXPECT_EQ(message(15), std::string("Lab results, drawn at ") + c.drawn);
    }
}

TEST(ChemistryResults, ValuesAsDrawn) {
    fresh_run();
    ps.lab_k = 4.2f;
    ps.lab_bic = 24.0f;
    ps.lab_ca = 8.9f;
    ps.lab_sgl = 127.8f;
    ps.lab_bun = 15.5f;
    ps.cns = 0.5f; // brain damage and down time since the drawing lower the chloride
    ps.dwn = 3;
    run.observe_minutes = 4;
    show_until_prompt(show_chemistry_results);
    EXPECT_TRUE(std::regex_match(message(16),
                                 std::regex(R"(Na\+ 1(3[4-9]|4[0-2])    K\+  4\.2   CL- 91    )"
                                            R"(HCO3- 24\.0)")))
        << message(16);
    EXPECT_EQ(message(17), "Ca++  8.9   Glu 127    BUN 15");
    EXPECT_EQ(run.observe_minutes, 0);
}

// The whole road: the order takes the snapshot, the end of the tenth minute after shows it.
TEST(ChemistryResults, WorkedExampleThroughTheOrder) {
    fresh_run();
    ps.tk = 4.29f - 0.6f / 21.0f; // k 4.29 at bic 23.4
    ps.bic = 23.4f;
    ps.heart_rate = 70.0f; // a good pressure: no down time before the results
    derive_heart_parameters();
    {
        Keys keys("{RET}");
        draw_chemistry();
    }
    ps.tk = 6.0f; // what happens afterwards does not show
    for (int minute = 1; minute < 10; ++minute) {
        Keys keys("");
        end_of_minute_update();
    }
    show_until_prompt(end_of_minute_update);
    EXPECT_TRUE(std::regex_match(
        message(16), std::regex(R"(Na\+ 1(3[4-9]|4[0-2])    K\+  4\.2   CL- 103    HCO3- 23\.0)")))
        << message(16);
}

TEST(BloodGasResults, WorkedExamples) {
    struct Case {
        float bic, pco2;
        const char* ph;
        const char* base_excess;
    } cases[] = {
        {24, 40, "7.395", " -1.1"},
        {10, 35, "7.073", "-20.3"},
        {15, 25, "7.395", "-10.1"},
        {30, 40, "7.492", "  6.5"},
    };
    for (const Case& c : cases) {
        fresh_run();
        ps.gas_bic = c.bic;
        ps.gas_pco2 = c.pco2;
        ps.gas_hgb = 13.3f;
        ps.clock_hour = 0;
        ps.clock_minute = 3;
        show_until_prompt(show_blood_gas_results);
        SCOPED_TRACE(c.ph);
        EXPECT_EQ(message(15), "Blood gas results, drawn 23:58");
        const std::string line = message(16);
        EXPECT_EQ(line.substr(0, 15), std::string("pH ") + c.ph + "   pO2 ");
        EXPECT_TRUE(std::regex_match(line.substr(15), std::regex(R"((3[5-9]\d|4[0-2]\d)    pCO2 )" +
                                                                 std::to_string(int(c.pco2)))))
            << line;
        EXPECT_EQ(message(17), std::string("HCO3- ") + using_text("##.#", c.bic) +
                                   "   Hgb 13.3    B.E. " + c.base_excess);
    }
}

TEST(BloodGasResults, DrawingTimeAndObservation) {
    struct Case {
        i16 hour, minute;
        const char* drawn;
    } cases[] = {{14, 7, "14:02"}, {14, 5, "14:00"}, {7, 4, "6:59"}, {0, 0, "23:55"}};
    for (const Case& c : cases) {
        fresh_run();
        ps.gas_bic = 24.0f;
        ps.gas_pco2 = 40.0f;
        ps.clock_hour = c.hour;
        ps.clock_minute = c.minute;
        run.observe_minutes = 3;
        show_until_prompt(show_blood_gas_results);
        EXPECT_EQ(message(15), std::string("Blood gas results, drawn ") + c.drawn);
        EXPECT_EQ(run.observe_minutes, 0);
    }
}

TEST(BloodGasResults, PhIsFiniteWhateverTheSnapshot) {
    for (float bic : {0.0f, -5.0f, 4.0f, 1e30f, std::nanf("")})
        for (float pco2 : {0.0f, -20.0f, 21.0f, 1e30f, std::nanf("")}) {
            reset_shared_state();
            ps.gas_bic = bic;
            ps.gas_pco2 = pco2;
            EXPECT_TRUE(std::isfinite(blood_gas_ph())) << bic << " / " << pco2;
        }
}

// ESC at the continue prompt goes to the escape menu; RETURN clears the message area.
TEST(ResultScreens, EscapeAndReturn) {
    for (void (*screen)() : {show_iv_started, show_chemistry_results, show_blood_gas_results}) {
        fresh_run();
        ps.gas_bic = 24.0f;
        ps.gas_pco2 = 40.0f;
        {
            Keys keys("{ESC}");
            try {
                screen();
                ADD_FAILURE() << "ESC must leave the screen";
            } catch (const Jump& j) {
                EXPECT_EQ(j.target, Target::escape_menu);
            }
        }
        Keys keys("{RET}");
        screen();
        EXPECT_EQ(keys.left(), 0u);
        for (int r = 15; r <= 18; ++r) EXPECT_EQ(message(r), "") << "row " << r;
    }
}

// The whole program: blood gases drawn in minute 0 come back at the end of minute 5 and hold the
// screen at the continue prompt.
TEST(ResultScreensScenario, BloodGasesComeBackInMinuteFive) {
    using namespace vantrel::testing;
    const auto s = play(kToFirstMinute + "abg{RET}{RET}{RET}{RET}{RET}{RET}{RET}",
                        VANTREL_TEST_FIXTURES "/basic");
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.row(22), "    Vantrel! Disk            Elapsed time: 5 min.");
    EXPECT_EQ(s.row(15), "                     Blood gas results, drawn 14:05");
    EXPECT_EQ(s.row(17).substr(0, 42), "                     HCO3- 24.0   Hgb 13.3");
    EXPECT_EQ(s.row(18), "                     Press the RETURN key to continue: >");
}

} // namespace
} // namespace vantrel
