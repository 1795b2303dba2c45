/*
 * Turns a diagram type code into starting axis ranges. ScaleDiagramAxes looks up the axis family
 * of the code and lets one Familie function probe the solvers, or sets fixed limits, then writes
 * the result into numbered slots of the range table; SelectAxisRange afterwards reads the x and y
 * slots that the catalogue names for the same code, so it has to run second. The probes share one
 * AchsenProbe and leave K-factors, activity coefficients and vapour compositions in s.res, where
 * each new solver call may replace them. Results must therefore be read before the next probe.
 * Temperatures are computed in kelvin and shifted by dTAnzeigeOffset only when a range is stored
 * or selected.
 */
#include "core/curves/ScaleDiagramAxes.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogAchsen.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenExzessEOS.h"
#include "core/curves/kurven.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/Exzess.h"
#include "core/solvers/KritischesEnde.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

// The probes' shared working values: compositions x and y (1..nKomp, at least 1..2) and the error flag.
struct AchsenProbe {
    ProgramState& s;
    // Refers to the flag of ScaleDiagramAxes' caller, so what a solver reports through it outlives
    // the probe.
    int16_t& err;
    std::vector<double> x, y;
    // Handed to the bubble-point solvers because their signatures ask for them; no family reads
    // them.
    double vL = 0, vV = 0;

    // Index 0 stays unused, hence the extra element. y is copied from x, which works because x is
    // declared, and so initialized, before y.
    AchsenProbe(ProgramState& st, int16_t& e)
        : s(st), err(e), x(static_cast<size_t>(std::max<int>(st.mix.nKomp, 2)) + 1, 0.0), y(x) {}

    // Sets just the two named entries. The others keep their initial 0, so a mixture of more
    // components is probed as the pair i, j, provided one probe object is used with one pair.
    void Binaer(int i, double xi, int j, double xj) {
        x[static_cast<size_t>(i)] = xi;
        x[static_cast<size_t>(j)] = xj;
    }
    // Leaves the K-factors of this state in s.res.aK; ProbenZustand and NimmK depend on them, so
    // they must run before the next bubble-point call.
    double BubbleP(double T, const std::vector<double>& yStart) {
        return CalcBubblePointPressure(s, T, x, 0, yStart, s.res.aK, vL, vV, err);
    }
    // The deviation flag is dropped here. FamilieSiedeT recognizes a probe without a result by the
    // returned 0.
    double BubbleT(double p, double TStart = 0) {
        int16_t dev = 0;
        return CalcBubblePointTemperature(s, p, x, TStart, y, dev, s.res.aK, vL, vV);
    }
    // Overwrites s.res.aGamma as a whole and returns the entry of component k at the composition
    // last set by Binaer.
    double Gamma(double T, int k) {
        CalcActivityCoefficients(s, T, x, s.res.aGamma, err);
        return s.res.aGamma[static_cast<size_t>(k)];
    }
    // ln of a coefficient that the scaling leaves 0 when it is not positive.
    double LnGamma(double T, int k) {
        const double g = Gamma(T, k);
        return g > 0 ? std::log(g) : 0.0;
    }
};

void Setze(AchsenBereich& b, double lo, double hi) {
    b.fMin = static_cast<float>(lo);
    b.fMax = static_cast<float>(hi);
}

// Widens the range on both sides by the fraction m of its width: 100 to 200 with m = 0.03 becomes
// 97 to 203.
void MitRand(AchsenBereich& b, double lo, double hi, double m) {
    Setze(b, lo - m * (hi - lo), hi + m * (hi - lo));
}

// The critical data are floats. Callers cast their double to float before comparing, so a
// temperature equal to the stored value counts as equal despite the digits a float cannot hold.
float Tc(const ProgramState& s, int k) {
    return s.mix.aTc[static_cast<size_t>(k)];
}
float Pc(const ProgramState& s, int k) {
    return s.mix.aPc[static_cast<size_t>(k)];
}
double AchsenK(const ProgramState& s, int k) {
    return s.res.aK[static_cast<size_t>(k)];
}

// Gates the critical-end trace and the equation-of-state range. Both work on a two-component
// state, so larger mixtures keep the ranges from the ordinary probes.
bool PhiPhi(const ProgramState& s) {
    return s.model.bPhiPhiKonzept != kFalse && s.mix.nKomp == 2;
}

// The two-phase state of the last bubble-point probe (x in pr.x, K-factors in aK) as the start of the
// trace of the critical end; false for a pure component or a failed probe.
bool ProbenZustand(const ProgramState& s, const AchsenProbe& pr, double T, double p, ZweiphasenZustand& z) {
    // The vapour fraction follows from y2 = K2 * x2: x2 = 0.4 with K2 = 1.5 gives 0.6 and is
    // accepted, while K2 = 3 gives 1.2 and is refused. Equal compositions are refused too, since
    // the two phases then cannot be told apart. Writing the test as a negation also turns away
    // NaN.
    const double x2 = pr.x[2], y2 = AchsenK(s, 2) * x2;
    if (!(T > 0 && p > 0 && x2 > 0 && x2 < 1 && y2 > 0 && y2 < 1) || std::fabs(x2 - y2) < 1e-6) return false;
    z = {T, p, x2, y2};
    return true;
}

// Under the fugacity-coefficient concept the boiling and dew curves of a mixture with a component
// supercritical at the fixed T (or p) end at the mixture critical point, the top of the curves: the
// highest pressure (or temperature) of their trace from the probe `z` to that point.
double KritischeSpitze(ProgramState& s, bool isotherm, const ZweiphasenZustand& z) {
    // If the trace does not reach the critical point, its highest traced point still counts. An
    // empty trace that reached nothing yields 0, which the callers' std::max ignores.
    const KritischesEnde e = VerfolgeKritischesEnde(s, isotherm, z, 0.05);
    double top = 0;
    for (const ZweiphasenZustand& q : e.punkte) top = std::max(top, isotherm ? q.p : q.T);
    if (e.erreicht) top = std::max(top, isotherm ? e.kritisch.p : e.kritisch.T);
    return top;
}

// Pressure range at fixed T, from the two pure components and six mixtures. A component at or
// above its critical temperature has no vapour pressure, so its critical pressure stands in.
void FamilieDruck(ProgramState& s, double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    double ends[2];
    const int comps[2] = {i, j};
    for (int n = 0; n < 2; ++n) {
        const int k = comps[n];
        if (static_cast<float>(T) >= Tc(s, k)) {
            ends[n] = Pc(s, k);
        } else {
            pr.Binaer(i, k == i ? 1 : 0, j, k == j ? 1 : 0);
            ends[n] = pr.BubbleP(T, pr.y);
        }
    }
    double pmax = std::max(ends[0], ends[1]), pmin = std::min(ends[0], ends[1]);
    double pPrev = 0;
    const bool kritisch =
        PhiPhi(s) && (static_cast<float>(T) >= Tc(s, i) || static_cast<float>(T) >= Tc(s, j));
    ZweiphasenZustand start, z;
    for (int k = 0; k <= 5; ++k) {
        const double xj = 0.2 * k;
        pr.Binaer(i, 1 - xj, j, xj);
        // A fresh vapour estimate, all of it component 2, for every composition, so that no probe
        // starts from the result of the one before.
        std::vector<double> y(pr.x.size(), 0.0);
        y[1] = 0;
        y[2] = 1;
        const double pk = pr.BubbleP(T, y);
        // A jump of more than a thousandfold, or an absurd pressure, is a failed probe, not a maximum.
        if (1000 * pPrev >= pk && pk > pmax && pPrev > 0 && pk < 1e7) pmax = pk;
        // The test for a positive value keeps a probe that returned 0 from pulling the lower end
        // down to 0.
        if (static_cast<float>(pk) > 0 && pk < pmin) pmin = pk;
        // Keeps the valid two-phase state of highest pressure as the start of the trace. This has
        // to happen inside the loop, while aK still belongs to pk.
        if (kritisch && pk > start.p && pk < 1e7 && ProbenZustand(s, pr, T, pk, z)) start = z;
        // Stored even after a probe that gave 0, so the following composition cannot raise pmax
        // either. With pPrev = 100 a pk of 250 is accepted, but 200000 exceeds 1000 * 100 and is
        // ignored. The first pass never raises pmax; the pure-component values already cover it.
        pPrev = pk;
    }
    if (start.p > 0) pmax = std::max(pmax, KritischeSpitze(s, true, start));
    MitRand(slot, pmin, pmax, 0.03);
}

void FamilieSiedeT(ProgramState& s, double p, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    pr.Binaer(i, 1, j, 0);
    double Ti = pr.BubbleT(p);
    // A result of 0 means no boiling temperature was found at p; the critical temperature then
    // serves as that end of the range.
    if (Ti == 0) Ti = Tc(s, i);
    pr.Binaer(i, 0, j, 1);
    double Tj = pr.BubbleT(p);
    if (Tj == 0) Tj = Tc(s, j);
    pr.Binaer(i, 0.5, j, 0.5);
    // The equimolar mixture catches a boiling maximum or minimum between the pure components. It
    // is probed last because ProbenZustand below needs its composition and K-factors.
    const double Tm = pr.BubbleT(p);
    double Tmax = std::max({Ti, Tj, Tm});
    ZweiphasenZustand start;
    if (PhiPhi(s) && (static_cast<float>(p) >= Pc(s, i) || static_cast<float>(p) >= Pc(s, j)) &&
        ProbenZustand(s, pr, Tm, p, start))
        Tmax = std::max(Tmax, KritischeSpitze(s, false, start));
    double Tmin = std::min(Ti, Tj);
    // A missing Tm is 0 and cannot win the maximum, but it would win the minimum without this
    // test.
    if (Tm > 0 && Tm < Tmin) Tmin = Tm;
    // The margin is taken in kelvin, then the range is shifted to the display scale: 350 to 400
    // becomes 347.5 to 402.5, and with an offset of 273.15 it is stored as 74.35 to 129.35. A
    // lower end below absolute zero is raised to it.
    const double off = s.opt.dTAnzeigeOffset;
    MitRand(slot, Tmin, Tmax, 0.05);
    Setze(slot, slot.fMin - off, slot.fMax - off);
    if (slot.fMin + off < 0) slot.fMin = static_cast<float>(-off);
}

// Running extremes of the separation factor and the K-factors of one probe.
void NimmK(const ProgramState& s, AchsenBereich& alpha, AchsenBereich& kf) {
    // Divides by the K-factor of component 2, so callers must check that it is not 0 first.
    const double a = AchsenK(s, 1) / AchsenK(s, 2);
    if (static_cast<float>(a) > alpha.fMax) alpha.fMax = static_cast<float>(a);
    if (static_cast<float>(a) < alpha.fMin) alpha.fMin = static_cast<float>(a);
    for (int k = 1; k <= 2; ++k)
        if (static_cast<float>(AchsenK(s, k)) > kf.fMax) kf.fMax = static_cast<float>(AchsenK(s, k));
}

void FamilieKIsotherm(ProgramState& s, double T, int i, int j, AchsenProbe& pr, AchsenBereich& alpha,
                      AchsenBereich& kf) {
    // Starts inverted, so the first separation factor below 10000 replaces both ends. A minimum
    // still at 10000 after the loop shows that no probe counted, and it is set to 0.
    Setze(alpha, 10000, 0);
    kf.fMax = 0;
    // Gives eleven compositions: ten additions of 0.1 sum to slightly less than 1, so the last
    // pass is still taken.
    for (double xi = 0; xi <= 1; xi += 0.1) {
        pr.Binaer(i, xi, j, 1 - xi);
        pr.BubbleP(T, s.res.aY);
        if (AchsenK(s, 2) != 0) NimmK(s, alpha, kf);
    }
    alpha.fMax = static_cast<float>(1.05 * alpha.fMax);
    if (alpha.fMin == 10000) alpha.fMin = 0;
    // Uses the maximum already raised by 5 %: extremes of 1 and 2 give 2.1 at the top and 1 - 0.03
    // * 1.1 = 0.967 at the bottom.
    alpha.fMin = static_cast<float>(alpha.fMin - 0.03 * (alpha.fMax - alpha.fMin));
    kf.fMax = static_cast<float>(1.1 * kf.fMax);
    kf.fMin = 0;
}

void FamilieKIsobar(ProgramState& s, double p, int i, int j, AchsenProbe& pr, AchsenBereich& alpha,
                    AchsenBereich& kf) {
    double TcMin, TcMax, PcMin, PcMax;
    GetTcPcRange(s, TcMin, TcMax, PcMin, PcMax);
    // The walk begins at pure j when component i has the lowest critical pressure, otherwise at
    // pure i.
    const bool abwaerts = static_cast<float>(PcMin) == Pc(s, i);
    const double start = abwaerts ? 1 : 0, step = abwaerts ? -0.005 : 0.005;
    Setze(alpha, 0, 0);
    kf.fMax = 0;
    // Each step starts from its neighbour's temperature and vapour composition, which is why the
    // steps are as small as 0.005. A step without a temperature changes neither TStart nor yj, so
    // the next one resumes from the last good state.
    double yj = start, TStart = 0, TPrev = 0;
    for (double xj = start; abwaerts ? xj >= 0 : xj <= 1; xj += step) {
        pr.Binaer(i, 1 - xj, j, xj);
        s.res.aY[static_cast<size_t>(j)] = yj;
        s.res.aY[static_cast<size_t>(i)] = 1 - yj;
        if (TPrev > 0) TStart = TPrev;
        int16_t dev = 0;
        double TIn = TStart;
        const double Tk = CalcBubblePointTemperature(s, p, pr.x, TIn, s.res.aY, dev, s.res.aK, pr.vL, pr.vV);
        TPrev = Tk;
        if (Tk > 0 && AchsenK(s, 2) != 0) {
            yj = xj * AchsenK(s, j);
            NimmK(s, alpha, kf);
        }
    }
    // Reached when no step delivered a separation factor: the ratio of the critical pressures, or
    // 3, gives the axis a usable length.
    if (alpha.fMax == 0)
        alpha.fMax = s.model.bPhiPhiKonzept != kFalse && Pc(s, 2) > 0 ? Pc(s, 1) / Pc(s, 2) : 3.0f;
    alpha.fMax = static_cast<float>(1.01 * alpha.fMax);
    kf.fMax = static_cast<float>(1.1 * kf.fMax);
    kf.fMin = static_cast<float>(-0.2 * kf.fMax);
}

void FamilieDampfdruck(ProgramState& s, int i, int j, AchsenBereich& xs, AchsenBereich& ys) {
    const double Tmax = std::max(Tc(s, i), Tc(s, j));
    const double Tlow = Tmax / 2.5;
    const double pmax = std::max(Pc(s, 1), Pc(s, 2));
    int16_t dev = 0;
    const double pi = CalcVaporPressure(s, i, Tlow, s.mix.aP0Code[static_cast<size_t>(i)], dev);
    const double pj = CalcVaporPressure(s, j, Tlow, s.mix.aP0Code[static_cast<size_t>(j)], dev);
    const double pmin = std::min(pi, pj);
    // The 10 % margin below can exceed pmin itself, hence the limit at 0: pmin = 1 and pmax = 4001
    // would otherwise start at -399.
    Setze(ys, std::max(0.0, pmin - 0.1 * (pmax - pmin)), 1.01 * pmax);
    const double off = s.opt.dTAnzeigeOffset;
    Setze(xs, Tlow - off, Tmax + 2 - off);
}

void FamilieGamma(ProgramState& s, double T, double p, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    double Tcalc = T;
    // Outside mode 1 the temperature is not given, so the boiling temperature of the equimolar
    // mixture at p is used for both coefficients.
    if (s.diag.iIsoModus != 1) {
        pr.Binaer(i, 0.5, j, 0.5);
        Tcalc = pr.BubbleT(p);
    }
    // Each coefficient is taken at infinite dilution, the component's own fraction being 0, where
    // the curve is expected to lie furthest from 1.
    pr.Binaer(i, 0, j, 1);
    const double gi = pr.Gamma(Tcalc, i);
    pr.Binaer(i, 1, j, 0);
    const double gj = pr.Gamma(Tcalc, j);
    // The product of the logarithms is positive when both coefficients lie on the same side of 1.
    // Near-ideal or opposite deviations, such as 1.2 and 0.9, get the fixed range around 1. Two
    // values above 1 give 0 to the larger; two below 1, the smaller being 0.4, give 0.4 to 1.06.
    const double P = std::log(gj) * std::log(gi);
    if (P < 1e-6) {
        Setze(slot, 0.5, 1.5);
    } else if (static_cast<float>(gi) > 1) {
        Setze(slot, 0, std::max(gi, gj));
    } else {
        const double lo = std::min(gi, gj);
        Setze(slot, lo, 1 + 0.1 * (1 - lo));
    }
}

void FamilieLnGamma(double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    pr.Binaer(i, 0, j, 1);
    const double li = pr.LnGamma(T, i);
    pr.Binaer(i, 1, j, 0);
    const double lj = pr.LnGamma(T, j);
    // Same case split as in FamilieGamma, on the logarithms themselves: 0.05 and 0.1 multiply to
    // 0.005 and so get the fixed narrow range.
    if (lj * li < 0.01) {
        Setze(slot, -0.05, 0.05);
    } else if (li > 0) {
        Setze(slot, 0, std::max(li, lj));
    } else {
        const double lo = std::min(li, lj);
        Setze(slot, lo, 1 + 0.1 * (1 - lo));
    }
}

void FamilieUnendlich(AchsenProbe& pr, AchsenBereich& xs, AchsenBereich& ys) {
    // The x axis is the reciprocal temperature; the two probes below are taken at its ends, 400 K
    // and about 286 K, for component 1 infinitely dilute in component 2.
    Setze(xs, 0.0025, 0.0035);
    pr.Binaer(1, 0, 2, 1);
    double a = pr.LnGamma(1 / 0.0025, 1);
    double b = pr.LnGamma(1 / 0.0035, 1);
    // Both logarithms are 0 for an ideal mixture or for coefficients that are not positive; 1 and
    // -1 then keep the axis from collapsing.
    if (a == 0 && b == 0) {
        a = 1;
        b = -1;
    }
    double hi = std::max(a, b), lo = std::min(a, b);
    hi += 0.05 * hi;
    lo -= 0.1 * (hi - lo);
    Setze(ys, lo, hi);
}

void FamilieLnVerhaeltnis(double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    pr.Binaer(i, 1, j, 0);
    const double A = std::log(pr.Gamma(T, j));
    pr.Binaer(i, 0, j, 1);
    const double B = std::log(pr.Gamma(T, i));
    if (A != B)
        Setze(slot, -B, A);
    else
        Setze(slot, -0.1, 0.1);
    // With both logarithms negative the ends arrive reversed: A = -0.5 and B = -0.3 give 0.3 to
    // -0.5, which is swapped here.
    if (slot.fMax < slot.fMin) std::swap(slot.fMin, slot.fMax);
}

void FamilieMischung(ProgramState& s, double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    // Starting both extremes at 0 keeps 0 on the axis, the value at the pure components, which the
    // loop leaves out. A minimum of -1000 gives -1100 to 100.
    double lo = 0, hi = 0;
    for (double xi = 0.1; xi <= 0.9; xi += 0.1) {
        pr.Binaer(i, xi, j, 1 - xi);
        double GM = 0, HE = 0, TSE = 0;
        CalcMixingFunctions(s, T, pr.x, GM, HE, TSE, pr.err);
        const double g = GM * s.diag.fEnergieFaktor;
        hi = std::max(hi, g);
        lo = std::min(lo, g);
    }
    MitRand(slot, lo, hi, 0.1);
}

void FamilieExzess(ProgramState& s, double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    const double f = s.diag.fEnergieFaktor;
    pr.Binaer(i, 0.5, j, 0.5);
    const double G = 1.2 * CalcGE(s, T, pr.x, pr.err) * f;
    double GM = 0, HE = 0, TSE = 0;
    CalcMixingFunctions(s, T, pr.x, GM, HE, TSE, pr.err);
    const double S = TSE * f;
    double lo, hi;
    if (G >= 0) {
        hi = G;
        lo = S >= 0 ? 0 : 1.2 * S;
    } else {
        hi = -G;
        lo = G;
        if (static_cast<float>(S) < lo) lo = S;
    }
    // The fixed addition keeps a width even when G and S are both 0. With f = 1, G = 600 and S =
    // -100 give -130 to 610.
    Setze(slot, lo - 10 * f, hi + 10 * f);
}

// Under the fugacity-coefficient concept the Gibbs-energy curves come from the equation of state, not
// from the activity model the other probes use: their range is that of the curve itself, computed over
// the composition range with the curve's own step. False when the curve has no point.
bool GibbsEOSBereich(ProgramState& s, int16_t code, double T, int i, int j, AchsenProbe& pr,
                     AchsenBereich& slot) {
    const int N = s.diag.iPunkteProKurve;
    // Guards the division below. As with an empty curve, the slot then keeps the range its family
    // wrote.
    if (N <= 0) return false;
    const float dX = 1.0f / static_cast<float>(N);
    const std::vector<GibbsEOSPunkt> punkte = GibbsEOSKurve(s, code, T, i, j, static_cast<float>(1 - 1e-8),
                                                            static_cast<float>(1e-8), 1.5f * dX, pr.x);
    if (punkte.empty()) return false;
    const double f = s.diag.fEnergieFaktor;
    // Seeded from the first point and not from 0, so the range follows a curve that lies far from
    // zero.
    double lo = f * punkte[0].G, hi = lo;
    for (const GibbsEOSPunkt& q : punkte) {
        lo = std::min(lo, f * q.G);
        hi = std::max(hi, f * q.G);
    }
    // A flat curve (the ideal mixture) still gets a range around its value.
    const double rand = std::max(0.1 * (hi - lo), 10 * std::fabs(f));
    Setze(slot, lo - rand, hi + rand);
    return true;
}

int32_t Ganz(double v) {
    int32_t r = 0;
    RoundToInt32(v, r);
    return r;
}

// The isobar and isoster cases are decided from iDiagrammTyp but the x range from code, so both
// must describe the same request.
void FamilieVerdampfung(ProgramState& s, int16_t code, double T, double p, int i, int j, int16_t& err,
                        std::vector<AchsenBereich>& table) {
    double Tprobe = T;
    if (IstIsobar(s.diag.iDiagrammTyp)) {
        int16_t dev = 0;
        Flag ej = kFalse, ei = kFalse;
        const double Tj = CalcBoilingTemperature(s, j, p, s.mix.aP0Code[static_cast<size_t>(j)], dev, ej);
        const double Ti = CalcBoilingTemperature(s, i, p, s.mix.aP0Code[static_cast<size_t>(i)], dev, ei);
        // At the lower of the two boiling temperatures neither component has passed its boiling
        // point at p.
        Tprobe = std::min(Tj, Ti);
        if (ej != kFalse || ei != kFalse) err = -1;
    } else if (IstIsoster(s.diag.iDiagrammTyp)) {
        Tprobe = 300;
    }
    // Changes shared state: the factor of 1 remains in s.diag after the scaling. It must be set
    // before f is read.
    if (s.diag.iIsoModus != 1) s.diag.fEnergieFaktor = 1;
    const double f = s.diag.fEnergieFaktor;
    const int32_t h1 = Ganz(CalcEnthalpyOfVaporization(s, 1, Tprobe) * f);
    const int32_t h2 = Ganz(CalcEnthalpyOfVaporization(s, 2, Tprobe) * f);
    // This slot holds its ends as integers in iMin and iMax, which SelectAxisRange reads instead
    // of fMin and fMax. Values of 30000 and 40000 become 27000 and 44000.
    AchsenBereich& slot = table[21];
    slot.iMin = std::min(h1, h2);
    slot.iMax = std::max(h1, h2);
    slot.iMin = Ganz(slot.iMin - 0.1 * slot.iMin);
    slot.iMax = Ganz(0.1 * slot.iMax + slot.iMax);
    // Left in kelvin, because SelectAxisRange subtracts the display offset for these codes.
    if (XBereichInKelvin(code)) Setze(table[3], 250, 350);
}

void FamilieCpE(ProgramState& s, double T, int i, int j, AchsenProbe& pr, AchsenBereich& slot) {
    const double f = s.diag.fEnergieFaktor;
    pr.Binaer(i, 0.5, j, 0.5);
    const double c = 1.2 * CalcCpE(s, T, pr.x, pr.err) * f;
    // A negative value gets a range symmetric about 0, a positive one starts just below 0: with f
    // = 1, c = -5 gives -7 to 7 and c = 5 gives -2 to 7.
    if (c < 0)
        Setze(slot, c - 2 * f, -c + 2 * f);
    else
        Setze(slot, 0 - 2 * f, c + 2 * f);
}

void BatchDauer(const ProgramState& s, AchsenBereich& slot) {
    // A duration of 0 would leave the time axis without length, so 100 takes its place.
    Setze(slot, 0, s.dist.fBatchDauer != 0 ? s.dist.fBatchDauer : 100.0f);
}

}  // namespace

void ScaleDiagramAxes(ProgramState& s, int16_t code, double T, double p, int16_t i, int16_t j,
                      std::vector<AchsenBereich>& table, int16_t& err) {
    // The highest slot used is 22. Slots outside the requested family keep what an earlier request
    // wrote.
    if (table.size() < 23) table.resize(23);
    // Reset on every call, because the activity-against-activity family widens slot 0 to 1.5 and
    // the next diagram must not inherit that.
    Setze(table[0], 0, 1);
    Setze(table[1], 0, 1);
    AchsenProbe pr(s, err);
    const double off = s.opt.dTAnzeigeOffset;
    using F = AchsenFamilie;
    switch (AchsenFamilieVon(code)) {
        case F::Druck:
            FamilieDruck(s, T, i, j, pr, table[2]);
            break;
        case F::SiedeT:
            FamilieSiedeT(s, p, i, j, pr, table[3]);
            break;
        case F::KIsotherm:
            FamilieKIsotherm(s, T, i, j, pr, table[11], table[12]);
            break;
        case F::Binodal:
            Setze(table[3], 248.15 - off, 423.15 - off);
            break;
        case F::KIsobar:
            FamilieKIsobar(s, p, i, j, pr, table[11], table[12]);
            break;
        case F::Dampfdruck:
            FamilieDampfdruck(s, i, j, table[4], table[5]);
            break;
        case F::Gamma:
            FamilieGamma(s, T, p, i, j, pr, table[7]);
            break;
        case F::LnGamma:
            FamilieLnGamma(T, i, j, pr, table[8]);
            break;
        case F::Aktivitaet:
            Setze(table[7], -0.25, 3.0);
            break;
        case F::AktivitaetGegenAktivitaet:
            Setze(table[0], 0, 1.5);
            Setze(table[7], -0.25, 3.0);
            break;
        case F::Unendlich:
            FamilieUnendlich(pr, table[20], table[8]);
            break;
        case F::LnVerhaeltnis:
            FamilieLnVerhaeltnis(T, i, j, pr, table[9]);
            break;
        case F::Mischung:
            FamilieMischung(s, T, i, j, pr, table[13]);
            break;
        case F::GibbsAbleitung:
            Setze(table[14], -5000.0 * s.diag.fEnergieFaktor, 5000.0 * s.diag.fEnergieFaktor);
            break;
        case F::GibbsZweiteAbleitung:
            Setze(table[15], -90000.0 * s.diag.fEnergieFaktor, 90000.0 * s.diag.fEnergieFaktor);
            break;
        case F::Exzess:
            FamilieExzess(s, T, i, j, pr, table[6]);
            break;
        case F::Verdampfung:
            FamilieVerdampfung(s, code, T, p, i, j, err, table);
            break;
        case F::CpE:
            FamilieCpE(s, T, i, j, pr, table[10]);
            break;
        case F::BatchKonzentration:
            Setze(table[16], -0.01, 1.01);
            BatchDauer(s, table[18]);
            break;
        case F::BatchTemperatur:
            Setze(table[17], s.dist.fBatchTMin - 1.0, s.dist.fBatchTMax + 1.0);
            BatchDauer(s, table[18]);
            break;
        case F::ExpKonsistenz:
            Setze(table[19], -0.051, 0.051);
            break;
        case F::DichteUeberX:
            Setze(table[22], -10, 1000);
            break;
        case F::DichteUeberT: {
            const float Tm = std::max(s.mix.aStoff[1].Tm, s.mix.aStoff[2].Tm);
            Setze(table[3], Tm - off, s.mix.dTcMax + 10 - off);
            Setze(table[22], -10, 1000);
            break;
        }
        case F::Keine:
            break;
    }
    // Has to follow the switch, since it replaces the range just derived from the activity model.
    // If the curve has no point, that range stays.
    const DiagrammTypInfo* t = FindDiagrammTyp(code);
    if (t != nullptr && PhiPhi(s) && IstGibbsTyp(code))
        GibbsEOSBereich(s, code, T, i, j, pr, table[static_cast<size_t>(t->ySlot)]);
}

void SelectAxisRange(ProgramState& s, int16_t code, const std::vector<AchsenBereich>& table) {
    DiagramData& d = s.diag;
    d.fXMin = table[0].fMin;
    d.fXMax = table[0].fMax;
    const DiagrammTypInfo* t = FindDiagrammTyp(code);
    if (t != nullptr) {
        const AchsenBereich& y = table[static_cast<size_t>(t->ySlot)];
        d.fYMin = t->ySlot == 21 ? static_cast<float>(y.iMin) : y.fMin;
        d.fYMax = t->ySlot == 21 ? static_cast<float>(y.iMax) : y.fMax;
    }
    // A code the catalogue does not know uses slot 0 for x and leaves the y range as it was.
    const int xSlot = t != nullptr ? t->xSlot : 0;
    d.fXMin = table[static_cast<size_t>(xSlot)].fMin;
    d.fXMax = table[static_cast<size_t>(xSlot)].fMax;
    // Shifts the copies in s.diag, not the table, so a repeated call does not shift twice. With an
    // offset of 273.15, 250 to 350 becomes -23.15 to 76.85.
    if (XBereichInKelvin(code)) {
        d.fXMin = static_cast<float>(d.fXMin - s.opt.dTAnzeigeOffset);
        d.fXMax = static_cast<float>(d.fXMax - s.opt.dTAnzeigeOffset);
    }
}

}  // namespace mixtherm
