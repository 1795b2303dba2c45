// The critical data of every pair of mixture components (cross data of the virial coefficients).
//
// STAND-IN until the virial coefficients are built: it computes nothing and reports err = -1, so
// that nobody takes the cross arrays for valid.
#pragma once
#include <cstdint>

#include "shell/ProgramState.h"

namespace mixtherm {

// Fills TcCross, PcCross and OmegaCross for all i <= j of 1..n; err = -1 when a component lacks what
// the cross data need.
void CalcCrossCriticalData(ProgramState& s, int16_t n, PairArray<double>& TcCross, PairArray<double>& PcCross,
                           PairArray<double>& OmegaCross, Flag& err);

}  // namespace mixtherm
