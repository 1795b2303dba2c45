/*
 * Checks how CalcActivityCoefficients selects a model by its code, clamps the composition and
 * reports failure. The fixture's state holds two components with data for several models, and Rufe
 * picks code and parameter set before each call. The vector gamma outlives a call, so tests can
 * compare it before and after a failure.
 */
#include "core/solvers/CalcActivityCoefficients.h"

#include <gtest/gtest.h>

#include "support/ActivityMix.h"

namespace mixtherm {
namespace {

using test::Mischung;
using test::SetzePaar;
using test::X;

struct Dispatch : ::testing::Test {
    ProgramState s;
    // No activity coefficient is negative, so a remaining -3 marks an entry that was not written;
    // index 0 stays so because components count from 1.
    std::vector<double> gamma{-3.0, -3.0, -3.0};
    void SetUp() override {
        Mischung(s, 2);
        s.mix.aWilsonVol[1] = 58.6198f, s.mix.aWilsonVol[2] = 18.0688f;
        s.mix.aStoff[1].UniquacR = 2.1055f, s.mix.aStoff[1].UniquacQ = 1.972f;
        s.mix.aStoff[2].UniquacR = 0.92f, s.mix.aStoff[2].UniquacQ = 1.4f;
        for (int set = 1; set <= 4; ++set) SetzePaar(s, set, 1, 2, 100, 200, 0.3);
    }
    int16_t Rufe(int model, std::vector<double>& x, double T = 320) {
        s.model.iGEModell = static_cast<int16_t>(model);
        // Codes other than 1, 2 and 4 get set 4, which SetUp fills, so an unknown code does not
        // fail for want of parameters.
        s.model.iParSet = static_cast<int16_t>(model == 1 ? 1 : model == 2 ? 2 : model == 4 ? 3 : 4);
        // 7 is neither 0 nor -1, so an err left unwritten fails the comparison.
        int16_t err = 7;
        CalcActivityCoefficients(s, T, x, gamma, err);
        return err;
    }
};

TEST_F(Dispatch, IdealMixtureLeavesTheCompositionAlone) {
    std::vector<double> x = X({1.3, -0.3});
    EXPECT_EQ(Rufe(0, x), 0);
    EXPECT_EQ(gamma, std::vector<double>({-3.0, 1.0, 1.0}));
    EXPECT_EQ(x, X({1.3, -0.3}));
}

TEST_F(Dispatch, EveryModelClampsTheCompositionFirst) {
    for (int model : {1, 2, 4, 9}) {
        std::vector<double> x = X({1.3, -0.3});
        EXPECT_EQ(Rufe(model, x), 0) << model;
        EXPECT_EQ(x, X({1.0, 0.0})) << model;
        // At x1 = 1 gamma1 must be 1, while gamma2 at infinite dilution depends on the model and
        // is only checked for sign.
        EXPECT_NEAR(gamma[1], 1.0, 1e-14) << model << ": the pure component";
        EXPECT_GT(gamma[2], 0.0) << model;
    }
}

TEST_F(Dispatch, ACodeWithoutAModelIsAFailure) {
    for (int model : {-1, 3, 5, 8, 10, 19, 22, 99}) {
        std::vector<double> x = X({1.3, -0.3});
        gamma = {-3.0, -3.0, -3.0};
        EXPECT_EQ(Rufe(model, x), -1) << model;
        EXPECT_EQ(x, X({1.0, 0.0})) << model;
        EXPECT_EQ(gamma, std::vector<double>({-3.0, -3.0, -3.0})) << model;
    }
}

TEST_F(Dispatch, WilsonWithInvalidLiquidVolumesKeepsTheLastGammas) {
    std::vector<double> x = X({0.4, 0.6});
    ASSERT_EQ(Rufe(1, x), 0);
    const std::vector<double> before = gamma;
    s.mix.bWilsonVolOK = kFalse;  // the volumes at T are used, and one is missing
    test::Volumen(s, 2, 0);
    EXPECT_EQ(Rufe(1, x), -1);
    EXPECT_EQ(gamma, before);
}

TEST_F(Dispatch, UnreadableBinaryParametersAreAFailure) {
    std::vector<double> x = X({0.4, 0.6});
    for (int model : {1, 2, 4, 9}) {
        s.model.iGEModell = static_cast<int16_t>(model);
        // Set directly, since Rufe would choose a filled set.
        s.model.iParSet = 0;
        int16_t err = 0;
        CalcActivityCoefficients(s, 320, x, gamma, err);
        EXPECT_EQ(err, -1) << model;
    }
    ProgramState leer;
    leer.model.iGEModell = 0;
    int16_t err = 0;
    CalcActivityCoefficients(leer, 320, x, gamma, err);
    EXPECT_EQ(err, -1) << "no components";
}

TEST_F(Dispatch, RedlichKisterBelow1e10KeepsTheLastGammas) {
    std::vector<double> x = X({0.4, 0.6});
    ASSERT_EQ(Rufe(4, x), 0);
    const std::vector<double> before = gamma;
    // Only T differs from the successful call, 0 instead of 320.
    EXPECT_EQ(Rufe(4, x, 0.0), -1);
    EXPECT_EQ(gamma, before);
}

}  // namespace
}  // namespace mixtherm
