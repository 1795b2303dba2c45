// Bubble points, dew points and flashes of the activity-coefficient concept against an independent
// computation, and their failure behaviour.
//
// References: tools/reference/modified_raoult.py (NRTL + Antoine, ideal vapour, solved by bisection to
// round-off; nothing shared with the program). Inputs, as in tests/thermo/core/RaoultMix.h: Antoine
// constants of Smith/Van Ness/Abbott Table B.2 (ln form divided by ln 10, 32-bit floats), NRTL
// ethanol/water A12 = -29.1666 K, A21 = 624.8658 K, alpha = 0.2937 (ChemSep IPD file, DECHEMA-based)
// and acetone/methanol A12 = 92.7261 K, A21 = 114.0081 K, alpha = 0.3009 (Gmehling/Onken, DECHEMA
// Chemistry Data Series Vol. I Part 2c p. 78).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/RaoultMix.h"
#include "core/solvers/Flash.h"
#include "core/solvers/GleichgewichtFluessig.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Taupunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {
namespace {

using test::RelDiff;
using test::X;

enum class Sys { EthanolWater, AcetoneMethanol };

void SystemAufbau(ProgramState& s, Sys sys) {
    if (sys == Sys::EthanolWater)
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
    else
        test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
}

const char* SystemName(Sys sys) {
    return sys == Sys::EthanolWater ? "ethanol/water" : "acetone/methanol";
}

double BubblePBinaer(ProgramState& s, double T, double x1, int16_t& err, double pStart = 0) {
    const std::vector<double> x = X({x1, 1 - x1}), none = X({0, 0});
    double vL = 0, vV = 0;
    return CalcBubblePointPressure(s, T, x, pStart, none, s.res.aK, vL, vV, err);
}

double BubbleT(ProgramState& s, double p, double x1, double TStart = 0) {
    const std::vector<double> x = X({x1, 1 - x1}), none = X({0, 0});
    double vL = 0, vV = 0;
    int16_t dev = 0;
    return CalcBubblePointTemperature(s, p, x, TStart, none, dev, s.res.aK, vL, vV);
}

// --- Independent values -----------------------------------------------------------------------------

struct BubbleCase {
    Sys sys;
    double x1, T, p;  // the given one of T and p, and the reference for the other
    double y1;
};

TEST(ModifiedRaoult, BubblePointPressureAgreesWithTheReference) {
    for (const BubbleCase& c : {BubbleCase{Sys::EthanolWater, 0.3, 350, 85.3173066284, 0.590741632877},
                                BubbleCase{Sys::AcetoneMethanol, 0.4, 330, 100.090408436, 0.512513690884}}) {
        ProgramState s;
        SystemAufbau(s, c.sys);
        int16_t err = 5;
        const double p = BubblePBinaer(s, c.T, c.x1, err);
        EXPECT_EQ(err, 0) << SystemName(c.sys);
        EXPECT_LT(RelDiff(p, c.p), 1e-6) << SystemName(c.sys) << " p = " << p;
        EXPECT_LT(RelDiff(s.res.aY[1], c.y1), 1e-6) << SystemName(c.sys);
        EXPECT_NEAR(s.res.aY[1] + s.res.aY[2], 1.0, 1e-9) << SystemName(c.sys);
    }
}

TEST(ModifiedRaoult, BubblePointTemperatureAgreesWithTheReference) {
    for (const BubbleCase& c :
         {BubbleCase{Sys::EthanolWater, 0.3, 354.380889195, 101.325, 0.589225502935},
          BubbleCase{Sys::AcetoneMethanol, 0.4, 330.330378633, 101.325, 0.511870479683}}) {
        ProgramState s;
        SystemAufbau(s, c.sys);
        const double T = BubbleT(s, c.p, c.x1);
        EXPECT_LT(RelDiff(T, c.T), 1e-6) << SystemName(c.sys) << " T = " << T;
        EXPECT_LT(RelDiff(s.res.aY[1], c.y1), 1e-6) << SystemName(c.sys);
    }
}

struct DewCase {
    Sys sys;
    double y1, T, p;
    double x1;  // the first drop
};

TEST(ModifiedRaoult, DewPointPressureAgreesWithTheReference) {
    for (const DewCase& c : {DewCase{Sys::EthanolWater, 0.5, 350, 75.3149664592, 0.138411345635},
                             DewCase{Sys::AcetoneMethanol, 0.6, 330, 103.518489584, 0.524649784657}}) {
        ProgramState s;
        SystemAufbau(s, c.sys);
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, c.T, e, dev);  // the dew pressure reads the vapour pressures at T
        const std::vector<double> y = X({c.y1, 1 - c.y1});
        const double p = CalcDewPointPressure(s, c.T, y);
        EXPECT_LT(RelDiff(p, c.p), 1e-6) << SystemName(c.sys) << " p = " << p;
        // The first drop is the liquid of the last inner substitution pass, which stops when the
        // residual sum changes by less than 1e-4: it lies within a few 1e-3 (relative) of the exact one.
        EXPECT_LT(RelDiff(s.res.aXWork[1], c.x1), 3e-3) << SystemName(c.sys);
        EXPECT_NEAR(s.res.aXWork[1] + s.res.aXWork[2], 1.0, 1e-12);
    }
}

TEST(ModifiedRaoult, DewPointTemperatureAgreesWithTheReference) {
    for (const DewCase& c : {DewCase{Sys::EthanolWater, 0.5, 357.487383976, 101.325, 0.144452352969},
                             DewCase{Sys::AcetoneMethanol, 0.6, 329.423621477, 101.325, 0.523139588603}}) {
        ProgramState s;
        SystemAufbau(s, c.sys);
        const std::vector<double> y = X({c.y1, 1 - c.y1});
        const double T = CalcDewPointTemperature(s, c.p, y, 0.5);
        EXPECT_LT(RelDiff(T, c.T), 1e-6) << SystemName(c.sys) << " T = " << T;
        EXPECT_LT(RelDiff(s.res.aXWork[1], c.x1), 3e-3) << SystemName(c.sys);  // see the dew pressure
        EXPECT_EQ(y, X({c.y1, 1 - c.y1}));
    }
}

struct FlashCase {
    Sys sys;
    double z1, T, p;
    double eta, x1, y1;
};

TEST(ModifiedRaoult, IsothermalFlashAgreesWithTheReference) {
    for (const FlashCase& c :
         {FlashCase{Sys::EthanolWater, 0.4, 355, 101.325, 0.465121866189, 0.252306283379, 0.569843959754},
          FlashCase{Sys::AcetoneMethanol, 0.2, 330, 90, 0.107185579759, 0.185837553682, 0.317967699824}}) {
        ProgramState s;
        SystemAufbau(s, c.sys);
        const std::vector<double> z = X({c.z1, 1 - c.z1});
        const double eta = CalcFlashEtaV(s, c.T, c.p, z);
        EXPECT_LT(RelDiff(eta, c.eta), 1e-6) << SystemName(c.sys) << " eta = " << eta;
        EXPECT_LT(RelDiff(s.res.aXWork[1], c.x1), 1e-6) << SystemName(c.sys);
        EXPECT_LT(RelDiff(s.res.aY[1], c.y1), 1e-6) << SystemName(c.sys);
        // The same split found as the temperature and as the pressure of that vapour fraction.
        double TStart = 0;
        const std::vector<double> none = X({0, 0});
        const double T = CalcFlashTemperature(s, c.p, c.eta, z, TStart, none);
        EXPECT_LT(RelDiff(T, c.T), 1e-6) << SystemName(c.sys) << " T = " << T;
        EXPECT_LT(RelDiff(s.res.aXWork[1], c.x1), 1e-6) << SystemName(c.sys);
        const double p = CalcFlashPressure(s, c.T, c.eta, z);
        EXPECT_LT(RelDiff(p, c.p), 1e-6) << SystemName(c.sys) << " p = " << p;
        EXPECT_LT(RelDiff(s.res.aY[1], c.y1), 1e-6) << SystemName(c.sys);
    }
}

// The ethanol/water azeotrope at 101.325 kPa with the DIPPR-101 vapour pressures of Perry 8th ed.
// Table 2-8 (shared/data/substances.csv, in the program's FROST form): the data file's check of these
// NRTL parameters puts it at x1 = 0.880, T = 351.24 K; modified_raoult.py gives 0.879895215992,
// 351.236841477. With the Antoine equations above the script gives 0.881919066784, 351.135087704.
void Frost(ProgramState& s, int i, float A, float B, float D, float H) {
    FrostRec& f = s.mix.aP0ParFRO[static_cast<size_t>(i)];
    f = FrostRec{};
    f.A = A, f.B = B, f.C = 273.15f, f.D = D, f.H = H, f.I = 2;
    f.TLo = 200, f.THi = 500;
    s.mix.aP0Code[static_cast<size_t>(i)] = "FRO";
}

// The liquid whose bubble-point vapour has the same composition, by bisection on y1 - x1.
void Azeotrop(ProgramState& s, double& x1, double& T) {
    double lo = 0.5, hi = 0.99;
    for (int k = 0; k < 60; ++k) {
        x1 = (lo + hi) / 2;
        T = BubbleT(s, 101.325, x1);
        ASSERT_GT(T, 0);
        (s.res.aY[1] > x1 ? lo : hi) = x1;
    }
}

TEST(ModifiedRaoult, EthanolWaterAzeotropeLiesWhereTheParametersPutIt) {
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    double x1 = 0, T = 0;
    Azeotrop(s, x1, T);
    EXPECT_NEAR(x1, 0.881919066784, 1e-6);
    EXPECT_NEAR(T, 351.135087704, 1e-5);

    Frost(s, 1, 28.8355227f, -3093.17559f, -7.1424f, 1.25306987e-6f);
    Frost(s, 2, 28.9853543f, -3152.19621f, -7.3037f, 1.80896681e-6f);
    Azeotrop(s, x1, T);
    EXPECT_NEAR(x1, 0.879895215992, 1e-6);
    EXPECT_NEAR(T, 351.236841477, 1e-5);
    EXPECT_NEAR(x1, 0.880, 0.0005);  // the published digits
    EXPECT_NEAR(T, 351.24, 0.005);
}

// An isothermal p-x curve of 1200 points from x2 = 0 to 1, each point continued from the previous one
// as the curve generator does: every point converges, and the ends are the pure vapour pressures.
TEST(ModifiedRaoult, BubblePressureSweepConvergesEverywhere) {
    for (Sys sys : {Sys::EthanolWater, Sys::AcetoneMethanol}) {
        ProgramState s;
        SystemAufbau(s, sys);
        const double T = sys == Sys::EthanolWater ? 350 : 330;
        double p = 0;
        int failures = 0;
        for (int k = 0; k <= 1200; ++k) {
            const double x2 = k / 1200.0;
            int16_t err = 5;
            p = BubblePBinaer(s, T, 1 - x2, err, p);
            if (!(p > 0) || err != 0) ++failures;
            if (k == 0) {
                EXPECT_EQ(p, s.res.aP0[1]) << SystemName(sys);
            }
        }
        EXPECT_EQ(failures, 0) << SystemName(sys);
        EXPECT_EQ(p, s.res.aP0[2]) << SystemName(sys);
    }
}

// --- Edge cases -------------------------------------------------------------------------------------

// An ideal vapour needs no correction: the bubble pressure is the Raoult sum itself.
TEST(BubblePressure, IdealVapourGivesTheRaoultSum) {
    struct Case {
        int model;
        std::vector<double> x;
    };
    for (const Case& c : {Case{2, X({0.3, 0.7})}, Case{2, X({0.95, 0.05})}, Case{0, X({0.2, 0.5, 0.3})}}) {
        ProgramState s;
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        if (c.x.size() == 4) {
            test::Mischung(s, 3);
            test::SetzeStoff(s, 1, test::kEthanol);
            test::SetzeStoff(s, 2, test::kWater);
            test::SetzeStoff(s, 3, test::kAcetone);
        }
        s.model.iGEModell = static_cast<int16_t>(c.model);
        const std::vector<double> none(c.x.size(), 0.0);
        double vL = 0, vV = 0;
        int16_t err = 5;
        // A start far away and one at the answer give the same point.
        for (double pStart : {0.0, 1000.0}) {
            const double p = CalcBubblePointPressure(s, 350, c.x, pStart, none, s.res.aK, vL, vV, err);
            double sum = 0;
            for (size_t i = 1; i < c.x.size(); ++i) sum += c.x[i] * s.res.aGamma[i] * s.res.aP0[i];
            EXPECT_EQ(err, 0);
            EXPECT_NEAR(p, sum, 1e-13 * sum) << c.model;
            for (size_t i = 1; i < c.x.size(); ++i) {
                EXPECT_EQ(s.res.aPhi[i], 1.0);
                EXPECT_NEAR(s.res.aY[i], c.x[i] * s.res.aGamma[i] * s.res.aP0[i] / p, 1e-15);
            }
        }
    }
}

TEST(BubblePressure, NoBubblePointAtOrAboveTheLargestCriticalTemperature) {
    struct Case {
        double T, dTcMax;
        bool found;
    };
    for (const Case& c : {Case{647.096, 647.096, false}, Case{700, 647.096, false}, Case{0, 647.096, false},
                          Case{646.096, 647.096, true}, Case{700, 0, true}}) {
        ProgramState s;
        SystemAufbau(s, Sys::EthanolWater);
        s.mix.dTcMax = c.dTcMax;
        int16_t err = 5;
        const double p = BubblePBinaer(s, c.T, 0.3, err);
        EXPECT_EQ(err, 0) << c.T;
        EXPECT_EQ(p > 0, c.found) << c.T << " " << c.dTcMax;
    }
}

// A pure component boils at its vapour pressure, also when another component has no vapour pressure.
TEST(BubblePressure, PureComponentGivesItsVapourPressure) {
    for (int i : {1, 2}) {
        for (bool otherMissing : {false, true}) {
            ProgramState s;
            SystemAufbau(s, Sys::EthanolWater);
            if (otherMissing) s.mix.aP0Code[static_cast<size_t>(3 - i)] = "<> ";
            int16_t err = 5, dev = 0;
            const double p = BubblePBinaer(s, 350, i == 1 ? 1.0 : 0.0, err);
            EXPECT_EQ(err, 0);
            EXPECT_EQ(p, static_cast<float>(CalcVaporPressure(s, i, 350, "ALP", dev))) << i << otherMissing;
            // The boiling temperature at that pressure is the same point.
            EXPECT_NEAR(BubbleT(s, p, i == 1 ? 1.0 : 0.0), 350, 1e-4) << i << otherMissing;
        }
    }
}

// An ideal liquid with an ideal vapour: the dew pressure is its start value 1 / sum(y / p0).
TEST(DewPressure, IdealMixtureGivesTheHarmonicSum) {
    for (double y1 : {0.1, 0.5, 0.97}) {
        ProgramState s;
        SystemAufbau(s, Sys::EthanolWater);
        s.model.iGEModell = 0;
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, 350, e, dev);
        const std::vector<double> y = X({y1, 1 - y1});
        const double p = CalcDewPointPressure(s, 350, y);
        const double ideal = 1 / (y1 / s.res.aP0[1] + (1 - y1) / s.res.aP0[2]);
        EXPECT_NEAR(p, ideal, 1e-12 * ideal) << y1;
        EXPECT_NEAR(s.res.aXWork[1], y1 * ideal / s.res.aP0[1], 1e-12) << y1;
    }
}

// Two components with the vapour pressure 1 kPa at every temperature (ln p0 = 0), an ideal liquid and an
// ideal vapour: the K-factors do not depend on T, so the trial residual always equals the current one.
// Only at the dew pressure, 1 kPa, is the start temperature a dew point; at any other pressure there is
// none, whatever the equal residuals suggest.
TEST(DewTemperature, EqualResidualsAreADewPointOnlyWhenZero) {
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    s.model.iGEModell = 0;
    for (int i : {1, 2}) {
        s.mix.aP0Code[static_cast<size_t>(i)] = "AUG";
        s.mix.aP0ParAUG[static_cast<size_t>(i)] = AntoineRec{0, 0, 0, 200, 600};
        s.res.aGamma[static_cast<size_t>(i)] = 1;  // as a calculation before leaves them for this liquid
    }
    const std::vector<double> y = X({0.5, 0.5});
    EXPECT_EQ(CalcDewPointTemperature(s, 1, y, 350), 350);
    for (double p : {0.5, 2.0}) EXPECT_EQ(CalcDewPointTemperature(s, p, y, 350), 0) << p;
}

// The vapour fraction is in [0, 1] for a split and -1 for a feed that does not split; a step beyond
// the ends is pulled back inside, never returned.
TEST(IsothermalFlash, VapourFractionStaysInsideOrFails) {
    struct Case {
        double T;
        bool splits;
    };
    // Ethanol/water z1 = 0.4 at 101.325 kPa: bubble point 353.418 K, dew point 361.117 K
    // (modified_raoult.py bubble_t, dew_t); at 361 K the feed splits with eta = 0.98974.
    for (const Case& c : {Case{330, false}, Case{353, false}, Case{355, true}, Case{360, true},
                          Case{361, true}, Case{361.2, false}, Case{400, false}}) {
        ProgramState s;
        SystemAufbau(s, Sys::EthanolWater);
        const std::vector<double> z = X({0.4, 0.6});
        const double eta = CalcFlashEtaV(s, c.T, 101.325, z);
        if (c.splits) {
            EXPECT_GT(eta, 0) << c.T;
            EXPECT_LT(eta, 1) << c.T;
            // The vapour is that of the new liquid, one step behind the balance of the returned eta.
            EXPECT_NEAR(eta * s.res.aY[1] + (1 - eta) * s.res.aXWork[1], 0.4, 2e-6) << c.T;
        } else {
            EXPECT_EQ(eta, -1) << c.T;
        }
    }
}

// --- Failures are results of 0 ---------------------------------------------------------------------

// Both components get log10(p0/kPa) = -10 + 0.07 T - 1e-4 T^2 (FROST form): the vapour pressure peaks
// at 177.8 kPa at 350 K, so at 500 kPa there is no bubble or dew point and no flash, and the iterations
// cannot settle.
void OhneSiedepunkt(ProgramState& s) {
    SystemAufbau(s, Sys::EthanolWater);
    s.model.iGEModell = 0;
    for (int i : {1, 2}) {
        FrostRec& f = s.mix.aP0ParFRO[static_cast<size_t>(i)];
        f = FrostRec{};
        f.A = -10, f.C = 273.15f, f.G = 0.07f, f.H = -1e-4f, f.I = 2;
        s.mix.aP0Code[static_cast<size_t>(i)] = "FRO";
    }
}

TEST(SolverFailure, NoSolutionGivesZero) {
    ProgramState s;
    OhneSiedepunkt(s);
    const std::vector<double> x = X({0.4, 0.6}), none = X({0, 0});
    EXPECT_EQ(BubbleT(s, 500, 0.4, 340), 0);
    EXPECT_EQ(BubbleT(s, 500, 0.4), 0);  // the start boiling temperatures fail already
    EXPECT_EQ(CalcDewPointTemperature(s, 500, x, 340), 0);
    double TStart = 340;
    EXPECT_EQ(CalcFlashTemperature(s, 500, 0.5, x, TStart, none), 0);
    // Below the peak the same equations work.
    EXPECT_NEAR(BubbleT(s, 100, 0.4, 310), 300, 1e-4);
    EXPECT_NEAR(BubbleT(s, 100, 0.4, 390), 400, 1e-4);
}

// A model without activity coefficients gives no K-factors, so no point of any solver.
TEST(SolverFailure, FailingActivityCoefficientsGiveZero) {
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    s.model.iGEModell = 3;  // no such model
    const std::vector<double> x = X({0.4, 0.6}), none = X({0, 0});
    int16_t err = 0;
    std::vector<double> y(3), K(3);
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, 350, e, dev);
    CalcKValues(s, 350, 80, x, K, y, err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(BubblePBinaer(s, 350, 0.4, err), 0);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(BubbleT(s, 101.325, 0.4), 0);
    EXPECT_EQ(BubbleT(s, 101.325, 0.4, 350), 0);
    EXPECT_EQ(CalcDewPointPressure(s, 350, x), 0);
    EXPECT_EQ(CalcDewPointTemperature(s, 101.325, x, 0), 0);
    EXPECT_EQ(CalcFlashEtaV(s, 355, 101.325, x), -1);
    double TStart = 0;
    EXPECT_EQ(CalcFlashTemperature(s, 101.325, 0.5, x, TStart, none), 0);
    EXPECT_EQ(CalcFlashPressure(s, 355, 0.5, x), 0);
}

// Half of the feed cannot evaporate (no vapour pressure): no pressure gives a vapour fraction of 0.9.
// The secant steps run into negative pressures, where the Rachford-Rice sum has a pole and a root.
TEST(SolverFailure, ImpossibleFlashPressureIsNoResult) {
    for (double eta : {0.9, 1.0}) {
        ProgramState s;
        SystemAufbau(s, Sys::EthanolWater);
        s.model.iGEModell = 0;
        s.mix.aP0ParALP[2].A = -40;  // p0 of about 1e-40 kPa: rounds to 0 in single precision
        const double p = CalcFlashPressure(s, 350, eta, X({0.5, 0.5}));
        EXPECT_EQ(p, 0) << eta;
    }
}

// The bubble-point temperature passes on how far it lies outside a vapour-pressure equation's range.
TEST(BubbleTemperature, ReportsTheRangeDeviation) {
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    s.mix.aP0ParALP[2].THi = 340;
    const std::vector<double> x = X({0.3, 0.7}), none = X({0, 0});
    double TStart = 0, vL = 1, vV = 1;
    int16_t dev = 0;
    const double T = CalcBubblePointTemperature(s, 101.325, x, TStart, none, dev, s.res.aK, vL, vV);
    EXPECT_NEAR(T, 354.380889195, 1e-4);
    EXPECT_EQ(dev, 14);  // 354.4 K - 340 K
    EXPECT_EQ(vL, 0);
    EXPECT_EQ(vV, 0);
}

// --- Equilibrium liquid of a vapour (one McCabe-Thiele stage) ----------------------------------------

TEST(EquilibriumLiquid, IsTheDewPointLiquidOfTheVapour) {
    // Ethanol (i = 1) / water (j = 2) at 101.325 kPa: the vapour of 50 % water is in equilibrium with the
    // dew-point liquid of modified_raoult.py, x1 = 0.144452352969.
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    FluessigErgebnis r;
    r.yUngueltig = 7;
    int16_t err = 5;
    CalcEquilibriumLiquid(s, 0.5, 101.325, 1, 2, {}, r, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(r.x, 1 - 0.144452352969, 5e-6);
    EXPECT_EQ(r.bUeberTcMax, kFalse);
    EXPECT_EQ(r.bBerechnet, kTrue);
    EXPECT_EQ(r.yUngueltig, 7);
    // The components the other way round give the same stage.
    CalcEquilibriumLiquid(s, 0.5, 101.325, 2, 1, {}, r, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(r.x, 0.144452352969, 5e-6);
}

TEST(EquilibriumLiquid, EdgesAndFailures) {
    struct Case {
        double y;
        int model;
        double dTcMax;
        int16_t err;
        float x;
        Flag ueberTc;
    };
    const Case cases[] = {
        {1.0000001, 2, 647.096, 0, 0, kTrue},                                   // not a composition
        {-0.1, 2, 647.096, 0, 0, kTrue},      {1.0, 2, 647.096, 0, 1, kFalse},  // pure water
        {0.0, 2, 647.096, 0, 0, kFalse},                                        // pure ethanol
        {0.5, 2, 300, 0, 0, kTrue},            // the bubble point lies above the largest critical temperature
        {0.5, 3, 647.096, -1, 0.25f, kFalse},  // no bubble point: no stage, the record untouched
    };
    for (const Case& c : cases) {
        ProgramState s;
        SystemAufbau(s, Sys::EthanolWater);
        s.model.iGEModell = static_cast<int16_t>(c.model);
        s.mix.dTcMax = c.dTcMax;
        s.res.aK.assign(3, 2.0);  // stale K-factors must not make a stage
        FluessigErgebnis r;
        r.x = 0.25f;
        int16_t err = 5;
        CalcEquilibriumLiquid(s, c.y, 101.325, 1, 2, {}, r, err);
        EXPECT_EQ(err, c.err) << c.y << " " << c.model;
        EXPECT_NEAR(r.x, c.x, 1e-6) << c.y << " " << c.model;
        EXPECT_EQ(r.bUeberTcMax, c.ueberTc) << c.y << " " << c.model;
        EXPECT_EQ(r.bBerechnet, kTrue);
    }
}

}  // namespace
}  // namespace mixtherm

namespace mixtherm {
namespace {

// A continuation start that is already the bubble temperature (a curve's next point, a three-phase
// secant) must give that temperature back, not "no bubble point".
TEST(BubbleTemperature, PerfectStartIsAResult) {
    ProgramState s;
    SystemAufbau(s, Sys::EthanolWater);
    const double T1 = BubbleT(s, 101.325, 0.3);
    ASSERT_GT(T1, 0);
    for (double start : {T1, T1 + 1e-5, T1 - 0.3}) {
        const double T2 = BubbleT(s, 101.325, 0.3, start);
        EXPECT_NEAR(T2, T1, 1e-3) << "start " << start;
    }
}

}  // namespace
}  // namespace mixtherm
