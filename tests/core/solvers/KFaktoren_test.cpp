// Critical cross data, Pitzer-Curl virial coefficients, vapour-phase corrections and K-factors of the
// activity-coefficient concept. References: tools/reference/modified_raoult.py (cross data by the
// Prausnitz rules, Pitzer-Curl B, and the gamma-phi bubble pressure with a virial vapour iterated to
// round-off), critical constants of Perry 8th ed. Table 2-141 (tests/support/RaoultMix.h). Last, the
// bubble and dew points with a virial vapour in the cases that only their pass limits end.
#include "core/solvers/KFaktoren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/RaoultMix.h"
#include "support/Zeitgrenze.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Taupunkt.h"

namespace mixtherm {
namespace {

using test::RelDiff;
using test::X;

// Ethanol/water, NRTL, the Pitzer-Curl vapour, liquid densities 787 and 997 kg/m3 at the real molar masses.
void Virial(ProgramState& s) {
    test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
    s.model.iDampfKorrektur = 1;
    s.mix.aMolMasse[1] = test::kEthanol.M;
    s.mix.aMolMasse[2] = test::kWater.M;
    s.mix.aRhoLPar[1].A = 787;
    s.mix.aRhoLPar[2].A = 997;
    int16_t err = 5;
    CalcCrossCriticalData(s, 2, s.mix.aTcCross, s.mix.aPcCross, s.mix.aOmegaCross, err);
    ASSERT_EQ(err, 0);
}

TEST(CrossCriticalData, PrausnitzRulesAndPureDiagonal) {
    ProgramState s;
    Virial(s);
    EXPECT_NEAR(s.mix.aTcCross(1, 2), 576.721204974, 1e-9);
    EXPECT_LT(RelDiff(s.mix.aPcCross(1, 2), 11071.3456008), 1e-9);
    EXPECT_NEAR(s.mix.aOmegaCross(2, 1), 0.494249999523, 1e-9);
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(s.mix.aTcCross(i, i), s.mix.aTc[i]);
        EXPECT_LT(RelDiff(s.mix.aPcCross(i, i), s.mix.aPc[i]), 1e-12);
        EXPECT_DOUBLE_EQ(s.mix.aOmegaCross(i, i), s.mix.aOmega[i]);
        EXPECT_EQ(s.mix.aPcCross(1, 2), s.mix.aPcCross(2, 1));
    }
    // A component without a critical density stops the calculation.
    s.mix.aRhoc[2] = 0;
    int16_t err = 0;
    CalcCrossCriticalData(s, 2, s.mix.aTcCross, s.mix.aPcCross, s.mix.aOmegaCross, err);
    EXPECT_EQ(err, -1);
}

TEST(VirialCoefficients, PitzerCurlWithoutAndWithKij) {
    ProgramState s;
    Virial(s);
    int16_t err = 5;
    CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(RelDiff(s.res.aBVirial(1, 1), -0.827845868362), 1e-8);
    EXPECT_LT(RelDiff(s.res.aBVirial(1, 2), -0.649799849128), 1e-8);
    EXPECT_LT(RelDiff(s.res.aBVirial(2, 1), -0.649799849128), 1e-8);
    EXPECT_LT(RelDiff(s.res.aBVirial(2, 2), -0.449081171605), 1e-8);
    // A constant k12 (parameter 7 of the pair) acts through the reduced temperature only: the prefactor
    // R Tc'/((1 - k12) pc) is the plain one.
    const double b11 = s.res.aBVirial(1, 1), b12 = s.res.aBVirial(1, 2);
    s.model.ParBinaer(2, 7, 1, 2) = 0.1;
    CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
    EXPECT_EQ(s.res.aBVirial(1, 1), b11);
    EXPECT_GT(s.res.aBVirial(1, 2), b12);  // a lower cross temperature: less attraction
    const double u = 0.9 * s.mix.aTcCross(1, 2) / 350, w = s.mix.aOmegaCross(1, 2);
    const double b0 = 0.1445 - 0.33 * u - 0.1385 * u * u - 0.0121 * u * u * u;
    const double b1 = 0.073 + 0.46 * u - 0.5 * u * u - 0.097 * u * u * u - 0.0073 * std::pow(u, 8);
    EXPECT_LT(RelDiff(s.res.aBVirial(1, 2), (b0 + w * b1) * kR * s.mix.aTcCross(1, 2) / s.mix.aPcCross(1, 2)),
              1e-12);
    // The ideal gas leaves B alone.
    s.model.iDampfKorrektur = 0;
    s.res.aBVirial(1, 2) = 42;
    CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
    EXPECT_EQ(s.res.aBVirial(1, 2), 42);
}

// The ideal mixture and UNIFAC have no parameter set of their own and keep the one active before, here
// the Peng-Robinson k(ij) set of the van der Waals rule, whose values 13 to 16 are its covolume and c
// corrections: their virial k(ij) are read from set 7, which nothing else reads.
TEST(VirialCoefficients, ModelsWithoutParametersReadTheirKijFromASetOfTheirOwn) {
    ProgramState s;
    Virial(s);
    int16_t err = 5;
    CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
    const double b12 = s.res.aBVirial(1, 2);
    s.model.ParBinaer(2, 7, 1, 2) = 0.1;
    CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
    const double b12mitKij = s.res.aBVirial(1, 2);
    ASSERT_NE(b12mitKij, b12);
    for (int16_t modell : {int16_t(0), int16_t(20), int16_t(21)}) {
        s.model.iGEModell = modell;
        s.model.iParSet = 11;
        s.model.ParBinaer(7, 7, 1, 2) = 0;
        CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
        EXPECT_EQ(s.res.aBVirial(1, 2), b12) << modell;  // set 11 and set 2 are not read
        s.model.ParBinaer(7, 7, 1, 2) = 0.1;
        CalcVirialCoefficients(s, 350, s.res.aBVirial, err);
        EXPECT_EQ(s.res.aBVirial(1, 2), b12mitKij) << modell;
    }
}

// The gamma-phi bubble pressure with the virial vapour: the K-factor iteration converges (err = 0) and
// the result is the reference's to the solvers' tolerances (y settles to 1e-3 per K-factor call, the
// pressure to 1e-5 between passes).
TEST(KValues, VirialVapourBubblePressure) {
    ProgramState s;
    Virial(s);
    const std::vector<double> x = X({0.3, 0.7}), none = X({0, 0});
    double vL = 0, vV = 0;
    int16_t err = 5;
    const double p = CalcBubblePointPressure(s, 350, x, 0, none, s.res.aK, vL, vV, err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(RelDiff(p, 85.4143252914), 2e-5) << p;
    EXPECT_NEAR(s.res.aY[1] / (s.res.aY[1] + s.res.aY[2]), 0.588234350021, 2e-5);
    // Real-gas corrections are present and consistent with the K-factors.
    for (int i : {1, 2}) {
        EXPECT_NE(s.res.aPhiSat[i], 1.0);
        EXPECT_NE(s.res.aPhiV[i], 1.0);
        EXPECT_NEAR(s.res.aK[i], s.res.aGamma[i] * s.res.aP0[i] / (s.res.aPhi[i] * p), 1e-12);
    }
    // The ideal gas: no corrections at all.
    s.model.iDampfKorrektur = 0;
    std::vector<double> y(3), K(3);
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, 350, e, dev);
    CalcKValues(s, 350, p, x, K, y, err);
    EXPECT_EQ(err, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.res.aPhi[i], 1.0);
        EXPECT_EQ(s.res.aPhiSat[i], 1.0);
        EXPECT_DOUBLE_EQ(K[i], s.res.aGamma[i] * s.res.aP0[i] / p);
    }
    // Empty result lists (the liquid-liquid search at a pressure hands one over) are filled, not overrun.
    std::vector<double> K0, y0;
    CalcKValues(s, 350, p, x, K0, y0, err);
    EXPECT_EQ(err, 0);
    ASSERT_EQ(K0.size(), 3u);
    EXPECT_EQ(K0[2], K[2]);
    EXPECT_EQ(y0[1], y[1]);
}

TEST(KValues, FugacityConceptGivesNeutralValues) {
    ProgramState s;
    Virial(s);
    s.model.bPhiPhiKonzept = kTrue;
    const std::vector<double> x = X({0.3, 0.7});
    std::vector<double> K(3, 5.0), y(3, 5.0);
    s.res.aGamma.assign(3, 5.0);
    int16_t err = 5;
    CalcKValues(s, 350, 80, x, K, y, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(K, std::vector<double>({5.0, 1.0, 1.0}));
    EXPECT_EQ(y[1], x[1]);
    EXPECT_EQ(y[2], x[2]);
    EXPECT_EQ(s.res.aGamma, std::vector<double>({5.0, 1.0, 1.0}));
}

// Failures of the K-factors: each is reported, none stands in as a result.
TEST(KValues, FailuresAreReported) {
    struct Case {
        const char* what;
        void (*setup)(ProgramState&);
        bool passLimit = false;  // the values stay finite: the ten-pass limit ends it
    };
    const Case cases[] = {
        {"activity model fails", [](ProgramState& s) { s.model.iGEModell = 3; }},
        {"vapour pressure 0 with a real vapour", [](ProgramState& s) { s.res.aP0[2] = 0; }},
        // A cubic vapour without equation-of-state constants has no vapour root.
        {"no vapour root", [](ProgramState& s) { s.model.iDampfKorrektur = 5; }},
        // k12 = -3 makes the cross coefficient so attractive that y cannot settle within ten passes.
        {"y does not settle",
         [](ProgramState& s) {
             s.model.ParBinaer(2, 7, 1, 2) = -3;
             int16_t e = 0;
             CalcVirialCoefficients(s, 350, s.res.aBVirial, e);
         },
         true},
    };
    for (const Case& c : cases) {
        ProgramState s;
        Virial(s);
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, 350, e, dev);
        c.setup(s);
        const std::vector<double> x = X({0.3, 0.7});
        std::vector<double> K(3), y(3);
        int16_t err = 5;
        CalcKValues(s, 350, 85, x, K, y, err);
        EXPECT_EQ(err, -1) << c.what;
        if (c.passLimit) {
            EXPECT_TRUE(std::isfinite(y[1]) && std::isfinite(K[2])) << c.what;
        }
    }
}

// --- The gamma-phi solvers where only their limits end them -------------------------------------------

// Two gases with flat vapour pressures (ln p0 = A), the ideal mixture and the Pitzer-Curl vapour: critical
// data of both, critical density 300 kg/m3 at M = 100, no largest critical temperature set.
void VirialGase(ProgramState& s, float Tc1, float Tc2, float pc, float omega, double p01, double p02) {
    test::Mischung(s, 2);
    s.model.iGEModell = 0;
    s.model.iDampfKorrektur = 1;
    for (int i : {1, 2}) {
        const size_t k = static_cast<size_t>(i);
        s.mix.aP0Code[k] = "AUG";
        s.mix.aP0ParAUG[k] = AntoineRec{static_cast<float>(std::log(i == 1 ? p01 : p02)), 0, 0, 0, 0};
        s.mix.aTc[k] = i == 1 ? Tc1 : Tc2;
        s.mix.aPc[k] = pc;
        s.mix.aOmega[k] = omega;
        s.mix.aRhoc[k] = 300;
    }
    s.mix.dTcMax = 0;
    int16_t err = 5;
    CalcCrossCriticalData(s, 2, s.mix.aTcCross, s.mix.aPcCross, s.mix.aOmegaCross, err);
    ASSERT_EQ(err, 0);
}

double BubbleP(ProgramState& s, double T, const std::vector<double>& x, int16_t& err) {
    const std::vector<double> none = X({0, 0});
    double vL = 0, vV = 0;
    return CalcBubblePointPressure(s, T, x, 0, none, s.res.aK, vL, vV, err);
}

// Gases far above their critical points at some 13 MPa, where B p/(R T) exceeds 1: each pass's vapour
// correction overshoots, and the pressure swings between about 12.7 and 13.6 MPa for ever. The 51st pass
// ends it as a failure, not as the pressure that pass happened to reach.
TEST(BubblePressure, SwingingVapourCorrectionIsNoResult) {
    ProgramState s;
    VirialGase(s, 100, 100, 100, 0, 15240, 10160);
    int16_t err = 5;
    EXPECT_EQ(BubbleP(s, 350, X({0.5, 0.5}), err), 0);
    EXPECT_EQ(err, -1);
    // Half the pressures: the same corrections settle.
    ProgramState t;
    VirialGase(t, 100, 100, 100, 0, 7620, 5080);
    EXPECT_GT(BubbleP(t, 350, X({0.5, 0.5}), err), 0);
    EXPECT_EQ(err, 0);
}

// With an attractive cross coefficient (k12 = -0.96) the vapour of the first passes' pressures cannot
// settle within the K-factors' ten passes. That ends the bubble point as a failure: the corrections of an
// unsettled vapour are no ground for the next pass, even where later passes would settle.
TEST(BubblePressure, UnsettledVapourInAPassIsAFailure) {
    ProgramState s;
    Virial(s);
    s.model.ParBinaer(2, 7, 1, 2) = -0.96;
    int16_t err = 5;
    EXPECT_EQ(BubbleP(s, 350, X({0.6, 0.4}), err), 0);
    EXPECT_EQ(err, -1);
}

// Gases whose virial vapour is so non-ideal that it never condenses: the dew-point residual stays below
// zero at every pressure, and the outer iteration swings between about 1529 and 1676 kPa. Its pass limit
// ends it with no result.
TEST(DewPressure, VapourThatNeverCondensesGivesUp) {
    test::ErwarteEndeBinnen(10, [] {
        ProgramState s;
        VirialGase(s, 450, 585, 2000, 0.2f, 1623.36, 1082.24);
        int16_t e = 0, dev = 0;
        CalcPureProperties(s, 350, e, dev);
        return CalcDewPointPressure(s, 350, X({0.5, 0.5})) == 0;
    });
}

// Far beyond where the virial series holds, the outer iteration of the dew pressure settles on a negative
// pressure: that is no dew point.
TEST(DewPressure, ANegativePressureIsNoDewPoint) {
    ProgramState s;
    VirialGase(s, 300, 390, 300, 0.2f, 20876.95, 4175.39);
    int16_t e = 0, dev = 0;
    CalcPureProperties(s, 350, e, dev);
    EXPECT_EQ(CalcDewPointPressure(s, 350, X({0.1, 0.9})), 0);
}

}  // namespace
}  // namespace mixtherm
