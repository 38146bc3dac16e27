// The order check: reads the order's number, supplies the default route and refuses, with one
// short reply from the staff, what the staff cannot carry out. The first failing rule decides.
#include "orders/order_check.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/current_check.h"
#include "platform/console.h"
#include "platform/numbers.h"

#include <charconv>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

struct ReplyLine {
    const char* speaker; // nullptr: no speaker
    const char* text;
};

struct Reply {
    ReplyLine first;
    ReplyLine second; // text nullptr: a one-line reply
};

// clang-format off
constexpr Reply kReplies[] = {
    {{head_nurse, "Use a different route."}, {}},
    {{med_nurse, "I don't get it."}, {}},
    {{head_nurse, "There's no ET tube."}, {}},
    {{head_nurse, "What?"}, {}},
    {{med_nurse, "Gosh, I can't compute the dose."},
     {head_nurse, "One numerical dose per order, please."}},
    {{head_nurse, "One step orders only!"}, {}},
    {{head_nurse, "No IV started yet."}, {}},
    {{med_nurse, "What dose?"}, {nullptr, "Re-order it, please."}},
    {{med_nurse, "Please re-order that"}, {nullptr, "with the proper units."}},
    {{med_nurse, "I only have that in"}, {nullptr, "regular strength."}},
    {{med_nurse, "I don't know how to"}, {nullptr, "measure it that way."}},
    {{head_nurse, "I won't give that by ET!"}, {}},
};
// clang-format on
constexpr int kReplyCount = static_cast<int>(sizeof kReplies / sizeof kReplies[0]);

void print_reply_line(const ReplyLine& line) {
    if (line.speaker != nullptr) print_text(line.speaker);
    print_text(line.text, true);
}

bool digit_or_point(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// The order's number: the stretch from its first to its last digit. Empty when the stretch holds
// anything but digits and points (two numbers, or words between the digits).
bool order_number_text(std::string& text) {
    const auto& line = run.input_line;
    const int first = order.number_start, last = order.number_end;
    if (first < 1 || last < first || last > static_cast<int>(line.size())) return false;
    text = line.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(last - first + 1));
    for (char c : text)
        if (!digit_or_point(c)) return false;
    // Reading stops at a second point.
    const auto point = text.find('.');
    if (point != std::string::npos) text = text.substr(0, text.find('.', point + 1));
    return true;
}

// Up to 44 digits: the value saturates at the largest finite float instead of overflowing.
float number_value(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) return 0.0f;
    return saturate_float(value);
}

// The checks in their order; each returns the reply number, 0 to go on, or -1 to accept.
constexpr int kAccept = -1;

int check_number() {
    if (order.number_start == 0) return 0;
    std::string text;
    if (!order_number_text(text)) return 5;
    order.order_amount = number_value(text);
    // A zero or absurdly small weight must not turn the dose into an infinity or a NaN.
    order.amount_per_kg =
        saturate_float(static_cast<double>(order.order_amount) / static_cast<double>(ps.wt));
    return 0;
}

int check_action_and_route() {
    if (order.order_drug == 0 && order.order_procedure == 0 && order.order_route == 0 &&
        order.order_command == 0)
        return 4;
    if (order.order_procedure == 0 && order.order_drug > 0 && order.order_route == 0)
        order.order_route = code::iv;
    if (order.order_route == code::et && order.order_drug > 0 && ps.et == 0) return 3;
    // Pacemaker and intracardiac access are done by the physician: no staff rule applies.
    if (order.order_procedure > 8) return kAccept;
    const bool by_vein = order.order_route == code::iv || order.order_route == code::infusion;
    const bool needs_iv = order.order_drug > 0 && order.order_drug != code::saline &&
                          order.order_drug != code::warming && order.order_drug != code::cooling;
    if (by_vein && ps.iv != 1 && needs_iv) return 7;
    if (order.action_words > 1.0f || order.unit_words > 1.0f || order.route_words > 1.0f) return 6;
    return 0;
}

int check_drug_route() {
    if (order.order_drug == code::epinephrine &&
        (order.order_route == code::infusion || order.order_modifier == code::stop))
        order.order_drug = code::epinephrine_drip;
    const bool by_ng = order.order_route == code::ng && order.order_drug > 0 &&
                       order.order_drug != code::warming && order.order_drug != code::cooling;
    const bool by_mouth = order.order_route == code::im_or_oral && order.order_drug > 0 &&
                          order.order_procedure == 0 && order.order_command == 0;
    if (by_ng || by_mouth) return 1;
    // Lidocaine and the infusions work out their own amounts and units.
    if (order.order_drug > 30) return kAccept;
    return 0;
}

int check_unit_and_stop() {
    const auto drug = order.order_drug, unit = order.order_unit;
    if ((unit == code::units && drug != code::insulin) ||
        (unit == code::grams && drug != code::dextrose && drug != code::calcium) ||
        (unit == code::meq && drug != code::bicarbonate) ||
        (unit == code::mg && drug == code::bicarbonate))
        return 11;
    // STOP takes a line or a tube, hyperventilation, MAST, oxygen or CPR; the drips were
    // accepted before this rule, and a bolus cannot be stopped.
    const bool stoppable_procedure =
        order.order_procedure == 0 || order.order_procedure == code::hyperventilate;
    if (order.order_modifier == code::stop &&
        (drug > 0 || !stoppable_procedure || order.order_command > code::cpr))
        return 2;
    if (drug == 0) return kAccept;
    return 0;
}

int check_dose() {
    if (!(order.amount_per_kg > 0.0f)) return 8;
    if (order.order_unit == 0) return 9;
    const auto drug = order.order_drug;
    if (order.order_modifier == code::pediatric && drug != code::bicarbonate &&
        drug != code::naloxone && drug != code::digoxin)
        return 10;
    if (order.order_route == code::et && drug != code::epinephrine && drug != code::atropine &&
        drug != code::naloxone)
        return 12;
    return kAccept;
}

// A drug of current practice that the room lacks ("amiodarone 300 mg") gets the nurse's "we
// don't have any" only where the rest of the line means nothing to the staff: "What?", or "I
// don't get it." and a unit refusal when no drug or procedure of the room is named (the
// dispatcher answers the same where it would say "Huh?"). Anywhere else the name is skipped
// like any unknown word, so "intubate with succinylcholine" still intubates and "stop atropine
// and heparin" is still refused for the atropine.
void answer_added_not_stocked_name() {
    if (order.added_not_stocked == 0) return;
    const float reply = order.order_error;
    const bool nothing_named = order.order_drug == 0 && order.order_procedure == 0;
    const bool unknown = reply == 4.0f || ((reply == 2.0f || reply == 11.0f) && nothing_named);
    if (!unknown) return;
    order.order_error = 0.0f;
    order.order_command = code::not_stocked;
}

} // namespace

void check_order() {
    order.order_error = 0.0f;
    // The current room checks its own stock once the number is read; elsewhere it passes.
    for (auto rule : {check_number, check_current_order, check_action_and_route, check_drug_route,
                      check_unit_and_stop, check_dose}) {
        const int reply = rule();
        if (reply == kAccept) break;
        if (reply > 0) {
            order.order_error = static_cast<float>(reply);
            break;
        }
    }
    answer_added_not_stocked_name();
}

void show_reply(int n) {
    if (n < 1 || n > kReplyCount) return;
    const Reply& reply = kReplies[n - 1];
    print_reply_line(reply.first);
    if (reply.second.text == nullptr) return;
    locate(message_row_3, text_column);
    print_reply_line(reply.second);
}

} // namespace vantrel
