/*
 * Solves the bubble-point condition, the sum of p0 x gamma / Phi equal to p, for p at a given T or
 * for T at a given p. Both solvers check the vectors first, pass the work to the equation-of-state
 * routines if bPhiPhiKonzept is set, answer a pure component directly and iterate only for real
 * mixtures. The iterations share s.res: the property and K-value calls write into it and the sums
 * read aP0, aGamma and aPhi back, so those calls must come before each sum. One ProgramState
 * therefore cannot serve two solves at once.
 */
#include "core/solvers/Siedepunkt.h"

#include <cmath>

#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/KFaktorenIntern.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/SaturationBracket.h"
#include "core/solvers/VaporPressure.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

int PureComponent(const ProgramState& s, const std::vector<double>& x) {
    // Components count from 1, which leaves 0 free to mean none. The comparison is exact, so a
    // fraction of 0.9999999 still goes through the mixture iteration.
    for (int i = 1; i <= s.mix.nKomp; ++i)
        if (x[i] == 1.0) return i;
    return 0;
}

namespace {

// p = sum of p0 x gamma / Phi: the bubble pressure for fixed corrections.
double RaoultSum(const ProgramState& s, const std::vector<double>& x) {
    double p = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) p += s.res.aP0[i] * x[i] * s.res.aGamma[i] / s.res.aPhi[i];
    return p;
}

double BubblePressureGammaPhi(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                              std::vector<double>& K, int16_t& iErr) {
    const int n = s.mix.nKomp;
    // pStart is not the first iterate: pass 1 replaces it with the sum for Phi = 1, and it enters
    // only that pass's convergence test.
    double p = pStart > 0 ? pStart : 0;
    for (int i = 1; i <= n; ++i) s.res.aPhi[i] = 1.0;
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, T, e, dev);
    std::vector<double> xc(x.begin(), x.begin() + n + 1);
    CalcActivityCoefficients(s, T, xc, s.res.aGamma, e);
    if (e != 0) {
        iErr = -1;
        return 0;
    }
    // The vapour corrections depend on p: successive substitution, 50 passes and one more.
    int pass = 0;
    bool failed = false;
    for (;;) {
        ++pass;
        const double pOld = p;
        p = RaoultSum(s, x);
        // Stops before p becomes a divisor in the test below or an input to the K-values.
        if (p == 0 || !std::isfinite(p)) {
            failed = true;
            break;
        }
        int16_t ek = 0;
        kfaktoren::KWerte(s, T, p, x, K, s.res.aY, ek);
        if (ek != 0) {
            failed = true;
            break;
        }
        // The tolerance is relative: at 100 kPa the change must fall below 0.001 kPa. Reaching
        // pass 51 counts as failure below, even if that pass meets the tolerance.
        if (std::fabs((p - pOld) / p) < 1e-5 || pass > 50) break;
    }
    if (failed || pass > 50) {
        iErr = -1;
        return 0;
    }
    // K and aY must belong to the returned pressure; a failure here leaves them neutral.
    int16_t ek = 0;
    kfaktoren::KWerte(s, T, p, x, K, s.res.aY, ek);
    if (ek != 0) {
        iErr = -1;
        return 0;
    }
    return p;
}

}  // namespace

double CalcBubblePointPressure(ProgramState& s, double T, const std::vector<double>& x, double pStart,
                               const std::vector<double>& yStart, std::vector<double>& K, double& vL,
                               double& vV, int16_t& iErr) {
    iErr = 0;
    if (!HaltenMischung(s, x, yStart, K)) {
        iErr = -1;
        return 0;
    }
    if (T == 0) return 0;
    // At or above the largest critical temperature the result is 0 with iErr still 0, meaning no
    // bubble point rather than a failure. A dTcMax below 1e-11 switches this limit off.
    if (T >= s.mix.dTcMax && s.mix.dTcMax >= 1e-11) return 0;
    if (s.model.bPhiPhiKonzept != kFalse) return BubblePressureEOS(s, T, x, pStart, yStart, K, vL, vV, iErr);
    // With a single component the bubble pressure is its vapour pressure, so nothing is iterated;
    // KWerte only fills K and aY for it.
    if (const int i = PureComponent(s, x)) {
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, T, e, dev);
        const double p = s.res.aP0[i];
        if (e != 0) return p;
        kfaktoren::KWerte(s, T, p, x, K, s.res.aY, e);
        return e != 0 ? 0 : p;
    }
    return BubblePressureGammaPhi(s, T, x, pStart, K, iErr);
}

namespace {

// 1 - sum of p0 x gamma / (p Phi): zero at the bubble point.
double BubbleResidual(const ProgramState& s, double p, const std::vector<double>& x) {
    // Negative when T is too high for p: if the p0 x gamma / Phi terms add up to 110 at p = 100,
    // the result is 1 - 1.1 = -0.1.
    double sum = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) sum += s.res.aP0[i] * x[i] * s.res.aGamma[i] / (p * s.res.aPhi[i]);
    return 1.0 - sum;
}

// Newton iteration with a forward-difference slope over the previous step.
double BubbleTemperatureGammaPhi(ProgramState& s, double p, const std::vector<double>& x, double T,
                                 int16_t& deviation, std::vector<double>& K) {
    // dT is both the probe distance for the slope and the last step taken. Pass 1 has no earlier
    // step, so it simply moves T by this 0.5.
    double dT = 0.5;
    int pass = 0;
    for (;;) {
        ++pass;
        const double Told = T;
        int16_t e = 0, ek = 0;
        CalcPureProperties(s, T, e, deviation);
        if (e != 0) return 0;
        kfaktoren::KWerte(s, T, p, x, K, s.res.aY, ek);
        if (ek != 0) return 0;
        const double F1 = BubbleResidual(s, p, x);
        CalcPureProperties(s, T + dT, e, deviation);
        if (e != 0) return 0;
        // With a wide probe F2 keeps the corrections KWerte left at T; once steps are below 0.08 K
        // they are recomputed at T + dT, so that the slope near the solution includes their
        // change.
        if (std::fabs(dT) < 0.08) {
            kfaktoren::KWerte(s, T + dT, p, x, K, s.res.aY, ek);
            if (ek != 0) return 0;
        }
        const double F2 = BubbleResidual(s, p, x);
        // Example: F1 = 0.02, F2 = 0.01 and dT = 0.5 give a new step of -0.02 * 0.5 / -0.01 = 1.0.
        // Equal residuals have no slope, and the fixed 0.5 avoids dividing by zero.
        if (pass >= 2) dT = F2 == F1 ? 0.5 : -F1 * dT / (F2 - F1);
        T += dT;
        if (!std::isfinite(T)) return 0;
        // Tested before the pass limit, so a 21st pass may still converge.
        if (std::fabs(T - Told) < 2e-4) break;
        // A temperature that has not settled is not a bubble point.
        if (pass > 20) return 0;
    }
    // T moved after the last evaluation, so the properties, K and aY are brought to the final T.
    int16_t e = 0;
    CalcPureProperties(s, T, e, deviation);
    if (e == 0) {
        int16_t ek = 0;
        kfaktoren::KWerte(s, T, p, x, K, s.res.aY, ek);
        if (ek != 0) return 0;  // K and aY would not belong to T
    }
    return T;
}

// Where the Newton steps do not settle: the bracketed root of the same residual, rising in T. 0 when
// there is none.
double BubbleTemperatureBracketed(ProgramState& s, double p, const std::vector<double>& x, double T,
                                  int16_t& deviation, std::vector<double>& K) {
    // The sign is flipped so that g rises with T. Returning false marks a temperature at which no
    // usable residual exists; each call also overwrites K and the shared results.
    const auto residual = [&](double Tt, double& g) {
        int16_t e = 0, ek = 0;
        CalcPureProperties(s, Tt, e, deviation);
        if (e != 0) return false;
        kfaktoren::KWerte(s, Tt, p, x, K, s.res.aY, ek);
        g = -BubbleResidual(s, p, x);
        return ek == 0 && std::isfinite(g);
    };
    constexpr int kPasses = 100;
    return BracketedSaturationTemperature(residual, T, 2e-4, 1e-12, kPasses) ? T : 0;
}

}  // namespace

double CalcBubblePointTemperature(ProgramState& s, double p, const std::vector<double>& x, double& TStart,
                                  const std::vector<double>& yStart, int16_t& deviation,
                                  std::vector<double>& K, double& vL, double& vV) {
    // Cleared before any branch: only the equation-of-state branch is handed the volumes, so the
    // other paths return them as 0.
    vL = 0;
    vV = 0;
    if (!HaltenMischung(s, x, yStart, K)) return 0;
    if (s.model.bPhiPhiKonzept != kFalse) return BubbleTemperatureEOS(s, p, x, TStart, yStart, K, vL, vV);
    if (const int i = PureComponent(s, x)) {
        int16_t dev = 0, err = 0;
        const double T = CalcBoilingTemperature(s, i, p, s.mix.aP0Code[i], dev, err);
        int16_t e = 0;
        CalcPureProperties(s, T, e, deviation);
        if (e != 0) return T;
        int16_t ek = 0;
        kfaktoren::KWerte(s, T, p, x, K, s.res.aY, ek);
        return T;
    }
    double T = 0;
    if (TStart >= 1) {
        T = TStart;
    } else {
        // Without a start, T is the mole-fraction average of the boiling temperatures at p: 0.4 at
        // 350 K and 0.6 at 380 K give 140 + 228 = 368 K. One component without a boiling
        // temperature ends the solve with 0.
        for (int k = 1; k <= s.mix.nKomp; ++k) {
            int16_t err = 0;
            const double Tb = CalcBoilingTemperature(s, k, p, s.mix.aP0Code[k], deviation, err);
            if (err != 0) return 0;
            T += x[k] * Tb;
        }
    }
    // Kept because a failed Newton run overwrites T with 0, while the bracketed search needs the
    // same starting estimate.
    const double TEstimate = T;
    T = BubbleTemperatureGammaPhi(s, p, x, T, deviation, K);
    if (T == 0 || !std::isfinite(T)) T = BubbleTemperatureBracketed(s, p, x, TEstimate, deviation, K);
    if (T == TStart || T == TStart + 1e-5 || !std::isfinite(T)) return 0;
    return T;
}

}  // namespace mixtherm
