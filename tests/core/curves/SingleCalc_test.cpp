// The single-point evaluation at a diagram point: ethanol (1) / water (2) with NRTL and Antoine
// equations, Wilson for the excess Gibbs energy and its tangent, and a light ideal pair that boils
// below 0 degC. Reference numbers: tools/reference/single_point.py (inputs stated there).
#include "core/curves/SingleCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/Exzess.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"
#include "support/ActivityMix.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::X;

constexpr float kUnset = 7;  // an output the evaluation must not touch keeps this value

class SingleCalc : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Mischung(s, 2);
        // Negligible liquid volumes: no Poynting term, as in the reference.
        for (int i = 1; i <= 2; ++i) test::Volumen(s, i, 1e-6f);
        s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
        s.mix.aP0ParALP[1] = AntoineRec{7.33775282f, 1648.22144f, 230.917999f, 200, 600};
        s.mix.aP0ParALP[2] = AntoineRec{7.1168704f, 1687.53809f, 230.169998f, 200, 600};
        s.mix.aTc[1] = 514;
        s.mix.aTc[2] = 647;
        s.mix.dTcMax = 647;
        s.model.iGEModell = 2;
        s.model.iParSet = 2;
        test::SetzePaar(s, 2, 1, 2, -29.1666, 624.8658, 0.2937);
        s.mix.aWilsonVol[1] = 58.62f, s.mix.aWilsonVol[2] = 18.07f;
        test::SetzePaar(s, 1, 1, 2, 300, 900);
        s.diag.fEnergieFaktor = 1;
        s.diag.iIsoModus = 1;
        link.press = [this] { ++presses; };
    }
    void Wilson() {
        s.model.iGEModell = 1;
        s.model.iParSet = 1;
    }
    void Gap(double x1, double y1, double x2, double y2, double xv = 0.5) {
        s.diag.bRealKurve = s.diag.bMixGap = s.diag.bMixGapTyp = kTrue;
        s.diag.dMixGapX1 = x1, s.diag.dMixGapY1 = y1, s.diag.dMixGapX2 = x2, s.diag.dMixGapY2 = y2;
        s.diag.dMixGapXV = xv;
    }
    void Rufe(int typ, double x, double T = 350, double p = 101.325, double x2 = 0.4, int i = 1, int j = 2) {
        r = SinglePointRec{};
        r.fY1 = r.fY2 = kUnset;
        CalcSinglePoint(s, static_cast<int16_t>(typ), x, T, p, x2, lo, hi, yv, gy, static_cast<int16_t>(i),
                        static_cast<int16_t>(j), fYV, r, link);
    }
    // R T ln gamma(1..2) of the current model at (T, x2).
    std::vector<double> RTlnGamma(double T, double x2) {
        std::vector<double> x = X({1 - x2, x2}), g(3, 0.0);
        int16_t err = 0;
        CalcActivityCoefficients(s, T, x, g, err);
        EXPECT_EQ(err, 0);
        return {0, kR * T * std::log(g[1]), kR * T * std::log(g[2])};
    }

    test::FakeProgram prog;
    ProgramState& s = prog.s;
    float lo = kUnset, hi = kUnset, yv = kUnset, gy = kUnset, fYV = kUnset;
    SinglePointRec r;
    TangentLink link{true, {}};
    int presses = 0;
};

TEST_F(SingleCalc, ACompositionOutsideZeroToOneIsInvalidWithoutAnySolver) {
    s.res.aK = s.res.aY = s.res.aGamma = {5, 5, 5};
    for (int typ : {1, 4, 110, 8}) {
        for (double x : {1.2, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
            Rufe(typ, x);
            EXPECT_EQ(r.fY1, 0) << typ << " " << x;
            EXPECT_EQ(r.fY2, 0);
            EXPECT_EQ(r.bErrY1, -1);
            EXPECT_EQ(r.bErrY2, -1);
        }
    }
    EXPECT_EQ(s.res.aK, std::vector<double>({5, 5, 5}));
    EXPECT_EQ(s.res.aY, std::vector<double>({5, 5, 5}));
    EXPECT_EQ(s.res.aGamma, std::vector<double>({5, 5, 5}));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(fYV, kUnset);
}

// Inside a drawn gap the p-x point lies on the three-phase line, while the vapour is still that of the
// homogeneous bubble point; with the components exchanged the gap ends are mirrored.
TEST_F(SingleCalc, PxPointInsideAGapTakesTheThreePhasePressure) {
    Gap(0.6, 77.7, 0.8, 77.7, 0.55);
    Rufe(1, 0.7);
    EXPECT_EQ(r.fY1, 77.7f);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_NEAR(fYV, 0.409258367123, 2e-5);
    EXPECT_NEAR(r.fY2, 57.421166332, 57.42 * 2e-5);  // dew pressure of a vapour y = x
    EXPECT_EQ(r.bErrY2, 0);
    EXPECT_EQ(lo, 0.6f);
    EXPECT_EQ(hi, 0.8f);
    EXPECT_EQ(yv, 0.55f);
    EXPECT_EQ(gy, kUnset);

    Rufe(1, 0.3, 350, 101.325, 0.4, 2, 1);  // x(ethanol) = 0.3 is x2 = 0.7 of the mixture
    EXPECT_EQ(r.fY1, 77.7f);
    EXPECT_NEAR(fYV, 1 - 0.409258367123, 2e-5);
    EXPECT_FLOAT_EQ(lo, 0.2f);
    EXPECT_FLOAT_EQ(hi, 0.4f);
    EXPECT_FLOAT_EQ(yv, 0.45f);

    Rufe(1, 0.9);  // outside the gap: the bubble pressure itself
    double vL = 0, vV = 0;
    int16_t err = 0;
    EXPECT_FLOAT_EQ(r.fY1, static_cast<float>(CalcBubblePointPressure(s, 350, X({0.1, 0.9}), 0, X({0, 0}),
                                                                      s.res.aK, vL, vV, err)));
}

TEST_F(SingleCalc, TxPointBelowZeroCelsiusIsValidAndNegative) {
    s.model.iGEModell = 0;
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "AUG";
    s.mix.aP0ParAUG[1] = AntoineRec{15.4878988f, -2500, 0, 100, 0};
    s.mix.aP0ParAUG[2] = AntoineRec{15.3875637f, -2800, 0, 100, 0};
    s.opt.dTAnzeigeOffset = 273.15;
    Rufe(4, 0.5);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_NEAR(r.fY1, 240.220742906 - 273.15, 2e-3);
    EXPECT_EQ(r.bErrY2, 0);
    EXPECT_NEAR(r.fY2, 249.511137705 - 273.15, 2e-3);
    EXPECT_LT(r.fY1, r.fY2);
}

// 50 K above the Antoine equations' range: a warning, and the evaluation goes on. Type 8 takes its own
// temperature in isobaric diagrams and is not checked.
TEST_F(SingleCalc, VapourPressureRangeWarning) {
    s.lage.bDampfdruckOK = kTrue;
    Rufe(9, 0.5, 650);
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].text, "Calculation outside the T-limits of a vapor pressure equation");
    EXPECT_EQ(prog.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(prog.msg.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_NE(r.fY1, kUnset);
    Rufe(8, 0.5, 650);
    Rufe(9, 0.5, 350);
    EXPECT_EQ(prog.msg.boxes.size(), 1u);
}

TEST_F(SingleCalc, IsobaricXYPointAtOrAboveTheLimitTemperatureIsInvalid) {
    Rufe(6, 0.7);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_NEAR(r.fY1, 0.410774497065, 2e-5);
    s.mix.aTc[1] = 350;  // below the bubble temperature 354.38 K
    Rufe(6, 0.7);
    EXPECT_EQ(r.bErrY1, -1);
    EXPECT_EQ(r.fY1, 0);
}

// The refusal marks the point invalid, so that the outputs it leaves as passed are not shown as liquids.
TEST_F(SingleCalc, BinodalWithoutAGapShowsTheMessageAndIsInvalid) {
    Wilson();  // Wilson's GE has no region of negative curvature
    Rufe(41, 60, 350, 101.325, 0.4);
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].text, "at this temperature no mixing gap was calculated");
    EXPECT_EQ(prog.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(prog.msg.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(lo, kUnset);
    EXPECT_EQ(hi, kUnset);
    EXPECT_EQ(yv, kUnset);
    EXPECT_EQ(r.fY1, kUnset);
    EXPECT_EQ(r.bErrY1, -1);
}

TEST_F(SingleCalc, ActivityCoefficientsOfAnIsobaricDiagramAtTheBubbleTemperature) {
    s.diag.iIsoModus = 2;
    Rufe(8, 0.7, 300);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_EQ(r.bErrY2, 0);
    EXPECT_NEAR(r.fY1, 1.19270664383, 1e-5);
    EXPECT_NEAR(r.fY2, 1.74327272077, 1e-5);
    Rufe(83, 0.7, 300);
    EXPECT_NEAR(r.fY1, std::log(1.19270664383), 1e-5);
}

// Refused like the binodal point without a gap: marked invalid, the ordinate left as passed.
TEST_F(SingleCalc, EnthalpyAboveTheCriticalTemperatureOfComponentTwoOnly) {
    s.mix.aDeltaHvPar[1].Tcr = 600;
    s.mix.aDeltaHvPar[2].Tcr = 340;
    Rufe(130, 0.5, 350);
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].text, "for component 2 is T > Tcr2)");
    EXPECT_EQ(prog.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(r.fY1, kUnset);
    EXPECT_EQ(r.bErrY1, -1);
}

// Constant enthalpies of 50000 J/mol: their product 2.5e9 exceeds a 32-bit integer but passes the test.
TEST_F(SingleCalc, EnthalpyOfVaporizationOfLargeEnthalpiesIsValid) {
    for (int k = 1; k <= 2; ++k) s.mix.aDeltaHvPar[k] = HLVRec{50000, 0, 0, 0, 0, 0, 700, 200, 700, 0};
    s.mix.aTc[1] = s.mix.aTc[2] = 700;
    for (int typ : {130, 131, 132, 133}) {
        Rufe(typ, typ == 132 ? 350 : 0.3, 350, 101.325, 0.3);
        EXPECT_EQ(r.bErrY1, 0) << typ;
        EXPECT_NEAR(r.fY1, 50000, 0.05) << typ;
    }
    // Water boils at 373 K: above a critical temperature of 360 K its enthalpy there is 0, although
    // the diagram temperature 350 K lies below.
    s.mix.aTc[2] = 360;
    for (int typ : {131, 133}) {
        Rufe(typ, 0.3, 350);
        EXPECT_EQ(r.bErrY1, -1) << typ;
        EXPECT_EQ(r.fY1, 0) << typ;
    }
}

TEST_F(SingleCalc, TypesWithoutAValueAndUnknownCodes) {
    for (int typ : {86, 2}) {
        Rufe(typ, 0.5);
        EXPECT_EQ(r.bErrY1, 0) << typ;
        EXPECT_EQ(r.fY1, kUnset) << typ;
        EXPECT_EQ(r.bErrY2, -1) << typ;
    }
    for (int typ : {0, 12, 999, -5}) {
        Rufe(typ, 0.5);
        EXPECT_EQ(r.bErrY1, -1) << typ;
        EXPECT_EQ(r.bErrY2, -1) << typ;
    }
}

// The intercepts of the GE tangent are the partial molar excess Gibbs energies R T ln gamma(i) of the
// model's own activity coefficients, in either orientation of the diagram.
TEST_F(SingleCalc, GibbsExcessTangentGivesThePartialMolarQuantities) {
    Wilson();
    s.diag.fEnergieFaktor = 0.5f;
    struct Case {
        int i, j;
        double dX, x2;
    } cases[] = {{1, 2, 0.5, 0.5}, {2, 1, 0.3, 0.7}, {1, 2, 0.85, 0.85}};
    for (const Case& c : cases) {
        const std::vector<double> mu = RTlnGamma(350, c.x2);
        presses = 0;
        Rufe(110, c.dX, 350, 101.325, 0.4, c.i, c.j);
        EXPECT_EQ(r.bErrY1, 0);
        const double GE = (1 - c.x2) * mu[1] + c.x2 * mu[2];
        EXPECT_NEAR(r.fY1, 0.5 * GE, 1e-4 * std::fabs(GE)) << c.i;
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(s.diag.dTangenteX, c.dX);
        EXPECT_NEAR(s.diag.dTangenteY0, 0.5 * mu[c.i], 1e-3) << c.i;
        EXPECT_NEAR(s.diag.dTangenteY0 + s.diag.dTangenteSteigung, 0.5 * mu[c.j], 1e-3) << c.i;
    }
}

TEST_F(SingleCalc, GibbsDerivativesAtAPureEnd) {
    Wilson();
    for (int typ : {121, 126}) {
        for (double x : {0.0, 1.0}) {
            Rufe(typ, x);
            EXPECT_EQ(r.bErrY1, -1) << typ << " " << x;
            EXPECT_EQ(r.fY1, kUnset);
        }
    }
    EXPECT_EQ(presses, 0);
    s.diag.dTangenteY0 = 12;
    for (double x : {0.0, 1.0}) {
        presses = 0;
        Rufe(120, x);
        EXPECT_EQ(r.bErrY1, 0);
        EXPECT_NEAR(r.fY1, 0, 1e-9);
        EXPECT_EQ(r.iPartialInfinite, x == 0 ? -1 : -2);
        EXPECT_EQ(s.diag.dTangenteSteigung, -9999);
        EXPECT_EQ(s.diag.dTangenteY0, 12);
        EXPECT_EQ(presses, 1);
    }
}

// At x = 1 the forward step would leave the composition range: the difference is taken backwards.
TEST_F(SingleCalc, ExcessEnthalpyTangentAtAPureEnd) {
    auto HE = [this](double x2) {
        std::vector<double> x = X({1 - x2, x2});
        double GM = 0, he = 0, TSE = 0;
        int16_t err = 0;
        CalcMixingFunctions(s, 350, x, GM, he, TSE, err);
        return he;
    };
    Rufe(15, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(s.diag.dTangenteX, 1);
    const double slope = (HE(1) - HE(1 - 1e-5)) / 1e-5;
    ASSERT_GT(std::fabs(slope), 100);
    EXPECT_NEAR(s.diag.dTangenteSteigung, slope, 0.01 * std::fabs(slope));
    EXPECT_NEAR(r.fY1, HE(1), 1e-6);
}

// Inside a drawn gap the value and the tangent are the straight segment between the gap ends, whose
// ordinates are given per mole fraction of mixture component 2.
TEST_F(SingleCalc, InsideAGapTheSegmentIsValueAndTangent) {
    Wilson();
    Gap(0.2, -100, 0.6, -300);
    struct Case {
        int typ, i, j;
        double dX, y, slope;
    } cases[] = {
        {15, 1, 2, 0.3, -150, -500}, {110, 1, 2, 0.3, -150, -500}, {120, 1, 2, 0.3, -150, -500},
        {15, 2, 1, 0.6, -200, 500},  {110, 2, 1, 0.6, -200, 500},  {120, 2, 1, 0.6, -200, 500},
    };
    for (const Case& c : cases) {
        presses = 0;
        Rufe(c.typ, c.dX, 350, 101.325, 0.4, c.i, c.j);
        EXPECT_EQ(r.bErrY1, 0) << c.typ;
        EXPECT_NEAR(r.fY1, c.y, 1e-3) << c.typ << " " << c.j;
        EXPECT_EQ(presses, 1);
        EXPECT_NEAR(s.diag.dTangenteSteigung, c.slope, 1e-9) << c.typ << " " << c.j;
        EXPECT_NEAR(s.diag.dTangenteY0, c.y - c.slope * c.dX, 1e-3) << c.typ << " " << c.j;
    }
}

// Faults of the arithmetic end as invalid values: a gap of zero width, 1/T at an abscissa of 0, the
// UNIFAC derivatives that the model cannot give, and densities where the solver gives no volume.
TEST_F(SingleCalc, ArithmeticFaultsAndMissingQuantitiesAreInvalid) {
    Wilson();
    Gap(0.3, -100, 0.3, -300);
    Rufe(110, 0.3);
    EXPECT_EQ(r.bErrY1, -1);
    EXPECT_EQ(r.fY1, 0);
    EXPECT_EQ(presses, 0);
    s.diag.bMixGap = kFalse;

    Rufe(87, 0);
    EXPECT_EQ(r.bErrY1, -1);

    s.model.iGEModell = 20;
    for (int typ : {113, 116, 123, 126}) {
        Rufe(typ, 0.4);
        EXPECT_EQ(r.bErrY1, -1) << typ;
    }

    s.model.iGEModell = 2;
    for (int typ : {181, 182, 183}) {
        Rufe(typ, typ == 183 ? 350 : 0.4, 350);
        EXPECT_EQ(r.bErrY1, -1) << typ;
        EXPECT_EQ(r.bErrY2, -1) << typ;
        EXPECT_TRUE(std::isfinite(r.fY1) && std::isfinite(r.fY2)) << typ;
    }
}

// The mixture vapour pressure over T is not replaced by another curve's three-phase pressure, even where
// the displayed temperature lies numerically between the gap's compositions.
TEST_F(SingleCalc, VapourPressureCurveIgnoresTheGapOfAnotherCurve) {
    Gap(0.2, 77.7, 0.8, 77.7);
    s.opt.dTAnzeigeOffset = 273.15;
    Rufe(7, 0.5, 350, 101.325, 0.4);
    EXPECT_EQ(r.bErrY1, 0);
    EXPECT_NEAR(r.fY1, 1.58866473534, 1.59 * 2e-5);
}

TEST(SingleCalcEos, DensitiesFromTheBubblePointVolumes) {
    ProgramState s;
    ASSERT_EQ(test::SetupEos(s, {test::kPropane, test::kButane}, 5), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iParSet = 11;
    s.mix.dTcMax = test::kButane.Tc;
    float lo = 0, hi = 0, yv = 0, gy = 0, fYV = 0;
    SinglePointRec r;
    CalcSinglePoint(s, 181, 0.6, 300, 101.325, 0.4, lo, hi, yv, gy, 1, 2, fYV, r);
    ASSERT_EQ(r.bErrY1, 0);
    ASSERT_EQ(r.bErrY2, 0);
    double vL = 0, vV = 0;
    int16_t err = 0;
    const std::vector<double> x = X({0.4, 0.6});
    CalcBubblePointPressure(s, 300, x, 0, X({0, 0}), s.res.aK, vL, vV, err);
    const double M1 = test::kPropane.M, M2 = test::kButane.M;
    EXPECT_NEAR(r.fY1, (0.4 * M1 + 0.6 * M2) / vL, 1e-3);
    EXPECT_NEAR(r.fY2, (s.res.aY[1] * M1 + s.res.aY[2] * M2) / vV, 1e-4);
    EXPECT_GT(r.fY1, 400);  // a liquid
    EXPECT_LT(r.fY2, 40);   // a vapour
}

// The read-out of a p-x diagram at a liquid close to the mixture critical point, where the drawn curve
// has its points: methane (1)/n-butane (2), PR, k12 = 0.0133, 310.93 K, x2 = 0.28 boils at 13730.451 kPa
// with a vapour of x2 = 0.244245 (tests/core/solvers/phiphi_reference.py).
TEST(SingleCalcEos, BubblePointNearTheCriticalPoint) {
    test::FakeProgram p;
    ProgramState& s = p.s;
    ASSERT_EQ(test::SetupPhiPhiPR(s, {190.564f, 4599.0f, 0.0115f, 16.042f},
                                  {425.12f, 3796.0f, 0.2002f, 58.122f}, 0.0133),
              0);
    float lo = 0, hi = 0, yv = 0, gy = 0, fYV = 0;
    SinglePointRec r;
    CalcSinglePoint(s, 1, 0.28, 310.93, 101.325, 0, lo, hi, yv, gy, 1, 2, fYV, r);
    ASSERT_EQ(r.bErrY1, 0);
    EXPECT_NEAR(r.fY1, 13730.451334732128, 0.01);
    EXPECT_NEAR(fYV, 0.24424513009823678, 1e-5);
}

}  // namespace
}  // namespace mixtherm
