// What the current room's orders ask of the patient before they act: is this a child, is there
// a pulse, is the patient awake, is the patient sedated.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "orders/current_codes.h"

namespace vantrel {

bool child_patient() {
    return ps.wt < kChildWeight;
}

bool pulse_present() {
    const bool organised = ps.ry != rhythm::shocked && ps.ry != rhythm::v_fib &&
                           ps.ry != rhythm::asystole && ps.ry != rhythm::agonal;
    return organised && ps.bp >= kPalpableSystolic;
}

// The alert levels are those of the monitor's last minute: 3 is stuporous, 4 awake. Only the
// awake patient counts: a stuporous one in an unstable rhythm is shocked without waiting for a
// sedative, as today's practice does.
bool patient_awake() {
    return ps.bp >= kPalpableSystolic && run.alert_level >= 4;
}

bool patient_sedated() {
    return ps.sed >= kSedatedLevel;
}

} // namespace vantrel
