// Drug, infusion and fluid orders typed at the prompt of the fixture patient (59.5 kg, IV
// running), from the order line through the check to the handler and back to the prompt.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel::testing;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

Scenario order(const std::string& keys) {
    return play(kToFirstMinute + keys, kBasic);
}

std::string message(const Scenario& s, int row) {
    const std::string r = s.row(row);
    return r.size() > 21 ? r.substr(21) : "";
}

bool in_minute(const Scenario& s, int minute) {
    return s.row(22).find("Elapsed time: " + std::to_string(minute) + " min.") != std::string::npos;
}

bool at_prompt(const Scenario& s) {
    return message(s, 18).rfind("ORDERS:", 0) == 0;
}

TEST(DrugOrders, RepliesThatCostNoTime) {
    struct Case {
        const char* typed;
        const char* row16;
    };
    const Case cases[] = {
        {"morphine 1 amp", "Med Nurse: Order morphine in milligrams."},
        {"insulin 10 mg", "Med Nurse: Please reorder in 'units.'"},
        {"lidocaine", "Med Nurse: Need dose plus units."},
        {"second iv", "Head Nurse: Only one IV per customer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto s = order(std::string(c.typed) + "{RET}");
        EXPECT_EQ(message(s, 16), c.row16);
        EXPECT_EQ(message(s, 18), "Press the RETURN key to continue: >");
        s = order(std::string(c.typed) + "{RET}{RET}");
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 0));
    }
}

TEST(DrugOrders, TheNumberIsAskedForInfusionsAndFluids) {
    struct Case {
        const char* typed;
        const char* row15;
        const char* label;
        const char* answers; // then the order takes its minute
    };
    const Case cases[] = {
        {"dopamine", "Head Nurse: How many micrograms", "MICROGRAMS:", "5{RET}"},
        {"epi drip", "Head Nurse: How many micrograms", "MICROGRAMS:", ".1{RET}"},
        {"lidocaine drip", "Med Nurse: How many milligrams per", "MILLIGRAMS:", "2{RET}"},
        {"saline", "Med Nurse: How many cc's per hour", "ENTER CC'S:", "100{RET}"},
        {"kcl 40", "Head Nurse: Add to I.V. fluids.", "MEQ/LITER:", "20{RET}100{RET}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto s = order(std::string(c.typed) + "{RET}");
        EXPECT_EQ(message(s, 15), c.row15);
        EXPECT_EQ(message(s, 18).substr(0, std::string(c.label).size()), c.label);
        s = order(std::string(c.typed) + "{RET}" + c.answers);
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 1));
    }
}

TEST(DrugOrders, PotassiumAsksTheRateAfterTheStrength) {
    const auto s = order("kcl 40{RET}20{RET}");
    EXPECT_EQ(message(s, 15), "Med Nurse: How many cc's per hour");
    EXPECT_EQ(message(s, 16), "do you want the I.V. to run?");
}

TEST(DrugOrders, FluidFasterThanTheLimitIsBroughtDown) {
    // 80 cc/kg/h for 59.5 kg is 4760 cc/h, shown in whole hundreds.
    for (const char* keys : {"saline{RET}10000{RET}", "open iv{RET}"}) {
        SCOPED_TRACE(keys);
        auto s = order(keys);
        EXPECT_EQ(message(s, 16), "Med Nurse: It's running 4700 cc's/hr.");
        s = order(std::string(keys) + "{RET}");
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 1));
    }
}

TEST(DrugOrders, QuestionedDoseKeptOrCancelled) {
    struct Case {
        const char* typed;
        const char* doubt;
    };
    const Case cases[] = {
        {"epi 3 mg", "Head Nurse: That seems like a lot."},
        {"atropine 0.1 mg", "Head Nurse: That's not very much."},
        {"lidocaine 300 mg", "Head Nurse: That seems like a lot."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = std::string(c.typed) + "{RET}";
        auto s = order(typed);
        EXPECT_EQ(message(s, 15), c.doubt);
        EXPECT_EQ(message(s, 16), "Med Nurse: Are you sure about the dose?");
        EXPECT_EQ(message(s, 18), "TYPE Y or N:");
        s = order(typed + "n");
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 0));
        s = order(typed + "y");
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 1));
    }
}

TEST(DrugOrders, PlausibleDosesAreGivenWithoutAQuestion) {
    for (const char* typed :
         {"epi 1 mg", "atropine 0.5 mg", "bicarb 1 amp", "lidocaine 100 mg", "calcium 1 gram",
          "dextrose 1 amp", "insulin 10 units", "stop dopamine", "warm", "glucose/insulin"}) {
        SCOPED_TRACE(typed);
        const auto s = order(std::string(typed) + "{RET}");
        EXPECT_TRUE(at_prompt(s));
        EXPECT_TRUE(in_minute(s, 1));
    }
}

TEST(DrugOrders, BicarbonateIsPerKilogramOfTheTypedAmpoules) {
    // 1 ampoule = 50 mEq over 59.5 kg: bic rises by 7 x 50 / 59.5 = 5.88.
    const auto s = order("bicarb 1 amp{RET}debug{RET}");
    EXPECT_EQ(s.row(2).substr(0, 9), "bic=29.88");
}

} // namespace
