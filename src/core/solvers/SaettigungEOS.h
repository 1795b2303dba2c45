// Standard starts and a guarded iteration for the equation-of-state phase equilibria of the
// fugacity-coefficient concept: used where the solvers' own start lands on the trivial solution (both
// phases alike), leaves the physical range or finds nothing. A result is taken only when the two phases
// really differ. SaettigungEOS refuses, as a failure, vectors or a state whose per-component arrays hold
// fewer components than the mixture.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Wilson's K-factor estimate from the critical data and acentric factors: ln K = ln(pc/p) +
// 5.373 (1 + omega) (1 - Tc/T).
void WilsonK(const ProgramState& s, double T, double p, std::vector<double>& K);

// Two phases at equilibrium that are not one phase twice: the liquid is the denser and the relative
// molar volumes differ by more than `tol`, which is to lie well above what the solver can leave behind at
// its convergence (the default suits iterations that settle to 1e-10 or better). The volumes, not the
// compositions, tell the phases apart: on the trivial solution both phases are one root of one
// composition, while at an azeotrope or in a dilute solution the compositions of two distinct phases
// may agree to any number of digits. An iteration that creeps onto the trivial solution stops a little
// short of it (methane / n-butane beyond the critical composition: volumes 2e-5 apart), so the default
// asks for a clear gap, still far below the gap of a bubble point near the critical point.
inline constexpr double kPhasenVerschieden = 1e-5;
inline constexpr double kVolumenVerschieden = 1e-3;
bool PhasesDiffer(double vL, double vV, double tol = kVolumenVerschieden);

// The saturation point of one phase of fixed composition: the liquid x for a bubble point, the vapour y
// for a dew point; the free variable is p at the fixed T (`pressure`) or T at the fixed p.
struct SaettigungsAufgabe {
    bool bubble;    // fixed liquid, incipient vapour; otherwise fixed vapour, incipient liquid
    bool pressure;  // solve for p at T = `fixed`; otherwise for T at p = `fixed`
    double fixed;
    // From Wilson's start alone, for a caller with its own way on where that start lands on the trivial
    // solution: the starts nearer the two-phase region iterate for hundreds of passes next to a critical
    // point, and mostly fail there too.
    bool nurWilsonStart = false;
};

// Solves from Wilson's start and, when that lands on the trivial solution or fails (and the task allows),
// from starts nearer the two-phase region. Returns the pressure (kPa) or temperature (K), or 0 when no point
// with two distinct phases is found. The incipient phase is left in `incipient`, K = phiL/phiV in K and the
// molar volumes (m3/kmol) in vL, vV.
double SaettigungEOS(ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest,
                     std::vector<double>& incipient, std::vector<double>& K, double& vL, double& vV);

// Isothermal flash of the feed z at (T, p) by successive substitution from Wilson's K-factors with the
// Rachford-Rice equation solved on each pass; when that finds no split, from the K-factors of a
// tangent-plane stability test of the feed. Returns the vapour fraction in (0, 1), the liquid in aXWork
// and the vapour in aY, or -1 when the feed does not split into two distinct phases.
double FlashEOSWilson(ProgramState& s, double T, double p, const std::vector<double>& z);

// A flash result that is one: x and y in equilibrium (ln(x phiL / y phiV) within kFlashToleranz), the
// feed's balance at the vapour fraction etaV, and two distinct phases.
inline constexpr double kFlashToleranz = 1e-6;
bool FlashIstGleichgewicht(ProgramState& s, double T, double p, double etaV, const std::vector<double>& z,
                           const std::vector<double>& x, const std::vector<double>& y);

// The pressure (`pressure`, at T = fixed) or temperature (at p = fixed) at which z splits into the vapour
// fraction etaV in (0, 1), by regula falsi on the isothermal flash between the feed's bubble point
// uBubble and dew point uDew. The phases are left in aXWork and aY; 0 when no such state is found.
double FlashEOSBeiAnteil(ProgramState& s, bool pressure, double fixed, double etaV,
                         const std::vector<double>& z, double uBubble, double uDew);

}  // namespace mixtherm
