// Flash calculations of a feed z: the vapour fraction at (T, p), the temperature or the pressure at a
// given vapour fraction. The liquid is left in aXWork and the vapour in aY, both normalised.
// In the fugacity-coefficient concept a result is returned only when it is a split into two distinct
// phases in equilibrium; where the own iteration finds none, standard starts (Wilson's K-factors, a
// stability test of the feed, the direct dew-point iteration) are tried before failure is reported.
// In the activity-coefficient concept the secant iteration's result stands when it is a split at the
// given vapour fraction; otherwise the fraction is bracketed between the bubble and the dew point of the
// feed. A binary liquid that lies in a mixing gap is reported by the status, not as a result. A feed, a
// start vapour or a state's per-component array that holds fewer components than the mixture is refused
// as a failure (status code -1).
#pragma once
#include <vector>

#include "base/ProgramState.h"
#include "base/Status.h"

namespace mixtherm {

// The status code of a flash of the activity-coefficient concept whose liquid would split into two
// liquids: the one-liquid split found there is no result.
inline constexpr int16_t kFlashInMischungsluecke = 1;

// Vapour fraction eta = n(V)/n(feed) at (T, p), or -1 when the flash failed.
double CalcFlashEtaV(ProgramState& s, double T, double p, const std::vector<double>& z);

// Temperature (K) at which z splits into the vapour fraction etaV at p; 0 on failure, with the status
// kFlashInMischungsluecke when the liquid lies in a mixing gap. TStart and yStart start the bubble point
// of the feed.
double CalcFlashTemperature(ProgramState& s, double p, double etaV, const std::vector<double>& z,
                            double& TStart, const std::vector<double>& yStart);
double CalcFlashTemperature(ProgramState& s, double p, double etaV, const std::vector<double>& z,
                            double& TStart, const std::vector<double>& yStart, Status& status);

// Pressure (kPa) at which z splits into the vapour fraction etaV at T; 0 on failure, with the status as
// for the temperature.
double CalcFlashPressure(ProgramState& s, double T, double etaV, const std::vector<double>& z);
double CalcFlashPressure(ProgramState& s, double T, double etaV, const std::vector<double>& z,
                         Status& status);

}  // namespace mixtherm
