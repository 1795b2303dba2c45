// Modified UNIFAC (Dortmund): activity coefficients from the components' group strings and the
// current parameter file MODUNIF*.PAR of the program folder; and the NRTL gamma step.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Activity coefficients at T (K) and x (slots 1..nKomp, not changed) into gamma, which is re-created
// as 0..nKomp, all 0, first. While bDatenGeaendert is set, the group strings are decoded and the
// parameter file is loaded again (the flag itself is left for the caller to clear). T = 0 is taken as
// 300 K. err: 0 on success, -1 on a file error (every gamma 0) or when the core fails.
void CalcModUnifGamma(ProgramState& s, double T, const std::vector<double>& x, std::vector<double>& gamma,
                      int16_t& err);

// Read sModUnifDatei into the tables; err = -1 on any error, unchanged on success. Tables that hold
// the same bytes read whole in the same layout are kept as they are. The first reads the
// older layout of "MODUNIF4B.PAR" (subgroups 0..120, main group in columns 36-38), the second every other
// file (subgroups 0..300, main group in columns 37-39).
void LoadModUnif4BPar(ProgramState& s, int16_t& err);
void LoadModUnifPar(ProgramState& s, int16_t& err);

// The model itself for n components: 0 success; -2 a component marked without groups (subgroup 199),
// a missing interaction parameter, a subgroup the file does not list, or an arithmetic fault; -3 T <= 0.
// With rebuild set, the group set-up is made anew from the decoded strings; otherwise the last one is
// used (and a failed one keeps failing).
int16_t CalcModUnifCore(ProgramState& s, int n, Flag rebuild, double T, const std::vector<double>& x,
                        std::vector<double>& gamma);

// NRTL gamma step (the parameter step CalcNrtlTauG is in NWU): gamma(1..n) from tau and G at x. err = -1
// and every gamma 1 when some ln gamma reaches 20 or is no number.
void CalcNrtlGamma(ProgramState& s, double T, const std::vector<double>& x, std::vector<double>& gamma,
                   const PairArray<double>& tau, const PairArray<double>& G, int16_t& err);

}  // namespace mixtherm
