#include "core/eos/ZustCalc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EosFixtures.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {
namespace {

using test::kPropane;

struct Params {
    double a, b, c, d;
};

// Propane's Peng-Robinson parameters at T.
Params PropanePR(double T) {
    ProgramState s;
    test::SetupEos(s, {kPropane}, 5);
    CalcEOSParamsAtT(s, T);
    const Array2D<double>& p = s.eos.aEOSPar;
    return {p(1, 1), p(1, 2), p(1, 3), p(1, 4)};
}

double PressureOf(double T, double v, const Params& k) {
    return kRGas * T / (v - k.b) - k.a / ((v + k.c) * (v + k.d));
}

TEST(CalcEOSVolumeRoots, RootCases) {
    // Three roots at the saturation pressure of propane at 300 K (997.668 kPa, eos_reference.py: liquid
    // 0.0867558430709 and vapour 2.03793330439 m3/kmol); one root above Tc; at 350 K and 1e6 kPa the
    // cubic's three roots are -0.129164, 0.0169214 and 0.0588392 (eos_reference.py's cubic solver), the
    // smallest below b = 0.0563131, so only the largest counts.
    struct Case {
        const char* name;
        double T, p, vStart;
        int16_t nRoots;
        double r1, r2, r3;  // 0: not checked
    } cases[] = {
        {"three roots", 300, 997.668018035979, 0, 3, 0.08675584307091594, 0, 2.037933304388331},
        {"start given", 300, 997.668018035979, 1.5, 3, 0.08675584307091594, 0, 2.037933304388331},
        {"failing start falls back to 2b", 300, 997.668018035979, 1e300, 3, 0.08675584307091594, 0,
         2.037933304388331},
        {"one root above Tc", 400, 1000, 0, 1, 0, 0, 0},
        {"smallest root below b", 350, 1e6, 0, 1, 0.05883924186745912, 0.01692139400935432,
         0.05883924186745912},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Params par = PropanePR(k.T);
        EosRoots roots{};
        int16_t nRoots = -5, iErr = -5;
        CalcEOSVolumeRoots(k.T, k.p, k.vStart, par.a, par.b, par.c, par.d, roots, nRoots, iErr);
        EXPECT_EQ(iErr, 0);
        ASSERT_EQ(nRoots, k.nRoots);
        for (int i : {1, 2, 3}) {
            const double want = i == 1 ? k.r1 : i == 2 ? k.r2 : k.r3;
            if (want != 0) {
                EXPECT_NEAR(roots[i], want, 1e-9 * std::fabs(want)) << i;
            }
        }
        if (nRoots == 3) {
            EXPECT_LT(roots[1], roots[2]);
            EXPECT_LT(roots[2], roots[3]);
        }
        for (int i = 1; i <= (nRoots == 3 ? 3 : 1); ++i)
            EXPECT_NEAR(PressureOf(k.T, roots[i], par) / k.p, 1.0, 1e-9) << i;
        if (k.nRoots == 1 && k.r2 == 0) {
            EXPECT_EQ(roots[2], 0);
            EXPECT_EQ(roots[3], 0);
        }
    }
}

TEST(CalcEOSVolumeRoots, ZeroPressureWritesNothing) {
    EosRoots roots{7, 7, 7, 7};
    int16_t nRoots = 9, iErr = 0;
    CalcEOSVolumeRoots(300, 0, 0, 1, 0.1, 0, 0.1, roots, nRoots, iErr);
    EXPECT_EQ(iErr, -1);
    EXPECT_EQ(nRoots, 9);
    EXPECT_EQ(roots, (EosRoots{7, 7, 7, 7}));
}

TEST(CalcEOSVolumeRoots, NoParametersGiveTheIdealGasAndAGivenStartExcludesRTOverP) {
    // a = b = c = d = 0: v^2 (v - RT/p) = 0.
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    const double T = 300, p = 100;
    CalcEOSVolumeRoots(T, p, 0, 0, 0, 0, 0, roots, nRoots, iErr);
    EXPECT_EQ(iErr, 0);
    ASSERT_EQ(nRoots, 3);
    EXPECT_EQ(roots[1], 0);
    EXPECT_EQ(roots[2], 0);
    EXPECT_DOUBLE_EQ(roots[3], kRGas * T / p);
    int16_t phiErr = 5;
    EXPECT_DOUBLE_EQ(CalcPhiKompEOS(T, p, roots[3], 6, 0, 0, 0, 0, 0, 0, 0, 0, phiErr), 1.0);
    EXPECT_EQ(phiErr, 0);

    // A start that diverges, then 2b = 0 where f' = 0: both starts fail although R T/p would converge.
    CalcEOSVolumeRoots(T, p, 1e300, 0, 0, 0, 0, roots, nRoots, iErr);
    EXPECT_EQ(iErr, -1);
    EXPECT_EQ(nRoots, 0);
}

TEST(CalcEOSVolumeRoots, ADoubleRootCountsAsThree) {
    // v^3 - 5 v^2 + 8 v - 4 = (v - 1)(v - 2)^2: c = d = 0, p = 1, R T = 4.5, b = 0.5, a = 8; the start 1
    // is the simple root exactly, so the deflated quadratic has the discriminant 0.
    const double T = 4.5 / kRGas;
    ASSERT_EQ(kRGas * T, 4.5);
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    CalcEOSVolumeRoots(T, 1, 1, 8, 0.5, 0, 0, roots, nRoots, iErr);
    EXPECT_EQ(iErr, 0);
    ASSERT_EQ(nRoots, 3);
    EXPECT_EQ(roots[1], 1);
    EXPECT_EQ(roots[2], 2);
    EXPECT_EQ(roots[3], 2);
}

TEST(CalcPhiKompEOS, PureComponentAtSaturation) {
    // At the saturation pressure both phases have the same fugacity coefficient (eos_reference.py:
    // Peng-Robinson 0.8424673423881 at 997.668018 kPa, 300 K).
    const double T = 300, p = 997.668018035979;
    const Params par = PropanePR(T);
    EosRoots roots{};
    int16_t nRoots = 0, iErr = 0;
    CalcEOSVolumeRoots(T, p, 0, par.a, par.b, par.c, par.d, roots, nRoots, iErr);
    ASSERT_EQ(nRoots, 3);
    int16_t errL = 5, errV = 5;
    const double phiL = CalcPhiKompEOS(T, p, roots[1], 5, par.a, par.b, par.c, par.d, 0, 0, 0, 0, errL);
    const double phiV = CalcPhiKompEOS(T, p, roots[3], 5, par.a, par.b, par.c, par.d, 0, 0, 0, 0, errV);
    EXPECT_EQ(errL, 0);
    EXPECT_EQ(errV, 0);
    EXPECT_NEAR(phiL, 0.8424673423881, 1e-9);
    EXPECT_NEAR(phiV, 0.8424673423881, 1e-9);
}

TEST(CalcPhiKompEOS, VanDerWaalsFormIsTheLimitOfTheGeneralForm) {
    // c = d is the limit of the general form: c and d split by +-1e-5 around 0.01, with the same partial
    // quantities, give the same phi to the order of the split squared.
    const double T = 300, p = 1000, a = 500, b = 0.05, v = 2.0, c0 = 0.01, eps = 1e-5;
    int16_t e1 = 0, e2 = 0;
    const double phi6 = CalcPhiKompEOS(T, p, v, 6, a, b, c0, c0, 30, 0.01, 0.003, 0.003, e1);
    const double phiGeneral =
        CalcPhiKompEOS(T, p, v, 4, a, b, c0 - eps, c0 + eps, 30, 0.01, 0.003, 0.003, e2);
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 0);
    EXPECT_NEAR(phi6, phiGeneral, 1e-9);
}

TEST(CalcPhiKompEOS, FaultsFailTheCoefficient) {
    // Each case is no fugacity coefficient; the caller must see the failure instead of phi = 1.
    struct Case {
        const char* name;
        double T, v;
        int iEOS;
        double a, b, c, d, aBar, bBar;
    } cases[] = {
        {"general form: exponent 801 overflows", 300, 1.0, 5, 0, 0.5, -0.2, 1.2, 0, 400},
        {"van der Waals form overflows", 300, 1.0, 6, 0, 0.5, 0, 0, 0, 400},
        {"volume below b", 300, 0.04, 5, 500, 0.05, -0.02, 0.12, 0, 0},
        {"c = d under the general form", 300, 2.0, 5, 500, 0.05, 0, 0, 0, 0},
        {"T = 0", 0, 2.0, 5, 500, 0.05, -0.02, 0.12, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int16_t iErr = 0;
        EXPECT_EQ(CalcPhiKompEOS(k.T, 1000, k.v, k.iEOS, k.a, k.b, k.c, k.d, k.aBar, k.bBar, 0, 0, iErr), 0);
        EXPECT_EQ(iErr, -1);
    }
}

}  // namespace
}  // namespace mixtherm
