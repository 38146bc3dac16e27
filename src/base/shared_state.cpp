// The three global records of the program: the patient, the order being given, and the run.
#include "base/order_record.h"
#include "base/patient_state.h"
#include "base/run_state.h"

namespace vantrel {

PatientState ps;
OrderRecord order;
RunState run;

void reset_run_state() {
    ps = PatientState{};
    order = OrderRecord{};
    run = RunState{};
}

} // namespace vantrel
