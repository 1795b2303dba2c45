// What the pure-component vapour pressures need of the cubic equations of state in the
// fugacity-coefficient concept.
//
// STAND-IN: the equations of state are not built yet. Until they are, CalcEOSParamsAtT only makes sure
// that aEOSPar covers the components, and CalcSatPressureEOS reports failure (0) for every component.
#pragma once
#include <cstdint>

#include "shell/ProgramState.h"

namespace mixtherm {

// Fills aEOSPar(i, 1..4) with a(T), b, c and d of every mixture component at T; nothing when T < 1e-6.
void CalcEOSParamsAtT(ProgramState& s, double T);

// Saturation pressure (kPa) of pure component i at T by the equal-area rule with the component's
// parameters a, b, c, d at T; a start pressure of 1e-5 kPa or less lets the routine choose its own.
// 0 when T is at or above the component's critical temperature or the iteration fails.
double CalcSatPressureEOS(ProgramState& s, int16_t i, double T, double pStart, double& a, double& b,
                          double& c, double& d, double& residual);

}  // namespace mixtherm
