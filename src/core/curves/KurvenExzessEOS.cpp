// The excess Gibbs energy, the Gibbs energy of mixing and their first two composition derivatives under
// the fugacity-coefficient concept: GE is the excess of the liquid's residual Gibbs energy over the pure
// components' at the liquid's bubble pressure (CalcEOSExcessGibbs), which equals R T sum x ln gamma with
// the activity coefficients the equation of state implies, ln gamma_i = ln phi_i(x) - ln phi_i(pure i).
// Derivatives are taken at that fixed T and p, the first from the ln gamma by Gibbs-Duhem.
#include "core/curves/KurvenExzessEOS.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/activity/GM_FOR.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/eos/ResidualEOS.h"
#include "core/eos/SatEOS.h"
#include "core/eos/ZUSTPar.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm::kurven {

namespace {

// Higher derivatives would be differences of differences of the equation of state, too noisy to show.
constexpr int16_t kHoechsteOrdnung = 2;

// R T (ln gamma2 - ln gamma1) = dGE/dx2 at fixed T and p (Gibbs-Duhem), and GE itself from the
// residual functions (the same value as R T sum x ln gamma).
bool GEundSteigung(ProgramState& s, double T, double p, size_t nx, double x2, double& GE, double& dGE) {
    std::vector<double> x(nx, 0.0), lng;
    x.at(1) = 1 - x2;
    x.at(2) = x2;
    if (CalcEOSLnGamma(s, T, p, x, lng) != 0) return false;
    if (CalcEOSExcessGibbs(s, T, p, x, GE) != 0) return false;
    dGE = kR * T * (lng[2] - lng[1]);
    return true;
}

// The m-th x2-derivative of GE at (T, p), m = 0 to 2; the second by central differences of the first,
// one-sided at the ends of the composition range.
bool GEAbleitung(ProgramState& s, double T, double p, const std::vector<double>& xs, int16_t m, double& G) {
    const double x2 = xs.at(2);
    double GE = 0, dGE = 0;
    if (!GEundSteigung(s, T, p, xs.size(), x2, GE, dGE)) return false;
    if (m < 2) {
        G = m == 0 ? GE : dGE;
        return true;
    }
    const double h = 1e-5;
    const double hi = std::min(1.0, x2 + h), lo = std::max(0.0, x2 - h);
    double g = 0, dHi = dGE, dLo = dGE;
    if (hi > x2 && !GEundSteigung(s, T, p, xs.size(), hi, g, dHi)) return false;
    if (lo < x2 && !GEundSteigung(s, T, p, xs.size(), lo, g, dLo)) return false;
    G = (dHi - dLo) / (hi - lo);
    return true;
}

// The bubble pressure of the working liquid: from the previous point of the stretch when there is one,
// and once more from the solver's own start when that fails.
double Siededruck(ProgramState& s, double T, const std::vector<double>& x, double pVor, double yVor, int i,
                  int j) {
    double vL = 0, vV = 0;
    int16_t err = 0;
    if (pVor > 0) {
        std::vector<double> y(x.size(), 0.0);
        y.at(static_cast<size_t>(j)) = yVor;
        y.at(static_cast<size_t>(i)) = 1 - yVor;
        const double p = CalcBubblePointPressure(s, T, x, pVor, y, s.res.aK, vL, vV, err);
        if (p > 0 && err == 0) return p;
    }
    err = 0;
    const double p = CalcBubblePointPressure(s, T, x, 0, s.res.aY, s.res.aK, vL, vV, err);
    return p > 0 && err == 0 ? p : 0;
}

// The diagram components' parameters and saturation pressures at T: whether each pure component still has
// a liquid root at a bubble pressure. Where one has none, its smallest root is its vapour, and GE would
// step by the difference between its vapour and liquid Gibbs energy.
class ReineFluessigkeiten {
  public:
    ReineFluessigkeiten(ProgramState& s, double T, int i, int j) : T_(T), komp_{i, j} {
        CalcEOSParamsAtT(s, T);
        const Array2D<double>& par = s.eos.aEOSPar;
        for (size_t n = 0; n < 2; ++n) {
            const int k = komp_[n];
            par_[n] = {par(k, 1), par(k, 2), par(k, 3), par(k, 4)};
            double F = 0;
            pSat_[n] = CalcSatPressureEOS(s, k, T, 0, par_[n][0], par_[n][1], par_[n][2], par_[n][3], F);
        }
    }
    // The component without a liquid root at p, or whose root search failed (`suchFehler`); 0 when both
    // have one.
    int Ohne(double p, bool& suchFehler) const {
        for (size_t n = 0; n < 2; ++n) {
            const std::array<double, 4>& q = par_[n];
            const LiquidRoot r = PureLiquidRoot(T_, p, q[0], q[1], q[2], q[3], pSat_[n]);
            suchFehler = r == LiquidRoot::kSearchFailed;
            if (r != LiquidRoot::kFound) return komp_[n];
        }
        return 0;
    }

  private:
    double T_;
    std::array<int, 2> komp_;
    std::array<std::array<double, 4>, 2> par_{};
    std::array<double, 2> pSat_{};
};

}  // namespace

}  // namespace mixtherm::kurven

namespace mixtherm {

std::vector<GibbsEOSPunkt> GibbsEOSKurve(ProgramState& s, int16_t typ, double T, int i, int j, float oben,
                                         float unten, float schritt, std::vector<double>& x,
                                         GibbsEOSGrenze* grenze) {
    std::vector<GibbsEOSPunkt> punkte;
    const int16_t n = Ableitungsordnung(typ);
    const double stufen = (static_cast<double>(oben) - unten) / schritt;
    if (!(schritt > 0) || !(stufen >= 0) || n > kurven::kHoechsteOrdnung) return punkte;
    const long anzahl = static_cast<long>(std::min<double>(stufen, kMaxKurvenPunkte)) + 1;
    const kurven::ReineFluessigkeiten rein(s, T, i, j);
    double pVor = 0, yVor = 0;
    int ohne = 0;             // the pure component without a liquid root at the last bubble pressure
    bool suchFehler = false;  // whether its root search failed there
    auto rechne = [&](float xj) {
        x.at(static_cast<size_t>(j)) = xj;
        x.at(static_cast<size_t>(i)) = 1 - xj;
        const double p = kurven::Siededruck(s, T, x, pVor, yVor, i, j);
        if (!(p > 0)) return false;
        pVor = p;
        yVor = s.res.aK.at(static_cast<size_t>(j)) * xj;
        ohne = rein.Ohne(p, suchFehler);
        if (ohne != 0) return false;
        double G = 0;
        // A state whose excess functions fail is left out; the liquid exists, so the stretch goes on.
        if (!kurven::GEAbleitung(s, T, p, x, n, G)) return true;
        if (IstMischungsGibbs(typ)) G += kR * T * CalcGMIdealDeriv(n, x.at(2));
        punkte.push_back({xj, G, p});
        return true;
    };
    // Counted steps: a range narrower than single precision resolves repeats a value at most, each once.
    bool begonnen = false;
    int ohneVor = 0;
    bool suchFehlerVor = false;
    float letzt = std::numeric_limits<float>::quiet_NaN(), xFluessig = 0;
    auto merke = [&](int komp, float xj, bool fehler) {
        if (grenze != nullptr && grenze->komp == 0) *grenze = {komp, xj, fehler};
    };
    for (long m = 0; m <= anzahl; ++m) {
        const float xj = m < anzahl ? static_cast<float>(oben - static_cast<double>(m) * schritt) : unten;
        if (xj == letzt || xj < unten) continue;
        letzt = xj;
        ohne = 0;
        const bool fluessig = rechne(xj);
        if (begonnen && !fluessig) {
            if (ohne != 0) merke(ohne, xFluessig, suchFehler);
            break;
        }
        if (!begonnen && fluessig && ohneVor != 0) merke(ohneVor, xj, suchFehlerVor);
        ohneVor = ohne;
        suchFehlerVor = suchFehler;
        if (fluessig) xFluessig = xj;
        begonnen = begonnen || fluessig;
    }
    return punkte;
}

}  // namespace mixtherm

namespace mixtherm::kurven {

void KurveGibbsEOS(Kontext& k) {
    ProgramState& s = k.s;
    if (Ableitungsordnung(k.iTyp) > kHoechsteOrdnung) {
        s.ui.msg->Error(kNurAktivitaetsKonzept);
        k.bAbort = kTrue;
        return;
    }
    const float oben = static_cast<float>(s.diag.fXMax - 1e-8),
                unten = static_cast<float>(s.diag.fXMin + 1e-8);
    const float Tf = static_cast<float>(k.dT);
    GibbsEOSGrenze grenze;
    for (const GibbsEOSPunkt& q :
         GibbsEOSKurve(s, k.iTyp, k.dT, k.i, k.j, oben, unten, 1.5f * k.dX, k.aXKurve, &grenze)) {
        const double Y = s.diag.fEnergieFaktor * q.G;
        k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        k.Speichere(1, k.Abszisse(q.xj), static_cast<float>(Y), Tf, static_cast<float>(q.p));
    }
    SortCurvePunkte(k.n1, k.aKurve1);
    if (grenze.komp != 0) {
        const std::string x = s.opt.iKonzEinheit == 1 ? "ksi(" : "x(";
        k.sStatus = "curve ends at " + x + std::to_string(k.j) +
                    ") = " + AnzeigeZahl(s, k.Abszisse(grenze.xj), "0.0000") + ": pure component " +
                    std::to_string(grenze.komp) +
                    (grenze.suchFehler ? ": the search for its liquid root at the bubble pressure failed"
                                       : " has no liquid root at the bubble pressure");
    }
    k.Kopf1(kArtTemperatur, kArtDruck);
}

}  // namespace mixtherm::kurven
