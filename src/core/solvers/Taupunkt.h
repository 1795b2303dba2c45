// Dew points of a vapour in the activity-coefficient concept; the first drop's liquid is left in aXWork.
// Both return 0 on failure, also for a vapour or a state's per-component array that holds fewer
// components than the mixture.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Dew-point pressure (kPa) of the vapour y at T; the vapour pressures at T must be in aP0 already.
double CalcDewPointPressure(ProgramState& s, double T, const std::vector<double>& y);

// Dew-point temperature (K) of the vapour y at p; TStart below 1 means none.
double CalcDewPointTemperature(ProgramState& s, double p, const std::vector<double>& y, double TStart);

}  // namespace mixtherm
