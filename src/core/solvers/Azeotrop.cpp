#include "core/solvers/Azeotrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm {

namespace {

// Bubble point of aXBinaer at T (isoMode 1) or p; false when it failed. Tbubble: its temperature. Under
// the equation of state the march continues from the point before (`letzt`, its p or T, 0 for none, and
// its vapour in aY), along the bubble line that the first point, found without a start, lies on.
bool Bubble(ProgramState& s, int16_t isoMode, double T, double p, double& Tbubble, double& letzt) {
    const std::vector<double> x = s.res.aXBinaer;
    const bool weiter = s.model.bPhiPhiKonzept != kFalse && letzt > 0;
    const std::vector<double> yStart = weiter ? s.res.aY : std::vector<double>(x.size(), 0.0);
    double vL = 0, vV = 0;
    if (isoMode == 1) {
        int16_t iErr = 0;
        const double pb =
            CalcBubblePointPressure(s, T, x, weiter ? letzt : 0, yStart, s.res.aK, vL, vV, iErr);
        Tbubble = T;
        letzt = iErr == 0 ? pb : 0;
        // No bubble point (above the critical temperatures) leaves the K-factors of an earlier call.
        return iErr == 0 && pb > 0;
    }
    double TStart = weiter ? letzt : 0;
    int16_t dev = 0;
    Tbubble = CalcBubblePointTemperature(s, p, x, TStart, yStart, dev, s.res.aK, vL, vV);
    letzt = Tbubble;
    return Tbubble != 0;
}

// ln(K1/K2), false when it does not exist.
bool LnRelVolatility(const ProgramState& s, double& L) {
    const double K1 = s.res.aK[1], K2 = s.res.aK[2];
    if (K2 == 0 || !(K1 / K2 > 0)) return false;
    L = std::log(K1 / K2);
    return std::isfinite(L);
}

// Activity-coefficient concept: whether the liquids from x2 = a to b all lie in the mixing gap at T,
// where the bubble curve is that of liquids that split. The march's liquid and K-factors are kept.
bool ZwischenLiquidenImGap(ProgramState& s, double T, double a, double b) {
    if (s.model.bPhiPhiKonzept != kFalse) return false;
    const std::vector<double> x = s.res.aXBinaer, K = s.res.aK;
    StatusList failures;
    const bool inGap = IsInMixingGap_T(s, T, a, failures) != kFalse &&
                       (a == b || IsInMixingGap_T(s, T, b, failures) != kFalse);
    s.res.aXBinaer = x;
    s.res.aK = K;
    return inGap;
}

void SetBinary(ProgramState& s, double x2) {
    s.res.aXBinaer.assign(std::max<size_t>(3, static_cast<size_t>(s.mix.nKomp) + 1), 0.0);
    s.res.aXBinaer[1] = 1 - x2;
    s.res.aXBinaer[2] = x2;
}

}  // namespace

Flag IsBinaerAzeotrop(ProgramState& s, int16_t isoMode, double T, double p, double& x2, Flag& maximum,
                      int16_t& err) {
    Flag inGap = kFalse;
    return IsBinaerAzeotrop(s, isoMode, T, p, x2, maximum, err, inGap);
}

Flag IsBinaerAzeotrop(ProgramState& s, int16_t isoMode, double T, double p, double& x2, Flag& maximum,
                      int16_t& err, Flag& inGap) {
    inGap = kFalse;
    SetBinary(s, 0.001);
    double Tb = 0, Lprev = 0, letzt = 0;
    if (!Bubble(s, isoMode, T, p, Tb, letzt) || !LnRelVolatility(s, Lprev)) {
        err = -1;
        return kFalse;
    }
    x2 = 0;
    double h = 0.01;
    for (int pass = 1;; ++pass) {
        x2 += h;
        if (x2 >= 1 || x2 <= 0) return kFalse;
        SetBinary(s, x2);
        double L = 0;
        if (!Bubble(s, isoMode, T, p, Tb, letzt) || !LnRelVolatility(s, L)) {
            err = -1;
            return kFalse;
        }
        if (L == 0) L = 1e-10;
        const double r = Lprev / L;
        Lprev = L;
        if (r > 0) {
            // A march across the range takes 100 passes and each refinement at most 11 more.
            if (pass > 200) {
                err = -1;
                return kFalse;
            }
            continue;
        }
        // A change across liquids that split is no azeotrope: the march goes on beyond it.
        if (std::fabs(h) == 0.01 && ZwischenLiquidenImGap(s, Tb, x2 - h, x2)) {
            inGap = kTrue;
            continue;
        }
        h = -0.1 * h;
        if (std::fabs(h) > 1e-6 && pass <= 200) continue;
        if (pass > 200) {
            err = -1;
            return kFalse;
        }
        break;
    }
    if (ZwischenLiquidenImGap(s, Tb, x2, x2)) {
        inGap = kTrue;
        return kFalse;
    }
    // Pressure maximum: the bubble pressure beside the azeotrope is lower.
    std::vector<double> yNone(s.res.aXBinaer.size(), 0.0);
    double vL = 0, vV = 0;
    int16_t e1 = 0, e2 = 0;
    const std::vector<double> xAz = s.res.aXBinaer;
    const float pAz = static_cast<float>(CalcBubblePointPressure(s, Tb, xAz, 0, yNone, s.res.aK, vL, vV, e1));
    s.res.aXBinaer[1] += 0.02;
    s.res.aXBinaer[2] = 1 - s.res.aXBinaer[1];
    const std::vector<double> xSide = s.res.aXBinaer;
    const float pSide =
        static_cast<float>(CalcBubblePointPressure(s, Tb, xSide, 0, yNone, s.res.aK, vL, vV, e2));
    if (e1 != 0 || e2 != 0 || !(pAz > 0) || !(pSide > 0)) {
        // The azeotrope stands, but without both pressures its kind is unknown: the caller must not
        // read `maximum` as an answer.
        err = -1;
        return kTrue;
    }
    maximum = ToFlag(pSide < pAz);
    return kTrue;
}

}  // namespace mixtherm
