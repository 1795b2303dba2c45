// The one entry through which solvers, diagrams and single-point calculations get activity coefficients.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Activity coefficients gamma(1..nKomp) at T (K) and x(1..nKomp) by the model iGEModell: 0 ideal mixture
// (all 1, x untouched), 1 Wilson, 2 NRTL, 4 Redlich-Kister, 9 UNIQUAC, 20 modified UNIFAC (Dortmund),
// 21 UNIFAC. For every model but the ideal one, x below 0 or above 1 is clamped in the caller's array.
// err: 0 on success, -1 when the model fails or no model of these is chosen. bDatenGeaendert is cleared
// after every UNIFAC call, whatever its outcome.
void CalcActivityCoefficients(ProgramState& s, double T, std::vector<double>& x, std::vector<double>& gamma,
                              int16_t& err);

}  // namespace mixtherm
