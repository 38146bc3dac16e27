// The drugs the room does not stock. The names the order language always had are words of it
// and meet every rule of the check, the unit rule too; the names of current practice added
// since answer only lines the staff would not otherwise understand and are skipped in any
// order the program carries out.
#include "base/order_record.h"
#include "base/patient_state.h"
#include "base/run_state.h"
#include "orders/order_check.h"
#include "orders/vocabulary.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

namespace {

constexpr int kNoIv = 0, kIv = 1;
constexpr int kUnitReply = 11, kNotStocked = 95;

struct Line {
    const char* typed;
    int iv, et;
    int reply;                               // 0: accepted
    int command, procedure, drug, route = 0; // what the dispatcher acts on when accepted
};

Line scanned(const std::string& typed, int iv, int et) {
    reset_run_state();
    ps.wt = 70.0f;
    ps.iv = static_cast<std::int16_t>(iv);
    ps.et = static_cast<std::int16_t>(et);
    order = OrderRecord{};
    run.input_line = typed + " ";
    scan_order_words();
    check_order();
    Line got{};
    got.reply = static_cast<int>(order.order_error);
    if (got.reply == 0) {
        got.command = order.order_command;
        got.procedure = order.order_procedure;
        got.drug = order.order_drug;
        got.route = order.order_route;
    }
    return got;
}

void expect_lines(const Line* begin, const Line* end) {
    for (const Line* c = begin; c != end; ++c) {
        const Line got = scanned(c->typed, c->iv, c->et);
        EXPECT_EQ(got.reply, c->reply) << c->typed;
        EXPECT_EQ(got.command, c->command) << c->typed;
        EXPECT_EQ(got.procedure, c->procedure) << c->typed;
        EXPECT_EQ(got.drug, c->drug) << c->typed;
        EXPECT_EQ(got.route, c->route) << c->typed;
    }
}

} // namespace

TEST(NotStocked, OriginalNamesMeetEveryRuleOfTheCheck) {
    const Line cases[] = {
        // The unit rule comes before the nurse's answer: no drug of the room fits the unit.
        {"valium 10 units", kIv, 0, kUnitReply, 0, 0, 0},
        {"lasix 1 g", kIv, 0, kUnitReply, 0, 0, 0},
        {"digibind 10 meq", kIv, 0, kUnitReply, 0, 0, 0},
        {"dilantin 1 gram iv", kNoIv, 0, kUnitReply, 0, 0, 0},
        {"lasix 40 mg", kNoIv, 0, 0, kNotStocked, 0, 0},
        {"thiamine 100 mg", kIv, 0, 0, kNotStocked, 0, 0},
        {"procainamide", kNoIv, 0, 0, kNotStocked, 0, 0},
        // A word of the language: it counts as an action and it cannot be stopped.
        {"stop lasix", kIv, 0, 2, 0, 0, 0},
        {"lasix epi 1 mg", kIv, 0, 6, 0, 0, 0},
        {"nitro iv", kNoIv, 0, 0, kNotStocked, 0, 0, 50},
    };
    expect_lines(std::begin(cases), std::end(cases));
}

TEST(NotStocked, AddedNamesAnswerOnlyLinesOtherwiseNotUnderstood) {
    const Line cases[] = {
        // Without the name the staff would say "What?".
        {"amiodarone 300 mg", kIv, 0, 0, kNotStocked, 0, 0},
        {"magnesium 2 g", kNoIv, 0, 0, kNotStocked, 0, 0},
        {"heparin 5000 units", kIv, 0, 0, kNotStocked, 0, 0},
        {"stop heparin", kIv, 0, 0, kNotStocked, 0, 0},
        {"versed", kNoIv, 0, 0, kNotStocked, 0, 0},
        // ... "Huh?": a route no handler takes alone passes the check; the dispatcher answers.
        {"norepinephrine drip", kIv, 0, 0, 0, 0, 0, 54},
        {"aspirin 325 mg po", kNoIv, 0, 0, 0, 0, 0, 56},
        // ... a unit that fits no drug of the line.
        {"heparin 5000 units iv", kIv, 0, 0, kNotStocked, 0, 0, 50},
        {"vasopressin 40 units iv", kIv, 0, 0, kNotStocked, 0, 0, 50},
        // ... "I don't get it." with nothing of the room named but a command.
        {"stop heparin chart", kIv, 0, 0, kNotStocked, 0, 0},
    };
    expect_lines(std::begin(cases), std::end(cases));
}

TEST(NotStocked, AddedNamesAreSkippedInLinesTheProgramCarriesOut) {
    const Line cases[] = {
        {"intubate with succinylcholine", kNoIv, 0, 0, 0, 0, 0, 52},
        {"amiodarone 300 mg et", kNoIv, 0, 0, 0, 0, 0, 52},
        {"cardiovert 100 after versed", kNoIv, 0, 0, 0, 1, 0},
        {"abg after fentanyl", kNoIv, 0, 0, 0, 0, 0, 57},
        {"cordarone 150 mg iv", kNoIv, 0, 0, 0, 0, 0, 50},
        {"magnesium calcium 2 g", kIv, 0, 0, 0, 0, 22, 50},
        {"epi 1 mg instead of vasopressin", kIv, 0, 0, 0, 0, 12, 50},
        // Refusals that name a known drug or rule keep their reply.
        {"adenosine atropine 1 mg", kNoIv, 0, 7, 0, 0, 0},
        {"epi 1 units not vasopressin", kIv, 0, kUnitReply, 0, 0, 0},
        {"stop atropine and heparin", kIv, 0, 2, 0, 0, 0},
        {"atropine 1 mg et with ketamine", kIv, 0, 3, 0, 0, 0},
        {"defib 200 units after propofol", kNoIv, 0, kUnitReply, 0, 0, 0},
        {"stop defib and heparin", kNoIv, 0, 2, 0, 0, 0},
        {"epi 1 mg 2 after tpa", kIv, 0, 5, 0, 0, 0},
        // With a name the language knows, that name acts.
        {"lasix or heparin", kIv, 0, 0, kNotStocked, 0, 0},
    };
    expect_lines(std::begin(cases), std::end(cases));
}

TEST(NotStocked, AddedNamesAreOutsideTheVocabulary) {
    EXPECT_EQ(added_not_stocked_names().size(), 26u);
    for (const auto name : added_not_stocked_names()) {
        EXPECT_EQ(lookup_word(name), 0) << name;
        EXPECT_TRUE(is_added_not_stocked_name(name)) << name;
    }
    EXPECT_FALSE(is_added_not_stocked_name("amiodarone")); // the scan upper-cases first
    EXPECT_FALSE(is_added_not_stocked_name("LASIX"));
    // Skipped like any unknown word: not echoed.
    reset_run_state();
    order = OrderRecord{};
    run.input_line = "intubate with succinylcholine ";
    EXPECT_EQ(scan_order_words(), "INTUBATE ");
}

TEST(NotStocked, SkippedNamePlacesTheTubeAtTheBedside) {
    const auto s = vantrel::testing::play(vantrel::testing::kToFirstMinute +
                                              "intubate with succinylcholine{RET}{SHOW}",
                                          VANTREL_TEST_FIXTURES "/basic");
    ASSERT_GE(s.screens.size(), 1u);
    EXPECT_EQ(s.row_of(0, 16), std::string(21, ' ') + "Resp Ther: Placing ET tube!");
}
