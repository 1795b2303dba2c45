#include "StageEquilibrium.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/SaturationBracket.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm::batch {

namespace {

constexpr double kTolT = 1e-8;   // K
constexpr double kStepT = 1e-3;  // K, difference step of d ln p0 / dT
constexpr int kFastPasses = 50;  // Newton steps before the bracketed search

// Lee and Kesler, AIChE J. 21 (1975) 510: ln(p/pc) at T/Tc = Tr for the acentric factor w.
double LeeKeslerLnPr(double Tr, double w) {
    const double f0 = 5.92714 - 6.09648 / Tr - 1.28862 * std::log(Tr) + 0.169347 * std::pow(Tr, 6);
    const double f1 = 15.2518 - 15.6875 / Tr - 13.4721 * std::log(Tr) + 0.43577 * std::pow(Tr, 6);
    return f0 + w * f1;
}

// The normal boiling temperature by Lee-Kesler; 0 when the critical data do not give one.
double LeeKeslerTb(double Tc, double pc, double w) {
    if (!(Tc > 0) || !(pc > 101.325)) return 0;
    const double target = std::log(101.325 / pc);
    double lo = 0.2, hi = 1.0;  // ln pr rises with Tr and is 0 at Tr = 1
    if (!(LeeKeslerLnPr(lo, w) < target)) return 0;
    for (int k = 0; k < 100; ++k) {
        const double mid = 0.5 * (lo + hi);
        (LeeKeslerLnPr(mid, w) < target ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi) * Tc;
}

// Temperatures and pressures in messages, without the noise of the last digits.
std::string Rounded(double v) {
    return GeneralNumber(v, 6);
}

}  // namespace

StageEquilibrium::StageEquilibrium(ProgramState& s, int maxIter)
    : s_(s), n_(s.mix.nKomp), maxIter_(maxIter), present_(static_cast<size_t>(n_) + 1, true) {
    for (Vec* v : {&gamma_, &phi_, &phiV_, &lnp0_, &lnp0h_, &work_})
        v->assign(static_cast<size_t>(n_) + 1, 0.0);
    present_[0] = false;
}

bool StageEquilibrium::Fail(const std::string& why) {
    why_ = why;
    return false;
}

bool StageEquilibrium::Prepare() {
    MixtureData& m = s_.mix;
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string code = RTrim(m.aP0Code[k]);
        if (code != "AUG" && code != "ALP" && code != "AHP" && code != "FRO" && code != "WAG" &&
            code != "THO")
            return Fail("component " + std::to_string(i) + " has no vapour-pressure equation.");
        // The two-point equation runs through the normal boiling point, which the file does not carry.
        if (code == "THO" && !(m.aTb[k] > 0)) {
            m.aTb[k] = static_cast<float>(LeeKeslerTb(m.aTc[k], m.aPc[k], m.aOmega[k]));
            if (!(m.aTb[k] > 0))
                return Fail(
                    "component " + std::to_string(i) +
                    ": the critical data give no normal boiling point for its vapour-pressure equation.");
        }
    }
    if (s_.model.iDampfKorrektur > 0) {
        int16_t err = 0;
        CalcCrossCriticalData(s_, n_, m.aTcCross, m.aPcCross, m.aOmegaCross, err);
        if (err != 0) return Fail("the virial equation needs the critical density of every component.");
    }
    return true;
}

bool StageEquilibrium::LnP0(double T, Vec& lnp0) {
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!present_[k]) continue;
        int16_t deviation = 0;
        const double p0 = CalcVaporPressure(s_, i, T, s_.mix.aP0Code[k], deviation);
        if (!(p0 > 0) || !std::isfinite(p0))
            return Fail("no vapour pressure of component " + std::to_string(i) + " at " + Rounded(T) + " K.");
        lnp0[k] = std::log(p0);
    }
    return true;
}

bool StageEquilibrium::Gamma(double T, const Vec& x) {
    work_ = x;
    int16_t err = 0;
    CalcActivityCoefficients(s_, T, work_, gamma_, err);
    if (err != 0) return Fail("the activity-coefficient model fails at " + Rounded(T) + " K.");
    for (int i = 1; i <= n_; ++i)
        if (present_[static_cast<size_t>(i)] && !(gamma_[static_cast<size_t>(i)] > 0))
            return Fail("the activity-coefficient model gives no value at " + Rounded(T) + " K.");
    return true;
}

bool StageEquilibrium::Phi(double T, double p, const Vec& y, const Vec& lnp0) {
    std::fill(phi_.begin(), phi_.end(), 1.0);
    if (s_.model.iDampfKorrektur <= 0) return true;
    int16_t err = 0;
    CalcVirialCoefficients(s_, T, s_.res.aBVirial, err);
    double vV = 0;
    CalcPhiVapor(s_, T, p, s_.res.aBVirial, y, phiV_, vV, err);
    if (err != 0) return Fail("no fugacity coefficients of the vapour at " + Rounded(T) + " K.");
    std::vector<int16_t> flags;
    Flag ok = kTrue;
    CalcLiquidDensities(s_, T, flags, ok);  // a component without liquid volume gets no Poynting term
    const double RT = kR * T;
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!present_[k]) continue;
        const double p0 = std::exp(lnp0[k]);
        const double phiSat = std::exp(p0 * s_.res.aBVirial(i, i) / RT);
        phi_[k] = phiV_[k] * std::exp(-(p - p0) * s_.res.aVL[k] / RT) / phiSat;
        if (!(phi_[k] > 0) || !std::isfinite(phi_[k]))
            return Fail("no fugacity coefficients of the vapour at " + Rounded(T) + " K.");
    }
    return true;
}

bool StageEquilibrium::Slope(double T, const Vec& lnp0, const Vec& w, double& slope) {
    if (!LnP0(T + kStepT, lnp0h_)) return false;
    slope = 0;
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (present_[k]) slope += w[k] * (lnp0h_[k] - lnp0[k]) / kStepT;
    }
    return slope > 0 ||
           Fail("the vapour pressures do not rise with the temperature at " + Rounded(T) + " K.");
}

double StageEquilibrium::Limited(double T, double dT) {
    dT = std::clamp(dT, -30.0, 30.0);
    return T + dT > 0.5 * T ? T + dT : 0.5 * T;
}

bool StageEquilibrium::LnBase(double T, double p, const Vec& y, Vec& lnBase) {
    if (!LnP0(T, lnp0_) || !Phi(T, p, y, lnp0_)) return false;
    lnBase.assign(static_cast<size_t>(n_) + 1, 0.0);
    const double lnp = std::log(p);
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (present_[k]) lnBase[k] = lnp0_[k] - std::log(phi_[k]) - lnp;
    }
    return true;
}

bool StageEquilibrium::LnGamma(double T, const Vec& x, Vec& lnGamma) {
    if (!Gamma(T, x)) return false;
    lnGamma.assign(static_cast<size_t>(n_) + 1, 0.0);
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (present_[k]) lnGamma[k] = std::log(gamma_[k]);
    }
    return true;
}

bool StageEquilibrium::Bubble(double p, const Vec& x, double& T, Vec& y) {
    return Solve(true, p, x, T, y);
}

bool StageEquilibrium::Dew(double p, const Vec& y, double& T, Vec& x) {
    return Solve(false, p, y, T, x);
}

// One iteration serves both: the other phase follows from the given one by the K-factors at the current
// T, and T moves by Newton's step on ln of their sum (1 at the bubble or dew point); the activity
// coefficients and the vapour correction use the latest estimate of the other phase. Where these steps
// do not settle (a model in single precision is a staircase in T, on which they cycle; a far start), the
// temperature is found as a bracketed root of the same sum with the other phase settled at every T.
bool StageEquilibrium::Solve(bool bubble, double p, const Vec& given, double& T, Vec& other) {
    if (!(T > 0) || !std::isfinite(T)) T = 350;
    if (other.size() != given.size()) other = given;
    const double T0 = T;
    const Vec other0 = other;
    bool settled = false;
    if (Newton(bubble, p, given, T, other, settled)) return true;
    if (!settled) {
        // The fast steps may have failed far from the root (a vapour pressure out of its range): the
        // bracket starts from the estimate as given.
        T = T0;
        other = other0;
    }
    why_.clear();
    const auto residual = [&](double Tt, double& g) { return Settle(bubble, p, given, Tt, other, g); };
    if (BracketedSaturationTemperature(residual, T, std::min(kTolT, tolX_ * 10), 0.01 * tolX_, maxIter_))
        return true;
    if (!why_.empty()) return false;  // the model failed: its own message
    return Fail(std::string("the ") + (bubble ? "bubble" : "dew") + " point at " + Rounded(p) +
                " kPa did not converge.");
}

// The other phase at T and the given one: `sum` of the K-weighted given fractions; the other phase is
// normalized from them. False with Why() when the model fails.
bool StageEquilibrium::Pass(bool bubble, double p, const Vec& given, double T, Vec& other, double& sum,
                            double& change) {
    const Vec& x = bubble ? given : other;
    const Vec& y = bubble ? other : given;
    if (!LnP0(T, lnp0_) || !Gamma(T, x) || !Phi(T, p, y, lnp0_)) return false;
    sum = 0;
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double K = gamma_[k] * std::exp(lnp0_[k]) / (phi_[k] * p);
        next_[k] = present_[k] ? (bubble ? given[k] * K : given[k] / K) : 0.0;
        sum += next_[k];
    }
    if (!(sum > 0) || !std::isfinite(sum))
        return Fail(std::string("no ") + (bubble ? "bubble" : "dew") + " point at " + Rounded(p) + " kPa.");
    change = 0;
    for (int i = 1; i <= n_; ++i) {
        const size_t k = static_cast<size_t>(i);
        next_[k] /= sum;
        change = std::max(change, std::fabs(next_[k] - other[k]));
    }
    other = next_;
    return true;
}

// The fast path: at most kFastPasses Newton steps. `settled` tells whether it ended near the root
// (false: a failure of the model far from it).
bool StageEquilibrium::Newton(bool bubble, double p, const Vec& given, double& T, Vec& other, bool& settled) {
    next_.assign(given.size(), 0.0);
    settled = false;
    const int passes = std::min(maxIter_, kFastPasses);
    for (int it = 1; it <= passes; ++it) {
        double sum = 0, change = 0, slope = 0;
        if (!Pass(bubble, p, given, T, other, sum, change) || !Slope(T, lnp0_, other, slope)) return false;
        const double dT = (bubble ? -1 : 1) * std::log(sum) / slope;
        settled = std::fabs(dT) < 1;
        if (std::fabs(dT) < kTolT && change < tolX_) return true;
        T = Limited(T, dT);
    }
    return false;
}

// The residual of the bracketed search: ln of the sum, rising in T, with the other phase settled at T
// (without the vapour's correction a bubble point's vapour follows from T in one pass).
bool StageEquilibrium::Settle(bool bubble, double p, const Vec& given, double T, Vec& other, double& g) {
    next_.assign(given.size(), 0.0);
    for (int it = 1; it <= maxIter_; ++it) {
        double sum = 0, change = 0;
        if (!Pass(bubble, p, given, T, other, sum, change)) return false;
        if (change < tolX_ || (bubble && !NeedsVapour())) {
            g = bubble ? std::log(sum) : -std::log(sum);
            return true;
        }
    }
    return Fail(std::string("the ") + (bubble ? "bubble" : "dew") + " point at " + Rounded(p) +
                " kPa did not converge.");
}

}  // namespace mixtherm::batch
