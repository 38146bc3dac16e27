#include "monitor/vital_lines.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void compose_vital_lines() { }

} // namespace vantrel
