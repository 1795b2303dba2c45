// The trace of a binary's two-phase states to the mixture critical point: methane (1) / n-butane (2),
// Peng-Robinson with the van der Waals rule, k12 = 0.0133.
//
// Reference critical points from tests/core/curves/critical_point_reference.py (the criticality
// conditions of Heidemann and Khalil in the total Helmholtz energy, derivatives at 50 digits with mpmath,
// no code of the program): 310.93 K: 13766.79 kPa, x2 = 0.26151; 5000 kPa: 416.226 K, x2 = 0.86576.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/solvers/KritischesEnde.h"
#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

class KritischesEndeTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133), 0); }
    ZweiphasenZustand BubbleP(double T, double x2) {
        const std::vector<double> x{0, 1 - x2, x2}, none(3, 0.0);
        double vL = 0, vV = 0;
        int16_t err = 0;
        const double p = CalcBubblePointPressure(s, T, x, 0, none, s.res.aK, vL, vV, err);
        return {T, p, x2, s.res.aK[2] * x2};
    }
    ZweiphasenZustand BubbleT(double p, double x2) {
        const std::vector<double> x{0, 1 - x2, x2}, none(3, 0.0);
        double vL = 0, vV = 0, TStart = 0;
        int16_t dev = 0;
        const double T = CalcBubblePointTemperature(s, p, x, TStart, none, dev, s.res.aK, vL, vV);
        return {T, p, x2, s.res.aK[2] * x2};
    }
    ProgramState s;
};

TEST_F(KritischesEndeTest, IsothermalTraceEndsAtTheCriticalPoint) {
    const ZweiphasenZustand a = BubbleP(310.93, 0.5);
    ASSERT_GT(a.p, 0);
    const KritischesEnde e = VerfolgeKritischesEnde(s, true, a, 0.006);
    ASSERT_TRUE(e.erreicht);
    ASSERT_FALSE(e.punkte.empty());
    // Every traced state is a two-phase state short of the critical point.
    for (const auto& z : e.punkte) {
        EXPECT_LE(z.p, e.kritisch.p);
        EXPECT_GT(z.x2, z.y2);
    }
    EXPECT_NEAR(e.kritisch.p, 13766.79, 0.005 * 13766.79);
    EXPECT_NEAR(e.kritisch.x2, 0.26151, 0.005);
}

TEST_F(KritischesEndeTest, IsobaricTraceEndsAtTheCriticalPoint) {
    const ZweiphasenZustand a = BubbleT(5000, 0.6);
    ASSERT_GT(a.T, 0);
    const KritischesEnde e = VerfolgeKritischesEnde(s, false, a, 0.006);
    ASSERT_TRUE(e.erreicht);
    for (const auto& z : e.punkte) {
        EXPECT_LE(z.T, e.kritisch.T);
        EXPECT_GT(z.x2, z.y2);
    }
    EXPECT_NEAR(e.kritisch.T, 416.226, 0.005 * 416.226);
    EXPECT_NEAR(e.kritisch.x2, 0.86576, 0.005);
}

}  // namespace
}  // namespace mixtherm
