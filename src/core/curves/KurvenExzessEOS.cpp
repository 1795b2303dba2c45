// The excess Gibbs energy, the Gibbs energy of mixing and their first two composition derivatives under
// the fugacity-coefficient concept: GE is the excess of the liquid's residual Gibbs energy over the pure
// components' at the liquid's bubble pressure (CalcEOSExcessGibbs), which equals R T sum x ln gamma with
// the activity coefficients the equation of state implies, ln gamma_i = ln phi_i(x) - ln phi_i(pure i).
// Derivatives are taken at that fixed T and p, the first from the ln gamma by Gibbs-Duhem.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/activity/GM_FOR.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/eos/ResidualEOS.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// Higher derivatives would be differences of differences of the equation of state, too noisy to show.
constexpr int16_t kHoechsteOrdnung = 2;

// R T (ln gamma2 - ln gamma1) = dGE/dx2 at fixed T and p (Gibbs-Duhem), and GE itself from the
// residual functions (the same value as R T sum x ln gamma).
bool GEundSteigung(Kontext& k, double p, double x2, double& GE, double& dGE) {
    std::vector<double> x(k.aXKurve.size(), 0.0), lng;
    x.at(1) = 1 - x2;
    x.at(2) = x2;
    if (CalcEOSLnGamma(k.s, k.dT, p, x, lng) != 0) return false;
    if (CalcEOSExcessGibbs(k.s, k.dT, p, x, GE) != 0) return false;
    dGE = kR * k.dT * (lng[2] - lng[1]);
    return true;
}

// The m-th x2-derivative of GE at (T, p), m = 0 to 2; the second by central differences of the first,
// one-sided at the ends of the composition range.
bool GEAbleitung(Kontext& k, double p, double x2, int16_t m, double& G) {
    double GE = 0, dGE = 0;
    if (!GEundSteigung(k, p, x2, GE, dGE)) return false;
    if (m < 2) {
        G = m == 0 ? GE : dGE;
        return true;
    }
    const double h = 1e-5;
    const double hi = std::min(1.0, x2 + h), lo = std::max(0.0, x2 - h);
    double g = 0, dHi = dGE, dLo = dGE;
    if (hi > x2 && !GEundSteigung(k, p, hi, g, dHi)) return false;
    if (lo < x2 && !GEundSteigung(k, p, lo, g, dLo)) return false;
    G = (dHi - dLo) / (hi - lo);
    return true;
}

}  // namespace

void KurveGibbsEOS(Kontext& k) {
    ProgramState& s = k.s;
    const int16_t n = Ableitungsordnung(k.iTyp);
    if (n > kHoechsteOrdnung) {
        s.ui.msg->Error(kNurAktivitaetsKonzept);
        k.bAbort = kTrue;
        return;
    }
    const float oben = static_cast<float>(s.diag.fXMax - 1e-8),
                unten = static_cast<float>(s.diag.fXMin + 1e-8);
    const float Tf = static_cast<float>(k.dT);
    const int durchlaeufe = Durchlaeufe(oben, unten, 1.5f * k.dX);
    int pass = 0;
    for (float x = oben; x >= unten && pass < durchlaeufe; x += -1.5f * k.dX, ++pass) {
        k.SetzeX(x);
        double vL = 0, vV = 0;
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, k.dT, k.aXKurve, 0, s.res.aY, s.res.aK, vL, vV, err);
        // Without the liquid's pressure there is no state to evaluate: the point is left out.
        if (!(p > 0)) continue;
        const double x2 = k.aXKurve.at(2);
        double G = 0;
        if (!GEAbleitung(k, p, x2, n, G)) continue;
        if (IstMischungsGibbs(k.iTyp)) G += kR * k.dT * CalcGMIdealDeriv(n, x2);
        const double Y = s.diag.fEnergieFaktor * G;
        k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Y), Tf, static_cast<float>(p));
    }
    if (n == 0) k.Speichere(1, 0, 0, 0);
    SortCurvePunkte(k.n1, k.aKurve1);
    k.Kopf1(kArtTemperatur, kArtDruck);
}

}  // namespace mixtherm::kurven
