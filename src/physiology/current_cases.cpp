// What the current room's model and evaluation need to know of a case that its file does not
// say in numbers: a child's age (from the history), an airway that is the problem, a long-QT
// fibrillation. The adults are not listed: they are judged as adults.
#include "physiology/current_model.h"

#include "flow/room.h"
#include "flow/run_state.h"
#include "physiology/patient_state.h"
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

// The starting values a current room's teaching file may set after its ten texts: the case's
// own numbers under their debug-screen names, and what only the current room knows.
struct StartingValue {
    std::string_view name;
    float PatientState::*number;
    i16 PatientState::*flag;
};

constexpr StartingValue kStartingValues[] = {
    {"bic", &PatientState::bic, nullptr},
    {"tk", &PatientState::tk, nullptr},
    {"ca", &PatientState::ca, nullptr},
    {"sgl", &PatientState::sgl, nullptr},
    {"vol", &PatientState::vol, nullptr},
    {"ad", &PatientState::ad, nullptr},
    {"S", &PatientState::S, nullptr},
    {"fps", &PatientState::fps, nullptr},
    {"cbs", &PatientState::cbs, nullptr},
    {"res", &PatientState::res, nullptr},
    {"temp", &PatientState::temp, nullptr},
    {"narc", &PatientState::narc, nullptr},
    {"dig", &PatientState::dig, nullptr},
    {"hct", &PatientState::hct, nullptr},
    {"icb", &PatientState::icb, nullptr},
    {"bun", &PatientState::bun, nullptr},
    {"fd", &PatientState::fd, nullptr},
    {"imi", &PatientState::imi, nullptr},
    {"sodium_channel_poisoning", nullptr, &PatientState::sodium_channel_poisoning},
};

} // namespace

void read_current_starting_values() {
    // Without its teaching file a case starts as its case file says; help will then say what is
    // missing, when the texts are asked for.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(data_dir() + "/" + room_file(run.patient), ec)) return;
    open_input(room_file(run.patient));
    for (int i = 0; i < kCurrentTeachingTexts; ++i) read_field();
    while (fields_left()) {
        const std::string name = read_field();
        const auto it = std::find_if(std::begin(kStartingValues), std::end(kStartingValues),
                                     [&](const StartingValue& v) { return v.name == name; });
        if (it == std::end(kStartingValues))
            raise_error("unknown starting value '" + name + "' in " + room_file(run.patient));
        const float value = read_number_field();
        if (it->number)
            ps.*(it->number) = value;
        else
            ps.*(it->flag) = to_int16(value);
    }
    close_file();
}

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
