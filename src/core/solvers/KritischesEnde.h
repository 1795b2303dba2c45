// The end of a binary's boiling and dew curves at the mixture critical point under the fugacity-coefficient
// concept. Near that point the bubble point at a given liquid composition stops existing (the curve turns
// there), so the trace leaves the composition as its variable: it steps in s = ln K1 - ln K2, which falls
// to 0 where both phases become one, with the pressure (at fixed T) or the temperature (at fixed p) free.
// The critical point is the limit s -> 0 of the trace; p (or T) and the mean composition are even in s,
// so the last states extrapolate to it in s^2.
#pragma once
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// One state of the two-phase binary: T/K, p/kPa and the fractions of mixture component 2 in the liquid
// and the vapour.
struct ZweiphasenZustand {
    double T = 0, p = 0, x2 = 0, y2 = 0;
};

struct KritischesEnde {
    std::vector<ZweiphasenZustand> punkte;  // the traced states after the start, towards the critical point
    ZweiphasenZustand kritisch;             // x2 = y2 there
    bool erreicht = false;                  // false: the trace broke off; `punkte` holds what it found
};

// Traces from `start` (a converged bubble point of a binary, nKomp = 2) at its fixed T (`isotherm`) or
// fixed p to the mixture critical point. `schrittX` limits the change in x and y between two states.
KritischesEnde VerfolgeKritischesEnde(ProgramState& s, bool isotherm, const ZweiphasenZustand& start,
                                      double schrittX);

// The point where the curve should hand over to the trace: s of a bubble point with the K-factors K1, K2.
double KritischAbstand(double K1, double K2);
// Below this |s| a bubble point lies close enough to the critical point for the trace to take over.
inline constexpr double kKritischUebergabe = 0.15;

// The bubble point of the binary liquid with the fraction x2 of component 2 at the T (`isotherm`) or p
// `fest`, from `start`, a converged bubble point of the same binary (another liquid, or another T or p):
// continued along the straight path in x and ln(T or p), each state by Newton's method on the equilibrium
// conditions from the secant's prediction, the step halved where a solve fails. Unlike substitution this
// converges up to the critical point. False when the continuation breaks off (the path leaves the
// two-phase states); otherwise the state in `ziel` and the phase volumes in vL, vV.
bool SetzeSiedepunktFort(ProgramState& s, bool isotherm, const ZweiphasenZustand& start, double x2,
                         double fest, ZweiphasenZustand& ziel, double& vL, double& vV);

// The state of the two-phase binary at the T (`isotherm`) or p `fest` whose distance from the mixture
// critical point, ln K1 - ln K2, is `abstand`, by Newton's method from `zustand`, an estimate of it, as the
// trace takes each of its states: near the critical point far better conditioned than a state of a given
// liquid. False when Newton's method does not settle (closer to the critical point than about 1e-4 it
// may not); otherwise the state in `zustand` and the phase volumes in vL, vV.
bool LoeseBeiAbstand(ProgramState& s, bool isotherm, double fest, double abstand, ZweiphasenZustand& zustand,
                     double& vL, double& vV);

// The bubble point of the binary liquid with the fraction x2 of component 2 at the T (`isotherm`) or p
// `fest` by Newton's method on the equilibrium conditions from `zustand`, an estimate of it (its T or p and
// y2; its x2 is not used), as a step along a curve is corrected. False when Newton's method does not
// settle on two phases within `passes` passes; otherwise the state in `zustand` and the phase volumes in
// vL, vV.
bool LoeseSiedepunkt(ProgramState& s, bool isotherm, double fest, double x2, ZweiphasenZustand& zustand,
                     double& vL, double& vV, int passes = 25);

}  // namespace mixtherm
