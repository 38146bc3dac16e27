#include "monitor/result_screens.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void show_iv_started() { }
void show_chemistry_results() { }
void show_blood_gas_results() { }

} // namespace vantrel
