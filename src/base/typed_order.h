#pragma once
// The typed order: filled anew for each typed order by the scan and the check, read by the
// dispatcher and every handler.
#include <cstdint>

namespace vantrel {

// The fields of the typed order in their order, each as X(type, name, start value): the struct,
// its reset and every walk over its fields are made from this one list.
// clang-format off
#define VANTREL_ORDER_FIELDS(X)                                                                    \
    X(std::int16_t, order_procedure, 0) /* 1..10 */                                                \
    X(std::int16_t, order_drug, 0) /* 11..49 */                                                    \
    X(std::int16_t, order_route, 0) /* 50..59 */                                                   \
    X(std::int16_t, order_unit, 0) /* 60..69 */                                                    \
    X(std::int16_t, order_modifier, 0) /* 70..89 */                                                \
    X(std::int16_t, order_command, 0) /* 90..98 */                                                 \
    X(float, order_amount, 0.0f) /* not reset per order: an order without a number keeps it */     \
    X(float, amount_per_kg, 0.0f)                                                                  \
    X(float, order_error, 0.0f) /* reply number 0..12; 0 = accepted */                             \
    X(float, action_words, 0.0f)                                                                   \
    X(float, unit_words, 0.0f)                                                                     \
    X(float, route_words, 0.0f)                                                                    \
    X(std::int16_t, number_start, 0)                                                               \
    X(std::int16_t, number_end, 0)                                                                 \
    X(std::int16_t, word_start, 1)                                                                 \
    X(std::int16_t, word_end, 1)                                                                   \
    /* 1: the line names a drug of current practice not stocked */                                 \
    X(std::int16_t, added_not_stocked, 0)

// clang-format on

struct TypedOrder {
#define VANTREL_DECLARE(type, name, start) type name = start;
    VANTREL_ORDER_FIELDS(VANTREL_DECLARE)
#undef VANTREL_DECLARE
};

// Calls visit(name, &TypedOrder::name) for every field, in the list's order.
template <class Visit> constexpr void for_each_order_field(Visit&& visit) {
#define VANTREL_VISIT(type, name, start) visit(#name, &TypedOrder::name);
    VANTREL_ORDER_FIELDS(VANTREL_VISIT)
#undef VANTREL_VISIT
}

extern TypedOrder order;

// Vocabulary code ranges and the codes the handlers test.
namespace code {
constexpr std::int16_t defib = 1, transfer = 2, observe = 3, quit = 4, temperature = 5,
                       hyperventilate = 6, pacemaker = 9, intracardiac = 10;
constexpr std::int16_t bicarbonate = 11, epinephrine = 12, bretylium = 13, atropine = 14,
                       naloxone = 15, digoxin = 16, morphine = 17, diazoxide = 18, dextrose = 19,
                       insulin = 20, verapamil = 21, calcium = 22, propranolol = 23;
constexpr std::int16_t lidocaine = 31, dobutamine = 32, dopamine = 33, isoproterenol = 34,
                       glucose_insulin = 35, saline = 36, warming = 37, cooling = 38,
                       potassium = 39, epinephrine_drip = 40;
constexpr std::int16_t iv = 50, et = 52, ng = 53, infusion = 54, im_or_oral = 56, blood_gas = 57,
                       chemistry = 58, glucose_strip = 59;
constexpr std::int16_t mg = 60, cc = 61, amp = 62, meq = 63, minutes = 64, units = 65, grams = 66;
constexpr std::int16_t pediatric = 70, adult = 71, stop = 72, wide_open = 73, change = 74,
                       second = 75;
constexpr std::int16_t mast = 90, oxygen = 91, cpr = 92, history = 93, diagnosis = 94,
                       not_stocked = 95, thump = 96, per_weight = 97, debug = 98;
} // namespace code

} // namespace vantrel
