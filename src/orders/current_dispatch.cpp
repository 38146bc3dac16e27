// The current room's handlers, found with the dispatcher's own precedence (a command over a
// procedure, a procedure over a drug, a drug over a route). An order the room does not handle
// its own way goes on to the classic handler; the shock is the defibrillator's own branch.
#include "orders/current_dispatch.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/staff_lines.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"
#include "orders/current_drugs.h"
#include "orders/current_procedures.h"
#include "orders/current_retired.h"
#include "orders/handler_table.h"

#include <cstdint>
#include <span>

namespace vantrel {

namespace {

constexpr Handler kCommands[] = {
    {code::mast, retired_mast},
    {code::thump, retired_thump},
};

constexpr Handler kProcedures[] = {
    {current_code::pacing, transcutaneous_pacing},
    {code::pacemaker, transcutaneous_pacing},
    {code::hyperventilate, retired_hyperventilation},
};

constexpr Handler kDrugs[] = {
    {code::bicarbonate, current_bicarbonate},
    {code::epinephrine, current_epinephrine},
    {code::bretylium, retired_bretylium},
    {code::atropine, current_atropine},
    {code::naloxone, current_naloxone},
    {code::diazoxide, retired_diazoxide},
    {code::dextrose, current_dextrose},
    {code::insulin, current_insulin},
    {code::calcium, current_calcium},
    {current_code::amiodarone, current_amiodarone},
    {current_code::magnesium, current_magnesium},
    {current_code::midazolam, current_midazolam},
    {current_code::etomidate, current_etomidate},
    {code::lidocaine, current_lidocaine},
    {code::isoproterenol, retired_isoproterenol},
    {code::saline, current_saline},
    {current_code::norepinephrine, current_norepinephrine},
    {current_code::blood, current_blood},
};

constexpr Handler kRoutes[] = {
    {current_code::io, intraosseous_needle},
};

// The handler for `value` in `table` run; false when the table has none (the classic one then).
bool run_handler(std::span<const Handler> table, std::int16_t value) {
    const Handler* h = find_handler(table, value);
    if (h) h->handle();
    return h != nullptr;
}

// A drug ordered into a needle that is not there: no time passes.
bool no_needle_for_drug() {
    if (order.order_route != current_code::io || ps.io == 1) return false;
    say(message_row_2, head_nurse, "There's no IO in place.");
    run.minute_passes = 0.0f;
    press_return();
    return true;
}

} // namespace

bool dispatch_current_order() {
    if (!in_current_room()) return false;
    if (order.order_command != 0) return run_handler(kCommands, order.order_command);
    if (order.order_procedure != 0) return run_handler(kProcedures, order.order_procedure);
    if (order.order_drug != 0) return no_needle_for_drug() || run_handler(kDrugs, order.order_drug);
    return run_handler(kRoutes, order.order_route);
}

} // namespace vantrel
