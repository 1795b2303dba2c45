// The GE mixing rules of the attraction parameter: mixing-rule code 5 (reference pressure infinite, the
// Huron-Vidal form) and 6 (reference pressure zero with the Flory-Huggins term, the form of the
// predictive Soave-Redlich-Kwong rule). Both couple the cubic equation of state to the excess Gibbs
// energy of the activity-coefficient model inside the rule; b, c and d of the mixture are always mixed by
// the van der Waals rules and reach this rule through the cache CalcMixEOSParams fills.
#pragma once

#include "base/ProgramState.h"

namespace mixtherm {

// The mixture a (mode 0) or the partial quantity n (da/dn_k) of component k (any other mode), or its
// T-derivative of `order` (0..2; other orders give 0), by GE rule `rule` (6 reference pressure zero,
// every other code infinite) with model `geModel` inside, for the composition column `column` of X at T.
// eosCode 6 (c = d) takes its own form. Reads aEOSPar with its derivatives, the GE model's binary
// matrices of orders 0..order and the cache elements 0..order (aGEMixB.., aGEMixPartB..).
//
// NaN when the arguments reach outside the tables (n outside 1..10, column not 0 or 1, k outside 1..n in
// a partial call) and when the rule has no value for the state: a logarithm of a number that is not
// positive (b_i = 0 under rule 6, (u b + c)/(u b + d) <= 0), c_i = d_i or L = 0 under codes 3..5,
// b_i + c_i = 0 under code 6, an overflow. CalcMixEOSParams turns NaN into its failure.
double ApplyMixRuleGE(const ProgramState& s, int mode, int order, const Array2D<double>& X, int column, int k,
                      double T, int n, double eosCode, int rule, int geModel);

}  // namespace mixtherm
