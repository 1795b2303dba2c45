#include "core/solvers/VaporPressure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Fakes.h"
#include "support/Zeitgrenze.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

// Ethanol's equations from the sample table (Perry 8th ed. FROST, Poling and Landolt-Boernstein ANTOINE,
// VDI WAGNER), as 32-bit floats, in slot 1 of a binary mixture; slot 2 stays empty.
class VaporPressureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.mix.nKomp = 2;
        DimKomponentenArrays(s, 2);
        MixtureData& m = s.mix;
        m.aTc[1] = 514;
        m.aPc[1] = 6137;
        m.aTb[1] = 351.39f;  // as the mixture load leaves it: the start of the WAGNER inversion
        m.aP0ParFRO[1] =
            FrostRec{0, 28.8355227f, -3093.17559f, 273.15f, -7.1424f, 0, 0, 0, 1.25306987e-6f, 2, 159, 514};
        m.aP0ParALP[1] = AntoineRec{7.33675f, 1648.22f, 230.918f, 276, 370};
        m.aP0ParAHP[1] = AntoineRec{6.92365f, 1410.46f, 208.514f, 341, 514};
        m.aP0ParWAG[1] =
            WagnerRec{0, -8.33803f, 0.0872f, -3.30575f, 2.5f, -0.26001f, 5, 0, 0, 513.9f, 6148, 159, 514};
        m.aP0ParAUG[1] = AntoineRec{15.0f, -3650.0f, 0, 351, 514};
    }
    double P(const std::string& code, double T) {
        int16_t dev = 0;
        return CalcVaporPressure(s, 1, T, code, dev);
    }
    double Tsat(const std::string& code, double p, Flag& err) {
        int16_t dev = 0;
        return CalcBoilingTemperature(s, 1, p, code, dev, err);
    }
    ProgramState s;
};

// Reference: T(101.325 kPa) of each equation by the inversion algorithms, from the sample table's
// check column chk_spec_inversion_Tb (computed independently of this program).
TEST_F(VaporPressureTest, EachEquationInvertsToItsNormalBoilingPoint) {
    struct Case {
        const char* code;
        double T;
    } cases[] = {{"FRO", 351.460}, {"WAG", 351.415}, {"ALP", 351.407}, {"AHP", 351.435}};
    for (const auto& c : cases) {
        Flag err = 1;
        const double T = Tsat(c.code, 101.325, err);
        EXPECT_EQ(err, kFalse) << c.code;
        EXPECT_NEAR(T, c.T, 0.002) << c.code;
        EXPECT_NEAR(P(c.code, T), 101.325, 101.325 * 2e-4) << c.code;
    }
}

TEST_F(VaporPressureTest, InversionAndEvaluationAgreeAcrossTheRange) {
    for (const char* code : {"FRO", "WAG", "ALP", "AHP", "AUG"}) {
        for (double T : {200.0, 280.0, 351.0, 420.0, 500.0}) {
            const double p = P(code, T);
            ASSERT_GT(p, 0) << code << T;
            Flag err = 1;
            EXPECT_NEAR(Tsat(code, p, err), T, T * 2e-4) << code << T;
            EXPECT_EQ(err, kFalse);
        }
    }
}

TEST_F(VaporPressureTest, WagnerEndsAtItsCriticalPoint) {
    EXPECT_DOUBLE_EQ(P("WAG", 513.9f), 6148.0);
    EXPECT_EQ(P("WAG", 513.95), 0.0);
    Flag err = 0;
    EXPECT_EQ(Tsat("WAG", 7000, err), 0.0);  // above pcrit the iteration leaves the equation's range
    EXPECT_EQ(err, kTrue);
}

TEST_F(VaporPressureTest, FrostWithoutItsETermIsNotIterated) {
    const double plain = P("FRO", 351.39);
    s.mix.aP0ParFRO[1].E = 1e-37f;  // the stored marker of a genuine zero
    EXPECT_EQ(P("FRO", 351.39), plain);
    EXPECT_NEAR(plain, 101.045, 0.001);  // log10 p = A + B/T + D log10 T + H T^2, evaluated by hand
}

TEST_F(VaporPressureTest, FrostWithAnETermSolvesTheImplicitEquation) {
    FrostRec& r = s.mix.aP0ParFRO[1];
    r.E = 2.0f;
    r.F = 1.0f;
    const double T = 351.39;
    const double p = P("FRO", T);
    ASSERT_GT(p, 0);
    const double rhs = r.A + r.B / (T + r.C - 273.15) + r.D * std::log10(T) + r.E * p / std::pow(T, r.F + 2) +
                       r.G * T + r.H * std::pow(T, r.I);
    EXPECT_NEAR(std::log10(p), rhs, 1e-4);
    Flag err = 1;
    EXPECT_NEAR(Tsat("FRO", p, err), T, 0.05);
}

// Deviations: T - TLo below, T - THi above, rounded half to even; which limits count depends on the code.
TEST_F(VaporPressureTest, RangeDeviationsByCode) {
    struct Case {
        const char* code;
        double T;
        int16_t dev;
    } cases[] = {
        {"ALP", 250.4, -26}, {"ALP", 380.5, 10},  {"ALP", 381.5, 12},
        {"ALP", 300, 0},     {"AUG", 300.5, -50}, {"AUG", 1e4, 0},  // AUGUST tests its lower limit only
        {"FRO", 100, -59},   {"WAG", 520, 6},  // tested before evaluating: reported although p0 is 0
        {"THO", 100, 0},     {"XYZ", 100, 0},
    };
    for (const auto& c : cases) {
        int16_t dev = 99;
        CalcVaporPressure(s, 1, c.T, c.code, dev);
        EXPECT_EQ(dev, c.dev) << c.code << " " << c.T;
    }
    int16_t dev = 0;
    s.mix.aP0ParFRO[1].TLo = -159;  // FROST and WAGNER test only when both limits are present
    CalcVaporPressure(s, 1, 100, "FRO", dev);
    EXPECT_EQ(dev, 0);
    s.mix.aP0ParALP[1].TLo = s.mix.aP0ParALP[1].THi = 0;  // ANTOINE counts a stored 0 as a limit
    CalcVaporPressure(s, 1, 300.5, "ALP", dev);
    EXPECT_EQ(dev, 300);
    CalcVaporPressure(s, 1, 1e6, "ALP", dev);
    EXPECT_EQ(dev, 32767);
    Flag err = 0;
    CalcBoilingTemperature(s, 1, 0.001, "ALP", dev, err);  // the inversion reports it from its result
    EXPECT_GT(dev, 150);
}

TEST_F(VaporPressureTest, NoEquationNoPressure) {
    int16_t dev = 5;
    EXPECT_EQ(CalcVaporPressure(s, 1, 300, "<> ", dev), 0.0);
    EXPECT_EQ(dev, 0);
    EXPECT_EQ(CalcVaporPressure(s, 1, 300, "   ", dev), 0.0);
    EXPECT_EQ(CalcVaporPressure(s, 7, 300, "FRO", dev), 0.0);
    EXPECT_EQ(P("AUG", 0), 0.0);
    Flag err = 1;
    EXPECT_EQ(Tsat("XYZ", 100, err), 0.0);
    EXPECT_EQ(err, kFalse);
    EXPECT_EQ(Tsat("ALP", 0, err), 0.0);
    EXPECT_EQ(err, kTrue);
}

TEST_F(VaporPressureTest, AllVaporPressuresReportTheLastComponentWithout) {
    s.mix.aP0Code[1] = "FRO";
    s.mix.aP0Code[2] = "<> ";
    int16_t err = 0, dev = 77;
    CalcAllVaporPressures(s, 351.39, err, dev);
    EXPECT_NEAR(s.res.aP0[1], 101.045f, 0.001);
    EXPECT_EQ(s.res.aP0[2], 0.0f);
    EXPECT_EQ(err, 2);
    EXPECT_EQ(dev, 77);  // no equation reported a deviation: the caller's value stays
    CalcAllVaporPressures(s, 600, err, dev);
    EXPECT_EQ(dev, 86);
}

// The fugacity-coefficient concept takes the vapour pressures from the equation of state, and only
// below the critical temperature.
TEST_F(VaporPressureTest, FugacityConceptUsesTheEquationOfState) {
    s.model.bPhiPhiKonzept = kTrue;
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "FRO";
    s.mix.aTc[2] = 300;
    int16_t err = 0, dev = 0;
    CalcAllVaporPressures(s, 350, err, dev);
    EXPECT_EQ(s.res.aP0[1], 0.0f) << "the equations of state are not built yet";
    EXPECT_EQ(err, 1) << "component 2 is above its critical temperature and counts as no failure";
    EXPECT_EQ(s.res.aP0[2], 0.0f);
}

TEST_F(VaporPressureTest, NormalBoilingTemperature) {
    MixtureData& m = s.mix;
    std::string code = "   ";
    int16_t dev = 9;
    m.aStoff[1].Tb = 351.39f;
    EXPECT_EQ(GetNormalBoilingTemperature(s, 1, code, dev), 351.39f);
    EXPECT_EQ(code, "   ");  // the database value: nothing chosen
    EXPECT_EQ(dev, 9);
    m.aStoff[1].Tb = 0;
    EXPECT_NEAR(GetNormalBoilingTemperature(s, 1, code, dev), 351.415, 0.002);
    EXPECT_EQ(code, "WAG");  // WAG before FRO before ALP before AHP
    code = "";
    m.aP0ParWAG[1].TLo = 0;
    m.aP0ParFRO[1].TLo = -3;
    GetNormalBoilingTemperature(s, 1, code, dev);
    EXPECT_EQ(code, "FRO");
    code = "";
    m.aP0ParFRO[1].TLo = 0;
    m.aP0ParALP[1].TLo = 0;
    m.aP0ParAHP[1].TLo = 0;
    EXPECT_EQ(GetNormalBoilingTemperature(s, 1, code, dev), 0.0);
    EXPECT_EQ(code, "");
}

// THODOS: the line through (Tb, 101.325 kPa) and (Tc, pc) in log10 p over 1/(T + 18 - 0.19 Tb), with
// Tb from the WAGNER boiling point when the database has none.
TEST_F(VaporPressureTest, ThodosThroughTheBoilingAndCriticalPoints) {
    const double Tb = 351.415;  // WAG, see above
    EXPECT_NEAR(P("THO", Tb), 101.325, 0.01);
    EXPECT_NEAR(P("THO", 514), 6137, 0.5);
    Flag err = 1;
    EXPECT_NEAR(Tsat("THO", 101.325, err), Tb, 0.002);
    EXPECT_EQ(err, kFalse);
    s.mix.aTc[1] = 0;
    EXPECT_EQ(P("THO", 400), 0.0);  // missing critical data: no value, no fault
}

// Newton on a FROST equation that has no root (a parabola in T above zero) never converges; it must
// give up rather than loop.
TEST_F(VaporPressureTest, ANonConvergingInversionGivesUp) {
    const float H = 1e-6f;
    const double lp = std::log10(101.325);
    s.mix.aP0ParFRO[1] =
        FrostRec{0, static_cast<float>(H * (1e6 + 1) + lp), 0, 273.15f, 0, 0, 0, -2000 * H, H, 2, 1, 2000};
    Flag err = 0;
    EXPECT_EQ(Tsat("FRO", 101.325, err), 0.0);
    EXPECT_EQ(err, kTrue);
}

// A FROST equation whose vapour pressure never exceeds 0.0015 kPa has no boiling temperature at 100 kPa.
// Its coefficients make Newton's steps from 300 K and from 400 K land on each other, with no curvature at
// 400 K so that the start (114 K) is drawn into that swing: only the pass limit ends the inversion.
TEST_F(VaporPressureTest, ASwingingInversionGivesUp) {
    s.mix.aP0ParFRO[1] =
        FrostRec{0, 3569.2493f, -50000, 173.15f, -1452.9142f, 0, 0, 0.93131536f, -1e-7f, 3, 1, 2000};
    test::ErwarteEndeBinnen(10, [this] {
        Flag err = 0;
        return Tsat("FRO", 100, err) == 0.0 && err == kTrue;
    });
}

}  // namespace
}  // namespace mixtherm
