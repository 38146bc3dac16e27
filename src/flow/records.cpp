// The three global records of the program: the patient, the order being given, and the run.
#include "flow/run_state.h"
#include "orders/order_record.h"
#include "physiology/patient_state.h"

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
