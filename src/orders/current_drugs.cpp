// The current room's drugs and fluids at today's doses. A dose is worked out in the drug's own
// unit per kilogram from the unit it was ordered in; the nurse questions a dose far from the
// standard one for this patient's weight (half of it or less, or half as much again, unless a
// drug says otherwise); a kept dose acts through the classic fields as the classic drugs do.
// Down the tube the standard dose is larger and acts as its share (2.5 times, 10 times for a
// child's epinephrine), a route that is possible but not taught.
#include "orders/current_drugs.h"

#include "base/input.h"
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/bolus_drugs.h"
#include "orders/current_codes.h"
#include "orders/dose_questions.h"
#include "orders/infusions.h"
#include "orders/order_check.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Serum potassium from which bicarbonate is indicated (moderate hyperkalaemia and above).
constexpr float kBicarbonatePotassium = 6.0f;
// The fall in potassium a full dose of insulin brings (a mean of the reported 0.6 to 1 mEq/L).
constexpr float kInsulinPotassiumShift = 0.7f;
// The classic IV fluid's effects per ml/kg given (vol +0.0005 per ml/kg/h each minute, and so
// on): a bolus gives them at once.
constexpr float kVolumePerMlKg = 0.03f, kHctPerMlKg = 0.375f, kBunPerMlKg = 0.3f;
// Packed red cells: a unit of about 300 ml at a haematocrit near 60, into 80 ml/kg of blood.
constexpr float kMlPerBloodUnit = 300.0f, kPackedHct = 60.0f, kBloodMlPerKg = 80.0f;

float weight() {
    return ps.wt;
}

bool pediatric_strength() {
    return order.order_modifier == code::pediatric;
}

bool stopping() {
    return order.order_modifier == code::stop;
}

void no_time() {
    run.minute_passes = 0.0f;
}

// The nurse's questions for a dose outside [least, most].
bool dose_within(float given, float least, float most) {
    const bool too_small = given < least;
    const bool too_large = given > most;
    return dose_stands(too_small, too_large);
}

// The dose questions around a standard dose (mg, or the drug's unit, for this patient).
bool near_standard(float given, float standard) {
    return dose_within(given, 0.5f * standard, 1.5f * standard);
}

// How much of the standard dose is needed, and how much acts, down the tube.
float tube_factor(bool child_epinephrine) {
    if (order.order_route != code::et) return 1.0f;
    return child_epinephrine ? 10.0f : 2.5f;
}

// A reply of the order check's table, answered by the handler: no time passes.
void refuse(int reply) {
    locate(message_row_2, text_column);
    show_reply(reply);
    no_time();
    press_return();
}

void nurse_says(const char* first, const char* second) {
    say(message_row_1, med_nurse, first);
    say(message_row_2, second);
    no_time();
    press_return();
}

// A given amount with its word: "Giving 500 cc of saline."
void giving(float amount, const char* what) {
    say(message_row_2, med_nurse, "Giving", false);
    print_number(amount);
    print_text(what, true);
    press_return();
}

void note_antiarrhythmic() {
    if (!pulse_present()) ps.antiarrhythmic_given = 1;
}

// Milligrams of a bolus per kilogram, from its unit: cc and ampoules as the drug is drawn up.
float mg_per_kg(float mg_per_cc, float mg_per_amp) {
    return dose_per_kg(1.0f, {{code::cc, mg_per_cc},
                              {code::amp, mg_per_amp},
                              {current_code::mcg, 1.0f, 1000.0f},
                              {code::grams, 1000.0f}});
}

// The dose of a fluid in ml per kilogram; false (after the refusal) when it cannot be measured.
bool fluid_ml_per_kg(float& ml, float ml_per_unit) {
    int reply = 0;
    if (!(order.amount_per_kg > 0.0f))
        reply = 8;
    else if (order.order_unit == 0)
        reply = 9;
    else if (order.order_unit == code::cc)
        ml = order.amount_per_kg;
    else if (order.order_unit == code::units && ml_per_unit > 0.0f)
        ml = order.amount_per_kg * ml_per_unit;
    else
        reply = 11;
    if (reply != 0) refuse(reply);
    return reply == 0;
}

void give_fluid_bolus(float ml) {
    ps.vol += kVolumePerMlKg * ml;
    ps.bun -= kBunPerMlKg * ml;
}

} // namespace

void current_epinephrine() {
    // 1 mg in 10 cc (0.1 mg/ml); an ampoule is 1 mg.
    const float dose = mg_per_kg(0.1f, 1.0f);
    const float f = tube_factor(child_patient());
    const float standard = std::min(0.01f * weight(), 1.0f) * f;
    const float mg = dose * weight();
    // With a pulse the arrest dose is no bolus to give: only a push dose (1 mcg/kg, 50 mcg at
    // most) goes without the nurse's question.
    const bool pulse = pulse_present();
    const float most = pulse ? std::min(0.001f * weight(), 0.05f) * f : 1.5f * standard;
    if (!dose_within(mg, pulse ? 0.0f : 0.5f * standard, most)) return;
    ps.epic += 1000.0f * dose / f; // the classic 100 per cc/kg of 0.1 mg/ml
    if (ps.epic > 10.0f) ps.epic = ps.epinephrine_rate > 0.0f ? 13.0f : 10.0f;
    ps.last_epi_minute = ps.cy;
}

void current_atropine() {
    // 0.1 mg/ml syringes; an ampoule is 1 mg.
    const float dose = mg_per_kg(0.1f, 1.0f);
    const float f = tube_factor(false);
    const float mg = dose * weight();
    // A child 0.02 mg/kg, at most 0.5 mg a dose and 1 mg in all; an adult 1 mg, to 3 mg.
    const float standard = (child_patient() ? std::min(0.02f * weight(), 0.5f) : 1.0f) * f;
    const float most = child_patient() ? 1.0f : 3.0f;
    const bool past_most = ps.tatr * weight() + mg / f > most + 0.01f;
    const bool too_small = mg < 0.5f * standard;
    const bool too_large = mg > 1.5f * standard || past_most;
    if (!dose_stands(too_small, too_large)) return;
    if (!pulse_present()) {
        // Without a pulse atropine does nothing today: noted, counted, no effect.
        ps.atropine_without_pulse = 1;
        ps.tatr = std::min(ps.tatr + dose / f, kAtropineCap);
        return;
    }
    atropine_on_the_heart(dose / f);
}

void current_naloxone() {
    // 0.4 mg/ml ampoules; the neonatal strength is 0.02 mg/ml in 2 ml.
    const float dose = pediatric_strength() ? mg_per_kg(0.02f, 0.04f) : mg_per_kg(0.4f, 0.4f);
    const bool muscle_or_nose = order.order_route == current_code::im_or_nasal;
    // 0.1 mg/kg at most, to 2 mg by a line or a muscle and 4 mg (the nasal spray) by the nose.
    const float most = std::min(0.1f * weight(), muscle_or_nose ? 4.0f : 2.0f) * tube_factor(false);
    if (!dose_stands(false, dose * weight() > 1.1f * most)) return;
    // A muscle or the nose absorbs more slowly and less: half the dose acts within the minute.
    const float acting = dose / tube_factor(false) * (muscle_or_nose ? 0.5f : 1.0f);
    ps.narc -= 60.0f * acting;
    if (ps.narc <= 0.0f) ps.narc = 0.0f;
}

void current_bicarbonate() {
    // mEq/kg: 8.4 % is 1 mEq/ml in 50 ml ampoules; the paediatric 4.2 % is 0.5 mEq/ml, an
    // ampoule 5 mEq in 10 ml.
    const float dose = pediatric_strength()
                           ? dose_per_kg(0.5f, {{code::amp, 5.0f}, {code::meq, 1.0f}})
                           : dose_per_kg(1.0f, {{code::amp, 50.0f}, {code::meq, 1.0f}});
    if (!dose_within(dose, 0.4f, 2.0f)) return;
    const bool indicated = ps.k >= kBicarbonatePotassium || ps.sodium_channel_poisoning != 0;
    if (!indicated) ps.bicarbonate_unindicated = 1;
    ps.bic += 7.0f * dose;
}

void current_dextrose() {
    // A child is given 10 %, an adult 50 % (an ampoule is 25 g in 50 ml).
    const bool adult_strength = order.order_modifier == code::adult;
    const bool ten_percent = pediatric_strength() || (!adult_strength && child_patient());
    if (child_patient() && !ten_percent)
        return nurse_says("For a child I draw up", "dextrose 10 %.  Re-order it, please.");
    if (ten_percent && order.order_unit == code::amp)
        return nurse_says("Dextrose 10 % comes in bags:", "order it in cc or grams.");
    const float grams_per_kg = dose_per_kg(
        1.0f,
        {{code::cc, ten_percent ? 0.1f : 0.5f}, {code::amp, 25.0f}, {code::mg, 1.0f, 1000.0f}});
    const float grams = grams_per_kg * weight();
    // 0.5 to 1 g/kg for a child; 25 g, to 50 g, for an adult.
    const float too_little = std::min(0.2f * weight(), 10.0f);
    const float too_much = 1.1f * std::min(weight(), 50.0f);
    if (!dose_within(grams, too_little, too_much)) return;
    ps.sgl = std::floor(ps.sgl + 200.0f * grams_per_kg); // the classic 100 per cc/kg of 50 %
}

void current_insulin() {
    if (order.order_unit != code::units) {
        say(message_row_2, med_nurse, "Please reorder in 'units.'");
        no_time();
        press_return();
        return;
    }
    // 10 units for an adult (with 25 g of dextrose), 0.1 units/kg for a child.
    const float dose = order.amount_per_kg;
    if (!dose_within(dose * weight(), 0.0f, 1.5f * std::min(0.1f * weight(), 10.0f))) return;
    // The classic fall in glucose, and the shift of potassium into the cells: 0.7 mEq/L from
    // 0.1 units/kg, less below it.
    ps.sgl = std::floor(ps.sgl - 0.5f * dose * ps.sgl - 200.0f * dose);
    if (!(ps.sgl > 0.0f)) ps.sgl = 0.0f;
    ps.tk -= kInsulinPotassiumShift * std::min(dose / 0.1f, 1.0f);
}

void current_calcium() {
    const auto salt = order.order_modifier;
    if (salt != current_code::chloride && salt != current_code::gluconate)
        return nurse_says("Calcium chloride or gluconate?", "Re-order it, please.");
    // cc of the 10 % solution; 10 cc an ampoule, 10 cc a gram of salt. Gluconate carries a
    // third of chloride's calcium per cc, so its dose counts as a third as many cc of chloride.
    const float salt_cc =
        dose_per_kg(1.0f, {{code::amp, 10.0f}, {code::grams, 10.0f}, {code::mg, 1.0f, 100.0f}});
    const float chloride_cc = salt == current_code::gluconate ? salt_cc / 3.0f : salt_cc;
    // 0.2 ml/kg of chloride (20 mg/kg), 10 ml for an adult; gluconate three times the volume.
    const float standard = std::min(0.2f * weight(), 10.0f);
    if (!near_standard(chloride_cc * weight(), standard)) return;
    ps.ca += 40.0f * chloride_cc;
}

void current_amiodarone() {
    // 50 mg/ml; an ampoule is 150 mg in 3 ml.
    const float dose = mg_per_kg(50.0f, 150.0f);
    const float mg = dose * weight();
    // 300 mg then 150 mg for an adult; 5 mg/kg (to 300 mg) for a child.
    const float too_little = 0.5f * std::min(5.0f * weight(), 150.0f);
    // With a pulse 150 mg (5 mg/kg for a child) is the dose, given over ten minutes.
    const float too_much = 1.2f * std::min(5.0f * weight(), pulse_present() ? 150.0f : 300.0f);
    if (!dose_within(mg, too_little, too_much)) return;
    ps.amio += dose;
    note_antiarrhythmic();
}

void current_lidocaine() {
    // A drip, a change of its rate or its stop is the classic infusion.
    if (stopping() || order.order_route == code::infusion || order.order_modifier == code::change)
        return give_lidocaine();
    if (!(order.amount_per_kg > 0.0f)) return refuse(8);
    if (order.order_unit == 0) return refuse(9);
    if (order.order_unit != code::mg && order.order_unit != code::cc &&
        order.order_unit != code::amp)
        return refuse(11);
    // 2 % is 20 mg/ml; an ampoule is 100 mg. 1 to 1.5 mg/kg, then 0.5 to 0.75 mg/kg.
    const float dose = mg_per_kg(20.0f, 100.0f) / tube_factor(false);
    if (!dose_within(dose, 0.4f, 1.8f)) return;
    ps.lido += 25.0f * dose;
    ps.lidocaine_given = 1;
    note_antiarrhythmic();
}

void current_magnesium() {
    // Magnesium sulphate 50 % is 500 mg/ml. 2 g for an adult, 25 to 50 mg/kg (to 2 g) a child.
    const float dose = mg_per_kg(500.0f, 0.0f);
    const float mg = dose * weight();
    const float too_little = child_patient() ? 20.0f * weight() : 1000.0f;
    const float too_much = 1.1f * std::min(50.0f * weight(), 2000.0f);
    if (!dose_within(mg, too_little, too_much)) return;
    ps.mag += dose;
}

void current_midazolam() {
    // Titrated: 0.02 to 0.05 mg/kg for an adult, to 0.1 mg/kg for a child; 5 mg at most a dose.
    const float dose = order.amount_per_kg;
    if (!dose_within(dose, 0.01f, std::min(0.1f, 5.0f / weight()))) return;
    ps.sed += dose;
}

void current_etomidate() {
    // 2 mg/ml; 0.1 to 0.15 mg/kg for a procedure. 0.15 mg/kg sedates as 0.05 mg/kg of midazolam.
    const float dose = mg_per_kg(2.0f, 0.0f);
    if (!dose_within(dose, 0.05f, 0.3f)) return;
    ps.sed += dose / 3.0f;
}

void current_norepinephrine() {
    float rate = 0.0f; // mcg/min
    if (!stopping()) {
        say(message_row_1, head_nurse, "How many micrograms");
        if (child_patient()) {
            say(message_row_2, "per kilogram per minute?");
            say(prompt_row, "", "MICROGRAMS: ", false);
            enter_number();
            rate = run.entered_number * weight();
        } else {
            say(message_row_2, "per minute?");
            say(prompt_row, "", "MICROGRAMS: ", false);
            enter_number();
            rate = run.entered_number;
        }
        if (!(rate >= 0.0f)) rate = 0.0f;
        // 0.05 to 0.5 mcg/kg/min is the usual range; past 1 the nurse asks, past 2 the pump stops.
        clear_messages();
        if (!dose_stands(false, rate > 1.0f * weight())) return;
        rate = std::min(rate, 2.0f * weight());
    }
    ps.norepinephrine_rate = rate;
}

void current_blood() {
    if (stopping()) return nurse_says("Blood goes in a bag", "at a time, as ordered.");
    float ml = 0.0f;
    if (!fluid_ml_per_kg(ml, kMlPerBloodUnit)) return;
    // 10 to 20 ml/kg a bolus (a child), 300 to 1000 ml for an adult.
    if (!dose_within(ml, 2.5f, 20.0f)) return;
    give_fluid_bolus(ml);
    ps.hct = (ps.hct * kBloodMlPerKg + kPackedHct * ml) / (kBloodMlPerKg + ml);
    giving(std::round(ml * weight()), "cc of O negative blood.");
}

void current_saline() {
    // Without a number it is the classic running fluid; with one, a bolus.
    if (order.number_start == 0 || stopping()) {
        if (ps.iv != 1 && ps.io == 1) {
            if (stopping()) {
                ps.iv_rate = 0.0f;
                return;
            }
            return ask_iv_rate(); // by the needle: no IV to start first
        }
        return set_iv_fluid();
    }
    if (ps.iv != 1 && ps.io != 1) return refuse(7);
    float ml = 0.0f;
    if (!fluid_ml_per_kg(ml, 0.0f)) return;
    // 10 to 20 ml/kg a bolus for a child, 500 to 1000 ml for an adult.
    if (!dose_within(ml, 2.0f, 22.0f)) return;
    give_fluid_bolus(ml);
    ps.hct -= kHctPerMlKg * ml;
    giving(std::round(ml * weight()), "cc of saline.");
}

} // namespace vantrel
