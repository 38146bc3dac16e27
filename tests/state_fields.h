#pragma once
// The names of the fields that differ between two copies of one part of the shared state (the
// patient, the typed order, the run), walked from its own field list so that none is left out.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"

#include <string>
#include <vector>

namespace vantrel::test {

template <class State, class ForEachField>
std::vector<std::string> differing_fields(const State& a, const State& b, ForEachField each) {
    std::vector<std::string> changed;
    each([&](const char* name, auto member) {
        if (!(a.*member == b.*member)) changed.emplace_back(name);
    });
    return changed;
}

inline std::vector<std::string> changed_fields(const PatientState& a, const PatientState& b) {
    return differing_fields(a, b, [](auto visit) { for_each_patient_field(visit); });
}

inline std::vector<std::string> changed_fields(const TypedOrder& a, const TypedOrder& b) {
    return differing_fields(a, b, [](auto visit) { for_each_order_field(visit); });
}

inline std::vector<std::string> changed_fields(const RunState& a, const RunState& b) {
    return differing_fields(a, b, [](auto visit) { for_each_run_field(visit); });
}

} // namespace vantrel::test
