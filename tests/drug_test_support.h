#pragma once
// Shared by the drug, infusion and dose-question tests: an accepted order set straight into the
// typed order (as the check leaves it), a scripted keyboard, and a field-by-field comparison of
// the patient state.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"
#include "state_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::test {

// A fresh run: every record at its start, a blank page, a 70 kg patient with an IV running.
inline void fresh_patient(float weight = 70.0f) {
    reset_shared_state();
    reset_platform();
    ps.wt = weight;
    ps.iv = 1;
}

// The order as the check hands it to the dispatcher: the typed amount per kilogram of `wt`,
// the route defaulted to intravenous, and the minute about to pass.
inline void set_order(std::int16_t drug, float typed, std::int16_t unit, std::int16_t modifier = 0,
                      std::int16_t route = code::iv) {
    order = TypedOrder{};
    order.order_drug = drug;
    order.order_amount = typed;
    order.amount_per_kg = typed / ps.wt;
    order.order_unit = unit;
    order.order_modifier = modifier;
    order.order_route = route;
    run.minute_passes = 1.0f;
}

// Installs a headless front end with the given key script for the life of the object.
class Keys {
  public:
    explicit Keys(std::string_view script) : fe_(script) { set_front_end(&fe_); }
    ~Keys() { set_front_end(nullptr); }
    Keys(const Keys&) = delete;
    Keys& operator=(const Keys&) = delete;
    HeadlessFrontEnd& fe() { return fe_; }
    std::size_t left() const { return fe_.keys_left(); }

  private:
    HeadlessFrontEnd fe_;
};

inline std::string row(int r) {
    return row_text(page(), r);
}

inline std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += n + " ";
    return s;
}

// A field expected to change, and the range its value must lie in afterwards.
struct Expect {
    const char* name;
    float PatientState::*field;
    float lo, hi;
};
// The field's name and member, as in {FIELD(bic), .lo = 28.9f, .hi = 29.1f}.
#define FIELD(f) .name = #f, .field = &PatientState::f

// Every expected field lies in its range, and exactly the expected fields changed (besides the
// ones named in `ignored`, whose change another test checks).
inline void expect_changes(const PatientState& before, const std::vector<Expect>& after,
                           const std::vector<std::string>& ignored = {}) {
    std::vector<std::string> expected;
    for (const Expect& e : after) {
        expected.emplace_back(e.name);
        EXPECT_GE(ps.*e.field, e.lo) << e.name;
        EXPECT_LE(ps.*e.field, e.hi) << e.name;
    }
    std::vector<std::string> changed = changed_fields(before, ps);
    for (const std::string& name : ignored)
        changed.erase(std::remove(changed.begin(), changed.end(), name), changed.end());
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
}

} // namespace vantrel::test
