// Residual functions from the equation of state: against the textbook departure functions of
// tests/thermo/eos/eos_reference.py (analytic in Z, a' of the mixture by the complex step), against the
// ideal-gas limit, and the T-derivatives of ln phi against difference quotients at constant pressure.
#include "core/eos/ResidualEOS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/eos/BinaryTerms.h"
#include "core/eos/MixEOSParams.h"
#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"
#include "support/EosFixtures.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::kButane;
using test::kMethane;
using test::kPropane;

using test::kR;

// Methane (1) / n-butane (2) with the van der Waals rule and k12 = 0.0133 + 1e-5 (T - 273.15).
void SetupMethaneButane(ProgramState& s, int eos) {
    ASSERT_EQ(test::SetupEos(s, {kMethane, kButane}, eos), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = static_cast<int16_t>(eos);
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = static_cast<int16_t>(eos == kEosSRK ? 10 : 11);
    test::SetParValue(s, s.model.iParSet, 1, 1, 2, 0.0133);
    test::SetParValue(s, s.model.iParSet, 2, 1, 2, 1e-5);
}

// Acetone (1) / water (2), Peng-Robinson, GE rule `rule` with `model` (set 6 NRTL, set 8 UNIQUAC), the
// reference's parameters.
void SetupAcetoneWaterGE(ProgramState& s, int rule, int model) {
    ASSERT_EQ(test::SetupAcetoneWater(s, kEosPR), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = kEosPR;
    s.model.iMixRule = static_cast<int16_t>(rule);
    s.model.iGEMixRuleModell = static_cast<int16_t>(model);
    s.model.iParSet = static_cast<int16_t>(model == kGEMixNRTL ? 6 : 8);
    if (model == kGEMixNRTL)
        test::SetGEPair(s, 6, 1, 2, {{409.6917, 0.8, 0}, {666.7522, 0, 1e-3}, {0.5663, 0, 0}});
    else
        test::SetGEPair(s, 8, 1, 2, {{351.6482, 0, 0}, {-55.5467, -0.3, 0}, {0, 0, 0}});
}

struct ResidualExcess {
    double r = 7, s = 7, g = 7, h = 7;
    int16_t err = 5;
};

ResidualExcess ExcessAt(ProgramState& st, double T, double p, const std::vector<double>& x) {
    ResidualExcess e;
    e.err = CalcEOSExcessFunctions(st, T, p, x, e.r, e.s, e.g, e.h);
    return e;
}

void ExpectRel(double got, double want, double rel) {
    EXPECT_NEAR(got, want, rel * std::fabs(want));
}

TEST(CalcEOSExcessFunctions, AgainstTheTextbookDepartureFunctions) {
    struct Case {
        const char* name;
        int eos, rule;
        double T, p, x1;
        double r, s, g, h;
    } cases[] = {
        {"SRK, van der Waals rule", 4, kMixVdWGeom, 310, 3000, 0.15, -46.63495847731365, -3.174583428877007,
         -3948.7432319132968, -265.4069024535311},
        {"PR, van der Waals rule", 5, kMixVdWGeom, 310, 3000, 0.15, -45.92962758582279, -3.262518381106709,
         -4013.358317081422, -298.61281208836954},
        {"PR, p -> 0 rule with NRTL", 5, kMixGEZero, 330, 101.325, 0.3, -111.73706913423479,
         -1.5234881302062604, -2508.0110130388202, 616.9115541929132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s;
        if (c.rule == kMixVdWGeom)
            SetupMethaneButane(s, c.eos);
        else
            SetupAcetoneWaterGE(s, c.rule, kGEMixNRTL);
        const ResidualExcess e = ExcessAt(s, c.T, c.p, {0, c.x1, 1 - c.x1});
        ASSERT_EQ(e.err, 0);
        // The liquid near normal pressure sits on a steep branch where the root search (|dv/v| <= 1e-6)
        // leaves ln phi uncertain by some 1e-6 absolute, a few 1e-6 of these sums.
        const double rel = c.p < 1000 ? 2e-5 : 1e-6;
        ExpectRel(e.r, c.r, rel);
        ExpectRel(e.s, c.s, rel);
        ExpectRel(e.g, c.g, rel);
        ExpectRel(e.h, c.h, rel);
    }
}

TEST(CalcLnPhiEOS, PureComponentResidualsAgainstTheTextbook) {
    // Methane and n-butane alone at 310 K, 3000 kPa, smallest root: S (J/(mol K)), H, G (J/mol).
    struct Case {
        int eos, i;
        double S, H, G;
    } cases[] = {
        {4, 1, -1.1501619913122356, -466.3077985691621, -109.75758126236906},
        {4, 2, -50.92688323498801, -21259.090926637207, -5471.757123790923},
        {5, 1, -1.1777386410169202, -511.4243579899885, -146.32537927474323},
        {5, 2, -49.98876283360417, -21030.84282694073, -5534.326348523438},
    };
    const double T = 310, p = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "eos " << c.eos << " component " << c.i);
        ProgramState s;
        SetupMethaneButane(s, c.eos);
        CalcEOSParamsAtT(s, T);
        const Array2D<double>& par = s.eos.aEOSPar;
        const double a = par(c.i, 1), b = par(c.i, 2), cc = par(c.i, 3), d = par(c.i, 4);
        EosRoots roots{};
        int16_t nRoots = 0, iErr = 0;
        CalcEOSVolumeRoots(T, p, 0, a, b, cc, d, roots, nRoots, iErr);
        ASSERT_EQ(iErr, 0);
        std::vector<double> unit{0, 0, 0};
        unit[static_cast<size_t>(c.i)] = 1;
        EosState& e = s.eos;
        e.aEosLnPhi.Dim(2, 2);
        ASSERT_EQ(
            CalcLnPhiEOS(s, c.i, 0, T, p, roots[1], unit, a, b, cc, d, e.aEosPVT, e.aEosPVT2, e.aEosLnPhi),
            0);
        const double L0 = e.aEosLnPhi(c.i, 0, 0), L1 = e.aEosLnPhi(c.i, 0, 1);
        ExpectRel(-kR * (L0 + T * L1), c.S, 1e-6);
        ExpectRel(-kR * T * T * L1, c.H, 1e-6);
        ExpectRel(kR * T * L0, c.G, 1e-6);
        EXPECT_EQ(e.aEosPVT(c.i, 0, 0), 0);
    }
}

TEST(CalcEOSExcessFunctions, IdealGasLimit) {
    // Above every critical temperature and at 1e-6 kPa every residual function is of the order B p.
    ProgramState vdw, ge;
    ASSERT_EQ(test::SetupEos(vdw, {kMethane, kPropane}, kEosPR), 0);
    vdw.model.iCEOS = kEosPR;
    vdw.model.iMixRule = kMixVdWGeom;
    vdw.model.iParSet = 11;
    SetupAcetoneWaterGE(ge, kMixGEZero, kGEMixUNIQUAC);
    for (ProgramState* s : {&vdw, &ge}) {
        const double T = s == &vdw ? 400 : 700;
        const ResidualExcess e = ExcessAt(*s, T, 1e-6, {0, 0.4, 0.6});
        ASSERT_EQ(e.err, 0);
        EXPECT_LT(std::fabs(e.r), 1e-8);
        EXPECT_LT(std::fabs(e.s), 1e-8);
        EXPECT_LT(std::fabs(e.g), 1e-5);
        EXPECT_LT(std::fabs(e.h), 1e-5);
        for (int i = 1; i <= 2; ++i)
            for (int k = 0; k <= 1; ++k) EXPECT_LT(std::fabs(s->eos.aEosLnPhi(i, 0, k)), 1e-8);
    }
}

// ln phi of the fluid x on its smallest root at (T, p) and the requested entry of the call.
struct LnPhiProbe {
    ProgramState& s;
    std::vector<double> x;
    double p;
    double At(double T, int entry, double* v = nullptr) {
        Array2D<double> A(0, 2, 0, 1), B(0, 2, 0, 1), C(0, 2, 0, 1), D(0, 2, 0, 1);
        for (int k = 1; k <= 2; ++k) s.res.aXPhase(k, 0) = x[static_cast<size_t>(k)];
        double a = 0, b = 0, c = 0, d = 0;
        EXPECT_EQ(CalcMixEOSParams(s, 0, s.res.aXPhase, T, s.model.iCEOS, s.model.iMixRule,
                                   s.model.iGEMixRuleModell, 2, 0, a, b, c, d, A, B, C, D),
                  0);
        EosRoots roots{};
        int16_t nRoots = 0, iErr = 0;
        CalcEOSVolumeRoots(T, p, 0, a, b, c, d, roots, nRoots, iErr);
        EXPECT_EQ(iErr, 0);
        // The root search stops at |dv/v| <= 1e-6; difference quotients over 2 mK need the root itself.
        double vol = roots[1];
        for (int step = 0; step < 2; ++step) {
            const double Q = (vol + c) * (vol + d), D = vol - b;
            vol -= (kR * T / D - a / Q - p) / (-kR * T / (D * D) + a * (2 * vol + c + d) / (Q * Q));
        }
        if (v) *v = vol;
        EosState& e = s.eos;
        e.aEosLnPhi.Dim(2, 2);
        EXPECT_EQ(CalcLnPhiEOS(s, 1, 0, T, p, vol, x, a, b, c, d, e.aEosPVT, e.aEosPVT2, e.aEosLnPhi), 0);
        return e.aEosLnPhi(1, 0, entry);
    }
};

TEST(CalcLnPhiEOS, TemperatureDerivativesAtConstantPressure) {
    struct Case {
        const char* name;
        int eos;
        double T, p, x1;
    } cases[] = {
        {"PR mixture, van der Waals rule with k12(T)", kEosPR, 310, 3000, 0.15},
        {"van der Waals equation, pure (c = d)", kEosVdW, 300, 800, 1.0},
        {"SRK mixture vapour-like", kEosSRK, 310, 500, 0.7},
        {"PR, p -> 0 rule with UNIQUAC", kEosPR, 330, 101.325, 0.3},
        {"PR, p -> infinity rule with NRTL", kEosPR, 330, 101.325, 0.3},
    };
    const double h = 1e-3;
    for (int ci = 0; ci < 5; ++ci) {
        const Case& c = cases[ci];
        SCOPED_TRACE(c.name);
        ProgramState s;
        if (ci == 3)
            SetupAcetoneWaterGE(s, kMixGEZero, kGEMixUNIQUAC);
        else if (ci == 4)
            SetupAcetoneWaterGE(s, kMixGEInf, kGEMixNRTL);
        else
            SetupMethaneButane(s, c.eos);
        LnPhiProbe probe{s, {0, c.x1, 1 - c.x1}, c.p};
        for (int order : {1, 2}) {
            const double exact = probe.At(c.T, order);
            const double quotient = (probe.At(c.T + h, order - 1) - probe.At(c.T - h, order - 1)) / (2 * h);
            EXPECT_NEAR(exact, quotient, 1e-7 * (std::fabs(quotient) + 1e-3)) << "order " << order;
        }
        // The volume's derivatives along the isobar, and (dp/dv)_T and (dp/dT)_v of the surface.
        double vUp = 0, vDown = 0;
        probe.At(c.T + h, 0, &vUp);
        const double vTUp = s.eos.aEosPVT(1, 0, 4);
        probe.At(c.T - h, 0, &vDown);
        const double vTDown = s.eos.aEosPVT(1, 0, 4);
        probe.At(c.T, 0);
        const EosPhaseTable& pvt = s.eos.aEosPVT;
        EXPECT_NEAR(pvt(1, 0, 4), (vUp - vDown) / (2 * h), 1e-6 * std::fabs(pvt(1, 0, 4)));
        EXPECT_NEAR(s.eos.aEosPVT2(1, 0, 1), (vTUp - vTDown) / (2 * h),
                    1e-5 * std::fabs(s.eos.aEosPVT2(1, 0, 1)));
        EXPECT_NEAR(pvt(1, 0, 3) * pvt(1, 0, 1), 1.0, 1e-14);
        EXPECT_NEAR(pvt(1, 0, 5) * pvt(1, 0, 4), 1.0, 1e-14);
        EXPECT_EQ(pvt(1, 0, 0), 0);
        EXPECT_EQ(pvt(2, 0, 1), 0);  // only the slot of the call
    }
}

TEST(CalcEOSExcessFunctions, PureComponentAsMixtureHasNoExcess) {
    ProgramState s;
    SetupMethaneButane(s, kEosPR);
    const ResidualExcess e = ExcessAt(s, 310, 3000, {0, 1, 0});
    ASSERT_EQ(e.err, 0);
    EXPECT_NEAR(e.s, 0, 1e-9);
    EXPECT_NEAR(e.h, 0, 1e-7);
}

TEST(ResidualFunctions, FailuresLeaveTheResultsAlone) {
    ProgramState s;
    SetupMethaneButane(s, kEosPR);
    // No root at p = 0: nothing is written, and the failure is reported.
    const ResidualExcess e = ExcessAt(s, 310, 0, {0, 0.15, 0.85});
    EXPECT_EQ(e.err, -1);
    EXPECT_EQ(e.r, 7);
    EXPECT_EQ(e.s, 7);
    EXPECT_EQ(e.g, 7);
    EXPECT_EQ(e.h, 7);
    // A volume on the covolume has no ln phi: the entries of an earlier call are not passed off as results.
    CalcEOSParamsAtT(s, 310);
    const double a = s.eos.aEOSPar(2, 1), b = s.eos.aEOSPar(2, 2), c = s.eos.aEOSPar(2, 3),
                 d = s.eos.aEOSPar(2, 4);
    EosState& st = s.eos;
    st.aEosLnPhi.Dim(2, 2);
    st.aEosLnPhi(2, 0, 0) = 7;
    EXPECT_EQ(
        CalcLnPhiEOS(s, 2, 0, 310, 3000, b, {0, 0, 1}, a, b, c, d, st.aEosPVT, st.aEosPVT2, st.aEosLnPhi),
        -1);
    EXPECT_EQ(st.aEosLnPhi(2, 0, 0), 7);
    // A slot the table does not hold.
    EXPECT_EQ(
        CalcLnPhiEOS(s, 3, 0, 310, 3000, 0.1, {0, 0, 1}, a, b, c, d, st.aEosPVT, st.aEosPVT2, st.aEosLnPhi),
        -1);
    // Tables not dimensioned for the mixture (settings not applied).
    ProgramState fresh;
    fresh.mix.nKomp = 2;
    DimKomponentenArrays(fresh, 2);
    EXPECT_EQ(ExcessAt(fresh, 310, 3000, {0, 0.5, 0.5}).err, -1);
}

}  // namespace
}  // namespace mixtherm

namespace mixtherm {
namespace {

// GE from the residual functions equals R T sum x ln gamma from the implied activity coefficients, for
// liquids across the range (CO2 / propane, Peng-Robinson, k12 = 0.13, 270 K, 3000 kPa: compressed
// liquids on the smallest root).
TEST(CalcEOSExcessGibbs, EqualsRTSumXLnGamma) {
    ProgramState s;
    ASSERT_EQ(test::SetupPhiPhiPR(s, {304.21f, 7383.0f, 0.2236f, 44.01f}, {369.83f, 4248.0f, 0.1523f, 44.0956f},
                                  0.13),
              0);
    const double T = 270, p = 3000;
    for (double x2 : {0.05, 0.3, 0.5, 0.8, 0.97}) {
        const std::vector<double> x{0, 1 - x2, x2};
        double GE = 0;
        std::vector<double> lng;
        ASSERT_EQ(CalcEOSExcessGibbs(s, T, p, x, GE), 0) << x2;
        ASSERT_EQ(CalcEOSLnGamma(s, T, p, x, lng), 0) << x2;
        const double ref = kRGas * T * (x[1] * lng[1] + x[2] * lng[2]);
        EXPECT_NEAR(GE, ref, 1e-10 * std::max(1.0, std::fabs(ref))) << x2;
        EXPECT_NE(GE, 0.0) << x2;
    }
}

// Propane, Peng-Robinson (saturation pressure at 300 K 997.668 kPa, see the root cases of the cubic): a
// liquid above its saturation pressure and a metastable one just below it; near the critical temperature
// the isotherm at 100 kPa has the vapour root only; and a search that cannot run (parameters that are no
// numbers) is told apart from a liquid that is not there.
TEST(PureLiquidRoot, TellsNoRootFromAFailedSearch) {
    ProgramState s;
    test::SetupEos(s, {test::kPropane}, 5);
    const auto at = [&](double T, double p, double pSat, bool broken = false) {
        CalcEOSParamsAtT(s, T);
        const Array2D<double>& q = s.eos.aEOSPar;
        return PureLiquidRoot(T, p, broken ? std::nan("") : q(1, 1), q(1, 2), q(1, 3), q(1, 4), pSat);
    };
    EXPECT_EQ(at(300, 1500, 997.668), LiquidRoot::kFound);
    EXPECT_EQ(at(300, 900, 997.668), LiquidRoot::kFound);
    EXPECT_EQ(at(365, 100, 4000), LiquidRoot::kNone);
    EXPECT_EQ(at(300, 900, 997.668, true), LiquidRoot::kSearchFailed);
}

}  // namespace
}  // namespace mixtherm
