// The debrief's resuscitation figures worked out from small records whose figures are known: the
// first shock against the first VF/VT, minutes without a pulse and its return, shocks, drug
// totals, and the minute the IV and the tube were in place.
#include "record/metrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace vantrel::record;

namespace {

// A minute as the figures read it: its rhythm code, the pulse word, IV and tube.
Minute minute(int at, int rhythm, const char* pulse, bool iv = false, bool tube = false) {
    Minute m;
    m.minute = at;
    m.rhythm = rhythm;
    m.pulse = pulse;
    m.iv = iv;
    m.tube = tube;
    return m;
}

constexpr int kSinus = 6, kVf = 1, kVt = 2, kAsystole = 3;

Order shock(int at, double joules, bool carried_out = true) {
    Order o;
    o.minute = at;
    o.accepted = true;
    o.carried_out = carried_out;
    o.effect = {"shock", "defibrillation", joules, {}, "", {}};
    return o;
}

Order drug(int at, const char* name, double amount, const char* unit, bool carried_out = true) {
    Order o;
    o.minute = at;
    o.accepted = true;
    o.carried_out = carried_out;
    o.effect = {"drug", name, {}, amount, unit, {}};
    return o;
}

Order procedure(int at, const char* name, bool delayed = false,
                std::optional<int> started_at = std::nullopt) {
    Order o;
    o.minute = at;
    o.accepted = o.carried_out = true;
    o.delayed = delayed;
    o.started_at = started_at;
    o.effect = {"procedure", name, {}, {}, "", {}};
    return o;
}

struct Case {
    const char* name;
    std::vector<Minute> minutes;
    std::vector<Order> orders;
    std::function<void(Metrics&)> want; // the figures that are not left at their default
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a shock in the minute VF first shows is the first, none after it",
         {minute(0, kSinus, "GOOD"), minute(1, kVf, "NO"), minute(2, kVf, "NO"),
          minute(3, kSinus, "WEAK")},
         {shock(1, 200), shock(2, 300)},
         [](Metrics& w) {
             w.first_vf_vt = 1;
             w.first_shock = 1;
             w.pulseless_minutes = 2;
             w.pulse_returned = 3;
             w.shock_joules = {200, 300};
         }},
        {"VT counts as VF does: a shock in its first minute is the first",
         {minute(0, kVt, "WEAK"), minute(1, kSinus, "GOOD"), minute(2, kSinus, "GOOD"),
          minute(3, kVf, "NO"), minute(4, kVf, "NO")},
         {shock(0, 100), shock(4, 200)},
         [](Metrics& w) {
             w.first_vf_vt = 0;
             w.first_shock = 0;
             w.pulseless_minutes = 2;
             w.shock_joules = {100, 200};
         }},
        {"a shock before a later first VF waits for the shock after it",
         {minute(0, kSinus, "GOOD"), minute(1, kSinus, "GOOD"), minute(2, kVf, "NO"),
          minute(3, kVf, "NO"), minute(4, kAsystole, "NO"), minute(5, kSinus, "FAINT")},
         {shock(1, 50), shock(3, 200), shock(4, 360, false)},
         [](Metrics& w) {
             w.first_vf_vt = 2;
             w.first_shock = 3;
             w.pulseless_minutes = 3;
             w.pulse_returned = 5;
             w.shock_joules = {50, 200};
         }},
        {"without VF or VT the first shock is the first given",
         {minute(0, kSinus, "WEAK"), minute(1, kSinus, "WEAK"), minute(2, kSinus, "GOOD")},
         {shock(2, 100)},
         [](Metrics& w) {
             w.first_shock = 2;
             w.shock_joules = {100};
         }},
        {"drug totals by drug and unit, withdrawn doses left out",
         {minute(0, kAsystole, "NO"), minute(1, kAsystole, "NO"), minute(2, kAsystole, "NO"),
          minute(3, kAsystole, "NO"), minute(4, kAsystole, "NO"), minute(5, kAsystole, "NO")},
         {drug(1, "epinephrine", 1, "mg"), drug(2, "atropine", 0.5, "mg"),
          drug(3, "epinephrine", 10, "mg", false), drug(4, "epinephrine", 1, "mg"),
          drug(5, "epinephrine", 10, "cc")},
         [](Metrics& w) {
             w.first_epinephrine = 1;
             w.pulseless_minutes = 6;
             w.drugs = {{"epinephrine", "mg", 2.0, 2},
                        {"atropine", "mg", 0.5, 1},
                        {"epinephrine", "cc", 10.0, 1}};
         }},
        {"an IV and the tube placed at once are in place at their order's minute",
         {minute(0, kSinus, "GOOD"), minute(1, kSinus, "GOOD"), minute(2, kSinus, "GOOD", false),
          minute(3, kSinus, "GOOD", true), minute(4, kSinus, "GOOD", true, true)},
         {procedure(2, "IV line"), procedure(3, "endotracheal tube")},
         [](Metrics& w) {
             w.iv = 2;
             w.airway = 3;
         }},
        {"a delayed IV is in place at the minute it started",
         {minute(0, kSinus, "GOOD"), minute(1, kSinus, "GOOD"), minute(2, kSinus, "GOOD"),
          minute(3, kSinus, "GOOD", true)},
         {procedure(0, "IV line", true, 3)},
         [](Metrics& w) { w.iv = 3; }},
        {"a delayed IV that never started is not in place",
         {minute(0, kSinus, "GOOD"), minute(1, kSinus, "GOOD")},
         {procedure(0, "IV line", true)},
         [](Metrics&) {}},
        {"an IV and tube the patient came with are in place at minute 0",
         {minute(0, kSinus, "GOOD", true, true), minute(1, kSinus, "GOOD", true, true)},
         {},
         [](Metrics& w) {
             w.iv = 0;
             w.airway = 0;
         }},
    };
    return all;
}

} // namespace

TEST(RecordMetrics, SmallRecordsGiveTheirKnownFigures) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Metrics m = metrics_of(c.minutes, c.orders);
        Metrics w;
        c.want(w);
        EXPECT_EQ(m.first_vf_vt, w.first_vf_vt);
        EXPECT_EQ(m.first_shock, w.first_shock);
        EXPECT_EQ(m.first_epinephrine, w.first_epinephrine);
        EXPECT_EQ(m.iv, w.iv);
        EXPECT_EQ(m.airway, w.airway);
        EXPECT_EQ(m.pulseless_minutes, w.pulseless_minutes);
        EXPECT_EQ(m.pulse_returned, w.pulse_returned);
        EXPECT_EQ(m.shock_joules, w.shock_joules);
        ASSERT_EQ(m.drugs.size(), w.drugs.size());
        for (std::size_t i = 0; i < m.drugs.size(); ++i) {
            EXPECT_EQ(m.drugs[i].name, w.drugs[i].name);
            EXPECT_EQ(m.drugs[i].unit, w.drugs[i].unit);
            EXPECT_DOUBLE_EQ(m.drugs[i].amount, w.drugs[i].amount);
            EXPECT_EQ(m.drugs[i].doses, w.drugs[i].doses);
        }
    }
}

TEST(RecordMetrics, MinutesBetweenTwoFiguresOrADash) {
    EXPECT_EQ(minutes_between(1, 1), "0 min");
    EXPECT_EQ(minutes_between(2, 5), "3 min");
    EXPECT_EQ(minutes_between(std::nullopt, 5), "-");
    EXPECT_EQ(minutes_between(2, std::nullopt), "-");
}
