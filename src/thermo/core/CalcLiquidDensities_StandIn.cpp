// STAND-IN for the liquid-density correlation, which is built with the pure-component properties: it
// keeps the molar volumes that aVL holds and reports ok when every component has a positive one there,
// so that the Wilson model can be used and tested before the correlation exists. Delete this file when
// the real CalcLiquidDensities arrives.
#include "thermo/core/CalcLiquidDensities.h"

namespace mixtherm {

void CalcLiquidDensities(ProgramState& s, double /*T*/, std::vector<int16_t>& limitFlags, Flag& ok) {
    const int n = s.mix.nKomp;
    ok = kTrue;
    if (n < 1) return;
    if (limitFlags.size() <= static_cast<size_t>(n)) limitFlags.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        limitFlags[static_cast<size_t>(i)] = 0;
        if (static_cast<size_t>(i) >= s.res.aVL.size() || !(s.res.aVL[static_cast<size_t>(i)] > 0)) {
            ok = kFalse;
            return;
        }
    }
}

}  // namespace mixtherm
