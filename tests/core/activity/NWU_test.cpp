#include "core/activity/NWU.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/activity/GM_FOR.h"
#include "core/activity/ModUNIF.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "support/ActivityMix.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::Mischung;
using test::RelDiff;
using test::SetzePaar;
using test::SetzeWert;
using test::X;

using test::kR;

// Parameter sets the model window uses for the activity-coefficient concept.
constexpr int kSetWilson = 1, kSetNrtl = 2, kSetRK = 3, kSetUniquac = 4;

struct Stoff {
    float v, r, q;  // Wilson volume cm3/mol, UNIQUAC r, q (sample substance data)
};
constexpr Stoff kNwuEthanol{58.6198f, 2.1055f, 1.972f}, kNwuWater{18.0688f, 0.92f, 1.4f};
constexpr Stoff kNwuAcetone{73.8386f, 2.5735f, 2.336f}, kNwuMethanol{40.5794f, 1.4311f, 1.432f};

void Stoffe(ProgramState& s, std::initializer_list<Stoff> list) {
    int i = 1;
    for (const Stoff& st : list) {
        s.mix.aWilsonVol[static_cast<size_t>(i)] = st.v;
        s.mix.aStoff[static_cast<size_t>(i)].UniquacR = st.r;
        s.mix.aStoff[static_cast<size_t>(i)].UniquacQ = st.q;
        ++i;
    }
}

// DECHEMA parameters A12/K, A21/K (NRTL also alpha12) of the sample data (binary-ge-params.csv).
struct NwuPaar {
    double wilson12, wilson21, nrtl12, nrtl21, alpha, uniquac12, uniquac21;
};
constexpr NwuPaar kNwuEthanolWater{192.3803, 480.7997, -29.1666, 624.8658, 0.2937, 87.4598, 55.2879};
constexpr NwuPaar kNwuAcetoneMethanol{-81.4616, 293.4292, 92.7261, 114.0081, 0.3009, 203.2258, -42.3893};
constexpr NwuPaar kNwuAcetoneWater{221.2348, 707.2680, 409.6917, 666.7522, 0.5663, 351.6482, -55.5467};
constexpr NwuPaar kNwuMethanolWater{103.3107, 242.6316, -95.1318, 398.9523, 0.2999, -169.6498, 276.4156};

// Every pair's parameters in its own unit: the values in K times the gas constant the model uses for it.
void SetzeParameter(ProgramState& s, int i, int j, const NwuPaar& p, int unit, double rWilsonNrtl,
                    double rUniquac) {
    const int pair = BinaerPaarIndex(s.mix.nKomp, i, j);
    for (int set : {kSetWilson, kSetNrtl, kSetUniquac})
        s.model.aParEinheit(set, pair) = static_cast<int16_t>(unit);
    SetzePaar(s, kSetWilson, i, j, p.wilson12 * rWilsonNrtl, p.wilson21 * rWilsonNrtl);
    SetzePaar(s, kSetNrtl, i, j, p.nrtl12 * rWilsonNrtl, p.nrtl21 * rWilsonNrtl, p.alpha);
    SetzePaar(s, kSetUniquac, i, j, p.uniquac12 * rUniquac, p.uniquac21 * rUniquac);
}

std::vector<double> Gamma(ProgramState& s, int model, double T, std::vector<double> x, int16_t& err) {
    s.model.iGEModell = static_cast<int16_t>(model);
    s.model.iParSet = static_cast<int16_t>(model == 1   ? kSetWilson
                                           : model == 2 ? kSetNrtl
                                           : model == 4 ? kSetRK
                                                        : kSetUniquac);
    std::vector<double> gamma(x.size(), -7.0);
    CalcActivityCoefficients(s, T, x, gamma, err);
    return gamma;
}

// Reference values: tests/fixtures/activity/binary_models_reference.py, the textbook forms of the models
// (Prausnitz et al., Molecular Thermodynamics of Fluid-Phase Equilibria, 3rd ed.) evaluated in Python
// with these parameters, independently of the program's code.
struct Referenz {
    const char* what;
    int model;
    std::vector<double> gamma;
};

void PruefeReferenz(ProgramState& s, double T, const std::vector<double>& x,
                    const std::vector<Referenz>& refs) {
    for (const Referenz& r : refs) {
        int16_t err = 1;
        const std::vector<double> g = Gamma(s, r.model, T, x, err);
        ASSERT_EQ(err, 0) << r.what;
        for (size_t i = 0; i < r.gamma.size(); ++i)
            EXPECT_LT(RelDiff(g[i + 1], r.gamma[i]), 1e-8)
                << r.what << " component " << i + 1 << ": " << g[i + 1];
    }
}

const std::vector<Referenz> kBinaer{{"Wilson", 1, {1.72050039099834, 1.20892373937709}},
                                    {"NRTL", 2, {1.74969715748094, 1.19556986215853}},
                                    {"UNIQUAC", 9, {1.74422152648758, 1.18763538396566}}};
const std::vector<Referenz> kTernaer{{"Wilson", 1, {2.00954732127662, 1.12480890336723, 1.38835506495196}},
                                     {"NRTL", 2, {1.97074417655368, 1.08900720989871, 1.36730553860072}},
                                     {"UNIQUAC", 9, {1.91874356664342, 1.07541462093922, 1.33478591013398}}};

// The same reduced parameters in every unit: K (R = 1), J/mol, cal/mol with each model's own constant.
struct Einheit {
    const char* name;
    int code;
    double rWilsonNrtl, rUniquac;
};
const Einheit kEinheiten[] = {{"K", 3, 1, 1}, {"J/mol", 0, kR, kR}, {"cal/mol", 1, 1.98584, 1.98588}};

TEST(BinaryModels, EthanolWaterAgreesWithTheTextbookFormsInEveryUnit) {
    for (const Einheit& e : kEinheiten) {
        ProgramState s;
        Mischung(s, 2);
        Stoffe(s, {kNwuEthanol, kNwuWater});
        SetzeParameter(s, 1, 2, kNwuEthanolWater, e.code, e.rWilsonNrtl, e.rUniquac);
        SCOPED_TRACE(e.name);
        PruefeReferenz(s, 350.0, X({0.3, 0.7}), kBinaer);
    }
}

TEST(BinaryModels, TernaryAgreesWithTheTextbookFormsWhenEachPairHasItsOwnUnit) {
    // Pair (1,2) in K, (1,3) in J/mol, (2,3) in cal/mol; the selected sub-system must not decide the unit.
    for (int16_t sub : {1, 2, 3}) {
        ProgramState s;
        Mischung(s, 3);
        Stoffe(s, {kNwuAcetone, kNwuMethanol, kNwuWater});
        SetzeParameter(s, 1, 2, kNwuAcetoneMethanol, 3, 1, 1);
        SetzeParameter(s, 1, 3, kNwuAcetoneWater, 0, kR, kR);
        SetzeParameter(s, 2, 3, kNwuMethanolWater, 1, 1.98584, 1.98588);
        s.mix.iSubSystem = sub;
        SCOPED_TRACE(sub);
        PruefeReferenz(s, 330.0, X({0.2, 0.3, 0.5}), kTernaer);
    }
}

TEST(BinaryModels, CalMolUsesEachModelsOwnGasConstant) {
    // The parameters are given for R = 1.98721 cal/(mol K); Wilson and NRTL must reduce with 1.98584,
    // UNIQUAC with 1.98588, so each tau comes out as A(cal)/(R_model T).
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    SetzeParameter(s, 1, 2, kNwuEthanolWater, 1, 1.98721, 1.98721);
    for (int set : {kSetWilson, kSetNrtl, kSetUniquac}) s.model.aParEinheit(set, 1) = 1;
    const double T = 350;
    s.model.iParSet = kSetNrtl;
    PairArray<double> tau(2), G(2), alpha(2);
    CalcNrtlTauG(s, T, tau, G, alpha);
    EXPECT_DOUBLE_EQ(tau(1, 2), kNwuEthanolWater.nrtl12 * 1.98721 / (1.98584 * T));
    EXPECT_DOUBLE_EQ(tau(2, 1), kNwuEthanolWater.nrtl21 * 1.98721 / (1.98584 * T));
    s.model.iParSet = kSetUniquac;
    PairArray<double> tu(2);
    CalcUniquacTau(s, T, tu);
    EXPECT_DOUBLE_EQ(tu(1, 2), std::exp(-kNwuEthanolWater.uniquac12 * 1.98721 / (1.98588 * T)));
    s.model.iParSet = kSetWilson;
    PairArray<double> lam(2);
    int16_t err = 1;
    CalcWilsonLambda(s, T, lam, err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(lam(2, 1), double(kNwuEthanol.v) / kNwuWater.v *
                                    std::exp(-kNwuEthanolWater.wilson21 * 1.98721 / (1.98584 * T)));
}

TEST(BinaryModels, ValueLayoutFollowsTheParameterEditor) {
    // Values 1..12 of the pair (1,2) numbered 101..112: each quantity reads a, b, c from its three values.
    ProgramState s;
    Mischung(s, 2);
    for (int v = 1; v <= 12; ++v) SetzeWert(s, 1, v, 1, 2, 100 + v);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 101);
    EXPECT_EQ(s.model.ParBinaer(1, 2, 2, 1), 104);
    EXPECT_EQ(s.model.ParBinaer(1, 3, 1, 2), 105);
    EXPECT_EQ(s.model.ParBinaer(1, 6, 2, 1), 112);
    for (int v = 1; v <= 12; ++v) EXPECT_EQ(ParBinaerWert(s, 1, v, 1, 2), 100 + v);
    EXPECT_EQ(BinaerPaarIndex(4, 1, 2), 1);
    EXPECT_EQ(BinaerPaarIndex(4, 1, 4), 3);
    EXPECT_EQ(BinaerPaarIndex(4, 2, 3), 4);
    EXPECT_EQ(BinaerPaarIndex(4, 3, 4), 6);
    EXPECT_EQ(BinaerPaarIndex(10, 9, 10), 45);
}

TEST(Wilson, ZeroEnergiesLeaveTheVolumeRatio) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    s.model.aParEinheit(1, 1) = 0;
    PairArray<double> lam(2);
    int16_t err = 1;
    CalcWilsonLambda(s, 300, lam, err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(lam(1, 2), double(kNwuWater.v) / kNwuEthanol.v);
    EXPECT_DOUBLE_EQ(lam(2, 1), double(kNwuEthanol.v) / kNwuWater.v);
    EXPECT_EQ(lam(1, 1), 1);
    // So the mixture is not ideal.
    std::vector<double> g(3);
    CalcWilsonGamma(s, 300, X({0.5, 0.5}), lam, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_GT(std::fabs(g[1] - 1), 1e-3);
}

TEST(Wilson, VolumesAtTUnlessFixedVolumesAreUsable) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    s.model.aParEinheit(1, 1) = 0;
    test::Volumen(s, 1, 0.06f);
    test::Volumen(s, 2, 0.02f);
    struct Case {
        Flag fest, ok;
        double ratio12;
    } cases[] = {{kTrue, kTrue, double(kNwuWater.v) / kNwuEthanol.v},
                 {kFalse, kTrue, double(0.02f) / 0.06f},
                 {kTrue, kFalse, double(0.02f) / 0.06f}};
    for (const Case& c : cases) {
        s.model.bWilsonVolFest = c.fest;
        s.mix.bWilsonVolOK = c.ok;
        PairArray<double> lam(2);
        int16_t err = 1;
        CalcWilsonLambda(s, 300, lam, err);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(lam(1, 2), c.ratio12, 1e-7 * c.ratio12);
    }
}

// Without a liquid molar volume at T the T-dependent volume ratio fails the step; the fixed database
// volumes do not need one.
TEST(Wilson, InvalidLiquidVolumesFailOnlyTheStepThatUsesThem) {
    for (Flag fest : {kFalse, kTrue}) {
        SCOPED_TRACE(fest);
        ProgramState s;
        Mischung(s, 2);
        Stoffe(s, {kNwuEthanol, kNwuWater});
        s.model.bWilsonVolFest = fest;
        test::Volumen(s, 2, 0);  // no molar volume at T
        PairArray<double> lam(2);
        int16_t err = 0;
        CalcWilsonLambda(s, 300, lam, err);
        if (fest == kFalse) {
            EXPECT_EQ(err, -1);
            EXPECT_EQ(s.res.bMolVolOK, kFalse);
        } else {
            EXPECT_EQ(err, 0);
            EXPECT_DOUBLE_EQ(lam(1, 2), double(kNwuWater.v) / kNwuEthanol.v);
        }
    }
}

TEST(BinaryModels, DimensionlessUnit) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    for (int set = 1; set <= 4; ++set) s.model.aParEinheit(set, 1) = 2;
    for (int set = 1; set <= 4; ++set) {
        SetzeWert(s, set, 1, 1, 2, 0.7);   // a of quantity 1
        SetzeWert(s, set, 2, 1, 2, 0.01);  // b of quantity 1
        SetzeWert(s, set, 3, 1, 2, 1e-4);  // c of quantity 1
        SetzeWert(s, set, 4, 1, 2, 1.3);   // a of quantity 2
        SetzeWert(s, set, 5, 1, 2, 0.02);
    }
    // Wilson and UNIQUAC take a of quantities 1 and 2 as they stand, whatever T.
    for (double T : {250.0, 400.0}) {
        PairArray<double> lam(2), tau(2);
        int16_t err = 1;
        s.model.iParSet = kSetWilson;
        CalcWilsonLambda(s, T, lam, err);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(lam(1, 2), 0.7);
        EXPECT_EQ(lam(2, 1), 1.3);
        s.model.iParSet = kSetUniquac;
        CalcUniquacTau(s, T, tau);
        EXPECT_EQ(tau(1, 2), 0.7);
        EXPECT_EQ(tau(2, 1), 1.3);
    }
    // NRTL keeps its temperature function; only the reduction by RT is dropped.
    s.model.iParSet = kSetNrtl;
    PairArray<double> tau(2), G(2), alpha(2);
    const double T = 323.15, t = 50;
    CalcNrtlTauG(s, T, tau, G, alpha);
    EXPECT_DOUBLE_EQ(tau(1, 2), 0.7 + 0.01 * t + 1e-4 * t * t);
    EXPECT_DOUBLE_EQ(tau(2, 1), 1.3 + 0.02 * t);
}

TEST(BinaryModels, KelvinUnitDividesByT) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    SetzePaar(s, kSetNrtl, 1, 2, 300, 150, 0.3);
    SetzePaar(s, kSetUniquac, 1, 2, 300, 150);
    s.model.iParSet = kSetNrtl;
    PairArray<double> tau(2), G(2), alpha(2), tu(2);
    CalcNrtlTauG(s, 300, tau, G, alpha);
    EXPECT_DOUBLE_EQ(tau(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(G(2, 1), std::exp(-0.3 * 0.5));
    EXPECT_DOUBLE_EQ(alpha(1, 2), 0.3);
    s.model.iParSet = kSetUniquac;
    CalcUniquacTau(s, 300, tu);
    EXPECT_DOUBLE_EQ(tu(2, 1), std::exp(-0.5));
}

TEST(BinaryModels, ZeroParametersGiveTheIdealOrCombinatorialMixture) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    for (int set = 1; set <= 4; ++set) s.model.aParEinheit(set, 1) = 0;
    for (int model : {2, 4}) {
        int16_t err = 1;
        const std::vector<double> g = Gamma(s, model, 330, X({0.3, 0.7}), err);
        EXPECT_EQ(err, 0);
        EXPECT_DOUBLE_EQ(g[1], 1.0) << model;
        EXPECT_DOUBLE_EQ(g[2], 1.0) << model;
    }
    // UNIQUAC with tau = 1: only the combinatorial part, ln(Phi/x) + 5 q ln(theta/Phi) + l - Phi/x sum(x l)
    // (Abrams and Prausnitz 1975), written out here for the two components.
    int16_t err = 1;
    const std::vector<double> g = Gamma(s, 9, 330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, 0);
    const double x[3] = {0, 0.3, 0.7}, r[3] = {0, kNwuEthanol.r, kNwuWater.r},
                 q[3] = {0, kNwuEthanol.q, kNwuWater.q};
    const double sr = x[1] * r[1] + x[2] * r[2], sq = x[1] * q[1] + x[2] * q[2];
    double l[3], sl = 0;
    for (int i = 1; i <= 2; ++i) sl += x[i] * (l[i] = 5 * (r[i] - q[i]) - (r[i] - 1));
    for (int i = 1; i <= 2; ++i) {
        const double phi = r[i] * x[i] / sr, th = q[i] * x[i] / sq;
        const double ln = std::log(phi / x[i]) + 5 * q[i] * std::log(th / phi) + l[i] - phi / x[i] * sl;
        EXPECT_LT(RelDiff(g[static_cast<size_t>(i)], std::exp(ln)), 1e-12);
    }
}

TEST(BinaryModels, ZeroMoleFractionGivesTheInfiniteDilutionValue) {
    // ln gamma2 at x2 = 0 against the limits of the binary excess Gibbs energy.
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    SetzeParameter(s, 1, 2, kNwuEthanolWater, 3, 1, 1);
    const double T = 350;
    for (int model : {1, 2, 9}) {
        int16_t err = 1;
        const std::vector<double> g = Gamma(s, model, T, X({1.0, 0.0}), err);
        ASSERT_EQ(err, 0);
        double P1 = 0, P2 = 0, P3 = 0;
        if (model == 1) {
            PairArray<double> lam(2);
            CalcWilsonLambda(s, T, lam, err);
            P1 = lam(1, 2), P2 = lam(2, 1);
        } else if (model == 2) {
            PairArray<double> tau(2), G(2), alpha(2);
            CalcNrtlTauG(s, T, tau, G, alpha);
            P1 = tau(2, 1), P2 = tau(1, 2), P3 = alpha(1, 2);
        } else {
            PairArray<double> tau(2);
            CalcUniquacTau(s, T, tau);
            P1 = std::log(tau(2, 1)), P2 = std::log(tau(1, 2)),
            P3 = std::log(double(kNwuWater.r) / kNwuEthanol.r);
        }
        EXPECT_NEAR(std::log(g[2]), CalcGEDeriv(s, -2, 0.0, P1, P2, P3, 0), 1e-12) << model;
        EXPECT_NEAR(g[1], 1.0, 1e-14) << model;
    }
}

TEST(RedlichKister, TemperatureBelow1e10Fails) {
    ProgramState s;
    Mischung(s, 2);
    SetzePaar(s, kSetRK, 1, 2, 0.5, 0.1, 0.05);
    SetzeWert(s, kSetRK, 10, 1, 2, 0.02);
    struct Case {
        double T;
        int16_t err;
    } cases[] = {{0.0, -1}, {9e-11, -1}, {1e-10, 0}, {300, 0}};
    for (const Case& c : cases) {
        int16_t err = 7;
        const std::vector<double> g = Gamma(s, 4, c.T, X({0.4, 0.6}), err);
        EXPECT_EQ(err, c.err) << c.T;
        if (c.err == -1) {
            EXPECT_EQ(g[1], -7.0) << "gamma must stay as it was";
        }
    }
}

TEST(RedlichKister, CoefficientsAtTAndTheFourTermExpansion) {
    // A = a + b/T + c ln T per quantity; C of the pair in CD(i,j), D in CD(j,i).
    ProgramState s;
    Mischung(s, 2);
    s.model.iParSet = kSetRK;
    SetzeWert(s, kSetRK, 1, 1, 2, 0.4);
    SetzeWert(s, kSetRK, 2, 1, 2, 30.0);
    SetzeWert(s, kSetRK, 3, 1, 2, 0.01);
    SetzeWert(s, kSetRK, 4, 1, 2, 0.2);
    SetzeWert(s, kSetRK, 7, 1, 2, 0.1);
    SetzeWert(s, kSetRK, 10, 1, 2, -0.05);
    PairArray<double> A(2), B(2), CD(2);
    int16_t err = 0;
    const double T = 320;
    CalcRedlichKisterPar(s, T, A, B, CD, err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(A(1, 2), 0.4 + 30.0 / T + 0.01 * std::log(T));
    EXPECT_EQ(A(2, 1), A(1, 2));
    EXPECT_DOUBLE_EQ(B(1, 2), 0.2);
    EXPECT_DOUBLE_EQ(CD(1, 2), 0.1);
    EXPECT_DOUBLE_EQ(CD(2, 1), -0.05);
    EXPECT_EQ(CD(1, 1), 1);
    // With C = D = 0 the binary has the closed forms of the two-term expansion, derived by hand from
    // gE/RT = x1 x2 (A + B (x1 - x2)): ln g1 = x2^2 (A + B (3 x1 - x2)), ln g2 = x1^2 (A - B (3 x2 - x1)).
    CD(1, 2) = 0, CD(2, 1) = 0;
    std::vector<double> g(3);
    const double x1 = 0.35, x2 = 0.65, a = A(1, 2), b = B(1, 2);
    CalcRedlichKisterGamma(s, T, X({x1, x2}), A, B, CD, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(std::log(g[1]), x2 * x2 * (a + b * (3 * x1 - x2)), 1e-14);
    EXPECT_NEAR(std::log(g[2]), x1 * x1 * (a - b * (3 * x2 - x1)), 1e-14);
}

TEST(BinaryModels, LnGammaOf20OrMoreFailsNrtlAndUniquac) {
    // NRTL with alpha = 0 and dimensionless tau: ln gamma2 at x2 = 0 is tau12 + tau21 exactly.
    struct Case {
        double tau12;
        int16_t err;
    } cases[] = {{19.99, 0}, {20.0, -1}, {25.0, -1}};
    for (const Case& c : cases) {
        ProgramState s;
        Mischung(s, 2);
        s.model.aParEinheit(kSetNrtl, 1) = 2;
        SetzePaar(s, kSetNrtl, 1, 2, c.tau12, 0.0, 0.0);
        int16_t err = 7;
        const std::vector<double> g = Gamma(s, 2, 300, X({1.0, 0.0}), err);
        EXPECT_EQ(err, c.err) << c.tau12;
        if (c.err == 0) {
            EXPECT_NEAR(std::log(g[2]), 19.99, 1e-12);
        } else {
            EXPECT_TRUE(g[1] == 1.0 && g[2] == 1.0);
        }
    }
    // UNIQUAC: a tiny tau21 drives ln gamma1 at infinite dilution far above 20.
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    s.model.aParEinheit(kSetUniquac, 1) = 2;
    SetzePaar(s, kSetUniquac, 1, 2, 1.0, 1e-12);
    int16_t err = 0;
    const std::vector<double> g = Gamma(s, 9, 300, X({0.0, 1.0}), err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(g[1] == 1.0 && g[2] == 1.0);
}

TEST(BinaryModels, NonPositiveSumsFailWilsonAndUniquac) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    s.model.aParEinheit(kSetWilson, 1) = 2;
    SetzePaar(s, kSetWilson, 1, 2, -3.0, 0.5);  // S1 = x1 + x2 Lambda12 < 0
    int16_t err = 0;
    std::vector<double> g = Gamma(s, 1, 300, X({0.2, 0.8}), err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(g[1] == 1.0 && g[2] == 1.0);
    // UNIQUAC without r (the model window refuses it, the model must not produce a number either).
    s.mix.aStoff[1].UniquacR = 0;
    s.mix.aStoff[2].UniquacR = 0;
    g = Gamma(s, 9, 300, X({0.2, 0.8}), err);
    EXPECT_EQ(err, -1);
}

TEST(BinaryModels, OverflowingGammaIsAFailureNotInfinity) {
    // Redlich-Kister has no bound on ln gamma; exp(800) is no number the solvers can use.
    ProgramState s;
    Mischung(s, 2);
    SetzePaar(s, kSetRK, 1, 2, 800.0, 0.0);
    int16_t err = 0;
    const std::vector<double> g = Gamma(s, 4, 300, X({1.0, 0.0}), err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(g[1] == 1.0 && g[2] == 1.0);
    // Wilson with Lambda21 ~ 0: ln gamma1 at infinite dilution = 1 - Lambda21 - ln Lambda12 ... is finite;
    // with Lambda12 = 1e-320 (denormal) ln gamma1 = 1 + 736: exp overflows.
    ProgramState w;
    Mischung(w, 2);
    w.model.aParEinheit(kSetWilson, 1) = 2;
    SetzePaar(w, kSetWilson, 1, 2, 1e-320, 1.0);
    const std::vector<double> gw = Gamma(w, 1, 300, X({0.0, 1.0}), err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(gw[1] == 1.0 && gw[2] == 1.0);
}

TEST(Wilson, ZeroTemperatureCannotReduceTheEnergies) {
    ProgramState s;
    Mischung(s, 2);
    Stoffe(s, {kNwuEthanol, kNwuWater});
    SetzePaar(s, kSetWilson, 1, 2, 100.0, 200.0);
    int16_t err = 0;
    Gamma(s, 1, 0.0, X({0.5, 0.5}), err);
    EXPECT_EQ(err, -1);
}

}  // namespace
}  // namespace mixtherm
