// Flash calculations of a feed z: the vapour fraction at (T, p), the temperature or the pressure at a
// given vapour fraction. The liquid is left in aXWork and the vapour in aY, both normalised.
// In the fugacity-coefficient concept a result is returned only when it is a split into two distinct
// phases in equilibrium; where the own iteration finds none, standard starts (Wilson's K-factors, a
// stability test of the feed, the direct dew-point iteration) are tried before failure is reported.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Vapour fraction eta = n(V)/n(feed) at (T, p), or -1 when the flash failed.
double CalcFlashEtaV(ProgramState& s, double T, double p, const std::vector<double>& z);

// Temperature (K) at which z splits into the vapour fraction etaV at p; 0 on failure. TStart and yStart
// start the bubble point of the feed.
double CalcFlashTemperature(ProgramState& s, double p, double etaV, const std::vector<double>& z, double& TStart,
                            const std::vector<double>& yStart);

// Pressure (kPa) at which z splits into the vapour fraction etaV at T; 0 on failure.
double CalcFlashPressure(ProgramState& s, double T, double etaV, const std::vector<double>& z);

}  // namespace mixtherm
