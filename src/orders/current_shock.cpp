// The current room's defibrillator: biphasic, 200 J at most, with a synchronized mode. The
// energy comes from the order or from the nurse's question; a biphasic joule converts the heart
// as 1.8 classic joules do, through the classic chance formula. What the checklist needs is
// noted as the shock is given: the first shock of an arrest, the shocks in it, an energy beyond
// the device or 10 J/kg, an unsynchronized shock or any shock of an awake patient without
// sedation. An unsynchronized shock of a rhythm with a pulse may land on the T wave and start
// V-fib.
#include "orders/current_shock.h"

#include "base/input.h"
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/bolus_drugs.h"
#include "orders/current_codes.h"
#include "platform/console.h"

namespace vantrel {

namespace {

constexpr float kMaxJoules = 200.0f;
// 200 J biphasic converts as 360 J classic did: the first-shock success of the two waveforms at
// their usual adult energies is alike, so the classic chance formula is kept and fed 1.8 J per J.
constexpr float kClassicJoulesPerJoule = 1.8f;
// Above this energy per kilogram the shock harms (the paediatric upper limit, 10 J/kg).
constexpr float kMaxPerKg = 10.0f;
// The chance that an unsynchronized shock of a rhythm with a pulse starts V-fib (a shock on the
// T wave): one in twenty.
constexpr float kFibrillationChance = 0.05f;

bool synchronized() {
    return order.order_modifier == current_code::sync;
}

void no_time() {
    run.minute_passes = 0.0f;
}

// The order's energy, or the nurse's question when it has none. ESC at the question abandons
// the shock before anything has changed.
float settle_joules() {
    if (order.amount_per_kg > 0.0f) return order.order_amount;
    say(message_row_2, head_nurse, "How many joules?");
    say(prompt_row, "", "JOULES: ", false);
    enter_number();
    order.order_amount = run.entered_number;
    clear_messages();
    return run.entered_number;
}

// "Cardiovert" alone: the defibrillator starts unsynchronized, so the nurse asks. ESC at the
// question goes to the escape menu before anything has changed.
void ask_sync() {
    say(message_row_2, med_nurse, "Synchronized?");
    say(prompt_row, "", "TYPE Y or N: ", false);
    read_yes_no();
    order.order_modifier = run.key_code == 'Y' ? current_code::sync : std::int16_t{0};
    clear_messages();
}

// A synchronized shock needs a QRS to fire on.
bool nothing_to_sync_on() {
    return ps.ry == rhythm::v_fib || ps.ry == rhythm::asystole || ps.ry == rhythm::shocked;
}

void charge(float joules) {
    clear_messages();
    say(message_row_1, med_nurse, synchronized() ? "Sync on.  Charging." : "Charging.");
    play_tune("l2 p2");
    ps.last_shock_joules = joules;
    ps.last_shock_minute = ps.cy;
    say(message_row_2, head_nurse, "Everybody clear.");
    play_tune("l2 p2");
    say(message_row_3, med_nurse, "Defibrillator charged!");
    play_tune("l2 p2 l8 o4 c");
}

void note_the_shock(bool had_pulse) {
    const bool shockable_arrest = ps.ry == rhythm::v_fib || (ps.ry == rhythm::v_tach && !had_pulse);
    if (shockable_arrest) {
        if (ps.first_shock_minute < 0) ps.first_shock_minute = ps.cy;
        ++ps.shocks_in_arrest;
    }
    if (had_pulse && !synchronized()) ps.unsync_shock_with_pulse = 1;
    if (patient_awake() && !patient_sedated()) ps.awake_shock_unsedated = 1;
}

// The classic room's tests with the biphasic energy, less its small chance that a shock
// restarts a heart in asystole (today's practice never shocks it) and its damage rule (the model
// weighs the energy per kilogram). Each draw is made only where written.
void shock_the_heart(float per_kg, bool had_pulse) {
    const float classic_per_kg = per_kg * kClassicJoulesPerJoule;
    const float r = random();
    if (classic_per_kg * r / 3.0f > ps.dr && ps.ry < rhythm::asystole) ps.ry = rhythm::shocked;
    if (ps.ry == rhythm::atrial_fib && classic_per_kg * random() / 0.8f > ps.dr)
        ps.ry = rhythm::shocked;
    if (ps.bic < 10.0f && random() > 0.96f) ps.ry = rhythm::asystole;
    if (ps.ry > rhythm::atrial_fib) ps.problem_flags[15] = 1; // a rhythm that needs no shock
    if (had_pulse && !synchronized() && random() < kFibrillationChance) ps.ry = rhythm::v_fib;
}

} // namespace

void current_defibrillate() {
    if (order.order_modifier == current_code::sync_unsaid) ask_sync();
    if (synchronized() && nothing_to_sync_on()) {
        say(message_row_1, med_nurse, "It won't fire in sync mode:");
        say(message_row_2, "there's no QRS to sync on.");
        no_time();
        press_return();
        return;
    }
    float joules = settle_joules();
    if (!(joules > 0.0f)) {
        say(message_row_2, head_nurse, "No energy set: no shock.");
        no_time();
        press_return();
        return;
    }
    if (joules > kMaxJoules) {
        ps.energy_too_high = 1;
        say(message_row_2, head_nurse, "Maximum is 200.");
        joules = kMaxJoules;
        press_return();
    }
    const float per_kg = joules / ps.wt;
    // A child's shock beyond 10 J/kg is questioned like a dose; kept, it is noted.
    if (per_kg > kMaxPerKg) {
        if (!dose_stands(false, true)) return;
        ps.energy_too_high = 1;
    }
    const bool had_pulse = pulse_present();
    note_the_shock(had_pulse);
    charge(joules);
    shock_the_heart(per_kg, had_pulse);
}

} // namespace vantrel
