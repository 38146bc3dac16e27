#pragma once
// The names of the fields that differ between two copies of one of the three global records
// (patient, order, run), walked from the record's own field list so that no field is left out.
#include "flow/run_state.h"
#include "orders/order_record.h"
#include "physiology/patient_state.h"

#include <string>
#include <vector>

namespace vantrel::test {

template <class Record, class ForEachField>
std::vector<std::string> differing_fields(const Record& a, const Record& b, ForEachField each) {
    std::vector<std::string> changed;
    each([&](const char* name, auto member) {
        if (!(a.*member == b.*member)) changed.emplace_back(name);
    });
    return changed;
}

inline std::vector<std::string> changed_fields(const PatientState& a, const PatientState& b) {
    return differing_fields(a, b, [](auto visit) { for_each_patient_field(visit); });
}

inline std::vector<std::string> changed_fields(const OrderRecord& a, const OrderRecord& b) {
    return differing_fields(a, b, [](auto visit) { for_each_order_field(visit); });
}

inline std::vector<std::string> changed_fields(const RunState& a, const RunState& b) {
    return differing_fields(a, b, [](auto visit) { for_each_run_field(visit); });
}

} // namespace vantrel::test
