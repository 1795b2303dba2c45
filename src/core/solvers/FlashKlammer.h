// The flash of the activity-coefficient concept at a given vapour fraction, bracketed: the temperature
// (at p) or the pressure (at T) lies between the bubble and the dew point of the feed, where the vapour
// fraction of the isothermal flash runs from 0 to 1. The isothermal flash is a successive substitution
// on the K-factors with the Rachford-Rice sum solved on its whole interval (a negative flash), so the
// fraction runs on smoothly through both ends and regula falsi (Illinois) brackets it safely.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// The temperature (pressure false, fixed = p) or the pressure (pressure true, fixed = T) at which z
// splits into the vapour fraction etaV; 0 when the feed has no bubble or dew point there or a flash on
// the way fails. Leaves the liquid in aXWork, the vapour in aY, aGamma and aP0 at the result. TStart and
// yStart start the bubble point of the feed.
double FlashGammaPhiGeklammert(ProgramState& s, bool pressure, double fixed, double etaV,
                               const std::vector<double>& z, double& TStart,
                               const std::vector<double>& yStart);

// The isothermal flash at (T, p) by the same substitution, started from the K-factors of the feed as a
// liquid: the vapour fraction in [0, 1] with aXWork and aY, or -1 when the feed does not split there.
double FlashGammaPhiIsotherm(ProgramState& s, double T, double p, const std::vector<double>& z);

// Whether the liquid aXWork and the vapour aY are a split of z at etaV in equilibrium at (T, p): the
// balance, y = K x and sum K x = 1 within 1e-6. Leaves aGamma and aPhi of that liquid.
bool IstGleichgewichtGammaPhi(ProgramState& s, double T, double p, double etaV, const std::vector<double>& z);

}  // namespace mixtherm
