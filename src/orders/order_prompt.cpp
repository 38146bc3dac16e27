// The order prompt: one typed order at a time, echoed as understood, refused with a reply from
// the staff (no time passes) or handed back to the minute loop for dispatch.
#include "orders/order_prompt.h"

#include "base/input.h"
#include "base/record_events.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/typed_order.h"
#include "orders/order_check.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace vantrel {

namespace {

constexpr const char* kAcceptedTune = "l16 o3 c l8 o3 g l2 p2"; // the pause keeps the echo readable
constexpr const char* kRefusedTune = "l6 o0 c";

// Reads one line; false when RETURN came first (the user lets a minute pass).
bool read_order_line() {
    clear_messages();
    show_vital_lines();
    print_at(prompt_row, text_column, "ORDERS: ", false);
    enter_line();
    return run.line_typed != 0;
}

} // namespace

void reset_order_record() {
    // The number of the previous order stays: an order without one reuses it.
    const float amount = order.order_amount;
    order = TypedOrder{};
    order.order_amount = amount;
}

void order_prompt() {
    for (;;) {
        reset_order_record();
        if (!read_order_line()) {
            // An observation of one minute: the minute loop moves on without a dispatch.
            run.observe_minutes = 1;
            return;
        }
        const std::string typed = run.input_line; // the scan upper-cases the line in place
        clear_messages();
        print_at(message_row_1, text_column, "processing... ", false);
        scan_order_line();
        check_order();
        record_order_line(typed);
        if (order.order_error == 0.0f) {
            play_tune(kAcceptedTune);
            return;
        }
        locate(message_row_2, text_column);
        play_tune(kRefusedTune);
        show_reply(to_int16(order.order_error));
        press_return();
    }
}

} // namespace vantrel
