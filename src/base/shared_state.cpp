// The program's shared state: the patient, the order being typed, and the run.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"

namespace vantrel {

PatientState ps;
TypedOrder order;
RunState run;

void reset_shared_state() {
    ps = PatientState{};
    order = TypedOrder{};
    run = RunState{};
}

} // namespace vantrel
