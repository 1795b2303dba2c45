// Excess functions and the Gibbs energy of mixing over the liquid composition at fixed T, stepped
// downwards from the top of the abscissa, with the straight segment across a liquid-liquid gap.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/activity/GM_FOR.h"
#include "core/activity/NWU.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/solvers/Exzess.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// The downward stepping shared by all these types, with the jump to the lower gap end.
struct Schritte {
    Kontext& k;
    bool luecke;  // the type handles the gap and the real curve is requested
    double vL = 0, vV = 0;

    float Springe(float x) const {
        const float lo = static_cast<float>(k.xLow), hi = static_cast<float>(k.xHigh);
        return luecke && lo <= x && x <= hi ? lo : x;
    }
    double Druck(double T) {
        int16_t err = 0;
        return CalcBubblePointPressure(k.s, T, k.aXKurve, 0, k.s.res.aY, k.s.res.aK, vL, vV, err);
    }
    // Steps x from `oben` down to `unten` by 1.5 dX: W the bubble pressure, Y from `wert`, which returns
    // false to end the curve. Returns false when it was ended so, else leaves the last pressure in p.
    template <typename Wert>
    bool Laufe(float oben, float unten, double& p, Wert wert) {
        const float Tf = static_cast<float>(k.dT);
        const int durchlaeufe = Durchlaeufe(oben, unten, 1.5f * k.dX);
        int pass = 0;
        for (float x = oben; x >= unten && pass < durchlaeufe; x += -1.5f * k.dX, ++pass) {
            x = Springe(x);
            k.SetzeX(x);
            p = Druck(k.dT);
            double Y = 0;
            if (!wert(Y)) return false;
            k.PruefeBereich(k.s.diag.fYMin <= Y && Y <= k.s.diag.fYMax);
            k.Speichere(1, k.Abszisse(x), static_cast<float>(Y), Tf, static_cast<float>(p));
        }
        return true;
    }
};

// HE or T SE at the working composition; false when the model fails.
bool HEoderTSE(Kontext& k, double& Y) {
    double GM = 0, HE = 0, TSE = 0;
    int16_t err = 0;
    CalcMixingFunctions(k.s, k.dT, k.aXKurve, GM, HE, TSE, err);
    Y = k.s.diag.fEnergieFaktor * (IstMischungsenthalpie(k.iTyp) ? HE : TSE);
    return err == 0;
}

double CpE(Kontext& k) {
    int16_t err = 0;
    return k.s.diag.fEnergieFaktor * CalcCpE(k.s, k.dT, k.aXKurve, err);
}

struct ModellParameter {
    double P1 = 0, P2 = 0, P3 = 0, P4 = 0;
};

// The binary's model constants at T for the excess-Gibbs derivatives.
ModellParameter ExzessParameter(ProgramState& s, double T) {
    ModellParameter m;
    int16_t err = 0;
    PairArray<double> a(2), b(2), c(2);
    switch (s.model.iGEModell) {
        case 1:
            CalcWilsonLambda(s, T, a, err);
            m.P1 = a(1, 2);
            m.P2 = a(2, 1);
            break;
        case 2:
            CalcNrtlTauG(s, T, a, b, c);
            m.P1 = a(2, 1);
            m.P2 = a(1, 2);
            m.P3 = c(1, 2);
            break;
        case 4:
            CalcRedlichKisterPar(s, T, a, b, c, err);
            m.P1 = a(1, 2);
            m.P2 = b(1, 2);
            m.P3 = c(1, 2);
            break;
        case 9:
            CalcUniquacTau(s, T, a);
            m.P1 = std::log(a(2, 1));
            m.P2 = std::log(a(1, 2));
            m.P3 = std::log(s.mix.aStoff.at(2).UniquacR / s.mix.aStoff.at(1).UniquacR);
            break;
        default:
            break;
    }
    return m;
}

// The m-th x2-derivative of GE (and of the Gibbs energy of mixing for 120 to 126), scaled.
double Gibbs(Kontext& k, const ModellParameter& p, int16_t m) {
    ProgramState& s = k.s;
    const double T = k.dT;
    double x2 = k.aXKurve.at(2), G = 0;
    if (s.model.iGEModell < 20) {
        G = kR * T * CalcGEDeriv(s, m, x2, p.P1, p.P2, p.P3, p.P4);
    } else {
        double ideal = 0, excess = 0, total = 0;
        int16_t err = 0;
        calc_GM_bin(s, T, m, x2, ideal, excess, total, err);
        G = excess;
    }
    if (IstMischungsGibbs(k.iTyp)) G += kR * T * CalcGMIdealDeriv(m, x2);
    return s.diag.fEnergieFaktor * G;
}

// The two-phase part across the gap: its ends, and with mass fractions on the axis the points between
// them. The two liquids together have the ordinate of the lever rule, linear in the mole fraction, which
// the mass-fraction axis bends into a curve. Points between the ends carry Z and W of the second end.
void Zweiphasig(Kontext& k, float Z1, float W1, float Z2, float W2) {
    const double x1 = k.dMixGapX1, x2 = k.dMixGapX2, y1 = k.dMixGapY1, y2 = k.dMixGapY2;
    k.Speichere(1, k.Abszisse(x1), static_cast<float>(y1), Z1, W1);
    if (k.s.opt.iKonzEinheit == 1 && k.dX > 0) {
        const double schritt = 1.5 * static_cast<double>(k.dX);
        const int frei = kMaxKurvenPunkte - k.n1 - 1;
        const int teile =
            static_cast<int>(std::min<double>(std::ceil(std::fabs(x2 - x1) / schritt), frei + 1.0));
        for (int m = 1; m < teile; ++m) {
            const double w = static_cast<double>(m) / teile;
            k.Speichere(1, k.Abszisse(x1 + w * (x2 - x1)), static_cast<float>(y1 + w * (y2 - y1)), Z2, W2);
        }
    }
    k.Speichere(1, k.Abszisse(x2), static_cast<float>(y2), Z2, W2);
}

}  // namespace

void KurveHETSE(Kontext& k) {
    ProgramState& s = k.s;
    const float Tf = static_cast<float>(k.dT);
    s.diag.bMixGapTyp = kTrue;
    Schritte st{k, k.RealeLuecke()};
    if (k.MitLuecke()) {
        k.SetzeX(k.dMixGapX1);
        if (!HEoderTSE(k, k.dMixGapY1)) {
            k.bAbort = kTrue;
            return;
        }
        k.SetzeX(k.dMixGapX2);
        if (!HEoderTSE(k, k.dMixGapY2)) {
            k.bAbort = kTrue;
            return;
        }
    }
    double p = 0;
    // A model that fails anywhere makes the whole curve meaningless: nothing is drawn.
    if (!st.Laufe(s.diag.fXMax, s.diag.fXMin, p, [&](double& Y) { return HEoderTSE(k, Y); })) {
        k.bAbort = kTrue;
        return;
    }
    if (k.RealeLuecke()) {
        Zweiphasig(k, Tf, static_cast<float>(p), 0, 0);
        SortCurvePunkte(k.n1, k.aKurve1);
    }
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveCpE(Kontext& k) {
    ProgramState& s = k.s;
    const float Tf = static_cast<float>(k.dT);
    s.diag.bMixGapTyp = kTrue;
    Schritte st{k, k.RealeLuecke()};
    if (k.MitLuecke()) {
        k.SetzeX(k.dMixGapX1);
        k.dMixGapY1 = CpE(k);
        k.SetzeX(k.dMixGapX2);
        k.dMixGapY2 = CpE(k);
    }
    double p = 0;
    st.Laufe(s.diag.fXMax, s.diag.fXMin, p, [&](double& Y) {
        Y = CpE(k);
        return true;
    });
    k.SetzeX(s.diag.fXMin);
    k.Speichere(1, s.diag.fXMin, static_cast<float>(CpE(k)), Tf, static_cast<float>(p));
    k.bOutside = kFalse;
    if (k.RealeLuecke()) {
        Zweiphasig(k, Tf, static_cast<float>(p), Tf, 0);
        SortCurvePunkte(k.n1, k.aKurve1);
    }
    k.Kopf1(kArtTemperatur, kArtDruck);
}

void KurveGibbs(Kontext& k) {
    ProgramState& s = k.s;
    const int16_t n = Ableitungsordnung(k.iTyp);
    const bool gapTyp = n == 0;
    s.diag.bMixGapTyp = gapTyp ? kTrue : kFalse;
    if (k.PhiPhi()) {
        KurveGibbsEOS(k);
        return;
    }
    const ModellParameter par = ExzessParameter(s, k.dT);
    if (k.MitLuecke() && gapTyp) {
        k.SetzeX(k.dMixGapX1);
        k.dMixGapY1 = Gibbs(k, par, 0);
        k.SetzeX(k.dMixGapX2);
        k.dMixGapY2 = Gibbs(k, par, 0);
    }
    const float e = n == 0 ? 0.0f : 1e-8f;
    const float oben = static_cast<float>(s.diag.fXMax - static_cast<double>(e));
    const float unten = static_cast<float>(s.diag.fXMin + static_cast<double>(e));
    Schritte st{k, gapTyp && k.RealeLuecke()};
    double p = 0;
    st.Laufe(oben, unten, p, [&](double& Y) {
        Y = Gibbs(k, par, n);
        return true;
    });
    if (n == 0) k.Speichere(1, 0, 0, 0);
    if (gapTyp && k.RealeLuecke()) {
        Zweiphasig(k, 0, 0, 0, 0);
    }
    SortCurvePunkte(k.n1, k.aKurve1);
    k.Kopf1(kArtTemperatur, kArtDruck);
}

}  // namespace mixtherm::kurven
