// One simulated minute of the patient model: the case's own course, the cardiac parameters
// derived afresh from the base state, the drug effects on them, the management problems noticed,
// and after the trace the pressure, acid-base, temperature, clock, damage and timers.
#include "physiology/time_step.h"

#include "base/weight.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "monitor/result_screens.h"
#include "monitor/vital_lines.h"
#include "physiology/current_model.h"
#include "physiology/rhythm.h"

#include <cmath>

namespace vantrel {

namespace {

// [condition] of the model formulas.
float one_if(bool condition) {
    return condition ? 1.0f : 0.0f;
}

float squared(float x) {
    return x * x;
}

// How many of intubation and ventilation are missing.
float missing_airway() {
    return one_if(ps.et == 0) + one_if(!ventilated());
}

void set_flag(int index, bool condition) {
    if (condition) ps.problem_flags[static_cast<std::size_t>(index)] = 1;
}

} // namespace

// The case's own course, by its special problem: atrial fibrillation takes over any organised
// rhythm (and a heart just shocked), potassium climbs until minute 18 (the NG tube slows it),
// a swallowed narcotic is still absorbed (the NG tube slows it), volume comes back while the
// catecholamines are high, the heart is damaged while the pressure stays very low after minute 5,
// or the patient bleeds.
void apply_case_drift() {
    if (ps.xl == problem::atrial_fib_drift && (ps.ry == rhythm::shocked || ps.ry > 5)) {
        ps.ry = rhythm::atrial_fib;
    }
    if (ps.xl == problem::rising_potassium && ps.cy < 19) {
        ps.tk = ps.tk + 0.2f - 0.17f * one_if(ps.ng_tube == 1);
    }
    if (ps.xl == problem::swallowed_narcotic) {
        ps.narc = ps.narc + 0.15f;
        if (ps.ng_tube == 1) ps.narc = ps.narc - 0.1f;
    }
    if (ps.xl == problem::volume_recovers && ps.epic > 7.0f) {
        ps.vol = ps.vol + 0.3f;
        if (ps.vol > 1.0f) ps.vol = 1.0f;
    }
    if (ps.xl == problem::low_pressure_damage && ps.cy > 5 && ps.bp < 20.0f) {
        ps.ad = ps.ad + 0.02f;
    }
    if (ps.xl == problem::blood_loss) {
        ps.hct = ps.hct - 0.25f;
        ps.tk = ps.tk + 0.04f;
    }
}

void clamp_heart_parameters() {
    // Written as "not at least 0" so that a value gone wrong (NaN) is cleared as well.
    for (float* x : {&ps.fp, &ps.dr, &ps.au, &ps.ct, &ps.cb}) {
        if (!(*x >= 0.0f)) *x = 0.0f;
    }
}

namespace {

// The base parameters afresh from volume, the MAST trousers, the drug levels, the heart's damage
// and the case's constants; and the serum potassium, which acidosis raises above the body's.
void derive_base_parameters() {
    ps.fv = ps.mast + ps.vol + ps.vol * ps.dfv - ps.narc / 3.0f + ps.epic / 70.0f;
    ps.au = 1.0f - 10.0f * ps.dig + ps.epic / 36.0f;
    ps.ct = ps.dig + 1.0f - ps.narc / 4.0f + ps.epic / 25.0f;
    ps.dr = 3.0f * ps.ad;
    ps.cb = 12.0f * ps.dig + ps.icb - ps.epic / 60.0f + 2.0f * ps.ad * ps.imi;
    if (ps.fd + ps.ad > 0.3f) ps.ct = ps.ct - 1.5f * (1.3f * ps.ad + ps.fd - 0.3f);
    ps.k = ps.tk + (24.0f - ps.bic) / 21.0f;
    if (ps.ad > 0.2f) ps.au = ps.au - 1.7f * (ps.ad - 0.2f);
    ps.au = ps.au - ps.ad * ps.imi;
}

// Hypothermia: under 94 °F the pacemaker slows and the block grows; under 92 the heart also
// weakens and grows irritable.
void apply_temperature() {
    if (ps.temp < 94.0f) {
        ps.au = ps.au - (94.0f - ps.temp) / 22.0f;
        ps.cb = ps.cb + (94.0f - ps.temp) / 20.0f;
    }
    if (ps.temp < 92.0f) {
        ps.ct = ps.ct - (92.0f - ps.temp) / 15.0f;
        ps.dr = ps.dr + (92.0f - ps.temp) / 18.0f;
    }
}

// Calcium: a low one weakens the pacemaker and the muscle and irritates; a high one strengthens
// them, and above 12 it blocks, irritates and weakens again.
void apply_calcium() {
    if (ps.ca < 8.0f) {
        ps.au = ps.au - squared((8.0f - ps.ca) / 8.0f);
        ps.ct = ps.ct - squared((8.0f - ps.ca) / 7.0f);
        ps.dr = ps.dr + squared((8.0f - ps.ca) / 6.5f);
    }
    if (ps.ca > 8.0f) {
        ps.ct = ps.ct + (ps.ca - 8.0f) / 20.0f;
        if (ps.ca > 10.0f) ps.au = ps.au + (ps.ca - 10.0f) / 15.0f;
    }
    if (ps.ca > 12.0f) {
        ps.dr = ps.dr + squared((ps.ca - 12.0f) / 9.0f);
        ps.cb = ps.cb + (ps.ca - 12.0f) / 15.0f;
        ps.ct = ps.ct - (ps.ca - 12.0f) / 25.0f;
    }
}

// Acid-base: alkalosis over 30 and acidosis under 19 (more under 9) irritate and weaken the
// heart; ventilation halves the irritability and props up a weak pacemaker and muscle.
void apply_acid_base() {
    if (ps.bic > 30.0f) {
        ps.au = ps.au - (ps.bic - 30.0f) / 38.0f;
        ps.dr = ps.dr + (ps.bic - 30.0f) / 20.0f;
        ps.ct = ps.ct - (ps.bic - 30.0f) / 32.0f;
    }
    if (ps.bic < 19.0f) {
        ps.dr = ps.dr + ps.dr * (19.0f - ps.bic) / 12.0f;
        ps.ct = ps.ct - (18.0f - ps.bic) / 24.0f; // 18, not 19: a slight rise just below 19
    }
    if (ps.bic < 9.0f) {
        ps.dr = ps.dr + (9.0f - ps.bic) / 9.0f;
        ps.au = ps.au - (9.0f - ps.bic) / 20.0f;
    }
    if (ventilated()) {
        ps.dr = ps.dr / 2.0f;
        if (ps.ct < 0.9f) ps.ct = ps.ct + 0.1f;
        if (ps.au < 0.8f) ps.au = ps.au + 0.2f;
    }
}

// Potassium: a high one slows the pacemaker, irritates, weakens and blocks (calcium over 9 eases
// the irritation and the block); a low one irritates. A glucose under 30 weakens the muscle.
void apply_potassium_and_glucose() {
    if (ps.k > 5.5f) {
        const float excess = squared((ps.k - 5.5f) / 6.0f);
        ps.au = ps.au - excess;
        ps.dr = ps.dr + excess;
        if (ps.ca > 9.0f) ps.dr = ps.dr - (ps.ca - 9.0f) / 10.0f;
    }
    if (ps.sgl < 30.0f) ps.ct = ps.ct - (30.0f - ps.sgl) / 30.0f;
    if (ps.k > 7.0f) ps.ct = ps.ct - (ps.k - 7.0f) / 6.0f;
    if (ps.k < 3.5f) ps.dr = ps.dr + squared((3.5f - ps.k) / 3.3f);
    if (ps.k > 5.0f) {
        ps.cb = ps.cb + (ps.k - 5.0f) / 6.0f;
        if (ps.ca > 9.0f) ps.cb = ps.cb - (ps.ca - 9.0f) / 8.0f;
    }
}

// The drug-effect fields scale the parameters, and the chance of fibrillation this minute follows
// from the irritability, the case's sensitivity, catecholamines, digoxin and a glucose under 20.
void apply_drug_effects() {
    ps.dr = ps.dr * (1.0f + ps.dfe);
    clamp_heart_parameters();
    ps.fp = (ps.fps + 0.1f + ps.epic / 80.0f + 10.0f * ps.dig) * ps.dr / 2.0f +
            one_if(ps.sgl < 20.0f) * (20.0f - ps.sgl) / 20.0f;
    ps.cb = ps.cb * (1.0f + ps.cbs / 3.0f + ps.dcb);
    ps.au = ps.au * (1.0f + ps.dea);
    ps.ct = ps.ct * (1.0f + ps.dec);
    ps.dr = ps.dr - 0.02f * ps.epic;
    clamp_heart_parameters();
}

} // namespace

void derive_heart_parameters() {
    derive_base_parameters();
    apply_temperature();
    apply_calcium();
    apply_acid_base();
    apply_potassium_and_glucose();
    clamp_heart_parameters();
    apply_drug_effects();
}

namespace {

// The lidocaine level: the drip adds to it, a fixed and a proportional part leave each minute.
// After a bolus the level damps irritability and fibrillation; above 12 it also weakens the heart.
void apply_lidocaine() {
    ps.lido = ps.lido - 0.2f - ps.lido / 40.0f + 30.0f * ps.lidocaine_rate / weight_divisor();
    if (ps.lido < 0.0f) ps.lido = 0.0f;
    if (ps.lidocaine_given != 0) {
        ps.dr = ps.dr - ps.lido * ps.dr / 60.0f;
        ps.fp = ps.fp - (ps.lido * ps.fp / 60.0f + 0.1f);
    }
    clamp_heart_parameters();
    if (ps.lido > 12.0f) {
        ps.dr = (0.8f - ps.lido / 100.0f) * ps.dr - 0.15f;
        ps.fp = (0.9f - ps.lido / 110.0f) * ps.fp - 0.2f;
        ps.ct = ps.ct - ps.lido / 500.0f;
    }
    clamp_heart_parameters();
}

// The catecholamine drips, on the parameters just derived. Dopamine and dobutamine act only above
// 1 microgram/kg/min, which also keeps their roots real.
void apply_catecholamines() {
    if (ps.epinephrine_rate > 0.0f) {
        ps.epic = ps.epic + 50.0f * ps.epinephrine_rate;
        if (ps.epic > 12.0f) ps.epic = 12.0f;
    }
    if (ps.dopamine_rate > 1.0f) {
        ps.ct = ps.ct + ps.dopamine_rate / 50.0f;
        ps.fp = ps.fp + ps.dopamine_rate * ps.fp / 10.0f;
        ps.au = ps.au + ps.dopamine_rate / 110.0f;
        ps.fv = ps.fv + std::sqrt(ps.dopamine_rate) / 15.0f;
    }
    if (ps.isoproterenol_rate > 0.0f) {
        ps.ct = ps.ct + ps.isoproterenol_rate / 2.0f;
        ps.fp = ps.fp + 10.0f * ps.isoproterenol_rate * ps.fp;
        ps.au = ps.au + ps.isoproterenol_rate;
        ps.cb = ps.cb - ps.isoproterenol_rate / 2.0f;
    }
    clamp_heart_parameters();
    if (ps.dobutamine_rate > 1.0f) {
        ps.ct = ps.ct + std::sqrt(ps.dobutamine_rate) / 15.0f;
        ps.fp = ps.fp + ps.dobutamine_rate * ps.fp / 50.0f;
        ps.au = ps.au + std::sqrt(ps.dobutamine_rate) / 30.0f;
    }
}

// The IV fluid fills the circulation and dilutes the blood; the potassium in it and the
// glucose-insulin drip move the body's potassium; an overfilled circulation loses a little.
void apply_fluids() {
    if (ps.iv_rate > 0.0f) {
        ps.vol = ps.vol + 0.0005f * ps.iv_rate;
        ps.hct = ps.hct - ps.iv_rate / 160.0f;
        ps.bun = ps.bun - ps.iv_rate / 200.0f;
    }
    ps.tk = ps.tk + ps.kcl_per_liter * ps.iv_rate / 9000.0f;
    if (ps.fv > 1.3f) ps.vol = ps.vol - 0.01f;
    if (ps.glucose_insulin_on > 0) ps.tk = ps.tk - 0.1f;
}

} // namespace

void apply_drug_kinetics() {
    apply_lidocaine();
    apply_catecholamines();
    apply_fluids();
    if (in_current_room()) current_room_kinetics();
}

// `heart_rate` and `bp` are still the previous minute's values here. A sample age over 60 means
// none was ever drawn (they start at 61); the blood gas is looked for once, at the head of
// minute 6, so it had to be drawn in minutes 0 to 5.
void check_problems_each_minute() {
    set_flag(1, ps.cy > 10 && ps.cy > ps.iv_access_minute + 3 && ps.bic < 18.0f);
    set_flag(5, ps.lidocaine_given > 0 && ps.lido < 10.0f);
    set_flag(3, ps.bic > 30.0f && ps.tk < 5.0f);
    set_flag(10, ps.lido > 95.0f);
    set_flag(2, ps.heart_rate < 50.0f && (ps.dea < -0.25f || 8.0f * ps.dig + ps.dcb > 0.4f ||
                                          ps.dea - 8.0f * ps.dig < -0.4f));
    set_flag(8, ps.cy == 6 && ps.gas_age > 60);
    set_flag(4, ps.cy > 6 && ps.dwn > 5 && ps.epic < 2.0f && ps.bp == 0.0f);
    set_flag(9, ps.dec - ps.lido / 300.0f < -0.35f);
    set_flag(11, ps.cy > 6 && ps.dwn > 3 && ps.et == 0 && ps.bp < 20.0f);
    set_flag(12, ps.cy > 4 && ps.bp < 10.0f && ps.bic < 18.0f && !ventilated());
}

namespace {

// The systolic pressure from contractility and filling, flattened above 120, lowered by cold and
// by a rate under 55 or over 115, lifted toward 110 by the case's reserve; none without output.
void compute_blood_pressure() {
    ps.bp = 130.0f * ps.ct;
    if (ps.bp > 0.0f)
        ps.bp = ps.fv * ps.bp;
    else
        ps.bp = 0.0f;
    if (ps.bp > 120.0f) ps.bp = ps.bp - 0.75f * (ps.bp - 120.0f);
    if (ps.temp < 97.0f) ps.bp = ps.bp - 6.0f * (97.0f - ps.temp);
    ps.bp = ps.bp - one_if(ps.heart_rate < 55.0f) * 4.7f * (55.0f - ps.heart_rate) -
            one_if(ps.heart_rate > 115.0f) * 0.75f * (ps.heart_rate - 115.0f);
    if (ps.bp <= 0.0f) ps.bp = 0.0f;
    if (ps.bp > 2.0f && ps.bp < 110.0f) {
        ps.bp = ps.bp + ps.res * ((110.0f - ps.bp) * ps.bp / 105.0f + 20.0f);
    }
    if (ps.ry < 5 && ps.ry != rhythm::v_tach) ps.bp = 0.0f; // no output in 0, 1, 3, 4
}

// The catecholamine level falls by 1, warming or cooling moves the temperature, a pressure under
// 70 makes acid (faster without tube and ventilation) and one over 90 slowly clears it.
void apply_decay_and_acid_base() {
    if (ps.epic > 1.0f)
        ps.epic = ps.epic - 1.0f;
    else
        ps.epic = 0.0f;
    ps.temp = ps.temp + 0.5f * static_cast<float>(ps.heat);
    if (ps.bp < 70.0f) {
        ps.bic = ps.bic - (0.1f + 0.15f * missing_airway()) * (70.0f - ps.bp) / 70.0f;
    }
    if (ps.bic < 22.0f && ps.bp > 90.0f) ps.bic = ps.bic + 0.2f;
}

void advance_wall_clock() {
    int minute = ps.clock_minute + 1;
    int hour = ps.clock_hour;
    if (minute > 59) {
        hour = hour + 1;
        minute = minute - 60;
        if (hour > 23) hour = 0;
    }
    ps.clock_minute = static_cast<i16>(minute);
    ps.clock_hour = static_cast<i16>(hour);
}

void cool_when_unperfused() {
    if (ps.bp < 50.0f) ps.temp = ps.temp - 0.1f * (50.0f - ps.bp) / 50.0f;
}

// The down counter: one up for a minute under 15, one down for a minute over 60, never past 12.
// From 10 on, with the pressure still at most 15, the heart is damaged; over 3, from minute 3,
// with the pressure at most 10, the brain: each faster in a susceptible patient, without an
// airway, in alkalosis, and the brain in heat stroke.
void accumulate_damage() {
    const int old = ps.dwn;
    const int next =
        old + (ps.bp < 15.0f ? 1 : 0) - (old > 11 ? 1 : 0) - (old > 0 && ps.bp > 60.0f ? 1 : 0);
    ps.dwn = static_cast<i16>(next);

    if (ps.dwn >= 10 && ps.bp <= 15.0f) {
        ps.ad = ps.ad + 0.02f * ps.S + 0.01f * one_if(ps.bic > 30.0f);
        ps.ad = ps.ad + 0.01f * ps.S * one_if(ps.bp < 5.0f) * missing_airway();
    }
    if (ps.bp <= 10.0f && ps.dwn > 3 && ps.cy >= 3) {
        ps.cns = ps.cns + 0.05f * ps.S + 0.02f * one_if(ps.cy > 4) * missing_airway();
        ps.cns = ps.cns + 0.025f + 0.02f * (one_if(ps.temp > 105.5f) + one_if(ps.bic > 30.0f));
    }
    if (ps.cns > 1.0f) ps.cns = 1.0f;
}

// The IV being started comes in at its access minute, and the samples age: the chemistry shows
// 10 minutes after its draw, the blood gas 5. A result screen waits for RETURN; ESC there leaves
// the minute unfinished.
void deliver_delayed_events() {
    if (ps.iv == 2 && ps.cy == ps.iv_access_minute) show_iv_started();
    ps.lab_age = static_cast<i16>(ps.lab_age < 32767 ? ps.lab_age + 1 : ps.lab_age);
    ps.gas_age = static_cast<i16>(ps.gas_age < 32767 ? ps.gas_age + 1 : ps.gas_age);
    if (ps.lab_age == 10) show_chemistry_results();
    if (ps.gas_age == 5) show_blood_gas_results();
}

} // namespace

void end_of_minute_update() {
    // The rate is made whole before the pressure reads it.
    ps.heart_rate = std::floor(ps.heart_rate);
    if (in_current_room()) current_room_after_trace();
    if (ps.bic < 5.0f) ps.bic = 5.0f;
    compute_blood_pressure();
    if (in_current_room()) current_room_after_pressure();
    apply_decay_and_acid_base();
    advance_wall_clock();
    cool_when_unperfused();
    accumulate_damage();
    deliver_delayed_events();
    compose_vital_lines();
}

void run_model_steps() {
    apply_case_drift();
    derive_heart_parameters();
    apply_drug_kinetics();
    check_problems_each_minute();
    select_rhythm();
}

} // namespace vantrel
