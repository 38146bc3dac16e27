#include "orders/lab_orders.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void draw_chemistry() { }
void draw_blood_gases() { }
void glucose_strip() { }
void take_temperature() { }

} // namespace vantrel
