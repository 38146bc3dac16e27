// Observe, transfer and quit, and the case end: the last problem checks, the final outcome, the
// evaluation list and the offer to replay the patient.
#include "handler_test_support.h"
#include "physiology/case_end.h"
#include "platform/jumps.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace vantrel;
using namespace vantrel::handler_test;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

// A patient at the end of a case about whom nothing is to be said.
void well_patient() {
    ps.cy = 30;
    ps.ry = rhythm::sinus;
    ps.bp = 120.0f;
    ps.tk = 4.0f;
    ps.ca = 9.0f;
    ps.vol = 1.0f;
    ps.bic = 24.0f;
    ps.temp = 98.6f;
    ps.fp = 0.0f;
    ps.lab_age = 20;
    ps.ad = 0.0f;
    ps.cns = 0.0f;
}

std::set<int> flags_set() {
    std::set<int> s;
    for (int i = 1; i <= kProblemFlags; ++i)
        if (ps.problem_flags[static_cast<std::size_t>(i)] != 0) s.insert(i);
    return s;
}

// Where the case end went: a jump's target, or nothing when it stopped at a key wait because
// the script had no more keys.
std::optional<Target> run_case_end(void (*entry)() = [] { end_case(); }) {
    try {
        entry();
    } catch (const Jump& j) {
        return j.target;
    } catch (const RunExit&) {
        return std::nullopt;
    }
    ADD_FAILURE() << "the case end returned";
    return std::nullopt;
}

void order_observe(float amount, std::int16_t unit) {
    set_order(code::observe, 0, 0, amount, unit);
}

} // namespace

TEST(Observe, NeedsMinutesAndAStablePatient) {
    const struct {
        const char* label;
        float amount;
        i16 unit, ry;
        float bp;
        i16 minutes;
        bool takes_minute;
        const char* row15;
        const char* row16;
    } cases[] = {
        {"observe 5 minutes", 5.0f, code::minutes, rhythm::sinus, 120.0f, 5, true, "", ""},
        {"observe 2.5 minutes", 2.5f, code::minutes, rhythm::sinus, 120.0f, 3, true, "", ""},
        {"observe 1.49 min", 1.49f, code::minutes, rhythm::atrial_fib, 71.0f, 1, true, "", ""},
        {"a huge number", 1e30f, code::minutes, rhythm::sinus, 120.0f, 32767, true, "", ""},
        {"observe 5", 5.0f, 0, rhythm::sinus, 120.0f, 0, false, "Head Nurse: Re-order observation",
         "using MINUTES!"},
        {"observe 5 cc", 5.0f, code::cc, rhythm::sinus, 120.0f, 0, false,
         "Head Nurse: Re-order observation", "using MINUTES!"},
        {"in v-tach", 5.0f, code::minutes, rhythm::v_tach, 120.0f, 0, false, "",
         "Head Nurse: I think you'd better stick around."},
        {"in agonal rhythm", 5.0f, code::minutes, rhythm::agonal, 120.0f, 0, false, "",
         "Head Nurse: I think you'd better stick around."},
        {"pressure 70", 5.0f, code::minutes, rhythm::sinus, 70.0f, 0, false, "",
         "Head Nurse: I think you'd better stick around."},
    };
    for (const auto& c : cases) {
        Bedside b("{RET}");
        ps.ry = c.ry;
        ps.bp = c.bp;
        order_observe(c.amount, c.unit);
        observe();
        EXPECT_EQ(run.observe_minutes, c.minutes) << c.label;
        EXPECT_EQ(b.took_minute(), c.takes_minute) << c.label;
        EXPECT_EQ(message(15), c.row15) << c.label;
        EXPECT_EQ(message(16), c.row16) << c.label;
        EXPECT_EQ(message(18), c.takes_minute ? "" : kContinue) << c.label;
        EXPECT_EQ(b.fe().keys_left(), c.takes_minute ? 1u : 0u) << c.label;
    }
}

TEST(Observe, UsesTheLastNumberAndForgetsKeysTypedAhead) {
    Bedside b("{NOW}x");
    ps.bp = 120.0f;
    order_observe(0.0f, code::minutes);
    order.order_amount = 7.0f; // 'observe minutes' after an order with the number 7
    observe();
    EXPECT_EQ(run.observe_minutes, 7);
    EXPECT_EQ(inkey(), ""); // a key typed before the order would end the observation at once
}

TEST(Transfer, IntensiveCareTakesThePatientFromMinuteTwenty) {
    for (const auto& [cy, reply] : {std::pair<i16, const char*>{12, "ICU needs 8 min."},
                                    {0, "ICU needs 20 min."},
                                    {19, "ICU needs 1 min."}}) {
        Bedside b("{RET}");
        ps.cy = cy;
        set_order(code::transfer);
        transfer();
        EXPECT_EQ(message(16), std::string("Head Nurse: ") + reply);
        EXPECT_FALSE(b.took_minute());
    }
    Bedside b("");
    set_data_dir(kBasic);
    well_patient();
    ps.cy = 20;
    set_order(code::transfer);
    EXPECT_EQ(run_case_end(transfer), std::nullopt); // waits at the outcome
    EXPECT_EQ(message(6), "FINAL OUTCOME:");
    EXPECT_EQ(row(2), ""); // no "time's up!" before minute 46
}

TEST(Quit, InMinuteFiveNotesTheEarlyEndAndAStablePatientDoesWell) {
    Bedside b("");
    set_data_dir(kBasic);
    well_patient();
    ps.cy = 5;
    EXPECT_EQ(run_case_end([] { quit_case(); }), std::nullopt);
    EXPECT_EQ(ps.problem_flags[25], 1);
    EXPECT_EQ(ps.outcome_index, 14);
    EXPECT_EQ(message(10), "Outcome 14");
}

TEST(CaseEnd, EndOfCaseFlagsEachFromItsCondition) {
    const struct {
        const char* label;
        void (*change)();
        std::set<int> flags;
    } cases[] = {
        {"nothing to say", [] {}, {}},
        {"low potassium", [] { ps.tk = 2.9f; }, {7}},
        {"high potassium", [] { ps.tk = 6.1f; }, {7}},
        {"low calcium", [] { ps.ca = 5.9f; }, {7}},
        {"bolus without drip",
         [] {
             ps.lidocaine_given = 1;
             ps.ad = 0.02f;
         },
         {6}},
        {"bolus with drip",
         [] {
             ps.lidocaine_given = 1;
             ps.ad = 0.02f;
             ps.lidocaine_rate = 2.0f;
         },
         {}},
        {"bolus, toxic level noted",
         [] {
             ps.lidocaine_given = 1;
             ps.ad = 0.02f;
             ps.problem_flags[10] = 1;
         },
         {10}},
        {"bolus, still acting",
         [] {
             ps.lidocaine_given = 1;
             ps.ad = 0.02f;
             ps.dfe = -0.1f;
         },
         {}},
        {"no chemistry", [] { ps.lab_age = 61; }, {14}},
        {"hypotension left", [] { ps.bp = 89.0f; }, {17}},
        {"no pressure is not hypotension", [] { ps.bp = 2.0f; }, {}},
        {"pulseless low pressure",
         [] {
             ps.ry = rhythm::agonal;
             ps.bp = 50.0f;
         },
         {}},
        {"low volume", [] { ps.vol = 0.82f; }, {18}},
        {"acidosis", [] { ps.bic = 14.9f; }, {19}},
        {"cold", [] { ps.temp = 93.9f; }, {20}},
        {"hot", [] { ps.temp = 105.1f; }, {20}},
        {"overload", [] { ps.vol = 1.31f; }, {21}},
        {"irritable", [] { ps.fp = 0.021f; }, {22}},
        {"v-tach with pressure",
         [] {
             ps.ry = rhythm::v_tach;
             ps.bp = 100.0f;
         },
         {23}},
        {"rising potassium, no NG", [] { ps.xl = problem::rising_potassium; }, {24}},
        {"swallowed narcotic, no NG", [] { ps.xl = problem::swallowed_narcotic; }, {24}},
        {"swallowed narcotic, NG in",
         [] {
             ps.xl = problem::swallowed_narcotic;
             ps.ng_tube = 1;
         },
         {}},
        {"blood loss needs no NG", [] { ps.xl = problem::blood_loss; }, {}},
        {"early end", [] { ps.cy = 19; }, {25}},
        {"a set flag stays set", [] { ps.problem_flags[3] = 1; }, {3}},
    };
    for (const auto& c : cases) {
        Bedside b;
        well_patient();
        c.change();
        set_end_of_case_flags();
        EXPECT_EQ(flags_set(), c.flags) << c.label;
    }
}

TEST(CaseEnd, OutcomeIndexTheLastRuleThatHoldsWins) {
    const struct {
        const char* label;
        float fp, bp, ad, cns, temp;
        i16 cy;
        i16 index;
    } cases[] = {
        {"no brain damage", 0.0f, 120.0f, 0.0f, 0.0f, 98.6f, 30, 0},
        {"cns 0.37", 0.0f, 120.0f, 0.0f, 0.37f, 98.6f, 30, 3},
        {"cns 0.37, temp 91", 0.0f, 120.0f, 0.0f, 0.37f, 91.0f, 30, 9},
        {"no damage, temp 107", 0.0f, 120.0f, 0.0f, 0.0f, 107.0f, 30, 8},
        {"cns 1", 0.0f, 120.0f, 0.0f, 1.0f, 98.6f, 30, 9},
        {"prone to fibrillate", 0.06f, 120.0f, 0.0f, 0.5f, 98.6f, 30, 10},
        {"low pressure", 0.06f, 84.0f, 0.0f, 0.0f, 98.6f, 30, 11},
        {"heart damage", 0.06f, 84.0f, 0.46f, 0.0f, 98.6f, 30, 12},
        {"no circulation", 0.0f, 1.0f, 0.46f, 0.0f, 98.6f, 30, 13},
        {"stabilised early", 0.0f, 85.0f, 0.46f, 0.9f, 80.0f, 9, 14},
        {"early but irritable", 0.05f, 120.0f, 0.0f, 0.2f, 98.6f, 9, 2},
        {"early but low", 0.0f, 84.0f, 0.0f, 0.0f, 98.6f, 9, 11},
        {"fp exactly 0.05", 0.05f, 120.0f, 0.0f, 0.0f, 98.6f, 30, 0},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.fp = c.fp;
        ps.bp = c.bp;
        ps.ad = c.ad;
        ps.cns = c.cns;
        ps.temp = c.temp;
        ps.cy = c.cy;
        choose_outcome_index();
        EXPECT_EQ(ps.outcome_index, c.index) << c.label;
    }
}

TEST(CaseEnd, OutcomeScreenTakesOnlyReturn) {
    {
        Bedside b("{ESC}xy {BS}");
        set_data_dir(kBasic);
        well_patient();
        ps.cy = 46;
        ps.cns = 0.37f;
        EXPECT_EQ(run_case_end(), std::nullopt); // still at the outcome
        EXPECT_EQ(row(2), std::string(16, ' ') + "time's up!");
        EXPECT_EQ(message(6), "FINAL OUTCOME:");
        EXPECT_EQ(message(10), "Outcome 3");
        EXPECT_EQ(message(16), "Press RETURN to continue:");
    }
    Bedside b("{ESC}x{RET}");
    set_data_dir(kBasic);
    well_patient();
    EXPECT_EQ(run_case_end(), std::nullopt); // now at the evaluation
    EXPECT_EQ(message(1), "CASE EVALUATION");
}

TEST(CaseEnd, EvaluationListsTheProblemsNoticed) {
    {
        Bedside b("{RET}");
        set_data_dir(kBasic);
        well_patient();
        EXPECT_EQ(run_case_end(), std::nullopt);
        EXPECT_EQ(message(1), "CASE EVALUATION");
        EXPECT_EQ(message(3), "No major management problems detected");
        EXPECT_EQ(message(4), "");
        EXPECT_EQ(message(23), "Press RETURN to continue:");
    }
    Bedside b("{RET}");
    set_data_dir(kBasic);
    well_patient();
    ps.problem_flags[3] = 1;
    ps.problem_flags[13] = 1;
    ps.bp = 89.0f; // flag 17 at the end
    EXPECT_EQ(run_case_end(), std::nullopt);
    EXPECT_EQ(message(3), "Problem 3");
    EXPECT_EQ(message(4), "Problem 13");
    EXPECT_EQ(message(5), "Problem 17");
    EXPECT_EQ(message(6), "");
    EXPECT_FALSE(file_is_open());
}

TEST(CaseEnd, ALongEvaluationGoesOnOverASecondPage) {
    {
        Bedside b("{RET}");
        set_data_dir(kBasic);
        well_patient();
        ps.problem_flags.fill(1);
        EXPECT_EQ(run_case_end(), std::nullopt);
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(message(i + 2), "Problem " + std::to_string(i));
        EXPECT_EQ(message(23), "Press RETURN to continue:");
        EXPECT_EQ(row(24), "");
    }
    {
        Bedside b("{RET}{RET}");
        set_data_dir(kBasic);
        well_patient();
        ps.problem_flags.fill(1);
        EXPECT_EQ(run_case_end(), std::nullopt);
        EXPECT_EQ(message(1), "CASE EVALUATION");
        for (int i = 21; i <= 25; ++i) EXPECT_EQ(message(i - 18), "Problem " + std::to_string(i));
        EXPECT_EQ(message(8), "");
        EXPECT_EQ(message(23), "Press RETURN to continue:");
    }
    Bedside b("{RET}{ESC}");
    set_data_dir(kBasic);
    well_patient();
    ps.problem_flags.fill(1);
    EXPECT_EQ(run_case_end(), Target::escape_menu);
    EXPECT_FALSE(file_is_open());
}

TEST(CaseEnd, ReplayQuestionAndItsThreeWays) {
    const struct {
        const char* keys;
        std::optional<Target> target;
    } cases[] = {
        {"{RET}{RET}y", Target::start_case},      {"{RET}{RET}N", Target::main_menu},
        {"{RET}{RET}{ESC}", Target::escape_menu}, {"{RET}{ESC}", Target::escape_menu},
        {"{RET}{RET}x1 ", std::nullopt}, // other keys leave the question waiting
    };
    for (const auto& c : cases) {
        Bedside b(c.keys);
        set_data_dir(kBasic);
        well_patient();
        EXPECT_EQ(run_case_end(), c.target) << c.keys;
    }
    Bedside b("{RET}{RET}");
    set_data_dir(kBasic);
    well_patient();
    EXPECT_EQ(run_case_end(), std::nullopt);
    EXPECT_EQ(message(8), "Try same patient over again, Y/N:");
    EXPECT_EQ(message(11), "(ESC = exit the program)");
}

TEST(CaseEnd, AMissingOutcomeFileIsAnError) {
    Bedside b("{RET}{RET}y");
    set_data_dir(VANTREL_TEST_FIXTURES "/cases");
    well_patient();
    EXPECT_THROW(end_case(), RunError);
}

TEST(OutcomeFile, FortyTextsThatFitTheirRows) {
    Bedside b;
    set_data_dir(VANTREL_SOURCE_DATA);
    open_input("OUTCOME");
    for (int i = 1; i <= 40; ++i) {
        const std::string text = read_field();
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_LE(text.size(), 55u) << i << ": " << text;
    }
    EXPECT_THROW(read_field(), RunError); // nothing after the 40 texts
}

// ---- typed at the order prompt of a whole headless run ----

namespace {

using vantrel::testing::kToFirstMinute;
const std::string kMargin(21, ' ');

std::string elapsed(const vantrel::testing::Scenario& s, std::size_t screen) {
    return s.row_of(screen, 22).substr(29);
}

std::string empty_lines(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "{RET}";
    return keys;
}

} // namespace

TEST(ObserveScenario, MinutesPassWithoutOrdersAndMinutesAreRequired) {
    const auto s = vantrel::testing::play(
        kToFirstMinute + "observe 5{RET}{SHOW}{RET}observe 5 minutes{RET}{SHOW}"
                         "observe 2.5 minutes{RET}{SHOW}",
        kBasic);
    ASSERT_EQ(s.screens.size(), 4u);
    EXPECT_EQ(s.row_of(0, 15), kMargin + "Head Nurse: Re-order observation");
    EXPECT_EQ(s.row_of(0, 16), kMargin + "using MINUTES!");
    EXPECT_EQ(elapsed(s, 0), "Elapsed time: 0 min.");
    EXPECT_EQ(elapsed(s, 1), "Elapsed time: 5 min.");
    EXPECT_EQ(elapsed(s, 2), "Elapsed time: 8 min.");
}

TEST(TransferScenario, TooEarlyAtMinuteTwelveAndTheCaseEndsAtTwenty) {
    const auto s =
        vantrel::testing::play(kToFirstMinute + empty_lines(12) + "transfer{RET}{SHOW}{RET}" +
                                   empty_lines(8) + "transfer{RET}{SHOW}",
                               kBasic);
    ASSERT_EQ(s.screens.size(), 3u);
    EXPECT_EQ(s.row_of(0, 16), kMargin + "Head Nurse: ICU needs 8 min.");
    EXPECT_EQ(elapsed(s, 0), "Elapsed time: 12 min.");
    EXPECT_EQ(s.row_of(1, 6), kMargin + "FINAL OUTCOME:");
    EXPECT_EQ(s.row_of(1, 2), ""); // not time's up
}

TEST(QuitScenario, QuittingEarlyIsNotedInTheEvaluation) {
    const auto s =
        vantrel::testing::play(kToFirstMinute + empty_lines(5) + "quit{RET}{SHOW}{RET}", kBasic);
    ASSERT_EQ(s.screens.size(), 2u);
    EXPECT_EQ(s.row_of(0, 10), kMargin + "Outcome 14"); // stable and early
    EXPECT_EQ(s.row(1), kMargin + "CASE EVALUATION");
    EXPECT_NE(s.last().find("Problem 25"), std::string::npos);
    EXPECT_NE(s.last().find("Problem 14"), std::string::npos); // no chemistry drawn
}
