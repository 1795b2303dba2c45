// The model inside the GE mixing rule: gE/RT and ln gamma from the rule's binary terms, against the
// activity-coefficient models of the activity concept fed with the same matrices, and their temperature
// derivatives against difference quotients of the terms at T +- h.
#include "core/eos/GEMixModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/EosFixtures.h"
#include "core/activity/ModUNIF.h"
#include "core/activity/NWU.h"
#include "core/eos/BinaryTerms.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {
namespace {

using test::GEPair;

// Acetone (1) / water (2) (binary-ge-params.csv, K) and a third component, methane, with made-up pairs;
// slopes and curvatures so that every temperature derivative is exercised.
struct ModelCase {
    int model, set;
    GEPair p12, p13, p23;
};
const ModelCase kCases[] = {
    {kGEMixWilson,
     5,
     {{221.2348, 0.5, 1e-3}, {707.2680, -0.4, 0}, {0, 0, 0}},
     {{150, 0, 0}, {90, 0.2, 0}, {0, 0, 0}},
     {{-40, 0, 2e-3}, {300, 0, 0}, {0, 0, 0}}},
    {kGEMixNRTL,
     6,
     {{409.6917, 0.8, 0}, {666.7522, 0, 1e-3}, {0.5663, 1e-3, 0}},
     {{200, 0, 0}, {-50, 0.3, 0}, {0.3, 0, 0}},
     {{120, -0.2, 0}, {80, 0, 0}, {0.47, 0, 1e-5}}},
    {kGEMixUNIQUAC,
     8,
     {{351.6482, 0, 1e-3}, {-55.5467, -0.3, 0}, {0, 0, 0}},
     {{60, 0, 0}, {110, 0.1, 0}, {0, 0, 0}},
     {{-20, 0, 0}, {250, -0.5, 0}, {0, 0, 0}}},
};

void SetupModel(ProgramState& s, const ModelCase& c) {
    ASSERT_EQ(test::SetupEos(
                  s, {test::Kritisch(test::kAcetone), test::Kritisch(test::kWater), test::kMethane}, kEosPR),
              0);
    const float r[] = {0, test::kAcetoneR, test::kWaterR, 1.1292f},
                q[] = {0, test::kAcetoneQ, test::kWaterQ, 1.124f};
    for (int i = 1; i <= 3; ++i) {
        s.mix.aStoff[static_cast<size_t>(i)].UniquacR = r[i];
        s.mix.aStoff[static_cast<size_t>(i)].UniquacQ = q[i];
    }
    s.model.iParSet = static_cast<int16_t>(c.set);
    test::SetGEPair(s, c.set, 1, 2, c.p12);
    test::SetGEPair(s, c.set, 1, 3, c.p13);
    test::SetGEPair(s, c.set, 2, 3, c.p23);
}

// The binary terms of orders 0..upTo at T, as the mixture driver leaves them.
void TermsAt(ProgramState& s, int model, double T, int upTo = 2) {
    CalcEOSParamsAtT(s, T);
    for (int order = 0; order <= upTo; ++order) CalcBinaryParamsA(s, order, T, s.mix.nKomp, 6, model);
}

TEST(GEMixModel, LnGammaAgreesWithTheActivityModels) {
    const double T = 330;
    const std::vector<double> x{0, 0.2, 0.5, 0.3};
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    for (const ModelCase& c : kCases) {
        SCOPED_TRACE(c.model);
        ProgramState s;
        SetupModel(s, c);
        // The Porter term has no twin in the activity models: compare without it.
        if (c.model == kGEMixWilson)
            for (int i = 1; i <= 2; ++i)
                for (int j = i + 1; j <= 3; ++j)
                    for (int v : {7, 8, 9}) test::SetParValue(s, c.set, v, i, j, 0);
        TermsAt(s, c.model, T);
        std::vector<double> gamma(4, 0.0);
        int16_t err = 5;
        const EosState& e = s.eos;
        if (c.model == kGEMixWilson) CalcWilsonGamma(s, T, x, e.aGEMixTau, gamma, err);
        if (c.model == kGEMixNRTL) CalcNrtlGamma(s, T, x, gamma, e.aGEMixTau, e.aGEMixG, err);
        if (c.model == kGEMixUNIQUAC) CalcUniquacGamma(s, T, x, e.aGEMixTau, gamma, err);
        ASSERT_EQ(err, 0);
        double sum = 0;
        for (int k = 1; k <= 3; ++k) {
            const double lng = CalcGEMixLnGamma(s, X, k, 0, 3, c.model);
            EXPECT_NEAR(lng, std::log(gamma[static_cast<size_t>(k)]), 1e-12) << k;
            EXPECT_GT(std::fabs(lng), 1e-3) << "a case that shows nothing";
            sum += x[static_cast<size_t>(k)] * lng;
        }
        EXPECT_NEAR(CalcGEMixGE(s, X, 0, 3, c.model), sum, 1e-12);
    }
}

TEST(GEMixModel, PorterTermOfWilson) {
    // Two equal components (Lambda = 1) with only the Porter coefficient A: ln gamma_1 = A x2^2 and
    // gE/RT = A x1 x2; with sum x ln gamma = gE/RT for the three components of the Wilson case.
    ProgramState s;
    ASSERT_EQ(test::SetupEos(s, {test::kPropane, test::kPropane}, kEosPR), 0);
    s.model.iParSet = 5;
    test::SetGEPair(s, 5, 1, 2, {{0, 0, 0}, {0, 0, 0}, {0.7, 0, 0}});
    TermsAt(s, kGEMixWilson, 300);
    for (double x1 : {0.0, 0.25, 0.6}) {
        const Array2D<double> X = test::Composition({x1, 1 - x1});
        EXPECT_NEAR(CalcGEMixLnGamma(s, X, 1, 0, 2, kGEMixWilson), 0.7 * (1 - x1) * (1 - x1), 1e-14);
        EXPECT_NEAR(CalcGEMixGE(s, X, 0, 2, kGEMixWilson), 0.7 * x1 * (1 - x1), 1e-14);
    }
    ProgramState w;
    SetupModel(w, kCases[0]);
    test::SetGEPair(w, 5, 1, 3, {{150, 0, 0}, {90, 0.2, 0}, {0.4, 0.01, 0}});
    TermsAt(w, kGEMixWilson, 330);
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    double sum = 0;
    for (int k = 1; k <= 3; ++k) sum += X(k, 0) * CalcGEMixLnGamma(w, X, k, 0, 3, kGEMixWilson);
    EXPECT_NEAR(CalcGEMixGE(w, X, 0, 3, kGEMixWilson), sum, 1e-13);
}

TEST(GEMixModel, TemperatureDerivativesAreDifferenceQuotients) {
    const double T = 330, h = 1e-3;
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    for (const ModelCase& c : kCases) {
        SCOPED_TRACE(c.model);
        ProgramState s;
        SetupModel(s, c);
        auto at = [&](double t, auto f) {
            TermsAt(s, c.model, t);
            return f();
        };
        auto ge = [&](int order) {
            return [&, order] {
                return order == 0 ? CalcGEMixGE(s, X, 0, 3, c.model) : CalcGEMixGEDT(s, X, 0, 3, c.model);
            };
        };
        EXPECT_NEAR(at(T, [&] { return CalcGEMixGEDT(s, X, 0, 3, c.model); }),
                    (at(T + h, ge(0)) - at(T - h, ge(0))) / (2 * h), 1e-9);
        EXPECT_NEAR(at(T, [&] { return CalcGEMixGEDT2(s, X, 0, 3, c.model); }),
                    (at(T + h, ge(1)) - at(T - h, ge(1))) / (2 * h), 1e-9);
        for (int k = 1; k <= 3; ++k) {
            auto lng = [&, k](int order) {
                return [&, k, order] {
                    return order == 0 ? CalcGEMixLnGamma(s, X, k, 0, 3, c.model)
                                      : CalcGEMixLnGammaDT(s, X, k, 0, 3, c.model);
                };
            };
            EXPECT_NEAR(at(T, [&] { return CalcGEMixLnGammaDT(s, X, k, 0, 3, c.model); }),
                        (at(T + h, lng(0)) - at(T - h, lng(0))) / (2 * h), 1e-9)
                << k;
            EXPECT_NEAR(at(T, [&] { return CalcGEMixLnGammaDT2(s, X, k, 0, 3, c.model); }),
                        (at(T + h, lng(1)) - at(T - h, lng(1))) / (2 * h), 1e-9)
                << k;
        }
    }
}

TEST(GEMixModel, AbsentComponentsAndColumns) {
    ProgramState s;
    SetupModel(s, kCases[2]);
    TermsAt(s, kGEMixUNIQUAC, 330);
    // UNIQUAC at x_k = 0 takes the limit of Phi_k/x_k: continuous with a trace of the component.
    const Array2D<double> none = test::Composition({0, 0.6, 0.4}),
                          trace = test::Composition({1e-10, 0.6, 0.4});
    const double lng = CalcGEMixLnGamma(s, none, 1, 0, 3, kGEMixUNIQUAC);
    ASSERT_TRUE(std::isfinite(lng));
    EXPECT_NEAR(lng, CalcGEMixLnGamma(s, trace, 1, 0, 3, kGEMixUNIQUAC), 1e-8);
    // Only the column named is read.
    Array2D<double> both = test::Composition({0.2, 0.5, 0.3}, 1);
    const double v1 = CalcGEMixLnGamma(s, both, 2, 1, 3, kGEMixUNIQUAC);
    for (int i = 1; i <= 3; ++i) both(i, 0) = 0.9;
    EXPECT_EQ(CalcGEMixLnGamma(s, both, 2, 1, 3, kGEMixUNIQUAC), v1);
}

TEST(GEMixModel, CodesArgumentsAndStatesWithoutAValue) {
    ProgramState s;
    SetupModel(s, kCases[1]);
    TermsAt(s, kGEMixNRTL, 330);
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    for (int model : {0, 3, 4, 20}) {
        EXPECT_EQ(CalcGEMixGE(s, X, 0, 3, model), 0);
        EXPECT_EQ(CalcGEMixLnGammaDT2(s, X, 1, 0, 3, model), 0);
    }
    EXPECT_EQ(CalcGEMixGEDT(s, X, 0, 0, kGEMixNRTL), 0);
    // Beyond the tables: no number rather than a read outside them.
    EXPECT_TRUE(std::isnan(CalcGEMixLnGamma(s, X, 4, 0, 3, kGEMixNRTL)));
    EXPECT_TRUE(std::isnan(CalcGEMixGE(s, X, 0, 4, kGEMixNRTL)));
    EXPECT_TRUE(std::isnan(CalcGEMixGE(s, X, 2, 3, kGEMixNRTL)));
    // A sum under a logarithm that is not positive gives no value, not a finite number.
    SetupModel(s, kCases[0]);
    TermsAt(s, kGEMixWilson, 330);
    s.eos.aGEMixTau(1, 1) = -5;
    EXPECT_FALSE(std::isfinite(CalcGEMixGE(s, X, 0, 3, kGEMixWilson)));
    EXPECT_FALSE(std::isfinite(CalcGEMixLnGamma(s, X, 1, 0, 3, kGEMixWilson)));
}

}  // namespace
}  // namespace mixtherm
