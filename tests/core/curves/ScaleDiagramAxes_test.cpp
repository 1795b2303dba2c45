// Starting coordinate ranges. References: the closed forms of the test binary (tests/diagram/curves/
// KurvenFixture.h) and the margins as the ranges are defined; the ideal-mixture ranges are fixed values.
#include "core/curves/ScaleDiagramAxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

class Achsen : public ::testing::Test {
  protected:
    std::vector<AchsenBereich>& Skaliere(int16_t code, double T, double p, int16_t i = 1, int16_t j = 2) {
        b.prog.s.diag.iDiagrammTyp = code;
        err = 0;
        ScaleDiagramAxes(b.prog.s, code, T, p, i, j, table, err);
        return table;
    }
    test::KurvenBinaer b;
    std::vector<AchsenBereich> table = std::vector<AchsenBereich>(23);
    int16_t err = 0;
};

TEST_F(Achsen, EveryCallResetsTheCompositionSlotsAndKeepsOtherFamilies) {
    table[0] = {0, 1.5f};
    table[1] = {0.2f, 0.3f};
    table[9] = {-7, 7};
    Skaliere(250, 300, 100);
    EXPECT_EQ(table[0].fMax, 1.0f);
    EXPECT_EQ(table[1].fMin, 0.0f);
    EXPECT_EQ(table[9].fMax, 7.0f);
    EXPECT_FLOAT_EQ(table[19].fMin, -0.051f);
}

TEST_F(Achsen, PressureRangeOfTheIdealBinary) {
    const double p1 = b.p01.P(350), p2 = b.p02.P(350), d = p1 - p2;
    Skaliere(1, 350, 0);
    EXPECT_FLOAT_EQ(table[2].fMin, static_cast<float>(p2 - 0.03 * d));
    EXPECT_FLOAT_EQ(table[2].fMax, static_cast<float>(p1 + 0.03 * d));
}

TEST_F(Achsen, PressureRangeTakesTheCriticalPressureAboveTc) {
    b.prog.s.mix.aTc[1] = 340;  // component 1 is supercritical at 350 K
    const double p2 = b.p02.P(350), pc = 4000, d = pc - p2;
    Skaliere(1, 350, 0);
    EXPECT_FLOAT_EQ(table[2].fMin, static_cast<float>(p2 - 0.03 * d));
    EXPECT_FLOAT_EQ(table[2].fMax, static_cast<float>(pc + 0.03 * d));
}

TEST_F(Achsen, PressureRangeOfAnAzeotropeHoldsItsMaximum) {
    b.Margules(1.5);
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    Skaliere(1, T, 0);
    // The probes at x2 = 0.2 .. 1: the largest bubble pressure of them beats the pure ends.
    double pmax = p1;
    for (int k = 1; k <= 5; ++k) {
        const double x2 = 0.2 * k, x1 = 1 - x2;
        pmax = std::max(pmax, x1 * std::exp(1.5 * x2 * x2) * p1 + x2 * std::exp(1.5 * x1 * x1) * p2);
    }
    ASSERT_GT(pmax, p1);
    EXPECT_NEAR(table[2].fMax, pmax + 0.03 * (pmax - p2), 1e-4 * pmax);
}

TEST_F(Achsen, BoilingTemperatureRangeNeverBelowAbsoluteZero) {
    const double p = 100;
    const double T1 = b.p01.B / (std::log(p) - b.p01.A), T2 = b.p02.B / (std::log(p) - b.p02.A);
    Skaliere(4, 0, p);
    const double d = T2 - T1;
    EXPECT_NEAR(table[3].fMin, T1 - 0.05 * d, 1e-3);
    EXPECT_NEAR(table[3].fMax, T2 + 0.05 * d, 1e-3);
    // A failing pure bubble point (no equation) uses Tc = 10 K; with the Celsius offset the bound is -273.15.
    b.prog.s.mix.aP0Code[1] = "<> ";
    b.prog.s.mix.aTc[1] = 10;
    b.prog.s.opt.dTAnzeigeOffset = 273.15;
    Skaliere(6, 0, p);
    EXPECT_FLOAT_EQ(table[3].fMin, -273.15f);
}

TEST_F(Achsen, SeparationFactorAndKFactorsAtFixedT) {
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    Skaliere(10, T, 0);
    // Ideal: alpha = p1/p2 at every probe; K-factors largest at pure 2: K1 = p1/p2.
    const double a = p1 / p2;
    EXPECT_NEAR(table[11].fMax, 1.05 * a, 1e-4 * a);
    EXPECT_NEAR(table[11].fMin, a - 0.03 * (1.05 * a - a), 1e-4 * a);
    EXPECT_NEAR(table[12].fMax, 1.1 * a, 1e-4 * a);
    EXPECT_EQ(table[12].fMin, 0.0f);
}

TEST_F(Achsen, SeparationFactorAtFixedPWithoutAnyBubblePoint) {
    // A negative pressure has no boiling temperature: every probe fails.
    Skaliere(11, 0, -1);
    EXPECT_FLOAT_EQ(table[11].fMax, 3.03f);
    EXPECT_EQ(table[11].fMin, 0.0f);
    EXPECT_EQ(table[12].fMax, 0.0f);
}

TEST_F(Achsen, IdealMixtureActivityRanges) {
    Skaliere(8, 350, 0);
    EXPECT_EQ(table[7].fMin, 0.5f);
    EXPECT_EQ(table[7].fMax, 1.5f);
    Skaliere(83, 350, 0);
    EXPECT_FLOAT_EQ(table[8].fMin, -0.05f);
    EXPECT_FLOAT_EQ(table[8].fMax, 0.05f);
    Skaliere(87, 350, 0);
    EXPECT_FLOAT_EQ(table[8].fMin, -1.205f);
    EXPECT_FLOAT_EQ(table[8].fMax, 1.05f);
    EXPECT_FLOAT_EQ(table[20].fMin, 0.0025f);
    Skaliere(86, 350, 0);
    EXPECT_FLOAT_EQ(table[0].fMax, 1.5f);
    EXPECT_FLOAT_EQ(table[7].fMin, -0.25f);
}

TEST_F(Achsen, MargulesActivityRanges) {
    b.Margules(0.8);  // ln f(inf) = 0.8 for both components
    b.prog.s.diag.iIsoModus = 1;
    Skaliere(8, 350, 0);
    EXPECT_EQ(table[7].fMin, 0.0f);
    EXPECT_FLOAT_EQ(table[7].fMax, static_cast<float>(std::exp(0.8)));
    Skaliere(81, 350, 0);
    EXPECT_FLOAT_EQ(table[8].fMax, 0.8f);
    Skaliere(9, 350, 0);  // equal limits: the fixed range
    EXPECT_FLOAT_EQ(table[9].fMin, -0.1f);
    // Isobaric: the coefficients at the bubble temperature of the equimolar liquid; the Margules constant
    // does not depend on T, so the range is the same.
    b.prog.s.diag.iIsoModus = 2;
    Skaliere(82, 0, 100);
    EXPECT_FLOAT_EQ(table[7].fMax, static_cast<float>(std::exp(0.8)));
}

TEST_F(Achsen, MixingAndExcessFunctionRanges) {
    const double T = 300, R = 8.314462618;
    Skaliere(120, T, 0);
    // Ideal: GM = R T (x1 ln x1 + x2 ln x2), lowest at the probe x = 0.5.
    const double gmin = R * T * std::log(0.5);
    EXPECT_NEAR(table[13].fMin, gmin + 0.1 * gmin, 1e-3);
    EXPECT_NEAR(table[13].fMax, -0.1 * gmin, 1e-3);
    Skaliere(110, T, 0);
    EXPECT_FLOAT_EQ(table[6].fMin, -10.0f);
    EXPECT_FLOAT_EQ(table[6].fMax, 10.0f);
    b.prog.s.diag.fEnergieFaktor = 0.5f;
    Skaliere(112, T, 0);
    EXPECT_FLOAT_EQ(table[15].fMax, 45000.0f);
    Skaliere(125, T, 0);
    EXPECT_FLOAT_EQ(table[14].fMin, -2500.0f);
}

TEST_F(Achsen, FixedFamilies) {
    ProgramState& s = b.prog.s;
    s.opt.dTAnzeigeOffset = 273.15;
    Skaliere(41, 0, 0);
    EXPECT_FLOAT_EQ(table[3].fMin, -25.0f);
    EXPECT_FLOAT_EQ(table[3].fMax, 150.0f);
    s.dist.fBatchTMin = 20;
    s.dist.fBatchTMax = 80;
    Skaliere(202, 0, 0);
    EXPECT_FLOAT_EQ(table[17].fMin, 19.0f);
    EXPECT_FLOAT_EQ(table[18].fMax, 100.0f);
    // Missing melting temperatures: the density range starts at 0 K.
    Skaliere(183, 0, 0);
    EXPECT_FLOAT_EQ(table[3].fMin, -273.15f);
    EXPECT_FLOAT_EQ(table[3].fMax, static_cast<float>(650 + 10 - 273.15));
    s.mix.aStoff[2].Tm = 200;
    Skaliere(183, 0, 0);
    EXPECT_FLOAT_EQ(table[3].fMin, static_cast<float>(200 - 273.15));
}

TEST_F(Achsen, VapourPressureOverTemperature) {
    Skaliere(7, 0, 0);
    const double Tlow = 650 / 2.5, pmin = b.p02.P(Tlow);
    EXPECT_FLOAT_EQ(table[4].fMin, static_cast<float>(Tlow));
    EXPECT_FLOAT_EQ(table[4].fMax, 652.0f);
    EXPECT_FLOAT_EQ(table[5].fMin, 0.0f);  // pmin - 400 is negative
    EXPECT_FLOAT_EQ(table[5].fMax, 4040.0f);
    EXPECT_LT(pmin, 400);
}

TEST_F(Achsen, EnthalpyOfVaporizationAboveTcStartsAtZero) {
    ProgramState& s = b.prog.s;
    s.diag.iIsoModus = 2;
    s.diag.fEnergieFaktor = 0.25f;
    Skaliere(132, 0, 0);
    // Neither component has an enthalpy equation: both values 0.
    EXPECT_EQ(table[21].iMin, 0);
    EXPECT_EQ(table[21].iMax, 0);
    EXPECT_EQ(s.diag.fEnergieFaktor, 1.0f);
    EXPECT_FLOAT_EQ(table[3].fMin, 250.0f);
    SelectAxisRange(s, 132, table);
    EXPECT_FLOAT_EQ(s.diag.fXMin, 250.0f);
    s.opt.dTAnzeigeOffset = 273.15;
    SelectAxisRange(s, 132, table);
    EXPECT_FLOAT_EQ(s.diag.fXMin, static_cast<float>(250 - 273.15));
    table[21].iMin = 100;
    table[21].iMax = 2000;
    SelectAxisRange(s, 131, table);
    EXPECT_EQ(s.diag.fYMax, 2000.0f);
    EXPECT_EQ(s.diag.fXMax, 1.0f);
}

}  // namespace
}  // namespace mixtherm
