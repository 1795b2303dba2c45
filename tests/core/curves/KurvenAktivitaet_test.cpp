// Activity-coefficient and activity curves. References: the ideal mixture (f = 1) and the Margules
// liquid of KurvenFixture.h, gE/RT = A x1 x2 with A = a + b/T: ln f1 = A x2^2, ln f2 = A x1^2, so
// ln(f2/f1) = A (1 - 2 x2) and ln f1(inf) = a + b/T.
#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

// Draws activity-coefficient and activity curves of a test binary and compares their points and
// status texts with closed forms. Each test builds its own fixture and sets model, axis range and
// component order in the program state before calling Rechne, which takes the diagram type, the
// temperature and the pressure, with 0 for a value that is not given. In the returned lists entry
// 0 is a header and the points run from 1 to Anzahl.
TEST(Aktivitaet, IdealMixtureIsFlatAndTheStatusGivesTheLimitingValues) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 0.5f;
    s.diag.fYMax = 1.5f;
    const auto e = b.Rechne(8, 300, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(s.diag.iIsoModus, 1);
    EXPECT_EQ(e.status, "f2,inf = 1.0     Limiting activity coeff. at T/K = 300.0     f1,inf = 1.0");
    const int n = Anzahl(e.k1);
    ASSERT_EQ(n, Anzahl(e.k2));
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(e.k1[static_cast<size_t>(k)].Y, 1.0f);
        EXPECT_EQ(e.k2[static_cast<size_t>(k)].Y, 1.0f);
    }
    EXPECT_EQ(e.k2[static_cast<size_t>(n)].X, 1.0f);
    // The header tells what Z and W of the points hold: -1 stands for the temperature, -2 for the
    // pressure.
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, -2.0f);
    // W: the bubble pressure of each point.
    const KurvenPunktRec& q = e.k1[20];
    // With f = 1 this is Raoult's law, p = x1 p0,1 + x2 p0,2.
    EXPECT_NEAR(q.W, (1 - q.X) * b.p01.P(300) + q.X * b.p02.P(300), 1e-3);

    // The offset only changes how the status shows the temperature, 298.15 - 273.15 = 25.0, while
    // Rechne still takes K. Exchanging the components swaps the two ends of the text.
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto c = b.Rechne(8, 298.15, 0);
    EXPECT_EQ(c.status, "f1,inf = 1.0     Limiting activity coeff. at t/°C = 25.0     f2,inf = 1.0");
}

TEST(Aktivitaet, LogarithmsAtFixedPressure) {
    KurvenBinaer b;
    b.Margules(0.8);
    ProgramState& s = b.prog.s;
    s.diag.fYMin = -0.1f;
    s.diag.fYMax = 1;
    const auto e = b.Rechne(83, 0, 101.325);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(s.diag.iIsoModus, 2);
    // Both limits equal A = 0.8 because the Margules liquid is symmetric.
    EXPECT_EQ(e.status,
              "ln(f2,inf) = .800     Limiting activity coeff. at p/kPa = 101.325     ln(f1,inf) = .800");
    EXPECT_EQ(e.k1[0].Z, -2.0f);
    // The first list belongs to component 2, the second to component 1, both over x2. At x2 = 0.5
    // each gives 0.8 * 0.25 = 0.2.
    for (int k = 1; k < Anzahl(e.k1); ++k) {
        const KurvenPunktRec &a = e.k1[static_cast<size_t>(k)], &c = e.k2[static_cast<size_t>(k)];
        EXPECT_NEAR(a.Y, 0.8 * (1 - a.X) * (1 - a.X), 1e-6);  // ln f2
        EXPECT_NEAR(c.Y, 0.8 * a.X * a.X, 1e-6);              // ln f1
        EXPECT_EQ(a.Z, 101.325f);
        EXPECT_GT(a.W, 300.0f);  // the bubble temperature
    }
    const int n = Anzahl(e.k2);
    // At pure component 2 its own logarithm vanishes, while that of component 1 reaches its
    // limiting value A.
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].Y, 0.0f);
    EXPECT_FLOAT_EQ(e.k2[static_cast<size_t>(n)].Y, 0.8f);
}

TEST(Aktivitaet, ActivitiesAndActivityOverActivity) {
    KurvenBinaer b;
    b.Margules(0.8);
    ProgramState& s = b.prog.s;
    s.diag.fYMin = -0.25f;
    s.diag.fYMax = 3;
    const auto e = b.Rechne(84, 350, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.status, "");
    const int n = Anzahl(e.k1);
    EXPECT_EQ(e.k1[1].Y, 0.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 1.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].Y, 1.0f);
    EXPECT_EQ(e.k2[static_cast<size_t>(n)].Y, 0.0f);
    const KurvenPunktRec& q = e.k1[30];
    // The activity is x2 f2; at x2 = 0.5 it is 0.5 * exp(0.2) = 0.611.
    EXPECT_NEAR(q.Y, q.X * std::exp(0.8 * (1 - q.X) * (1 - q.X)), 1e-6);

    // Type 86 plots a(2) over a(1) in a single list and keeps x2 in Z. The axis maximum also
    // bounds the sweep of Z, so 1.5 drives it past the pure component.
    s.diag.fXMax = 1.5f;
    const auto a = b.Rechne(86, 350, 0);
    ASSERT_EQ(a.bFailed, kFalse);
    EXPECT_EQ(Anzahl(a.k2), 0);
    EXPECT_EQ(a.k1[0].Z, -5.0f);
    EXPECT_EQ(a.k1[1].X, 1.0f);  // a(1) at x2 = 0
    EXPECT_EQ(a.k1[1].Y, 0.0f);
    const int m = Anzahl(a.k1);
    for (int k = 1; k <= m; ++k) {
        const KurvenPunktRec& p = a.k1[static_cast<size_t>(k)];
        // Beyond x2 = 1 there is no mixture, so the points stay at pure component 2 with a(1) = 0
        // and a(2) = 1. The margin leaves room for rounding of Z near 1.
        if (p.Z > 1.0001f) {
            EXPECT_EQ(p.X, 0.0f) << k;
            EXPECT_EQ(p.Y, 1.0f) << k;
        } else {
            EXPECT_NEAR(p.Y, p.Z * std::exp(0.8 * (1 - p.Z) * (1 - p.Z)), 1e-5) << k;
        }
    }
    EXPECT_GT(a.k1[static_cast<size_t>(m)].Z, 1.4f);
}

TEST(Aktivitaet, ConsistencyRatioEndsExactlyAtTheAxisMaximum) {
    KurvenBinaer b;
    b.Margules(0.8);
    ProgramState& s = b.prog.s;
    s.diag.fYMin = -1;
    s.diag.fYMax = 1;
    s.diag.fXMax = 0.97f;
    const double T = 350;
    const auto e = b.Rechne(9, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        // The line falls from 0.8 at x2 = 0 through zero at 0.5 to -0.752 at 0.97.
        EXPECT_NEAR(q.Y, 0.8 * (1 - 2 * q.X), 1e-6) << k;
    }
    const KurvenPunktRec& last = e.k1[static_cast<size_t>(n)];
    EXPECT_EQ(last.X, 0.97f);
    // Starting from the float 0.97f gives the reference the same rounded composition as the stored
    // point.
    const double x2 = 0.97f, x1 = 1 - x2;
    EXPECT_NEAR(last.W, x1 * std::exp(0.8 * x2 * x2) * b.p01.P(T) + x2 * std::exp(0.8 * x1 * x1) * b.p02.P(T),
                1e-3);
}

TEST(Aktivitaet, LimitingCoefficientOverReciprocalTemperature) {
    KurvenBinaer b;
    b.Margules(0.3);
    test::SetzeWert(b.prog.s, 3, 2, 1, 2, 200.0);  // ln f1(inf) = 0.3 + 200/T
    ProgramState& s = b.prog.s;
    s.diag.iDiagKomp1 = 2;  // the type always shows mixture component 1 in 2
    s.diag.iDiagKomp2 = 1;
    // X is 1/T, so this axis covers 400 K down to about 286 K.
    s.diag.fXMin = 0.0025f;
    s.diag.fXMax = 0.0035f;
    s.diag.fYMin = 0;
    s.diag.fYMax = 2;
    const auto e = b.Rechne(87, 0, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, 0.0f);
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        // In 1/T the curve is a straight line: at 0.0025 it gives 0.3 + 0.5 = 0.8, and Z holds the
        // matching 400 K.
        EXPECT_NEAR(q.Y, 0.3 + 200 * q.X, 1e-5) << k;
        EXPECT_NEAR(q.Z, 1 / q.X, 1e-3);
        EXPECT_EQ(q.W, 0.0f);
    }
    // A range reaching 1/T = 0 or below skips those steps instead of dividing by zero.
    s.diag.fXMin = -0.001f;
    const auto z = b.Rechne(87, 0, 0);
    EXPECT_EQ(z.bFailed, kFalse);
    // The axis now starts at -0.001, yet the first stored point must already have a positive 1/T.
    EXPECT_GT(z.k1[1].X, 0.0f);
}

}  // namespace
}  // namespace mixtherm
