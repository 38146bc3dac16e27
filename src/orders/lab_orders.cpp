// Laboratory orders and bedside measurements. The laboratory tests are drawn at once and cost no
// time; their values are frozen at the draw and reported when the sample has aged (the
// end-of-minute update shows the results). One sample of each kind at a time.
#include "orders/lab_orders.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "platform/console.h"

#include <cmath>

namespace vantrel {

namespace {

constexpr int kChemistryMinutes = 10, kBloodGasMinutes = 5;

void lab_busy() {
    say(message_row_1, "ER Clerk: Lab is busy running");
    say(message_row_2, "the last sample you ordered.");
}

float tenths_down(float x) {
    return std::floor(10.0f * x) / 10.0f;
}

void take_chemistry_snapshot() {
    ps.lab_bic = std::floor(ps.bic);
    ps.lab_k = tenths_down(ps.k);
    ps.lab_ca = tenths_down(ps.ca);
    ps.lab_sgl = ps.sgl;
    ps.lab_bun = ps.bun;
}

// Carbon dioxide follows hyperventilation; a perfused, conscious patient in metabolic acidosis
// breathes it off to match the bicarbonate instead. The random part is drawn in either case.
float drawn_pco2() {
    const float pco2 = std::floor(8.0f * random() + 36.0f - 15.0f * static_cast<float>(ps.hyp));
    if (ps.bic < 17.0f && ps.bp > 30.0f && ps.dwn < 2 && ps.cns < 0.4f)
        return std::floor(ps.bic + 25.0f);
    return pco2;
}

void take_blood_gas_snapshot() {
    ps.gas_bic = std::floor(ps.bic);
    ps.gas_hgb = std::floor(10.0f * ps.hct / 3.0f) / 10.0f;
    ps.gas_pco2 = drawn_pco2();
}

} // namespace

void draw_chemistry() {
    run.minute_passes = 0.0f;
    if (ps.lab_age < kChemistryMinutes) {
        lab_busy();
    } else {
        ps.lab_age = 0;
        take_chemistry_snapshot();
        say(message_row_1, "Lab Tech: Chemistry drawn.");
        say(message_row_2, "Results in 10 minutes.");
    }
    press_return();
}

void draw_blood_gases() {
    run.minute_passes = 0.0f;
    if (ps.gas_age < kBloodGasMinutes) {
        lab_busy();
    } else {
        ps.gas_age = 0;
        take_blood_gas_snapshot();
        say(message_row_1, resp_ther, "ABG's drawn.");
        say(message_row_2, "Results in 5 minutes.");
    }
    press_return();
}

// Read to the ten below at the bedside; unlike the samples drawn, the strip takes its minute.
void glucose_strip() {
    say(message_row_2, head_nurse, "Glucose is about ", false);
    print_number(std::floor(ps.sgl / 10.0f) * 10.0f);
    print_text("", true);
    press_return();
}

void take_temperature() {
    say(message_row_2, head_nurse, "Rectal temp is ", false);
    print_using("###.#", ps.temp);
    print_text("", true);
    run.minute_passes = 0.0f;
    press_return();
}

} // namespace vantrel
