// Densities of the boiling liquid and its vapour. Under the activity-coefficient concept the solvers
// give no phase volumes, so no point results; under Peng-Robinson (propane / n-butane, k12 = 0) the
// pure ends must agree with the saturated densities of the equation of state, rho = M / v.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/curves/KurvenFixture.h"
#include "core/eos/SatEOS.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

TEST(Dichte, ActivityConceptGivesNoPoints) {
    KurvenBinaer b;
    b.prog.s.diag.fYMax = 1000;
    for (int16_t typ : {181, 182}) {
        const auto e = b.Rechne(typ, 350, 100);
        EXPECT_EQ(Anzahl(e.k1), 0) << typ;
        EXPECT_EQ(e.bFailed, kTrue) << typ;
    }
    b.prog.s.diag.fXMin = 300;
    b.prog.s.diag.fXMax = 400;
    const auto t = b.Rechne(183, 0, 0);
    EXPECT_EQ(Anzahl(t.k1), 0);
    EXPECT_EQ(b.prog.s.diag.bMixGapTyp, kFalse);
}

class DichteEos : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramState& s = p.s;
        ASSERT_EQ(test::SetupEos(s, {test::kPropane, test::kButane}, 5), 0);
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = 5;
        s.model.iMixRule = 2;
        s.model.iParSet = 11;
        s.mix.dTcMax = std::max(s.mix.aTc[1], s.mix.aTc[2]);
        s.res.aY.assign(3, 0.0);
        s.diag.iDiagKomp1 = 1;
        s.diag.iDiagKomp2 = 2;
        s.diag.iPunkteProKurve = 100;
        s.diag.fXMin = 0;
        s.diag.fXMax = 1;
        s.diag.fYMin = -10;
        s.diag.fYMax = 1000;
    }
    test::KurvenBinaer::Ergebnis Rechne(int16_t typ, double T, double pr) {
        return test::RechneKurve(p.s, typ, T, pr);
    }
    // Saturated liquid and vapour density of pure component i at T.
    std::pair<double, double> Rein(int i, double T) {
        EosRoots roots;
        int16_t err = 0;
        CalcSatVolumesEOS(p.s, i, T, 0, roots, err);
        const double M = p.s.mix.aMolMasse[static_cast<size_t>(i)];
        return {M / roots[1], M / roots[3]};
    }
    test::FakeProgram p;
};

TEST_F(DichteEos, IsothermalFromTheLessVolatileEnd) {
    const double T = 300;
    const auto e = Rechne(181, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    ASSERT_EQ(n, Anzahl(e.k2));
    // Points where the bubble line bends, at least one every 0.05 in x (more than 100 while the steps were
    // fixed at the diagram's point spacing).
    ASSERT_GT(n, 20);
    EXPECT_EQ(e.k1[1].X, 1.0f);  // butane (2) is the less volatile component
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k2[0].W, -2.0f);
    const auto butane = Rein(2, T);
    EXPECT_NEAR(e.k1[1].Y, butane.first, 1e-3 * butane.first);
    EXPECT_NEAR(e.k2[1].Y, butane.second, 1e-3 * butane.second);
    for (int k = 2; k <= n; ++k) {
        EXPECT_GT(e.k1[static_cast<size_t>(k)].Y, 10 * e.k2[static_cast<size_t>(k)].Y) << k;
        // More propane boils at a higher pressure: the vapour gets denser.
        EXPECT_GT(e.k1[static_cast<size_t>(k)].W, e.k1[static_cast<size_t>(k) - 1].W) << k;
    }
    EXPECT_NE(e.status.find("pure substance vapor pressures at"), std::string::npos);
}

TEST_F(DichteEos, OverTemperatureInCelsius) {
    ProgramState& s = p.s;
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.fXMin = 0;
    s.diag.fXMax = 60;
    const auto e = Rechne(183, 0, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -5.0f);
    EXPECT_EQ(e.k2[0].Z, 0.0f);
    EXPECT_FLOAT_EQ(e.k1[1].X, 0.0f);
    EXPECT_EQ(e.k1[1].Z, 0.5f);
    EXPECT_EQ(e.k2[1].Z, 0.0f);
    const int n = Anzahl(e.k1);
    EXPECT_GT(n, 400);
    EXPECT_LT(e.k1[static_cast<size_t>(n)].Y, e.k1[1].Y);  // the liquid expands on heating
}

// Pure n-butane over 100 .. 500 K: the solver's failures at the lowest temperatures do not end the sweep;
// the curve runs up to n-butane's Tc (425.12 K) and the sweep ends there. An axis far below 0 K ends after
// its counted steps without a point.
TEST_F(DichteEos, IsostericSweepFromTheFirstLiquidToTheCriticalTemperature) {
    ProgramState& s = p.s;
    s.diag.fXMin = 100;
    s.diag.fXMax = 500;
    const auto e = test::RechneKurve(s, 183, 0, 0, 1.0f);
    ASSERT_EQ(e.bFailed, kFalse);
    const int n = Anzahl(e.k1);
    ASSERT_GT(n, 300);
    const float schritt = 0.2f * 4.0f;
    EXPECT_LT(e.k1[1].X, 140.0f);
    EXPECT_LE(e.k1[static_cast<size_t>(n)].X, 425.12f);
    EXPECT_GT(e.k1[static_cast<size_t>(n)].X, 425.12f - 3 * schritt);
    for (const auto& r : {std::array<float, 2>{-1.26e30f, -1.2599999e30f}, {-1e9f, -999999900.0f}}) {
        s.diag.fXMin = r[0];
        s.diag.fXMax = r[1];
        const auto leer = test::RechneKurve(s, 183, 0, 0, 0.5f);
        EXPECT_EQ(Anzahl(leer.k1), 0) << r[0];
        EXPECT_EQ(leer.bFailed, kTrue) << r[0];
    }
}

}  // namespace
}  // namespace mixtherm
