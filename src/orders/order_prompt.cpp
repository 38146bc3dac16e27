#include "orders/order_prompt.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void order_prompt() { }
void reset_order_record() { }

} // namespace vantrel
