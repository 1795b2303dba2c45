#include "core/solvers/LiquidProperties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mixtherm {
namespace {

// Three components with density equations: 1 ethanol (Rackett form, Perry 8th ed.), 2 water
// (polynomial, Perry 8th ed. DIPPR 100 times M), 3 whatever a test puts there.
class LiquidTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.mix.nKomp = 3;
        DimKomponentenArrays(s, 3);
        MixtureData& m = s.mix;
        m.aMolMasse[1] = 46.068f;
        m.aRhoLPar[1] = RhoLRec{0, 0, 75.0355584f, 0.27469f, 0.23178f, 0, 0, 0, 514, 159, 514};
        m.aMolMasse[2] = 18.015f;
        m.aRhoLPar[2] =
            RhoLRec{0, -249.525765f, 11.5364457f, -0.034451886f, 3.28071165e-5f, 0, 0, 0, 647.096f, 273, 353};
        m.aMolMasse[3] = 46.068f;
        m.aRhoLPar[3] = m.aRhoLPar[1];
        m.aTc[1] = 514;
        m.aDeltaHvPar[1] = HLVRec{55789, 0, 0.31245f, 0, 0, 0, 514, 159, 514, 0};
    }
    double Rho(int i) const { return s.mix.aMolMasse[i] / s.res.aVL[i]; }
    ProgramState s;
    std::vector<int16_t> flags;
    Flag ok = 0;
};

// References: the sample table's check column chk_rhol298_kg_m3 (density of these equations at 298.15 K).
TEST_F(LiquidTest, MolarVolumesFromBothForms) {
    CalcLiquidDensities(s, 298.15, flags, ok);
    EXPECT_EQ(ok, kTrue);
    EXPECT_NEAR(Rho(1), 785.878, 0.01);
    EXPECT_NEAR(Rho(2), 997.025, 0.01);
    EXPECT_NEAR(s.res.aVL[1], 46.068 / 785.878, 1e-6);
    ASSERT_GE(flags.size(), 4u);
    EXPECT_EQ(flags[1], 0);
}

TEST_F(LiquidTest, ARackettRecordIgnoresThePolynomialTerms) {
    RhoLRec& r = s.mix.aRhoLPar[3];
    r.E = 5000;
    r.F = 10;
    r.G = 300;
    CalcLiquidDensities(s, 298.15, flags, ok);
    EXPECT_EQ(Rho(3), Rho(1));
}

TEST_F(LiquidTest, ThePolynomialFormAddsItsCriticalTerm) {
    RhoLRec& r = s.mix.aRhoLPar[3];
    r = RhoLRec{0, 500, 0, 0, 0, 1000, 100, 50, 600, 0, 0};
    CalcLiquidDensities(s, 300, flags, ok);
    EXPECT_NEAR(Rho(3), 500 + 1000.0 / 400 + 50 * std::cbrt(0.5), 1e-3);
}

TEST_F(LiquidTest, LimitFlagsOnlyWithBothLimits) {
    CalcLiquidDensities(s, 360, flags, ok);
    EXPECT_EQ(flags[2], 7);  // water above its 353 K limit
    CalcLiquidDensities(s, 150.5, flags, ok);
    EXPECT_EQ(flags[1], -8);  // 150.5 - 159 = -8.5, to even
    s.mix.aRhoLPar[1].THi = 0;
    CalcLiquidDensities(s, 150.5, flags, ok);
    EXPECT_EQ(flags[1], 0);
}

// A component at or above its equation's Tcr has no liquid volume; it must not borrow another
// component's density, and the others still get theirs.
TEST_F(LiquidTest, AComponentAboveItsTcrIsMarkedInvalid) {
    s.res.aVL[3] = 0.123f;
    s.mix.aRhoLPar[3].Tcr = 290;  // 298.15 K is above it
    CalcLiquidDensities(s, 298.15, flags, ok);
    EXPECT_EQ(ok, kFalse);
    EXPECT_EQ(s.res.aVL[3], 0.0f);
    EXPECT_NEAR(Rho(1), 785.878, 0.01);
    EXPECT_NEAR(Rho(2), 997.025, 0.01);

    s.res.aVL = {0, 0.5f, 0.5f, 0.5f};
    s.mix.aRhoLPar[1] = RhoLRec{};  // an empty record: Tcr = 0
    CalcLiquidDensities(s, 298.15, flags, ok);
    EXPECT_EQ(ok, kFalse);
    EXPECT_EQ(s.res.aVL[1], 0.0f);
    EXPECT_NEAR(Rho(2), 997.025, 0.01);
}

TEST_F(LiquidTest, ADensityBelowTheFloorEndsTheCall) {
    s.res.aVL = {0, 0.5f, 0.5f, 0.5f};
    s.mix.aRhoLPar[2].A = -1e6f;
    CalcLiquidDensities(s, 298.15, flags, ok);
    EXPECT_EQ(ok, kFalse);
    EXPECT_NEAR(Rho(1), 785.878, 0.01);
    EXPECT_EQ(s.res.aVL[2], 0.5f);
    EXPECT_EQ(s.res.aVL[3], 0.5f);
}

TEST_F(LiquidTest, OneComponentAlone) {
    float vL = 0;
    int16_t flag = 5;
    EXPECT_EQ(CalcLiquidMolarVolume(s, 1, 298.15, vL, flag), LiquidVolumeResult::Ok);
    EXPECT_NEAR(46.068 / vL, 785.878, 0.01);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(CalcLiquidMolarVolume(s, 1, 514, vL, flag), LiquidVolumeResult::AboveTcr);
    EXPECT_EQ(CalcLiquidMolarVolume(s, 9, 300, vL, flag), LiquidVolumeResult::AboveTcr);
}

// Reference: chk_hlv298_J_mol of the sample table, 42542 J/mol for ethanol at 298.15 K.
TEST_F(LiquidTest, EnthalpyOfVaporization) {
    EXPECT_NEAR(CalcEnthalpyOfVaporization(s, 1, 298.15), 42542, 1);
    EXPECT_EQ(CalcEnthalpyOfVaporization(s, 1, 514), 0);    // Tr = 1: still evaluated, and 0
    EXPECT_EQ(CalcEnthalpyOfVaporization(s, 1, 514.1), 0);  // above Tc
    s.mix.aDeltaHvPar[1].Tcr = 400;                         // (1 - Tr) negative, non-integer power
    EXPECT_EQ(CalcEnthalpyOfVaporization(s, 1, 450), 0);
    s.mix.aDeltaHvPar[1].Tcr = 0;
    EXPECT_EQ(CalcEnthalpyOfVaporization(s, 1, 300), 0);
    EXPECT_EQ(CalcEnthalpyOfVaporization(s, 5, 300), 0);
}

}  // namespace
}  // namespace mixtherm
