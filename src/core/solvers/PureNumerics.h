// Small numeric rules the pure-component procedures share: single-precision storage and the
// range deviation in whole kelvins.
#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/ProgramState.h"

namespace mixtherm {

// A value rounded to a 32-bit float; values beyond its range become infinite instead of undefined.
inline float ToSingle(double v) {
    if (v > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (v < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// A value as a 32-bit float, or 0 when it does not fit one (the stored result of a failed evaluation).
inline float SingleOrZero(double v) {
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

// T - limit rounded half to even to a 16-bit integer; saturates instead of overflowing.
inline int16_t RangeDeviation(double T, double limit) {
    const double d = std::nearbyint(T - limit);
    if (!(d > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (d > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(d);
}

// True when component slot i exists in the per-component arrays (dimensioned together).
inline bool SlotExists(const ProgramState& s, int i) {
    return i >= 0 && static_cast<size_t>(i) < s.mix.aTc.size() &&
           static_cast<size_t>(i) < s.mix.aStoff.size() && static_cast<size_t>(i) < s.mix.aP0Code.size();
}

}  // namespace mixtherm
