// The current room's judgement at the case end: the classic problems that depend on age judged
// by the child's age, today's checkpoints, and the outcome with an age-scaled pressure.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "physiology/current_model.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

float age() {
    return current_case(run.patient).age_years;
}

// The outcome's "dies of persistent low pressure" lies 5 under the hypotension limit, as the
// classic room's 85 lies under an adult's 90.
constexpr float kOutcomeMargin = 5.0f;
// "Fibrillation recurs in the ICU and the patient dies": the classic room's line of 0.05 let only
// a lidocaine drip carry a damaged heart through the ICU. Today's ICU shocks a recurrence and
// gives amiodarone, and an antiarrhythmic after the return is optional; the patient dies of it
// only when the heart keeps fibrillating whatever is done (an electrical storm), taken here as
// four times the classic line.
constexpr float kRecurrenceTendency = 0.2f;

} // namespace

void current_room_end_flags() {
    // Problem 17 (a low pressure at the end): the child's own limit instead of an adult's 90.
    ps.problem_flags[17] =
        ps.ry > rhythm::agonal && ps.bp > 2.0f && ps.bp < hypotension_limit(age()) ? 1 : 0;
}

bool current_checkpoint(int index) {
    const std::array<i16, kCurrentCheckpoints> events = {
        ps.late_first_shock,        ps.late_epinephrine,       ps.epinephrine_gap,
        ps.no_antiarrhythmic,       ps.atropine_without_pulse, ps.unsync_shock_with_pulse,
        ps.awake_shock_unsedated,   ps.awake_pacing_unsedated, ps.energy_too_high,
        ps.bicarbonate_unindicated, ps.low_after_return,
    };
    if (index < 0 || index >= kCurrentCheckpoints) return false;
    return events[static_cast<std::size_t>(index)] != 0;
}

// The classic rules in their order, the last that holds winning, with the pressure limit of
// the patient's age; the brain outcome when none holds.
void current_room_outcome_index() {
    const float low = hypotension_limit(age()) - kOutcomeMargin;
    i16 index = 0;
    if (ps.fp > kRecurrenceTendency) index = 10;
    if (ps.bp < low) index = 11;
    if (ps.ad > 0.45f) index = 12;
    if (ps.bp < 2.0f) index = 13;
    if (ps.cy < 10 && ps.fp < kRecurrenceTendency && ps.bp >= low) index = 14;
    if (index != 0) {
        ps.outcome_index = index;
        return;
    }
    const bool extreme_temp = ps.temp < 92.0f || ps.temp > 106.0f;
    const int brain = floor_int16(10.0f * ps.cns) + (extreme_temp ? 8 : 0);
    ps.outcome_index = static_cast<i16>(std::clamp(brain, 0, 9));
}

} // namespace vantrel
