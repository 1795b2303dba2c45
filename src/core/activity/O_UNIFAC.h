// Original UNIFAC: activity coefficients from the components' group strings and the current parameter
// file OUNIF*.PAR of the program folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Activity coefficients at T (K) of the components whose group strings are groups(1..nKomp), at x(1..nKomp),
// into gamma(1..nKomp). A mole fraction of exactly 0 is replaced by 1E-10 in the caller's x. While
// bDatenGeaendert is set the parameter file is read again (the caller clears the flag). err: 0 on
// success; -1 after a file error, for T <= 0 or an arithmetic fault (gamma untouched or written as far
// as the calculation got), and when interaction parameters are missing (gamma written all the same).
void CalcOUnifGamma(ProgramState& s, const std::vector<std::string>& groups, float T, std::vector<double>& x,
                    std::vector<double>& gamma, int16_t& err);

// Read the current file into the tables; err = -1 on any error, unchanged on success. Tables that hold
// the same bytes read whole in the same layout are kept as they are. The first reads
// "OUNIF1.PAR" (eight-value records, R in columns 19-26, Q in 29-35); the second sOUnifDatei (eight-value
// records for "OUNIF6.PAR", four-value records otherwise; R in columns 19-25, Q in 28-34).
void LoadOUnif1Par(ProgramState& s, int16_t& err);
void LoadOUnifPar(ProgramState& s, int16_t& err);

}  // namespace mixtherm
