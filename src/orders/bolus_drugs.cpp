#include "orders/bolus_drugs.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/typed_order.h"
#include "orders/dose_questions.h"
#include "platform/console.h"

#include <cmath>

namespace vantrel {

namespace {

bool pediatric() {
    return order.order_modifier == code::pediatric;
}

// A total below this slows the heart instead of speeding it.
constexpr float kAtropineSlowing = 0.003f;

// The two unit replies cost no time and change nothing.
void unit_reply(const char* text) {
    locate(message_row_2, text_column);
    print_text(med_nurse);
    print_text(text, true);
    run.minute_passes = 0.0f;
    press_return();
}

} // namespace

float dose_per_kg(float other_units, std::initializer_list<UnitFactor> named) {
    for (const UnitFactor& f : named)
        if (f.unit == order.order_unit) return order.amount_per_kg * f.times / f.divided_by;
    return order.amount_per_kg * other_units;
}

bool dose_stands(bool too_small, bool too_large) {
    if (too_small && !question_low_dose()) return false;
    if (too_large && !question_high_dose()) return false;
    return true;
}

void give_bicarbonate() {
    const float dose = dose_per_kg(1.0f, {{code::amp, pediatric() ? 10.0f : 50.0f}});
    // Only a large dose costs a draw, and only some large doses are questioned.
    if (!dose_stands(false, dose > 2.0f && random() > 0.4f)) return;
    ps.bic += 7.0f * dose;
}

void give_epinephrine() {
    const float dose = dose_per_kg(10.0f, {{code::cc, 1.0f}}); // 1 mg = 1 ampoule = 10 cc
    const bool too_large = (ps.wt > 10.0f && dose > 0.2f) || dose > 0.4f;
    if (!dose_stands(dose < 0.05f, too_large)) return;
    ps.epic += 100.0f * dose;
    if (ps.epic > 10.0f) ps.epic = ps.epinephrine_rate > 0.0f ? 13.0f : 10.0f;
}

void give_bretylium() {
    const float dose = dose_per_kg(1.0f, {{code::amp, 500.0f}, {code::cc, 50.0f}});
    if (!dose_stands(dose<2.0f, dose> 11.0f)) return;
    ps.dfe -= 0.08f * dose;
    ps.dec -= 0.002f * dose;
    ps.dfv -= 0.01f * dose;
}

void give_atropine() {
    const float dose = dose_per_kg(1.0f, {{code::cc, 0.1f}});
    if (!dose_stands(dose<0.003f, dose> 0.05f)) return;
    // Without a conduction block atropine cannot help the arrested heart.
    if (ps.cb < 0.4f && ps.ry < rhythm::asystole) ps.problem_flags[16] = 1;
    atropine_on_the_heart(dose);
}

void atropine_on_the_heart(float dose) {
    if (ps.tatr + dose >= kAtropineCap) {
        dose = kAtropineCap - ps.tatr;
        ps.tatr = kAtropineCap; // exactly the cap, whatever the rounding of the difference
    } else {
        ps.tatr += dose;
    }
    if (ps.tatr < kAtropineSlowing) {
        ps.dea -= 0.2f;
        ps.dcb += 0.1f;
        return;
    }
    ps.dea += dose * (13.0f + 8.0f * random());
    ps.dec += 3.0f * dose;
    if (ps.ry > rhythm::agonal && ps.heart_rate < 50.0f) ps.dfe -= 4.0f * dose;
    ps.dcb -= dose * (25.0f + 15.0f * random());
}

void give_naloxone() {
    const float dose = pediatric() ? dose_per_kg(0.02f, {{code::mg, 1.0f}, {code::amp, 0.04f}})
                                   : dose_per_kg(0.4f, {{code::mg, 1.0f}});
    if (!dose_stands(false, dose > 0.05f)) return;
    ps.narc -= 60.0f * dose;
    if (ps.narc <= 0.0f) ps.narc = 0.0f;
}

void give_digoxin() {
    const float dose = pediatric() ? dose_per_kg(1.0f, {{code::amp, 0.1f}, {code::cc, 0.1f}})
                                   : dose_per_kg(1.0f, {{code::amp, 0.5f}, {code::cc, 0.25f}});
    if (!dose_stands(false, dose > 0.01f)) return;
    ps.dig += dose;
}

void give_morphine() {
    if (order.order_unit != code::mg) {
        unit_reply("Order morphine in milligrams.");
        return;
    }
    ps.narc += order.amount_per_kg;
}

void give_diazoxide() {
    const float dose = dose_per_kg(1.0f, {{code::amp, 300.0f}, {code::cc, 15.0f}});
    ps.dfv -= 0.2f * dose;
}

void give_dextrose() {
    const float dose =
        dose_per_kg(1.0f, {{code::amp, 50.0f}, {code::grams, 2.0f}, {code::mg, 1.0f, 500.0f}});
    if (!dose_stands(dose < 0.2f, false)) return;
    ps.sgl = std::floor(ps.sgl + 100.0f * dose);
}

void give_insulin() {
    if (order.order_unit != code::units) {
        unit_reply("Please reorder in 'units.'");
        return;
    }
    const float dose = order.amount_per_kg;
    ps.sgl = std::floor(ps.sgl - 0.5f * dose * ps.sgl - 200.0f * dose);
    // A large dose would drive the formula below zero; serum glucose cannot be negative.
    if (!(ps.sgl > 0.0f)) ps.sgl = 0.0f;
}

void give_verapamil() {
    const float dose = dose_per_kg(2.5f, {{code::mg, 1.0f}, {code::cc, 2.5f}, {code::amp, 5.0f}});
    if (!dose_stands(false, dose > 0.4f)) return;
    ps.dfv -= 0.3f * dose;
    ps.dcb += dose;
    ps.dec -= 0.3f * dose;
    ps.dea -= 0.8f * dose;
}

void give_calcium() {
    const float dose =
        dose_per_kg(1.0f, {{code::amp, 10.0f}, {code::grams, 10.0f}, {code::mg, 1.0f, 100.0f}});
    if (!dose_stands(false, dose > 0.3f)) return;
    ps.ca += 40.0f * dose;
}

void give_propranolol() {
    const float dose = order.amount_per_kg; // every unit counts as milligrams
    ps.dec -= 5.0f * dose;
    ps.dcb += 3.0f * dose;
    ps.dea -= 10.0f * dose;
    ps.dfv -= 4.0f * dose;
}

} // namespace vantrel
