// The equilibrium curves y over x of the vapour-liquid equilibrium: one sweep between the pure
// components, the straight three-phase segment at y3 across a mixing gap, and the azeotrope text.
#include <cmath>
#include <string>

#include "core/curves/KurvenKontext.h"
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

// The equilibrium curve up to the mixture critical point on the diagonal, where the trace of the
// critical end took over; Z is the fixed T (or p), W the free p (or T). True when the curve reached
// it: near that point x turns back, so such a curve keeps the order of its trace and is not sorted.
template <class Frei>
bool KritischesEndeXY(Kontext& k, const KritischeUebergabe& kritisch, float Z, Frei frei) {
    const KritischesEnde ende = kritisch.Verfolge(k);
    auto speichere = [&](const ZweiphasenZustand& z) {
        k.PruefeBereich(k.s.diag.fYMin <= z.y2 && z.y2 <= k.s.diag.fYMax);
        k.Speichere(1, k.Abszisse(z.x2), k.Abszisse(z.y2), Z, static_cast<float>(frei(z)));
    };
    for (const ZweiphasenZustand& z : ende.punkte) speichere(z);
    if (ende.erreicht) speichere(ende.kritisch);
    return ende.erreicht;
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
    KritischeUebergabe kritisch(k, true, step);
    const Ausschnitt ausschnitt(k, step, kritisch.Aktiv());
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        if (x > 0.99999f) x = 1;
        x = k.Springe(x, r.sprungZiel);
        if (!ausschnitt.Rechnen(pass, x)) continue;
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) referenz = letzt;
        const double p = kritisch.BubbleP(k, referenz, err);
        letzt = p;
        fehlerFlag = err;
        if (!(p > 0) || err != 0 || !std::isfinite(p)) {
            if (kritisch.Bereit()) break;
            if (++fehler > 10) {
                if (T >= k.Tc(1) || T >= k.Tc(2)) fehlerFlag = kTrue;
                break;
            }
            continue;
        }
        if (k.PhiPhi() && std::fabs(p - referenz) > 10 * referenz) break;
        if (kritisch.Uebernimmt(k)) break;
        const double y = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        yLetzt = y;
        kritisch.Merke(k, T, p, x, y);
        // Points on the diagonal say nothing; the azeotrope is reported in the status text instead.
        if (std::fabs(y - x) <= 0.0005) continue;
        k.PruefeBereich(s.diag.fYMin <= y && y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), k.Abszisse(y), Tf, static_cast<float>(p));
    }
    const bool kritischesEnde =
        KritischesEndeXY(k, kritisch, Tf, [](const ZweiphasenZustand& z) { return z.p; });
    if (k.RealeLuecke()) Segment(k, y3);
    const float tcEnd = k.Tc(r.iEnd);
    if (!(tcEnd != 0 && (T >= tcEnd || fehlerFlag != kFalse))) k.Speichere(1, r.xEnd, r.xEnd, Tf);
    if (!kritischesEnde) SortCurvePunkte(k.n1, k.aKurve1);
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
    KritischeUebergabe kritisch(k, false, step);
    const Ausschnitt ausschnitt(k, step, kritisch.Aktiv());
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
            if (kritisch.Bereit()) break;
            if (++fehler > 20) {
                fehlerFlag = true;
                break;
            }
            continue;
        }
        if (kritisch.Uebernimmt(k)) break;
        kritisch.Merke(k, T, p, x, y);
        k.PruefeBereich(s.diag.fYMin <= y && y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), k.Abszisse(y), pf, static_cast<float>(T));
    }
    const bool kritischesEnde =
        KritischesEndeXY(k, kritisch, pf, [](const ZweiphasenZustand& z) { return z.T; });
    if (k.RealeLuecke()) Segment(k, y3);
    if (p < k.Pc(r.iEnd) && !fehlerFlag) k.Speichere(1, r.xEnd, r.xEnd, pf, static_cast<float>(T0End));
    if (!kritischesEnde) SortCurvePunkte(k.n1, k.aKurve1);
    AzeotropText(k, y3, "hetero azeotrope, ");
    k.Kopf1(kArtDruck, kArtTemperatur);
}

}  // namespace mixtherm::kurven
