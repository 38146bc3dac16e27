#pragma once
// The current room's model: the few effects that differ from the classic room, in steps that
// run only in the current room (the time step calls them behind in_current_room()), and the
// age-scaled thresholds its evaluation and outcome judge by. docs/current-room.md gives every
// value and its reason.
#include <string_view>

namespace vantrel {

// What a case's problem means to the current room's model, known by the case's name.
enum class AirwayProblem { none, obstructed, hypoxic };

struct CurrentCase {
    std::string_view name;
    float age_years;
    AirwayProblem airway;
    bool torsades; // a long-QT fibrillation that magnesium treats
};

// The case's entry; a case not listed is an adult with no airway problem.
CurrentCase current_case(std::string_view case_file);

// The systolic under which a patient of this age is hypotensive (the evaluation's and the
// outcome's threshold), and the lower floor under which the brain is underperfused (the
// low-flow harm).
float hypotension_limit(float age_years);
float low_flow_floor(float age_years);
// The rate under which a patient of this age is bradycardic.
float bradycardia_limit(float age_years);

// The rhythm has no pulse: fibrillation, asystole, agonal, or a rhythm whose systolic is too low
// to be felt (under 40, as the current room's orders judge a pulse).
bool pulseless();
// V-fib, or V-tach without a pulse that can be felt.
bool shockable();

// End of the drug kinetics: amiodarone, magnesium, norepinephrine, sedation and the case's
// airway.
void current_room_kinetics();
// After the trace: pacing capture sets the ventricular rate.
void current_room_after_trace();
// After the pressure: the pressure of a child's normal rate, low-flow harm, the harm of a shock
// above 10 J/kg, and the checkpoints' events.
void current_room_after_pressure();

// The asystole exit's weights (the rhythm selection): atropine acts in asystole only in the
// classic room; epinephrine's weight is the room's.
float atropine_asystole_weight();
float epinephrine_asystole_divisor();

// Whether the lungs are ventilated, where the model reads the hyperventilation order: in the
// classic room that order (1 when on); in the current room, which no longer has it, the tube,
// which the therapist ventilates at the guideline rate.
bool ventilated();

// At the case end: the classic problem flags the current room judges by age, and the current
// room's checkpoints; the texts are in current/OUTCOME in this order.
inline constexpr int kCurrentCheckpoints = 11;
void current_room_end_flags();
bool current_checkpoint(int index); // 0 .. kCurrentCheckpoints - 1
// The outcome index of the current room (age-scaled pressure threshold).
void current_room_outcome_index();

} // namespace vantrel
