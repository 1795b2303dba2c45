// The equation-of-state side of the phase-equilibrium solvers: saturated and mixture fugacity
// coefficients with one cubic equation of state. The bubble-point solvers refuse, as a failure, vectors
// or a state whose per-component arrays hold fewer components than the mixture.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"
#include "core/solvers/KritischesEnde.h"

namespace mixtherm {

// A vector with a slot for each component of the mixture (0..nKomp), all 0.
inline std::vector<double> KompNullen(const ProgramState& s) {
    return std::vector<double>(static_cast<size_t>(s.mix.nKomp) + 1, 0.0);
}

// phiSat(i) of the components with p0 > 0 at T with equation `eosCode`; err -1 when a root search fails.
void PhiSatEOS(ProgramState& s, double T, int16_t eosCode, std::vector<double>& phiSat, int16_t& err);

// phiV(i) in the vapour y at (T, p) with equation `eosCode` (van der Waals rule with k(ij)); vV the vapour
// volume; err 1 when the root search fails.
void PhiVaporEOS(ProgramState& s, double T, double p, int16_t eosCode, const std::vector<double>& y,
                 std::vector<double>& phiV, double& vV, int16_t& err);

// Both phases with the mixture's equation of state and mixing rule: x into column 0 and y into column 1
// of aXPhase, the liquid root (seeded by vL) and the vapour root (seeded by vV), phiL and phiV of every
// component. False when a root search or the mixing rule fails. `gleichesT`: the call before was at the same
// T with nothing changed in the model since (a pass of an iteration at fixed T), so the tables at T are
// reused.
bool EvaluatePhasesEOS(ProgramState& s, double T, double p, const std::vector<double>& x,
                       const std::vector<double>& y, std::vector<double>& phiL, std::vector<double>& phiV,
                       double& vL, double& vV, bool gleichesT = false);

// The fugacity-coefficient branches of the bubble-point solvers (arguments as theirs). A start the caller
// gives (pStart or TStart; a vapour alone steers the iteration, but is none) is iterated from first, and
// its result stands when it has two distinct phases, else that of the search from Wilson's start
// (SaettigungEOS): the caller continues along its own path. Without a start, or where both fail, a
// binary's point is the one its bubble line passes through, as the curves reach it from the pure
// components (Siedelinie): where the equations have several solutions, that one; near the mixture critical
// point, from the trace to that point; never one whose phases are alike. Without a start the iteration
// from its own start and the search from Wilson's start come first, and their point stands where it shows
// itself to be the line's (siedeeos::SiedepunktDerLinie); the line is traced where it does not. A mixture
// of more components is iterated from the own start and, where that fails or gives both phases alike,
// searched from Wilson's start.
double BubblePressureEOS(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                         const std::vector<double>& yStart, std::vector<double>& K, double& vL, double& vV,
                         int16_t& iErr);
// The substitution of BubblePressureEOS alone, from the caller's start, without the searches that
// follow where it fails: for a sweep that continues from its own last bubble point instead. 0 unless it
// gives two distinct phases within `passes` passes (0: the iteration's own limit).
double BubblePressureEOSSubstitution(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                                     const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                                     double& vV, int16_t& iErr, int passes = 0);
// The same for the bubble temperature at p from TStart (>= 1).
double BubbleTemperatureEOSSubstitution(ProgramState& s, double p, const std::vector<double>& x,
                                        double TStart, const std::vector<double>& yStart,
                                        std::vector<double>& K, double& vL, double& vV, int passes = 0);
// The same at p; TStart below 1 means none, and the iteration at the liquid writes its own estimate back
// where it runs.
double BubbleTemperatureEOS(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                            const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                            double& vV);

// The bubble point of x at the fixed T (`pressure`) or p searched without a start: from Wilson's start
// (SaettigungEOS) and, at fixed p, from the same liquid at a lower pressure, continued in p
// (`fortsetzen`; the far dearer of the two). Its vapour into aY; 0 when none finds two distinct phases.
double SiedepunktAmOrt(ProgramState& s, bool pressure, double fixed, const std::vector<double>& x,
                       std::vector<double>& K, double& vL, double& vV, bool wilson = true,
                       bool fortsetzen = true);

// Where a binary's curve begins at fixed T (`pressure`) or p: the pure component `rein` (1 or 2) at its
// saturation, with a trace of the other in the liquid and the vapour that trace makes at infinite dilution;
// vL and vV the molar volumes of its liquid and vapour. False when the pure component does not boil there
// (above its critical point) or its K cannot be formed.
bool BinaerReinerRand(ProgramState& s, bool pressure, double fixed, int rein, ZweiphasenZustand& start,
                      double& vL, double& vV);

}  // namespace mixtherm
