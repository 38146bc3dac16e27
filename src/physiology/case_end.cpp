// The orders that steer the course of a case (observe, transfer, quit) and the case end: the
// last management-problem checks, the final outcome, the evaluation and the offer to replay.
#include "physiology/case_end.h"

#include "base/patient_state.h"
#include "base/record_events.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "physiology/current_model.h"
#include "platform/console.h"
#include "platform/jumps.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vantrel {

namespace {

constexpr int kLastMinute = 45;
constexpr int kTransferMinute = 20; // intensive care takes the patient from this minute
constexpr int kOutcomeTexts = 15;
constexpr int kFirstEvaluationRow = 3, kLastEvaluationRow = 22, kEvaluationPromptRow = 23;

struct OutcomeFile {
    std::array<std::string, kOutcomeTexts> outcomes;
    std::array<std::string, kProblemFlags + 1> problems; // index 1..25
    std::vector<std::string> checkpoints;                // the current room's, after them
};

// Read whole before anything waits for a key, so that no wait (and no ESC there) ever leaves the
// file open.
OutcomeFile read_outcome_file() {
    OutcomeFile f;
    open_input(room_file("OUTCOME"));
    for (auto& text : f.outcomes) text = read_field();
    for (int i = 1; i <= kProblemFlags; ++i) f.problems[static_cast<std::size_t>(i)] = read_field();
    if (in_current_room())
        for (int i = 0; i < kCurrentCheckpoints; ++i) f.checkpoints.push_back(read_field());
    close_file();
    return f;
}

void set_flag(int i, bool holds) {
    if (holds) ps.problem_flags[static_cast<std::size_t>(i)] = 1; // a set flag stays set
}

int flag(int i) {
    return ps.problem_flags[static_cast<std::size_t>(i)];
}

// 0 = no brain damage ... 9; a temperature extreme counts as 8 more, at most 9.
i16 brain_outcome() {
    const bool extreme_temp = ps.temp < 92.0f || ps.temp > 106.0f;
    const int index = floor_int16(10.0f * ps.cns) + (extreme_temp ? 8 : 0);
    return static_cast<i16>(std::clamp(index, 0, 9));
}

// A problem whose text the current room's OUTCOME leaves empty is one today's checkpoints judge
// instead (or no longer a fault): it is not listed.
void drop_unjudged_problems(const OutcomeFile& f) {
    for (int i = 1; i <= kProblemFlags; ++i)
        if (f.problems[static_cast<std::size_t>(i)].empty())
            ps.problem_flags[static_cast<std::size_t>(i)] = 0;
}

// The current room's checkpoint texts whose fault happened (none in the classic room).
std::vector<std::string> held_checkpoints(const OutcomeFile& f) {
    std::vector<std::string> held;
    for (std::size_t i = 0; i < f.checkpoints.size(); ++i)
        if (current_checkpoint(static_cast<int>(i))) held.push_back(f.checkpoints[i]);
    return held;
}

void show_final_outcome(const OutcomeFile& f) {
    clear_screen();
    if (ps.cy > kLastMinute) print_at(2, 17, "time's up!");
    choose_outcome_index();
    if (in_current_room()) current_room_outcome_index();
    print_at(6, text_column, "FINAL OUTCOME:");
    print_at(10, text_column, f.outcomes[static_cast<std::size_t>(ps.outcome_index)]);
    print_at(16, text_column, "Press RETURN to continue:");
    record_case_result(f.outcomes[static_cast<std::size_t>(ps.outcome_index)], f.problems,
                       held_checkpoints(f));
    // Every key but RETURN is ignored here, ESC included: the outcome is read to the end.
    flush_keys();
    for (std::string key = wait_keys(1); key.empty() || key[0] != kReturn; key = wait_keys(1)) {
    }
}

void evaluation_page_header() {
    clear_screen();
    print_at(1, text_column, "CASE EVALUATION");
}

void wait_evaluation_return() {
    print_at(kEvaluationPromptRow, text_column, "Press RETURN to continue:");
    wait_return();
    if (run.key_code == kEscape) go_escape_menu();
}

// The problems noticed, one per row from row 3; a list longer than the rows above the prompt
// goes on over a second page behind the same continue prompt.
void show_evaluation(const OutcomeFile& f) {
    std::vector<const std::string*> noticed;
    for (int i = 1; i <= kProblemFlags; ++i)
        if (flag(i) != 0) noticed.push_back(&f.problems[static_cast<std::size_t>(i)]);
    const std::vector<std::string> held = held_checkpoints(f);
    for (const std::string& text : held) noticed.push_back(&text);
    evaluation_page_header();
    int row = kFirstEvaluationRow;
    for (const std::string* text : noticed) {
        if (row > kLastEvaluationRow) {
            wait_evaluation_return();
            evaluation_page_header();
            row = kFirstEvaluationRow;
        }
        print_at(row++, text_column, *text);
    }
    if (noticed.empty())
        print_at(kFirstEvaluationRow, text_column, "No major management problems detected");
    wait_evaluation_return();
}

[[noreturn]] void offer_replay() {
    draw_frame();
    print_at(8, text_column, "Try same patient over again, Y/N:");
    print_at(11, text_column, "(ESC = exit the program)");
    read_yes_no();
    jump_to(run.key_code == 'Y' ? Target::start_case : Target::main_menu);
}

} // namespace

void observe() {
    if (order.order_unit != code::minutes) {
        say(message_row_1, head_nurse, "Re-order observation");
        say(message_row_2, "using MINUTES!");
        run.minute_passes = 0.0f;
        press_return();
        return;
    }
    if (ps.ry > rhythm::agonal && ps.bp > 70.0f) {
        flush_keys();
        // This order takes its own minute; the main loop runs the rest of the observation. The
        // amount is kept between orders: OBSERVE MINUTES without a number observes for the last
        // number typed.
        run.observe_minutes = floor_int16(order.order_amount + 0.5f);
        return;
    }
    say(message_row_2, head_nurse, "I think you'd better stick around.");
    run.minute_passes = 0.0f;
    press_return();
}

void transfer() {
    if (ps.cy < kTransferMinute) {
        say(message_row_2, head_nurse, "ICU needs", false);
        print_number(static_cast<float>(kTransferMinute - ps.cy));
        print_text("min.", true);
        run.minute_passes = 0.0f;
        press_return();
        return;
    }
    end_case();
}

void quit_case() {
    end_case();
}

void set_end_of_case_flags() {
    set_flag(7, ps.tk < 3.0f || ps.tk > 6.0f || ps.ca < 6.0f);
    set_flag(6, ps.lidocaine_given > 0 && ps.dfe > -0.1f && flag(10) == 0 && ps.ad > 0.01f &&
                    ps.lidocaine_rate == 0.0f);
    set_flag(14, ps.lab_age > 60);
    set_flag(17, ps.ry > rhythm::agonal && ps.bp > 2.0f && ps.bp < 90.0f);
    set_flag(18, ps.vol < 0.83f);
    set_flag(19, ps.bic < 15.0f);
    set_flag(20, ps.temp < 94.0f || ps.temp > 105.0f);
    set_flag(21, ps.vol > 1.3f);
    set_flag(22, ps.fp > 0.02f);
    set_flag(23, ps.ry == rhythm::v_tach && ps.bp > 2.0f);
    set_flag(24, (ps.xl == problem::rising_potassium || ps.xl == problem::swallowed_narcotic) &&
                     ps.ng_tube == 0);
    set_flag(25, ps.cy < 20);
}

// The last rule that holds wins; the brain outcome applies only when none does.
void choose_outcome_index() {
    i16 index = 0;
    if (ps.fp > 0.05f) index = 10;
    if (ps.bp < 85.0f) index = 11;
    if (ps.ad > 0.45f) index = 12;
    if (ps.bp < 2.0f) index = 13;
    if (ps.cy < 10 && ps.fp < 0.05f && ps.bp >= 85.0f) index = 14;
    ps.outcome_index = index == 0 ? brain_outcome() : index;
}

void end_case() {
    set_end_of_case_flags();
    if (in_current_room()) current_room_end_flags();
    const OutcomeFile f = read_outcome_file();
    if (in_current_room()) drop_unjudged_problems(f);
    show_final_outcome(f);
    show_evaluation(f);
    offer_replay();
}

} // namespace vantrel
