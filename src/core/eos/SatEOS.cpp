#include "core/eos/SatEOS.h"

#include <cmath>

#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"

namespace mixtherm {

namespace {

// The march of the saturation temperature at low pressure has no natural end but its residual test;
// this bound only keeps a pathological component from hanging the program.
constexpr int kMaxMarchPasses = 100000;
// Tenfold shrinks of a march step that would go below 0 K; 30 take any step below the resolution of T.
constexpr int kMaxSchrumpfungen = 30;

float Single(double v) {
    return static_cast<float>(v);
}

bool ValidComponent(const ProgramState& s, int i) {
    const auto holds = [i](const auto& v) { return static_cast<int>(v.size()) > i; };
    return i >= 1 && i <= s.mix.nKomp && holds(s.mix.aTc) && holds(s.mix.aPc) && holds(s.mix.aMolMasse) &&
           holds(s.model.aVcEOS) && holds(s.model.aRhocEOS);
}

// pc^(T/Tc), the start of the pressure iterations.
double StartPressure(double pc, double T, double Tc) {
    return std::exp(std::log(pc) * T / Tc);
}

bool EqualAreaResidual(const EosRoots& r, double T, double p, double a, double b, double c, double d,
                       double& F) {
    const double vL = r[1], vM = r[2], vV = r[3];
    const double RT = kRGas * T;
    // The attractive part of the integral of p_EOS between the volumes u and w.
    auto J = [&](double u, double w) {
        if (c != d) return a / (c - d) * std::log((w + c) * (u + d) / ((u + c) * (w + d)));
        return a * (1.0 / (w + c) - 1.0 / (u + c));
    };
    const double AV = RT * std::log((vV - b) / (vM - b)) + J(vM, vV) - p * (vV - vM);
    const double AL = RT * std::log((vM - b) / (vL - b)) + J(vL, vM) - p * (vM - vL);
    F = std::fabs(AV - AL) > 1e-12 ? (AV + AL) / (AV - AL) : 0.0;
    return std::isfinite(AV) && std::isfinite(AL) && std::isfinite(F);
}

enum class SatExit { Converged, Stagnated, PassLimit, Failed };

// The pressure iteration shared by CalcSatPressureEOS and CalcSatVolumesEOS: single roots push p towards
// the loop (up when the root is vapour-like, down when liquid-like), three roots step p by the secant of
// the equal-area residual. `kindChange` is the bound under which the product of two kinds signals a change
// of the root's kind.
SatExit IteratePressure(double T, double& p, double a, double b, double c, double d, double vcEOS, float pc,
                        EosRoots& roots, double kindChange, double& F) {
    double dp = 0, pPrev = 0, FPrev = 0, kindPrev = 0;
    int threeRootPasses = 0, restarts = 0;
    bool lastWasThree = false;
    for (int pass = 1; pass <= 300; ++pass) {
        if (!std::isfinite(p)) return SatExit::Failed;
        int16_t nRoots = 0, err = 0;
        CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, err);
        if (err != 0 || roots[1] <= b) return SatExit::Failed;
        if (nRoots == 1) {
            const bool vapour = roots[1] >= vcEOS;
            const double kind = vapour ? roots[1] : -1.0;
            if (pass == 1 || lastWasThree) {
                dp *= 0.1;
                if (std::fabs(dp) < 1e-5) dp = 0.01 * p;
            } else if (kindPrev * kind < kindChange) {
                dp *= 0.1;
            }
            dp = vapour ? std::fabs(dp) : -std::fabs(dp);
            kindPrev = kind;
            lastWasThree = false;
        } else {
            // A residual that cannot be formed is a failed pass, not a converged one.
            if (!EqualAreaResidual(roots, T, p, a, b, c, d, F)) return SatExit::Failed;
            if (threeRootPasses == 0) {
                if (std::fabs(dp) < 1e-5) dp = 0.01 * p;
                if (F < 0) dp = -std::fabs(dp);
                if (F > 0) dp = std::fabs(dp);
            } else {
                if (std::fabs(F) < 1e-5) return SatExit::Converged;
                if (std::fabs(F - FPrev) > 1e-11) {
                    dp = -F * (p - pPrev) / (F - FPrev);
                } else {
                    dp = 0.01 * p;
                    if (F < FPrev) dp = -dp;
                }
                if (std::fabs(dp / p) < 1e-10) return SatExit::Stagnated;
            }
            ++threeRootPasses;
            pPrev = p;
            FPrev = F;
            lastWasThree = true;
        }
        p += dp;
        if (Single(p) == pc) return SatExit::Converged;
        if (p < 1e-10) {
            ++restarts;
            p = 0.01 / restarts;
            dp = 0.1 * (pPrev - p);
        }
    }
    return SatExit::PassLimit;
}

// The component's parameters at T from aEOSPar, which the caller has just brought to T.
struct PureParams {
    double a, b, c, d;
};
PureParams ParamsOf(const ProgramState& s, int i) {
    const Array2D<double>& par = s.eos.aEOSPar;
    return {par(i, 1), par(i, 2), par(i, 3), par(i, 4)};
}

double SatTemperatureSecant(ProgramState& s, int i, double p, double& F, double TStart) {
    const double Tc = s.mix.aTc[i];
    const double pc = s.mix.aPc[i];
    const double vcEOS = s.model.aVcEOS[i];
    double T = TStart != 0 ? TStart : Tc * std::log(p) / std::log(pc);
    double dT = 0, TPrev = 0, FPrev = 0, kind = 0, kindPrev = 0;
    int oneRootRun = 0, threeRootPasses = 0, restarts = 0;
    for (int pass = 1; pass <= 200; ++pass) {
        if (!std::isfinite(T)) return 0;
        CalcEOSParamsAtT(s, T);
        const PureParams k = ParamsOf(s, i);
        int16_t nRoots = 0, err = 0;
        EosRoots& roots = s.eos.aEosRoots;
        // The last vapour-like single root is the Newton start (a liquid kind of -1 means none).
        CalcEOSVolumeRoots(T, p, kind, k.a, k.b, k.c, k.d, roots, nRoots, err);
        if (err != 0 || roots[1] <= k.b) return 0;
        if (nRoots == 1) {
            if (++oneRootRun > 200) return 0;
            const bool vapour = roots[1] >= vcEOS;
            kind = vapour ? roots[1] : -1.0;
            if (oneRootRun == 1) {
                dT *= 0.1;
                if (std::fabs(dT) < 1e-9) dT = 0.01 * T;
            } else if (kindPrev * kind < 0) {
                dT *= 0.1;
            }
            dT = vapour ? -std::fabs(dT) : std::fabs(dT);
            kindPrev = kind;
        } else {
            oneRootRun = 0;
            if (!EqualAreaResidual(roots, T, p, k.a, k.b, k.c, k.d, F)) return 0;
            if (threeRootPasses == 0) {
                if (std::fabs(dT) < 1e-9) dT = 0.01 * T;
                if (F > 0) dT = -std::fabs(dT);
                if (F < 0) dT = std::fabs(dT);
            } else {
                if (std::fabs(F) < 5e-5) return T;
                if (std::fabs(F - FPrev) > 1e-7) {
                    dT = -F * (T - TPrev) / (F - FPrev);
                    if (std::fabs(dT) > 0.01 * T) dT = std::copysign(0.01 * T, dT);
                } else {
                    dT = 0.01 * T;
                    if (F > FPrev) dT = -dT;
                }
                if (std::fabs(dT / T) < 1e-12) return 0;
            }
            ++threeRootPasses;
            TPrev = T;
            FPrev = F;
        }
        T += dT;
        if (Single(T) == s.mix.aTc[i]) return T;
        if (T < 1e-10) {
            ++restarts;
            T = 0.01 / restarts;
            dT = 0.1 * (TPrev - T);
        }
    }
    return 0;
}

// Low pressures: march T down from above Tc in steps that reverse and shrink tenfold at each sign change
// of the residual.
double SatTemperatureMarch(ProgramState& s, int i, double p, double& F) {
    const double Tc = s.mix.aTc[i];
    const double pc = s.mix.aPc[i];
    double step = (pc - p) / 100.0;
    double T = Tc + step;
    double FPrev = p;
    for (int pass = 0; pass < kMaxMarchPasses; ++pass) {
        T -= step;
        // A step that overshoots 0 K shrinks tenfold; one that shrinks to nothing finds no temperature.
        for (int k = 0; T <= 0; ++k) {
            if (k == kMaxSchrumpfungen) return 0;
            T += step;
            step *= 0.1;
            T -= step;
        }
        CalcEOSParamsAtT(s, T);
        const PureParams k = ParamsOf(s, i);
        int16_t nRoots = 0, err = 0;
        EosRoots& roots = s.eos.aEosRoots;
        CalcEOSVolumeRoots(T, p, 0, k.a, k.b, k.c, k.d, roots, nRoots, err);
        if (err != 0 || roots[1] <= k.b) return 0;
        if (nRoots == 1) continue;
        if (!EqualAreaResidual(roots, T, p, k.a, k.b, k.c, k.d, F)) return 0;
        // The sign test divides by F: a residual of exactly 0 has no sign to compare.
        if (F == 0) return 0;
        if (FPrev / F <= 0) step = -0.1 * step;
        FPrev = F;
        if (std::fabs(F) < 2e-4 || std::fabs(step) < 5e-4) return T >= 2e-4 ? T : 0;
    }
    return 0;
}

}  // namespace

double CalcEqualAreaResidual(const ProgramState& s, double T, double p, double a, double b, double c,
                             double d, int16_t& iErr) {
    double F = 0;
    if (!EqualAreaResidual(s.eos.aEosRoots, T, p, a, b, c, d, F)) {
        iErr = -1;
        return 0;
    }
    return F;
}

double CalcSatPressureEOS(ProgramState& s, int i, double T, double pStart, double a, double b, double c,
                          double d, double& F) {
    if (!ValidComponent(s, i)) return 0;
    const float Tc = s.mix.aTc[i];
    const float pc = s.mix.aPc[i];
    if (Single(T) >= Tc) return 0;
    F = 0;
    double p = pStart > 1e-5 ? pStart : StartPressure(pc, T, Tc);
    switch (IteratePressure(T, p, a, b, c, d, s.model.aVcEOS[i], pc, s.eos.aEosRoots, 1e-5, F)) {
        case SatExit::Converged:
        case SatExit::Stagnated:
            return p;
        default:
            return 0;
    }
}

double CalcSatTemperatureEOS(ProgramState& s, int i, double p, double& F, double TStart) {
    F = 0;
    if (!ValidComponent(s, i) || !EosPureArraysHold(s, s.mix.nKomp)) return 0;
    const float pc = s.mix.aPc[i];
    if (Single(p) >= pc) return 0;
    // Without a critical point above 0 K and 0 kPa there is no vapour-pressure curve to follow.
    if (!(s.mix.aTc[i] > 0 && pc > 0 && p > 0)) return 0;
    if (p / pc >= 0.02) return SatTemperatureSecant(s, i, p, F, TStart);
    return SatTemperatureMarch(s, i, p, F);
}

double CalcSatVolumesEOS(ProgramState& s, int i, double T, double pStart, EosRoots& roots, int16_t& iErr) {
    if (!ValidComponent(s, i) || !EosPureArraysHold(s, s.mix.nKomp)) {
        iErr = -1;
        return 0;
    }
    const float Tc = s.mix.aTc[i];
    const float pc = s.mix.aPc[i];
    if (Single(T) == Tc) {
        if (s.model.aRhocEOS[i] > 0) roots[1] = s.mix.aMolMasse[i] / s.model.aRhocEOS[i];
        roots[3] = roots[1];
        return pc;
    }
    CalcEOSParamsAtT(s, T);
    const PureParams k = ParamsOf(s, i);
    if (Single(T) > Tc) {
        iErr = -1;
        return 0;
    }
    double p = pStart >= 1e-6 ? pStart : StartPressure(pc, T, Tc);
    double F = 0;
    switch (IteratePressure(T, p, k.a, k.b, k.c, k.d, s.model.aVcEOS[i], pc, roots, 1e-6, F)) {
        case SatExit::Converged:
            return p;
        case SatExit::Stagnated:
        case SatExit::PassLimit:
            iErr = -1;
            return p;
        default:
            iErr = -1;
            return 0;
    }
}

}  // namespace mixtherm
