// The one entry through which an equation-of-state calculation of a mixture obtains the parameters of a
// phase: pure-component parameters at T, binary terms at T, and the mixing rules.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// Mixing-rule codes of the attraction parameter a (iMixRule).
inline constexpr int kMixVdWArith = 1, kMixVdWGeom = 2, kMixVdWAsym = 3, kMixVdWKLM = 4, kMixGEInf = 5,
                     kMixGEZero = 6;

// Mixture parameters a, b, c, d of the composition in column `column` (0 liquid, 1 vapour) of X at T, and
// the partial quantities n (d theta/d n_k) of every component k = 1..n into element (k, column) of PartA..
// PartD (the other column is not touched); order 1 and 2 give the first and second T-derivatives at
// constant composition instead. b, c, d are always mixed by the arithmetic mean with their binary
// corrections; a by mixRule: 1..4 van der Waals rules, 5 and 6 the GE rules (model geModel inside).
//
// Orders 1 and 2 rely on the calls of the lower orders just before, on the same T, composition and
// column (the binary terms and the GE cache of a higher order use those of the lower ones).
//
// Returns 0, or -1 when the phase has no parameters: an unknown equation-of-state code (eosCode not 3..6),
// mixing rule or GE model, an order outside 0..2, T < 1e-6, n outside 1..min(10, nKomp), tables that do
// not hold n components or the column, a GE rule without a value for the state, or a result that is not a
// finite number (the binary factor of a composition-dependent rule with no defined value, a negative product
// under the geometric mean ...). The outputs then hold whatever had been written.
//
// `tablesCurrent`: the caller's promise that the previous call had the same T, order, n, equation, mixing
// rule and GE model, with no parameter changed since; the pure-component and binary tables at T are then
// reused instead of being computed again (the iterations at a fixed T call this once per phase and pass).
int16_t CalcMixEOSParams(ProgramState& s, int order, const Array2D<double>& X, double T, double eosCode,
                         int mixRule, int geModel, int n, int column, double& a, double& b, double& c,
                         double& d, Array2D<double>& PartA, Array2D<double>& PartB, Array2D<double>& PartC,
                         Array2D<double>& PartD, bool tablesCurrent = false);

}  // namespace mixtherm
