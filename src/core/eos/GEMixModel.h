// The activity-coefficient model inside a GE mixing rule (Wilson with the Porter term, NRTL, UNIQUAC):
// gE/(R T) of a phase and ln gamma of its components, each with its first and second temperature
// derivative at constant composition. Temperature enters only through the binary terms that
// CalcBinaryParamsA has left for the current temperature (aGEMixTau, aGEMixAlpha, aGEMixG and their DT,
// DT2 matrices); a function of derivative order m reads the terms of orders 0..m. UNIQUAC also reads r
// and q of the substance records.
//
// x is a composition table in the layout of aXPhase; only column col is read and the mole fractions are
// used as passed. A model code other than 1, 2, 9, and n = 0, give 0. Arguments that reach outside the
// tables (n above 10 or the matrices' size, a column or component x does not hold, k outside 1..n)
// give NaN, and so does a state the model has no value for (a logarithm of a sum that is not positive,
// a zero divisor): the mixing rule then fails instead of returning a number.
#pragma once

#include "base/ProgramState.h"
#include "core/eos/TJet.h"

namespace mixtherm {

double CalcGEMixGE(const ProgramState& s, const Array2D<double>& x, int col, int n, int model);
double CalcGEMixGEDT(const ProgramState& s, const Array2D<double>& x, int col, int n, int model);
double CalcGEMixGEDT2(const ProgramState& s, const Array2D<double>& x, int col, int n, int model);

double CalcGEMixLnGamma(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model);
double CalcGEMixLnGammaDT(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model);
double CalcGEMixLnGammaDT2(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model);

// gE/(R T) and ln gamma_k with both T-derivatives in one evaluation, for the mixing rule.
TJet GEMixGEJet(const ProgramState& s, const Array2D<double>& x, int col, int n, int model);
TJet GEMixLnGammaJet(const ProgramState& s, const Array2D<double>& x, int k, int col, int n, int model);

}  // namespace mixtherm
