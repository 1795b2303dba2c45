// The GE mixing rules through the mixture driver: the mixture a, the partial quantities and the
// fugacity coefficients against tests/thermo/eos/eos_reference.py, which writes the rules in their
// textbook forms (Huron-Vidal, and the p -> 0 form of the predictive Soave-Redlich-Kwong rule) and takes
// partial quantities by the complex step.
#include "core/eos/MixRuleGE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/EosFixtures.h"
#include "core/eos/BinaryTerms.h"
#include "core/eos/MixEOSParams.h"
#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"

namespace mixtherm {
namespace {

using test::GEPair;
using test::SetPhase;

// Inputs of the reference: acetone (1) / water (2) at 330 K, liquid x = (0.3, 0.7), 101.325 kPa; the
// parameters of binary-ge-params.csv with the slopes the reference states.
constexpr GEPair kNrtl{{409.6917, 0.8, 0}, {666.7522, 0, 1e-3}, {0.5663, 0, 0}};
constexpr GEPair kWilson{{221.2348, 0.5, 0}, {707.2680, 0, 0}, {0.3, 0, 0}};
constexpr GEPair kUniquac{{351.6482, 0, 0}, {-55.5467, -0.3, 0}, {0, 0, 0}};

int SetOf(int model) {
    return model == kGEMixWilson ? 5 : model == kGEMixNRTL ? 6 : 8;
}
const GEPair& PairOf(int model) {
    return model == kGEMixWilson ? kWilson : model == kGEMixNRTL ? kNrtl : kUniquac;
}

struct GEPhase {
    double a = 0, b = 0, c = 0, d = 0;
    Array2D<double> A{0, 2, 0, 1}, B{0, 2, 0, 1}, C{0, 2, 0, 1}, D{0, 2, 0, 1};
    int16_t err = 0;
};

void SetupPair(ProgramState& s, int eos, int model) {
    ASSERT_EQ(test::SetupAcetoneWater(s, eos), 0);
    s.model.iParSet = static_cast<int16_t>(SetOf(model));
    test::SetGEPair(s, SetOf(model), 1, 2, PairOf(model));
}

// Every equation-of-state code, rule and model the GE rules combine.
struct RuleCase {
    int eos, rule, model;
};
std::vector<RuleCase> EveryRuleCase() {
    std::vector<RuleCase> out;
    for (int eos : {4, 5, 6})
        for (int rule : {5, 6})
            for (int model : {kGEMixWilson, kGEMixNRTL, kGEMixUNIQUAC}) out.push_back({eos, rule, model});
    return out;
}

GEPhase MixGE(ProgramState& s, int order, double T, int eos, int rule, int model, int column = 0) {
    GEPhase ph;
    ph.err = CalcMixEOSParams(s, order, s.res.aXPhase, T, eos, rule, model, 2, column, ph.a, ph.b, ph.c, ph.d,
                              ph.A, ph.B, ph.C, ph.D);
    return ph;
}

// Orders 0..upTo at T in the sequence the rule relies on; the last one's outputs.
GEPhase MixUpTo(ProgramState& s, int upTo, double T, int eos, int rule, int model) {
    GEPhase last;
    for (int order = 0; order <= upTo; ++order) last = MixGE(s, order, T, eos, rule, model);
    return last;
}

TEST(ApplyMixRuleGE, AgainstTheTextbookRules) {
    struct Case {
        int eos, rule, model;
        double a, abar1, abar2, v, phi1, phi2;
    } cases[] = {
        {5, 6, kGEMixNRTL, 1427.62937632112, 1018.0518501803372, -436.3079357915731, 0.040479572683012034,
         2.154414903771035, 0.1949998155926348},
        {5, 5, kGEMixWilson, 1456.076081126001, 1059.9405095967636, -454.2602183986128, 0.040310480077674224,
         1.7149929095228764, 0.16974194467976875},
        {4, 6, kGEMixUNIQUAC, 1414.7102794148027, 995.6909328396614, -426.72468550271196,
         0.045541783588408824, 2.052877429182328, 0.17208015265037505},
        {4, 5, kGEMixNRTL, 1444.5332798527993, 1051.8952488708323, -450.81224951607055, 0.04533976159780927,
         1.5039889701413722, 0.15342489912026785},
    };
    const double T = 330, p = 101.325;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "eos " << c.eos << " rule " << c.rule << " model " << c.model);
        ProgramState s;
        SetupPair(s, c.eos, c.model);
        SetPhase(s, 0, {0.3, 0.7});
        const GEPhase ph = MixGE(s, 0, T, c.eos, c.rule, c.model);
        ASSERT_EQ(ph.err, 0);
        EXPECT_NEAR(ph.a, c.a, 1e-9 * c.a);
        EXPECT_NEAR(ph.A(1, 0), c.abar1, 1e-9 * c.a);
        EXPECT_NEAR(ph.A(2, 0), c.abar2, 1e-9 * c.a);
        EosRoots roots{};
        int16_t nRoots = 0, iErr = 0;
        CalcEOSVolumeRoots(T, p, 0, ph.a, ph.b, ph.c, ph.d, roots, nRoots, iErr);
        ASSERT_EQ(iErr, 0);
        // The root search stops at |dv/v| <= 1e-6; on this steep liquid branch the volume is good to about
        // 1e-7, which moves ln phi by some 1e-5. The program's path is held to that; the rule itself, on
        // the root polished by two Newton steps, to 1e-8.
        EXPECT_NEAR(roots[1], c.v, 2e-7 * c.v);
        double v = roots[1];
        for (int step = 0; step < 2; ++step) {
            const double Q = (v + ph.c) * (v + ph.d), D = v - ph.b;
            const double f = kRGas * T / D - ph.a / Q - p;
            const double fv = -kRGas * T / (D * D) + ph.a * (2 * v + ph.c + ph.d) / (Q * Q);
            v -= f / fv;
        }
        EXPECT_NEAR(v, c.v, 1e-12 * c.v);
        const double want[] = {0, c.phi1, c.phi2};
        for (int k = 1; k <= 2; ++k) {
            for (double vol : {roots[1], v}) {
                const double phi = CalcPhiKompEOS(T, p, vol, c.eos, ph.a, ph.b, ph.c, ph.d, ph.A(k, 0),
                                                  ph.B(k, 0), ph.C(k, 0), ph.D(k, 0), iErr);
                EXPECT_EQ(iErr, 0);
                EXPECT_NEAR(phi, want[k], (vol == v ? 1e-8 : 2e-5) * want[k]) << k;
            }
        }
    }
}

TEST(ApplyMixRuleGE, VanDerWaalsFormIsTheSameForBothRules) {
    for (int rule : {5, 6}) {
        SCOPED_TRACE(rule);
        ProgramState s;
        SetupPair(s, kEosVdW, kGEMixWilson);
        SetPhase(s, 0, {0.3, 0.7});
        const GEPhase ph = MixGE(s, 0, 330, kEosVdW, rule, kGEMixWilson);
        ASSERT_EQ(ph.err, 0);
        EXPECT_NEAR(ph.a, 863.1104431064628, 1e-9 * 863.11);
        EXPECT_NEAR(ph.A(1, 0), 676.264110887585, 1e-9 * 863.11);
        EXPECT_NEAR(ph.A(2, 0), -289.82747609467924, 1e-9 * 863.11);
    }
}

TEST(ApplyMixRuleGE, PureComponentKeepsItsOwnAttraction) {
    for (const auto [eos, rule, model] : EveryRuleCase()) {
        SCOPED_TRACE(testing::Message() << eos << " " << rule << " " << model);
        ProgramState s;
        SetupPair(s, eos, model);
        SetPhase(s, 1, {0, 1});
        const GEPhase ph = MixGE(s, 0, 330, eos, rule, model, 1);
        ASSERT_EQ(ph.err, 0);
        EXPECT_NEAR(ph.a, s.eos.aEOSPar(2, 1), 1e-12 * ph.a);
        // b + b_k = b_k and 2a + a_k = 2 a_k for the component itself.
        EXPECT_NEAR(ph.A(2, 1), 0, 1e-10 * ph.a);
    }
}

TEST(ApplyMixRuleGE, HigherOrdersAreTemperatureDerivatives) {
    const double T = 330, h = 1e-3;
    for (const auto [eos, rule, model] : EveryRuleCase()) {
        SCOPED_TRACE(testing::Message() << eos << " " << rule << " " << model);
        ProgramState s;
        SetupPair(s, eos, model);
        // Temperature-dependent corrections of b, c, d too: the rule differentiates the cache.
        for (int v = 13; v <= 21; ++v)
            test::SetParValue(s, SetOf(model), v, 1, 2, v % 3 == 1 ? 0.01 : v % 3 == 2 ? 2e-4 : 1e-6);
        SetPhase(s, 0, {0.3, 0.7});
        for (int order : {1, 2}) {
            const GEPhase up = MixUpTo(s, order - 1, T + h, eos, rule, model);
            const GEPhase down = MixUpTo(s, order - 1, T - h, eos, rule, model);
            const GEPhase here = MixUpTo(s, order, T, eos, rule, model);
            ASSERT_EQ(here.err, 0);
            const double scale = 1e-8 * std::fabs(MixUpTo(s, 0, T, eos, rule, model).a);
            EXPECT_NEAR(here.a, (up.a - down.a) / (2 * h), scale) << "order " << order;
            for (int k = 1; k <= 2; ++k)
                EXPECT_NEAR(here.A(k, 0), (up.A(k, 0) - down.A(k, 0)) / (2 * h), scale)
                    << "order " << order << " k " << k;
        }
    }
}

TEST(ApplyMixRuleGE, ArgumentsAndOrders) {
    ProgramState s;
    SetupPair(s, kEosPR, kGEMixNRTL);
    SetPhase(s, 0, {0.3, 0.7});
    ASSERT_EQ(MixGE(s, 0, 330, kEosPR, 6, kGEMixNRTL).err, 0);
    const Array2D<double>& X = s.res.aXPhase;
    const double partial = ApplyMixRuleGE(s, 1, 0, X, 0, 2, 330, 2, kEosPR, 6, kGEMixNRTL);
    EXPECT_TRUE(std::isfinite(partial));
    EXPECT_EQ(ApplyMixRuleGE(s, 7, 0, X, 0, 2, 330, 2, kEosPR, 6, kGEMixNRTL), partial);
    // The mixture value does not depend on k, even one outside the mixture.
    EXPECT_EQ(ApplyMixRuleGE(s, 0, 0, X, 0, 1, 330, 2, kEosPR, 6, kGEMixNRTL),
              ApplyMixRuleGE(s, 0, 0, X, 0, 9, 330, 2, kEosPR, 6, kGEMixNRTL));
    for (int order : {3, -1})
        EXPECT_EQ(ApplyMixRuleGE(s, 0, order, X, 0, 1, 330, 2, kEosPR, 6, kGEMixNRTL), 0);
    // Outside the cache and the composition table: no number, never a read beyond the tables.
    EXPECT_TRUE(std::isnan(ApplyMixRuleGE(s, 1, 0, X, 0, 3, 330, 2, kEosPR, 6, kGEMixNRTL)));
    EXPECT_TRUE(std::isnan(ApplyMixRuleGE(s, 1, 0, X, 0, 0, 330, 2, kEosPR, 6, kGEMixNRTL)));
    EXPECT_TRUE(std::isnan(ApplyMixRuleGE(s, 0, 0, X, 2, 1, 330, 2, kEosPR, 6, kGEMixNRTL)));
    EXPECT_TRUE(std::isnan(ApplyMixRuleGE(s, 0, 0, X, 0, 1, 330, 11, kEosPR, 6, kGEMixNRTL)));
}

TEST(ApplyMixRuleGE, StatesWithoutAValueFailTheMixture) {
    // The Flory-Huggins term of the p -> 0 rule takes ln(b/b_i): a component without a covolume has no
    // mixture a, and the driver reports the failure instead of a number.
    ProgramState s;
    SetupPair(s, kEosPR, kGEMixNRTL);
    SetPhase(s, 0, {0.3, 0.7});
    s.model.aEosB[2] = 0;
    EXPECT_EQ(MixGE(s, 0, 330, kEosPR, 6, kGEMixNRTL).err, -1);
    // Under either rule (u b_i + c_i)/(u b_i + d_i) is then negative: no logarithm, a failure as well.
    EXPECT_EQ(MixGE(s, 0, 330, kEosPR, 5, kGEMixNRTL).err, -1);
}

}  // namespace
}  // namespace mixtherm
