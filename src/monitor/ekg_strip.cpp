#include "monitor/ekg_strip.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void draw_rhythm_strip() { }

} // namespace vantrel
