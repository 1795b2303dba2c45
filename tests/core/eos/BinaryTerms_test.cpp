#include "core/eos/BinaryTerms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/EosFixtures.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm {
namespace {

using test::kButane;
using test::kMethane;
using test::kPropane;
using test::SetParValue;

// A mixture with Peng-Robinson constants and parameter set `set` active, its energies held in K.
void MixtureWithSet(ProgramState& s, int n, int set) {
    std::vector<test::Substance> subs = {kMethane, kPropane, kButane};
    subs.resize(static_cast<size_t>(n), kPropane);
    test::SetupEos(s, subs, 5);
    s.model.iParSet = static_cast<int16_t>(set);
    for (int k = 1; k <= s.mix.nBinaerPaare; ++k) s.model.aParEinheit(set, k) = kEinheitK;
}

TEST(ParBinaerWert, ValuesLieWhereTheStorePacksThem) {
    // The packing of the logical values of the pair (i, j), i < j (number, first, second component).
    struct Case {
        int v, number;
        bool ij;
    } cases[] = {{1, 1, true},   {2, 2, true},    {3, 1, false},  {4, 2, false}, {5, 3, true},
                 {6, 4, true},   {7, 3, false},   {8, 4, false},  {9, 5, true},  {13, 7, true},
                 {14, 8, true},  {15, 7, false},  {16, 8, false}, {17, 9, true}, {18, 10, true},
                 {19, 9, false}, {20, 10, false}, {21, 11, true}};
    BinaryParams P(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Pair (1, 10), sub-system 9 of ten components: stored at component 10, never at component 1 only.
        if (c.ij)
            P(11, c.number, 1, 10) = c.v;
        else
            P(11, c.number, 10, 1) = c.v;
        EXPECT_EQ(ParBinaerWert(P, 11, c.v, 1, 10), c.v);
    }
}

TEST(CalcBinaryParamsA, KijOfTheVanDerWaalsRuleAndItsTemperatureFunction) {
    // Group 1 of set 11 for the pair (1, 2): A = P(11, 1, 1, 2), B = P(11, 2, 1, 2), C = P(11, 1, 2, 1).
    ProgramState s;
    MixtureWithSet(s, 2, 11);
    s.model.ParBinaer(11, 1, 1, 2) = 0.01;
    s.model.ParBinaer(11, 2, 1, 2) = 0.001;
    s.model.ParBinaer(11, 1, 2, 1) = 1e-5;
    struct Case {
        double T, k, kDT, kDT2;
    } cases[] = {
        {273.15, 0.01, 0.001, 2e-5},  // t = 0: the constant, linear and 2 quadratic coeff.
        {373.15, 0.01 + 0.1 + 0.1, 0.001 + 2e-5 * 100, 2e-5},  // t = 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(s, order, c.T, 2, 2, 0);
        EXPECT_NEAR(s.eos.aKijA(1, 2), c.k, 1e-15);
        EXPECT_NEAR(s.eos.aKijADT(1, 2), c.kDT, 1e-15);
        EXPECT_NEAR(s.eos.aKijADT2(1, 2), c.kDT2, 1e-15);
        EXPECT_EQ(s.eos.aKijA(2, 1), s.eos.aKijA(1, 2));
        EXPECT_EQ(s.eos.aKijADT2(2, 1), s.eos.aKijADT2(1, 2));
        EXPECT_EQ(s.eos.aKijA(1, 1), 0);
        EXPECT_EQ(s.eos.aKijA(2, 2), 0);
    }

    // Only the constant: the same at every temperature, no derivatives.
    s.model.ParBinaer(11, 2, 1, 2) = 0;
    s.model.ParBinaer(11, 1, 2, 1) = 0;
    for (double T : {250.0, 400.0}) {
        for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(s, order, T, 2, 1, 0);
        EXPECT_EQ(s.eos.aKijA(1, 2), 0.01);
        EXPECT_EQ(s.eos.aKijADT(1, 2), 0);
        EXPECT_EQ(s.eos.aKijADT2(1, 2), 0);
    }
}

TEST(CalcBinaryParamsA, CompositionDependentCodes) {
    ProgramState s;
    MixtureWithSet(s, 3, 11);
    // Code 3: the pair A(ij) = Par1, A(ji) = Par2.
    SetParValue(s, 11, 1, 1, 3, 0.2);
    SetParValue(s, 11, 4, 1, 3, 0.3);
    CalcBinaryParamsA(s, 0, 300, 3, 3, 0);
    EXPECT_EQ(s.eos.aBinTerm(1, 3), 0.2);
    EXPECT_EQ(s.eos.aBinTerm(3, 1), 0.3);

    // Code 4 with all coefficients 0: k = 0, l = 0, m(ij) = 0 and m(ji) = 1.
    ProgramState z;
    MixtureWithSet(z, 2, 11);
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(z, order, 300, 2, 4, 0);
    EXPECT_EQ(z.eos.aMixK(1, 2), 0);
    EXPECT_EQ(z.eos.aBinTerm(1, 2), 0);
    EXPECT_EQ(z.eos.aMixM(1, 2), 0);
    EXPECT_EQ(z.eos.aMixM(2, 1), 1);
    EXPECT_EQ(z.eos.aMixMDT(2, 1), 0);
    EXPECT_EQ(z.eos.aMixMDT2(2, 1), 0);

    // Code 4: l antisymmetric, m(ji) = 1 - m(ij) with negated derivatives.
    SetParValue(z, 11, 1, 1, 2, 0.05);   // k
    SetParValue(z, 11, 4, 1, 2, 0.1);    // l
    SetParValue(z, 11, 7, 1, 2, 0.4);    // m, constant
    SetParValue(z, 11, 8, 1, 2, 0.002);  // m, linear
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(z, order, 373.15, 2, 4, 0);
    EXPECT_EQ(z.eos.aMixK(2, 1), 0.05);
    EXPECT_EQ(z.eos.aBinTerm(1, 2), 0.1);
    EXPECT_EQ(z.eos.aBinTerm(2, 1), -0.1);
    EXPECT_NEAR(z.eos.aMixM(1, 2), 0.6, 1e-15);
    EXPECT_NEAR(z.eos.aMixM(2, 1), 0.4, 1e-15);
    EXPECT_EQ(z.eos.aMixMDT(1, 2), 0.002);
    EXPECT_EQ(z.eos.aMixMDT(2, 1), -0.002);
}

TEST(CalcBinaryParamsA, GEModelsWithoutParameters) {
    // Wilson: Lambda(i,j) = b_j/b_i; UNIQUAC: tau = 1; NRTL: tau = 0, alpha = 0, G = 1; derivatives 0.
    ProgramState s;
    MixtureWithSet(s, 2, 5);
    CalcEOSParamsAtT(s, 300);
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(s, order, 300, 2, 5, kGEMixWilson);
    const double b1 = s.eos.aEOSPar(1, 2), b2 = s.eos.aEOSPar(2, 2);
    EXPECT_DOUBLE_EQ(s.eos.aGEMixTau(1, 2), b2 / b1);
    EXPECT_DOUBLE_EQ(s.eos.aGEMixTau(2, 1), b1 / b2);
    EXPECT_EQ(s.eos.aGEMixTau(1, 1), 1);
    EXPECT_EQ(s.eos.aGEMixTauDT(1, 2), 0);
    EXPECT_EQ(s.eos.aGEMixTauDT2(1, 2), 0);

    // Porter coefficient 0.5 for the pair: both elements, diagonal 0.
    SetParValue(s, 5, 7, 1, 2, 0.5);
    s.eos.aGEMixAlpha(1, 1) = 9;
    CalcBinaryParamsA(s, 0, 300, 2, 6, kGEMixWilson);
    EXPECT_EQ(s.eos.aGEMixAlpha(1, 2), 0.5);
    EXPECT_EQ(s.eos.aGEMixAlpha(2, 1), 0.5);
    EXPECT_EQ(s.eos.aGEMixAlpha(1, 1), 0);

    ProgramState u;
    MixtureWithSet(u, 2, 8);
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(u, order, 300, 2, 5, kGEMixUNIQUAC);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(u.eos.aGEMixTau(i, j), 1);
            EXPECT_EQ(u.eos.aGEMixTauDT(i, j), 0);
        }

    ProgramState r;
    MixtureWithSet(r, 2, 6);
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(r, order, 300, 2, 5, kGEMixNRTL);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(r.eos.aGEMixTau(i, j), 0);
            EXPECT_EQ(r.eos.aGEMixAlpha(i, j), 0);
            EXPECT_EQ(r.eos.aGEMixG(i, j), 1);
            EXPECT_EQ(r.eos.aGEMixGDT2(i, j), 0);
        }
}

TEST(CalcBinaryParamsA, NrtlSecondDerivativeAtZeroCelsius) {
    // tau'' = 2 C/T - 2 B/T^2 + 2 A/T^3 of g = A + B t + C t^2 at t = 0.
    ProgramState s;
    MixtureWithSet(s, 2, 6);
    const double A1 = 300, B1 = 2, C1 = 0.01, A2 = -150, B2 = 1, C2 = 0.02, T = 273.15;
    SetParValue(s, 6, 1, 1, 2, A1);
    SetParValue(s, 6, 2, 1, 2, B1);
    SetParValue(s, 6, 3, 1, 2, C1);
    SetParValue(s, 6, 4, 1, 2, A2);
    SetParValue(s, 6, 5, 1, 2, B2);
    SetParValue(s, 6, 6, 1, 2, C2);
    for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(s, order, T, 2, 6, kGEMixNRTL);
    EXPECT_NEAR(s.eos.aGEMixTauDT2(1, 2), 2 * C1 / T - 2 * B1 / (T * T) + 2 * A1 / (T * T * T), 1e-15);
    EXPECT_NEAR(s.eos.aGEMixTauDT2(2, 1), 2 * C2 / T - 2 * B2 / (T * T) + 2 * A2 / (T * T * T), 1e-15);
}

TEST(CalcBinaryParamsA, GEModelDerivativesAgreeWithNumericalOnes) {
    // Temperature-dependent parameters of a ternary; each order-1 matrix against the central difference
    // of the order-0 matrix, each order-2 matrix against that of the order-1 matrix.
    struct Case {
        const char* name;
        int set, model;
        PairArray<double> EosState::*v0;
        PairArray<double> EosState::*v1;
        PairArray<double> EosState::*v2;
    } cases[] = {
        {"Wilson Lambda", 5, kGEMixWilson, &EosState::aGEMixTau, &EosState::aGEMixTauDT,
         &EosState::aGEMixTauDT2},
        {"UNIQUAC tau", 8, kGEMixUNIQUAC, &EosState::aGEMixTau, &EosState::aGEMixTauDT,
         &EosState::aGEMixTauDT2},
        {"NRTL tau", 6, kGEMixNRTL, &EosState::aGEMixTau, &EosState::aGEMixTauDT, &EosState::aGEMixTauDT2},
        {"NRTL G", 6, kGEMixNRTL, &EosState::aGEMixG, &EosState::aGEMixGDT, &EosState::aGEMixGDT2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s;
        MixtureWithSet(s, 3, c.set);
        int pair = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j, ++pair)
                for (int v = 1; v <= 9; ++v) {
                    // Energies of some ten K with gentle slopes, differing per pair and direction; the
                    // NRTL alpha (group 3) near 0.3.
                    const int group = (v - 1) / 3, pos = (v - 1) % 3;
                    const double energy[] = {40.0 + 15 * pair, 0.2 - 0.1 * pair, 1e-3};
                    const double alpha[] = {0.3, 1e-3, 1e-6};
                    const double coeff = group == 2 ? alpha[pos] : (group == 0 ? 1 : -1) * energy[pos];
                    SetParValue(s, c.set, v, i, j, coeff);
                }
        CalcEOSParamsAtT(s, 320);
        auto at = [&](double T, int upTo) {
            for (int order = 0; order <= upTo; ++order) CalcBinaryParamsA(s, order, T, 3, 5, c.model);
        };
        const double T = 320, h = 1e-4;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                at(T + h, 1);
                const double up0 = (s.eos.*c.v0)(i, j), up1 = (s.eos.*c.v1)(i, j);
                at(T - h, 1);
                const double dn0 = (s.eos.*c.v0)(i, j), dn1 = (s.eos.*c.v1)(i, j);
                at(T, 2);
                const double d1 = (s.eos.*c.v1)(i, j), d2 = (s.eos.*c.v2)(i, j);
                EXPECT_NEAR(d1, (up0 - dn0) / (2 * h), 1e-9 * (1 + std::fabs(d1))) << i << j;
                EXPECT_NEAR(d2, (up1 - dn1) / (2 * h), 1e-9 * (1 + std::fabs(d2))) << i << j;
            }
    }
}

TEST(CalcBinaryParamsA, GEEnergiesCountInTheUnitTheirPairRecords) {
    // A ternary with the pairs held in J/mol, cal/mol and K gives the terms of the same energies all
    // held in K (R = 8.314462618 J/(mol K) = 1.98588 cal/(mol K)); every order, every element.
    struct Case {
        const char* name;
        int set, model;
    } cases[] = {{"Wilson", 5, kGEMixWilson}, {"NRTL", 6, kGEMixNRTL}, {"UNIQUAC", 8, kGEMixUNIQUAC}};
    // The unit of the pairs (1,2), (1,3), (2,3) and what an energy of 1 K reads in it.
    const int unit[] = {kEinheitJMol, kEinheitCalMol, kEinheitK};
    const double factor[] = {8.314462618, 1.98588, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState kelvin, mixed;
        MixtureWithSet(kelvin, 3, c.set);
        MixtureWithSet(mixed, 3, c.set);
        int pair = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j, ++pair) {
                const test::GEPair k{
                    {120.0 + 10 * pair, 0.5, 1e-3}, {-40.0 + 5 * pair, -0.2, 0}, {0.3, 1e-3, 0}};
                test::SetGEPair(kelvin, c.set, i, j, k);
                const double f = factor[pair];
                test::SetGEPair(mixed, c.set, i, j,
                                {{k.uij[0] * f, k.uij[1] * f, k.uij[2] * f},
                                 {k.uji[0] * f, k.uji[1] * f, k.uji[2] * f},
                                 {0.3, 1e-3, 0}});
                mixed.model.aParEinheit(c.set, BinaerPaarIndex(3, i, j)) = static_cast<int16_t>(unit[pair]);
            }
        for (ProgramState* s : {&kelvin, &mixed}) {
            CalcEOSParamsAtT(*s, 330);
            for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(*s, order, 330, 3, 6, c.model);
        }
        for (PairArray<double> EosState::*m :
             {&EosState::aGEMixTau, &EosState::aGEMixTauDT, &EosState::aGEMixTauDT2, &EosState::aGEMixG})
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    const double want = (kelvin.eos.*m)(i, j);
                    EXPECT_NEAR((mixed.eos.*m)(i, j), want, 1e-12 * (1 + std::fabs(want))) << i << j;
                }
    }
}

TEST(CalcBinaryParamsA, ADimensionlessPairGivesTheModelQuantityItself) {
    // Values 1 and 4 of a pair held dimensionless are Lambda or tau at the conversion temperature: no
    // temperature function, no volume ratio; the other coefficients mean nothing in this form.
    const std::pair<int, int> cases[] = {{5, kGEMixWilson}, {6, kGEMixNRTL}, {8, kGEMixUNIQUAC}};
    for (const auto& [set, model] : cases) {
        SCOPED_TRACE(set);
        ProgramState s;
        MixtureWithSet(s, 2, set);
        test::SetGEPair(s, set, 1, 2, {{0.8, 5, 1}, {1.3, -5, 1}, {0.3, 0, 0}});
        s.model.aParEinheit(set, 1) = kEinheitDimensionslos;
        CalcEOSParamsAtT(s, 330);
        for (int order = 0; order <= 2; ++order) CalcBinaryParamsA(s, order, 330, 2, 5, model);
        EXPECT_EQ(s.eos.aGEMixTau(1, 2), 0.8);
        EXPECT_EQ(s.eos.aGEMixTau(2, 1), 1.3);
        EXPECT_EQ(s.eos.aGEMixTauDT(1, 2), 0);
        EXPECT_EQ(s.eos.aGEMixTauDT2(2, 1), 0);
        if (model == kGEMixNRTL) {
            EXPECT_DOUBLE_EQ(s.eos.aGEMixG(1, 2), std::exp(-0.3 * 0.8));
        }
    }
}

TEST(CalcBinaryParamsBCD, CorrectionsOfTheCovolumeAndTheThirdAndFourthParameters) {
    // The correction of c with B(6) = 0.001 at t = 100: 0.1, its derivative 0.001, second derivative 0.
    ProgramState s;
    MixtureWithSet(s, 2, 10);
    SetParValue(s, 10, 17, 1, 2, 0.001);
    SetParValue(s, 10, 13, 1, 2, 0.02);  // b: constant
    SetParValue(s, 10, 21, 1, 2, 1e-6);  // d: quadratic
    for (int order = 0; order <= 2; ++order) {
        CalcBinaryParamsB(s, order, 373.15, 2);
        CalcBinaryParamsC(s, order, 373.15, 2);
        CalcBinaryParamsD(s, order, 373.15, 2);
    }
    EXPECT_NEAR(s.eos.aKijC(1, 2), 0.1, 1e-15);
    EXPECT_EQ(s.eos.aKijCDT(2, 1), 0.001);
    EXPECT_EQ(s.eos.aKijCDT2(1, 2), 0);
    EXPECT_EQ(s.eos.aKijB(2, 1), 0.02);
    EXPECT_NEAR(s.eos.aKijD(1, 2), 1e-6 * 100 * 100, 1e-15);
    EXPECT_NEAR(s.eos.aKijDDT2(2, 1), 2e-6, 1e-20);
}

TEST(CalcBinaryParams, ActivityCoefficientSetsGiveNoTerms) {
    // Sets 1..4 hold Wilson, NRTL, Redlich-Kister and UNIQUAC parameters and the virial k(ij): a cubic
    // vapour-phase correction must not read Wilson's lambda(1-2) = 1000 J/mol as k(12).
    for (int set = 1; set <= 4; ++set) {
        SCOPED_TRACE(set);
        ProgramState s;
        MixtureWithSet(s, 2, set);
        for (int v = 1; v <= 21; ++v) SetParValue(s, set, v, 1, 2, 1000);
        CalcBinaryParamsA(s, 0, 300, 2, 2, 0);
        CalcBinaryParamsB(s, 0, 300, 2);
        EXPECT_EQ(s.eos.aKijA(1, 2), 0);
        EXPECT_EQ(s.eos.aKijB(1, 2), 0);
    }
}

}  // namespace
}  // namespace mixtherm
