// Excess-function curves. References: closed forms of the Redlich-Kister one-constant liquid of
// KurvenFixture.h with A = a + b/T + c ln T: gE = R T A x1 x2, HE = -R T^2 dA/dT x1 x2 = R (b - c T) x1 x2,
// CpE = -R c x1 x2, d(gE/RT)/dx2 = A (1 - 2 x2); the ideal mixing term x1 ln x1 + x2 ln x2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/curves/KurvenFixture.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

using test::kR;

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

    s.diag.fEnergieFaktor = static_cast<float>(1 / (kR * T));  // energies divided by R T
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
        EXPECT_NEAR(e.k1[static_cast<size_t>(k)].Y, kR * T * 0.8 * (1 - 2 * x2), 1e-3) << k;
    }
    // The mixing derivative adds R T ln(x2/x1), counted 0 at x2 = 1.
    const auto m = b.Rechne(121, T, 0);
    const int nm = Anzahl(m.k1);
    EXPECT_NEAR(m.k1[static_cast<size_t>(nm)].Y, kR * T * 0.8 * (1 - 2 * 1.0), 1e-2);
    const double x2 = m.k1[10].X;
    EXPECT_NEAR(m.k1[10].Y, kR * T * (0.8 * (1 - 2 * x2) + std::log(x2 / (1 - x2))), 1e-2);
    // Exchanged components: still the derivative with respect to x of mixture component 2.
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto x = b.Rechne(111, T, 0);
    const double xs = 1 - x.k1[10].X;
    EXPECT_NEAR(x.k1[10].Y, kR * T * 0.8 * (1 - 2 * xs), 1e-2);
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
        EXPECT_NEAR(q.Y, 150 * kR * q.X * (1 - q.X), 1e-3) << k;
        if (k > 1) {
            EXPECT_LT(q.X, e.k1[static_cast<size_t>(k) - 1].X);
        }
    }
    // T SE = HE - GE = -R T a x1 x2.
    s.diag.fYMin = -200;
    s.diag.fYMax = 0;
    const auto t = b.Rechne(16, 320, 0);
    const KurvenPunktRec& q = t.k1[20];
    EXPECT_NEAR(q.Y, -kR * 320 * 0.2 * q.X * (1 - q.X), 1e-3);
}

TEST(Exzess, HeatCapacityInUnitsOfRAndTheEndPoint) {
    KurvenBinaer b;
    b.Margules(0);
    Wert(b, 3, 0.5);  // A = 0.5 ln T: CpE = -0.5 R x1 x2
    ProgramState& s = b.prog.s;
    s.diag.fEnergieFaktor = static_cast<float>(1 / kR);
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
    EXPECT_NEAR(s.diag.dMixGapY1, kR * 300 * 2.6 * lo * (1 - lo), 1e-2);
}

// Across a gap the two liquids together have the ordinate of the lever rule, linear in the mole fraction;
// with mass fractions on the axis the drawn curve must pass the same values. Reference: the two-constant
// Redlich-Kister liquid gE/RT = x1 x2 (A + B (x1 - x2)), A and B = a + b/T + c ln T, in closed form at the
// gap ends (GE = R T gE/RT, HE = R x1 x2 ((bA - cA T) + (bB - cB T)(x1 - x2)), CpE = -R x1 x2 (cA + cB
// (x1 - x2))), the lever rule between them in mole fractions, and xi = x M2 / (x M2 + (1 - x) M1).
TEST(Exzess, WithMassFractionsTheTwoPhasePartFollowsTheLeverRule) {
    const double T = 300, M1 = 18.015, M2 = 74.12;
    const double aA = 2.6 - 1 - 0.5 * std::log(T), bA = 300, cA = 0.5, aB = 0.4, bB = 30;
    const auto gemisch = [&](int typ, double x2) {
        const double x1 = 1 - x2, d = x1 - x2;
        if (typ == 15) return kR * x1 * x2 * ((bA - cA * T) + bB * d);
        if (typ == 17) return -kR * x1 * x2 * cA;
        return kR * T * x1 * x2 * (aA + bA / T + cA * std::log(T) + (aB + bB / T) * d);
    };
    const auto masse = [&](double x) { return x * M2 / (x * M2 + (1 - x) * M1); };
    const auto mol = [&](double xi) { return xi / M2 / (xi / M2 + (1 - xi) / M1); };
    for (int typ : {110, 15, 17}) {
        KurvenBinaer b;
        ProgramState& s = b.prog.s;
        b.Margules(aA);
        Wert(b, 2, bA);
        Wert(b, 3, cA);
        Wert(b, 4, aB);
        Wert(b, 5, bB);
        s.mix.aMolMasse[1] = static_cast<float>(M1);
        s.mix.aMolMasse[2] = static_cast<float>(M2);
        s.opt.iKonzEinheit = 1;
        s.diag.bMixGapTyp = kTrue;
        s.diag.bRealKurve = kTrue;
        s.diag.iIsoModus = 1;
        s.diag.dSystemT = T;
        s.diag.fYMin = -5000;
        s.diag.fYMax = 5000;
        const auto e = b.Rechne(static_cast<int16_t>(typ), T, 0);
        ASSERT_EQ(e.bFailed, kFalse) << typ;
        ASSERT_EQ(s.diag.bMixGap, kTrue) << typ;
        const double lo = std::min(s.diag.dMixGapX1, s.diag.dMixGapX2),
                     hi = std::max(s.diag.dMixGapX1, s.diag.dMixGapX2);
        const double ylo = gemisch(typ, lo), yhi = gemisch(typ, hi);
        ASSERT_GT(std::fabs(yhi - ylo), 0.1 * std::fabs(ylo)) << typ << ": the ends must differ";
        const auto hebel = [&](double x) { return ylo + (yhi - ylo) * (x - lo) / (hi - lo); };
        // The drawn polyline between the gap ends, ascending in the abscissa.
        std::vector<KurvenPunktRec> zug;
        for (int k = 1; k <= Anzahl(e.k1); ++k) {
            const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
            if (q.X >= masse(lo) - 1e-6 && q.X <= masse(hi) + 1e-6) zug.push_back(q);
        }
        ASSERT_GE(zug.size(), 2u) << typ;
        const double toleranz = 1e-4 * std::max(std::fabs(ylo), std::fabs(yhi));
        for (const KurvenPunktRec& q : zug)
            EXPECT_NEAR(q.Y, hebel(mol(q.X)), toleranz) << typ << " at xi " << q.X;
        // Between the points the drawn line stays on the curve too.
        for (int m = 1; m < 20; ++m) {
            const double xi = masse(lo) + (masse(hi) - masse(lo)) * m / 20;
            size_t k = 1;
            while (k + 1 < zug.size() && zug[k].X < xi) ++k;
            const double w = (xi - zug[k - 1].X) / (zug[k].X - zug[k - 1].X);
            const double gezeichnet = zug[k - 1].Y + w * (zug[k].Y - zug[k - 1].Y);
            EXPECT_NEAR(gezeichnet, hebel(mol(xi)), 2e-3 * std::max(std::fabs(ylo), std::fabs(yhi)))
                << typ << " at xi " << xi;
        }
    }
}

}  // namespace
}  // namespace mixtherm
