// Binary interaction terms of the equation-of-state mixing rules at one temperature, from the active
// parameter set of the binary store. Each call computes one T-derivative order (0 the value, 1 the first,
// 2 the second derivative) and writes only that order's matrices; every element it does not name keeps
// its contents. Temperature functions are a + b t + c t^2 with t = T - 273.15.
//
// The terms are read only from the sets of the fugacity-coefficient concept (5..11). The sets 1..4 hold
// the activity-coefficient models' parameters and the virial k(ij): they mean nothing to a cubic mixing
// rule, so a cubic vapour-phase correction of the activity-coefficient concept mixes with zero terms
// (k(ij) = 0) rather than with another model's numbers.
//
// The energies of the GE-rule sets (5, 6, 8) are used as E/R in K, converted from the unit each pair
// records in aParEinheit; a pair held dimensionless gives the model's quantity itself (Lambda or tau).
#pragma once

#include "core/models/BinaerSpeicher.h"
#include "base/ProgramState.h"

namespace mixtherm {

// GE models inside a GE mixing rule (iGEMixRuleModell).
inline constexpr int kGEMixWilson = 1, kGEMixNRTL = 2, kGEMixUNIQUAC = 9;

// The terms of parameter a for mixing-rule code `code`: 1, 2 k(ij) into aKijA; 3 the asymmetric pair into
// aBinTerm; 4 k, l, m into aMixK, aBinTerm, aMixM; 5, 6 the binary terms of GE model `geModel` (Wilson
// Lambda with the Porter coefficient, NRTL tau, alpha, G, UNIQUAC tau). Other codes write nothing.
void CalcBinaryParamsA(ProgramState& s, int order, double T, int n, int code, int geModel);

// The binary corrections of b, c and d (aKijB, aKijC, aKijD families), whatever the mixing rule.
void CalcBinaryParamsB(ProgramState& s, int order, double T, int n);
void CalcBinaryParamsC(ProgramState& s, int order, double T, int n);
void CalcBinaryParamsD(ProgramState& s, int order, double T, int n);

}  // namespace mixtherm
