// Boiling and dew curves in one sweep over the liquid composition: the p-x diagram at fixed T and the
// T-x diagram at fixed p, jumping a liquid-liquid gap and closing each curve at the pure component
// where the sweep ends.
#include <cmath>
#include <cstdlib>

#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/eos/SatEOS.h"
#include "core/eos/ZUSTPar.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm::kurven {

namespace {

bool InX(const Kontext& k, double x) {
    return x >= k.s.diag.fXMin && x <= k.s.diag.fXMax;
}

void DreiphasenSegment(Kontext& k, float Y1, float Y2, float Z) {
    k.Speichere(1, k.Abszisse(k.dMixGapX1), Y1, Z);
    k.Speichere(1, k.Abszisse(k.dMixGapX2), Y2, Z);
    SortCurvePunkte(k.n1, k.aKurve1);
}

// A point of both lists of the p-x diagram: the boiling curve at x, the dew curve at y.
void SpeicherePX(Kontext& k, double x, double y, double p, double T) {
    const ProgramState& s = k.s;
    k.PruefeBereich(s.diag.fYMin <= p && p <= s.diag.fYMax && (InX(k, y) || InX(k, x)));
    k.Speichere(1, k.Abszisse(x), static_cast<float>(p), static_cast<float>(T));
    k.Speichere(2, k.Abszisse(y), static_cast<float>(p), static_cast<float>(T));
}

// The same for the T-x diagram, Y in the display unit.
void SpeichereTX(Kontext& k, double x, double y, double T, double p) {
    const ProgramState& s = k.s;
    const double Ty = T - s.opt.dTAnzeigeOffset;
    k.PruefeBereich(s.diag.fYMin < Ty && Ty < s.diag.fYMax && (InX(k, y) || InX(k, x)));
    k.Speichere(1, k.Abszisse(x), static_cast<float>(Ty), static_cast<float>(p));
    k.Speichere(2, k.Abszisse(y), static_cast<float>(Ty), static_cast<float>(p));
}

double ReinDampfdruck(Kontext& k, int iEnd) {
    ProgramState& s = k.s;
    if (k.PhiPhi()) {
        CalcEOSParamsAtT(s, k.dT);
        double F = 0;
        return CalcSatPressureEOS(s, iEnd, k.dT, 0, s.eos.aEOSPar(iEnd, 1), s.eos.aEOSPar(iEnd, 2),
                                  s.eos.aEOSPar(iEnd, 3), s.eos.aEOSPar(iEnd, 4), F);
    }
    int16_t dev = 0;
    return CalcVaporPressure(s, iEnd, k.dT, s.mix.aP0Code.at(static_cast<size_t>(iEnd)), dev);
}

}  // namespace

void KurveSiedeDruck(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    double vL = 0, vV = 0;
    int16_t err = 0;
    s.diag.bMixGapTyp = kTrue;
    BuildP0Subtitle(s, T, k.sStatus);

    if (k.MitLuecke()) {
        k.SetzeX(k.xA);
        std::vector<double> y(s.res.aY.size(), 0.0);
        y.at(2) = 1;
        const double p3 = CalcBubblePointPressure(s, T, k.aXKurve, 0, y, s.res.aK, vL, vV, err);
        k.dMixGapY1 = static_cast<float>(p3);
        k.dMixGapY2 = k.dMixGapY1;
        k.dMixGapXV = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
    }

    const Lauf r = LaufIsotherm(k);
    float step = r.vorzeichen * k.dX * (k.PhiPhi() ? 0.5f : 1.0f);

    int fehler = 0;
    double yLetzt = r.x0;
    double letzt = k.Vorlauf(r.x0);
    double referenz = 0;
    step = r.Schritt(1.2f * step);

    const float spanne = (s.diag.fYMax - s.diag.fYMin) / 10;
    KritischeUebergabe kritisch(k, true, step);
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        if (x > 0.99999f) x = 1;
        x = k.Springe(x, r.sprungZiel);
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) referenz = letzt;
        const double p = kritisch.BubbleP(k, letzt, err);
        letzt = p;
        if (p <= 0 || err != 0 || !std::isfinite(p)) {
            if (kritisch.Bereit() || ++fehler > 10) break;
            continue;
        }
        if (k.PhiPhi() && std::fabs(p - referenz) > spanne) break;
        if (kritisch.Uebernimmt(k)) break;
        const double y = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        yLetzt = y;
        kritisch.Merke(k, T, p, x, y);
        SpeicherePX(k, x, y, p, T);
    }
    const KritischesEnde ende = kritisch.Verfolge(k);
    for (const ZweiphasenZustand& z : ende.punkte) SpeicherePX(k, z.x2, z.y2, z.p, T);
    if (ende.erreicht) SpeicherePX(k, ende.kritisch.x2, ende.kritisch.y2, ende.kritisch.p, T);

    if (!k.PhiPhi() && k.RealeLuecke())
        DreiphasenSegment(k, static_cast<float>(k.dMixGapY1), static_cast<float>(k.dMixGapY2),
                          static_cast<float>(T));

    if ((k.Tc(r.iEnd) == 0 || T < k.Tc(r.iEnd)) && fehler < 5) {
        const double pEnd = ReinDampfdruck(k, r.iEnd);
        if (pEnd > 0) {
            k.Speichere(1, r.xEnd, static_cast<float>(pEnd), static_cast<float>(T));
            k.Speichere(2, r.xEnd, static_cast<float>(pEnd), static_cast<float>(T));
        }
    }
    if (k.RealeLuecke()) {
        SortCurvePunkte(k.n1, k.aKurve1);
        SortCurvePunkte(k.n2, k.aKurve2);
    }
    k.Koepfe(kArtTemperatur, kArtNichts);
}

namespace {

const char* const kKritischText =
    "was exceeded during the calculation.\r\n\r\n"
    "You can test it by adding the marker T(crit) in the diagram.\r\n\r\n"
    "In such cases only use the part of the diagram till max. Tcrit(i).\r\n\r\n"
    "Possibly you can lower the system pressure.\r\n"
    "In such cases, switching to a more robust vapor pressure\r\n"
    "equation (e. g. Antoine) may also be beneficial.";

void WarnungSiedeT(Kontext& k, int abweichung) {
    ProgramState& s = k.s;
    const double oben = s.diag.fYMax + s.opt.dTAnzeigeOffset;
    std::string text;
    if (k.Tc(1) > 0 && oben > k.Tc(1)) {
        text = std::string("Possibly the critical temperature of component 1\r\n") + kKritischText;
    } else if (k.Tc(2) > 0 && oben > k.Tc(2)) {
        text = std::string("Possibly the critical temperature of component 2\r\n") + kKritischText;
    } else if (std::abs(abweichung) > 10) {
        text = "Calculation is partly " + std::to_string(abweichung) + " K outside the validity range\r\n" +
               "of a vapor pressure equation!\r\n\r\n";
    }
    if (!text.empty()) s.ui.msg->Warning(text);
}

// A point of a bubble-temperature sweep: x and y as fractions of j.
struct PunktTX {
    double x, y, T;
};
struct SweepT {
    std::vector<PunktTX> punkte;
    double letzt = 0;  // the last solver result
    bool gescheitert = false;
};

// The bubble temperatures from r.x0 in steps of `step` while the sweep lasts, each call started from the
// one before (letzt, yLetzt); ends on more than 10 failures in a row (failed), on a jump, or where the
// bubble points come near a critical point (kritisch then holds the start of its trace).
SweepT SweepSiedeT(Kontext& k, const Lauf& r, float step, double letzt, double yLetzt,
                   KritischeUebergabe& kritisch, int& abweichung) {
    ProgramState& s = k.s;
    const double p = k.dP;
    SweepT lauf;
    int fehler = 0;
    double referenz = 0;
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        x = k.Springe(x, r.sprungZiel);
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        if (letzt > 0) referenz = letzt;
        double TStart = letzt;
        int16_t dev = 0;
        const double T =
            CalcBubblePointTemperature(s, p, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, k.vL, k.vV);
        letzt = T;
        if (std::abs(dev) > std::abs(abweichung)) abweichung = dev;
        if (!(T > 0) || !std::isfinite(T)) {
            if (kritisch.Bereit()) break;
            if (++fehler > 10) {
                lauf.gescheitert = true;
                break;
            }
            continue;
        }
        if (k.PhiPhi() && std::fabs(T - referenz) > referenz) break;
        if (kritisch.Uebernimmt(k)) break;
        double y = k.aXKurve[static_cast<size_t>(k.j)] * k.K(k.j);
        if (y >= 1) y = 0.99999999;
        yLetzt = y;
        kritisch.Merke(k, T, p, x, y);
        lauf.punkte.push_back({x, y, T});
        fehler = 0;
    }
    lauf.letzt = letzt;
    return lauf;
}

// The pure component at the sweep's end, started from the last result.
void EndpunktSiedeT(Kontext& k, const Lauf& r, double letzt) {
    ProgramState& s = k.s;
    k.SetzeX(r.xEnd);
    double TStart = letzt;
    int16_t dev = 0;
    const double TEnd =
        CalcBubblePointTemperature(s, k.dP, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, k.vL, k.vV);
    if (TEnd > 1e-6) {
        const float Ty = static_cast<float>(TEnd - s.opt.dTAnzeigeOffset), pf = static_cast<float>(k.dP);
        k.Speichere(1, r.xEnd, Ty, pf);
        k.Speichere(2, r.xEnd, Ty, pf);
    }
}

// Above both critical pressures the two-phase region is a loop that touches no pure component: from a
// first bubble point found along x, the sweep runs both ways to the critical point on either side, and
// the lists run from the one to the other.
void SchleifeSiedeT(Kontext& k, const Lauf& r, float step, int& abweichung) {
    ProgramState& s = k.s;
    const double p = k.dP;
    const std::vector<double> ohne(s.res.aY.size(), 0.0);
    float xs = 0;
    double Ts = 0;
    for (int m = 1; m < 40 && !(Ts > 0); ++m) {
        xs = r.x0 + r.vorzeichen * 0.025f * static_cast<float>(m);
        k.SetzeX(xs);
        double TStart = 0;
        int16_t dev = 0;
        Ts = CalcBubblePointTemperature(s, p, k.aXKurve, TStart, ohne, dev, s.res.aK, k.vL, k.vV);
    }
    if (!(Ts > 0)) return;
    const double ys = k.K(k.j) * xs;
    const Lauf rueck{xs, r.x0, -r.vorzeichen, r.sprungZiel, r.iEnd};
    const Lauf vor{xs, r.xEnd, r.vorzeichen, r.sprungZiel, r.iEnd};
    KritischeUebergabe kritischA(k, false, step), kritischB(k, false, step);
    const SweepT a = SweepSiedeT(k, rueck, -step, Ts, ys, kritischA, abweichung);
    const KritischesEnde endeA = kritischA.Verfolge(k);
    const SweepT b = SweepSiedeT(k, vor, step, Ts, ys, kritischB, abweichung);
    const KritischesEnde endeB = kritischB.Verfolge(k);
    if (!endeA.erreicht || !endeB.erreicht) return;
    SpeichereTX(k, endeA.kritisch.x2, endeA.kritisch.y2, endeA.kritisch.T, p);
    for (auto z = endeA.punkte.rbegin(); z != endeA.punkte.rend(); ++z) SpeichereTX(k, z->x2, z->y2, z->T, p);
    // The backward sweep starts on the first bubble point, which the forward sweep stores again.
    for (auto q = a.punkte.rbegin(); q != a.punkte.rend(); ++q)
        if (q->x != xs) SpeichereTX(k, q->x, q->y, q->T, p);
    for (const PunktTX& q : b.punkte) SpeichereTX(k, q.x, q.y, q.T, p);
    for (const ZweiphasenZustand& z : endeB.punkte) SpeichereTX(k, z.x2, z.y2, z.T, p);
    SpeichereTX(k, endeB.kritisch.x2, endeB.kritisch.y2, endeB.kritisch.T, p);
}

}  // namespace

void KurveSiedeTemperatur(Kontext& k) {
    ProgramState& s = k.s;
    const double p = k.dP;
    const double off = s.opt.dTAnzeigeOffset;
    double vL = 0, vV = 0;
    int abweichung = 0;
    s.diag.bMixGapTyp = kTrue;
    BuildT0Subtitle(s, p, k.sStatus);
    double TcMin, TcMax, PcMin, PcMax;
    GetTcPcRange(s, TcMin, TcMax, PcMin, PcMax);

    if (k.MitLuecke()) {
        k.SetzeX(k.xA);
        double TStart = 0;
        int16_t dev = 0;
        const double T3 =
            CalcBubblePointTemperature(s, p, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, vL, vV);
        k.dMixGapY1 = T3;
        k.dMixGapY2 = T3;
        k.dMixGapX1 = k.xA;
        k.dMixGapX2 = k.xB;
        k.dMixGapXV = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
    }

    bool abwaerts;
    if (k.PhiPhi()) {
        abwaerts = s.mix.aPc.at(static_cast<size_t>(k.i)) == static_cast<float>(PcMin);
    } else {
        int16_t dev = 0;
        Flag e = kFalse;
        CalcBoilingTemperature(s, k.i, p, s.mix.aP0Code.at(static_cast<size_t>(k.i)), dev, e);
        const double T0j =
            CalcBoilingTemperature(s, k.j, p, s.mix.aP0Code.at(static_cast<size_t>(k.j)), dev, e);
        abwaerts = static_cast<float>(TcMin) > static_cast<float>(T0j);
    }
    const Lauf r = abwaerts ? LaufAbwaerts(k) : LaufAufwaerts(k);
    float step = r.vorzeichen * k.dX;
    if (k.RealeLuecke()) step *= 0.5f;
    if (k.PhiPhi()) step *= 1.3f;
    step = r.Schritt(0.4f * step);

    k.SetzeX(r.x0);
    k.SetzeY(r.x0);
    double TIn = 0;
    int16_t dev = 0;
    const double TPrime = CalcBubblePointTemperature(s, p, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
    KritischeUebergabe kritisch(k, false, step);
    if (kritisch.Aktiv() && p >= k.Pc(k.i) && p >= k.Pc(k.j)) {
        // Both components supercritical: the curves form a closed loop between two critical points.
        SchleifeSiedeT(k, r, step, abweichung);
    } else {
        const SweepT lauf = SweepSiedeT(k, r, step, TPrime, r.x0, kritisch, abweichung);
        for (const PunktTX& q : lauf.punkte) SpeichereTX(k, q.x, q.y, q.T, p);
        const KritischesEnde ende = kritisch.Verfolge(k);
        for (const ZweiphasenZustand& z : ende.punkte) SpeichereTX(k, z.x2, z.y2, z.T, p);
        if (ende.erreicht) SpeichereTX(k, ende.kritisch.x2, ende.kritisch.y2, ende.kritisch.T, p);
        if (!lauf.gescheitert && !ende.erreicht) EndpunktSiedeT(k, r, lauf.letzt);
    }
    if (!k.PhiPhi()) WarnungSiedeT(k, abweichung);
    if (k.RealeLuecke())
        DreiphasenSegment(k, static_cast<float>(k.dMixGapY1 - off), static_cast<float>(k.dMixGapY2 - off),
                          static_cast<float>(p));
    k.Koepfe(kArtDruck, kArtNichts);
}

}  // namespace mixtherm::kurven
