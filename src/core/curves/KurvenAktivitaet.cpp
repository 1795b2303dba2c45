// Activity coefficients f, their logarithms and the activities a = x f over the liquid composition,
// ln(f(j)/f(i)) for the area test of consistency, and ln f(1) at infinite dilution over 1/T.
#include <cmath>
#include <string>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// Reads the shared result of the latest Gammas call, so a value needed later must be copied before
// the next composition is evaluated.
double Gamma(const ProgramState& s, int k) {
    return s.res.aGamma.at(static_cast<size_t>(k));
}

// Evaluates the liquid whose composition stands in k.aXKurve, which the caller sets first. The
// solvers write their results into s.res, so each call replaces those of the previous point.
struct AktivitaetsBedingung {
    Kontext& k;
    bool isobar;
    double vL = 0, vV = 0;

    // The temperature of a liquid: the diagram's, or its bubble temperature at the diagram's pressure.
    double Temperatur() {
        // Isothermal diagrams need no solver here; for isobaric ones KurveAktivitaet tests the
        // returned temperature for > 0.
        if (!isobar) return k.dT;
        double TStart = 0;
        int16_t dev = 0;
        return CalcBubblePointTemperature(k.s, k.dP, k.aXKurve, TStart, k.s.res.aY, dev, k.s.res.aK, vL, vV);
    }
    double Druck(double T) {
        int16_t err = 0;
        return CalcBubblePointPressure(k.s, T, k.aXKurve, 0, k.s.res.aY, k.s.res.aK, vL, vV, err);
    }
    bool Gammas(double T) {
        int16_t err = 0;
        CalcActivityCoefficients(k.s, T, k.aXKurve, k.s.res.aGamma, err);
        return err == 0;
    }
};

// fj and fi arrive already as logarithms when ln is set; the flag only selects the mask and the
// wording, "ln(f2,inf) = " or "f2,inf = ".
std::string Grenzwerttext(Kontext& k, bool isobar, bool ln, double fj, double fi) {
    const ProgramState& s = k.s;
    const char* mask = ln ? "###.000##" : "#####.0##";
    const std::string vor = ln ? "ln(f" : "f", nach = ln ? ",inf) = " : ",inf = ";
    std::string t =
        vor + std::to_string(k.j) + nach + AnzeigeZahl(s, fj, mask) + "     Limiting activity coeff. at ";
    if (isobar)
        t += "p/kPa = " + AnzeigeZahl(s, k.dP, "##########.00#");
    else
        t += std::string(s.opt.dTAnzeigeOffset == 0 ? "T/K = " : "t/°C = ") +
             AnzeigeZahl(s, k.dT - s.opt.dTAnzeigeOffset, "####.0");
    return t + "     " + vor + std::to_string(k.i) + nach + AnzeigeZahl(s, fi, mask);
}

}  // namespace

void KurveAktivitaet(Kontext& k) {
    ProgramState& s = k.s;
    const int16_t typ = k.iTyp;
    const bool isobar = IstIsobar(typ);
    s.diag.iIsoModus = isobar ? 2 : 1;
    const bool ln = IstLnAktivitaetskoeffizient(typ), mitF = IstAktivitaetskoeffizient(typ);
    const bool aktivitaet = IstAktivitaetTyp(typ) || IstAktivitaetGegenAktivitaet(typ);
    AktivitaetsBedingung b{k, isobar};

    // The limits come first, from the two pure liquids: at x = 1 component i is infinitely dilute,
    // at x = 0 component j. fi is read before the second Gammas call overwrites it.
    k.SetzeX(1);
    b.Gammas(b.Temperatur());
    const double fi = Gamma(s, k.i);
    const double grenzI = ln ? std::log(fi) : fi;
    k.SetzeX(0);
    b.Gammas(b.Temperatur());
    const double fj = Gamma(s, k.j);
    const double grenzJ = ln ? std::log(fj) : fj;
    if (mitF || ln) k.sStatus = Grenzwerttext(k, isobar, ln, grenzJ, grenzI);

    // One of the two stays at the diagram's value while the loop updates the other; after the loop
    // they still hold the last point's state for the closing points.
    double T = k.dT, p = k.dP;
    // The pass count bounds the loop a second time, so it ends even if the step is too small to
    // change the float x.
    const int durchlaeufe = Durchlaeufe(s.diag.fXMin, s.diag.fXMax, k.dX);
    int pass = 0;
    for (float x = s.diag.fXMin; x <= s.diag.fXMax && pass < durchlaeufe; x += k.dX, ++pass) {
        k.SetzeX(x);
        T = b.Temperatur();
        if (!isobar) p = b.Druck(T);
        // A liquid without a bubble temperature has no temperature to evaluate at.
        if (isobar && !(T > 0)) continue;
        if (!b.Gammas(T)) continue;
        const double xj = k.aXKurve[static_cast<size_t>(k.j)], xi = k.aXKurve[static_cast<size_t>(k.i)];
        double Yj = Gamma(s, k.j), Yi = Gamma(s, k.i);
        // Plain coefficients pass through unchanged. An activity is the coefficient times its own
        // mole fraction, so f = 2 at x = 0.25 gives a = 0.5.
        if (ln) {
            Yj = std::log(Yj);
            Yi = std::log(Yi);
        } else if (aktivitaet) {
            Yj *= xj;
            Yi *= xi;
        }
        const auto in = [&](double v) { return s.diag.fYMin <= v && v <= s.diag.fYMax; };
        // One of the two components within the y range is enough for the point to count as inside.
        k.PruefeBereich(in(Yj) || in(Yi));
        // Z carries the quantity held constant and W the one that varies along the curve; the
        // Koepfe call at the end names their kinds in the same order.
        const float Z = static_cast<float>(isobar ? p : T), W = static_cast<float>(isobar ? T : p);
        if (IstAktivitaetGegenAktivitaet(typ)) {
            // Activity against activity is a single curve with a(i) as abscissa and a(j) as
            // ordinate, so the liquid composition moves to Z.
            k.Speichere(1, static_cast<float>(Yi), static_cast<float>(Yj), k.Abszisse(x),
                        static_cast<float>(p));
        } else {
            k.Speichere(1, k.Abszisse(x), static_cast<float>(Yj), Z, W);
            k.Speichere(2, k.Abszisse(x), static_cast<float>(Yi), Z, W);
        }
    }
    if (IstAktivitaetGegenAktivitaet(typ)) {
        // Element 0 is the head of a curve: X holds the number of points, Z and W the kinds of the
        // accompanying values. A count of 0 leaves the second curve empty.
        k.aKurve1.at(0).X = k.n1;
        k.aKurve1[0].Z = kArtFluessig;
        k.aKurve1[0].W = kArtDruck;
        k.aKurve2.at(0).X = 0;
        return;
    }
    // Closing points at x = 1, where j is pure: its coefficient and activity are 1 and the
    // logarithm is 0. Component i ends at its limiting value, or at 0 for an activity.
    const double endeJ = ln ? 0 : 1;
    const double endeI = aktivitaet ? 0 : grenzI;
    const float Z = static_cast<float>(isobar ? p : T), W = static_cast<float>(isobar ? T : p);
    k.Speichere(1, 1, static_cast<float>(endeJ), Z, W);
    k.Speichere(2, 1, static_cast<float>(endeI), Z, W);
    k.Koepfe(isobar ? kArtDruck : kArtTemperatur, isobar ? kArtTemperatur : kArtDruck);
}

void KurveLnVerhaeltnis(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    AktivitaetsBedingung b{k, false};
    // With pruefen set, a point is dropped when a solver reports an error, and its ordinate is
    // tested against the y range. The bubble pressure only accompanies the point as W and does not
    // enter Y.
    const auto punkt = [&](float x, bool pruefen) {
        k.SetzeX(x);
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, 0, s.res.aY, s.res.aK, b.vL, b.vV, err);
        if (pruefen && err != 0) return;
        const bool ok = b.Gammas(T);
        if (pruefen && !ok) return;
        // The difference of the logarithms is ln(f(j)/f(i)): 2 and 0.5 give ln 4, about 1.386.
        const double Y = std::log(Gamma(s, k.j)) - std::log(Gamma(s, k.i));
        if (pruefen) k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        k.Speichere(1, pruefen ? k.Abszisse(x) : x, static_cast<float>(Y), static_cast<float>(T),
                    static_cast<float>(p));
    };
    const int durchlaeufe = Durchlaeufe(s.diag.fXMin, s.diag.fXMax, 1.5f * k.dX);
    int pass = 0;
    for (float x = s.diag.fXMin; x <= s.diag.fXMax && pass < durchlaeufe; x += 1.5f * k.dX, ++pass)
        punkt(x, true);
    // Steps of 1.5 dX can miss the right end of the axis: from 0 with dX = 0.01 the last one is
    // 0.99, as the next would be 1.005. This point closes the curve there.
    punkt(s.diag.fXMax, false);
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveGrenzaktivitaet(Kontext& k) {
    ProgramState& s = k.s;
    AktivitaetsBedingung b{k, false};
    const int durchlaeufe = Durchlaeufe(s.diag.fXMin, s.diag.fXMax, 1.5f * k.dX);
    int pass = 0;
    for (float x = s.diag.fXMin; x <= s.diag.fXMax && pass < durchlaeufe; x += 1.5f * k.dX, ++pass) {
        // The abscissa is 1/T: only positive values are temperatures.
        if (!(x > 0)) continue;
        // An abscissa of 0.0025 stands for 400 K; the display offset plays no part on this axis.
        const double T = 1.0 / x;
        // The composition is set directly because this curve is fixed to component 1 at infinite
        // dilution in pure component 2, whatever i and j are.
        k.aXKurve.at(1) = 0;
        k.aXKurve.at(2) = 1;
        if (!b.Gammas(T)) continue;
        const double Y = std::log(Gamma(s, 1));
        k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        k.Speichere(1, x, static_cast<float>(Y), static_cast<float>(T));
    }
    k.Kopf1(kArtTemperatur, kArtNichts);
}

}  // namespace mixtherm::kurven
