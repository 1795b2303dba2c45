// K-factors of both components and the relative volatility alpha(1,2) = K(1)/K(2) over the liquid
// composition, at fixed T or fixed p, one point per successful bubble point.
#include <cmath>

#include "diagram/curves/KurvenKontext.h"
#include "diagram/curves/kurven.h"
#include "thermo/core/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

float Tc(const ProgramState& s, int k) { return s.mix.aTc.at(static_cast<size_t>(k)); }
float Pc(const ProgramState& s, int k) { return s.mix.aPc.at(static_cast<size_t>(k)); }
double K(const ProgramState& s, int k) { return s.res.aK.at(static_cast<size_t>(k)); }

// One pass over x(j), the fraction of diagram component 2: kAb starts at pure j and runs down,
// kAuf starts at pure i and runs up. The kernels multiply vorzeichen by dX to get a signed step.
struct Lauf {
    float x0, xEnd, vorzeichen;
    // The end value itself still counts. The kernels sum x in float, so rounding can carry the
    // last step just past xEnd.
    bool Weiter(float x) const { return vorzeichen > 0 ? x <= xEnd : x >= xEnd; }
};

constexpr Lauf kAb{1, 0, -1};
constexpr Lauf kAuf{0, 1, 1};

// At fixed T: from the less volatile component; above a critical temperature under the equation of
// state, from the component with the higher one.
Lauf RichtungIsotherm(const Kontext& k) {
    // Narrowed to float so that T is compared at the precision in which Tc returns its values.
    const float T = static_cast<float>(k.dT);
    // With an activity model, or with both components subcritical, the pure-component pressures
    // decide. If aP0 of i is the larger or equal one, j is the less volatile component and the run
    // starts at x(j) = 1.
    if (!k.PhiPhi() || (T < Tc(k.s, 1) && T < Tc(k.s, 2)))
        return k.aP0.at(static_cast<size_t>(k.i)) >= k.aP0.at(static_cast<size_t>(k.j)) ? kAb : kAuf;
    return Tc(k.s, k.i) <= Tc(k.s, k.j) ? kAb : kAuf;
}

// At fixed p: from the component with the higher critical pressure.
Lauf RichtungIsobar(Kontext& k, double& TcMax) {
    double TcMin, PcMin, PcMax;
    GetTcPcRange(k.s, TcMin, TcMax, PcMin, PcMax);
    // PcMin is narrowed to float so that the exact comparison with Pc works at the same precision.
    // TcMax goes back to the caller, which uses it as the upper limit for bubble temperatures.
    return Pc(k.s, k.i) != static_cast<float>(PcMin) ? kAuf : kAb;
}

double Alpha(const ProgramState& s) { return K(s, 1) / K(s, 2); }

}  // namespace

// A first solve at the pure end, with start pressure 0, supplies the start value for the loop.
// From then on each point starts from the pressure and the vapour composition of the one before,
// so the points must be computed in sequence.
void KurveKIsotherm(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    const float Tf = static_cast<float>(T);
    s.diag.bMixGapTyp = kFalse;
    const Lauf r = RichtungIsotherm(k);
    const float step = r.vorzeichen * k.dX;
    double vL = 0, vV = 0;
    int16_t err = 0;
    int fehler = 0;
    double yLetzt = r.x0;
    k.SetzeX(r.x0);
    k.SetzeY(r.x0);
    double letzt = CalcBubblePointPressure(s, T, k.aXKurve, 0, s.res.aY, s.res.aK, vL, vV, err);
    double referenz = 0;
    float x = r.x0;
    for (; r.Weiter(x); x += step) {
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        // Keeps the last positive pressure from before this point, because letzt is overwritten by
        // the new result before the jump test needs the old one.
        if (letzt > 0) referenz = letzt;
        err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, letzt, s.res.aY, s.res.aK, vL, vV, err);
        letzt = p;
        // Written as a negation so that a NaN pressure counts as a failure too. A solver error
        // ends the curve at once; pressures that are merely too small are skipped until the tenth,
        // counted over the whole curve.
        if (!(p > 1e-6) || err != 0) {
            ++fehler;
            if (err != 0 || fehler >= 10) break;
            continue;
        }
        // A sudden jump means that the solver has left the branch being followed: with referenz =
        // 100, a pressure above 600 ends the curve.
        if (k.PhiPhi() && std::fabs(p - referenz) > 5 * referenz) break;
        yLetzt = K(s, k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double Ki = K(s, k.i), Kj = K(s, k.j);
        const auto in = [&](double v) { return s.diag.fYMin <= v && v <= s.diag.fYMax; };
        // One of the two K-factors inside the axis range is enough to count the point as visible.
        k.PruefeBereich(in(Ki) || in(Kj));
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Ki), Tf, static_cast<float>(p));
        k.Speichere(2, k.Abszisse(x), static_cast<float>(Kj), Tf, static_cast<float>(p));
    }
    if (!k.PhiPhi() && s.diag.fXMax == 1) {
        // The K-factor of i at infinite dilution in j, stored at the abscissa it belongs to (x(j) = 1).
        k.SetzeX(1);
        err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, 0, s.res.aY, s.res.aK, vL, vV, err);
        k.Speichere(1, 1, static_cast<float>(K(s, k.i)), Tf, static_cast<float>(p));
        k.Speichere(2, 1, static_cast<float>(K(s, k.j)), Tf, static_cast<float>(p));
    }
    k.Koepfe(kArtTemperatur, kArtDruck);
}

// No failure ends this loop: a point without a usable temperature is skipped and the next one is
// tried. TStart keeps the last positive temperature, even one that the checks below rejected.
void KurveKIsobar(Kontext& k) {
    ProgramState& s = k.s;
    const double p = k.dP;
    const float pf = static_cast<float>(p);
    s.diag.bMixGapTyp = kFalse;
    double TcMax = 0;
    const Lauf r = RichtungIsobar(k, TcMax);
    const float step = r.vorzeichen * k.dX;
    double vL = 0, vV = 0, letzt = 0, TStart = 0, yLetzt = r.x0;
    for (float x = r.x0; r.Weiter(x); x += step) {
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) TStart = letzt;
        int16_t dev = 0;
        double TIn = TStart;
        const double T = CalcBubblePointTemperature(s, p, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
        letzt = T;
        // The negated form also drops NaN. A temperature at or above the higher critical
        // temperature is not accepted as a bubble point.
        if (!(T > 1e-6 && T < TcMax)) continue;
        // Near K = 1 the equation of state has found the trivial solution, not a bubble point.
        if (k.PhiPhi() && (std::fabs(1 - K(s, 1)) <= 0.002 || std::fabs(1 - K(s, 2)) <= 0.002)) continue;
        yLetzt = K(s, k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double Ki = K(s, k.i), Kj = K(s, k.j);
        // Only a pair lying wholly below or wholly above the range is outside. With limits 0.5 and
        // 2, the values 3 and 0.3 count as inside, since they lie on either side of it.
        const bool unten = Ki < s.diag.fYMin && Kj < s.diag.fYMin, oben = Ki > s.diag.fYMax && Kj > s.diag.fYMax;
        k.PruefeBereich(!unten && !oben);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Ki), pf, static_cast<float>(T));
        k.Speichere(2, k.Abszisse(x), static_cast<float>(Kj), pf, static_cast<float>(T));
    }
    k.Koepfe(kArtDruck, kArtTemperatur);
}

void KurveAlphaIsotherm(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    const float Tf = static_cast<float>(T);
    s.diag.bMixGapTyp = kFalse;
    const Lauf r = RichtungIsotherm(k);
    const float step = r.vorzeichen * k.dX, betrag = std::fabs(step);
    double vL = 0, vV = 0, pVor = k.dP, yLetzt = 0;
    int fehler = 0;
    for (float x = r.x0; r.Weiter(x); x += step) {
        // The last value lands exactly on the pure end instead of one step short.
        if (r.vorzeichen > 0 && x > r.xEnd - betrag) x = r.xEnd;
        // With a step of 0.1, x near 0.1 is below 0.15 and becomes 0; the next step gives -0.1 and
        // ends the loop.
        if (r.vorzeichen < 0 && x < 1.5f * betrag) x = r.xEnd;
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, pVor, s.res.aY, s.res.aK, vL, vV, err);
        pVor = p;
        // Ten failed points are skipped, the eleventh ends the curve. The counter is not reset by
        // a success in between.
        if (p == 0 || err != 0 || !std::isfinite(p)) {
            if (++fehler > 10) break;
            continue;
        }
        yLetzt = K(s, k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double a = Alpha(s);
        k.PruefeBereich(s.diag.fYMin <= a && a <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(a), Tf, static_cast<float>(p));
    }
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveAlphaIsobar(Kontext& k) {
    ProgramState& s = k.s;
    const double p = k.dP;
    const float pf = static_cast<float>(p);
    s.diag.bMixGapTyp = kFalse;
    double TcMax = 0;
    const Lauf r = RichtungIsobar(k, TcMax);
    const float step = r.vorzeichen * k.dX;
    double vL = 0, vV = 0, letzt = 0, TStart = 0, yLetzt = r.x0;
    for (float x = r.x0; r.Weiter(x); x += step) {
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) TStart = letzt;
        int16_t dev = 0;
        double TIn = TStart;
        const double T = CalcBubblePointTemperature(s, p, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
        letzt = T;
        if (!(T > 1e-6 && T < TcMax)) continue;
        // Nearly equal K-factors under the equation of state are taken as the trivial solution,
        // with liquid and vapour alike. The test on K(2) also keeps the division in Alpha away
        // from zero.
        if (k.PhiPhi() && (K(s, 2) <= 0 || std::fabs(K(s, 1) - K(s, 2)) <= 0.0025)) continue;
        yLetzt = K(s, k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double a = Alpha(s);
        k.PruefeBereich(s.diag.fYMin <= a && a <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(a), pf, static_cast<float>(T));
    }
    // Two points or fewer make no curve.
    k.aKurve1.at(0).X = k.n1 <= 2 ? 0 : k.n1;
    // Element 0 is the header: X holds the count, Z and W say what the points store there, here
    // pressure and temperature. The checked at(0) above throws if the list has no header element.
    k.aKurve1[0].Z = kArtDruck;
    k.aKurve1[0].W = kArtTemperatur;
}

}  // namespace mixtherm::kurven
