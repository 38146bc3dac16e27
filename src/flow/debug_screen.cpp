#include "flow/debug_screen.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void show_debug() { }

} // namespace vantrel
