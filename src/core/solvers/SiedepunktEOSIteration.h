// The bubble-point iterations of the equation of state by successive substitution from a start, shared
// by the solvers of KFaktorenEOS and the searches and continuations that take over where they fail
// (SiedepunktEOS), and the check whether a binary's point they found is its bubble line's. Internal to the
// solvers.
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

// The relative gap between a phase's volume root and the middle root of its cubic (nRoots of them in r): 1
// where it is the only root. Below kWurzelNahe that root ends close by, at a spinodal of the phase.
inline constexpr double kWurzelNahe = 0.5;
inline double WurzelLuecke(const EosRoots& r, int nRoots, bool fluessig) {
    if (nRoots != 3) return 1;
    return fluessig ? (r[2] - r[1]) / r[2] : (r[3] - r[2]) / r[3];
}

// Whether the converged bubble point of the binary liquid x at the fixed T (`pressure`) or p, with the free
// variable u, the vapour y and the volumes vL and vV, is the one the bubble line passes through, judged at
// the point alone (SiedepunktEindeutig.cpp): both phases on their own sides of their isotherms and away
// from where their roots end, the vapour's sign of the slope of the bubble condition in u, and that by a
// margin which fails next to the mixture critical point. False says nothing about the point: the line
// decides then. `gleichesT` as in EvaluatePhasesEOS: the solver's last call of the mixing rule was at
// this T, nothing in the model changed since.
bool SiedepunktDerLinie(ProgramState& s, bool pressure, double fixed, double u, const std::vector<double>& x,
                        const std::vector<double>& y, double vL, double vV, bool gleichesT = false);

}  // namespace mixtherm::siedeeos
