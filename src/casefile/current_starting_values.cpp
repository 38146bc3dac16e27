// The current room's starting values: a teaching file may follow its ten texts with pairs of
// fields that replace the case file's starting numbers.
#include "casefile/current_starting_values.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/numbers.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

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

} // namespace vantrel
