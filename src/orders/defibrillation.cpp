// The electric shock: the energy from the order, the previous shock or the nurse's question; the
// 360-joule maximum; the charging sequence; then the weighted chance that the rhythm ends. Every
// shock costs its minute and ends without a continue prompt: the redraw follows at once.
#include "orders/defibrillation.h"

#include "base/input.h"
#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/current_shock.h"
#include "platform/console.h"

namespace vantrel {

namespace {

constexpr float kMaxJoules = 360.0f;

// The energy of one shock, per kilogram (what the heart sees) and in joules (what the nurse
// charges). Joules are carried alongside rather than recomputed as per-kg × weight, so that a
// shock of exactly 360 J, typed or reused, never draws the maximum reply through rounding.
struct Energy {
    float per_kg = 0.0f;
    float joules = 0.0f;
};

void reuse_last_shock(Energy& e) {
    e.joules = ps.last_shock_joules;
    e.per_kg = ps.last_shock_joules / ps.wt;
}

// An order without a number mostly repeats the previous energy; small patients a little more
// often (their draw comes first). Each draw is made only when no energy is settled yet.
Energy settle_energy() {
    Energy e{order.amount_per_kg, order.amount_per_kg > 0.0f ? order.order_amount : 0.0f};
    if (e.per_kg == 0.0f && ps.wt < 20.0f && random() > 0.7f) reuse_last_shock(e);
    if (e.per_kg == 0.0f && random() > 0.1f) reuse_last_shock(e);
    if (e.per_kg <= 0.0f) {
        say(message_row_2, head_nurse, "How many watt-seconds?");
        say(prompt_row, "", "JOULES: ", false);
        enter_number();
        order.order_amount = run.entered_number;
        e.joules = run.entered_number;
        e.per_kg = run.entered_number / ps.wt;
        clear_messages();
    }
    return e;
}

// ESC at this prompt abandons the shock before anything has changed.
void limit_energy(Energy& e) {
    if (e.joules <= kMaxJoules) return;
    say(message_row_2, head_nurse, "Maximum is 360.");
    e.joules = kMaxJoules;
    e.per_kg = kMaxJoules / ps.wt;
    press_return();
}

void charge(const Energy& e) {
    clear_messages();
    say(message_row_1, med_nurse, "Charging.");
    play_tune("l2 p2");
    ps.last_shock_joules = e.joules;
    say(message_row_2, head_nurse, "Everybody clear.");
    play_tune("l2 p2");
    say(message_row_3, med_nurse, "Defibrillator charged!");
    play_tune("l2 p2 l8 o4 c");
}

// Each test sees the rhythm the test before left; each draw is made only where written.
void shock_the_heart(float per_kg) {
    const float r = random();
    if (per_kg * r / 3.0f > ps.dr && ps.ry < rhythm::asystole) ps.ry = rhythm::shocked;
    if (ps.ry == rhythm::asystole && random() < 0.03f) ps.ry = rhythm::shocked;
    if (ps.ry == rhythm::atrial_fib && per_kg * random() / 0.8f > ps.dr) ps.ry = rhythm::shocked;
    // In severe acidosis one shock in 25 leaves asystole, even after a conversion.
    if (ps.bic < 10.0f && random() > 0.96f) ps.ry = rhythm::asystole;
    // Over 8 J/kg the shock harms the heart, but never a shock of 45 J or less: a small child's
    // lowest energies stay harmless whatever they come to per kilogram.
    if (per_kg > 8.0f && ps.last_shock_joules > 45.0f) {
        ps.ad += (per_kg - 6.0f) / 100.0f;
        ps.problem_flags[13] = 1;
    }
    if (ps.ry > rhythm::atrial_fib) ps.problem_flags[15] = 1; // a rhythm with a pulse was shocked
}

} // namespace

void defibrillate() {
    if (in_current_room()) return current_defibrillate(); // the biphasic device
    Energy e = settle_energy();
    limit_energy(e);
    charge(e);
    shock_the_heart(e.per_kg);
}

} // namespace vantrel
