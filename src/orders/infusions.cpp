#include "orders/infusions.h"

#include "base/input.h"
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/typed_order.h"
#include "orders/bolus_drugs.h"
#include "orders/dose_questions.h"
#include "orders/procedures.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Fastest IV fluid rate the staff will run, cc per kg per hour.
constexpr float kMaxIvRate = 80.0f;

bool stopping() {
    return order.order_modifier == code::stop;
}

void say_at(int row, const char* speaker, const char* text) {
    locate(row, text_column);
    print_text(speaker);
    print_text(text, true);
}

// The label sits on the prompt row; the number is read right after it.
float ask_number(const char* label) {
    locate(prompt_row, text_column);
    print_text(label);
    enter_number();
    return run.entered_number;
}

// The rate is limited before the wait, so that ESC there cannot leave the fluid running faster
// than the nurse says it runs.
void iv_limit_reply() {
    ps.iv_rate = kMaxIvRate;
    clear_messages();
    locate(message_row_2, text_column);
    print_text(med_nurse);
    print_text("It's running");
    print_number(100.0f * std::floor(kMaxIvRate * ps.wt / 100.0f)); // said to the hundred below
    print_text("cc's/hr.", true);
    press_return();
}

} // namespace

void give_lidocaine() {
    if (stopping()) {
        ps.lidocaine_rate = 0.0f;
        return;
    }
    if (order.order_route == code::infusion || order.order_modifier == code::change) {
        say_at(message_row_1, med_nurse, "How many milligrams per");
        say_at(message_row_2, "", "minute should I run the infusion?");
        ps.lidocaine_rate = ask_number("MILLIGRAMS: ");
        return;
    }
    if (order.amount_per_kg <= 0.0f || order.order_unit == 0) {
        say_at(message_row_2, med_nurse, "Need dose plus units.");
        run.minute_passes = 0.0f;
        press_return();
        return;
    }
    const float dose = dose_per_kg(1.0f, {{code::amp, 100.0f}, {code::cc, 20.0f}});
    if (!dose_stands(false, dose > 3.0f)) return;
    ps.lido += 25.0f * dose;
    ps.lidocaine_given = 1;
}

void set_catecholamine_infusion() {
    float rate = 0.0f;
    if (!stopping()) {
        say_at(message_row_1, head_nurse, "How many micrograms");
        say_at(message_row_2, "", "per kilogram per minute?");
        rate = ask_number("MICROGRAMS: ");
    }
    // Each pump stops at its drug's highest rate; the epinephrine drip has none.
    switch (order.order_drug) {
    case code::dobutamine:
        ps.dobutamine_rate = std::min(rate, 30.0f);
        break;
    case code::dopamine:
        ps.dopamine_rate = std::min(rate, 60.0f);
        break;
    case code::isoproterenol:
        ps.isoproterenol_rate = std::min(rate, 1.0f);
        break;
    case code::epinephrine_drip:
        ps.epinephrine_rate = rate;
        break;
    default:
        break;
    }
}

void set_glucose_insulin() {
    ps.glucose_insulin_on = stopping() ? 0 : 1;
}

void set_temperature_measure() {
    if (stopping())
        ps.heat = 0;
    else
        ps.heat = order.order_drug == code::warming ? 1 : -1;
}

void set_iv_fluid() {
    // Before the IV can be placed the order is an IV order; the IV-line handler answers it and
    // never hands it back while no IV runs, so the two cannot call each other in a circle.
    if (ps.iv != 1 && ps.cy < ps.iv_access_minute) {
        iv_line();
        return;
    }
    switch (order.order_modifier) {
    case code::second:
        say_at(message_row_2, head_nurse, "Only one IV per customer.");
        run.minute_passes = 0.0f;
        press_return();
        return;
    case code::stop:
        ps.iv_rate = 0.0f;
        return;
    case code::wide_open:
        iv_limit_reply();
        return; // wide open is more than the limit
    default:
        ask_iv_rate();
        return;
    }
}

void ask_iv_rate() {
    say_at(message_row_1, med_nurse, "How many cc's per hour");
    say_at(message_row_2, "", "do you want the I.V. to run?");
    const float rate = ask_number("ENTER CC'S: ") / ps.wt;
    if (rate <= kMaxIvRate)
        ps.iv_rate = rate;
    else
        iv_limit_reply(); // also catches a rate that is not a number
}

void add_potassium() {
    if (stopping()) {
        ps.kcl_per_liter = 0.0f;
        return;
    }
    say_at(message_row_1, head_nurse, "Add to I.V. fluids.");
    say_at(message_row_2, med_nurse, "How many mEq per liter?");
    ps.kcl_per_liter = ask_number("MEQ/LITER: ");
    clear_messages();
    ask_iv_rate();
}

} // namespace vantrel
