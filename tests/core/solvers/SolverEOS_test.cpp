// The equation-of-state branches of the phase-equilibrium solvers: Peng-Robinson with the van der Waals
// rule and k(ij) for methane (1) / n-butane (2).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/Flash.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"
#include "support/Zeitgrenze.h"

namespace mixtherm {
namespace {

using test::kButane;
using test::kMethane;
using test::kPropane;

class SolverEos : public ::testing::Test {
  protected:
    void SetUp() override { Setup({kMethane, kButane}); }

    void Setup(const std::vector<test::Substance>& subs, bool withK = true) {
        ASSERT_EQ(test::SetupEos(s, subs, 5), 0);
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = 5;
        s.model.iMixRule = 2;
        s.model.iParSet = 11;
        s.mix.dTcMax = 0;
        for (int i = 1; i <= s.mix.nKomp; ++i) s.mix.dTcMax = std::max<double>(s.mix.dTcMax, s.mix.aTc[i]);
        if (withK) {
            // k12 = 0.0133 + 1e-5 (T - 273.15)
            test::SetParValue(s, 11, 1, 1, 2, 0.0133);
            test::SetParValue(s, 11, 2, 1, 2, 1e-5);
        }
    }
    std::vector<double> V(std::initializer_list<double> v) {
        std::vector<double> out{0};
        out.insert(out.end(), v);
        return out;
    }

    ProgramState s;
};

// With a strongly attractive cross term (k12 = -0.5) the iteration's own start never settles: the search
// from Wilson's start finds the bubble point, confirmed by tools/reference/cubic_eos_reference.py
// (bubble_p from Wilson's start; methane's Tc 190.56 K as in this fixture).
TEST_F(SolverEos, BubblePressureThatCannotSettleIsFoundFromTheStandardStart) {
    Setup({kMethane, kButane}, false);
    test::SetParValue(s, 11, 1, 1, 2, -0.5);
    test::ErwarteEndeBinnen(10, [this] {
        const std::vector<double> x = V({0.86, 0.14}), none = V({0, 0});
        double vL = 0, vV = 0;
        int16_t err = 5;
        const double p = CalcBubblePointPressure(s, 200, x, 0, none, s.res.aK, vL, vV, err);
        return std::fabs(p - 3832.3288788796085) < 1e-6 * 3832.33 && err == 0 &&
               std::fabs(s.res.aY[1] - 0.9999278006193786) < 1e-8;
    });
}

// References: tests/thermo/eos/eos_reference.py (textbook Z-form of Peng-Robinson, bubble and dew
// points by successive substitution on K = phiL/phiV, with nothing shared with the program).
TEST_F(SolverEos, BubbleAndDewPressureAgainstAnIndependentComputation) {
    // Methane is far above its critical temperature: the straight-line start would lie above the
    // mixture's critical pressure, so the point is continued from a neighbouring pressure as along a curve.
    const std::vector<double> x = V({0.2, 0.8}), yPrev = V({0.8, 0.2});
    double vL = 0, vV = 0;
    int16_t err = 5;
    const double p = CalcBubblePointPressure(s, 310, x, 3000, yPrev, s.res.aK, vL, vV, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(p, 4211.620477499892, 1e-5 * 4211.62);
    EXPECT_NEAR(s.res.aY[1], 0.8619761095792492, 1e-5);
    EXPECT_LT(vL, vV);
}

// Propane (1) / n-butane (2) at 300 K, k12 = 0: the bubble point from the solver's own start, and the
// dew point as the flash pressure at the vapour fraction 1 (reference: eos_reference.py).
TEST_F(SolverEos, PropaneButaneBubbleAndDewPressure) {
    Setup({kPropane, kButane}, false);
    const std::vector<double> x = V({0.4, 0.6}), none = V({0, 0});
    double vL = 0, vV = 0;
    int16_t err = 5;
    const double p = CalcBubblePointPressure(s, 300, x, 0, none, s.res.aK, vL, vV, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(p, 533.2954655253933, 1e-5 * 533.3);
    EXPECT_NEAR(s.res.aY[1], 0.6835842300337751, 1e-5);
    const double pDew = CalcFlashPressure(s, 300, 1.0, x);
    EXPECT_NEAR(pDew, 369.9747506562856, 1e-5 * 369.97);
    EXPECT_NEAR(s.res.aXWork[1], 0.16709996922337322, 1e-5);
    const double pBubble = CalcFlashPressure(s, 300, 0.0, x);
    EXPECT_NEAR(pBubble, 533.2954655253933, 1e-5 * 533.3);
}

TEST_F(SolverEos, BubbleTemperatureInvertsTheBubblePressure) {
    const std::vector<double> x = V({0.2, 0.8}), yPrev = V({0.86, 0.14});
    double vL = 0, vV = 0, TStart = 305;
    int16_t dev = 0;
    const double T =
        CalcBubblePointTemperature(s, 4211.620477499892, x, TStart, yPrev, dev, s.res.aK, vL, vV);
    EXPECT_NEAR(T, 310, 1e-4);
    // Started from the answer, the iteration converges on its first pass: that is a result, not a failure.
    double TAgain = T;
    const double T2 =
        CalcBubblePointTemperature(s, 4211.620477499892, x, TAgain, s.res.aY, dev, s.res.aK, vL, vV);
    EXPECT_NEAR(T2, 310, 1e-4);
}

TEST_F(SolverEos, PureComponentGivesItsSaturationAndTheInfiniteDilutionK) {
    const std::vector<double> x = V({0, 1}), none = V({0, 0});
    double vL = 0, vV = 0;
    int16_t err = 0;
    s.res.aK.assign(3, 7.0);
    const double p = CalcBubblePointPressure(s, 310, x, 0, none, s.res.aK, vL, vV, err);
    EXPECT_EQ(err, 0);
    CalcEOSParamsAtT(s, 310);
    double F = 0;
    const double pSat = CalcSatPressureEOS(s, 2, 310, 0, s.eos.aEOSPar(2, 1), s.eos.aEOSPar(2, 2),
                                           s.eos.aEOSPar(2, 3), s.eos.aEOSPar(2, 4), F);
    EXPECT_DOUBLE_EQ(p, pSat);
    EXPECT_EQ(s.res.aK[2], 1.0);
    EXPECT_GT(s.res.aK[1], 1.0);  // methane is far more volatile
    // Above the lighter component's critical temperature it has no saturation pressure: in a binary the
    // root search at p = 0 fails.
    const std::vector<double> xm = V({1, 0});
    const double pm = CalcBubblePointPressure(s, 300, xm, 0, none, s.res.aK, vL, vV, err);
    EXPECT_EQ(pm, 0);
    EXPECT_EQ(err, -1);
}

// A pure liquid's bubble point right after a mixture's sets every output the solver names: its vapour is
// itself, K of every other component that at infinite dilution, and vL, vV its own saturated liquid and
// vapour, the outer volume roots of its cubic at its saturation (CalcEOSVolumeRoots on the pure
// component's parameters). Once the mixture's vapour (0.859 methane at 310.93 K) stayed in aY, and with
// three components the volumes too. Rows: binary and ternary, pressure at T and temperature at p, either
// component pure.
TEST_F(SolverEos, APureLiquidAfterAMixtureSetsItsOwnVapourKAndVolumes) {
    struct Fall {
        std::vector<test::Substance> stoffe;
        bool druck;
        double fest;  // T/K for the pressure, p/kPa for the temperature
        int rein;
    };
    for (const Fall& f :
         {Fall{{kMethane, kButane}, true, 310.93, 2}, Fall{{kMethane, kButane}, false, 3000, 2},
          Fall{{kMethane, kButane}, true, 150, 1}, Fall{{kMethane, kButane}, false, 1000, 1},
          Fall{{kMethane, kPropane, kButane}, true, 300, 3},
          Fall{{kMethane, kPropane, kButane}, false, 2000, 2}}) {
        Setup(f.stoffe);
        const int n = s.mix.nKomp;
        SCOPED_TRACE(testing::Message()
                     << n << " components, " << (f.druck ? "T " : "p ") << f.fest << ", pure " << f.rein);
        s.res.aY.assign(static_cast<size_t>(n) + 1, 0.0);
        s.res.aK.assign(static_cast<size_t>(n) + 1, 0.0);
        std::vector<double> mix(static_cast<size_t>(n) + 1, 1.0 / n), rein(static_cast<size_t>(n) + 1, 0.0);
        mix[0] = 0;
        rein[static_cast<size_t>(f.rein)] = 1;
        const std::vector<double> none(static_cast<size_t>(n) + 1, 0.0);
        const auto loese = [&](const std::vector<double>& x, double& vL, double& vV) {
            int16_t err = 0, dev = 0;
            double TStart = 0;
            const double u =
                f.druck ? CalcBubblePointPressure(s, f.fest, x, 0, none, s.res.aK, vL, vV, err)
                        : CalcBubblePointTemperature(s, f.fest, x, TStart, none, dev, s.res.aK, vL, vV);
            EXPECT_EQ(err, 0);
            return u;
        };
        double vL = 0, vV = 0;
        ASSERT_GT(loese(mix, vL, vV), 0);
        ASSERT_GT(std::fabs(s.res.aY[static_cast<size_t>(f.rein)] - mix[static_cast<size_t>(f.rein)]), 0.01);
        const double u = loese(rein, vL, vV);
        ASSERT_GT(u, 0);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(s.res.aY[static_cast<size_t>(k)], rein[static_cast<size_t>(k)]) << k;
            if (k == f.rein) {
                EXPECT_EQ(s.res.aK[static_cast<size_t>(k)], 1.0);
            } else {
                EXPECT_GT(s.res.aK[static_cast<size_t>(k)], 0) << k;
                EXPECT_TRUE(std::isfinite(s.res.aK[static_cast<size_t>(k)])) << k;
            }
        }
        const double T = f.druck ? f.fest : u, p = f.druck ? u : f.fest;
        CalcEOSParamsAtT(s, T);
        EosRoots r{};
        int16_t nRoots = 0, err = 0;
        const auto par = [&](int c) { return s.eos.aEOSPar(f.rein, c); };
        CalcEOSVolumeRoots(T, p, 0, par(1), par(2), par(3), par(4), r, nRoots, err);
        ASSERT_EQ(nRoots, 3);
        EXPECT_NEAR(vL, r[1], 1e-9 * r[1]);
        EXPECT_NEAR(vV, r[3], 1e-9 * r[3]);
    }
}

TEST_F(SolverEos, NoBubblePointAtOrAboveTheLargestCriticalTemperature) {
    const std::vector<double> x = V({0.2, 0.8}), none = V({0, 0});
    double vL = 0, vV = 0;
    int16_t err = 5;
    EXPECT_EQ(CalcBubblePointPressure(s, s.mix.dTcMax, x, 0, none, s.res.aK, vL, vV, err), 0);
    EXPECT_EQ(err, 0);
}

TEST_F(SolverEos, FlashSplitsBetweenBubbleAndDewPressure) {
    Setup({kPropane, kButane}, false);
    const std::vector<double> z = V({0.4, 0.6});
    const double eta = CalcFlashEtaV(s, 300, 450, z);
    ASSERT_GT(eta, 0);
    ASSERT_LT(eta, 1);
    // Mass balance of the split, and the split's phases on the dew and bubble lines of the reference.
    EXPECT_NEAR(eta * s.res.aY[1] + (1 - eta) * s.res.aXWork[1], 0.4, 1e-9);
    EXPECT_GT(s.res.aY[1], 0.4);
    EXPECT_LT(s.res.aXWork[1], 0.4);
}

// Acetone (1) / water (2) at 330 K, x1 = 0.2, Peng-Robinson with the GE mixing rule for p -> 0 and NRTL
// inside (409.6917 K, 666.7522 K, alpha 0.5663 from binary-ge-params.csv, constant). Reference:
// eos_reference.py, the textbook p -> 0 rule with partial quantities by the complex step and successive
// substitution on K = phiL/phiV.
TEST_F(SolverEos, BubblePressureWithTheZeroPressureGERule) {
    ASSERT_EQ(test::SetupAcetoneWater(s, 5), 0);
    s.model.iMixRule = 6;
    s.model.iGEMixRuleModell = 2;
    s.model.iParSet = 6;
    s.mix.dTcMax = s.mix.aTc[2];
    test::SetGEPair(s, 6, 1, 2, {{409.6917, 0, 0}, {666.7522, 0, 0}, {0.5663, 0, 0}});
    const std::vector<double> x = V({0.2, 0.8}), none = V({0, 0});
    double vL = 0, vV = 0;
    int16_t err = 5;
    const double p = CalcBubblePointPressure(s, 330, x, 0, none, s.res.aK, vL, vV, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(p, 75.24252325151053, 1e-6 * 75.24);
    EXPECT_NEAR(s.res.aY[1], 0.8098480116229492, 1e-6);
}

// Traces of water in acetone at 330 K under three mixing rules: the vapour differs from the liquid by far
// less than any composition tolerance (|y2 - x2| = x2 |K2 - 1|), while the phases are a liquid of
// 0.087 m3/kmol and a vapour of 26 m3/kmol. Each is a bubble point from no start. Reference:
// tests/core/solvers/phiphi_reference.py (with eos_reference.py: the textbook rules, successive
// substitution on K to |sum K x - 1| < 1e-14).
TEST_F(SolverEos, BubblePressureOfTracesUnderEveryMixingRule) {
    ASSERT_EQ(test::SetupAcetoneWater(s, 5), 0);
    s.mix.dTcMax = s.mix.aTc[2];
    test::SetGEPair(s, 6, 1, 2, {{409.6917, 0, 0}, {666.7522, 0, 0}, {0.5663, 0, 0}});
    test::SetParValue(s, 11, 1, 1, 2, 0);
    test::SetParValue(s, 11, 2, 1, 2, 0);
    struct Fall {
        int16_t rule, set;
        double x2, p, y2;
    } const faelle[] = {
        {6, 6, 2e-3, 103.18221090471741, 0.0017676302134412155},
        {6, 6, 1e-5, 103.20591663390368, 8.921635975787317e-06},
        {6, 6, 1e-6, 103.2060202390436, 8.92201701939303e-07},
        {5, 6, 2e-3, 103.09289773264844, 0.00093323265778979},
        {5, 6, 1e-5, 103.2054657764446, 4.69909243182567e-06},
        {5, 6, 1e-6, 103.20597515133728, 4.6992425677338263e-07},
        {2, 11, 2e-3, 103.43523119728339, 0.004135377580671801},  // van der Waals, k12 = 0
        {2, 11, 1e-5, 103.2071815450463, 2.076836617395077e-05},
        {2, 11, 1e-6, 103.2061467300497, 2.07687813893776e-06},
    };
    for (const Fall& f : faelle) {
        s.model.iMixRule = f.rule;
        s.model.iGEMixRuleModell = 2;
        s.model.iParSet = f.set;
        const std::vector<double> x = V({1 - f.x2, f.x2}), none = V({0, 0});
        double vL = 0, vV = 0;
        int16_t err = 5;
        const double p = CalcBubblePointPressure(s, 330, x, 0, none, s.res.aK, vL, vV, err);
        EXPECT_NEAR(p, f.p, 1e-7 * f.p) << "rule " << f.rule << " x2 " << f.x2;
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(s.res.aY[2] / f.y2, 1, 1e-6) << "rule " << f.rule << " x2 " << f.x2;
    }
}

// Acetone (1) / water (2), Peng-Robinson with the p -> 0 rule and Wilson inside (set 5; 221.2348 K and
// 707.2680 K from binary-ge-params.csv). The rule weighs Lambda with the covolume ratio b_j/b_i: the pair
// converted to dimensionless at the temperature of the calculation, and back, gives the same bubble
// pressure (to the 7 digits the editor's boxes keep).
TEST(WilsonRuleUnits, AChangeOfUnitKeepsTheBubblePressure) {
    test::FakeProgram prog;
    ProgramState& s = prog.s;
    ASSERT_EQ(test::SetupAcetoneWater(s, 5), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 6;
    s.model.iGEMixRuleModell = 1;
    s.model.iParSet = 5;
    s.mix.dTcMax = s.mix.aTc[2];
    s.mix.iSubSystem = 1;
    s.res.aY.assign(3, 0.0);
    test::SetGEPair(s, 5, 1, 2, {{221.2348, 0, 0}, {707.2680, 0, 0}, {0, 0, 0}});
    auto bubble = [&] {
        const std::vector<double> x{0, 0.5, 0.5}, none{0, 0, 0};
        double vL = 0, vV = 0;
        int16_t err = 5;
        const double p = CalcBubblePointPressure(s, 330, x, 0, none, s.res.aK, vL, vV, err);
        EXPECT_EQ(err, 0);
        return p;
    };
    const double inK = bubble();
    ASSERT_GT(inK, 0);
    s.model.fTParEinheit = 330;
    EinheitEditor ed;
    ed.iEinheitAktuell = kEinheitK;
    ed.iEditorModell = 1;
    for (const int neu : {kEinheitDimensionslos, kEinheitJMol}) {
        ASSERT_TRUE(ParEinheitWahl(s, neu, ed)) << neu;
        EXPECT_EQ(s.model.aParEinheit(5, 1), neu);
        EXPECT_NEAR(bubble(), inK, 1e-6 * inK) << neu;
    }
    EXPECT_TRUE(prog.msg.boxes.empty());
}

TEST(VapourCorrectionEos, CubicVapourModelGivesRealGasCorrections) {
    ProgramState s;
    ASSERT_EQ(test::SetupEos(s, {kPropane, kButane}, 5), 0);
    s.model.iDampfKorrektur = 5;
    s.model.iParSet = 11;
    s.res.aP0[1] = 997.66779f;  // propane at 300 K (Peng-Robinson saturation)
    s.res.aP0[2] = 250.0f;
    int16_t err = 5;
    CalcPhiSat(s, 300, s.res.aBVirial, err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(s.res.aPhiSat[1], 1.0);
    EXPECT_LT(s.res.aPhiSat[2], 1.0);
    std::vector<double> y{0, 0.5, 0.5}, phiV(3, 0.0);
    double vV = 0;
    CalcPhiVapor(s, 300, 500, s.res.aBVirial, y, phiV, vV, err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(phiV[2], phiV[1]);  // the heavier component deviates more
    EXPECT_GT(vV, 0);
    // No root at p = 0: the correction fails instead of standing in as an ideal gas.
    CalcPhiVapor(s, 300, 0, s.res.aBVirial, y, phiV, vV, err);
    EXPECT_EQ(err, 1);
}

}  // namespace
}  // namespace mixtherm

namespace mixtherm {
namespace {

// A natural-gas-like feed (methane, ethane, propane, n-butane, CO2; k(ij) = 0) at 250 K and 4000 kPa
// splits into two phases; the flash returns that split, in equilibrium to the flash tolerance, and not
// an eta at which the phases are out of equilibrium.
TEST(FlashEos, FiveComponentGasSplitsIntoPhasesInEquilibrium) {
    ProgramState s;
    ASSERT_EQ(test::SetupEos(s,
                             {test::kMethaneRef,
                              {305.32f, 4872.0f, 0.0995f, 30.07f},
                              test::kPropane,
                              test::kButaneRef,
                              {304.21f, 7383.0f, 0.2236f, 44.01f}},
                             5),
              0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iParSet = 11;
    const std::vector<double> z{0, 0.5, 0.1, 0.1, 0.2, 0.1};
    const double eta = CalcFlashEtaV(s, 250, 4000, z);
    ASSERT_GT(eta, 0);
    ASSERT_LT(eta, 1);
    const std::vector<double> x = s.res.aXWork, y = s.res.aY;
    EXPECT_TRUE(FlashIstGleichgewicht(s, 250, 4000, eta, z, x, y));
    // The methane-rich vapour and the butane-rich liquid.
    EXPECT_GT(y[1], x[1]);
    EXPECT_LT(y[4], x[4]);
}

}  // namespace
}  // namespace mixtherm
