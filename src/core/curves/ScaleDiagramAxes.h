// The starting coordinate range of a new diagram: probes of the solvers at the pure components and a
// few mixtures, or fixed ranges where the quantity has natural bounds, written into the axis-range
// table; SelectAxisRange copies the requested type's pair into fXMin .. fYMax.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Rewrites slots 0 and 1 and the slots of the family of `code` at T (K) and p (kPa), with i and j the
// diagram's components. err is handed to the solvers and ends -1 when a boiling-temperature probe of the
// enthalpy-of-vaporization family failed.
void ScaleDiagramAxes(ProgramState& s, int16_t code, double T, double p, int16_t i, int16_t j,
                      std::vector<AchsenBereich>& table, int16_t& err);

// fXMin, fXMax, fYMin, fYMax from the slots of `code`; a code without a y slot keeps the y range.
void SelectAxisRange(ProgramState& s, int16_t code, const std::vector<AchsenBereich>& table);

}  // namespace mixtherm
