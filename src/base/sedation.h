#pragma once
// The current room's sedation (`sed`), read by its model and by the vital-signs line.
#include "base/patient_state.h"

#include <cmath>

namespace vantrel {

// How much sedation takes one level off consciousness; above how much an untubed patient stops
// breathing.
inline constexpr float kSedPerAlertLevel = 0.03f, kSedApnoea = 0.15f;
// The midazolam-equivalent level halves in 20 minutes: this much of it is left after a minute.
inline constexpr float kSedDecay = 0.966f;

// How many levels sedation takes off consciousness and breathing (the vital-signs line).
inline float sedation_alert_drop() {
    return std::floor(ps.sed / kSedPerAlertLevel);
}
inline float sedation_resp_drop() {
    return std::floor(ps.sed / (kSedApnoea / 2.0f));
}

} // namespace vantrel
