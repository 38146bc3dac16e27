// The current room's bedside devices: the transcutaneous pacer and the intraosseous needle. The
// pacer takes a rate or a current per order (one number an order, as every order); whether it
// captures is the model's to say each minute. The needle goes in within the minute at any age.
#include "orders/current_procedures.h"

#include "base/input.h"
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace vantrel {

namespace {

constexpr float kSlowestRate = 30.0f, kFastestRate = 180.0f; // the pacer's dial
constexpr float kMostCurrent = 200.0f;                       // mA
// The rate a pacer starts at when only a current is ordered: an adult's 70, a child's 100.
constexpr float kAdultStartRate = 70.0f, kChildStartRate = 100.0f;

bool stopping() {
    return order.order_modifier == code::stop;
}

void no_time() {
    run.minute_passes = 0.0f;
}

void answer(const char* first, const char* second = nullptr) {
    say(second != nullptr ? message_row_1 : message_row_2, med_nurse, first);
    if (second != nullptr) say(message_row_2, second);
    no_time();
    press_return();
}

void stop_pacing() {
    if (ps.pace_rate == 0) return answer("We aren't pacing.");
    ps.pace_rate = 0;
    ps.pace_ma = 0.0f;
    answer("Pacing stopped.");
}

float ask_rate() {
    say(message_row_2, med_nurse, "What rate should I pace at?");
    say(prompt_row, "", "RATE: ", false);
    enter_number();
    clear_messages();
    return run.entered_number;
}

} // namespace

void transcutaneous_pacing() {
    if (stopping()) return stop_pacing();
    const bool current_order = order.order_unit == current_code::milliamps;
    const bool numbered = order.amount_per_kg > 0.0f || (current_order && order.number_start > 0);
    float rate = static_cast<float>(ps.pace_rate);
    float current = ps.pace_ma;
    if (current_order && numbered) {
        current = order.order_amount;
        if (rate == 0.0f) rate = child_patient() ? kChildStartRate : kAdultStartRate;
    } else if (numbered) {
        rate = order.order_amount;
    } else {
        rate = ask_rate();
    }
    if (!(rate >= kSlowestRate && rate <= kFastestRate))
        return answer("The pacer's rate runs", "from 30 to 180 a minute.");
    if (!(current >= 0.0f && current <= kMostCurrent))
        return answer("The pacer gives at most 200 mA.");
    if (patient_awake() && !patient_sedated()) ps.awake_pacing_unsedated = 1;
    const bool starting = ps.pace_rate == 0;
    ps.pace_rate = to_int16(rate);
    ps.pace_ma = current;
    say(message_row_1, med_nurse, starting ? "Pads on.  Pacing at" : "Pacing at", false);
    print_number(static_cast<float>(ps.pace_rate));
    print_text("a minute,", true);
    if (ps.pace_ma > 0.0f) {
        say(message_row_2, "", "current", false);
        print_number(ps.pace_ma);
        print_text("mA.", true);
    } else {
        say(message_row_2, "current at the pacer's default.");
    }
    press_return();
}

void intraosseous_needle() {
    const bool in_place = ps.io == 1;
    if (stopping() && !in_place) {
        say(message_row_2, head_nurse, "There's no IO in place.");
        no_time();
    } else if (stopping()) {
        ps.io = 0;
        if (ps.iv != 1) ps.iv_rate = 0.0f; // the fluid ran through the needle
        say(message_row_2, head_nurse, "Removing the IO needle.");
    } else if (in_place) {
        say(message_row_1, head_nurse, "The IO is already in.");
        say(message_row_2, "Perhaps I misunderstood.");
        no_time();
    } else {
        ps.io = 1;
        say(message_row_2, head_nurse, "IO needle in and flushed.");
    }
    press_return();
}

} // namespace vantrel
