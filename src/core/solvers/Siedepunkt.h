// Bubble points of a liquid: the pressure at a temperature and the temperature at a pressure. Both
// return 0 when there is no result; callers drop such a point. A call whose vectors or the state's
// per-component arrays hold fewer components than the mixture (or no mixture) fails so too, with
// iErr = -1 where there is one.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Bubble-point pressure (kPa) of the liquid x at T. pStart, yStart, vL and vV carry the previous point
// along a curve (pStart <= 0 and yStart[1] = 0 mean none; yStart may be aY itself). Leaves aGamma, aPhi,
// K and aY. iErr = -1 when an iteration failed; 0 with result 0 when there is simply no bubble point.
// Under the equation of state a binary's point without a start is the one its bubble line passes through
// (KFaktorenEOS).
double CalcBubblePointPressure(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                               const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                               double& vV, int16_t& iErr);

// Bubble-point temperature (K) of the liquid x at p; TStart below 1 means none (the equation-of-state
// branch writes its own estimate back). `deviation` reports the vapour-pressure range deviation.
double CalcBubblePointTemperature(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                                  const std::vector<double>& yStart, int16_t& deviation,
                                  std::vector<double>& K, double& vL, double& vV);

// The first component whose mole fraction is exactly 1, or 0.
int PureComponent(const ProgramState& s, const std::vector<double>& x);

}  // namespace mixtherm
