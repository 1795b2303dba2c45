// K-factors of both components and the relative volatility alpha(1,2) = K(1)/K(2) over the liquid
// composition, at fixed T or fixed p, one point per successful bubble point.
#include <cmath>
#include <functional>

#include "core/curves/KurvenKontext.h"
#include "core/curves/KurvenSiedelinie.h"
#include "core/curves/kurven.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// Reads the K-factors left by the last bubble-point solve, so it must follow a successful one. The
// ratio is always component 1 over component 2, whichever of them is on the abscissa.
double KurvenAlpha(const Kontext& k) {
    return k.K(1) / k.K(2);
}

// The isobaric sweep of types 51 and 11: every bubble temperature below TcMax becomes a point of
// `speichern`; there is no failure limit.
void IsobareSchritte(Kontext& k, const std::function<void(float x, double T)>& speichern) {
    ProgramState& s = k.s;
    s.diag.bMixGapTyp = kFalse;
    double TcMax = 0;
    const Lauf r = LaufIsobar(k, TcMax);
    const float step = r.Schritt(k.dX);
    double vL = 0, vV = 0, letzt = 0, TStart = 0, yLetzt = r.x0;
    // The pass count bounds the loop even where the step is too small to change x in single
    // precision.
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        // A zero result is not carried over as a start: after 350 and then 0, the third solve
        // starts from 350 again. A temperature at or above TcMax yields no point but still serves
        // as the next start.
        if (letzt > 0) TStart = letzt;
        int16_t dev = 0;
        double TIn = TStart;
        const double T = CalcBubblePointTemperature(s, k.dP, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
        letzt = T;
        // Written as a negation so that a NaN temperature is rejected too. A rejected point leaves
        // yLetzt at the vapour fraction of the last accepted one.
        if (!(T > 1e-6 && T < TcMax)) continue;
        yLetzt = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        speichern(x, T);
    }
}

// Under the equation of state: the stretches of the bubble line, with a break between two, and of each
// point the K-factors (K(i) on list 1, K(j) on list 2) or the relative volatility K(1)/K(2).
void KEOS(Kontext& k, bool isotherm, bool alpha) {
    ProgramState& s = k.s;
    s.diag.bMixGapTyp = kFalse;
    double TcMax = 0;
    const Lauf r = isotherm ? LaufIsotherm(k) : LaufIsobar(k, TcMax);
    const SiedeLinie linie = SiedelinieEOS(k, isotherm, r);
    const float Z = static_cast<float>(isotherm ? k.dT : k.dP);
    const auto in = [&s](double v) { return s.diag.fYMin <= v && v <= s.diag.fYMax; };
    SpeichereTeile(k, linie, !alpha, [&](const SiedePunkt& q) {
        const float X = k.Abszisse(q.x), W = static_cast<float>(q.u);
        if (alpha) {
            // Ki and Kj follow the axis, alpha does not. With K(1) = 2 and K(2) = 0.5, i = 1 gives
            // 2 / 0.5 and i = 2 takes the other branch, again 2 / 0.5 = 4.
            const double a = k.i == 1 ? q.Ki / q.Kj : q.Kj / q.Ki;
            k.PruefeBereich(in(a));
            k.Speichere(1, X, static_cast<float>(a), Z, W);
            return;
        }
        const bool unten =
            q.Ki < s.diag.fYMin && q.Kj<s.diag.fYMin, oben = q.Ki> s.diag.fYMax && q.Kj > s.diag.fYMax;
        // At fixed T at least one K-factor must lie within the ordinate range; at fixed p the
        // point fails only when both lie beyond the same limit. For a range of 0.1 to 10, Ki = 20
        // and Kj = 0.05 fail the first test and pass the second.
        k.PruefeBereich(isotherm ? in(q.Ki) || in(q.Kj) : !unten && !oben);
        k.Speichere(1, X, static_cast<float>(q.Ki), Z, W);
        k.Speichere(2, X, static_cast<float>(q.Kj), Z, W);
    });
    SetzeHinweis(k, r, linie);
    const float zArt = isotherm ? kArtTemperatur : kArtDruck, wArt = isotherm ? kArtDruck : kArtTemperatur;
    if (!alpha) {
        k.Koepfe(zArt, wArt);
        return;
    }
    k.Kopf1(zArt, wArt);
    // Applies to isobaric alpha curves only; an isothermal one keeps its header however few points
    // it has.
    if (!isotherm && k.n1 <= 2) k.aKurve1[0].X = 0;
}

}  // namespace

// Outside the equation of state, each bubble pressure starts from the previous result and each
// vapour fraction from the last accepted point.
void KurveKIsotherm(Kontext& k) {
    if (k.PhiPhi()) {
        KEOS(k, true, false);
        return;
    }
    ProgramState& s = k.s;
    const double T = k.dT;
    const float Tf = static_cast<float>(T);
    s.diag.bMixGapTyp = kFalse;
    const Lauf r = LaufIsotherm(k);
    const float step = r.Schritt(k.dX);
    int16_t err = 0;
    int fehler = 0;
    double yLetzt = r.x0;
    double letzt = k.Vorlauf(r.x0);
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        const double p = k.BubbleP(letzt, err);
        letzt = p;
        // An error flag ends the sweep at once, while a vanishing pressure without one is skipped
        // until the tenth. Successes do not reset the count, so it covers the whole sweep.
        if (!(p > 1e-6) || err != 0) {
            ++fehler;
            if (err != 0 || fehler >= 10) break;
            continue;
        }
        yLetzt = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double Ki = k.K(k.i), Kj = k.K(k.j);
        const auto in = [&](double v) { return s.diag.fYMin <= v && v <= s.diag.fYMax; };
        k.PruefeBereich(in(Ki) || in(Kj));
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Ki), Tf, static_cast<float>(p));
        k.Speichere(2, k.Abszisse(x), static_cast<float>(Kj), Tf, static_cast<float>(p));
    }
    if (s.diag.fXMax == 1) {
        // The K-factor of i at infinite dilution in j, stored at the abscissa it belongs to (x(j) = 1).
        k.SetzeX(1);
        // Starting from 0 instead of the last pressure keeps this point independent of where the
        // loop stopped. Its abscissa is stored as 1 directly, because pure j has the fraction 1 by
        // mole and by mass.
        const double p = k.BubbleP(0, err);
        k.Speichere(1, 1, static_cast<float>(k.K(k.i)), Tf, static_cast<float>(p));
        k.Speichere(2, 1, static_cast<float>(k.K(k.j)), Tf, static_cast<float>(p));
    }
    k.Koepfe(kArtTemperatur, kArtDruck);
}

void KurveKIsobar(Kontext& k) {
    if (k.PhiPhi()) {
        KEOS(k, false, false);
        return;
    }
    const ProgramState& s = k.s;
    const float pf = static_cast<float>(k.dP);
    // The callback runs right after the solve it belongs to, while the K-factors are still those
    // of x.
    IsobareSchritte(k, [&](float x, double T) {
        const double Ki = k.K(k.i), Kj = k.K(k.j);
        const bool unten = Ki < s.diag.fYMin && Kj<s.diag.fYMin, oben = Ki> s.diag.fYMax && Kj > s.diag.fYMax;
        k.PruefeBereich(!unten && !oben);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Ki), pf, static_cast<float>(T));
        k.Speichere(2, k.Abszisse(x), static_cast<float>(Kj), pf, static_cast<float>(T));
    });
    k.Koepfe(kArtDruck, kArtTemperatur);
}

void KurveAlphaIsotherm(Kontext& k) {
    if (k.PhiPhi()) {
        KEOS(k, true, true);
        return;
    }
    ProgramState& s = k.s;
    const double T = k.dT;
    const float Tf = static_cast<float>(T);
    s.diag.bMixGapTyp = kFalse;
    const Lauf r = LaufIsotherm(k);
    const float step = r.Schritt(k.dX), betrag = std::fabs(step);
    double vL = 0, vV = 0, pVor = k.dP, yLetzt = 0;
    int fehler = 0;
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        // The last value lands exactly on the pure end instead of one step short.
        if (r.vorzeichen > 0 && x > r.xEnd - betrag) x = r.xEnd;
        // With a step of 0.02 and an end at 0, the values run 0.06, 0.04, and then 0.02, being
        // below 0.03, is replaced by 0.
        if (r.vorzeichen < 0 && x < 1.5f * betrag) x = r.xEnd;
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, pVor, s.res.aY, s.res.aK, vL, vV, err);
        pVor = p;
        // Unlike in KurveKIsotherm, an error flag only counts as one failure here; the eleventh in
        // the whole sweep ends it.
        if (p == 0 || err != 0 || !std::isfinite(p)) {
            if (++fehler > 10) break;
            continue;
        }
        yLetzt = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        const double a = KurvenAlpha(k);
        k.PruefeBereich(s.diag.fYMin <= a && a <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(a), Tf, static_cast<float>(p));
    }
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveAlphaIsobar(Kontext& k) {
    if (k.PhiPhi()) {
        KEOS(k, false, true);
        return;
    }
    const ProgramState& s = k.s;
    const float pf = static_cast<float>(k.dP);
    // Same sweep as for the isobaric K-factors, so both diagrams have their points at the same
    // compositions and temperatures; only list 1 is filled here.
    IsobareSchritte(k, [&](float x, double T) {
        const double a = KurvenAlpha(k);
        k.PruefeBereich(s.diag.fYMin <= a && a <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(a), pf, static_cast<float>(T));
    });
    // Two points or fewer make no curve.
    k.Kopf1(kArtDruck, kArtTemperatur);
    if (k.n1 <= 2) k.aKurve1[0].X = 0;
}

}  // namespace mixtherm::kurven
