#pragma once
// The resuscitation figures of a case, worked out from its record.
#include "record/case_record.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel::record {

struct DrugTotal {
    std::string name;
    std::string unit;
    double amount = 0.0;
    int doses = 0;
};

struct Metrics {
    std::optional<int> first_vf_vt; // first minute of VF or VT on the monitor
    std::optional<int> first_shock; // first shock given (from the first VF/VT on, if any)
    std::optional<int> first_epinephrine;
    std::optional<int> iv;     // first minute with an IV in place
    std::optional<int> airway; // first minute with the tube in place
    int pulseless_minutes = 0;
    std::optional<int> pulse_returned; // first minute with a pulse after pulseless minutes
    std::vector<double> shock_joules;
    std::vector<DrugTotal> drugs;
};

Metrics metrics_of(const std::vector<Minute>& minutes, const std::vector<Order>& orders);

// "3 min" from `from` to `to`, or a dash when either is missing.
std::string minutes_between(const std::optional<int>& from, const std::optional<int>& to);

} // namespace vantrel::record
