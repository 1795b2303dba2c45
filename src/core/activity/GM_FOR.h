// The molar excess Gibbs energy gE/RT of a binary mixture as a function of x = x2, its derivatives with
// respect to x2 up to the sixth order and its limits at infinite dilution, for the models with binary
// parameters; and the derivatives of the ideal mixing term.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// Order n: -1 gives ln gamma1 at x2 -> 1, -2 and below ln gamma2 at x2 -> 0, 0 gE/RT, 1..6 the n-th
// derivative. P1..P4 by iGEModell: Wilson (1) Lambda12, Lambda21; NRTL (2) tau21, tau12, alpha; Redlich-
// Kister (4) A, B, C, D; UNIQUAC (9) ln tau21, ln tau12, ln(r2/r1), with q of iBinKomp1 and iBinKomp2.
// 0 for the ideal mixture (iGEModell <= 0), any other model, x outside 0..1 and n above 7.
double CalcGEDeriv(const ProgramState& s, int16_t n, double x, double P1, double P2, double P3, double P4);

// The n-th x-derivative of x ln x + (1 - x) ln(1 - x); 0 for n < 0 and for x <= 0 or x >= 1.
double CalcGMIdealDeriv(int16_t n, double x);

// The NRTL term T(k) = tau21 G21 (G21 - 1)^k / D1^(k+1) + tau12 G12 (1 - G12)^k / D2^(k+1); 0 for k < 0.
double CalcNrtlTermDeriv(int16_t k, double x, double P1, double P2, double P3);

}  // namespace mixtherm
