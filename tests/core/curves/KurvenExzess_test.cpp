// Excess-function curves. References: closed forms of the Redlich-Kister one-constant liquid of
// KurvenFixture.h with A = a + b/T + c ln T: gE = R T A x1 x2, HE = -R T^2 dA/dT x1 x2 = R (b - c T) x1 x2,
// CpE = -R c x1 x2, d(gE/RT)/dx2 = A (1 - 2 x2); the ideal mixing term x1 ln x1 + x2 ln x2.
#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

constexpr double R = 8.314462618;

void Wert(KurvenBinaer& b, int v, double value) {
    test::SetzeWert(b.prog.s, 3, v, 1, 2, value);
}

TEST(Exzess, GibbsOfTheIdealMixture) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMin = -2000;
    s.diag.fYMax = 100;
    const double T = 300;
    const auto e = b.Rechne(110, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    EXPECT_EQ(e.k1[1].X, 0.0f);
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(e.k1[static_cast<size_t>(k)].Y, 0.0f);
        if (k > 1) {
            EXPECT_GE(e.k1[static_cast<size_t>(k)].X, e.k1[static_cast<size_t>(k) - 1].X);
        }
    }
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, -2.0f);
    EXPECT_EQ(s.diag.bMixGapTyp, kTrue);

    s.diag.fEnergieFaktor = static_cast<float>(1 / (R * T));  // energies divided by R T
    s.diag.fYMin = -1;
    s.diag.fYMax = 0.1f;
    const auto g = b.Rechne(120, T, 0);
    ASSERT_EQ(g.bFailed, kFalse);
    for (int k = 1; k <= Anzahl(g.k1); ++k) {
        const double x2 = g.k1[static_cast<size_t>(k)].X, x1 = 1 - x2;
        const double ideal = (x1 > 0 ? x1 * std::log(x1) : 0) + (x2 > 0 ? x2 * std::log(x2) : 0);
        EXPECT_NEAR(g.k1[static_cast<size_t>(k)].Y, ideal, 1e-6) << k;
    }
}

TEST(Exzess, FirstDerivativesStartAtTheTopAndStayInsideTheEnds) {
    KurvenBinaer b;
    b.Margules(0.8);
    ProgramState& s = b.prog.s;
    s.diag.fYMin = -5000;
    s.diag.fYMax = 5000;
    const double T = 300;
    const auto e = b.Rechne(111, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(s.diag.bMixGapTyp, kFalse);
    const int n = Anzahl(e.k1);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 1.0f);  // 1 - 1e-8 in single precision
    EXPECT_GT(e.k1[1].X, 0.0f);
    for (int k = 1; k <= n; ++k) {
        const double x2 = e.k1[static_cast<size_t>(k)].X;
        EXPECT_NEAR(e.k1[static_cast<size_t>(k)].Y, R * T * 0.8 * (1 - 2 * x2), 1e-3) << k;
    }
    // The mixing derivative adds R T ln(x2/x1), counted 0 at x2 = 1.
    const auto m = b.Rechne(121, T, 0);
    const int nm = Anzahl(m.k1);
    EXPECT_NEAR(m.k1[static_cast<size_t>(nm)].Y, R * T * 0.8 * (1 - 2 * 1.0), 1e-2);
    const double x2 = m.k1[10].X;
    EXPECT_NEAR(m.k1[10].Y, R * T * (0.8 * (1 - 2 * x2) + std::log(x2 / (1 - x2))), 1e-2);
    // Exchanged components: still the derivative with respect to x of mixture component 2.
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto x = b.Rechne(111, T, 0);
    const double xs = 1 - x.k1[10].X;
    EXPECT_NEAR(x.k1[10].Y, R * T * 0.8 * (1 - 2 * xs), 1e-2);
}

TEST(Exzess, EnthalpyDescendsWithoutAGap) {
    KurvenBinaer b;
    b.Margules(0.2);
    Wert(b, 2, 150.0);  // A = 0.2 + 150/T: HE = 150 R x1 x2
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 0;
    s.diag.fYMax = 400;
    const auto e = b.Rechne(15, 320, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    EXPECT_EQ(e.k1[1].X, 1.0f);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        EXPECT_NEAR(q.Y, 150 * R * q.X * (1 - q.X), 1e-3) << k;
        if (k > 1) {
            EXPECT_LT(q.X, e.k1[static_cast<size_t>(k) - 1].X);
        }
    }
    // T SE = HE - GE = -R T a x1 x2.
    s.diag.fYMin = -200;
    s.diag.fYMax = 0;
    const auto t = b.Rechne(16, 320, 0);
    const KurvenPunktRec& q = t.k1[20];
    EXPECT_NEAR(q.Y, -R * 320 * 0.2 * q.X * (1 - q.X), 1e-3);
}

TEST(Exzess, HeatCapacityInUnitsOfRAndTheEndPoint) {
    KurvenBinaer b;
    b.Margules(0);
    Wert(b, 3, 0.5);  // A = 0.5 ln T: CpE = -0.5 R x1 x2
    ProgramState& s = b.prog.s;
    s.diag.fEnergieFaktor = static_cast<float>(1 / R);
    s.diag.fYMin = 10;  // nothing lies inside: the curve is still not reported outside
    s.diag.fYMax = 20;
    s.diag.fXMin = 0.05f;
    const auto e = b.Rechne(17, 320, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.bOutside, kFalse);
    const int n = Anzahl(e.k1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        EXPECT_NEAR(q.Y, -0.5 * q.X * (1 - q.X), 1e-5) << k;
    }
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 0.05f);
}

TEST(Exzess, GibbsAcrossTheGapIsStraight) {
    KurvenBinaer b;
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kTrue;
    s.diag.iIsoModus = 1;
    s.diag.dSystemT = 300;
    s.diag.fYMin = -500;
    s.diag.fYMax = 1000;
    const auto e = b.Rechne(110, 300, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    ASSERT_EQ(s.diag.bMixGap, kTrue);
    const double lo = std::min(s.diag.dMixGapX1, s.diag.dMixGapX2),
                 hi = std::max(s.diag.dMixGapX1, s.diag.dMixGapX2);
    int ends = 0;
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        const bool atEnd = std::fabs(q.X - lo) < 1e-6 || std::fabs(q.X - hi) < 1e-6;
        ends += atEnd;
        if (!atEnd && q.X > lo && q.X < hi) ADD_FAILURE() << "point inside the gap at " << q.X;
    }
    EXPECT_GE(ends, 2);
    EXPECT_NEAR(s.diag.dMixGapY1, R * 300 * 2.6 * lo * (1 - lo), 1e-2);
}

}  // namespace
}  // namespace mixtherm
