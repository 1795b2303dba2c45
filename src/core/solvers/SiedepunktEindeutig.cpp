// Whether a binary's bubble point found at its liquid alone is the one the bubble line passes through.
//
// At a fixed T (p) the bubble points of one liquid are the roots in u = p (T) of F = ln sum x_i K_i, the
// vapour held at its converged composition, where F is stationary in it (Gibbs-Duhem). Its slope is
//     dF/d ln p = -(p/RT) (vV - sum y_i vL_i),   dF/d ln T = (hV - sum y_i hL_i)/RT,
// vL_i and hL_i the liquid's partial molar volumes and enthalpies: of the sign of a vapour, the phase larger
// in volume and enthalpy, at a pure component's saturation, where the line starts. Along the line the sign
// changes only where F is flat in u, which is where the line turns back in x: there its steps in x end, or
// hand over to the trace of the mixture critical point. Every point of a stretch from a pure component has
// that sign; a root without it is never one.
//
// Such roots exist: next to pure water F turns up again at GPa, where the largest volume root of the
// incipient phase lies on the liquid's side of its isotherm, and falls back through zero at a "bubble
// point" whose incipient phase is a second liquid. The sides of an isotherm are told apart by the critical
// volume of the cubic at the phase's b, c, d, which lies between its two spinodals wherever it has a loop
// (the spinodal temperature RT = a g'(v) (v - b)^2 / g(v)^2, g = (v + c)(v + d), peaks there).
//
// With the vapour on its side and larger by the margin, F falls in p (rises in T) from where the liquid
// starts to boil up to the root, for below it the vapour only grows in volume and in enthalpy against the
// liquid: the root is the only one below it and the first the liquid meets, and the line, whose vapour stays
// on its side from the pure component on, reaches that one. The margin fails next to the mixture critical
// point, where the line's point comes from its trace; and a point whose volume root ends close by is left
// to the line, which may end just beyond and settles its points there less tightly.
#include <cmath>
#include <vector>

#include "core/eos/Eos.h"
#include "core/solvers/SiedepunktEOSIteration.h"

namespace mixtherm::siedeeos {

namespace {

// The margin by which the phases are apart: the liquid's partial volumes that the vapour takes up (p; at
// fixed p the liquid's volume) at most this share of the vapour's, and at fixed p the vapour's enthalpy above
// the liquid's by at least RT/2. The line's steps hand over to the trace of the mixture critical point only
// where the volumes of both phases come within 15 % of each other.
constexpr double kVolumenAnteil = 0.75, kEnthalpieRT = 0.5;
// The relative step in u of the slope of F. F is converged to 1e-11: a step of 1e-5 leaves the slope
// good to 1e-6 of RT-scaled units, far finer than the margin.
constexpr double kSchritt = 1e-5;

// The critical volume of the cubic p = RT/(v - b) - a/((v + c)(v + d)) at any a: the root above b of
// -v^3 + 3b v^2 + 3(q + b s) v + s q + b s^2 - b q (s = c + d, q = c d), where p' = p'' = 0. The cubic is
// concave above b, so Newton's method from above the root settles on it from that side. 0 when none.
double KritischesVolumen(double b, double c, double d) {
    const double s = c + d, q = c * d;
    const auto f = [&](double v) {
        return ((3 * b - v) * v + 3 * (q + b * s)) * v + s * q + b * s * s - b * q;
    };
    const auto df = [&](double v) { return (6 * b - 3 * v) * v + 3 * (q + b * s); };
    double v = 10 * (std::fabs(b) + std::fabs(c) + std::fabs(d));
    if (!(b > 0) || !(f(v) < 0)) return 0;
    for (int n = 0; n < 60; ++n) {
        const double dv = f(v) / df(v);
        if (!std::isfinite(dv)) return 0;
        v -= dv;
        if (std::fabs(dv) <= 1e-13 * v) return v > b ? v : 0;
    }
    return 0;
}

// One phase at (T, p): its parameters, the root on its side (the smallest for the liquid, the largest for
// the vapour) and the ln phi of both components.
struct Phase {
    double a = 0, b = 0, c = 0, d = 0, v = 0;
    double lnPhi[3] = {0, 0, 0};
    double luecke = 1;  // to the middle root
};

bool Werte(ProgramState& s, double T, double p, int column, bool fluessig, bool aktuell, Phase& ph) {
    Array2D<double> A(0, 2, 0, 1), B(0, 2, 0, 1), C(0, 2, 0, 1), D(0, 2, 0, 1);
    const ModelData& m = s.model;
    if (CalcMixEOSParams(s, 0, s.res.aXPhase, T, m.iCEOS, m.iMixRule, m.iGEMixRuleModell, 2, column, ph.a,
                         ph.b, ph.c, ph.d, A, B, C, D, aktuell) != 0)
        return false;
    EosRoots r{};
    int16_t n = 0, err = 0;
    CalcEOSVolumeRoots(T, p, ph.v, ph.a, ph.b, ph.c, ph.d, r, n, err);
    if (err != 0 || n == 0) return false;
    ph.v = fluessig ? (r[1] > 0 ? r[1] : r[2]) : (n == 1 ? r[1] : r[3]);
    ph.luecke = WurzelLuecke(r, n, fluessig);
    for (int k = 1; k <= 2; ++k) {
        const double phi = CalcPhiKompEOS(T, p, ph.v, m.iCEOS, ph.a, ph.b, ph.c, ph.d, A(k, column),
                                          B(k, column), C(k, column), D(k, column), err);
        if (err != 0 || !(phi > 0)) return false;
        ph.lnPhi[k] = std::log(phi);
    }
    return std::isfinite(ph.v);
}

}  // namespace

bool SiedepunktDerLinie(ProgramState& s, bool pressure, double fixed, double u, const std::vector<double>& x,
                        const std::vector<double>& y, double vL, double vV, bool gleichesT) {
    if (s.mix.nKomp != 2 || !(u > 0) || !(vL > 0) || !(vV > vL)) return false;
    const double T = pressure ? fixed : u * (1 + kSchritt), p = pressure ? u * (1 + kSchritt) : fixed;
    for (int i = 1; i <= 2; ++i) {
        s.res.aXPhase(i, 0) = x[i];
        s.res.aXPhase(i, 1) = y[i];
    }
    Phase l, v;
    l.v = vL;
    v.v = vV;
    if (!Werte(s, T, p, 0, true, pressure && gleichesT, l) || !Werte(s, T, p, 1, false, true, v))
        return false;
    // The step must keep both phases on the roots they had: a root that jumps lies at a spinodal.
    if (std::fabs(l.v - vL) > 0.01 * vL || std::fabs(v.v - vV) > 0.01 * vV) return false;
    const double vcL = KritischesVolumen(l.b, l.c, l.d), vcV = KritischesVolumen(v.b, v.c, v.d);
    if (!(vcL > 0 && vcV > 0) || !(vL < vcL) || !(vV > vcV)) return false;
    // Where a root ends close by, the line may end just beyond, and its points there settle less tightly.
    if (l.luecke < kWurzelNahe || v.luecke < kWurzelNahe) return false;
    double S = 0;
    for (int i = 1; i <= 2; ++i) S += x[i] * std::exp(l.lnPhi[i] - v.lnPhi[i]);
    const double steigung = std::log(S) / kSchritt;  // dF/d ln u; F is 0 at u itself
    if (!std::isfinite(steigung)) return false;
    if (!pressure) return steigung >= kEnthalpieRT && vL <= kVolumenAnteil * vV;
    // dF/d ln p = -Z (1 - sum y_i vL_i / vV).
    const double Z = u * vV / (kRGas * fixed);
    return -steigung >= (1 - kVolumenAnteil) * Z;
}

}  // namespace mixtherm::siedeeos
