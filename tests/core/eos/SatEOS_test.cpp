#include "core/eos/SatEOS.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::kPropane;

// Propane, Tc 369.83 K, pc 4248 kPa, omega 0.1523 (single precision), 300 K. eos_reference.py solves
// phi_L = phi_V of the textbook Z-form (no equal-area rule): Soave-Redlich-Kwong 1008.9149992848 kPa
// with v_L = 0.0984437503902 and v_V = 2.03517740003 m3/kmol; Peng-Robinson 997.668018036 kPa with
// v_L = 0.0867558430709 and v_V = 2.03793330439 m3/kmol.
struct SatCase {
    int eos;
    double p, vL, vV;
};
constexpr SatCase kSat300[] = {
    {4, 1008.9149992847642, 0.09844375039015532, 2.035177400028064},
    {5, 997.668018035979, 0.08675584307091594, 2.037933304388331},
};

double SatPressure(ProgramState& s, double T, double pStart, double& F) {
    CalcEOSParamsAtT(s, T);
    const Array2D<double>& k = s.eos.aEOSPar;
    return CalcSatPressureEOS(s, 1, T, pStart, k(1, 1), k(1, 2), k(1, 3), k(1, 4), F);
}

TEST(CalcSatPressureEOS, PropaneAt300K) {
    for (const SatCase& c : kSat300) {
        SCOPED_TRACE(c.eos);
        ProgramState s;
        test::SetupEos(s, {kPropane}, c.eos);
        double F = 9;
        const double p = SatPressure(s, 300, 0, F);
        EXPECT_NEAR(p, c.p, 1e-4 * c.p);
        EXPECT_LT(std::fabs(F), 1e-5);
        // The last roots were those of the saturation state: liquid, middle, vapour.
        EXPECT_NEAR(s.eos.aEosRoots[1], c.vL, 1e-4 * c.vL);
        EXPECT_NEAR(s.eos.aEosRoots[3], c.vV, 1e-4 * c.vV);
        // Another start, and a start below 1e-5 kPa (which means none), end at the same pressure.
        for (double start : {500.0, 1e-6})
            EXPECT_NEAR(SatPressure(s, 300, start, F), c.p, 1e-4 * c.p) << start;
    }
}

TEST(CalcSatPressureEOS, NoSaturationAtOrAboveTcOrWithoutARoot) {
    ProgramState s;
    test::SetupEos(s, {kPropane}, 5);
    double F = 9;
    // 369.83 K rounds to the stored Tc; 369.8300001 too.
    for (double T : {369.83, 369.8300001, 400.0}) {
        CalcEOSParamsAtT(s, T);
        const Array2D<double>& k = s.eos.aEOSPar;
        EXPECT_EQ(CalcSatPressureEOS(s, 1, T, 0, k(1, 1), k(1, 2), k(1, 3), k(1, 4), F), 0) << T;
        EXPECT_EQ(F, 9);
    }
    // A covolume above every root: the liquid root is meaningless.
    CalcEOSParamsAtT(s, 300);
    EXPECT_EQ(CalcSatPressureEOS(s, 1, 300, 0, s.eos.aEOSPar(1, 1), 10, 0, 10, F), 0);
    // A component the mixture does not have.
    EXPECT_EQ(CalcSatPressureEOS(s, 2, 300, 0, s.eos.aEOSPar(1, 1), 0.05, 0, 0.05, F), 0);
}

TEST(CalcSatVolumesEOS, CoexistingVolumes) {
    for (const SatCase& c : kSat300) {
        SCOPED_TRACE(c.eos);
        ProgramState s;
        test::SetupEos(s, {kPropane}, c.eos);
        EosRoots roots{};
        int16_t iErr = 0;
        const double p = CalcSatVolumesEOS(s, 1, 300, 0, roots, iErr);
        EXPECT_EQ(iErr, 0);
        EXPECT_NEAR(p, c.p, 1e-4 * c.p);
        EXPECT_NEAR(roots[1], c.vL, 1e-4 * c.vL);
        EXPECT_NEAR(roots[3], c.vV, 1e-4 * c.vV);
        // Both volumes lie on the isotherm at p, and the two phases have one fugacity.
        const Array2D<double>& k = s.eos.aEOSPar;
        const double a = k(1, 1), b = k(1, 2), cc = k(1, 3), d = k(1, 4);
        for (int r : {1, 3}) {
            const double v = roots[r];
            EXPECT_NEAR(kRGas * 300 / (v - b) - a / ((v + cc) * (v + d)), p, 1e-8 * p) << r;
        }
        int16_t e1 = 0, e2 = 0;
        const double phiL = CalcPhiKompEOS(300, p, roots[1], c.eos, a, b, cc, d, 0, 0, 0, 0, e1);
        const double phiV = CalcPhiKompEOS(300, p, roots[3], c.eos, a, b, cc, d, 0, 0, 0, 0, e2);
        EXPECT_NEAR(phiL / phiV, 1.0, 1e-5);
        // A start from the component's vapour-pressure equation gives the same state.
        EosRoots again{};
        EXPECT_NEAR(CalcSatVolumesEOS(s, 1, 300, 1000, again, iErr), c.p, 1e-4 * c.p);
        EXPECT_EQ(iErr, 0);
    }
}

TEST(CalcSatVolumesEOS, CriticalPointAndAbove) {
    ProgramState s;
    test::SetupEos(s, {kPropane}, 5);
    EosRoots roots{};
    int16_t iErr = 0;
    // At Tc both volumes are the critical volume of the equation of state: both densities are aRhocEOS.
    EXPECT_EQ(CalcSatVolumesEOS(s, 1, 369.83, 0, roots, iErr), kPropane.pc);
    EXPECT_EQ(iErr, 0);
    EXPECT_NEAR(kPropane.M / roots[1], s.model.aRhocEOS[1], 1e-9);
    EXPECT_EQ(roots[3], roots[1]);
    EXPECT_EQ(CalcSatVolumesEOS(s, 1, 380, 0, roots, iErr), 0);
    EXPECT_EQ(iErr, -1);
}

TEST(CalcSatTemperatureEOS, InvertsTheSaturationPressure) {
    // Secant branch (p/pc >= 0.02): the saturation pressures of 300 K give 300 K back; the iteration stops
    // at |F| < 5e-5, some thousandths of a kelvin. Low-pressure march (p/pc < 0.02): Peng-Robinson at
    // 50 kPa, eos_reference.py 215.980467828 K by bisection on phi_L = phi_V; the march stops once its
    // step is below 5e-4 K after a reversal, or |F| < 2e-4.
    struct Case {
        int eos;
        double p, T, tol;
    } cases[] = {
        {4, 1008.9149992847642, 300, 2e-3},
        {5, 997.668018035979, 300, 2e-3},
        {5, 50, 215.98046782785798, 1e-2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        ProgramState s;
        test::SetupEos(s, {kPropane}, c.eos);
        for (double start : {0.0, 280.0}) {
            if (c.p < 0.02 * kPropane.pc && start != 0) continue;
            double F = 9;
            EXPECT_NEAR(CalcSatTemperatureEOS(s, 1, c.p, F, start), c.T, c.tol) << start;
            EXPECT_LT(std::fabs(F), 2e-4);
        }
    }
}

TEST(CalcSatTemperatureEOS, NoSaturationAtOrAboveThePressureOfTheCriticalPoint) {
    ProgramState s;
    test::SetupEos(s, {kPropane}, 5);
    double F = 9;
    EXPECT_EQ(CalcSatTemperatureEOS(s, 1, 4248, F, 0), 0);
    EXPECT_EQ(F, 0);
    EXPECT_EQ(CalcSatTemperatureEOS(s, 1, 5000, F, 0), 0);
}

// A critical point at or below 0 K (a database entry typed as -5 K) has no vapour-pressure curve. The
// low-pressure march started at Tc and shrank its step without end while T stayed below 0 K.
TEST(CalcSatTemperatureEOS, NoSaturationWithoutAPositiveCriticalPoint) {
    struct Case {
        float Tc, pc;
        double p;
    } cases[] = {{-5, 7, 0.1}, {-5, 7, 1}, {0, 7, 0.1}, {-5, 7, 0}, {300, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tc << " K, " << c.pc << " kPa, p " << c.p);
        ProgramState s;
        test::SetupEos(s, {kPropane}, 5);
        s.mix.aTc[1] = c.Tc;
        s.mix.aPc[1] = c.pc;
        double F = 9;
        EXPECT_EQ(CalcSatTemperatureEOS(s, 1, c.p, F, 0), 0);
        EXPECT_EQ(CalcSatTemperatureEOS(s, 1, c.p, F, 250), 0);
    }
}

TEST(CalcEqualAreaResidual, SignsAndFaults) {
    ProgramState s;
    test::SetupEos(s, {kPropane}, 5);
    CalcEOSParamsAtT(s, 300);
    const Array2D<double>& k = s.eos.aEOSPar;
    const double a = k(1, 1), b = k(1, 2), c = k(1, 3), d = k(1, 4);
    // Below the saturation pressure the area above the pressure is the larger: F > 0; above it F < 0.
    for (double p : {900.0, 1100.0}) {
        int16_t nRoots = 0, iErr = 0;
        CalcEOSVolumeRoots(300, p, 0, a, b, c, d, s.eos.aEosRoots, nRoots, iErr);
        ASSERT_EQ(nRoots, 3);
        int16_t err = 5;
        const double F = CalcEqualAreaResidual(s, 300, p, a, b, c, d, err);
        EXPECT_EQ(err, 5);
        EXPECT_EQ(F > 0, p < 997.668) << p;
        EXPECT_LT(std::fabs(F), 1.0);
    }
    // Three equal volumes enclose no area: F = 0.
    s.eos.aEosRoots = {0, 0.2, 0.2, 0.2};
    int16_t err = 5;
    EXPECT_EQ(CalcEqualAreaResidual(s, 300, 1000, a, b, c, d, err), 0);
    EXPECT_EQ(err, 5);
    // A liquid volume below b has no logarithm.
    s.eos.aEosRoots = {0, 0.5 * b, 0.2, 2.0};
    EXPECT_EQ(CalcEqualAreaResidual(s, 300, 1000, a, b, c, d, err), 0);
    EXPECT_EQ(err, -1);
}

}  // namespace
}  // namespace mixtherm
