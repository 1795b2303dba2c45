#include "core/solvers/SaettigungEOS.h"

#include <algorithm>
#include <cmath>

#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/PhasenZerlegung.h"
#include "core/solvers/RegulaFalsi.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {

constexpr double kWilson = 5.373;
constexpr int kMaxPasses = 400;

double WilsonC(const ProgramState& s, int i) {
    return kWilson * (1.0 + s.mix.aOmega[i]) * s.mix.aTc[i];
}

// ln sum x K (bubble) or ln sum y/K (dew) with Wilson's K at (T, p).
double WilsonSumme(const ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest,
                   double T, double p) {
    std::vector<double> K = KompNullen(s);
    WilsonK(s, T, p, K);
    double S = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) S += a.bubble ? fest[i] * K[i] : fest[i] / K[i];
    return std::log(S);
}

// Wilson's saturation point of the fixed phase: ln p (closed form) or T (bisection, the sum is monotonic).
double WilsonStart(const ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest) {
    if (a.pressure) return (a.bubble ? 1.0 : -1.0) * WilsonSumme(s, a, fest, a.fixed, 1.0);
    double lo = 20, hi = 5000;
    for (int k = 0; k < 100; ++k) {
        const double Tm = 0.5 * (lo + hi);
        const bool unter = WilsonSumme(s, a, fest, Tm, a.fixed) < 0;
        // bubble: the sum grows with T; dew: it falls
        if (unter == a.bubble) {
            lo = Tm;
        } else {
            hi = Tm;
        }
    }
    return 0.5 * (lo + hi);
}

// The incipient phase from Wilson's K at the start.
void WilsonPhase(const ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest,
                 double T, double p, std::vector<double>& inc) {
    std::vector<double> K = KompNullen(s);
    WilsonK(s, T, p, K);
    double S = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        inc[i] = a.bubble ? fest[i] * K[i] : fest[i] / K[i];
        S += inc[i];
    }
    for (int i = 1; i <= s.mix.nKomp; ++i) inc[i] /= S;
}

// d(ln sum)/du of an ideal solution: -1 or +1 in ln p; in T the K-weighted Wilson slopes.
double IdealeSteigung(const ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest,
                      const std::vector<double>& inc, double T) {
    if (a.pressure) return a.bubble ? -1.0 : 1.0;
    double m = 0;
    for (int i = 1; i <= s.mix.nKomp; ++i) m += (a.bubble ? inc[i] : fest[i]) * WilsonC(s, i);
    m /= T * T;
    return a.bubble ? m : -m;
}

// Substitution on the incipient phase and the secant method on ln sum in u (ln p or T), each step
// limited so that p and T stay positive and within reach of the last state.
bool Iteriere(ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest, double& u,
              std::vector<double>& inc, std::vector<double>& K, double& vL, double& vV) {
    const int n = s.mix.nKomp;
    std::vector<double> phiL = KompNullen(s), phiV = KompNullen(s), t = KompNullen(s);
    double uPrev = 0, Fprev = 0;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        const double T = a.pressure ? a.fixed : u, p = a.pressure ? std::exp(u) : a.fixed;
        vL = vV = 0;
        if (!EvaluatePhasesEOS(s, T, p, a.bubble ? fest : inc, a.bubble ? inc : fest, phiL, phiV, vL, vV,
                               a.pressure && pass > 1))
            return false;
        double S = 0;
        for (int i = 1; i <= n; ++i) {
            K[i] = phiL[i] / phiV[i];
            t[i] = a.bubble ? fest[i] * K[i] : fest[i] / K[i];
            S += t[i];
        }
        if (!(S > 0) || !std::isfinite(S)) return false;
        double change = 0;
        for (int i = 1; i <= n; ++i) {
            change = std::max(change, std::fabs(t[i] / S - inc[i]));
            inc[i] = t[i] / S;
        }
        const double F = std::log(S);
        if (std::fabs(F) < 1e-12 && change < 1e-10) return true;
        const double ideal = IdealeSteigung(s, a, fest, inc, T);
        double slope = ideal;
        if (pass > 1 && u != uPrev) {
            const double secant = (F - Fprev) / (u - uPrev);
            if (secant * ideal > 0) slope = secant;
        }
        const double limit = a.pressure ? 0.5 : 0.05 * u;
        const double du = std::clamp(-F / slope, -limit, limit);
        uPrev = u;
        Fprev = F;
        u += du;
        if (!std::isfinite(u) || (!a.pressure && u <= 0)) return false;
    }
    return false;
}

}  // namespace

void WilsonK(const ProgramState& s, double T, double p, std::vector<double>& K) {
    for (int i = 1; i <= s.mix.nKomp; ++i)
        K[i] = s.mix.aPc[i] / p * std::exp(kWilson * (1.0 + s.mix.aOmega[i]) * (1.0 - s.mix.aTc[i] / T));
}

bool PhasesDiffer(double vL, double vV, double tol) {
    return vL > 0 && vV - vL > tol * vV;
}

double SaettigungEOS(ProgramState& s, const SaettigungsAufgabe& a, const std::vector<double>& fest,
                     std::vector<double>& incipient, std::vector<double>& K, double& vL, double& vV) {
    if (!HaltenMischung(s, fest, incipient, K)) return 0;
    const double u0 = WilsonStart(s, a, fest);
    if (!std::isfinite(u0)) return 0;
    // Trivial solutions lie where the phases merge: at higher pressure for bubble points, so the later
    // starts approach from the side of the distinct phases.
    const double pressureShift[] = {0.0, std::log(0.7), std::log(0.4), std::log(1.5)};
    const double temperatureFactor[] = {1.0, a.bubble ? 0.95 : 1.05, a.bubble ? 0.9 : 1.1,
                                        a.bubble ? 1.05 : 0.95};
    std::vector<double> inc = KompNullen(s);
    for (int k = 0; k < (a.nurWilsonStart ? 1 : 4); ++k) {
        double u = a.pressure ? u0 + pressureShift[k] : u0 * temperatureFactor[k];
        const double T = a.pressure ? a.fixed : u, p = a.pressure ? std::exp(u) : a.fixed;
        WilsonPhase(s, a, fest, T, p, inc);
        if (!Iteriere(s, a, fest, u, inc, K, vL, vV)) continue;
        if (!PhasesDiffer(vL, vV)) continue;
        for (int i = 1; i <= s.mix.nKomp; ++i) incipient[i] = inc[i];
        return a.pressure ? std::exp(u) : u;
    }
    return 0;
}

namespace {

// The Rachford-Rice vapour fraction in (0, 1) for K, from eta as it stands (the last pass's) by Newton's
// method inside the bracket that the falling sum keeps, halving it where a step would leave it; false
// when the feed stays one phase.
bool RachfordRiceEOS(const ProgramState& s, const std::vector<double>& z, const std::vector<double>& K,
                     double& eta) {
    const int n = s.mix.nKomp;
    auto f = [&](double e, double& steigung) {
        double F = 0;
        steigung = 0;
        for (int i = 1; i <= n; ++i) {
            const double q = (K[i] - 1) / (1 + e * (K[i] - 1));
            F += z[i] * q;
            steigung -= z[i] * q * q;
        }
        return F;
    };
    double steigung = 0;
    if (!(f(0, steigung) > 0) || !(f(1, steigung) < 0)) return false;
    double lo = 0, hi = 1, e = eta > 0 && eta < 1 ? eta : 0.5;
    for (int k = 0; k < 200 && hi - lo > 1e-15; ++k) {
        const double F = f(e, steigung);
        if (F == 0) break;
        (F > 0 ? lo : hi) = e;
        double neu = e - F / steigung;
        if (!(neu > lo && neu < hi)) neu = 0.5 * (lo + hi);
        const double schritt = std::fabs(neu - e);
        e = neu;
        if (schritt <= 1e-16) break;
    }
    eta = e;
    return true;
}

}  // namespace

namespace {

// Successive substitution of the flash from the K-factors K; the vapour fraction, or -1.
double FlashSubstitution(ProgramState& s, double T, double p, const std::vector<double>& z,
                         std::vector<double> K) {
    const int n = s.mix.nKomp;
    std::vector<double> x = KompNullen(s), y = KompNullen(s), phiL = KompNullen(s), phiV = KompNullen(s);
    double eta = 0.5, vL = 0, vV = 0;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        if (!RachfordRiceEOS(s, z, K, eta)) return -1;
        // With 0 < eta < 1 and positive finite K both sums are positive.
        if (!PhasenZerlegung(z, K, eta, n, x, y)) return -1;
        vL = vV = 0;
        if (!EvaluatePhasesEOS(s, T, p, x, y, phiL, phiV, vL, vV, pass > 1)) return -1;
        double change = 0;
        for (int i = 1; i <= n; ++i) {
            const double k = phiL[i] / phiV[i];
            if (!(k > 0) || !std::isfinite(k)) return -1;
            change = std::max(change, std::fabs(std::log(k / K[i])));
            K[i] = k;
        }
        if (change < 1e-12) break;
        if (pass == kMaxPasses) return -1;
    }
    if (!RachfordRiceEOS(s, z, K, eta) || !PhasesDiffer(vL, vV)) return -1;
    for (int i = 1; i <= n; ++i) {
        s.res.aXWork[i] = x[i];
        s.res.aY[i] = y[i];
    }
    return eta;
}

// Tangent-plane test of the feed (vapour-like trial from z K, liquid-like from z / K): when a trial
// phase has a lower Gibbs energy than the feed, K becomes the split that trial points to.
bool InstabileZerlegung(ProgramState& s, double T, double p, const std::vector<double>& z,
                        std::vector<double>& K) {
    const int n = s.mix.nKomp;
    std::vector<double> phiL = KompNullen(s), phiV = KompNullen(s), d = KompNullen(s), w = KompNullen(s),
                        W = KompNullen(s);
    double vL = 0, vV = 0;
    if (!EvaluatePhasesEOS(s, T, p, z, z, phiL, phiV, vL, vV)) return false;
    double gL = 0, gV = 0;
    for (int i = 1; i <= n; ++i) {
        gL += z[i] * std::log(phiL[i]);
        gV += z[i] * std::log(phiV[i]);
    }
    for (int i = 1; i <= n; ++i) d[i] = std::log(z[i]) + std::log(gL <= gV ? phiL[i] : phiV[i]);
    for (const bool vapourTrial : {true, false}) {
        for (int i = 1; i <= n; ++i) W[i] = vapourTrial ? z[i] * K[i] : z[i] / K[i];
        double sum = 0;
        for (int pass = 1; pass <= kMaxPasses; ++pass) {
            sum = 0;
            for (int i = 1; i <= n; ++i) sum += W[i];
            for (int i = 1; i <= n; ++i) w[i] = W[i] / sum;
            vL = vV = 0;
            const bool ok = vapourTrial ? EvaluatePhasesEOS(s, T, p, z, w, phiL, phiV, vL, vV)
                                        : EvaluatePhasesEOS(s, T, p, w, z, phiL, phiV, vL, vV);
            if (!ok) break;
            double change = 0;
            for (int i = 1; i <= n; ++i) {
                const double lnW = d[i] - std::log(vapourTrial ? phiV[i] : phiL[i]);
                change = std::max(change, std::fabs(lnW - std::log(W[i])));
                W[i] = std::exp(lnW);
            }
            if (change < 1e-10) break;
        }
        double far = 0;
        for (int i = 1; i <= n; ++i) far = std::max(far, std::fabs(w[i] - z[i]));
        if (sum > 1 + 1e-8 && far > kPhasenVerschieden) {
            // The unnormalised trial keeps sum z K above 1 (or sum z/K): a split, not the phase boundary.
            for (int i = 1; i <= n; ++i) K[i] = vapourTrial ? W[i] / z[i] : z[i] / W[i];
            return true;
        }
    }
    return false;
}

}  // namespace

double FlashEOSWilson(ProgramState& s, double T, double p, const std::vector<double>& z) {
    std::vector<double> K = KompNullen(s);
    WilsonK(s, T, p, K);
    const double eta = FlashSubstitution(s, T, p, z, K);
    if (eta > 0) return eta;
    return InstabileZerlegung(s, T, p, z, K) ? FlashSubstitution(s, T, p, z, K) : -1;
}

bool FlashIstGleichgewicht(ProgramState& s, double T, double p, double etaV, const std::vector<double>& z,
                           const std::vector<double>& x, const std::vector<double>& y) {
    const int n = s.mix.nKomp;
    if (!(T > 0) || !(p > 0)) return false;
    std::vector<double> phiL = KompNullen(s), phiV = KompNullen(s);
    double vL = 0, vV = 0;
    if (!EvaluatePhasesEOS(s, T, p, x, y, phiL, phiV, vL, vV) || !PhasesDiffer(vL, vV)) return false;
    for (int i = 1; i <= n; ++i) {
        if (std::fabs((1 - etaV) * x[i] + etaV * y[i] - z[i]) > kFlashToleranz) return false;
        if (z[i] > 0 && !(std::fabs(std::log(x[i] * phiL[i] / (y[i] * phiV[i]))) < kFlashToleranz))
            return false;
    }
    return true;
}

double FlashEOSBeiAnteil(ProgramState& s, bool pressure, double fixed, double etaV,
                         const std::vector<double>& z, double uBubble, double uDew) {
    // In ln p or T: the vapour fraction is 0 at the bubble point and 1 at the dew point.
    RegulaFalsiBracket b{pressure ? std::log(uBubble) : uBubble, -etaV, pressure ? std::log(uDew) : uDew,
                         1 - etaV};
    const auto g = [&](double u, double& value) {
        double e = pressure ? FlashEOSWilson(s, fixed, std::exp(u), z) : FlashEOSWilson(s, u, fixed, z);
        // Next to an end the feed is one phase to within the flash's resolution: that end's fraction.
        if (e < 0) e = std::fabs(u - b.lo) < std::fabs(u - b.hi) ? b.glo + etaV : b.ghi + etaV;
        value = e - etaV;
        return true;
    };
    double u = 0;
    if (!RegulaFalsiIllinois(g, b, 1e-11, 1e-13, 200, u)) return 0;
    if (!(FlashEOSWilson(s, pressure ? fixed : u, pressure ? std::exp(u) : fixed, z) > 0)) return 0;
    return pressure ? std::exp(u) : u;
}

}  // namespace mixtherm
