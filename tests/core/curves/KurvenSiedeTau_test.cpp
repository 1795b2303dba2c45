// Boiling and dew curves of the p-x and T-x diagrams. References are closed forms: Raoult's law for
// the ideal mixture (boiling p = x1 p1 + x2 p2, dew p = 1 / (y1/p1 + y2/p2)) and the modified Raoult
// law p = x1 f1 p1 + x2 f2 p2 with ln f1 = a x2^2, ln f2 = a x1^2 for the Margules liquid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

TEST(SiedeDruck, IdealBinaryFollowsRaoultFromTheLessVolatileEnd) {
    KurvenBinaer b;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    ASSERT_GT(p1, p2);  // component 1 is the more volatile one
    const auto e = b.Rechne(1, T, 0);
    EXPECT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.bOutside, kFalse);
    EXPECT_EQ(e.bAbort, kFalse);
    const int n = Anzahl(e.k1);
    ASSERT_EQ(n, Anzahl(e.k2));
    // 1.2 dX with 100 points per curve: x = 1, 0.988, ... down to 0.004, and the end point at x = 0.
    EXPECT_EQ(n, 85);
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, 0.0f);
    EXPECT_EQ(e.k2[0].Z, -1.0f);
    EXPECT_FLOAT_EQ(e.k1[1].X, 1.0f);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& b1 = e.k1[static_cast<size_t>(k)];
        const KurvenPunktRec& d = e.k2[static_cast<size_t>(k)];
        EXPECT_NEAR(b1.Y, (1 - b1.X) * p1 + b1.X * p2, 1e-5 * p1) << k;
        EXPECT_NEAR(d.Y, 1 / ((1 - d.X) / p1 + d.X / p2), 1e-5 * p1) << k;
        EXPECT_EQ(b1.Z, static_cast<float>(T));
        if (k > 1) {
            EXPECT_LT(b1.X, e.k1[static_cast<size_t>(k) - 1].X);
        }
    }
    // The sweep ends at the pure, more volatile component 1 at its vapour pressure.
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 0.0f);
    EXPECT_FLOAT_EQ(e.k1[static_cast<size_t>(n)].Y, static_cast<float>(p1));
    EXPECT_FLOAT_EQ(e.k2[static_cast<size_t>(n)].Y, static_cast<float>(p1));
    EXPECT_NE(e.status.find("pure substance vapor pressures at T/K = 350.00"), std::string::npos) << e.status;
}

TEST(SiedeDruck, MassFractionsOnTheAbscissa) {
    KurvenBinaer b;
    b.prog.s.opt.iKonzEinheit = 1;
    b.prog.s.mix.aMolMasse[1] = 50;
    b.prog.s.mix.aMolMasse[2] = 150;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    const auto e = b.Rechne(1, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    for (int k = 2; k < Anzahl(e.k1); ++k) {
        const double w = e.k1[static_cast<size_t>(k)].X;
        const double x = (w / 150) / (w / 150 + (1 - w) / 50);  // back to the mole fraction of component 2
        EXPECT_NEAR(e.k1[static_cast<size_t>(k)].Y, (1 - x) * p1 + x * p2, 1e-4 * p1) << k;
    }
}

TEST(SiedeDruck, ExchangedComponentsMirrorTheAbscissa) {
    KurvenBinaer b;
    b.prog.s.diag.iDiagKomp1 = 2;
    b.prog.s.diag.iDiagKomp2 = 1;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    const auto e = b.Rechne(1, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    // Abscissas are fractions of component 1 now; the sweep starts at pure 2 (x = 0).
    EXPECT_EQ(e.k1[1].X, 0.0f);
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        EXPECT_NEAR(q.Y, q.X * p1 + (1 - q.X) * p2, 1e-5 * p1) << k;
    }
    EXPECT_EQ(e.status.rfind("p0,2/kPa = ", 0), 0u) << e.status;
}

TEST(SiedeDruck, MaximumPressureAzeotropeWhereBothCurvesMeet) {
    // p1 / p2 = 1.5 at 350 K and a = 1.5: f2(inf) p2 > p1, so the pressure has an interior maximum.
    KurvenBinaer b({15.0f, -3650.0f}, {15.5f, -3967.0f});
    const double a = 1.5;
    b.Margules(a);
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    b.prog.s.diag.fYMax = 300;
    const auto e = b.Rechne(1, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    int kMax = 1;
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        const double x2 = q.X, x1 = 1 - x2;
        const double p = x1 * std::exp(a * x2 * x2) * p1 + x2 * std::exp(a * x1 * x1) * p2;
        EXPECT_NEAR(q.Y, p, 1e-5 * p) << k;
        if (q.Y > e.k1[static_cast<size_t>(kMax)].Y) kMax = k;
    }
    // At the azeotrope f1 p1 = f2 p2, so a (x2 - x1) = ln(p2/p1).
    const double xAz = (1 + std::log(p2 / p1) / a) / 2;
    ASSERT_GT(xAz, 0.2);
    EXPECT_NEAR(e.k1[static_cast<size_t>(kMax)].X, xAz, 0.012);
    EXPECT_NEAR(e.k2[static_cast<size_t>(kMax)].X, e.k1[static_cast<size_t>(kMax)].X, 0.005);
    // Rich in 2 the vapour is richer in 1, rich in 1 it is richer in 2: the curves cross at the azeotrope.
    EXPECT_LT(e.k2[5].X, e.k1[5].X);
    EXPECT_GT(e.k2[static_cast<size_t>(n) - 5].X, e.k1[static_cast<size_t>(n) - 5].X);
}

TEST(SiedeDruck, RealCurveJumpsTheMixingGapAndAddsTheThreePhaseLine) {
    KurvenBinaer b;
    const double a = 2.6;
    b.Margules(a);
    ProgramState& s = b.prog.s;
    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kTrue;
    s.diag.iIsoModus = 1;
    s.diag.fYMax = 300;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    const auto e = b.Rechne(1, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    ASSERT_EQ(s.diag.bMixGap, kTrue);
    const double x1 = s.diag.dMixGapX1, x2 = s.diag.dMixGapX2;
    // The symmetric liquid has a symmetric gap: x' = 1 - x''.
    EXPECT_NEAR(std::min(x1, x2), 1 - std::max(x1, x2), 1e-4);
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    const auto pOf = [&](double xx) {
        const double y1 = 1 - xx;
        return y1 * std::exp(a * xx * xx) * p1 + xx * std::exp(a * y1 * y1) * p2;
    };
    EXPECT_NEAR(s.diag.dMixGapY1, pOf(s.diag.dMixGapX1), 1e-4 * p1);
    EXPECT_EQ(s.diag.dMixGapY1, s.diag.dMixGapY2);
    int endsFound = 0;
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        if (k > 1) {
            EXPECT_GE(q.X, e.k1[static_cast<size_t>(k) - 1].X) << "sorted by X";
        }
        const bool atEnd = std::fabs(q.X - lo) < 1e-6 || std::fabs(q.X - hi) < 1e-6;
        if (!atEnd) {
            EXPECT_FALSE(q.X > lo && q.X < hi) << "point " << k << " inside the gap at " << q.X;
        } else if (q.Y == static_cast<float>(s.diag.dMixGapY1)) {
            ++endsFound;
        }
    }
    EXPECT_GE(endsFound, 2);
    // The straight segment goes into the boiling curve only.
    EXPECT_EQ(Anzahl(e.k1), Anzahl(e.k2) + 2);
}

TEST(SiedeDruck, WithoutRealCurveTheSweepRunsThroughTheGap) {
    KurvenBinaer b;
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kFalse;
    s.diag.iIsoModus = 1;
    const auto e = b.Rechne(1, 350, 0);
    ASSERT_EQ(s.diag.bMixGap, kTrue);
    const double lo = std::min(s.diag.dMixGapX1, s.diag.dMixGapX2),
                 hi = std::max(s.diag.dMixGapX1, s.diag.dMixGapX2);
    int inside = 0;
    for (int k = 1; k <= Anzahl(e.k1); ++k)
        inside += e.k1[static_cast<size_t>(k)].X > lo && e.k1[static_cast<size_t>(k)].X < hi;
    EXPECT_GT(inside, 10);
}

TEST(SiedeDruck, FailingSolverLeavesNoPointsAndReportsFailure) {
    KurvenBinaer b;
    // The bubble-point solver refuses every temperature at or above dTcMax.
    b.prog.s.mix.dTcMax = 300;
    const auto e = b.Rechne(1, 350, 0);
    EXPECT_EQ(Anzahl(e.k1), 0);
    EXPECT_EQ(Anzahl(e.k2), 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(e.bOutside, kFalse);
    EXPECT_TRUE(b.prog.msg.boxes.empty());
}

TEST(SiedeTemperatur, IdealBinaryAtFixedPressure) {
    const double p = 100;
    // Normal boiling points 351.4 K and 373.2 K at 100 kPa.
    KurvenBinaer b({15.0f, test::Dampfdruck::BFuer(15.0f, p, 351.4)},
                   {15.5f, test::Dampfdruck::BFuer(15.5f, p, 373.2)});
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 340;
    s.diag.fYMax = 380;
    const auto e = b.Rechne(4, 0, p);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.bOutside, kFalse);
    const int n = Anzahl(e.k1);
    ASSERT_EQ(n, Anzahl(e.k2));
    EXPECT_EQ(e.k1[0].Z, -2.0f);
    // 0.4 dX: 1/0.004 + 1 sweep points and the end point.
    EXPECT_NEAR(n, 252, 1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        const double T = q.Y;
        EXPECT_NEAR((1 - q.X) * b.p01.P(T) + q.X * b.p02.P(T), p, 2e-3) << k;
        EXPECT_NEAR(e.k2[static_cast<size_t>(k)].X, q.X * b.p02.P(T) / p, 2e-5) << k;
        EXPECT_EQ(q.Z, static_cast<float>(p));
    }
    EXPECT_FLOAT_EQ(e.k1[1].Y, 373.2f);
    EXPECT_FLOAT_EQ(e.k1[static_cast<size_t>(n)].Y, 351.4f);
    EXPECT_EQ(e.status, "T0,1/K = 351.4    pure-substance boiling temp. at p/kPa =  100.0    T0,2/K = 373.2");
    EXPECT_TRUE(b.prog.msg.boxes.empty());
}

TEST(SiedeTemperatur, TemperatureAxisAboveACriticalTemperatureWarns) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 300;
    s.diag.fYMax = 620;  // above Tc(1) = 600 K
    b.Rechne(4, 0, 100);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(
        b.prog.msg.boxes[0].text.rfind("Possibly the critical temperature of component 1\r\nwas exceeded", 0),
        0u);
}

TEST(SiedeTemperatur, CelsiusAxisKeepsKelvinInTheSolvers) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.fYMin = 60;
    s.diag.fYMax = 110;
    const auto e = b.Rechne(4, 0, 100);
    ASSERT_EQ(e.bFailed, kFalse);
    const KurvenPunktRec& q = e.k1[10];
    const double T = q.Y + 273.15;
    EXPECT_NEAR((1 - q.X) * b.p01.P(T) + q.X * b.p02.P(T), 100, 2e-3);
    EXPECT_NE(e.status.find("/°C = "), std::string::npos);
}

}  // namespace
}  // namespace mixtherm
