// Bubble pressure over T at fixed composition. Reference: Raoult's law of the ideal binary of
// KurvenFixture.h, p = x1 p01(T) + x2 p02(T).
#include <gtest/gtest.h>

#include "core/curves/KurvenFixture.h"
#include "support/EosFixtures.h"
#include "support/EosMischung.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

TEST(DampfdruckGemisch, IdealFollowsRaoultsLaw) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.fXMin = 250;
    s.diag.fXMax = 450;
    s.diag.fYMin = 0;
    s.diag.fYMax = 5000;
    const auto e = b.Rechne(7, 0, 0);  // vX2 = 0.5
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -5.0f);
    EXPECT_EQ(e.k1[0].W, 0.0f);
    EXPECT_EQ(Anzahl(e.k2), 0);
    const int n = Anzahl(e.k1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        EXPECT_NEAR(q.Y, 0.5 * b.p01.P(q.X) + 0.5 * b.p02.P(q.X), 2e-5 * q.Y) << k;
        EXPECT_EQ(q.Z, 0.5f);
    }
}

// Where the sweep ends: at x(max), or first at the critical temperature of a component the liquid
// contains (Tc1 = 600 K, Tc2 = 650 K in the fixture). Pure component 2 boils up to its own Tc, not to
// component 1's.
TEST(DampfdruckGemisch, EndsAtTheAxisOrAtTheCriticalTemperatureOfTheLiquid) {
    struct Fall {
        float x2, xMax, Tende;
    };
    const Fall faelle[] = {{0.5f, 450, 450}, {0.5f, 700, 600}, {0.0f, 700, 600}, {1.0f, 700, 650}};
    for (const Fall& f : faelle) {
        KurvenBinaer b;
        ProgramState& s = b.prog.s;
        s.diag.fXMin = 250;
        s.diag.fXMax = f.xMax;
        s.diag.fYMax = 1e6f;
        const auto e = b.Rechne(7, 0, 0, f.x2);
        ASSERT_EQ(e.bFailed, kFalse) << f.x2 << " " << f.xMax;
        const float dX = (f.xMax - 250) / 100;
        const float letzt = e.k1[static_cast<size_t>(Anzahl(e.k1))].X;
        EXPECT_LE(letzt, f.Tende + 1e-3f) << f.x2 << " " << f.xMax;
        EXPECT_GT(letzt, f.Tende - dX - 1e-3f) << f.x2 << " " << f.xMax;
    }
}

// Axes far below 0 K (or too fine for their values to be told apart) end after their counted steps:
// nothing to draw, and no wait (these ranges ran on for minutes before).
TEST(DampfdruckGemisch, AxesBelowAbsoluteZeroEndAtOnce) {
    const float bereiche[][2] = {{-1.26e30f, -1.2599999e30f}, {-1e9f, -999999900.0f}, {-300.0f, -0.5f}};
    for (const auto& r : bereiche) {
        KurvenBinaer b;
        ProgramState& s = b.prog.s;
        s.diag.fXMin = r[0];
        s.diag.fXMax = r[1];
        s.diag.fYMax = 1e6f;
        const auto e = b.Rechne(7, 0, 0);
        EXPECT_EQ(Anzahl(e.k1), 0) << r[0];
        EXPECT_EQ(e.bFailed, kTrue) << r[0];
    }
}

TEST(DampfdruckGemisch, CelsiusAxisSkipsTemperaturesAtOrBelowZero) {
    // Vapour pressures that stay positive down to a few kelvin.
    KurvenBinaer b({15.0f, -30.0f}, {15.5f, -40.0f});
    ProgramState& s = b.prog.s;
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.fXMin = -300;  // 27 values at or below 0 K: skipped, not counted as failures
    s.diag.fXMax = -200;
    s.diag.fYMin = 0;
    s.diag.fYMax = 1e7f;
    const auto e = b.Rechne(7, 0, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_GT(e.k1[1].X, -273.15f);
    EXPECT_LE(e.k1[1].X, -272.0f);
    const KurvenPunktRec& q = e.k1[static_cast<size_t>(Anzahl(e.k1) / 2)];
    const double T = q.X + 273.15;
    EXPECT_NEAR(q.Y, 0.5 * b.p01.P(T) + 0.5 * b.p02.P(T), 1e-4 * q.Y);
}

// Peng-Robinson methane (1) / propane (2), k12 = 0, over 100 .. 400 K: the bubble pressure (type 7) and
// the densities (type 183) of a liquid that is almost pure propane run up to propane's Tc (369.83 K), those
// of almost pure methane up to methane's (190.56 K); near -45 C (229.6 K) nothing ends. Each pure Tc bounds
// the mixture's critical temperature at so small a trace of the other component.
TEST(DampfdruckGemisch, PengRobinsonNearlyPureEndsAtItsCriticalTemperature) {
    struct Fall {
        float x2;
        double Tc;
    };
    const Fall faelle[] = {{0.9999999f, 369.83}, {0.999f, 369.83}, {1.0f, 369.83}, {1e-6f, 190.56}};
    for (const int16_t typ : {int16_t{7}, int16_t{183}}) {
        for (const Fall& f : faelle) {
            test::FakeProgram p;
            ProgramState& s = p.s;
            ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethane, test::kPropane, 0.0), 0);
            s.diag.iDiagKomp1 = 1;
            s.diag.iDiagKomp2 = 2;
            s.diag.iPunkteProKurve = 100;
            s.diag.fXMin = 100;
            s.diag.fXMax = 400;
            s.diag.fYMin = 0;
            s.diag.fYMax = 1e6f;
            const auto e = test::RechneKurve(s, typ, 0, 0, f.x2);
            ASSERT_EQ(e.bFailed, kFalse) << typ << " " << f.x2;
            const int n = Anzahl(e.k1);
            ASSERT_GT(n, 10) << typ << " " << f.x2;
            const double schritt = typ == 7 ? 3.0 : 0.6;
            const double letzt = e.k1[static_cast<size_t>(n)].X;
            EXPECT_LT(e.k1[1].X, 115.0f) << typ << " " << f.x2;
            EXPECT_LE(letzt, f.Tc) << typ << " " << f.x2;
            EXPECT_GT(letzt, f.Tc - 2 * schritt) << typ << " " << f.x2;
        }
    }
}

}  // namespace
}  // namespace mixtherm
