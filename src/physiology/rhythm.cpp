#include "physiology/rhythm.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void select_rhythm() { }

} // namespace vantrel
