// Whether the diagram's binary has an azeotrope at a fixed temperature (isoMode 1) or pressure (2).
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// -1 when ln(K1/K2) changes sign across x2; x2 then holds the azeotrope and `maximum` whether it is a
// pressure maximum. err = -1 on failure (otherwise untouched); together with a found azeotrope it means
// that the bubble pressures at and beside it failed, so `maximum` was not written.
Flag IsBinaerAzeotrop(ProgramState& s, int16_t isoMode, double T, double p, double& x2, Flag& maximum,
                      int16_t& err);

// The same; in the activity-coefficient concept a sign change between liquids that lie in the mixing
// gap is passed over (it belongs to liquids that split, not to an azeotrope), and inGap says whether
// one was met. An azeotrope outside the gap is still found.
Flag IsBinaerAzeotrop(ProgramState& s, int16_t isoMode, double T, double p, double& x2, Flag& maximum,
                      int16_t& err, Flag& inGap);

}  // namespace mixtherm
