// Saturation of a pure component by the equal-area rule of its cubic equation of state: at the
// saturation pressure the loop of the isotherm between the liquid and the vapour volume encloses equal
// areas above and below the pressure.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// Equal-area residual F = (A_V + A_L)/(A_V - A_L) of the three roots in aEosRoots (liquid, middle,
// vapour) at (T, p): 0 at saturation, > 0 when p lies below the saturation pressure of T. F = 0 when the
// two areas are equal within 1e-12. On a fault (a root at or below b ...) iErr = -1 and the result is 0;
// iErr is not written otherwise.
double CalcEqualAreaResidual(const ProgramState& s, double T, double p, double a, double b, double c,
                             double d, int16_t& iErr);

// Saturation pressure of component i at T, kPa, from its parameters a, b, c, d at T (aEOSPar(i, 1..4)
// after CalcEOSParamsAtT(T)). pStart <= 1e-5 lets the procedure choose its start. 0 when T (in single
// precision) is at or above Tc(i) or when the iteration fails. F: the residual of the last three-root
// pass. The root searches use aEosRoots.
double CalcSatPressureEOS(ProgramState& s, int i, double T, double pStart, double a, double b, double c,
                          double d, double& F);

// Saturation temperature of component i at p, K. TStart = 0 lets the procedure choose its start. 0 when
// p (in single precision) is at or above pc(i) or when the iteration fails. F as above. Leaves aEOSPar at
// the last temperature tried.
double CalcSatTemperatureEOS(ProgramState& s, int i, double p, double& F, double TStart);

// Saturation pressure of component i at T with the coexisting volumes: roots[1] the saturated liquid,
// roots[3] the saturated vapour volume (m3/kmol). At T = Tc both are the critical volume of the equation
// of state and the result is pc. pStart is the start pressure, the vapour pressure of the component's own
// equation when it has one; below 1e-6 the procedure chooses its start. On failure iErr = -1 (not written
// otherwise; the caller sets 0 before) and the result is 0, or the last pressure when the pass limit or a
// stagnating step ended the iteration. Leaves aEOSPar at T.
double CalcSatVolumesEOS(ProgramState& s, int i, double T, double pStart, EosRoots& roots, int16_t& iErr);

}  // namespace mixtherm
