/*
 * Turns activity coefficients into excess and mixing quantities of a liquid. CalcGE forms the
 * excess Gibbs energy, CalcMixingFunctions differentiates it over temperature for the excess
 * enthalpy, and CalcCpE differentiates that enthalpy again. calc_GM_bin works separately on a
 * binary composition. Both paths overwrite s.res.aGamma, so a caller that still needs the earlier
 * coefficients must copy them first.
 */
#include "core/solvers/Exzess.h"

#include <algorithm>
#include <cmath>

#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

double CalcGE(ProgramState& s, double T, std::vector<double>& x, int16_t& err) {
    CalcActivityCoefficients(s, T, x, s.res.aGamma, err);
    const int n = s.mix.nKomp;
    if (err != 0) {
        err = -1;
        return 0;
    }
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        // Written as a negation so that NaN is rejected too, before the logarithm.
        if (!(s.res.aGamma[i] > 0)) {
            err = -1;
            return 0;
        }
        // x is read after the model call, so values clamped there enter the sum.
        sum += x[i] * std::log(s.res.aGamma[i]);
    }
    const double ge = kR * T * sum;
    if (!std::isfinite(ge)) {
        err = -1;
        return 0;
    }
    return ge;
}

void CalcMixingFunctions(ProgramState& s, double T, std::vector<double>& x, double& GM, double& HE,
                         double& TSE, int16_t& err) {
    err = 0;
    const double h = 0.75;
    double F[5];
    bool failed = false;
    for (int k = 0; k <= 4; ++k) {
        // Five points around T: at 300 K they are 298.5, 299.25, 300, 300.75 and 301.5.
        const double Tk = T + (k - 2) * h;
        int16_t e = 0;
        F[k] = CalcGE(s, Tk, x, e) / (kR * Tk);
        // A GE that failed at one temperature would enter the difference as 0: the result is then void.
        if (e != 0) failed = true;
    }
    // Gibbs-Helmholtz, HE = -R T² d(GE/RT)/dT, with the five-point central difference; F[2] has
    // weight zero, yet its failure still voids the result.
    HE = -kR * T * T * (F[0] - 8 * F[1] + 8 * F[3] - F[4]) / (12 * h);
    // Evaluated last, so aGamma ends at T itself and not at a shifted temperature.
    const double GE = CalcGE(s, T, x, err);
    double ideal = 0;
    // Skips absent components, since x ln x tends to 0 while log(0) is infinite.
    for (int i = 1; i <= s.mix.nKomp; ++i)
        if (static_cast<float>(x[i]) > 0) ideal += x[i] * std::log(x[i]);
    GM = kR * T * ideal + GE;
    TSE = HE - GE;
    if (failed) {
        err = -1;
        HE = 0;
        TSE = 0;
    }
}

double CalcCpE(ProgramState& s, double T, std::vector<double>& x, int16_t& err) {
    const double h = 2;
    double H[5];
    bool failed = false;
    for (int i = 0; i <= 4; ++i) {
        double GM = 0, TSE = 0;
        CalcMixingFunctions(s, T + (i - 2) * h, x, GM, H[i], TSE, err);
        // Each call resets err, so a failure has to be collected here.
        if (err != 0) failed = true;
    }
    if (failed) {
        err = -1;
        return 0;
    }
    return (H[0] - 8 * H[1] + 8 * H[3] - H[4]) / (12 * h);
}

namespace {
// Assigns only a finite value: a failing statement leaves its output as it was.
void SetzeExzess(double& out, double v) {
    if (std::isfinite(v)) out = v;
}
}  // namespace

void calc_GM_bin(ProgramState& s, double T, int16_t mode, double& x2, double& GMid, double& GE, double& GM,
                 int16_t& err) {
    std::vector<double>& xb = s.res.aXBinaer;
    // Index 0 is unused; components beyond the second stay at zero.
    xb.assign(std::max<size_t>(3, static_cast<size_t>(s.mix.nKomp) + 1), 0.0);
    if (x2 > 1) x2 = 1;
    const double x1 = 1 - x2;
    xb[1] = x1;
    xb[2] = x2;
    const double RT = kR * T;
    CalcActivityCoefficients(s, T, xb, s.res.aGamma, err);
    const double g1 = s.res.aGamma[1], g2 = s.res.aGamma[2];
    switch (mode) {
        case 0:
            SetzeExzess(GE, x1 * std::log(g1) + x2 * std::log(g2));
            break;
        case 1:
            // By Gibbs-Duhem the terms with d ln gamma cancel, leaving ln(g2/g1) as the slope.
            SetzeExzess(GE, std::log(g2 / g1));
            break;
        case 2: {
            const double L0 = std::log(g2 / g1);
            // Forward difference of the first derivative, with x1 lowered equally to keep the sum
            // at 1.
            xb[1] = 1 - (x2 + 1e-6);
            xb[2] = x2 + 1e-6;
            CalcActivityCoefficients(s, T, xb, s.res.aGamma, err);
            const double L1 = std::log(s.res.aGamma[2] / s.res.aGamma[1]);
            SetzeExzess(GE, (L1 - L0) / 1e-6);
            break;
        }
        default:
            break;
    }
    if (x1 != 0 && x2 != 0) {
        switch (mode) {
            case 0:
                SetzeExzess(GMid, x1 * std::log(x1) + x2 * std::log(x2));
                break;
            case 1:
                SetzeExzess(GMid, std::log(x2 / x1));
                break;
            case 2:
                // Equals 1/x1 + 1/x2, for example 4 at x2 = 0.5.
                SetzeExzess(GMid, 1 / (x1 * x2));
                break;
            default:
                break;
        }
    } else if (mode == 0) {
        GMid = 0;
    }
    // Up to here GE and GMid are in units of RT.
    SetzeExzess(GE, RT * GE);
    SetzeExzess(GMid, RT * GMid);
    SetzeExzess(GM, GE + GMid);
}

}  // namespace mixtherm
