// Liquid molar volumes of the mixture's components from their liquid-density equations.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/ProgramState.h"

namespace mixtherm {

// aVL(1..nKomp) in dm3/mol at T. ok = -1 when every component got a molar volume, 0 when the call ended
// early; limitFlags(i) (resized to 0..nKomp when shorter) is the deviation of T from the equation's
// temperature limits, 0 inside them.
void CalcLiquidDensities(ProgramState& s, double T, std::vector<int16_t>& limitFlags, Flag& ok);

}  // namespace mixtherm
