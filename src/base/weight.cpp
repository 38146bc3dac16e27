#include "base/weight.h"

#include "base/patient_state.h"

namespace vantrel {

// A case file may bring any weight, zero included; below this the divisions by it would give
// infinities, and no patient weighs less.
float weight_divisor() {
    constexpr float kLeastWeight = 0.5f;
    return ps.wt >= kLeastWeight ? ps.wt : kLeastWeight;
}

} // namespace vantrel
