// The order check of the current room: the classic rules in their order, with today's stock. An
// intraosseous needle is a line like the IV; naloxone may go intramuscular or intranasal; every
// stocked drug has the units it is drawn up in; a lone "sync" is a synchronized shock; the
// retired drugs and devices are answered whatever the rest of the order says.
#include "orders/current_check.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace vantrel {

namespace {

constexpr int kAccept = -1;
using std::int16_t;

bool one_of(int16_t value, std::initializer_list<int16_t> set) {
    for (int16_t v : set)
        if (v == value) return true;
    return false;
}

// Words that name the same order in another form: "sync 100" is a synchronized shock,
// "cardiovert" a shock that may be, "pacer" is the transcutaneous pacer, the blood in "blood gas"
// is the sample, and "per minute" after a pacing rate is no dose per kilogram.
void normalise() {
    if (order.order_modifier == current_code::sync && order.order_procedure == 0 &&
        order.order_drug == 0 && order.order_command == 0) {
        order.order_procedure = code::defib;
        order.action_words += 1.0f;
    }
    // A cardioversion is a shock; the nurse asks whether to sync when the order does not say.
    if (order.order_procedure == current_code::cardioversion) {
        order.order_procedure = code::defib;
        if (order.order_modifier == 0) order.order_modifier = current_code::sync_unsaid;
    }
    if (order.order_procedure == code::pacemaker) order.order_procedure = current_code::pacing;
    if (order.order_drug == current_code::blood &&
        one_of(order.order_route, {code::blood_gas, code::chemistry, code::glucose_strip})) {
        order.order_drug = 0;
        order.action_words -= 1.0f;
    }
    if (order.order_procedure == current_code::pacing && order.order_command == code::per_weight)
        order.order_command = 0;
}

// What is no longer used today acts by itself: its one reply comes whatever else was typed.
bool retired() {
    if (order.order_command != 0) return one_of(order.order_command, {code::mast, code::thump});
    if (order.order_procedure != 0) return false;
    return one_of(order.order_drug, {code::bretylium, code::diazoxide, code::isoproterenol});
}

bool line_in_place() {
    return ps.iv == 1 || ps.io == 1;
}

// Fluids that answer the missing line themselves, and the measures that need none.
bool needs_line(int16_t drug) {
    return drug > 0 && !one_of(drug, {code::saline, code::warming, code::cooling});
}

int check_action_and_route() {
    if (order.order_drug == 0 && order.order_procedure == 0 && order.order_route == 0 &&
        order.order_command == 0)
        return 4;
    if (retired()) return kAccept;
    if (order.order_procedure == 0 && order.order_drug > 0 && order.order_route == 0)
        order.order_route = code::iv;
    if (order.order_route == code::et && order.order_drug > 0 && ps.et == 0) return 3;
    // Central access is the physician's own procedure: no staff rule applies.
    if (order.order_procedure == code::intracardiac) return kAccept;
    const bool by_line = order.order_route == code::iv || order.order_route == code::infusion;
    if (by_line && !line_in_place() && needs_line(order.order_drug)) return 7;
    if (order.action_words > 1.0f || order.unit_words > 1.0f || order.route_words > 1.0f) return 6;
    return 0;
}

int check_drug_route() {
    const auto drug = order.order_drug, route = order.order_route;
    if (drug == code::epinephrine &&
        (route == code::infusion || order.order_modifier == code::stop))
        order.order_drug = code::epinephrine_drip;
    const bool by_ng =
        route == code::ng && drug > 0 && drug != code::warming && drug != code::cooling;
    const bool by_mouth = route == code::im_or_oral && drug > 0 && order.order_procedure == 0 &&
                          order.order_command == 0;
    const bool by_muscle_or_nose =
        route == current_code::im_or_nasal && drug > 0 && drug != code::naloxone;
    if (by_ng || by_mouth || by_muscle_or_nose) return 1;
    // Blood and the pressor are given by a line only; lidocaine may still go down the tube.
    if (route == code::et && one_of(drug, {current_code::blood, current_code::norepinephrine}))
        return 12;
    if (order.order_drug > 30) return kAccept;
    return 0;
}

// The units each stocked drug is drawn up in; a drug not listed keeps the classic rule.
struct DrugUnits {
    int16_t drug;
    std::array<int16_t, 4> units; // 0 fills the unused places
};

const DrugUnits* units_of(int16_t drug) {
    using namespace current_code;
    static constexpr DrugUnits table[] = {
        {code::bicarbonate, {code::meq, code::amp, code::cc}},
        {code::epinephrine, {code::mg, code::cc, code::amp, mcg}},
        {code::atropine, {code::mg, code::cc, code::amp, mcg}},
        {code::naloxone, {code::mg, code::cc, code::amp, mcg}},
        {code::dextrose, {code::grams, code::cc, code::amp, code::mg}},
        {code::calcium, {code::cc, code::amp, code::grams, code::mg}},
        {amiodarone, {code::mg, code::cc, code::amp}},
        {magnesium, {code::grams, code::mg, code::cc}},
        {midazolam, {code::mg}},
        {etomidate, {code::mg, code::cc}},
    };
    for (const DrugUnits& d : table)
        if (d.drug == drug) return &d;
    return nullptr;
}

bool classic_unit_refused(int16_t drug, int16_t unit) {
    return (unit == code::units && drug != code::insulin) ||
           (unit == code::grams && drug != code::dextrose && drug != code::calcium) ||
           (unit == code::meq && drug != code::bicarbonate) ||
           (unit == code::mg && drug == code::bicarbonate) || unit == current_code::milliamps ||
           unit == current_code::mcg;
}

int check_unit_and_stop() {
    const auto drug = order.order_drug, unit = order.order_unit;
    const bool not_stocked =
        order.order_command == code::not_stocked && drug == 0 && order.order_procedure == 0;
    if (!not_stocked && unit != 0 && drug > 0) {
        const DrugUnits* stocked = units_of(drug);
        const bool listed =
            stocked != nullptr &&
            std::find(stocked->units.begin(), stocked->units.end(), unit) != stocked->units.end();
        if (stocked != nullptr ? !listed : classic_unit_refused(drug, unit)) return 11;
    }
    const bool stoppable_procedure =
        one_of(order.order_procedure, {0, code::hyperventilate, current_code::pacing});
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
    // Paediatric strength: bicarbonate 4.2 %, neonatal naloxone, paediatric digoxin, dextrose 10 %.
    if (order.order_modifier == code::pediatric &&
        !one_of(drug, {code::bicarbonate, code::naloxone, code::digoxin, code::dextrose}))
        return 10;
    if (order.order_route == code::et &&
        !one_of(drug, {code::epinephrine, code::atropine, code::naloxone}))
        return 12;
    return kAccept;
}

} // namespace

int check_current_order() {
    if (!in_current_room()) return 0;
    normalise();
    for (auto rule : {check_action_and_route, check_drug_route, check_unit_and_stop, check_dose}) {
        const int reply = rule();
        if (reply != 0) return reply;
    }
    return kAccept;
}

} // namespace vantrel
