// The GE mixing rules of the attraction parameter (mixing-rule codes 5, p -> infinity, and 6, p -> 0).
//
// STAND-IN: the GE rules are not built yet. ApplyMixRuleGE refuses: it shows kGEMixRuleRefused once per
// application of the model settings (DimEOSBinaryArrays re-arms it) and returns NaN, so that
// CalcMixEOSParams fails instead of returning a number. The real rule replaces the body of this one
// procedure; its callers, arguments and the cache it reads (aGEMixB.., aGEMixPartB..) stay as they are.
#pragma once

#include "shell/ProgramState.h"

namespace mixtherm {

inline const char* const kGEMixRuleRefused =
    "The GE mixing rules are not available in this version.\r\n"
    "Please choose the van der Waals mixing rule (k(ij)).";

// The mixture a (mode 0) or the partial quantity n (da/dn_k) of component k (other modes), or its
// T-derivative of `order`, by GE rule `rule` with model `geModel` inside, for the composition column
// `column` of X at T. Reads aEOSPar with its derivatives, the GE model's binary matrices and the cache.
double ApplyMixRuleGE(ProgramState& s, int mode, int order, const Array2D<double>& X, int column, int k,
                      double T, int n, double eosCode, int rule, int geModel);

}  // namespace mixtherm
