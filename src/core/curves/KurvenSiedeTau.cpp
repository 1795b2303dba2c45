// Boiling and dew curves in one sweep over the liquid composition: the p-x diagram at fixed T and the
// T-x diagram at fixed p, jumping a liquid-liquid gap and closing each curve at the pure component
// where the sweep ends.
#include <cmath>
#include <cstdlib>

#include "core/curves/KurvenKontext.h"
#include "core/curves/KurvenSiedelinie.h"
#include "core/curves/kurven.h"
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
    int16_t dev = 0;
    return CalcVaporPressure(s, iEnd, k.dT, s.mix.aP0Code.at(static_cast<size_t>(iEnd)), dev);
}

// Under the equation of state: the stretches of the bubble line, each point on both lists.
void SiedeDruckEOS(Kontext& k) {
    const Lauf r = LaufIsotherm(k);
    const SiedeLinie linie = SiedelinieEOS(k, true, r);
    SpeichereTeile(k, linie, true, [&k](const SiedePunkt& q) { SpeicherePX(k, q.x, q.y, q.u, k.dT); });
    SetzeHinweis(k, r, linie);
    k.Koepfe(kArtTemperatur, kArtNichts);
}

}  // namespace

void KurveSiedeDruck(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    double vL = 0, vV = 0;
    int16_t err = 0;
    s.diag.bMixGapTyp = kTrue;
    BuildP0Subtitle(s, T, k.sStatus);
    if (k.PhiPhi()) {
        SiedeDruckEOS(k);
        return;
    }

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
    int fehler = 0;
    double yLetzt = r.x0;
    double letzt = k.Vorlauf(r.x0);
    const float step = r.Schritt(1.2f * r.vorzeichen * k.dX);
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        if (x > 0.99999f) x = 1;
        x = k.Springe(x, r.sprungZiel);
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        const double p = k.BubbleP(letzt, err);
        letzt = p;
        if (p <= 0 || err != 0 || !std::isfinite(p)) {
            if (++fehler > 10) break;
            continue;
        }
        const double y = k.K(k.j) * k.aXKurve[static_cast<size_t>(k.j)];
        yLetzt = y;
        SpeicherePX(k, x, y, p, T);
    }

    if (k.RealeLuecke())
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
// one before (letzt, yLetzt); ends on more than 10 failures in a row (failed).
SweepT SweepSiedeT(Kontext& k, const Lauf& r, float step, double letzt, double yLetzt, int& abweichung) {
    ProgramState& s = k.s;
    const double p = k.dP;
    SweepT lauf;
    int fehler = 0;
    const int durchlaeufe = r.Durchlaeufe(step);
    int pass = 0;
    for (float x = r.x0; r.Weiter(x) && pass < durchlaeufe; x += step, ++pass) {
        x = k.Springe(x, r.sprungZiel);
        k.SetzeX(x);
        k.SetzeY(yLetzt);
        double TStart = letzt;
        int16_t dev = 0;
        const double T =
            CalcBubblePointTemperature(s, p, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, k.vL, k.vV);
        letzt = T;
        if (std::abs(dev) > std::abs(abweichung)) abweichung = dev;
        if (!(T > 0) || !std::isfinite(T)) {
            if (++fehler > 10) {
                lauf.gescheitert = true;
                break;
            }
            continue;
        }
        double y = k.aXKurve[static_cast<size_t>(k.j)] * k.K(k.j);
        if (y >= 1) y = 0.99999999;
        yLetzt = y;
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

// Under the equation of state: the stretches of the bubble line, each point on both lists. Above both
// critical pressures the line is a loop between two critical points, which the search between the pure
// components finds.
void SiedeTemperaturEOS(Kontext& k, double PcMin) {
    const double p = k.dP;
    const Lauf r = k.Pc(k.i) == static_cast<float>(PcMin) ? LaufAbwaerts(k) : LaufAufwaerts(k);
    const SiedeLinie linie = SiedelinieEOS(k, false, r);
    SpeichereTeile(k, linie, true, [&k, p](const SiedePunkt& q) { SpeichereTX(k, q.x, q.y, q.u, p); });
    SetzeHinweis(k, r, linie);
    k.Koepfe(kArtDruck, kArtNichts);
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
    if (k.PhiPhi()) {
        SiedeTemperaturEOS(k, PcMin);
        return;
    }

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

    int16_t dev = 0;
    Flag e = kFalse;
    CalcBoilingTemperature(s, k.i, p, s.mix.aP0Code.at(static_cast<size_t>(k.i)), dev, e);
    const double T0j = CalcBoilingTemperature(s, k.j, p, s.mix.aP0Code.at(static_cast<size_t>(k.j)), dev, e);
    const Lauf r = static_cast<float>(TcMin) > static_cast<float>(T0j) ? LaufAbwaerts(k) : LaufAufwaerts(k);
    float step = r.vorzeichen * k.dX;
    if (k.RealeLuecke()) step *= 0.5f;
    step = r.Schritt(0.4f * step);

    k.SetzeX(r.x0);
    k.SetzeY(r.x0);
    double TIn = 0;
    const double TPrime = CalcBubblePointTemperature(s, p, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
    const SweepT lauf = SweepSiedeT(k, r, step, TPrime, r.x0, abweichung);
    for (const PunktTX& q : lauf.punkte) SpeichereTX(k, q.x, q.y, q.T, p);
    if (!lauf.gescheitert) EndpunktSiedeT(k, r, lauf.letzt);
    WarnungSiedeT(k, abweichung);
    if (k.RealeLuecke())
        DreiphasenSegment(k, static_cast<float>(k.dMixGapY1 - off), static_cast<float>(k.dMixGapY2 - off),
                          static_cast<float>(p));
    k.Koepfe(kArtDruck, kArtNichts);
}

}  // namespace mixtherm::kurven
