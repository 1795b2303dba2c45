// The K-factors of CalcKValues without the check of its vectors at the entry: for the passes of the
// solvers, which checked theirs once where they were called. Internal to the solvers.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::kfaktoren {

void KWerte(ProgramState& s, double T, double p, const std::vector<double>& x, std::vector<double>& K,
            std::vector<double>& y, int16_t& err);

}  // namespace mixtherm::kfaktoren
