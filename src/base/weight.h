#pragma once

namespace vantrel {

// `wt` as the model divides by it: never below half a kilogram, so never zero.
float weight_divisor();

} // namespace vantrel
