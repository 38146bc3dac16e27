#pragma once
// Run-wide fields: what lives across cases and menus, as opposed to the patient state.
#include <cstdint>
#include <string>

namespace vantrel {

// The fields of the run state in their order, each as X(type, name, start value): the struct,
// its reset and every walk over its fields are made from this one list.
// clang-format off
#define VANTREL_RUN_FIELDS(X)                                                                      \
    X(std::string, patient, {}) /* case file name of the current case, e.g. "EASY.E" */            \
    X(std::int16_t, observe_minutes, 0)                                                            \
    X(float, minute_passes, 1.0f) /* 0 when the dispatched order took no time */                   \
    X(std::int16_t, case_active, 0)                                                                \
    X(std::int16_t, graphics_ready, 0)                                                             \
    X(std::int16_t, menu_choice, 0)                                                                \
    X(std::int16_t, key_code, 0) /* code of the key taken by the key readers */                    \
    X(std::string, key_text, {})                                                                   \
    X(std::string, input_line, {}) /* result of enter_line */                                      \
    X(std::int16_t, line_typed, 0)                                                                 \
    X(float, entered_number, 0.0f) /* result of enter_number */                                    \
    X(std::string, vital_line_1, " ")                                                              \
    X(std::string, vital_line_2, " ")                                                              \
    X(std::string, vital_line_3, " ")                                                              \
    X(std::int16_t, resp_level, 0) /* kept across minutes */                                       \
    X(std::int16_t, alert_level, 0) /* kept across minutes */                                      \
    X(int, last_catalogue_index, -1) /* for N: the catalogue file after the last one played */

// clang-format on

struct RunState {
#define VANTREL_DECLARE(type, name, start) type name = start;
    VANTREL_RUN_FIELDS(VANTREL_DECLARE)
#undef VANTREL_DECLARE
};

// Calls visit(name, &RunState::name) for every field, in the list's order.
template <class Visit> constexpr void for_each_run_field(Visit&& visit) {
#define VANTREL_VISIT(type, name, start) visit(#name, &RunState::name);
    VANTREL_RUN_FIELDS(VANTREL_VISIT)
#undef VANTREL_VISIT
}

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
