#pragma once
// Names for what the record shows: the effect of an order, the drips running, the rhythm.
#include "record/case_record.h"

#include <string>
#include <vector>

namespace vantrel {
struct TypedOrder;
struct PatientState;
} // namespace vantrel

namespace vantrel::record {

Effect effect_of(const TypedOrder& order, double weight);
std::vector<std::string> drips_running(const PatientState& patient);
std::string rhythm_name(int code);

} // namespace vantrel::record
