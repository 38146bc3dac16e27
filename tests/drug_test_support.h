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

// The names of the fields that differ between two patient states.
inline std::vector<std::string> changed_fields(const PatientState& a, const PatientState& b) {
    std::vector<std::string> changed;
    auto note = [&](const char* name, bool same) {
        if (!same) changed.emplace_back(name);
    };
#define VANTREL_FIELD(f) note(#f, a.f == b.f)
    VANTREL_FIELD(xl);
    VANTREL_FIELD(wt);
    VANTREL_FIELD(cy);
    VANTREL_FIELD(clock_hour);
    VANTREL_FIELD(clock_minute);
    VANTREL_FIELD(bic);
    VANTREL_FIELD(tk);
    VANTREL_FIELD(k);
    VANTREL_FIELD(ca);
    VANTREL_FIELD(sgl);
    VANTREL_FIELD(temp);
    VANTREL_FIELD(vol);
    VANTREL_FIELD(hct);
    VANTREL_FIELD(bun);
    VANTREL_FIELD(narc);
    VANTREL_FIELD(dig);
    VANTREL_FIELD(tatr);
    VANTREL_FIELD(epic);
    VANTREL_FIELD(lido);
    VANTREL_FIELD(et);
    VANTREL_FIELD(hyp);
    VANTREL_FIELD(iv);
    VANTREL_FIELD(iv_access_minute);
    VANTREL_FIELD(iv_rate);
    VANTREL_FIELD(kcl_per_liter);
    VANTREL_FIELD(glucose_insulin_on);
    VANTREL_FIELD(dobutamine_rate);
    VANTREL_FIELD(dopamine_rate);
    VANTREL_FIELD(isoproterenol_rate);
    VANTREL_FIELD(epinephrine_rate);
    VANTREL_FIELD(lidocaine_rate);
    VANTREL_FIELD(lidocaine_given);
    VANTREL_FIELD(heat);
    VANTREL_FIELD(mast);
    VANTREL_FIELD(ng_tube);
    VANTREL_FIELD(last_shock_joules);
    VANTREL_FIELD(ad);
    VANTREL_FIELD(cns);
    VANTREL_FIELD(dwn);
    VANTREL_FIELD(S);
    VANTREL_FIELD(res);
    VANTREL_FIELD(fps);
    VANTREL_FIELD(cbs);
    VANTREL_FIELD(icb);
    VANTREL_FIELD(imi);
    VANTREL_FIELD(fd);
    VANTREL_FIELD(dea);
    VANTREL_FIELD(dec);
    VANTREL_FIELD(dcb);
    VANTREL_FIELD(dfe);
    VANTREL_FIELD(dfv);
    VANTREL_FIELD(fv);
    VANTREL_FIELD(au);
    VANTREL_FIELD(ct);
    VANTREL_FIELD(dr);
    VANTREL_FIELD(cb);
    VANTREL_FIELD(fp);
    VANTREL_FIELD(ry);
    VANTREL_FIELD(heart_rate);
    VANTREL_FIELD(rr);
    VANTREL_FIELD(pr);
    VANTREL_FIELD(stl);
    VANTREL_FIELD(qrs);
    VANTREL_FIELD(t);
    VANTREL_FIELD(st);
    VANTREL_FIELD(p_wave_shape);
    VANTREL_FIELD(bp);
    VANTREL_FIELD(lab_age);
    VANTREL_FIELD(gas_age);
    VANTREL_FIELD(lab_bic);
    VANTREL_FIELD(lab_k);
    VANTREL_FIELD(lab_ca);
    VANTREL_FIELD(lab_sgl);
    VANTREL_FIELD(lab_bun);
    VANTREL_FIELD(gas_bic);
    VANTREL_FIELD(gas_hgb);
    VANTREL_FIELD(gas_pco2);
    VANTREL_FIELD(problem_flags);
    VANTREL_FIELD(outcome_index);
#undef VANTREL_FIELD
    return changed;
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
