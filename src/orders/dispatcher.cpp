#include "orders/dispatcher.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void dispatch_order() { }

} // namespace vantrel
