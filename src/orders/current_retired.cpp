// The drugs and devices today's practice has left behind. The staff say so and name what is used
// instead, where something is; nothing is given and no time passes.
#include "orders/current_retired.h"

#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"

namespace vantrel {

namespace {

void not_used(const char* first, const char* second) {
    say(message_row_1, head_nurse, first);
    say(message_row_2, med_nurse, second);
    run.minute_passes = 0.0f;
    press_return();
}

} // namespace

void retired_bretylium() {
    not_used("Bretylium is no longer used.", "Amiodarone or lidocaine instead?");
}

void retired_isoproterenol() {
    not_used("Isoproterenol is not used today.", "Epinephrine drip or pacing instead?");
}

void retired_mast() {
    not_used("MAST trousers are not used today.", "Blood or saline for the volume?");
}

void retired_diazoxide() {
    not_used("Diazoxide is not used today.", "Could you order something else?");
}

// The therapist ventilates every tube at the guideline rate; more breaths raise the pressure in
// the chest and lower the return to the heart, so the order is answered, not carried out.
void retired_hyperventilation() {
    say(message_row_1, resp_ther, "No hyperventilation today: one breath");
    say(message_row_2, "every 6 s with the tube; a child 20-30 a minute.");
    run.minute_passes = 0.0f;
    press_return();
}

void retired_thump() {
    not_used("No thump: the defibrillator", "is right here, doctor.");
}

} // namespace vantrel
