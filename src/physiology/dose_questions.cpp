#include "physiology/dose_questions.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
bool question_low_dose() { return true;}
bool question_high_dose() { return true;}

} // namespace vantrel
