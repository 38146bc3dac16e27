#include "orders/order_check.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void check_order() { }
void show_reply(int n) { (void)n; }

} // namespace vantrel
