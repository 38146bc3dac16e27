// Bedside procedures: the IV line, the endotracheal and nasogastric tubes, hyperventilation, and
// the two procedures the emergency room refuses. Impossible requests are answered in words and
// cost no time; the only delay is the case's IV access minute.
#include "orders/procedures.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/infusions.h"

namespace vantrel {

namespace {

// Keep-open rate of a new line: 80 ml per hour for the whole patient, per kilogram.
float keep_open_rate() {
    return 80.0f / ps.wt;
}

bool stopping() {
    return order.order_modifier == code::stop;
}

void no_time() {
    run.minute_passes = 0.0f;
}

// Wide open, a new rate or a second line are fluid orders once a line is running.
bool fluid_modifier() {
    return order.order_modifier > code::stop;
}

void misunderstood(const char* first) {
    say(message_row_1, head_nurse, first);
    say(message_row_2, "Perhaps I misunderstood.");
    no_time();
}

} // namespace

void iv_line() {
    const bool running = ps.iv == 1;
    if (!running && stopping()) {
        misunderstood("The IV isn't even running.");
    } else if (running && stopping()) {
        ps.iv = 0;
        ps.iv_rate = 0.0f;
        say(message_row_2, head_nurse, "Removing IV");
    } else if (running && fluid_modifier()) {
        set_iv_fluid(); // answers and ends the order itself
        return;
    } else if (running) {
        misunderstood("The IV is already running.");
    } else if (ps.iv == 2 && ps.cy < ps.iv_access_minute) {
        say(message_row_1, head_nurse, "I'll let you know");
        say(message_row_2, "when the IV's started.");
        no_time();
    } else if (ps.cy < ps.iv_access_minute) {
        // The announcement at the access minute finishes the start (end of that minute).
        ps.iv = 2;
        say(message_row_1, med_nurse, "I'm having some trouble.");
        say(message_row_2, "I'll tell you when it's started.");
        no_time();
    } else {
        ps.iv = 1;
        ps.iv_rate = keep_open_rate();
        say(message_row_2, head_nurse, "Starting IV");
    }
    press_return();
}

void et_tube() {
    const bool in_place = ps.et == 1;
    if (in_place && stopping()) {
        ps.et = 0;
        say(message_row_2, resp_ther, "Removing ET tube!");
    } else if (stopping()) {
        say(message_row_1, resp_ther, "The ET tube is NOT");
        say(message_row_2, "in place, you know.");
        no_time();
    } else if (in_place) {
        say(message_row_1, resp_ther, "The ET tube is already");
        say(message_row_2, "in place, you know.");
        no_time();
    } else {
        ps.et = 1;
        say(message_row_2, resp_ther, "Placing ET tube!");
    }
    press_return();
}

void ng_tube_order() {
    say(message_row_2, head_nurse, "NG tube ", false);
    if (stopping()) {
        // Taking out a tube that was never in is answered the same way and costs nothing.
        ps.ng_tube = 0;
        print_text("out.", true);
        no_time();
    } else {
        ps.ng_tube = 1;
        print_text("in place.", true);
    }
    press_return();
}

void hyperventilate() {
    if (stopping()) {
        ps.hyp = 0;
        run.vital_line_3.assign(1, ' '); // the therapist's remark on the panel goes with it
    } else {
        ps.hyp = 1;
    }
    say(message_row_1, resp_ther, "OK!  ", false);
    print_text(stopping() ? "I've stopped" : "I'm", true);
    say(message_row_2, "hyperventilating the patient.");
    no_time();
    press_return();
}

void pacemaker() {
    say(message_row_1, head_nurse, "All available pacers");
    say(message_row_2, "are in use in ICU.");
    no_time();
    press_return();
}

void central_access() {
    // A drug ordered with such a site is not given either: the order ends here.
    const bool iv_soon = ps.cy + 4 >= ps.iv_access_minute; // within four minutes
    if (ps.iv == 1) {
        say(message_row_2, head_nurse, "We have a good IV!");
    } else if (iv_soon && ps.iv == 2) {
        say(message_row_2, head_nurse, "The IV's almost started.");
    } else if (iv_soon) {
        say(message_row_2, head_nurse, "Order a regular IV first.");
    } else {
        say(message_row_1, head_nurse, "Good idea.  Not allowed");
        say(message_row_2, "for educational purposes.");
    }
    no_time();
    press_return();
}

} // namespace vantrel
