// The command words: the MAST trousers, the precordial thump, the chart and the teaching points,
// and the orders the staff answer with a fixed reply (oxygen and CPR are always given, some
// drugs are not stocked, doses per kilogram are not taken). Each ends with the continue prompt.
#include "orders/commands.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "casefile/case_loader.h"
#include "platform/console.h"

namespace vantrel {

namespace {

// The teaching points are kept from the user until the case has run this long.
constexpr int kDiagnosisMinute = 5;
constexpr int kDiagnosisTitleRow = 3, kFirstTeachingRow = 5;

void no_time() {
    run.minute_passes = 0.0f;
}

bool thump_can_work() {
    return ps.dr < 0.2f && ps.cy < 3 && ps.ry < rhythm::asystole;
}

} // namespace

void mast_trousers() {
    const float pressure = 0.05f + 0.2f * random(); // drawn also when the trousers come off
    ps.mast = order.order_modifier == code::stop ? 0.0f : pressure;
    say(message_row_2, "", "M.A.S.T. ", false);
    print_text(ps.mast > 0.0f ? "ON" : "OFF", true);
    press_return();
}

void give_oxygen() {
    say(message_row_2, head_nurse, "100% oxygen always on.");
    no_time();
    press_return();
}

void do_cpr() {
    say(message_row_2, head_nurse, "CPR is done automatically!");
    no_time();
    press_return();
}

// Reading the chart takes the minute.
void show_chart() {
    show_history();
    close_file();
    press_return();
}

void show_diagnosis() {
    if (ps.cy < kDiagnosisMinute) {
        say(message_row_2, head_nurse, "Ask again in", false);
        print_number(static_cast<float>(kDiagnosisMinute - ps.cy));
        print_text("min.", true);
        no_time();
        press_return();
        return;
    }
    draw_frame();
    print_at(kDiagnosisTitleRow, text_column, "PATIENT DIAGNOSIS AND TEACHING POINTS");
    open_teaching_section();
    for (int i = 0; i < kTeachingTexts; ++i)
        print_at(kFirstTeachingRow + i, text_column, read_field());
    close_file();
    press_return();
}

void drug_not_stocked() {
    say(message_row_1, head_nurse, "Oh, oh. We don't have any.");
    say(message_row_2, med_nurse, "Could you order something else?");
    no_time();
    press_return();
}

void precordial_thump() {
    say(message_row_1, "Thumpf!");
    play_tune("l16 o0 a l2 p2");
    // Only early, on fibrillation or tachycardia, with a quiet heart, and then one time in five;
    // the draw is made only when the rest holds.
    if (thump_can_work() && random() > 0.8f) {
        say(message_row_2, "A beat is felt!");
        ps.ry = rhythm::shocked; // the next minute chooses the new rhythm
    } else {
        say(message_row_2, "No luck.");
        no_time();
    }
    press_return();
}

void dose_per_weight() {
    say(message_row_1, "You must specify the exact dose,");
    say(message_row_2, "except for infusion drugs, where");
    say(message_row_3, "you simply order by name.");
    no_time();
    press_return();
}

} // namespace vantrel
