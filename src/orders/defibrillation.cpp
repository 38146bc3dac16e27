#include "orders/defibrillation.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void defibrillate() { }

} // namespace vantrel
