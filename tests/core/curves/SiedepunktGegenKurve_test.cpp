// The single bubble-point solvers against the equation-of-state curves of the curve tests: every point a
// boiling curve draws (p-x at T, T-x at p) is a bubble point that the single solver, started from nothing
// at the drawn composition, finds again, with the same vapour. The curves are the references: each drawn
// point is the curve's own converged bubble point. A point drawn at a composition it was not solved at
// (a state of the trace to the critical point, rounded when drawn) lies between the single points half a
// step of single precision on either side. Both component orders are drawn, each point compared where
// its composition is drawn exactly.
// Not compared: the mixture critical point that ends a curve, where the vapour is the liquid and no
// bubble point with two phases exists (its neighbours on the curve are compared).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TextForms.h"
#include "core/curves/EosPaare.h"
#include "core/curves/KurvenTreue.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

// One drawn point: the liquid and vapour fractions of the diagram's component j and the ordinate (p/kPa
// or T/K), and whether it ends the curve at the mixture critical point.
struct Gezeichnet {
    double x, y, u;
    bool kritisch;
};

// The points of list 1 (with their vapours from list 2) in the order drawn; a break ends a stretch. A
// stretch's last point is the critical point when its liquid and vapour are drawn at one composition.
std::vector<Gezeichnet> Punkte(const test::GezeichneteKurve& k) {
    std::vector<Gezeichnet> p;
    for (int n = 1; n <= static_cast<int>(k.k1[0].X); ++n) {
        const KurvenPunktRec &a = k.k1[static_cast<size_t>(n)], &b = k.k2[static_cast<size_t>(n)];
        if (std::isnan(a.X)) continue;
        p.push_back({a.X, b.X, a.Y, a.X == b.X && a.X > 0 && a.X < 1});
    }
    return p;
}

// The single solver at the composition of a drawn point, as fractions of j (j = 2: mixture component 2).
struct EinzelLoesung {
    double u = 0, y = 0;
};
EinzelLoesung LoeseEinzeln(ProgramState& s, bool isotherm, double fest, int16_t j, double xj) {
    std::vector<double> x(3, 0.0), none(3, 0.0);
    x[static_cast<size_t>(j)] = xj;
    x[static_cast<size_t>(3 - j)] = 1 - xj;
    double vL = 0, vV = 0;
    EinzelLoesung e;
    if (isotherm) {
        int16_t err = 0;
        e.u = CalcBubblePointPressure(s, fest, x, 0, none, s.res.aK, vL, vV, err);
        if (err != 0) e.u = 0;
    } else {
        double TStart = 0;
        int16_t dev = 0;
        e.u = CalcBubblePointTemperature(s, fest, x, TStart, none, dev, s.res.aK, vL, vV);
    }
    e.y = s.res.aK[static_cast<size_t>(j)] * xj;
    return e;
}

// The tolerances: the solvers settle sum y = 1 to 1e-10 or better, Newton's method near a critical point
// to about 1e-8 in the state; the drawn ordinate is single precision.
constexpr double kGenauLnU = 1e-6, kGenauY = 1e-6;

bool Nahe(const EinzelLoesung& e, const Gezeichnet& q) {
    return e.u > 0 && std::fabs(std::log(e.u / q.u)) <= kGenauLnU && std::fabs(e.y - q.y) <= kGenauY;
}

// Whether the drawn point lies between the single solver's points half a step of single precision on
// either side of the drawn composition: the curve's own composition, rounded when drawn, lies there.
bool ZwischenDenNachbarn(ProgramState& s, bool isotherm, double fest, int16_t j, const Gezeichnet& q) {
    const float f = static_cast<float>(q.x);
    std::vector<EinzelLoesung> e;
    for (const float n : {std::nextafter(f, -1.0f), std::nextafter(f, 2.0f)}) {
        const double x = std::clamp(0.5 * (static_cast<double>(f) + n), 0.0, 1.0);
        e.push_back(LoeseEinzeln(s, isotherm, fest, j, x));
        if (!(e.back().u > 0)) return false;
    }
    const auto zwischen = [](double w, double a, double b, double tol) {
        return w >= std::min(a, b) - tol && w <= std::max(a, b) + tol;
    };
    return zwischen(std::log(q.u), std::log(e[0].u), std::log(e[1].u), kGenauLnU) &&
           zwischen(q.y, e[0].y, e[1].y, kGenauY);
}

// Where the curve turns back in x (at fixed p it may pass above the critical composition and come back to
// the critical point), it passes two bubble points at one liquid: the single solver's may be the other one,
// on a drawn segment that spans the liquid elsewhere. Between two points the segment is straight where the
// line is curved, most next to the turn, where the segment met at the liquid runs almost along x: the match
// allows for that (5e-3 in ln u and y).
bool AufDerKurveAnderswo(const std::vector<Gezeichnet>& p, const EinzelLoesung& e, double x) {
    for (size_t n = 1; n < p.size(); ++n) {
        const Gezeichnet &a = p[n - 1], &b = p[n];
        if (a.x == b.x || (x - a.x) * (x - b.x) > 0) continue;
        const double t = (x - a.x) / (b.x - a.x);
        const double lnU = std::log(a.u) + t * (std::log(b.u) - std::log(a.u)), y = a.y + t * (b.y - a.y);
        if (e.u > 0 && std::fabs(std::log(e.u) - lnU) <= 5e-3 && std::fabs(e.y - y) <= 5e-3) return true;
    }
    return false;
}

// Whether the drawn liquid turns back at point n: there the curve's two solutions at one liquid meet, and
// the drawn point is either to within the drawing.
bool KehrtUm(const std::vector<Gezeichnet>& p, size_t n) {
    return n >= 1 && n + 1 < p.size() && (p[n + 1].x - p[n].x) * (p[n].x - p[n - 1].x) < 0;
}

// Whether the drawn liquid turns back somewhere along the curve.
bool KehrtUm(const std::vector<Gezeichnet>& p) {
    for (size_t n = 1; n + 1 < p.size(); ++n)
        if (KehrtUm(p, n)) return true;
    return false;
}

// The drawn points of one curve that the single solver misses or finds elsewhere, for one message. The
// curve solves each point at a composition whose smaller fraction is a single-precision number, which it
// then draws as it is where the diagram's component j is the smaller: a point is compared in the order of
// the components where its abscissa is at most 0.5, the other order drawing it rounded.
std::string Vergleiche(ProgramState& s, const test::GezeichneteKurve& k, bool isotherm, double fest,
                       int16_t j) {
    const std::vector<Gezeichnet> p = Punkte(k);
    const bool umkehr = KehrtUm(p);
    std::string befund;
    for (size_t n = 0; n < p.size(); ++n) {
        const Gezeichnet& q = p[n];
        if (q.kritisch || q.x > 0.5 || KehrtUm(p, n)) continue;
        const EinzelLoesung e = LoeseEinzeln(s, isotherm, fest, j, q.x);
        if (!Nahe(e, q) && !ZwischenDenNachbarn(s, isotherm, fest, j, q) &&
            !(umkehr && AufDerKurveAnderswo(p, e, q.x)))
            befund += "\n  x(j) " + FormatMask(q.x, "0.0000000") + ": drawn " + FormatMask(q.u, "0.000000") +
                      ", y " + FormatMask(q.y, "0.000000") + "; single " + FormatMask(e.u, "0.000000") +
                      ", y " + FormatMask(e.y, "0.000000");
    }
    if (p.empty()) befund += "\n  no point drawn";
    return befund;
}

class SiedepunktGegenKurve : public ::testing::TestWithParam<size_t> {};

// Every curve the curve table draws of the pair a: Peng-Robinson and SRK with three k(ij), p-x at both
// temperatures and T-x at the pressure of the table. `pruefe` gets the state, the condition and a text
// that names it.
template <class F>
void JedeKurve(const test::EosPaar& a, F pruefe) {
    test::EosPaarZustand z;
    ASSERT_TRUE(z.Oeffne());
    for (const int16_t eos : {kEosPR, kEosSRK})
        for (const double kij : {0.0, 0.05, 0.1}) {
            ASSERT_TRUE(z.Mische(a, eos, kij));
            for (const auto& [typ, T, p] :
                 {std::tuple<int16_t, double, double>{1, a.T1, 0}, {1, a.T2, 0}, {4, 0, a.p}}) {
                const std::string was = std::string(a.name) + (eos == kEosPR ? " PR" : " SRK") + ", k(ij) " +
                                        std::to_string(kij) + (typ == 1 ? ", T " : ", p ") +
                                        std::to_string(typ == 1 ? T : p);
                pruefe(z, typ, T, p, was);
            }
        }
}

// In both component orders.
TEST_P(SiedepunktGegenKurve, TheSingleSolverFindsEveryDrawnPoint) {
    JedeKurve(test::EosPaare()[GetParam()],
              [](test::EosPaarZustand& z, int16_t typ, double T, double p, const std::string& was) {
                  for (const int16_t j : {2, 1}) {
                      const test::GezeichneteKurve k = z.Zeichne(typ, T, p, static_cast<int16_t>(3 - j), j);
                      if (k.failed)
                          continue;  // the curve tests check that a failed curve has no bubble point
                      const bool isotherm = typ == 1;
                      EXPECT_EQ(Vergleiche(z.s(), k, isotherm, isotherm ? T : p, j), "")
                          << was << ", j = " << j << "; status: " << k.status;
                  }
              });
}

// The same curves drawn faithfully: no drawn segment of the boiling or the dew curve lies farther than a
// pixel of the default diagram (its automatic axes) from the bubble line between its ends, with the
// fewer points the line's own bending asks for.
TEST_P(SiedepunktGegenKurve, NoDrawnSegmentStraysMoreThanAPixel) {
    JedeKurve(test::EosPaare()[GetParam()],
              [](test::EosPaarZustand& z, int16_t typ, double T, double p, const std::string& was) {
                  const test::GezeichneteKurve k = z.Zeichne(typ, T, p, 1, 2);
                  if (k.failed) return;
                  const bool isotherm = typ == 1;
                  const test::Treue t = test::TreueDerKurve(z.s(), isotherm, isotherm ? T : p, 2, k.k1, k.k2);
                  EXPECT_LE(t.groesste, 1.0) << was << "; status: " << k.status;
                  EXPECT_GE(t.geprueft, 4 * t.ungeprueft) << was << "; status: " << k.status;
              });
}

// The curves of the critical-point and steep-line tests, with their constants: methane (1) / n-butane (2)
// and CO2 / propane under Peng-Robinson, acetone / water under PR and SRK. The p-x curve of methane /
// n-butane at 310.93 K runs into the mixture critical point, where the single solver follows the curve's
// trace to that point. Each curve is drawn faithfully too.
TEST(EinzelGegenKritischeKurven, TheSingleSolverFindsEveryDrawnPoint) {
    struct Fall {
        const char* name;
        test::Substance a, b;
        int16_t eos;
        double k12;
        int16_t typ;
        double T, p;
    };
    const test::Substance propan{369.83f, 4248.0f, 0.1523f, 44.0956f};
    const test::Substance aceton = test::Kritisch(test::kAcetone), wasser = test::Kritisch(test::kWater);
    for (const Fall& f :
         {Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 1, 310.93, 0},
          Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 1, 424, 0},
          Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 1, 250, 0},
          Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 4, 0, 3000},
          Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 4, 0, 5000},
          Fall{"methane/n-butane", test::kMethaneRef, test::kButaneRef, kEosPR, 0.0133, 4, 0, 4200},
          Fall{"CO2/propane", test::kCO2Ref, propan, kEosPR, 0.13, 1, 270, 0},
          Fall{"acetone/water", aceton, wasser, kEosPR, 0, 4, 0, 101.325},
          Fall{"acetone/water", aceton, wasser, kEosSRK, 0, 4, 0, 101.325}}) {
        test::FakeProgram prog;
        ProgramState& s = prog.s;
        ASSERT_EQ(test::SetupEos(s, {f.a, f.b}, f.eos), 0);
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = f.eos;
        s.model.iMixRule = kMixVdWGeom;
        s.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(f.eos));
        SetzeParBinaerWert(s.model.ParBinaer, s.model.iParSet, 1, 1, 2, f.k12);
        s.mix.dTcMax = std::max(s.mix.aTc[1], s.mix.aTc[2]);
        s.res.aY.assign(3, 0.0);
        s.res.aP0.assign(3, 0.0f);
        s.diag.iPunkteProKurve = 100;
        s.opt.dTAnzeigeOffset = 0;
        const bool isotherm = f.typ == 1;
        for (const int16_t j : {2, 1}) {
            const test::GezeichneteKurve k =
                test::ZeichneKurve(s, f.typ, f.T, f.p, static_cast<int16_t>(3 - j), j);
            ASSERT_FALSE(k.failed) << f.name;
            EXPECT_EQ(Vergleiche(s, k, isotherm, isotherm ? f.T : f.p, j), "")
                << f.name << (f.eos == kEosPR ? " PR" : " SRK") << (isotherm ? ", T " : ", p ")
                << (isotherm ? f.T : f.p) << ", j = " << j << "; status: " << k.status;
            const test::Treue treue = test::TreueDerKurve(s, isotherm, isotherm ? f.T : f.p, j, k.k1, k.k2);
            EXPECT_LE(treue.groesste, 1.0)
                << f.name << (isotherm ? ", T " : ", p ") << (isotherm ? f.T : f.p);
            EXPECT_GE(treue.geprueft, 4 * treue.ungeprueft)
                << f.name << (isotherm ? ", T " : ", p ") << (isotherm ? f.T : f.p);
        }
    }
}

// Methane (1) / n-butane (2), Peng-Robinson, k12 0.0133, 310.93 K: every liquid from x2 0.26154 to 0.2640 in
// steps of 0.00002, just beside the mixture critical point (13766.79 kPa at x2 0.26151; the curve draws
// 13766.69 kPa at x2 0.262477 and 13766.49 kPa at 0.263168), has a bubble point within 0.7 kPa of the
// critical pressure, which the single solver once missed at 102 of the 124. Each is checked by the
// equilibrium itself (the fugacities of both components alike in both phases, the phases apart: the
// vapour on the other side of the critical composition), and by its place: the pressure falls and the
// vapour recedes as the liquid moves away from the critical point.
TEST(EinzelGegenKritischeKurven, EveryBubblePointBesideTheMixtureCriticalPoint) {
    ProgramState s;
    ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133), 0);
    const double T = 310.93;
    double pVor = 13766.80, yVor = 0.26151;
    for (int k = 0; k <= 123; ++k) {
        const double x2 = 0.26154 + 0.00002 * k;
        SCOPED_TRACE(testing::Message() << "x2 " << x2);
        const std::vector<double> x{0, 1 - x2, x2}, none(3, 0.0);
        double vL = 0, vV = 0;
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, x, 0, none, s.res.aK, vL, vV, err);
        ASSERT_GT(p, 13766.79 - 0.7);
        ASSERT_EQ(err, 0);
        const std::vector<double> y{0, s.res.aY[1], s.res.aY[2]};
        EXPECT_LT(p, pVor);
        EXPECT_LT(y[2], yVor);
        EXPECT_LT(y[2], 0.26151);
        EXPECT_LT(vL, vV);
        std::vector<double> phiL(3, 0.0), phiV(3, 0.0);
        double l = 0, v = 0;
        ASSERT_TRUE(EvaluatePhasesEOS(s, T, p, x, y, phiL, phiV, l, v));
        for (int i = 1; i <= 2; ++i) EXPECT_NEAR(std::log(x[i] * phiL[i] / (y[i] * phiV[i])), 0, 1e-8) << i;
        pVor = p;
        yVor = y[2];
    }
    for (const auto& [x2, p] : {std::pair<double, double>{0.262477, 13766.69}, {0.263168, 13766.49}}) {
        const std::vector<double> x{0, 1 - x2, x2}, none(3, 0.0);
        double vL = 0, vV = 0;
        int16_t err = 0;
        EXPECT_NEAR(CalcBubblePointPressure(s, T, x, 0, none, s.res.aK, vL, vV, err), p, 0.006) << x2;
    }
}

// Ethanol (1) / water (2), SRK, k12 0.10, 323.15 K: next to pure water the single solver's own start once
// ran to a second solution of the equations, 2.3 GPa with a vapour of 3 % water, where the curve from pure
// water drew 18.7117 kPa and a vapour of 53.454 % water at x2 0.99996024. The single solver finds the
// curve's, between the points the curve draws on either side (in the order water, ethanol, where the
// liquid's composition is drawn as computed).
TEST(EinzelGegenKritischeKurven, NextToPureWaterTheSolutionTheCurveTakes) {
    test::EosPaarZustand z;
    ASSERT_TRUE(z.Oeffne());
    ASSERT_TRUE(z.Mische(test::EosPaare()[0], kEosSRK, 0.10));
    // The composition as that curve drew it, in single precision.
    const double x2 = 0.99996024f, x1 = 1 - x2;
    const EinzelLoesung e2 = LoeseEinzeln(z.s(), true, 323.15, 2, x2);
    const EinzelLoesung e{e2.u, 1 - e2.y};
    // That curve drew the composition rounded to single precision, 3e-8 of x2 where p moves by 2e5 kPa per
    // unit of x2.
    EXPECT_NEAR(e.u, 18.7117, 0.01);
    EXPECT_NEAR(1 - e.y, 0.53454, 0.0005);
    const test::GezeichneteKurve k = z.Zeichne(1, 323.15, 0, 2, 1);
    ASSERT_FALSE(k.failed);
    const std::vector<Gezeichnet> punkte = Punkte(k);
    bool zwischen = false;
    for (size_t n = 1; n < punkte.size(); ++n) {
        const Gezeichnet &a = punkte[n - 1], &b = punkte[n];
        if ((a.x - x1) * (b.x - x1) > 0) continue;
        zwischen = e.u >= std::min(a.u, b.u) && e.u <= std::max(a.u, b.u) && e.y >= std::min(a.y, b.y) &&
                   e.y <= std::max(a.y, b.y);
    }
    EXPECT_TRUE(zwischen);
}

std::string PaarNummer(const ::testing::TestParamInfo<size_t>& info) {
    return std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Paare, SiedepunktGegenKurve, ::testing::Range<size_t>(0, test::EosPaare().size()),
                         PaarNummer);

}  // namespace
}  // namespace mixtherm
