#include "orders/commands.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void mast_trousers() { }
void give_oxygen() { }
void do_cpr() { }
void show_chart() { }
void show_diagnosis() { }
void drug_not_stocked() { }
void precordial_thump() { }
void dose_per_weight() { }

} // namespace vantrel
