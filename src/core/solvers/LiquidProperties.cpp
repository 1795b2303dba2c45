/*
 * Evaluates temperature correlations of pure components from the coefficient records in s.mix: the
 * liquid density, turned into a molar volume, and the enthalpy of vaporization.
 * CalcLiquidDensities walks through the mixture with CalcLiquidMolarVolume and stores the volumes
 * in s.res.aVL; the result code of each call decides whether the walk goes on. The enthalpy
 * function stands alone and changes no state.
 */
#include "core/solvers/LiquidProperties.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"
#include "core/solvers/PureNumerics.h"

namespace mixtherm {

LiquidVolumeResult CalcLiquidMolarVolume(const ProgramState& s, int i, double T, float& vL,
                                         int16_t& limitFlag) {
    if (!SlotExists(s, i)) return LiquidVolumeResult::AboveTcr;
    const RhoLRec& r = s.mix.aRhoLPar[i];
    // Negated so that a NaN Tcr is rejected too. Below Tcr the term 1 - T/Tcr is positive, as the
    // fractional powers need.
    if (!(ToSingle(T) < r.Tcr)) return LiquidVolumeResult::AboveTcr;
    double rho = 0;
    // An A of practically zero selects the power form; otherwise the polynomial applies, with its
    // cube-root term only for a nonzero G.
    if (std::fabs(r.A) <= 1e-6f) {
        rho = r.B / std::pow(static_cast<double>(r.C), 1 + std::pow(1 - T / r.Tcr, static_cast<double>(r.D)));
    } else {
        rho = r.A + r.B * T + r.C * T * T + r.D * T * T * T + r.E / (T + r.F);
        if (std::fabs(r.G) > 1e-6f) rho += r.G * std::pow(1 - T / r.Tcr, 1.0 / 3.0);
    }
    if (!(std::isfinite(rho) && rho >= 1e-10)) return LiquidVolumeResult::DensityTooSmall;
    vL = ToSingle(s.mix.aMolMasse[i] / rho);
    limitFlag = 0;
    if (r.TLo > 0 && r.THi > 0) {
        if (T < r.TLo) limitFlag = RangeDeviation(T, r.TLo);
        if (T > r.THi) limitFlag = RangeDeviation(T, r.THi);
    }
    return LiquidVolumeResult::Ok;
}

void CalcLiquidDensities(ProgramState& s, double T, std::vector<int16_t>& limitFlags, Flag& ok) {
    ok = kTrue;
    // Component numbers start at 1; n also stops at the end of aVL, so no write runs past it.
    const int n = std::min<int>(s.mix.nKomp, static_cast<int>(s.res.aVL.size()) - 1);
    if (n < 1) return;
    if (limitFlags.size() < static_cast<size_t>(n) + 1) limitFlags.resize(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        switch (CalcLiquidMolarVolume(s, i, T, s.res.aVL[i], limitFlags[i])) {
            case LiquidVolumeResult::Ok:
                break;
            case LiquidVolumeResult::AboveTcr:
                // No liquid here: no volume, rather than borrowing another component's density.
                s.res.aVL[i] = 0;
                limitFlags[i] = 0;
                ok = kFalse;
                break;
            case LiquidVolumeResult::DensityTooSmall:
                ok = kFalse;
                return;
        }
    }
}

int32_t CalcEnthalpyOfVaporization(const ProgramState& s, int i, double T) {
    if (!SlotExists(s, i)) return 0;
    if (ToSingle(T) > s.mix.aTc[i]) return 0;
    const HLVRec& r = s.mix.aDeltaHvPar[i];
    const double Tr = T / r.Tcr;
    const double h = r.A * std::exp(-r.alpha * Tr) *
                     std::pow(1 - Tr, r.beta + r.C * Tr + r.D * Tr * Tr + r.E * Tr * Tr * Tr);
    int32_t out = 0;
    return RoundToInt32(h, out) ? out : 0;
}

}  // namespace mixtherm
