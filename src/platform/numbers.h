#pragma once
// The one conversion from a model quantity to a counter, flag or code: round to nearest with
// halves to even (as the case-file reader asks), saturate at the int16 limits, NaN becomes 0.
// No float-to-int conversion anywhere may be undefined, so every such store goes through here.
#include <cmath>
#include <cstdint>

namespace vantrel {

inline std::int16_t to_int16(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 32767.0) return 32767;
    if (x <= -32768.0) return -32768;
    return static_cast<std::int16_t>(std::nearbyint(x)); // default rounding mode: half to even
}

inline std::int16_t to_int16(float x) {
    return to_int16(static_cast<double>(x));
}

// floor() into an int16 counter, saturating (for texts such as floor(bp)).
inline std::int16_t floor_int16(double x) {
    return to_int16(std::floor(x));
}
inline std::int16_t floor_int16(float x) {
    return floor_int16(static_cast<double>(x));
}

// The largest float an order number may reach; longer digit strings saturate here.
inline float saturate_float(double x) {
    constexpr double kMax = 3.4028234663852886e38;
    if (std::isnan(x)) return 0.0f;
    if (x > kMax) return static_cast<float>(kMax);
    if (x < -kMax) return static_cast<float>(-kMax);
    return static_cast<float>(x);
}

} // namespace vantrel
