/*
 * Checks the pure-component constants that cubic equations of state need, and their temperature
 * functions, against textbook figures, analytic identities and numerical derivatives, with propane
 * as the substance. SetupEos fills a fresh ProgramState for one equation code and returns the
 * error code, leaving the constants per component in s.model. CalcEOSParamsAtT then turns them
 * into the a, b, c, d row of s.eos.aEOSPar at a temperature, and CalcEOSParamsDerivT adds the
 * first and second temperature derivatives. The tests call the two in that order, and a later call
 * overwrites the same tables, so values to be compared are copied out first.
 */
#include "core/eos/ZUSTPar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::kPropane;
using test::SetupEos;

// p of the general cubic, for checks by the equation itself.
double PressureOfConstants(double T, double v, double a, double b, double c, double d) {
    // The repulsive term has a pole at v = b, so v has to stay above the covolume. The critical
    // volumes used below do: for Peng-Robinson 0.3074 / 0.0778 gives about 3.95 b.
    return kRGas * T / (v - b) - a / ((v + c) * (v + d));
}

TEST(CalcEOSConst, ConstantsOfEachEquation) {
    // Omega values as the textbooks give them; Zc is the value the program stores for the critical volume.
    struct Case {
        int code;
        double omegaA, omegaB, tcPowerA;  // a_c = omegaA R^2 Tc^tcPowerA / pc
        double cOverB, dOverB, Zc;
        int16_t alphaForm;
        double m;  // expected aEosM for propane
    } cases[] = {
        {3, 0.42748023354, 0.08664034996, 2.5, 0.0, 1.0, 1.0 / 3.0, 1, -0.5},
        {4, 0.42748023354, 0.08664034996, 2.0, 0.0, 1.0, 1.0 / 3.0, 2, 0},
        {5, 0.45723552892, 0.07779607390, 2.0, 1.0 - std::sqrt(2.0), 1.0 + std::sqrt(2.0), 0.3074, 2, 0},
        {6, 27.0 / 64.0, 1.0 / 8.0, 2.0, 0.0, 0.0, 3.0 / 8.0, 1, 0},
    };
    const double Tc = kPropane.Tc, pc = kPropane.pc, w = kPropane.omega;
    // Rows 1 and 2 are codes 4 and 5, so reordering the table breaks these two lines. Their m is
    // the Soave slope and depends on omega: 0.1523 gives about 0.7156 and 0.6033. The -0.5 of code
    // 3 is instead the exponent of T in the power law, and the 0 of code 6 makes a constant.
    cases[1].m = 0.48 + 1.574 * w - 0.176 * w * w;
    cases[2].m = 0.37464 + 1.54226 * w - 0.26992 * w * w;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        ProgramState s;
        ASSERT_EQ(SetupEos(s, {kPropane}, k.code), 0);
        const ModelData& m = s.model;
        // Scaling back to the dimensionless Omega lets one absolute tolerance serve all four
        // equations, although a itself has other units for code 3 (Tc^2.5).
        EXPECT_NEAR(m.aEosA[1] * pc / (kRGas * kRGas * std::pow(Tc, k.tcPowerA)), k.omegaA, 1e-10);
        EXPECT_NEAR(m.aEosB[1] * pc / (kRGas * Tc), k.omegaB, 1e-10);
        EXPECT_NEAR(m.aEosC[1], k.cOverB * m.aEosB[1], 1e-15);
        EXPECT_NEAR(m.aEosD[1], k.dOverB * m.aEosB[1], 1e-15);
        EXPECT_NEAR(m.aEosM[1], k.m, 1e-12);
        EXPECT_EQ(s.eos.iAlphaForm, k.alphaForm);
        // The tolerance is tight enough to tell the rounded 0.3074 from the exact (1 -
        // 0.0777960739) / 3 = 0.3074013; for propane the two volumes differ by about 1e-6 m3/kmol.
        EXPECT_NEAR(m.aVcEOS[1], k.Zc * kRGas * Tc / pc, 1e-14);
        EXPECT_NEAR(m.aRhocEOS[1], static_cast<double>(kPropane.M) / m.aVcEOS[1], 1e-9);
    }
}

TEST(CalcEOSConst, Peng_RobinsonFormsAndTheCriticalPoint) {
    // c + d = 2b and c d = -b^2; at (Tc, pc) the isotherm has its inflection with zero slope at the
    // textbook critical volume Zc R Tc/pc: Zc = (1 - Omega_b)/3 (triple root of the Z-cubic), 1/3 for
    // Redlich-Kwong and Soave, 3/8 for van der Waals.
    ProgramState s;
    ASSERT_EQ(SetupEos(s, {kPropane}, 5), 0);
    const double b = s.model.aEosB[1], c = s.model.aEosC[1], d = s.model.aEosD[1];
    // With c = (1 - sqrt 2) b and d = (1 + sqrt 2) b the roots cancel in the sum, and the product
    // is (1 - 2) b^2.
    EXPECT_NEAR(c + d, 2 * b, 1e-15);
    EXPECT_NEAR(c * d, -b * b, 1e-16);

    struct Case {
        int code;
        double Zc;
    } cases[] = {{3, 1.0 / 3.0}, {4, 1.0 / 3.0}, {5, (1.0 - 0.07779607390) / 3.0}, {6, 3.0 / 8.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        ProgramState t;
        ASSERT_EQ(SetupEos(t, {kPropane}, k.code), 0);
        const double Tc = kPropane.Tc, pc = kPropane.pc;
        // The parameters must be evaluated at Tc before the lambda is used, because it reads them
        // through a reference to t's table.
        CalcEOSParamsAtT(t, Tc);
        const Array2D<double>& par = t.eos.aEOSPar;
        auto p = [&](double v) {
            return PressureOfConstants(Tc, v, par(1, 1), par(1, 2), par(1, 3), par(1, 4));
        };
        const double vc = k.Zc * kRGas * Tc / pc, h = 1e-3 * vc;
        EXPECT_NEAR(p(vc) / pc, 1.0, 1e-9);
        // The central differences carry a truncation of order (h/vc)^2 = 1e-6.
        EXPECT_NEAR((p(vc + h) - p(vc - h)) / (2 * h) * vc / pc, 0.0, 1e-5);
        // Dividing by h^2 magnifies rounding to about 1e-16 / 1e-6 = 1e-10 in relative terms, so a
        // much smaller h would spoil this check before it improved the truncation.
        EXPECT_NEAR((p(vc + h) - 2 * p(vc) + p(vc - h)) / (h * h) * vc * vc / pc, 0.0, 1e-4);
    }
}

TEST(CalcEOSConst, CodesWithoutConstantsLeaveEverythingAlone) {
    for (int code : {0, 1, 2, 7}) {
        SCOPED_TRACE(code);
        ProgramState s;
        // A preset value that differs from the default shows that these codes do not write the
        // form at all.
        s.eos.iAlphaForm = 2;
        ASSERT_EQ(SetupEos(s, {kPropane, kPropane}, code), 0);
        for (int i = 1; i <= 2; ++i)
            for (double v : {s.model.aEosA[i], s.model.aEosB[i], s.model.aEosC[i], s.model.aEosD[i],
                             s.model.aEosM[i], s.model.aVcEOS[i]})
                EXPECT_EQ(v, 0.0);
        EXPECT_EQ(s.eos.iAlphaForm, 2);
    }
}

TEST(CalcEOSConst, AFailingComponentStopsTheLoop) {
    ProgramState s;
    test::Substance noPc = kPropane;
    noPc.pc = 0;
    // The faulty component sits in the middle: the third one is valid, so its zeros below prove
    // that the loop ends at the fault and does not merely skip it.
    EXPECT_EQ(SetupEos(s, {kPropane, noPc, kPropane}, 5), 1);
    // Constants finished before the fault stay in place; nothing is rolled back.
    EXPECT_GT(s.model.aEosA[1], 0);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(s.model.aEosA[i], 0);
        EXPECT_EQ(s.model.aEosB[i], 0);
        EXPECT_EQ(s.model.aVcEOS[i], 0);
    }

    // A negative Tc has no Tc^2.5 (Redlich-Kwong).
    test::Substance negative = kPropane;
    // The square of -300 exists, so only the power 2.5 of code 3 turns this value into a fault.
    negative.Tc = -300;
    EXPECT_EQ(SetupEos(s, {negative}, 3), 1);
}

TEST(CalcEOSConst, ACriticalVolumeOfZeroKeepsTheCriticalDensity) {
    ProgramState s;
    test::Substance noTc = kPropane;
    noTc.Tc = 0;
    SetupEos(s, {noTc}, 4);
    // With Tc = 0 the critical volume R Tc/pc is 0 and M / vc would divide by zero. The marker 123
    // shows that the density is left as it was, and it is set after the setup so that it is in
    // place when CalcEOSConst runs.
    s.model.aRhocEOS[1] = 123;
    int16_t iErr = 9;
    CalcEOSConst(s, 5, iErr);
    EXPECT_EQ(iErr, 0);
    EXPECT_EQ(s.model.aVcEOS[1], 0);
    EXPECT_EQ(s.model.aRhocEOS[1], 123);
}

TEST(CalcEOSParamsAtT, TemperatureFunctionsAtTc) {
    // Soave form: a(Tc) = a_c and da/dT = -m a_c/Tc. Power law of Redlich-Kwong: a = a_c/sqrt(T),
    // da/dT = -a/(2T), d2a/dT2 = 3a/(4T^2). Van der Waals: a = a_c at every T.
    for (int code : {3, 4, 5, 6}) {
        SCOPED_TRACE(code);
        ProgramState s;
        SetupEos(s, {kPropane}, code);
        const double Tc = kPropane.Tc, ac = s.model.aEosA[1], m = s.model.aEosM[1];
        CalcEOSParamsAtT(s, Tc);
        CalcEOSParamsDerivT(s, Tc);
        const double a = s.eos.aEOSPar(1, 1), da = s.eos.aEOSParDT(1, 1), d2a = s.eos.aEOSParDT2(1, 1);
        switch (code) {
            case 3:
                EXPECT_NEAR(a, ac / std::sqrt(Tc), 1e-12 * a);
                EXPECT_NEAR(da, -a / (2 * Tc), 1e-12 * std::fabs(da));
                EXPECT_NEAR(d2a, 3 * a / (4 * Tc * Tc), 1e-12 * d2a);
                break;
            case 4:
            // At Tc the Soave bracket 1 + m (1 - sqrt(T/Tc)) is exactly 1, which leaves only a_c
            // and the slope of the square root.
            case 5:
                EXPECT_NEAR(a, ac, 1e-12 * a);
                EXPECT_NEAR(da, -m * ac / Tc, 1e-12 * std::fabs(da));
                break;
            case 6:
                EXPECT_EQ(a, ac);
                EXPECT_EQ(da, 0);
                EXPECT_EQ(d2a, 0);
                break;
        }
        EXPECT_EQ(s.eos.aEOSPar(1, 2), s.model.aEosB[1]);
        EXPECT_EQ(s.eos.aEOSPar(1, 3), s.model.aEosC[1]);
        EXPECT_EQ(s.eos.aEOSPar(1, 4), s.model.aEosD[1]);
    }
}

TEST(CalcEOSParamsDerivT, AgreesWithNumericalDerivatives) {
    for (int code : {3, 4, 5}) {
        SCOPED_TRACE(code);
        ProgramState s;
        SetupEos(s, {kPropane}, code);
        const double T = 300, h = 1e-3;
        struct Values {
            double a, da, d2a;
        };
        // Returns copies, since each call overwrites the same table cells.
        auto at = [&](double t) {
            CalcEOSParamsAtT(s, t);
            CalcEOSParamsDerivT(s, t);
            return Values{s.eos.aEOSPar(1, 1), s.eos.aEOSParDT(1, 1), s.eos.aEOSParDT2(1, 1)};
        };
        const Values up = at(T + h), down = at(T - h), mid = at(T);
        EXPECT_NEAR(mid.da, (up.a - down.a) / (2 * h), 1e-8 * std::fabs(mid.da));
        // The second derivative is checked against differences of the analytic first one. A second
        // difference of a itself would carry rounding of about 1e-16 (T/h)^2 = 1e-5, far above the
        // tolerance of 1e-8.
        EXPECT_NEAR(mid.d2a, (up.da - down.da) / (2 * h), 1e-8 * std::fabs(mid.d2a));
    }
}

TEST(CalcEOSParamsAtT, TinyTemperaturesChangeNothingAndColumnZeroStaysUntouched) {
    ProgramState s;
    SetupEos(s, {kPropane}, 5);
    CalcEOSParamsAtT(s, 300);
    const double a300 = s.eos.aEOSPar(1, 1);
    // NaN compares false with every number, so a guard written only as "T below the limit" would
    // let it through.
    for (double T : {0.0, 1e-7, std::nan("")}) {
        CalcEOSParamsAtT(s, T);
        EXPECT_EQ(s.eos.aEOSPar(1, 1), a300);
    }
    // The marker 7 shows which cells get written: those with first index 0 must keep it, while b,
    // c and d of component 1 must become 0 because they do not depend on temperature.
    for (int k = 0; k <= 4; ++k) s.eos.aEOSParDT(0, k) = s.eos.aEOSParDT2(0, k) = 7;
    for (int k = 2; k <= 4; ++k) s.eos.aEOSParDT(1, k) = s.eos.aEOSParDT2(1, k) = 7;
    CalcEOSParamsDerivT(s, 300);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(s.eos.aEOSParDT(1, k), 0);
        EXPECT_EQ(s.eos.aEOSParDT2(1, k), 0);
    }
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(s.eos.aEOSParDT(0, k), 7);
}

TEST(DimEOSArrays, ClearTheTablesButNotTheCriticalVolumes) {
    ProgramState s;
    SetupEos(s, {kPropane, kPropane}, 5);
    CalcEOSParamsAtT(s, 300);
    // Needs a non-zero entry, otherwise the clearing of the binary table could not be seen.
    s.eos.aKijA(1, 2) = 0.1;
    const double vc = s.model.aVcEOS[1];
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    EXPECT_EQ(s.model.aEosA[1], 0);
    EXPECT_EQ(s.eos.aEOSPar(1, 1), 0);
    EXPECT_EQ(s.eos.aEOSPar.UBound1(), 2);
    EXPECT_EQ(s.eos.aEOSPar.UBound2(), 4);
    EXPECT_EQ(s.eos.aKijA(1, 2), 0);
    EXPECT_EQ(s.eos.aGEMixGDT2.UBound(), 2);
    // The critical volume has to survive, so code that clears the tables can still rely on it.
    EXPECT_EQ(s.model.aVcEOS[1], vc);
}

}  // namespace
}  // namespace mixtherm
