// The shock: where the energy comes from, the 360-joule maximum, the charging sequence, and the
// chance that the rhythm ends, with each draw made only where the rules call for one.
#include "handler_test_support.h"
#include "orders/defibrillation.h"
#include "platform/jumps.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrel;
using namespace vantrel::handler_test;

namespace {

void order_shock(float joules) {
    set_order(code::defib, 0, 0, joules);
}

// Runs the handler; false when it stopped at a key wait because the script had no more keys.
bool shock() {
    try {
        defibrillate();
        return true;
    } catch (const RunExit&) {
        return false;
    }
}

bool asked_for_energy() {
    return message(16) == "Head Nurse: How many watt-seconds?";
}

} // namespace

TEST(Defibrillation, TwoHundredJoulesAtSeventyKilograms) {
    Bedside b(""); // no keys: any prompt would end the test run
    ps.ry = rhythm::v_fib;
    ps.dr = 5.0f; // too irritable to convert
    order_shock(200.0f);
    ASSERT_TRUE(shock());
    EXPECT_EQ(message(15), "Med Nurse: Charging.");
    EXPECT_EQ(message(16), "Head Nurse: Everybody clear.");
    EXPECT_EQ(message(17), "Med Nurse: Defibrillator charged!");
    EXPECT_EQ(message(18), ""); // no continue prompt: the next minute follows at once
    const std::vector<std::string> tunes{"l2 p2", "l2 p2", "l2 p2 l8 o4 c"};
    EXPECT_EQ(b.fe().tune_log(), tunes);
    EXPECT_FLOAT_EQ(ps.last_shock_joules, 200.0f);
    EXPECT_NEAR(order.amount_per_kg, 2.857f, 0.001f);
    EXPECT_EQ(ps.ry, rhythm::v_fib);
    EXPECT_TRUE(b.took_minute());
    EXPECT_EQ(ps.problem_flags[13], 0);
}

TEST(Defibrillation, AnOrderWithoutANumberReusesTheLastEnergyNineTimesInTen) {
    for (const float weight : {70.0f, 15.0f}) {
        int asked = 0;
        const int runs = 4000;
        for (int seed = 1; seed <= runs; ++seed) {
            Bedside b("150{RET}", static_cast<unsigned long long>(seed));
            ps.wt = weight;
            const auto d = draws_of(static_cast<unsigned long long>(seed), 2);
            // Small patients make one more draw first; above 0.7 it settles the energy.
            const bool reuse = weight < 20.0f ? (d[0] > 0.7f || d[1] > 0.1f) : d[0] > 0.1f;
            order_shock(0.0f);
            order.order_amount = 500.0f; // a larger number of an earlier order is not reused
            ASSERT_TRUE(shock());
            EXPECT_FLOAT_EQ(ps.last_shock_joules, reuse ? 200.0f : 150.0f) << seed;
            EXPECT_EQ(b.fe().keys_left() == 0, !reuse) << seed;
            if (!reuse) {
                ++asked;
                EXPECT_FLOAT_EQ(order.order_amount, 150.0f);
            }
        }
        const double want = weight < 20.0f ? 0.7 * 0.1 : 0.1;
        EXPECT_NEAR(asked / static_cast<double>(runs), want, want / 4) << weight;
    }
}

TEST(Defibrillation, TheQuestionForTheEnergy) {
    unsigned long long seed = 1;
    while (draws_of(seed, 1)[0] > 0.1f) ++seed; // a draw that asks
    Bedside b("", seed);
    order_shock(0.0f);
    EXPECT_FALSE(shock());
    EXPECT_TRUE(asked_for_energy());
    EXPECT_EQ(row(18).substr(21, 8), "JOULES: ");
}

TEST(Defibrillation, AboveTheMaximumTheNurseSays360AndWaits) {
    {
        Bedside b("");
        order_shock(400.0f);
        EXPECT_FALSE(shock()); // stopped at the continue prompt
        EXPECT_EQ(message(16), "Head Nurse: Maximum is 360.");
        EXPECT_EQ(message(18), kContinue);
        EXPECT_FLOAT_EQ(ps.last_shock_joules, 200.0f); // nothing delivered yet
    }
    {
        Bedside b("{RET}");
        order_shock(400.0f);
        ASSERT_TRUE(shock());
        EXPECT_FLOAT_EQ(ps.last_shock_joules, 360.0f);
        EXPECT_FLOAT_EQ(order.order_amount, 400.0f);
    }
    {
        unsigned long long seed = 1;
        while (draws_of(seed, 1)[0] <= 0.1f) ++seed; // a draw that does not ask
        Bedside b("999{RET}{RET}", seed);
        order_shock(0.0f);
        ps.last_shock_joules = 0.0f; // the last shock was 0 J: asked again
        ASSERT_TRUE(shock());
        EXPECT_FLOAT_EQ(ps.last_shock_joules, 360.0f);
    }
}

TEST(Defibrillation, ExactlyThreeSixtyNeverDrawsTheMaximumReply) {
    // Weights at which 360 / wt × wt rounds above 360 in single precision.
    for (const float weight : {9.49800014f, 21.4350224f, 22.1270237f, 37.178051f, 40.292057f,
                               65.7230682f, 69.8749847f, 71.2589569f}) {
        {
            Bedside b("");
            ps.wt = weight;
            order_shock(360.0f);
            ASSERT_TRUE(shock()) << weight;
            EXPECT_FLOAT_EQ(ps.last_shock_joules, 360.0f) << weight;
        }
        for (unsigned long long seed = 1; seed < 40; ++seed) {
            Bedside b("", seed);
            ps.wt = weight;
            ps.last_shock_joules = 360.0f;
            order_shock(0.0f);
            const bool delivered = shock(); // reused (or stopped at the energy question)
            if (delivered) {
                EXPECT_FLOAT_EQ(ps.last_shock_joules, 360.0f) << weight;
            } else {
                EXPECT_TRUE(asked_for_energy()) << weight << " " << seed;
            }
        }
    }
}

TEST(Defibrillation, ZeroJoulesAtThePromptChargesButConvertsNothing) {
    unsigned long long seed = 1;
    while (draws_of(seed, 1)[0] > 0.1f) ++seed;
    Bedside b("{RET}", seed);
    ps.ry = rhythm::v_fib;
    ps.dr = 0.0f;
    order_shock(0.0f);
    ASSERT_TRUE(shock());
    EXPECT_EQ(message(15), "Med Nurse: Charging.");
    EXPECT_EQ(ps.ry, rhythm::v_fib);
    EXPECT_FLOAT_EQ(ps.last_shock_joules, 0.0f);
}

TEST(Defibrillation, ConversionFollowsTheDrawsOfEachRhythm) {
    const struct {
        i16 ry;
        float dr, joules, bic;
        double rate; // share of shocks that end the rhythm
    } cases[] = {
        {rhythm::v_fib, 0.0f, 200.0f, 24.0f, 1.0}, // a quiet heart always converts
        {rhythm::v_tach, 0.0f, 200.0f, 24.0f, 1.0},
        {rhythm::v_fib, 1.0f, 200.0f, 24.0f, 0.0},      // 3 × dr ≥ E: certain failure
        {rhythm::v_fib, 0.5f, 210.0f, 24.0f, 0.5},      // E = 3: threshold draw 0.5
        {rhythm::atrial_fib, 1.0f, 140.0f, 24.0f, 0.6}, // E = 2: threshold draw 0.4
        {rhythm::asystole, 0.0f, 360.0f, 24.0f, 0.03},
        {rhythm::v_fib, 0.0f, 200.0f, 5.0f, 0.96}, // acidosis: one in 25 left in asystole
    };
    for (const auto& c : cases) {
        int converted = 0, asystole = 0;
        const int runs = 3000;
        for (int seed = 1; seed <= runs; ++seed) {
            Bedside b("", static_cast<unsigned long long>(seed));
            ps.ry = c.ry;
            ps.dr = c.dr;
            ps.bic = c.bic;
            order_shock(c.joules);
            ASSERT_TRUE(shock());
            converted += ps.ry == rhythm::shocked;
            asystole += ps.ry == rhythm::asystole;
        }
        EXPECT_NEAR(converted / static_cast<double>(runs), c.rate, 0.03) << c.ry << " " << c.dr;
        if (c.bic < 10.0f) {
            EXPECT_NEAR(asystole / static_cast<double>(runs), 0.04, 0.015);
        }
    }
}

TEST(Defibrillation, DrawsAreMadeOnlyWhereTheRhythmCallsForThem) {
    // Fibrillation with bicarbonate above 10 makes one draw; the next draw of the sequence is
    // untouched by the shock.
    for (unsigned long long seed = 1; seed <= 50; ++seed) {
        const auto d = draws_of(seed, 2);
        Bedside b("", seed);
        ps.ry = rhythm::v_fib;
        ps.dr = 0.5f;
        order_shock(210.0f); // E = 3
        ASSERT_TRUE(shock());
        EXPECT_EQ(ps.ry == rhythm::shocked, 3.0f * d[0] / 3.0f > 0.5f) << seed;
        EXPECT_EQ(vantrel::random(), d[1]) << seed;
    }
}

TEST(Defibrillation, ShockingARhythmWithAPulseIsNoted) {
    for (const i16 ry : {rhythm::sinus, rhythm::block_2_to_1, rhythm::complete_block}) {
        Bedside b("");
        ps.ry = ry;
        order_shock(200.0f);
        ASSERT_TRUE(shock());
        EXPECT_EQ(ps.ry, ry);
        EXPECT_EQ(ps.problem_flags[15], 1);
    }
    Bedside b("");
    ps.ry = rhythm::atrial_fib;
    ps.dr = 100.0f;
    order_shock(200.0f);
    ASSERT_TRUE(shock());
    EXPECT_EQ(ps.problem_flags[15], 0);
}

TEST(Defibrillation, TooMuchEnergyPerKilogramDamagesTheHeart) {
    const struct {
        float weight, joules, damage;
        i16 flag;
    } cases[] = {
        {10.0f, 200.0f, 0.14f, 1}, // E = 20
        {5.0f, 45.0f, 0.0f, 0},    // E = 9 but not above 45 J
        {5.0f, 50.0f, 0.04f, 1},   // E = 10
        {70.0f, 360.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        Bedside b("");
        ps.wt = c.weight;
        ps.ad = 0.1f;
        order_shock(c.joules);
        ASSERT_TRUE(shock());
        EXPECT_NEAR(ps.ad, 0.1f + c.damage, 1e-6f) << c.weight << " " << c.joules;
        EXPECT_EQ(ps.problem_flags[13], c.flag);
    }
}

// ---- typed at the order prompt of a whole headless run ----

TEST(DefibrillationScenario, FourHundredIsCutTo360AndTheShockTakesItsMinute) {
    const auto s =
        vantrel::testing::play(vantrel::testing::kToFirstMinute + "defib 400{RET}{SHOW}{RET}{SHOW}",
                               VANTREL_TEST_FIXTURES "/basic");
    ASSERT_EQ(s.screens.size(), 3u); // and the last screen
    const std::string m(21, ' ');
    EXPECT_EQ(s.row_of(0, 16), m + "Head Nurse: Maximum is 360.");
    EXPECT_EQ(s.row_of(0, 18), m + "Press the RETURN key to continue: >");
    EXPECT_EQ(s.row_of(1, 22).substr(29), "Elapsed time: 1 min."); // no prompt after the shock
}
