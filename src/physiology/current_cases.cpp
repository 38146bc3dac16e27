// What the current room's model and evaluation need to know of a case that its file does not
// say in numbers: a child's age (from the history), an airway that is the problem, a long-QT
// fibrillation. The adults are not listed: they are judged as adults.
#include "physiology/current_model.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace vantrel {

namespace {

constexpr float kAdultAge = 40.0f;
constexpr float kWeek = 1.0f / 52.0f, kMonth = 1.0f / 12.0f;

constexpr std::array<CurrentCase, 14> kChildren = {{
    {"PEDI.A", 8.0f * kMonth, AirwayProblem::hypoxic, false}, // hypoxic asystole
    {"PEDI.B", 3.0f, AirwayProblem::none, false},
    {"PEDI.C", 12.0f, AirwayProblem::none, false},
    {"PEDI.D", 15.0f, AirwayProblem::none, true}, // fainting when startled: long QT
    {"PEDI.E", 2.0f, AirwayProblem::none, false},
    {"PEDI.F", 6.0f * kWeek, AirwayProblem::none, false},
    {"PEDI.G", 9.0f, AirwayProblem::hypoxic, false},    // drowning
    {"PEDI.H", 4.0f, AirwayProblem::obstructed, false}, // epiglottitis: bag and mask fail
    {"PEDI.J", 11.0f * kMonth, AirwayProblem::none, false},
    {"PEDI.K", 3.0f * kWeek, AirwayProblem::hypoxic, false}, // apnoea
    {"PEDI.L", 16.0f, AirwayProblem::none, false},
    {"PEDI.M", 6.0f, AirwayProblem::none, false},
    {"PEDI.N", 2.0f, AirwayProblem::none, false},
    {"PEDI.O", 8.0f, AirwayProblem::none, false},
}};

} // namespace

CurrentCase current_case(std::string_view case_file) {
    const auto it = std::find_if(kChildren.begin(), kChildren.end(),
                                 [&](const CurrentCase& c) { return c.name == case_file; });
    if (it != kChildren.end()) return *it;
    return {case_file, kAdultAge, AirwayProblem::none, false};
}

// The paediatric life-support definition of hypotension: under 60 in a newborn (to 28 days),
// under 70 in an infant, 70 + 2 x age from 1 to 10 years, 90 from then on, as in an adult.
float hypotension_limit(float age_years) {
    if (age_years < 28.0f / 365.0f) return 60.0f;
    if (age_years < 1.0f) return 70.0f;
    if (age_years <= 10.0f) return 70.0f + 2.0f * age_years;
    return 90.0f;
}

// Twenty below the hypotension limit: an adult's 70 systolic is a mean near 50, the lower
// limit of the brain's autoregulation.
float low_flow_floor(float age_years) {
    return hypotension_limit(age_years) - 20.0f;
}

// Bradycardia by age: under 100 in an infant, under 80 in a young child, 60 from 6 years,
// 50 in an adult (the classic room's threshold).
float bradycardia_limit(float age_years) {
    if (age_years < 1.0f) return 100.0f;
    if (age_years < 6.0f) return 80.0f;
    if (age_years < 18.0f) return 60.0f;
    return 50.0f;
}

} // namespace vantrel
