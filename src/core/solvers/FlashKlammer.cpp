#include "core/solvers/FlashKlammer.h"

#include <algorithm>
#include <cmath>

#include "core/solvers/KFaktoren.h"
#include "core/solvers/KFaktorenIntern.h"
#include "core/solvers/PhasenZerlegung.h"
#include "core/solvers/RegulaFalsi.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Taupunkt.h"

namespace mixtherm {

namespace {

// K-factors of the liquid x at (T, p) with the vapour corrections of its own vapour; the pure-component
// properties at T must be in place. False when the model fails.
bool KGammaPhi(ProgramState& s, double T, double p, const std::vector<double>& x, std::vector<double>& K) {
    std::vector<double> y = x, xc = x;
    int16_t err = 0;
    kfaktoren::KWerte(s, T, p, xc, K, y, err);
    if (err != 0) return false;
    for (int i = 1; i <= s.mix.nKomp; ++i)
        if (!(K[i] > 0) || !std::isfinite(K[i])) return false;
    return true;
}

// The vapour fraction of the Rachford-Rice sum with K, solved on the whole interval on which every
// phase amount stays positive (below 0 or above 1 where the feed is one phase: a negative flash, so that
// the fraction runs on smoothly through the bubble and the dew point). Without K on both sides of 1 the
// feed is all liquid (-1) or all vapour (2).
double RachfordRiceEta(const std::vector<double>& z, const std::vector<double>& K, int n) {
    double kMin = K[1], kMax = K[1];
    for (int i = 2; i <= n; ++i) {
        kMin = std::min(kMin, K[i]);
        kMax = std::max(kMax, K[i]);
    }
    if (kMax <= 1) return -1;
    if (kMin >= 1) return 2;
    double lo = 1 / (1 - kMax), hi = 1 / (1 - kMin);
    // The sum falls from +infinity to -infinity across the interval.
    for (int it = 0; it < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(hi)); ++it) {
        const double eta = 0.5 * (lo + hi);
        double F = 0;
        for (int i = 1; i <= n; ++i) F += z[i] * (K[i] - 1) / (1 + eta * (K[i] - 1));
        (F > 0 ? lo : hi) = eta;
    }
    return 0.5 * (lo + hi);
}

// The isothermal flash at (T, p) by successive substitution on K, started from K and left there; x and
// y normalised. The vapour fraction may lie outside [0, 1] (see RachfordRiceEta). False when the model
// fails or the substitution does not settle.
bool SubstitutionsFlash(ProgramState& s, double T, double p, const std::vector<double>& z,
                        std::vector<double>& K, double& eta, std::vector<double>& x, std::vector<double>& y) {
    const int n = s.mix.nKomp;
    std::vector<double> Kneu = K;
    for (int pass = 1; pass <= 500; ++pass) {
        eta = RachfordRiceEta(z, K, n);
        if (eta == -1 || eta == 2) return true;
        if (!PhasenZerlegung(z, K, eta, n, x, y)) return false;
        if (!KGammaPhi(s, T, p, x, Kneu)) return false;
        double change = 0;
        for (int i = 1; i <= n; ++i) change = std::max(change, std::fabs(std::log(Kneu[i] / K[i])));
        K = Kneu;
        if (change < 1e-12) return true;
    }
    return false;
}

// The two ends of the feed's two-phase range at the fixed T (pressure) or p (temperature): bubble point
// (u0, K0) and dew point (u1, K1), u = ln p or T.
struct Klammer {
    double u0 = 0, u1 = 0;
    std::vector<double> K0, K1;
};

bool FeedKlammer(ProgramState& s, bool pressure, double fixed, const std::vector<double>& z, double& TStart,
                 const std::vector<double>& yStart, Klammer& k) {
    const int n = s.mix.nKomp;
    double vL = 0, vV = 0;
    int16_t err = 0, dev = 0;
    const double ub = pressure
                          ? CalcBubblePointPressure(s, fixed, z, 0, yStart, s.res.aK, vL, vV, err)
                          : CalcBubblePointTemperature(s, fixed, z, TStart, yStart, dev, s.res.aK, vL, vV);
    if (!(ub > 0) || err != 0) return false;
    k.K0 = s.res.aK;
    if (pressure) CalcPureProperties(s, fixed, err, dev);
    const double ud = pressure ? CalcDewPointPressure(s, fixed, z) : CalcDewPointTemperature(s, fixed, z, 0);
    if (!(ud > 0)) return false;
    k.K1 = k.K0;
    for (int i = 1; i <= n; ++i) k.K1[i] = s.res.aXWork[i] > 0 ? z[i] / s.res.aXWork[i] : k.K0[i];
    k.u0 = pressure ? std::log(ub) : ub;
    k.u1 = pressure ? std::log(ud) : ud;
    return k.u0 != k.u1;
}

// The flash at u (ln p or T) from K interpolated in ln K between the ends; leaves aXWork, aY, aGamma and,
// for a temperature, aP0 at u.
bool FlashBeiU(ProgramState& s, bool pressure, double fixed, const std::vector<double>& z, const Klammer& k,
               double u, double& eta) {
    const int n = s.mix.nKomp;
    const double T = pressure ? fixed : u, p = pressure ? std::exp(u) : fixed;
    int16_t err = 0, dev = 0;
    CalcPureProperties(s, T, err, dev);
    if (err != 0) return false;
    const double t = std::clamp((u - k.u0) / (k.u1 - k.u0), 0.0, 1.0);
    std::vector<double> K = k.K0, x = z, y = z;
    for (int i = 1; i <= n; ++i) K[i] = std::exp((1 - t) * std::log(k.K0[i]) + t * std::log(k.K1[i]));
    if (!SubstitutionsFlash(s, T, p, z, K, eta, x, y)) return false;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = x[i];
        s.res.aY[i] = y[i];
    }
    return true;
}

}  // namespace

double FlashGammaPhiGeklammert(ProgramState& s, bool pressure, double fixed, double etaV,
                               const std::vector<double>& z, double& TStart,
                               const std::vector<double>& yStart) {
    Klammer k;
    if (!FeedKlammer(s, pressure, fixed, z, TStart, yStart, k)) return 0;
    double eta = 0;
    const auto g = [&](double u, double& value) {
        if (!FlashBeiU(s, pressure, fixed, z, k, u, eta)) return false;
        value = eta - etaV;
        return true;
    };
    double lo = k.u0, hi = k.u1, glo = 0, ghi = 0;
    if (!g(lo, glo) || !g(hi, ghi)) return 0;
    // The ends come from iterations of their own tolerances: a fraction just inside them is searched
    // a little beyond.
    for (int widen = 0; widen < 3 && (glo < 0) == (ghi < 0) && glo != 0 && ghi != 0; ++widen) {
        const bool beyondHi = std::fabs(ghi) < std::fabs(glo);
        const double d = 0.01 * (hi - lo);
        double& u = beyondHi ? hi : lo;
        u += beyondHi ? d : -d;
        if (!g(u, beyondHi ? ghi : glo)) return 0;
    }
    // The pure-component vapour pressures are single-precision numbers: the fraction moves in small steps
    // with T (about 1e-4 where the two-phase range is narrow, next to an azeotrope), so the bracket's
    // width ends the search as well.
    RegulaFalsiBracket b{lo, glo, hi, ghi};
    double u = 0;
    const bool found = RegulaFalsiIllinois(g, b, 1e-12, 1e-13, 200, u);
    if (!found || !FlashBeiU(s, pressure, fixed, z, k, u, eta)) return 0;
    return pressure ? std::exp(u) : u;
}

double FlashGammaPhiIsotherm(ProgramState& s, double T, double p, const std::vector<double>& z) {
    const int n = s.mix.nKomp;
    int16_t err = 0, dev = 0;
    CalcPureProperties(s, T, err, dev);
    if (err != 0) return -1;
    std::vector<double> K(static_cast<size_t>(n) + 1, 1.0), x = z, y = z;
    double eta = -1;
    if (!KGammaPhi(s, T, p, z, K) || !SubstitutionsFlash(s, T, p, z, K, eta, x, y)) return -1;
    if (!(eta >= 0 && eta <= 1)) return -1;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = x[i];
        s.res.aY[i] = y[i];
    }
    return eta;
}

bool IstGleichgewichtGammaPhi(ProgramState& s, double T, double p, double etaV,
                              const std::vector<double>& z) {
    const int n = s.mix.nKomp;
    if (!(T > 0) || !(p > 0)) return false;
    std::vector<double> K(static_cast<size_t>(n) + 1, 1.0);
    if (!KGammaPhi(s, T, p, s.res.aXWork, K)) return false;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = s.res.aXWork[i];
        sum += K[i] * x;
        if (std::fabs((1 - etaV) * x + etaV * s.res.aY[i] - z[i]) > 1e-7) return false;
        if (std::fabs(K[i] * x - s.res.aY[i]) > 1e-6) return false;
    }
    return std::fabs(sum - 1) < 1e-6;
}

}  // namespace mixtherm
