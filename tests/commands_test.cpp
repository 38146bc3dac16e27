// The command words: MAST, the thump, the chart and the teaching points, and the fixed replies.
#include "handler_test_support.h"
#include "orders/commands.h"
#include "platform/jumps.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::handler_test;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

void order_command(std::int16_t command, std::int16_t modifier = 0) {
    set_order(0, 0, modifier);
    order.order_command = command;
}

} // namespace

TEST(Mast, EachOrderDrawsANewPressureAndStopTakesItOff) {
    Bedside b("{RET}{RET}{RET}", 3);
    const auto d = draws_of(3, 4);
    order_command(code::mast);
    mast_trousers();
    EXPECT_EQ(message(16), "M.A.S.T. ON");
    EXPECT_FLOAT_EQ(ps.mast, 0.05f + 0.2f * d[0]);
    EXPECT_TRUE(b.took_minute());
    mast_trousers(); // again: a new value from 0.05 to 0.25
    EXPECT_EQ(message(16), "M.A.S.T. ON");
    EXPECT_FLOAT_EQ(ps.mast, 0.05f + 0.2f * d[1]);
    order_command(code::mast, code::stop);
    run.minute_passes = 1.0f;
    mast_trousers();
    EXPECT_EQ(message(16), "M.A.S.T. OFF");
    EXPECT_EQ(ps.mast, 0.0f);
    EXPECT_TRUE(b.took_minute());
    EXPECT_EQ(vantrel::random(), d[3]); // the stop made its draw too
}

TEST(FixedReplies, AnswerWithoutChangingThePatientOrTheClock) {
    const struct {
        void (*handler)();
        const char* row15;
        const char* row16;
        const char* row17;
    } cases[] = {
        {give_oxygen, "", "Head Nurse: 100% oxygen always on.", ""},
        {do_cpr, "", "Head Nurse: CPR is done automatically!", ""},
        {drug_not_stocked, "Head Nurse: Oh, oh. We don't have any.",
         "Med Nurse: Could you order something else?", ""},
        {dose_per_weight, "You must specify the exact dose,", "except for infusion drugs, where",
         "you simply order by name."},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.iv = 1;
        const PatientState before = ps;
        // 'lidocaine 1 mg/kg': the per-weight word wins over the drug, which is not given.
        set_order(0, code::iv, 0, 1.0f, code::mg);
        order.order_drug = code::lidocaine;
        c.handler();
        EXPECT_EQ(message(15), c.row15);
        EXPECT_EQ(message(16), c.row16);
        EXPECT_EQ(message(17), c.row17);
        EXPECT_EQ(message(18), kContinue);
        EXPECT_FALSE(b.took_minute()) << c.row16;
        EXPECT_EQ(ps.lido, before.lido);
        EXPECT_EQ(ps.lidocaine_given, before.lidocaine_given);
    }
}

TEST(Thump, WorksOnlyEarlyOnAQuietFibrillatingHeartOneTimeInFive) {
    const struct {
        const char* label;
        i16 cy, ry;
        float dr;
        bool can_work;
    } cases[] = {
        {"v-fib in minute 0", 0, rhythm::v_fib, 0.1f, true},
        {"v-tach in minute 2", 2, rhythm::v_tach, 0.0f, true},
        {"minute 3", 3, rhythm::v_fib, 0.1f, false},
        {"asystole", 0, rhythm::asystole, 0.1f, false},
        {"sinus rhythm", 0, rhythm::sinus, 0.1f, false},
        {"irritable heart", 0, rhythm::v_fib, 0.2f, false},
    };
    for (const auto& c : cases) {
        int felt = 0;
        for (unsigned long long seed = 1; seed <= 500; ++seed) {
            const float draw = draws_of(seed, 1)[0];
            Bedside b("{RET}", seed);
            ps.cy = c.cy;
            ps.ry = c.ry;
            ps.dr = c.dr;
            order_command(code::thump);
            precordial_thump();
            const bool worked = c.can_work && draw > 0.8f;
            EXPECT_EQ(message(15), "Thumpf!");
            EXPECT_EQ(message(16), worked ? "A beat is felt!" : "No luck.") << c.label;
            EXPECT_EQ(ps.ry, worked ? rhythm::shocked : c.ry) << c.label;
            EXPECT_EQ(b.took_minute(), worked) << c.label;
            // The draw is made only when the rest holds.
            EXPECT_EQ(vantrel::random() == draw, !c.can_work) << c.label;
            EXPECT_EQ(b.fe().tune_log().front(), "l16 o0 a l2 p2");
            felt += worked;
        }
        EXPECT_NEAR(felt / 500.0, c.can_work ? 0.2 : 0.0, 0.05) << c.label;
    }
}

TEST(Diagnosis, WaitsForMinuteFiveThenShowsTheTeachingPoints) {
    const struct {
        i16 cy;
        const char* reply;
    } early[] = {{0, "Head Nurse: Ask again in 5 min."},
                 {2, "Head Nurse: Ask again in 3 min."},
                 {4, "Head Nurse: Ask again in 1 min."}};
    for (const auto& c : early) {
        Bedside b;
        ps.cy = c.cy;
        order_command(code::diagnosis);
        show_diagnosis();
        EXPECT_EQ(message(16), c.reply);
        EXPECT_EQ(message(18), kContinue);
        EXPECT_FALSE(b.took_minute());
    }
    Bedside b;
    set_data_dir(kBasic);
    run.patient = "EASY.A";
    ps.cy = 5;
    order_command(code::diagnosis);
    show_diagnosis();
    EXPECT_EQ(message(3), "PATIENT DIAGNOSIS AND TEACHING POINTS");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(message(i + 4), "Teaching " + std::to_string(i));
    EXPECT_EQ(message(18), kContinue);
    EXPECT_TRUE(b.took_minute());
    EXPECT_FALSE(file_is_open());
}

TEST(History, ShowsTheChartAgainAndTakesAMinute) {
    Bedside b;
    set_data_dir(kBasic);
    run.patient = "EASY.A";
    order_command(code::history);
    show_chart();
    EXPECT_EQ(message(4), "A fixture patient with normal values.");
    EXPECT_EQ(message(15), "History line 12, with a comma");
    EXPECT_EQ(message(16), "History line 13");
    EXPECT_EQ(message(18), kContinue);
    EXPECT_TRUE(b.took_minute());
    EXPECT_FALSE(file_is_open());
}

TEST(History, AMissingCaseFileIsAnError) {
    Bedside b;
    set_data_dir(kBasic);
    run.patient = "EASY.Z";
    ps.cy = 9;
    EXPECT_THROW(show_chart(), RunError);
    EXPECT_THROW(show_diagnosis(), RunError);
}

// ---- typed at the order prompt of a whole headless run ----

TEST(DiagnosisScenario, AskAgainInMinuteZeroTeachingPointsInMinuteFive) {
    const auto s = vantrel::testing::play(vantrel::testing::kToFirstMinute +
                                              "help{RET}{SHOW}{RET}{RET}{RET}{RET}"
                                              "{RET}{RET}cheat{RET}{SHOW}{RET}{SHOW}",
                                          kBasic);
    ASSERT_EQ(s.screens.size(), 4u); // and the last screen
    const std::string m(21, ' ');
    EXPECT_EQ(s.row_of(0, 16), m + "Head Nurse: Ask again in 5 min.");
    EXPECT_EQ(s.row_of(1, 3), m + "PATIENT DIAGNOSIS AND TEACHING POINTS");
    EXPECT_EQ(s.row_of(1, 14), m + "Teaching 10");
    EXPECT_EQ(s.row_of(2, 22).substr(29), "Elapsed time: 6 min."); // the teaching took its minute
}

TEST(CommandsScenario, TypedCommandsReachTheirRepliesAndCostTheirTime) {
    const struct {
        const char* typed;
        const char* row15;
        const char* row16;
        int minutes; // elapsed at the next prompt
    } cases[] = {
        {"lasix 40 mg", "Head Nurse: Oh, oh. We don't have any.",
         "Med Nurse: Could you order something else?", 0},
        {"valium", "Head Nurse: Oh, oh. We don't have any.",
         "Med Nurse: Could you order something else?", 0},
        {"lidocaine 1 mg/kg", "You must specify the exact dose,",
         "except for infusion drugs, where", 0},
        {"oxygen", "", "Head Nurse: 100% oxygen always on.", 0},
        {"stop cpr", "", "Head Nurse: CPR is done automatically!", 0},
        {"mast", "", "M.A.S.T. ON", 1},
        {"stop mast", "", "M.A.S.T. OFF", 1},
        {"thump", "Thumpf!", "No luck.", 0}, // sinus rhythm
        {"chart", "History line 12, with a comma", "History line 13", 1},
    };
    for (const auto& c : cases) {
        const auto s = vantrel::testing::play(
            vantrel::testing::kToFirstMinute + c.typed + "{RET}{SHOW}{RET}", kBasic);
        ASSERT_EQ(s.screens.size(), 2u) << c.typed;
        const std::string m(21, ' ');
        EXPECT_EQ(s.row_of(0, 15), *c.row15 ? m + c.row15 : "") << c.typed;
        EXPECT_EQ(s.row_of(0, 16), m + c.row16) << c.typed;
        EXPECT_EQ(s.row_of(0, 18), m + "Press the RETURN key to continue: >") << c.typed;
        EXPECT_EQ(s.row(22).substr(29), "Elapsed time: " + std::to_string(c.minutes) + " min.")
            << c.typed;
    }
}
