// Saturated-liquid densities (as liquid molar volumes) and enthalpies of vaporization of pure
// components. T in K.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

enum class LiquidVolumeResult {
    Ok,
    AboveTcr,        // T is at or above the critical temperature of the density equation (or it has none)
    DensityTooSmall  // the equation gives a density below 1e-10 kg/m3, or none at all
};

// The liquid molar volume vL (m3/kmol) of component i at T from its density equation, and the
// deviation of T from the equation's limits (0 inside, or when a limit is missing). vL and limitFlag are
// written only for Ok. Reads nothing but component i, so it also serves the preview slot 0.
LiquidVolumeResult CalcLiquidMolarVolume(const ProgramState& s, int i, double T, float& vL,
                                         int16_t& limitFlag);

// Fills aVL(1..nKomp) at T. A component at or above its equation's Tcr gets aVL = 0 (no volume) and
// clears ok; the others are still evaluated. A density below 1e-10 clears ok and ends the call at once,
// leaving this and the later components as they were. limitFlags (sized to 0..nKomp when smaller) gets
// each evaluated component's deviation from its equation's limits.
void CalcLiquidDensities(ProgramState& s, double T, std::vector<int16_t>& limitFlags, Flag& ok);

// Enthalpy of vaporization of component i at T in J/mol, rounded to a whole number; 0 above the
// component's critical temperature and wherever the equation cannot be evaluated.
int32_t CalcEnthalpyOfVaporization(const ProgramState& s, int i, double T);

}  // namespace mixtherm
