// Liquid-liquid equilibrium of the diagram's binary: the mixing-gap test on the curvature of GM(x2),
// spinodal points, the binodal by the common tangent, and the three-phase temperature at a pressure.
// Messages come back as text (empty: none) and failed activity coefficients as statuses appended to
// `failures`, one per failed gap test; the callers show them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"
#include "base/Status.h"

namespace mixtherm {

// -1 when GM has a region of negative curvature at T.
Flag IsMixingGap_T(ProgramState& s, double T, StatusList& failures);

// -1 when the binary liquid with the fraction x2 of component 2 lies in the mixing gap at T: between the
// two liquids of the binodal or, where the binodal cannot be found, where GM curves downwards. Leaves
// aGamma and aXBinaer as the gap test's own compositions left them.
Flag IsInMixingGap_T(ProgramState& s, double T, double x2, StatusList& failures);

// Mode 1: the gap test at T; mode 2: anywhere on the temperature axis from yMin to yMax (display
// units); other modes: 0.
Flag IsMixingGapInTRange(ProgramState& s, int16_t mode, double T, float yMin, float yMax,
                         StatusList& failures);

void FindSpinodalPoints(ProgramState& s, double T, double& xSp1, double& xSp2, std::string& message,
                        StatusList& failures);

void CalcMixingGapStartValues(ProgramState& s, double T, double& x1, double& x2, Flag& ok,
                              StatusList& failures);

// Newton search of the x at which the order-th derivative of GM equals m; not converged (x = 0) also
// when the activity coefficients fail on the way.
void FindTangentPoint(ProgramState& s, double T, double m, double& x, double tol, Flag& converged,
                      int16_t order);

// The binodal x', x'' at T; both starts 0 choose them automatically. A chord slope that has not settled
// after 500 passes is reported as "calculation failed (no convergence)".
void CalcBinodal_T(ProgramState& s, double T, double x1Start, double x2Start, Flag& gap, double& x1,
                   double& x2, std::string& message, StatusList& failures);

// The first temperature of [TMin, TMax] with a gap and, when threePhase, the three-phase temperature
// at p with its two liquids. The three-phase search stops with a message when a binodal or a
// bubble point on its way fails or when 200 secant passes have not converged.
void CalcLLEAtPressure(ProgramState& s, double p, Flag& gap, double TMin, double TMax, double& T, double& x1,
                       double& x2, std::vector<double>& K, bool threePhase, std::string& message,
                       StatusList& failures);

}  // namespace mixtherm
