#include "core/solvers/Mischungsluecke.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/TextForms.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::SetzePaar;
using test::SetzeWert;

// A binary in parameter set 1 (K units) wired to recording message fakes.
struct Gap : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    StatusList failures;  // what the kernel hands back instead of showing it
    void SetUp() override {
        Mischung(s, 2);
        s.mix.aWilsonVol[1] = 18.0688f, s.mix.aWilsonVol[2] = 92.1873f;
    }
    // Redlich-Kister gE/RT = A x1 x2 with A = a + b/T + c ln T.
    void RedlichKister(double a, double b = 0, double c = 0) {
        s.model.iGEModell = 4;
        for (int v = 4; v <= 12; ++v) SetzeWert(s, 1, v, 1, 2, 0);
        SetzeWert(s, 1, 1, 1, 2, a);
        SetzeWert(s, 1, 2, 1, 2, b);
        SetzeWert(s, 1, 3, 1, 2, c);
    }
    // Water (1) / 1-butanol (2), NRTL of DECHEMA Chemistry Data Series Vol. I, Part 1a, p. 336.
    void WaterButanol() {
        s.model.iGEModell = 2;
        SetzePaar(s, 1, 1, 2, 1325.3230, 253.6411, 0.4447);
    }
    // Antoine log10(p/kPa) of Poling et al., 5th ed., App. A (shared data substances.csv).
    void VapourPressures() {
        s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
        s.mix.aP0ParALP[1] = AntoineRec{7.11564f, 1687.537f, 230.17f, 273, 473};
        s.mix.aP0ParALP[2] = AntoineRec{6.6493f, 1395.14f, 182.739f, 310, 411};
        s.lage.bDampfdruckOK = kTrue;
    }
    struct Binodal {
        Flag gap = 5;
        double x1 = -7, x2 = -7;
        std::string message = "unset";
    };
    Binodal Binodal_T(double T, double start1 = 0, double start2 = 0) {
        Binodal b;
        CalcBinodal_T(s, T, start1, start2, b.gap, b.x1, b.x2, b.message, failures);
        return b;
    }
    struct Lle {
        Flag gap = 5;
        double T = -7, x1 = -7, x2 = -7;
        std::string message = "unset";
    };
    // The three-phase search runs with vapour pressures unless asked for regardless.
    Lle AtPressure(double pkPa, double TMin, double TMax, bool regardless = false) {
        Lle r;
        const bool threePhase = regardless || s.lage.bDampfdruckOK != kFalse;
        CalcLLEAtPressure(s, pkPa, r.gap, TMin, TMax, r.T, r.x1, r.x2, s.res.aK, threePhase, r.message,
                          failures);
        return r;
    }
};

// Reference for the Redlich-Kister cases: tools/reference/lle_reference.py (rk_symmetric): for
// gE/RT = A x1 x2 the spinodal is (1 -/+ sqrt(1 - 2/A))/2 and the binodal solves ln(x/(1-x)) + A(1-2x) = 0.
struct Symmetric {
    double A, sp1, sp2, bin1, bin2;
};
const Symmetric kSymmetric[] = {
    {2.5, 0.276393202250, 0.723606797750, 0.144794108256, 0.855205891744},
    {3.0, 0.211324865405, 0.788675134595, 0.070720181680, 0.929279818320},
    {10.0, 0.052786404500, 0.947213595500, 0.000045439142, 0.999954560858},
};

TEST_F(Gap, SymmetricRedlichKisterSpinodalAndBinodal) {
    for (const Symmetric& c : kSymmetric) {
        RedlichKister(c.A);
        EXPECT_EQ(IsMixingGap_T(s, 300, failures), kTrue) << c.A;
        double sp1 = -7, sp2 = -7;
        std::string message = "unset";
        FindSpinodalPoints(s, 300, sp1, sp2, message, failures);
        EXPECT_EQ(message, "") << c.A;
        // The search stops once its step is below 1E-6.
        EXPECT_NEAR(sp1, c.sp1, 3e-6) << c.A;
        EXPECT_NEAR(sp2, c.sp2, 3e-6) << c.A;
        const Binodal b = Binodal_T(300);
        EXPECT_EQ(b.gap, kTrue);
        EXPECT_EQ(b.message, "");
        EXPECT_NEAR(b.x1, c.bin1, 1e-9) << c.A;
        EXPECT_NEAR(b.x2, c.bin2, 1e-9) << c.A;
    }
    EXPECT_TRUE(p.msg.boxes.empty());
}

// Start values: from the spinodal points, or for nearly immiscible liquids (gamma1inf + gamma2inf of at
// least 10000) 1/gamma2inf and 1 - 1/gamma1inf without a spinodal search.
TEST_F(Gap, StartValuesOfTheBinodal) {
    double x1 = -7, x2 = -7;
    Flag ok = 5;
    RedlichKister(3);
    CalcMixingGapStartValues(s, 300, x1, x2, ok, failures);
    EXPECT_EQ(ok, kTrue);
    EXPECT_NEAR(x1, kSymmetric[1].sp1, 3e-6);
    EXPECT_NEAR(x2, kSymmetric[1].sp2, 3e-6);
    RedlichKister(10);  // gamma inf = e^10 = 22026 each
    CalcMixingGapStartValues(s, 300, x1, x2, ok, failures);
    EXPECT_EQ(ok, kFalse);
    EXPECT_DOUBLE_EQ(x1, std::exp(-10.0));
    EXPECT_DOUBLE_EQ(x2, 1 - std::exp(-10.0));
}

// Reference: tools/reference/lle_reference.py (water_butanol), the isoactivity equations solved by
// Newton with the NRTL set of DECHEMA Vol. I, Part 1a, p. 336; x' and x'' are x(1-butanol) in the water-
// and in the butanol-rich liquid (the data file's check column gives x_water 0.9945 / 0.6009 at 298.15 K).
TEST_F(Gap, MutualSolubilitiesOfWaterAndButanol) {
    WaterButanol();
    struct Case {
        double T, x1, x2;
    } cases[] = {{298.15, 0.005527816694, 0.399149480117}, {323.15, 0.008877926996, 0.410530655015}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsMixingGapInTRange(s, 1, c.T, 0, 0, failures), kTrue);
        const Binodal b = Binodal_T(c.T);
        EXPECT_EQ(b.gap, kTrue);
        EXPECT_EQ(b.message, "");
        EXPECT_NEAR(b.x1, c.x1, 1e-6) << c.T;
        EXPECT_NEAR(b.x2, c.x2, 1e-6) << c.T;
    }
}

// Wilson's model cannot split a liquid, whatever its parameters; a homogeneous NRTL binary (ethanol/
// water) has no gap either. Neither touches the caller's compositions nor sets a message.
TEST_F(Gap, NoGapLeavesTheCompositionsAlone) {
    struct Case {
        int model;
        double q1, q2, alpha;
    } cases[] = {{1, 0, 0, 0},
                 {1, 1500, 1500, 0},
                 {1, -500, 3000, 0},
                 {1, 3000, -800, 0},
                 {2, -29.1666, 624.8658, 0.2937}};
    for (const Case& c : cases) {
        s.model.iGEModell = static_cast<int16_t>(c.model);
        SetzePaar(s, 1, 1, 2, c.q1, c.q2, c.alpha);
        for (double T : {280.0, 340.0}) {
            EXPECT_EQ(IsMixingGap_T(s, T, failures), kFalse) << c.model << " " << c.q1;
            const Binodal b = Binodal_T(T);
            EXPECT_EQ(b.gap, kFalse);
            EXPECT_EQ(b.x1, -7);
            EXPECT_EQ(b.x2, -7);
            EXPECT_EQ(b.message, "");
        }
    }
    double sp1 = -7, sp2 = -7;
    std::string message;
    FindSpinodalPoints(s, 340, sp1, sp2, message, failures);
    EXPECT_EQ(message, "for the 2nd derivative of GM acc. to x2 no solution found => homogeneous mixture");
    EXPECT_EQ(sp1, -7);
    EXPECT_EQ(IsMixingGapInTRange(s, 3, 340, 0, 0, failures), kFalse);
    EXPECT_TRUE(p.msg.boxes.empty());
}

// No activity-coefficient model chosen (as after a new mixture in the equation-of-state concept) or a
// code that names none: nothing can split the liquid, and there is no failure to report.
TEST_F(Gap, NoModelIsNoGapAndNoMessage) {
    for (int16_t model : {-1, 3}) {
        s.model.iGEModell = model;
        EXPECT_EQ(IsMixingGap_T(s, 300, failures), kFalse) << model;
        const Binodal b = Binodal_T(300);
        EXPECT_EQ(b.gap, kFalse) << model;
        EXPECT_EQ(b.message, "") << model;
    }
    EXPECT_TRUE(p.msg.boxes.empty());
}

// A model that fails while the curvature is scanned: the box, and no gap.
TEST_F(Gap, FailingModelIsReportedAndGivesNoGap) {
    s.model.iGEModell = 2;
    SetzePaar(s, 1, 1, 2, 9000, 9000, 0.3);  // ln gamma inf of about 30 fails NRTL
    EXPECT_EQ(IsMixingGap_T(s, 300, failures), kFalse);
    EXPECT_TRUE(p.msg.boxes.empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text, "Error message from Function IsMixingGap_T");
    EXPECT_EQ(failures[0].title, "mixtherm");
    EXPECT_EQ(failures[0].icon, MsgIcon::None);
    // A tangent point on the ideal GM of the failed coefficients is none.
    double x = 0.9999999;  // x1 = 1E-7: ln gamma1 near 30
    Flag converged = 5;
    FindTangentPoint(s, 300, 0, x, 1e-10, converged, 1);
    EXPECT_EQ(converged, kFalse);
}

TEST_F(Gap, TangentPoint) {
    RedlichKister(3);
    const double RT = 8.314462618 * 300;
    // The slope 0 of the symmetric binary: the binodal from either side.
    for (double start : {0.01, 0.15}) {
        double x = start;
        Flag converged = 5;
        FindTangentPoint(s, 300, 0, x, 1e-10, converged, 1);
        EXPECT_EQ(converged, kTrue);
        EXPECT_NEAR(x, kSymmetric[1].bin1, 1e-9) << start;
    }
    // A curvature that GM never reaches (it is at least -2 RT here) ends without convergence.
    double x = 0.3;
    Flag converged = 5;
    FindTangentPoint(s, 300, -5 * RT, x, 1e-10, converged, 2);
    EXPECT_EQ(converged, kFalse);
}

// "(E1)": a tangent point that cannot converge (a start at x2 = 1, where the slope of GM cannot be
// formed); "(E2)": both starts at the middle of a symmetric gap, where both tangent points coincide.
TEST_F(Gap, BinodalMessages) {
    RedlichKister(3);
    struct Case {
        double start1, start2;
        const char* message;
    } cases[] = {
        {0.1, 1.0, "calculation failed (E1)"}, {0.5, 0.5, "calculation failed (E2)"}, {0.1, 0.9, ""}};
    for (const Case& c : cases) {
        const Binodal b = Binodal_T(300, c.start1, c.start2);
        EXPECT_EQ(b.gap, kTrue);
        EXPECT_EQ(b.message, c.message) << c.start1 << " " << c.start2;
    }
    // One non-zero start value: both are taken as given.
    const Binodal b = Binodal_T(300, 0.0, 0.9);
    EXPECT_EQ(b.message, "");
    EXPECT_NEAR(b.x2, kSymmetric[1].bin2, 1e-9);
}

// The diagram's temperature axis in degrees Celsius; the gap of A = 900 K / T closes at 450 K.
TEST_F(Gap, TemperatureRangeOfTheDiagram) {
    RedlichKister(0, 900);
    s.opt.dTAnzeigeOffset = 273.15;
    struct Case {
        float yMin, yMax;
        Flag gap;
    } cases[] = {
        {200, 300, kFalse},  // 473 .. 573 K
        {100, 300, kTrue},   // from 373 K
        {300, 100, kTrue},   // the same axis running the other way
        {150, 150, kTrue},   // one temperature, 423 K
        {200, 200, kFalse},  // one temperature, 473 K
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMixingGapInTRange(s, 2, 0, c.yMin, c.yMax, failures), c.gap) << c.yMin << " " << c.yMax;
    }
}

TEST_F(Gap, ScanAtPressureWithoutVapourPressures) {
    // A = 10 ln T - 54.4: no gap up to 280 K, a gap from 290 K on.
    RedlichKister(-54.4, 0, 10);
    const Lle r = AtPressure(101.325, 240, 360);
    EXPECT_EQ(r.gap, kTrue);
    EXPECT_EQ(r.message, "");
    EXPECT_DOUBLE_EQ(r.T, 290);
    const double A = 10 * std::log(290.0) - 54.4;
    EXPECT_NEAR(std::log(r.x1 / (1 - r.x1)) + A * (1 - 2 * r.x1), 0, 1e-9);
    EXPECT_NEAR(r.x1 + r.x2, 1, 1e-9);
    // A range of width zero is its one temperature.
    const Lle one = AtPressure(101.325, 300, 300);
    EXPECT_EQ(one.gap, kTrue);
    EXPECT_EQ(one.T, 300);
    const Lle none = AtPressure(101.325, 270, 270);
    EXPECT_EQ(none.gap, kFalse);
    EXPECT_EQ(none.message, "in the T interval considered (270. ... 270.) no mixing gap existing");
    // Temperatures that are not positive are skipped.
    const Lle cold = AtPressure(101.325, -100, -10);
    EXPECT_EQ(cold.gap, kFalse);
    EXPECT_EQ(cold.message, "in the T interval considered (-100. ... -10.) no mixing gap existing");
    // Asked for the three-phase temperature even so (as diagram type 41 does), it finds no bubble point.
    EXPECT_EQ(AtPressure(101.325, 240, 360, true).message, "calculation failed");
}

// Reference: tools/reference/lle_reference.py (three_phase_water_butanol): the temperature at which the
// two NRTL liquids have the bubble pressure 101.325 kPa, with the Antoine equations of VapourPressures().
TEST_F(Gap, ThreePhaseTemperatureOfWaterAndButanol) {
    WaterButanol();
    VapourPressures();
    const Lle r = AtPressure(101.325, 290, 350);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.gap, kTrue);
    EXPECT_NEAR(r.T, 366.181240612, 2e-3);  // the secant stops below 0.002 K
    EXPECT_NEAR(r.x1, 0.017930561389, 1e-6);
    EXPECT_NEAR(r.x2, 0.411929766928, 1e-6);
    EXPECT_TRUE(p.msg.boxes.empty());
}

// "(E4)": the gap of A = 900 K / T closes at 450 K, below the boiling range of both liquids (two equal
// made-up vapour-pressure equations with a normal boiling point near 500 K).
TEST_F(Gap, GapThatVanishesBeforeTheLiquidsBoil) {
    RedlichKister(0, 900);
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
    s.mix.aP0ParALP[1] = s.mix.aP0ParALP[2] = AntoineRec{6.0f, 906.0f, 0.0f, 200, 700};
    s.lage.bDampfdruckOK = kTrue;
    const Lle r = AtPressure(101.325, 300, 420);
    EXPECT_EQ(r.message, "calculation failed (E4)");
}

}  // namespace
}  // namespace mixtherm
