// Boiling and dew curves of the fugacity-coefficient concept that end at the mixture critical point:
// methane (1) / n-butane (2), Peng-Robinson with the van der Waals rule, k12 = 0.0133. Both lists must
// end on one common point, the critical point of the model.
//
// Reference critical points from tests/core/curves/critical_point_reference.py (the criticality
// conditions of Heidemann and Khalil in the total Helmholtz energy, derivatives at 50 digits with
// mpmath; no code of the program): 310.93 K: 13766.79 kPa, x2 = 0.26151; 424 K: 3950.694 kPa,
// x2 = 0.981212 (1.1 K below n-butane's Tc, the curves span less than 0.02 in x2); 5000 kPa: 416.226 K,
// x2 = 0.86576 and 194.735 K, x2 = 0.00537; 4200 kPa: 422.181 K, x2 = 0.95196.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/curves/KurvenFixture.h"
#include "core/curves/KurvenTreue.h"
#include "core/curves/ScaleDiagramAxes.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Anzahl;

constexpr test::Substance kKritMethan = test::kMethaneRef;
constexpr test::Substance kKritButan = test::kButaneRef;
constexpr test::Substance kKritCO2 = test::kCO2Ref;
constexpr test::Substance kPropan{369.83f, 4248.0f, 0.1523f, 44.0956f};

class KurvenKritisch : public ::testing::Test {
  protected:
    void Setup(const test::Substance& a, const test::Substance& b, double k12) {
        ProgramState& s = p.s;
        ASSERT_EQ(test::SetupPhiPhiPR(s, a, b, k12), 0);
        s.res.aP0.assign(3, 0.0f);
        s.diag.iDiagKomp1 = 1;
        s.diag.iDiagKomp2 = 2;
        s.diag.iPunkteProKurve = 100;
        s.diag.fXMin = 0;
        s.diag.fXMax = 1;
    }
    test::KurvenBinaer::Ergebnis Rechne(int16_t typ, double T, double pr, float yMin, float yMax) {
        ProgramState& s = p.s;
        s.diag.fYMin = yMin;
        s.diag.fYMax = yMax;
        s.diag.iDiagrammTyp = typ;
        return test::RechneKurve(s, typ, T, pr);
    }
    test::FakeProgram p;
};

TEST_F(KurvenKritisch, BothListsEndAtTheCriticalPoint) {
    Setup(kKritMethan, kKritButan, 0.0133);
    struct Fall {
        int16_t typ;
        double T, p;
        float yMin, yMax;
        double yKrit, x2Krit;
        int nMin;       // points of each list at least
        double xGenau;  // tolerance of the critical composition
    };
    for (const Fall& f : {Fall{1, 310.93, 0, 0, 15000, 13766.79, 0.26151, 50, 0.005},
                          Fall{1, 424, 0, 0, 5000, 3950.694, 0.981212, 5, 2e-4},
                          Fall{4, 0, 5000, 150, 450, 416.226, 0.86576, 50, 0.005}}) {
        const auto e = Rechne(f.typ, f.T, f.p, f.yMin, f.yMax);
        ASSERT_EQ(e.bFailed, kFalse) << f.typ;
        const int n1 = Anzahl(e.k1), n2 = Anzahl(e.k2);
        ASSERT_GT(n1, f.nMin) << f.typ;
        ASSERT_EQ(n1, n2) << f.typ;
        const KurvenPunktRec& a = e.k1[static_cast<size_t>(n1)];
        const KurvenPunktRec& b = e.k2[static_cast<size_t>(n2)];
        EXPECT_EQ(a.X, b.X) << f.typ;
        EXPECT_EQ(a.Y, b.Y) << f.typ;
        EXPECT_NEAR(a.Y, f.yKrit, 0.005 * f.yKrit) << f.typ;
        EXPECT_NEAR(a.X, f.x2Krit, f.xGenau) << f.typ;
        // The critical point is the top of the curve: no point lies above it.
        for (int i = 1; i <= n1; ++i) {
            EXPECT_LE(e.k1[static_cast<size_t>(i)].Y, a.Y * (1 + 1e-6)) << f.typ << " " << i;
            EXPECT_LE(e.k2[static_cast<size_t>(i)].Y, a.Y * (1 + 1e-6)) << f.typ << " " << i;
        }
    }
}

// The p-x diagram at 310.93 K over 0 to 15000 kPa: the sweep from n-butane reaches the critical region,
// where substitution no longer finds the bubble points, and the trace ends the curve at the critical
// point. Both lists hold 52 points (the count of the curve timed in bench/eos_curve_bench.cpp; 136 while
// the steps were fixed at 0.6 of the diagram's point spacing, and shortened only where y moved by more
// than 0.05), no drawn segment a pixel away from the line, and end at the reference critical point above.
TEST_F(KurvenKritisch, PxCurveKeepsItsPointsUpToTheCriticalPoint) {
    Setup(kKritMethan, kKritButan, 0.0133);
    const auto e = Rechne(1, 310.93, 0, 0, 15000);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(Anzahl(e.k1), 52);
    EXPECT_EQ(Anzahl(e.k2), 52);
    const KurvenPunktRec& ende = e.k1[static_cast<size_t>(Anzahl(e.k1))];
    EXPECT_NEAR(ende.Y, 13766.79, 0.1);
    EXPECT_NEAR(ende.X, 0.26151, 2e-4);
    // The pressures rise towards the critical point, and the segments between the points follow the line.
    for (int i = 2; i <= Anzahl(e.k1); ++i)
        EXPECT_GE(e.k1[static_cast<size_t>(i)].Y, e.k1[static_cast<size_t>(i) - 1].Y) << i;
    const test::Treue t = test::TreueDerKurve(p.s, true, 310.93, 2, e.k1, e.k2);
    EXPECT_LE(t.groesste, 1.0);
    EXPECT_GE(t.geprueft, 4 * t.ungeprueft);
}

// Above both critical pressures the loop runs from the lower critical point (194.735 K, x2 = 0.00537)
// to the upper one.
TEST_F(KurvenKritisch, LoopAboveBothCriticalPressuresStartsAtTheLowerCriticalPoint) {
    Setup(kKritMethan, kKritButan, 0.0133);
    const auto e = Rechne(4, 0, 5000, 150, 450);
    ASSERT_GT(Anzahl(e.k1), 50);
    EXPECT_EQ(e.k1[1].X, e.k2[1].X);
    EXPECT_EQ(e.k1[1].Y, e.k2[1].Y);
    EXPECT_NEAR(e.k1[1].Y, 194.735, 0.005 * 194.735);
    EXPECT_NEAR(e.k1[1].X, 0.00537, 0.005);
}

// The x-y curves built from the same sweeps end on the diagonal at the critical composition.
TEST_F(KurvenKritisch, EquilibriumCurveEndsOnTheDiagonalAtTheCriticalPoint) {
    Setup(kKritMethan, kKritButan, 0.0133);
    for (const auto& [typ, T, p, xKrit] :
         {std::tuple<int16_t, double, double, double>{3, 310.93, 0, 0.26151}, {6, 0, 4200, 0.95196}}) {
        const auto e = Rechne(typ, T, p, 0, 1);
        const int n = Anzahl(e.k1);
        ASSERT_GT(n, 20) << typ;
        const KurvenPunktRec& ende = e.k1[static_cast<size_t>(n)];
        EXPECT_GT(ende.X, 0) << typ;
        EXPECT_LT(ende.X, 1) << typ;
        EXPECT_EQ(ende.X, ende.Y) << typ;
        EXPECT_NEAR(ende.X, xKrit, 0.005) << typ;
    }
}

// The automatic range holds every point of the curves, the critical top included.
TEST_F(KurvenKritisch, AutomaticRangeHoldsEveryPointOfTheCurves) {
    Setup(kKritMethan, kKritButan, 0.0133);
    ProgramState& s = p.s;
    for (const auto& [typ, T, pr] : {std::tuple<int16_t, double, double>{1, 310.93, 0},
                                     {1, 250, 0},
                                     {4, 0, 5000},
                                     {4, 0, 4200},
                                     {4, 0, 3000}}) {
        std::vector<AchsenBereich> table(23);
        int16_t err = 0;
        s.diag.iDiagrammTyp = typ;
        ScaleDiagramAxes(s, typ, T, pr, 1, 2, table, err);
        SelectAxisRange(s, typ, table);
        const float yMin = s.diag.fYMin, yMax = s.diag.fYMax;
        const auto e = Rechne(typ, T, pr, yMin, yMax);
        ASSERT_GT(Anzahl(e.k1), 20) << typ << " " << T << " " << pr;
        for (const auto* k : {&e.k1, &e.k2})
            for (int n = 1; n <= Anzahl(*k); ++n) {
                EXPECT_GE((*k)[static_cast<size_t>(n)].Y, yMin) << typ << " " << T << " " << pr << " " << n;
                EXPECT_LE((*k)[static_cast<size_t>(n)].Y, yMax) << typ << " " << T << " " << pr << " " << n;
            }
    }
}

// Both components subcritical (CO2 / propane at 270 K): the curves run from pure component to pure
// component as before, each closed by the pure vapour pressure.
TEST_F(KurvenKritisch, SubcriticalMixtureKeepsItsPureEnds) {
    Setup(kKritCO2, kPropan, 0.13);
    const auto e = Rechne(1, 270, 0, 0, 5000);
    const int n1 = Anzahl(e.k1), n2 = Anzahl(e.k2);
    // At least one point every 0.05 in x, more where the line bends.
    ASSERT_GT(n1, 20);
    ASSERT_EQ(n1, n2);
    EXPECT_EQ(e.k1[1].X, 1.0f);  // from pure propane
    EXPECT_EQ(e.k1[static_cast<size_t>(n1)].X, 0.0f);
    EXPECT_EQ(e.k2[static_cast<size_t>(n2)].X, 0.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n1)].Y, e.k2[static_cast<size_t>(n2)].Y);
}

}  // namespace
}  // namespace mixtherm
