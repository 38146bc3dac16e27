// The dispatcher: hands an accepted order to the one handler that carries it out. A command
// wins over a procedure, a procedure over a drug, a drug over a route; a route alone means the
// device or the test.
#include "orders/dispatcher.h"

#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "monitor/debug_screen.h"
#include "orders/bolus_drugs.h"
#include "orders/commands.h"
#include "orders/current_dispatch.h"
#include "orders/defibrillation.h"
#include "orders/handler_table.h"
#include "orders/infusions.h"
#include "orders/lab_orders.h"
#include "orders/procedures.h"
#include "physiology/case_end.h"

#include <cstdint>
#include <span>

namespace vantrel {

namespace {

constexpr Handler kCommands[] = {
    {code::mast, mast_trousers},
    {code::oxygen, give_oxygen},
    {code::cpr, do_cpr},
    {code::history, show_chart},
    {code::diagnosis, show_diagnosis},
    {code::not_stocked, drug_not_stocked},
    {code::thump, precordial_thump},
    {code::per_weight, dose_per_weight},
    {code::debug, show_debug},
};

constexpr Handler kProcedures[] = {
    {code::defib, defibrillate},
    {code::transfer, transfer},
    {code::observe, observe},
    {code::quit, quit_case},
    {code::temperature, take_temperature},
    {code::hyperventilate, hyperventilate},
    // No classic word has codes 7 and 8, and the current room's pacing and cardioversion, which
    // have them, never reach this table: kept as the table has always had them, they never run.
    {7, show_debug},
    {8, show_debug},
    {code::pacemaker, pacemaker},
    {code::intracardiac, central_access},
};

constexpr Handler kDrugs[] = {
    {code::bicarbonate, give_bicarbonate},
    {code::epinephrine, give_epinephrine},
    {code::bretylium, give_bretylium},
    {code::atropine, give_atropine},
    {code::naloxone, give_naloxone},
    {code::digoxin, give_digoxin},
    {code::morphine, give_morphine},
    {code::diazoxide, give_diazoxide},
    {code::dextrose, give_dextrose},
    {code::insulin, give_insulin},
    {code::verapamil, give_verapamil},
    {code::calcium, give_calcium},
    {code::propranolol, give_propranolol},
    {code::lidocaine, give_lidocaine},
    {code::dobutamine, set_catecholamine_infusion},
    {code::dopamine, set_catecholamine_infusion},
    {code::isoproterenol, set_catecholamine_infusion},
    {code::glucose_insulin, set_glucose_insulin},
    {code::saline, set_iv_fluid},
    {code::warming, set_temperature_measure},
    {code::cooling, set_temperature_measure},
    {code::potassium, add_potassium},
    {code::epinephrine_drip, set_catecholamine_infusion},
};

constexpr Handler kRoutes[] = {
    {code::iv, iv_line},
    {code::et, et_tube},
    {code::ng, ng_tube_order},
    {code::blood_gas, draw_blood_gases},
    {code::chemistry, draw_chemistry},
    {code::glucose_strip, glucose_strip},
};

void not_understood() {
    // A drug of current practice the room lacks, named beside what the staff cannot act on
    // ("norepinephrine drip"): the shortage is the answer.
    if (order.added_not_stocked != 0) return drug_not_stocked();
    say(message_row_2, head_nurse, "Huh?");
    press_return();
    run.minute_passes = 0.0f;
}

// The handler for `value` in `table`, or the Head Nurse's "Huh?" when none takes it.
void run_handler(std::span<const Handler> table, std::int16_t value) {
    if (const Handler* h = find_handler(table, value))
        h->handle();
    else
        not_understood();
}

} // namespace

void dispatch_order() {
    clear_messages();
    if (dispatch_current_order()) return; // the current room's own handlers
    if (order.order_command != 0) return run_handler(kCommands, order.order_command);
    if (order.order_procedure != 0) return run_handler(kProcedures, order.order_procedure);
    if (order.order_drug != 0) return run_handler(kDrugs, order.order_drug);
    run_handler(kRoutes, order.order_route);
}

} // namespace vantrel
