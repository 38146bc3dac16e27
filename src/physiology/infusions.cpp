#include "physiology/infusions.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void give_lidocaine() { }
void set_catecholamine_infusion() { }
void set_glucose_insulin() { }
void set_temperature_measure() { }
void set_iv_fluid() { }
void ask_iv_rate() { }
void add_potassium() { }

} // namespace vantrel
