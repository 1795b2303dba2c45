// The equilibrium curves y over x of the vapour-liquid equilibrium: one sweep between the pure
// components, the straight three-phase segment at y3 across a mixing gap, and the azeotrope text.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/curves/KurvenKontext.h"
#include "core/curves/KurvenSiedelinie.h"
#include "core/curves/kurven.h"
#include "core/solvers/Azeotrop.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm::kurven {

namespace {

void Segment(Kontext& k, double y3) {
    k.Speichere(1, k.Abszisse(k.dMixGapX1), k.Abszisse(y3), 0);
    k.Speichere(1, k.Abszisse(k.dMixGapX2), k.Abszisse(y3), 0);
}

// The status text of an azeotrope, after the sort; y3 the three-phase vapour when a segment was drawn.
void AzeotropText(Kontext& k, double y3, const char* hetero) {
    ProgramState& s = k.s;
    double xAz = 0;
    Flag maximum = kFalse, inGap = kFalse;
    int16_t err = 0;
    const Flag found =
        IsBinaerAzeotrop(s, s.diag.iIsoModus, s.diag.dSystemT, s.diag.dSystemP, xAz, maximum, err, inGap);
    const std::string prefix = s.opt.iKonzEinheit == 1 ? "ksi(" : "x(";
    const std::string tail = prefix + std::to_string(k.j) + "),az = ";
    const auto zahl = [&](double v) { return AnzeigeZahl(s, v, "0.0000"); };
    const float a = k.Abszisse(k.dMixGapX1), b = k.Abszisse(k.dMixGapX2), y = k.Abszisse(y3);
    const bool hetero3 = k.MitLuecke() && ((a < y && y < b) || (b < y && y < a));
    // The three-phase vapour inside the gap is the azeotrope: where the real curve is drawn, and also
    // without it where ln(K1/K2) changed sign only between liquids that split. Such a change alone is
    // no azeotrope.
    if (hetero3 && (found != kFalse ? k.RealeLuecke() : inGap != kFalse)) {
        k.sStatus = hetero + tail + zahl(y);
        return;
    }
    if (found == kFalse) return;
    if (k.i == 2) xAz = 1 - xAz;
    const double az = k.Abszisse(xAz);
    if (err != 0) {
        // The bubble pressures at and beside the azeotrope failed: its kind is unknown, so the status
        // names the composition only.
        s.ui.msg->Box("whether the azeotrope is a p-maximum or a p-minimum could not be decided",
                      "Error message from IsBinaerAzeotrop", MsgIcon::Critical, MsgButtons::Ok);
        k.sStatus = "azeotrope, " + tail + zahl(az);
        return;
    }
    k.sStatus =
        std::string(maximum != kFalse ? "p-maximum azeotrope, " : "p-minimum azeotrope, ") + tail + zahl(az);
}

// Under the equation of state: the stretches of the bubble line as y over x, each pure component that a
// stretch reaches with Z only (at fixed p with its boiling temperature as W). At fixed T the points on the
// diagonal are left out, as in the sweep, but not those of the trace to the critical point, where the
// curve meets the diagonal, nor the ends of a stretch. The list runs in x, unless a stretch ends at the
// critical point, whose trace keeps its order.
void XYEOS(Kontext& k, bool isotherm, const Lauf& r, float Z) {
    const SiedeLinie linie = SiedelinieEOS(k, isotherm, r);
    bool kritisch = false;
    for (size_t t = 0; t < linie.teile.size(); ++t) {
        if (t > 0) k.Bruch(1);
        const std::vector<SiedePunkt>& punkte = linie.teile[t].punkte;
        for (const SiedePunkt& q : punkte) {
            if (q.x == 0 || q.x == 1) {
                k.Speichere(1, static_cast<float>(q.x), static_cast<float>(q.x), Z,
                            isotherm || q.x == r.x0 ? 0.0f : static_cast<float>(q.u));
                continue;
            }
            const bool rand = &q == &punkte.front() || &q == &punkte.back();
            if (isotherm && !q.spur && !rand && std::fabs(q.y - q.x) <= 0.0005) continue;
            k.PruefeBereich(k.s.diag.fYMin <= q.y && q.y <= k.s.diag.fYMax);
            k.Speichere(1, k.Abszisse(q.x), k.Abszisse(q.y), Z, static_cast<float>(q.u));
        }
        kritisch = kritisch || linie.teile[t].hinten == SiedeEnde::Kritisch;
    }
    // Stretches run in x along the sweep: with breaks between them the list is turned round, not sorted.
    if (!kritisch && linie.teile.size() > 1 && r.vorzeichen < 0) {
        std::reverse(k.aKurve1.begin() + 1, k.aKurve1.begin() + 1 + k.n1);
    } else if (!kritisch && linie.teile.size() == 1) {
        SortCurvePunkte(k.n1, k.aKurve1);
    }
    AzeotropText(k, 0, isotherm ? "hetero azeotrope," : "hetero azeotrope, ");
    SetzeHinweis(k, r, linie);
    k.Kopf1(isotherm ? kArtTemperatur : kArtDruck, isotherm ? kArtDruck : kArtTemperatur);
}

}  // namespace

void KurveXYIsotherm(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    const float Tf = static_cast<float>(T);
    double vL = 0, vV = 0;
    s.diag.bMixGapTyp = kTrue;

    const Lauf r = LaufIsotherm(k);
    const float step = r.Schritt(k.dX);
    if (k.PhiPhi()) {
        XYEOS(k, true, r, Tf);
        return;
    }

    k.Speichere(1, r.x0, r.x0, Tf);
    double y3 = 0;
    int16_t err = 0;
    if (k.MitLuecke()) {
        k.SetzeX(k.dMixGapX1);
        std::vector<double> y(s.res.aY.size(), 0.0);
        y.at(2) = 1;
        CalcBubblePointPressure(s, T, k.aXKurve, 0, y, s.res.aK, vL, vV, err);
        y3 = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        k.dMixGapY1 = y3;
        k.dMixGapY2 = y3;
    }

    int fehler = 0;
    Flag fehlerFlag = kFalse;
    double yLetzt = r.x0;
    double letzt = k.Vorlauf(r.x0);
    double referenz = 0;
    const Ausschnitt ausschnitt(k, step, false);
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        if (x > 0.99999f) x = 1;
        x = k.Springe(x, r.sprungZiel);
        if (!ausschnitt.Rechnen(pass, x)) continue;
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) referenz = letzt;
        const double p = k.BubbleP(referenz, err);
        letzt = p;
        fehlerFlag = err;
        if (!(p > 0) || err != 0 || !std::isfinite(p)) {
            if (++fehler > 10) {
                if (T >= k.Tc(1) || T >= k.Tc(2)) fehlerFlag = kTrue;
                break;
            }
            continue;
        }
        const double y = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        yLetzt = y;
        // Points on the diagonal say nothing; the azeotrope is reported in the status text instead.
        if (std::fabs(y - x) <= 0.0005) continue;
        k.PruefeBereich(s.diag.fYMin <= y && y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), k.Abszisse(y), Tf, static_cast<float>(p));
    }
    if (k.RealeLuecke()) Segment(k, y3);
    const float tcEnd = k.Tc(r.iEnd);
    if (!(tcEnd != 0 && (T >= tcEnd || fehlerFlag != kFalse))) k.Speichere(1, r.xEnd, r.xEnd, Tf);
    SortCurvePunkte(k.n1, k.aKurve1);
    AzeotropText(k, y3, "hetero azeotrope,");
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveXYIsobar(Kontext& k) {
    ProgramState& s = k.s;
    const double p = k.dP;
    const float pf = static_cast<float>(p);
    double vL = 0, vV = 0;
    s.diag.bMixGapTyp = kTrue;

    double TcMax = 0;
    const Lauf r = LaufIsobar(k, TcMax);
    float step = r.Schritt(k.dX);
    if (k.PhiPhi()) {
        XYEOS(k, false, r, pf);
        return;
    }
    const int iStart = r.iEnd == k.i ? k.j : k.i;
    int16_t dev = 0;
    Flag e = kFalse;
    CalcBoilingTemperature(s, iStart, p, s.mix.aP0Code.at(static_cast<size_t>(iStart)), dev, e);
    const double T0End =
        CalcBoilingTemperature(s, r.iEnd, p, s.mix.aP0Code.at(static_cast<size_t>(r.iEnd)), dev, e);

    k.Speichere(1, r.x0, r.x0, pf);
    double y3 = 0, T3 = 0;
    if (k.MitLuecke()) {
        k.SetzeX(k.dMixGapX2);
        std::vector<double> y(s.res.aY.size(), 0.0);
        double TStart = 0;
        T3 = CalcBubblePointTemperature(s, p, k.aXKurve, TStart, y, dev, s.res.aK, vL, vV);
        y3 = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        k.dMixGapY1 = y3;
        k.dMixGapY2 = y3;
        step = r.Schritt(0.8f * step);
    }

    int fehler = 0;
    bool fehlerFlag = false;
    double yLetzt = r.x0;
    double letzt = k.MitLuecke() ? T3 : 0;
    const Ausschnitt ausschnitt(k, step, false);
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        x = k.Springe(x, r.sprungZiel);
        if (!ausschnitt.Rechnen(pass, x)) continue;
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        double TStart = letzt;
        const double T =
            CalcBubblePointTemperature(s, p, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, k.vL, k.vV);
        letzt = T;
        const float y = static_cast<float>(k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)]);
        yLetzt = y;
        if (!(T > 1e-6) || !std::isfinite(T)) {
            if (++fehler > 20) {
                fehlerFlag = true;
                break;
            }
            continue;
        }
        k.PruefeBereich(s.diag.fYMin <= y && y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), k.Abszisse(y), pf, static_cast<float>(T));
    }
    if (k.RealeLuecke()) Segment(k, y3);
    if (p < k.Pc(r.iEnd) && !fehlerFlag) k.Speichere(1, r.xEnd, r.xEnd, pf, static_cast<float>(T0End));
    SortCurvePunkte(k.n1, k.aKurve1);
    AzeotropText(k, y3, "hetero azeotrope, ");
    k.Kopf1(kArtDruck, kArtTemperatur);
}

}  // namespace mixtherm::kurven
