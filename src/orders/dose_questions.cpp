#include "orders/dose_questions.h"

#include "base/run_state.h"
#include "base/screens.h"
#include "base/typed_order.h"
#include "platform/console.h"

#include <string_view>

namespace vantrel {

namespace {

// The head nurse questions the dose; Y keeps the order (the messages stay on the screen),
// N withdraws it with no effect and no time passed.
bool question_dose(std::string_view doubt) {
    locate(message_row_1, text_column);
    print_text(head_nurse);
    print_text(doubt, true);
    locate(message_row_2, text_column);
    print_text(med_nurse);
    print_text("Are you sure about the dose?", true);
    locate(prompt_row, text_column);
    print_text("TYPE Y or N: ");
    read_yes_no();
    if (run.key_code == 'Y') return true;
    clear_messages();
    locate(message_row_2, text_column);
    print_text(head_nurse);
    print_text("Cancelling the order.", true);
    order.amount_per_kg = 0.0f;
    run.minute_passes = 0.0f;
    play_tune("l1 p1 l2 p2"); // three seconds to read it
    return false;
}

} // namespace

bool question_low_dose() {
    return question_dose("That's not very much.");
}
bool question_high_dose() {
    return question_dose("That seems like a lot.");
}

} // namespace vantrel
