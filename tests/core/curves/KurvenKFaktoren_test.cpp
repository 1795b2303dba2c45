// K-factor and relative-volatility curves. References: Raoult's law for the ideal binary of
// KurvenFixture.h, K(i) = p0(i)/p and alpha(1,2) = p0(1)/p0(2).
#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/KurvenFixture.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

TEST(KFaktoren, IsothermalIdealWithTheInfiniteDilutionPoint) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 0;
    s.diag.fYMax = 5;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    // The type takes its direction from aP0 as the last calculation left it.
    int16_t e0 = 0, dev = 0;
    CalcPureProperties(s, T, e0, dev);
    const auto e = b.Rechne(5, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(s.diag.bMixGapTyp, kFalse);
    const int n = Anzahl(e.k1);
    ASSERT_EQ(n, Anzahl(e.k2));
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k2[0].W, -2.0f);
    for (int k = 1; k < n; ++k) {
        const KurvenPunktRec &a = e.k1[static_cast<size_t>(k)], &c = e.k2[static_cast<size_t>(k)];
        const double p = (1 - a.X) * p1 + a.X * p2;
        EXPECT_EQ(a.X, c.X);
        EXPECT_NEAR(a.Y, p1 / p, 1e-5) << k;
        EXPECT_NEAR(c.Y, p2 / p, 1e-5) << k;
        EXPECT_NEAR(a.W, p, 1e-5 * p);
    }
    // After the sweep: component 1 infinitely dilute in 2.
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 1.0f);
    EXPECT_NEAR(e.k1[static_cast<size_t>(n)].Y, p1 / p2, 1e-5);
    EXPECT_NEAR(e.k2[static_cast<size_t>(n)].Y, 1.0, 1e-6);

    s.diag.fXMax = 0.5f;  // zoomed: the sweep points only
    const auto z = b.Rechne(5, T, 0);
    EXPECT_LT(z.k1[static_cast<size_t>(Anzahl(z.k1))].X, 0.01f);
}

TEST(KFaktoren, IsobaricIdeal) {
    const double p = 100;
    KurvenBinaer b({15.0f, test::Dampfdruck::BFuer(15.0f, p, 351.4)},
                   {15.5f, test::Dampfdruck::BFuer(15.5f, p, 373.2)});
    b.prog.s.diag.fYMax = 5;
    const auto e = b.Rechne(51, 0, p);
    ASSERT_EQ(e.bFailed, kFalse);
    ASSERT_GT(Anzahl(e.k1), 90);
    EXPECT_EQ(e.k1[0].Z, -2.0f);
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const double T = e.k1[static_cast<size_t>(k)].W;
        EXPECT_NEAR(e.k1[static_cast<size_t>(k)].Y, b.p01.P(T) / p, 1e-4) << k;
        EXPECT_NEAR(e.k2[static_cast<size_t>(k)].Y, b.p02.P(T) / p, 1e-4) << k;
    }
}

TEST(RelativeVolatility, IdealIsConstantAndLandsOnThePureEnd) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 0;
    s.diag.fYMax = 5;
    const double T = 350, a = b.p01.P(T) / b.p02.P(T);
    const auto e = b.Rechne(10, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    EXPECT_EQ(Anzahl(e.k2), 0);
    EXPECT_EQ(e.k1[1].X, 1.0f);                       // downwards from the less volatile component 2
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 0.0f);  // the value below 1.5 steps is moved onto 0
    EXPECT_GT(e.k1[static_cast<size_t>(n) - 1].X, 0.015f);
    for (int k = 1; k <= n; ++k) EXPECT_NEAR(e.k1[static_cast<size_t>(k)].Y, a, 1e-5 * a) << k;
    // Exchanged components: still K(1)/K(2), over the fraction of component 1.
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto m = b.Rechne(10, T, 0);
    EXPECT_EQ(m.k1[1].X, 0.0f);
    EXPECT_EQ(m.k1[static_cast<size_t>(Anzahl(m.k1))].X, 1.0f);
    EXPECT_NEAR(m.k1[5].Y, a, 1e-5 * a);
}

TEST(RelativeVolatility, IsobaricCurveOfTwoPointsOrFewerIsGivenUp) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMax = 5;
    // TcMax 351.45 K: only x2 = 0 (351.1 K) and 0.01 (about 351.3 K) boil below it.
    s.mix.aTc[1] = 351.45f;
    s.mix.aTc[2] = 351.45f;
    const auto e = b.Rechne(11, 0, 100);
    EXPECT_EQ(e.k1.size(), 3u);  // two points were computed
    EXPECT_EQ(Anzahl(e.k1), 0);
    EXPECT_EQ(e.bFailed, kTrue);
    s.mix.aTc[1] = 600;
    s.mix.aTc[2] = 650;
    const auto ok = b.Rechne(11, 0, 100);
    EXPECT_EQ(ok.bFailed, kFalse);
    EXPECT_GT(Anzahl(ok.k1), 90);
}

}  // namespace
}  // namespace mixtherm
