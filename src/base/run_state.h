#pragma once
// Run-wide fields: what lives across cases and menus, as opposed to the patient state.
#include <cstdint>
#include <string>

namespace vantrel {

struct RunState {
    std::string patient; // case file name of the current case, e.g. "EASY.E"
    std::int16_t observe_minutes = 0;
    float minute_passes = 1.0f; // 0 when the dispatched order took no time
    std::int16_t case_active = 0;
    std::int16_t graphics_ready = 0;
    std::int16_t menu_choice = 0;
    std::int16_t key_code = 0; // code of the key taken by the key readers
    std::string key_text;
    std::string input_line; // result of enter_line
    std::int16_t line_typed = 0;
    float entered_number = 0.0f; // result of enter_number
    std::string vital_line_1 = " ", vital_line_2 = " ", vital_line_3 = " ";
    std::int16_t resp_level = 0, alert_level = 0; // kept across minutes
    int last_catalogue_index = -1; // for N: the catalogue file after the last one played
};

extern RunState run;

// Screen layout shared by every screen of a case.
constexpr int text_column = 22;
constexpr int message_row_1 = 15, message_row_2 = 16, message_row_3 = 17, prompt_row = 18;
inline constexpr const char* med_nurse = "Med Nurse: ";
inline constexpr const char* head_nurse = "Head Nurse: ";
inline constexpr const char* resp_ther = "Resp Ther: ";

// The patient, the typed order and the run back to their start: a new run in the same process
// (used by tests and soak runs).
void reset_shared_state();

} // namespace vantrel
