// The drugs the room does not stock. The names the order language always had are words of it
// and meet every rule of the check, the unit rule too; the names of current practice added
// since answer only lines the staff would not otherwise understand and are skipped in any
// order the program carries out.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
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
    const char* typed = nullptr;
    int iv = 0, et = 0;
    int reply = 0; // 0: accepted
    // What the dispatcher acts on when accepted.
    int command = 0, procedure = 0, drug = 0, route = 0;
};

Line scanned(const std::string& typed, int iv, int et) {
    reset_shared_state();
    ps.wt = 70.0f;
    ps.iv = static_cast<std::int16_t>(iv);
    ps.et = static_cast<std::int16_t>(et);
    order = TypedOrder{};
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
        {.typed = "valium 10 units", .iv = kIv, .reply = kUnitReply},
        {.typed = "lasix 1 g", .iv = kIv, .reply = kUnitReply},
        {.typed = "digibind 10 meq", .iv = kIv, .reply = kUnitReply},
        {.typed = "dilantin 1 gram iv", .iv = kNoIv, .reply = kUnitReply},
        {.typed = "lasix 40 mg", .iv = kNoIv, .command = kNotStocked},
        {.typed = "thiamine 100 mg", .iv = kIv, .command = kNotStocked},
        {.typed = "procainamide", .iv = kNoIv, .command = kNotStocked},
        // A word of the language: it counts as an action and it cannot be stopped.
        {.typed = "stop lasix", .iv = kIv, .reply = 2},
        {.typed = "lasix epi 1 mg", .iv = kIv, .reply = 6},
        {.typed = "nitro iv", .iv = kNoIv, .command = kNotStocked, .route = 50},
    };
    expect_lines(std::begin(cases), std::end(cases));
}

TEST(NotStocked, AddedNamesAnswerOnlyLinesOtherwiseNotUnderstood) {
    const Line cases[] = {
        // Without the name the staff would say "What?".
        {.typed = "amiodarone 300 mg", .iv = kIv, .command = kNotStocked},
        {.typed = "magnesium 2 g", .iv = kNoIv, .command = kNotStocked},
        {.typed = "heparin 5000 units", .iv = kIv, .command = kNotStocked},
        {.typed = "stop heparin", .iv = kIv, .command = kNotStocked},
        {.typed = "versed", .iv = kNoIv, .command = kNotStocked},
        // ... "Huh?": a route no handler takes alone passes the check; the dispatcher answers.
        {.typed = "norepinephrine drip", .iv = kIv, .route = 54},
        {.typed = "aspirin 325 mg po", .iv = kNoIv, .route = 56},
        // ... a unit that fits no drug of the line.
        {.typed = "heparin 5000 units iv", .iv = kIv, .command = kNotStocked, .route = 50},
        {.typed = "vasopressin 40 units iv", .iv = kIv, .command = kNotStocked, .route = 50},
        // ... "I don't get it." with nothing of the room named but a command.
        {.typed = "stop heparin chart", .iv = kIv, .command = kNotStocked},
    };
    expect_lines(std::begin(cases), std::end(cases));
}

TEST(NotStocked, AddedNamesAreSkippedInLinesTheProgramCarriesOut) {
    const Line cases[] = {
        {.typed = "intubate with succinylcholine", .iv = kNoIv, .route = 52},
        {.typed = "amiodarone 300 mg et", .iv = kNoIv, .route = 52},
        {.typed = "cardiovert 100 after versed", .iv = kNoIv, .procedure = 1},
        {.typed = "abg after fentanyl", .iv = kNoIv, .route = 57},
        {.typed = "cordarone 150 mg iv", .iv = kNoIv, .route = 50},
        {.typed = "magnesium calcium 2 g", .iv = kIv, .drug = 22, .route = 50},
        {.typed = "epi 1 mg instead of vasopressin", .iv = kIv, .drug = 12, .route = 50},
        // Refusals that name a known drug or rule keep their reply.
        {.typed = "adenosine atropine 1 mg", .iv = kNoIv, .reply = 7},
        {.typed = "epi 1 units not vasopressin", .iv = kIv, .reply = kUnitReply},
        {.typed = "stop atropine and heparin", .iv = kIv, .reply = 2},
        {.typed = "atropine 1 mg et with ketamine", .iv = kIv, .reply = 3},
        {.typed = "defib 200 units after propofol", .iv = kNoIv, .reply = kUnitReply},
        {.typed = "stop defib and heparin", .iv = kNoIv, .reply = 2},
        {.typed = "epi 1 mg 2 after tpa", .iv = kIv, .reply = 5},
        // With a name the language knows, that name acts.
        {.typed = "lasix or heparin", .iv = kIv, .command = kNotStocked},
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
    reset_shared_state();
    order = TypedOrder{};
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
