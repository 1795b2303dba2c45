#include "core/solvers/Exzess.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/activity/GM_FOR.h"
#include "support/ActivityMix.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::Mischung;
using test::SetzePaar;
using test::SetzeWert;
using test::X;

using test::kR;

// A binary in parameter set 1 (K units); Redlich-Kister A = a + b/T + c ln T, the other terms 0.
struct Excess : ::testing::Test {
    ProgramState s;
    void SetUp() override { Mischung(s, 2); }
    void RedlichKister(double a, double b = 0, double c = 0) {
        s.model.iGEModell = 4;
        SetzeWert(s, 1, 1, 1, 2, a);
        SetzeWert(s, 1, 2, 1, 2, b);
        SetzeWert(s, 1, 3, 1, 2, c);
    }
    struct Mixing {
        double GM = -9, HE = -9, TSE = -9;
        int16_t err = 7;
    };
    Mixing Functions(double T, std::vector<double> x) {
        Mixing m;
        CalcMixingFunctions(s, T, x, m.GM, m.HE, m.TSE, m.err);
        return m;
    }
};

TEST_F(Excess, IdealMixtureHasOnlyTheIdealGibbsEnergyOfMixing) {
    s.model.iGEModell = 0;
    for (const auto& x : {X({0.5, 0.5}), X({0.9, 0.1}), X({1.0, 0.0})}) {
        const double T = 320;
        std::vector<double> xc = x;
        int16_t err = 7;
        EXPECT_EQ(CalcGE(s, T, xc, err), 0);
        EXPECT_EQ(err, 0);
        const Mixing m = Functions(T, x);
        double ideal = 0;
        for (int i = 1; i <= 2; ++i)
            if (x[i] > 0) ideal += x[i] * std::log(x[i]);
        EXPECT_NEAR(m.GM, kR * T * ideal, 1e-9) << x[1];
        EXPECT_EQ(m.HE, 0);
        EXPECT_EQ(m.TSE, 0);
        EXPECT_EQ(m.err, 0);
        EXPECT_EQ(CalcCpE(s, T, xc, err), 0);
        EXPECT_EQ(err, 0);
    }
}

// The pure component: the term of the absent component is skipped, GE and GM are 0.
TEST_F(Excess, PureComponentHasNoMixingFunctions) {
    RedlichKister(1.7, 300);
    const Mixing m = Functions(330, X({1.0, 0.0}));
    EXPECT_EQ(m.err, 0);
    EXPECT_NEAR(m.GM, 0, 1e-12);
    EXPECT_NEAR(m.HE, 0, 1e-9);
}

// Redlich-Kister with only A = a + b/T + c ln T: GE = R T x1 x2 A, HE = R x1 x2 (b - c T) and
// CpE = -R c x1 x2 in closed form (the temperature derivatives of GE/RT = x1 x2 A(T)).
TEST_F(Excess, RedlichKisterAgreesWithTheClosedFormTemperatureDerivatives) {
    struct Case {
        double a, b, c, x1, T;
    } cases[] = {
        {0.8, 0, 0, 0.5, 300},    // temperature-independent: HE = 0, TSE = -GE, CpE = 0
        {0.3, 400, 0, 0.5, 300},  // x = 0.5: HE = R b / 4
        {0.3, 400, 0, 0.2, 350}, {-2, 150, 0.4, 0.7, 330}, {5, -900, -0.6, 0.35, 410},
    };
    for (const Case& c : cases) {
        RedlichKister(c.a, c.b, c.c);
        const double x2 = 1 - c.x1, A = c.a + c.b / c.T + c.c * std::log(c.T);
        const double GE = kR * c.T * c.x1 * x2 * A;
        const double HE = kR * c.x1 * x2 * (c.b - c.c * c.T);
        const Mixing m = Functions(c.T, X({c.x1, x2}));
        EXPECT_EQ(m.err, 0);
        EXPECT_NEAR(m.HE, HE, 1e-5) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(m.TSE, HE - GE, 1e-5);
        EXPECT_NEAR(m.GM, GE + kR * c.T * (c.x1 * std::log(c.x1) + x2 * std::log(x2)), 1e-9);
        std::vector<double> x = X({c.x1, x2});
        int16_t err = 7;
        EXPECT_NEAR(CalcCpE(s, c.T, x, err), -kR * c.c * c.x1 * x2, 1e-6);
        EXPECT_EQ(err, 0);
    }
    RedlichKister(0.3, 400);
    EXPECT_NEAR(Functions(300, X({0.5, 0.5})).HE, kR * 400 / 4, 1e-6);
}

// Reference: tools/reference/lle_reference.py (nrtl_he), the analytic temperature derivative of the
// binary NRTL gE/RT with tau_ij = (a + b t + c t^2)/T (K) and alpha = a + b t, t = T - 273.15.
TEST_F(Excess, NrtlExcessEnthalpyMatchesTheAnalyticTemperatureDerivative) {
    s.model.iGEModell = 2;
    const double coeff[] = {300.0, 1.5, -0.004, -120.0, 0.8, 0.002, 0.3, 0.001, 0};
    for (int v = 1; v <= 9; ++v) SetzeWert(s, 1, v, 1, 2, coeff[v - 1]);
    struct Case {
        double T, x1, HE;
    } cases[] = {{300, 0.3, -608.724308152}, {340, 0.7, -639.278815849}};
    for (const Case& c : cases) {
        const Mixing m = Functions(c.T, X({c.x1, 1 - c.x1}));
        EXPECT_EQ(m.err, 0);
        EXPECT_NEAR(m.HE, c.HE, 1e-6 * std::fabs(c.HE)) << c.T;
    }
}

// A GE that fails at one temperature of the difference formulas must not enter them as 0: the liquid of
// component 2 exists only below 350.5 K, so Wilson's volumes fail above it.
TEST_F(Excess, FailureAtAnOffsetTemperatureFailsTheResult) {
    s.model.iGEModell = 1;
    s.model.bWilsonVolFest = kFalse;
    SetzePaar(s, 1, 1, 2, 100, 200);
    s.mix.aRhoLPar[2].Tcr = 350.5f;
    // 350 K itself is fine, 350.75 and 351.5 K are not.
    std::vector<double> x = X({0.4, 0.6});
    int16_t err = 7;
    EXPECT_NE(CalcGE(s, 350, x, err), 0);
    EXPECT_EQ(err, 0);
    const Mixing m = Functions(350, x);
    EXPECT_EQ(m.err, -1);
    EXPECT_EQ(m.HE, 0);
    EXPECT_EQ(m.TSE, 0);
    // CpE at 345 K reaches 351.5 K only through its last HE.
    EXPECT_EQ(CalcCpE(s, 345, x, err), 0);
    EXPECT_EQ(err, -1);
    // Below the limit everything works.
    EXPECT_EQ(Functions(340, x).err, 0);
    EXPECT_NE(CalcCpE(s, 340, x, err), 0);
    EXPECT_EQ(err, 0);
}

TEST_F(Excess, GibbsEnergyFailsWhenTheActivityCoefficientsFail) {
    RedlichKister(1.0);
    std::vector<double> x = X({0.4, 0.6});
    int16_t err = 0;
    EXPECT_EQ(CalcGE(s, 0, x, err), 0);  // Redlich-Kister needs T > 0
    EXPECT_EQ(err, -1);
}

// calc_GM_bin for Redlich-Kister with only A: each mode is the composition derivative of that order of
// GE = R T A x1 x2 and of the ideal part, and agrees with CalcGEDeriv of the same order.
TEST_F(Excess, GMBinRedlichKisterOnlyAGivesEachOrderOfTheCompositionDerivative) {
    const double T = 310;
    for (double A : {-1.3, 2.7}) {
        RedlichKister(A);
        for (double x2 : {0.1, 0.5, 0.9}) {
            const double x1 = 1 - x2, RT = kR * T;
            const double ge[] = {A * x1 * x2, A * (1 - 2 * x2), -2 * A};
            const double id[] = {x1 * std::log(x1) + x2 * std::log(x2), std::log(x2 / x1), 1 / (x1 * x2)};
            for (int16_t mode = 0; mode <= 2; ++mode) {
                double x = x2, GMid = 0, GE = 0, GM = 0;
                int16_t err = 7;
                calc_GM_bin(s, T, mode, x, GMid, GE, GM, err);
                const double tol = mode == 2 ? 1e-8 * RT : 1e-12 * RT;
                EXPECT_EQ(err, 0);
                EXPECT_NEAR(GE, RT * ge[mode], tol) << A << " " << x2 << " " << mode;
                EXPECT_NEAR(GE, RT * CalcGEDeriv(s, mode, x2, A, 0, 0, 0), tol);
                EXPECT_NEAR(GMid, RT * id[mode], 1e-12 * RT);
                EXPECT_NEAR(GM, GE + GMid, 1e-12 * RT);
            }
        }
    }
}

TEST_F(Excess, GMBinAtTheEnds) {
    s.mix.aWilsonVol[1] = 58.6198f, s.mix.aWilsonVol[2] = 18.0688f;
    s.mix.aStoff[1].UniquacR = 2.1055f, s.mix.aStoff[1].UniquacQ = 1.972f;
    s.mix.aStoff[2].UniquacR = 0.92f, s.mix.aStoff[2].UniquacQ = 1.4f;
    SetzePaar(s, 1, 1, 2, 120, 300, 0.3);
    for (int model : {1, 2, 4, 9}) {
        s.model.iGEModell = static_cast<int16_t>(model);
        // x2 above 1 is set to 1 in the caller's variable.
        double x2 = 1.2, GMid = 5, GE = 5, GM = 5;
        int16_t err = 7;
        calc_GM_bin(s, 330, 0, x2, GMid, GE, GM, err);
        EXPECT_EQ(x2, 1.0) << model;
        EXPECT_EQ(GMid, 0) << model;
        // x2 = 0: the ideal part is 0 and GE = RT ln gamma1 = 0 for the pure component.
        x2 = 0, GMid = 5, GE = 5, GM = 5;
        calc_GM_bin(s, 330, 0, x2, GMid, GE, GM, err);
        EXPECT_EQ(err, 0) << model;
        EXPECT_EQ(GMid, 0) << model;
        EXPECT_NEAR(GE, 0, 1e-10) << model;
        EXPECT_NEAR(GM, 0, 1e-10) << model;
    }
}

}  // namespace
}  // namespace mixtherm
