// The bubble-point iterations of the equation of state by successive substitution from a start, shared
// by the solvers of KFaktorenEOS and the searches and continuations that take over where they fail
// (SiedepunktEOS). Internal to the solvers.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::siedeeos {

// The bubble pressure of x at T from pStart (below 1e-5: its own start) and the vapour yStart (aY ends
// as the vapour); 0 on the trivial solution; iErr -1 when the iteration fails. A pure component gives
// its saturation pressure and, in a binary, the other's K at infinite dilution. More than `passes` passes
// are a failure.
inline constexpr int kDruckPasses = 500, kTemperaturPasses = 400;
double BubblePressureIteration(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                               const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                               double& vV, int16_t& iErr, int passes = kDruckPasses);
// The bubble temperature of x at p from TStart (below 1: its own start, written back); 0 when none.
double BubbleTemperatureIteration(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                                  const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                                  double& vV, int passes = kTemperaturPasses);

}  // namespace mixtherm::siedeeos
