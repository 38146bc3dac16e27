#include "drug_test_support.h"
#include "orders/dose_questions.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::fresh_patient;
using test::Keys;
using test::row;

struct Question {
    bool (*ask)();
    const char* doubt;
};
const Question kQuestions[] = {
    {question_low_dose, "Head Nurse: That's not very much."},
    {question_high_dose, "Head Nurse: That seems like a lot."},
};

void questioned_order() {
    test::set_order(code::atropine, 0.1f, code::mg);
    ps.narc = 1.5f;
}

TEST(DoseQuestions, KeepingTheOrderLeavesTheQuestionOnScreen) {
    for (const Question& q : kQuestions) {
        for (const char* keys : {"Y", "y", "x7{RET}Y"}) {
            SCOPED_TRACE(testing::Message() << q.doubt << " keys " << keys);
            fresh_patient();
            questioned_order();
            const PatientState before = ps;
            Keys k(keys);
            EXPECT_TRUE(q.ask());
            EXPECT_EQ(k.left(), 0u);
            EXPECT_EQ(row(15).substr(21), q.doubt);
            EXPECT_EQ(row(16).substr(21), "Med Nurse: Are you sure about the dose?");
            EXPECT_EQ(row(18).substr(21), "TYPE Y or N:");
            EXPECT_EQ(run.minute_passes, 1.0f);
            EXPECT_EQ(order.amount_per_kg, 0.1f / 70.0f);
            EXPECT_EQ(test::joined(test::changed_fields(before, ps)), "");
            EXPECT_TRUE(k.fe().tune_log().empty());
        }
    }
}

TEST(DoseQuestions, CancellingCostsThreeSecondsAndNoMinute) {
    for (const Question& q : kQuestions) {
        for (const char* keys : {"N", "n", "a{RET}N"}) {
            SCOPED_TRACE(testing::Message() << q.doubt << " keys " << keys);
            fresh_patient();
            questioned_order();
            const PatientState before = ps;
            Keys k(keys);
            const double start = k.fe().virtual_seconds();
            EXPECT_FALSE(q.ask());
            EXPECT_EQ(row(15), "");
            EXPECT_EQ(row(16).substr(21), "Head Nurse: Cancelling the order.");
            EXPECT_EQ(row(18), "");
            EXPECT_EQ(run.minute_passes, 0.0f);
            EXPECT_EQ(order.amount_per_kg, 0.0f);
            EXPECT_EQ(test::joined(test::changed_fields(before, ps)), "");
            ASSERT_EQ(k.fe().tune_log().size(), 1u);
            EXPECT_EQ(k.fe().tune_log()[0], "l1 p1 l2 p2");
            EXPECT_NEAR(k.fe().virtual_seconds() - start, 3.0, 1e-9);
        }
    }
}

TEST(DoseQuestions, EscapeLeavesForTheEscapeMenu) {
    for (const Question& q : kQuestions) {
        SCOPED_TRACE(q.doubt);
        fresh_patient();
        questioned_order();
        const PatientState before = ps;
        Keys k("{ESC}");
        try {
            q.ask();
            ADD_FAILURE() << "ESC returned to the caller";
        } catch (const Jump& j) {
            EXPECT_EQ(j.target, Target::escape_menu);
        }
        EXPECT_EQ(test::joined(test::changed_fields(before, ps)), "");
    }
}

} // namespace
} // namespace vantrel
