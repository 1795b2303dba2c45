#include "core/solvers/Taupunkt.h"

#include <cmath>

#include "core/solvers/KFaktoren.h"
#include "core/solvers/KFaktorenIntern.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/VaporPressure.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {

// Successive substitution x = y/K at fixed (T, p). F carries the residual from one call to the next.
bool InnerLoop(ProgramState& s, double T, double p, const std::vector<double>& y, double tolerance, int limit,
               double& F) {
    const int n = s.mix.nKomp;
    std::vector<double>& x = s.res.aXWork;
    std::vector<double> yLocal(static_cast<size_t>(n) + 1, 0.0);
    for (int pass = 1;; ++pass) {
        const double previous = F;
        int16_t err = 0;
        kfaktoren::KWerte(s, T, p, x, s.res.aK, yLocal, err);
        if (err != 0) return false;
        double sum = 0;
        for (int i = 1; i <= n; ++i) {
            x[i] = y[i] / s.res.aK[i];
            sum += x[i];
        }
        if (!std::isfinite(sum) || sum == 0) return false;
        for (int i = 1; i <= n; ++i) x[i] /= sum;
        F = sum - 1.0;
        if (pass > limit) return false;
        if (std::fabs(previous - F) < tolerance) return true;
    }
}

// sum of y/K - 1 at the trial point, with the converged liquid.
bool TrialResidual(ProgramState& s, double T, double p, const std::vector<double>& y, double& F2) {
    const int n = s.mix.nKomp;
    std::vector<double> yLocal(static_cast<size_t>(n) + 1, 0.0);
    int16_t err = 0;
    kfaktoren::KWerte(s, T, p, s.res.aXWork, s.res.aK, yLocal, err);
    if (err != 0) return false;
    F2 = -1.0;
    for (int i = 1; i <= n; ++i) F2 += y[i] / s.res.aK[i];
    return std::isfinite(F2);
}

// The secant step of an outer pass from the residual F at x and F2 at the trial point x + h: the step into
// `step`, the new iterate into x. Equal residuals give no slope: x stays, which is a dew point only when F
// is already within tol of zero; otherwise false, for there is nothing to converge on.
bool SecantStep(double F, double F2, double h, double tol, double& step, double& x) {
    if (F2 == F) return std::fabs(F) < tol;
    step = -F * h / (F2 - F);
    x += step;
    return true;
}

}  // namespace

double CalcDewPointPressure(ProgramState& s, double T, const std::vector<double>& y) {
    if (!HaltenMischung(s, y)) return 0;
    const int n = s.mix.nKomp;
    s.res.aXWork.assign(static_cast<size_t>(n) + 1, 0.0);
    double inv = 0;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = y[i];
        inv += y[i] / s.res.aP0[i];
    }
    double p = 1.0 / inv;
    if (!std::isfinite(p)) return 0;
    double dp = 0.01, F = 0;
    for (int outer = 1;; ++outer) {
        const double pOld = p;
        if (!InnerLoop(s, T, p, y, 1e-4, 100, F)) return 0;
        double F2 = 0;
        if (!TrialResidual(s, T, p + dp, y, F2)) return 0;
        if (!SecantStep(F, F2, dp, 1e-4, dp, p)) return 0;
        if (!std::isfinite(p)) return 0;
        const bool converged = std::fabs((p - pOld) / p) < 1e-4;
        if (outer > 30) return 0;
        // The secant steps can cross zero and settle beyond it: a pressure below zero is no dew point.
        if (converged) return p > 0 ? p : 0;
    }
}

double CalcDewPointTemperature(ProgramState& s, double p, const std::vector<double>& y, double TStart) {
    if (!HaltenMischung(s, y)) return 0;
    const int n = s.mix.nKomp;
    s.res.aXWork.assign(static_cast<size_t>(n) + 1, 0.0);
    double T = 0;
    if (static_cast<float>(TStart) < 1.0f) {
        for (int i = 1; i <= n; ++i) {
            int16_t dev = 0, err = 0;
            const double Tb = CalcBoilingTemperature(s, i, p, s.mix.aP0Code[i], dev, err);
            if (err != 0) return 0;
            T += y[i] * Tb;
        }
        for (int i = 1; i <= n; ++i) s.res.aPhi[i] = s.res.aGamma[i] = 1.0;
    } else {
        T = TStart;
    }
    int16_t err = 0, dev = 0;
    CalcPureProperties(s, T, err, dev);
    double S = 0;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = y[i] * p / (s.res.aP0[i] * s.res.aGamma[i]);
        S += s.res.aXWork[i];
    }
    if (!std::isfinite(S) || S == 0) return 0;
    for (int i = 1; i <= n; ++i) s.res.aXWork[i] /= S;
    double F = S, dT = 0.01;
    for (int outer = 1;; ++outer) {
        const double Told = T;
        const double h = dT < 0.1 ? 0.1 : dT;
        CalcPureProperties(s, T, err, dev);
        if (err != 0) return 0;
        if (!InnerLoop(s, T, p, y, 1e-5, 25, F)) return 0;
        CalcPureProperties(s, T + h, err, dev);
        if (err != 0) return 0;
        double F2 = 0;
        if (!TrialResidual(s, T + h, p, y, F2)) return 0;
        if (!SecantStep(F, F2, h, 1e-5, dT, T)) return 0;
        if (!std::isfinite(T)) return 0;
        const bool converged = std::fabs(T - Told) < 5e-5;
        if (outer > 30) return 0;
        if (converged) return T;
    }
}

}  // namespace mixtherm
