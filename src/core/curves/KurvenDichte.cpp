// Densities of the boiling liquid and of the vapour in equilibrium with it, from the phase volumes that
// the bubble-point solvers return under the equation of state.
#include <cmath>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/KurvenSiedelinie.h"
#include "core/curves/kurven.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm::kurven {

namespace {

double M(const ProgramState& s, int k) {
    return s.mix.aMolMasse.at(static_cast<size_t>(k));
}

// Liquid and vapour densities of an accepted point; the vapour fraction of j becomes the next start.
struct Dichten {
    double rhoL, rhoV, yj;
};

Dichten Berechne(const Kontext& k, int i, int j, double vL, double vV) {
    const ProgramState& s = k.s;
    const double xj = k.aXKurve.at(static_cast<size_t>(j)), xi = k.aXKurve.at(static_cast<size_t>(i));
    const double ML = M(s, j) * xj + M(s, i) * xi;
    const double yj = k.K(j) * xj, yi = k.K(i) * xi;
    const double MV = M(s, i) * yi + M(s, j) * yj;
    return {ML / vL, MV / vV, yj};
}

void SpeichereDichten(Kontext& k, const Dichten& d, float X, float Z1, float Z2, float W) {
    const ProgramState& s = k.s;
    k.PruefeBereich(s.diag.fYMin <= d.rhoL && d.rhoL <= s.diag.fYMax && s.diag.fXMin <= X &&
                    X <= s.diag.fXMax);
    k.Speichere(1, X, static_cast<float>(d.rhoL), Z1, W);
    k.Speichere(2, X, static_cast<float>(d.rhoV), Z2, W);
}

// The isosteric sweep ends after this many temperatures in a row without two phases.
constexpr int kFehlerInFolge = 10;

// Liquid and vapour must be two distinct phases.
bool Getrennt(double vL, double vV) {
    return std::fabs(vL - vV) > 1e-4;
}

// The sweep of types 181 and 182 over the liquid fraction of j; `loese` computes the bubble point of the
// working composition and returns whether it is accepted, with its Z and W. Five rejections end it.
template <typename Loese>
void UeberX(Kontext& k, const Lauf& r, float faktor, Loese loese) {
    const float step = r.vorzeichen * faktor * k.dX;
    double yStart = r.x0;
    int fehler = 0;
    for (float x = r.x0; r.Weiter(x); x += step) {
        k.SetzeX(x);
        k.SetzeY(yStart);
        double vL = 0, vV = 0;
        float Z = 0, W = 0;
        if (!(loese(vL, vV, Z, W) && Getrennt(vL, vV))) {
            if (++fehler >= 5) break;
            continue;
        }
        const Dichten d = Berechne(k, k.i, k.j, vL, vV);
        yStart = d.yj;
        SpeichereDichten(k, d, k.Abszisse(x), Z, Z, W);
    }
}

// Under the equation of state: the stretches of the bubble line, with a break between two, and the
// densities of each point whose phase volumes the line holds (not those of a trace to the critical point).
void UeberXEOS(Kontext& k, bool isotherm, const Lauf& r) {
    const ProgramState& s = k.s;
    const SiedeLinie linie = SiedelinieEOS(k, isotherm, r);
    const float Z = static_cast<float>(isotherm ? k.dT : k.dP);
    SpeichereTeile(k, linie, true, [&](const SiedePunkt& q) {
        if (!(q.vL > 0 && q.vV > 0 && Getrennt(q.vL, q.vV))) return;
        const double Mi = M(s, k.i), Mj = M(s, k.j);
        const Dichten d{(Mj * q.x + Mi * (1 - q.x)) / q.vL, (Mj * q.y + Mi * (1 - q.y)) / q.vV, q.y};
        SpeichereDichten(k, d, k.Abszisse(q.x), Z, Z, static_cast<float>(q.u));
    });
    SetzeHinweis(k, r, linie);
    k.Koepfe(isotherm ? kArtTemperatur : kArtDruck, isotherm ? kArtDruck : kArtTemperatur);
}

void UeberXIsotherm(Kontext& k) {
    ProgramState& s = k.s;
    const double T = k.dT;
    // The direction and the status text need the pure vapour pressures at the diagram temperature.
    int16_t e = 0, dev = 0;
    CalcAllVaporPressures(s, T, e, dev);
    BuildP0Subtitle(s, T, k.sStatus);
    const bool ab = k.aP0.at(static_cast<size_t>(k.i)) >= k.aP0.at(static_cast<size_t>(k.j));
    if (k.PhiPhi()) {
        UeberXEOS(k, true, ab ? LaufAbwaerts(k) : LaufAufwaerts(k));
        return;
    }
    double pStart = 0;
    UeberX(k, ab ? LaufAbwaerts(k) : LaufAufwaerts(k), 0.75f,
           [&](double& vL, double& vV, float& Z, float& W) {
               int16_t err = 0;
               const double p =
                   CalcBubblePointPressure(s, T, k.aXKurve, pStart, s.res.aY, s.res.aK, vL, vV, err);
               pStart = p;
               Z = static_cast<float>(T);
               W = static_cast<float>(p);
               return err == 0 && p > 0;
           });
    k.Koepfe(kArtTemperatur, kArtDruck);
}

void UeberXIsobar(Kontext& k) {
    ProgramState& s = k.s;
    const double p = k.dP;
    BuildT0Subtitle(s, p, k.sStatus);
    double TcMax = 0, TStart = 0;
    if (k.PhiPhi()) {
        UeberXEOS(k, false, LaufIsobar(k, TcMax));
        return;
    }
    UeberX(k, LaufIsobar(k, TcMax), 0.4f, [&](double& vL, double& vV, float& Z, float& W) {
        int16_t dev = 0;
        double TIn = TStart;
        const double T = CalcBubblePointTemperature(s, p, k.aXKurve, TIn, s.res.aY, dev, s.res.aK, vL, vV);
        TStart = T;
        Z = static_cast<float>(p);
        W = static_cast<float>(T);
        return T > 1e-6;
    });
    k.Koepfe(kArtDruck, kArtTemperatur);
}

void UeberT(Kontext& k) {
    ProgramState& s = k.s;
    s.diag.bMixGapTyp = kFalse;
    k.aXKurve.at(2) = k.vX2;
    k.aXKurve.at(1) = 1 - k.vX2;
    const double off = s.opt.dTAnzeigeOffset;
    const double step = 0.2 * k.dX;
    double yStart = 0, pStart = 0;
    int fehler = 0;
    const long anzahl = AchsenSchritte(s, step);
    for (long m = 0; m < anzahl; ++m) {
        const double T = s.diag.fXMin + off + static_cast<double>(m) * step;
        if (T <= 1e-6) continue;
        k.SetzeY(yStart);
        double vL = 0, vV = 0;
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, k.aXKurve, pStart, s.res.aY, s.res.aK, vL, vV, err);
        pStart = p;
        if (!(Getrennt(vL, vV) && err == 0 && p > 0)) {
            // A run of temperatures without two phases ends the sweep: after the last point the liquid
            // has passed its critical region, and where the solver finds no bubble point at all higher
            // temperatures bring none either. Iterations that failed below the first point (very low
            // pressures) are passed over.
            const bool zaehlt = k.n1 > 0 || err == 0;
            fehler = zaehlt ? fehler + 1 : 0;
            if (fehler >= kFehlerInFolge) break;
            continue;
        }
        fehler = 0;
        const Dichten d = Berechne(k, k.i, k.j, vL, vV);
        yStart = d.yj;
        SpeichereDichten(k, d, static_cast<float>(T - off), k.vX2, 0, static_cast<float>(p));
    }
    k.Koepfe(kArtFluessig, kArtDruck);
    k.aKurve2[0].Z = kArtNichts;
}

}  // namespace

void KurveDichte(Kontext& k) {
    switch (IsoModusVon(k.iTyp)) {
        case 1:
            UeberXIsotherm(k);
            break;
        case 2:
            UeberXIsobar(k);
            break;
        default:
            UeberT(k);
            break;
    }
}

}  // namespace mixtherm::kurven
