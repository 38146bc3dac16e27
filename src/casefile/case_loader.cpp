// Loading a case file: 13 history texts, 29 starting numbers, 10 teaching texts.
#include "casefile/case_loader.h"

#include "base/patient_state.h"
#include "base/record_events.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "casefile/current_starting_values.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace vantrel {

namespace {

// The case file names its P wave by these numbers; any other number means no P wave.
constexpr int kUprightP = 3870, kBiphasicP = 3950;

i16 read_integer() {
    return to_int16(read_number_field_exact());
}

// A fresh patient state for every load: the fields the file does not set start as in the first case
// of a run, so a restart never inherits the previous case's rate, pressure or snapshots.
void reset_patient() {
    ps = PatientState{};
    ps.heart_rate = 0.0f;
    ps.bp = 0.0f;
    ps.lab_age = 61;
    ps.gas_age = 61;
    ps.last_shock_joules = 200.0f;
    ps.cy = -1;
    run.case_active = 1;
    run.observe_minutes = 0;
}

// Returns the weight spread, which is applied after all fields are read.
float read_starting_state() {
    ps.xl = read_integer();
    ps.wt = read_number_field();
    const float spread = read_number_field();
    ps.clock_hour = read_integer();
    ps.clock_minute = read_integer();
    ps.bic = read_number_field();
    ps.tk = read_number_field();
    ps.ca = read_number_field();
    ps.sgl = read_number_field();
    ps.vol = read_number_field();
    ps.ad = read_number_field();
    ps.S = read_number_field();
    ps.fps = read_number_field();
    ps.cbs = read_number_field();
    ps.res = read_number_field();
    ps.ry = read_integer();
    ps.p_wave_shape = read_integer();
    ps.temp = read_number_field();
    ps.narc = read_number_field();
    ps.dig = read_number_field();
    ps.iv = read_integer();
    ps.iv_access_minute = read_integer();
    ps.et = read_integer();
    ps.dwn = read_integer();
    ps.hct = read_number_field();
    ps.icb = read_number_field();
    ps.bun = read_number_field();
    ps.fd = read_number_field();
    ps.imi = read_number_field();
    return spread;
}

} // namespace

void show_history() {
    draw_frame();
    open_input(run.patient);
    for (int i = 1; i <= kHistoryTexts; ++i) print_at(i + 3, text_column, read_field());
}

void load_case() {
    reset_patient();
    show_history();
    randomize(timer_seconds());
    record_case_loaded();
    ps.problem_flags.fill(0);
    const float spread = read_starting_state();
    close_file();
    ps.p_wave_shape = ps.p_wave_shape == kUprightP ? 1 : ps.p_wave_shape == kBiphasicP ? 2 : 0;
    // The end of the first minute advances the clock: the first panel shows the file's time.
    ps.clock_minute = static_cast<i16>(ps.clock_minute - 1);
    // The file's weight is a nominal one: the patient weighs 0.85 of it and up to the spread more,
    // a little different each time the case is played.
    ps.wt = 0.85f * ps.wt + spread * random();
    if (in_current_room()) read_current_starting_values();
    press_return();
}

void open_teaching_section() {
    // The current room's teaching file holds the ten texts alone.
    if (in_current_room()) {
        open_input(room_file(run.patient));
        return;
    }
    open_input(run.patient);
    for (int i = 0; i < kHistoryTexts; ++i) read_field();
    for (int i = 0; i < kCaseNumbers; ++i) read_number_field_exact();
}

} // namespace vantrel
