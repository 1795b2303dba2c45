#include "core/eos/MixRuleVdW.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/eos/ZUSTPar.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

// Quadratic in (T - 300) with its two T-derivatives.
TJet Quad(double c0, double c1, double c2, double T) {
    const double t = T - 300;
    return {c0 + c1 * t + c2 * t * t, c1 + 2 * c2 * t, 2 * c2};
}

void Put(PairArray<double>& v0, PairArray<double>& v1, PairArray<double>& v2, int i, int j, const TJet& x) {
    v0(i, j) = x.v;
    v1(i, j) = x.d1;
    v2(i, j) = x.d2;
}

// Three components whose pure values and binary matrices are smooth functions of T, filled at T as
// the equation-of-state procedures would leave them. `kScale` scales every k(ij); `lScale` the code-4 l.
struct Tables {
    double kScale = 1, lScale = 1;
    bool equalPair = false;  // code 3: A(ij) = A(ji)

    void Fill(ProgramState& s, double T) const {
        const int n = 3;
        s.mix.nKomp = n;
        DimKomponentenArrays(s, n);
        DimEOSPureArrays(s);
        DimEOSBinaryArrays(s);
        EosState& e = s.eos;
        for (int i = 1; i <= n; ++i) {
            const TJet pure[5] = {{0, 0, 0},
                                  Quad(500 * (1 + 0.3 * i), -1.0 - 0.2 * i, 4e-4, T),
                                  Quad(0.05 * (1 + 0.2 * i), 5e-6, 0, T),
                                  Quad(-0.02 * (1 + 0.1 * i), -4e-6, 1e-9, T),
                                  Quad(0.12 * (1 + 0.1 * i), -1.2e-5, 0, T)};
            for (int L = 1; L <= 4; ++L) {
                e.aEOSPar(i, L) = pure[L].v;
                e.aEOSParDT(i, L) = pure[L].d1;
                e.aEOSParDT2(i, L) = pure[L].d2;
            }
        }
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                if (i == j) continue;
                const int lo = std::min(i, j), hi = std::max(i, j);
                Put(e.aKijA, e.aKijADT, e.aKijADT2, i, j,
                    Quad(kScale * 0.01 * (lo + hi), kScale * 1e-4, kScale * 1e-7, T));
                Put(e.aKijB, e.aKijBDT, e.aKijBDT2, i, j,
                    Quad(kScale * 0.005 * (lo + hi), kScale * 2e-5, 0, T));
                Put(e.aKijC, e.aKijCDT, e.aKijCDT2, i, j, Quad(0.003 * lo, 1e-5, 1e-8, T));
                Put(e.aKijD, e.aKijDDT, e.aKijDDT2, i, j, Quad(-0.004 * hi, 0, 1e-8, T));
                Put(e.aMixK, e.aMixKDT, e.aMixKDT2, i, j, Quad(0.02 * (lo + hi), 1e-4, 1e-7, T));
                const TJet m = Quad(0.3 + 0.05 * lo, 1e-4, 1e-7, T);
                Put(e.aMixM, e.aMixMDT, e.aMixMDT2, i, j, i < j ? m : TJet{1 - m.v, -m.d1, -m.d2});
            }
        // aBinTerm is the asymmetric pair A of code 3 and the antisymmetric l of code 4: filled by the
        // test that uses it (FillCode3, FillCode4).
    }
    void FillCode3(ProgramState& s, double T) const {
        Fill(s, T);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                if (i != j) {
                    const int a = equalPair ? std::min(i, j) + std::max(i, j) : 2 * i + j;
                    Put(s.eos.aBinTerm, s.eos.aBinTermDT, s.eos.aBinTermDT2, i, j,
                        Quad(0.02 * a, 2e-4, 1e-6, T));
                }
    }
    void FillCode4(ProgramState& s, double T) const {
        Fill(s, T);
        for (int i = 1; i <= 3; ++i)
            for (int j = i + 1; j <= 3; ++j) {
                const TJet l = Quad(lScale * 0.04 * (i + j), lScale * 1e-4, lScale * 1e-7, T);
                Put(s.eos.aBinTerm, s.eos.aBinTermDT, s.eos.aBinTermDT2, i, j, l);
                Put(s.eos.aBinTerm, s.eos.aBinTermDT, s.eos.aBinTermDT2, j, i, TJet{-l.v, -l.d1, -l.d2});
            }
    }
    void FillFor(int code, ProgramState& s, double T) const {
        if (code == 3)
            FillCode3(s, T);
        else if (code == 4)
            FillCode4(s, T);
        else
            Fill(s, T);
    }
};

double MixVdW(const ProgramState& s, int order, char letter, const Array2D<double>& X, int n, int code) {
    return ApplyMixRuleVdW(s, 0, order, letter, X, 1, 0, n, code);
}
double Part(const ProgramState& s, int order, char letter, const Array2D<double>& X, int k, int n, int code) {
    return ApplyMixRuleVdW(s, 1, order, letter, X, k, 0, n, code);
}

TEST(ApplyMixRuleVdW, ArithmeticAndGeometricMeansWithoutBinaryFactors) {
    ProgramState s;
    Tables tb;
    tb.kScale = 0;
    tb.Fill(s, 330);
    const std::vector<double> x = {0.2, 0.5, 0.3};
    const Array2D<double> X = test::Composition(x);
    // Code 1: sum x_i t_i, and b + partial = b_k.
    double sum = 0;
    for (int i = 1; i <= 3; ++i) sum += x[i - 1] * s.eos.aEOSPar(i, 2);
    EXPECT_NEAR(MixVdW(s, 0, 'b', X, 3, 1), sum, 1e-15);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(sum + Part(s, 0, 'b', X, k, 3, 1), s.eos.aEOSPar(k, 2), 1e-15);
    // Code 2: (sum x_i sqrt(a_i))^2; partial 2 sqrt(a_k) sum x_g sqrt(a_g) - 2 a_m.
    double root = 0;
    for (int i = 1; i <= 3; ++i) root += x[i - 1] * std::sqrt(s.eos.aEOSPar(i, 1));
    const double am = MixVdW(s, 0, 'a', X, 3, 2);
    EXPECT_NEAR(am, root * root, 1e-10);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(Part(s, 0, 'a', X, k, 3, 2), 2 * std::sqrt(s.eos.aEOSPar(k, 1)) * root - 2 * am, 1e-10);
    // Code 0 (and any code outside 1..4): the geometric mean without binary factor, whatever k(ij) holds.
    s.eos.aKijA(1, 2) = s.eos.aKijA(2, 1) = 0.3;
    EXPECT_NEAR(MixVdW(s, 0, 'a', X, 3, 0), root * root, 1e-10);
    EXPECT_NEAR(MixVdW(s, 0, 'a', X, 3, 9), root * root, 1e-10);
}

TEST(ApplyMixRuleVdW, AsymmetricPairWithEqualTermsIsTheGeometricRuleWithThatK) {
    // Binary, A12 = A21 = kappa(T): code 3 equals code 2 with k12 = kappa, derivatives included.
    ProgramState s3, s2;
    Tables tb;
    tb.equalPair = true;
    tb.FillCode3(s3, 330);
    tb.Fill(s2, 330);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            s2.eos.aKijA(i, j) = s3.eos.aBinTerm(i, j);
            s2.eos.aKijADT(i, j) = s3.eos.aBinTermDT(i, j);
            s2.eos.aKijADT2(i, j) = s3.eos.aBinTermDT2(i, j);
        }
    const Array2D<double> X = test::Composition({0.35, 0.65});
    for (int order = 0; order <= 2; ++order) {
        SCOPED_TRACE(order);
        const double m3 = MixVdW(s3, order, 'a', X, 2, 3);
        EXPECT_NEAR(m3, MixVdW(s2, order, 'a', X, 2, 2), 1e-12 * std::fabs(m3));
        for (int k = 1; k <= 2; ++k) {
            const double p3 = Part(s3, order, 'a', X, k, 2, 3);
            EXPECT_NEAR(p3, Part(s2, order, 'a', X, k, 2, 2), 1e-11 * (std::fabs(p3) + std::fabs(m3))) << k;
        }
    }
}

TEST(ApplyMixRuleVdW, KlmRuleWithoutLIsTheGeometricRuleWithK) {
    ProgramState s4, s2;
    Tables tb;
    tb.lScale = 0;
    tb.FillCode4(s4, 330);
    tb.Fill(s2, 330);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            s2.eos.aKijA(i, j) = s4.eos.aMixK(i, j);
            s2.eos.aKijADT(i, j) = s4.eos.aMixKDT(i, j);
            s2.eos.aKijADT2(i, j) = s4.eos.aMixKDT2(i, j);
        }
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    for (int order = 0; order <= 2; ++order) {
        SCOPED_TRACE(order);
        const double m4 = MixVdW(s4, order, 'a', X, 3, 4);
        EXPECT_NEAR(m4, MixVdW(s2, order, 'a', X, 3, 2), 1e-12 * std::fabs(m4));
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(Part(s4, order, 'a', X, k, 3, 4), Part(s2, order, 'a', X, k, 3, 2),
                        1e-11 * std::fabs(m4));
    }
}

TEST(ApplyMixRuleVdW, PartialQuantitiesAreCompositionDerivatives) {
    // n (d theta_m/d n_k) = d(n theta_m)/d n_k - theta_m, the derivative by central differences of the
    // amounts (n = 1): each combining code, with matrices that make every pair factor differ.
    struct Case {
        int code;
        char letter;
    } cases[] = {{1, 'b'}, {1, 'c'}, {2, 'a'}, {3, 'a'}, {4, 'a'}};
    const std::vector<double> x = {0.2, 0.5, 0.3};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " " << c.letter);
        ProgramState s;
        Tables().FillFor(c.code, s, 330);
        const double m = MixVdW(s, 0, c.letter, test::Composition(x), 3, c.code);
        for (int k = 1; k <= 3; ++k) {
            auto nTheta = [&](double h) {
                std::vector<double> xs = x;
                xs[static_cast<size_t>(k - 1)] += h;
                for (double& v : xs) v /= 1 + h;
                return (1 + h) * MixVdW(s, 0, c.letter, test::Composition(xs), 3, c.code);
            };
            const double h = 1e-5;
            const double numeric = (nTheta(h) - nTheta(-h)) / (2 * h) - m;
            EXPECT_NEAR(Part(s, 0, c.letter, test::Composition(x), k, 3, c.code), numeric,
                        1e-8 * std::fabs(m))
                << k;
        }
    }
}

TEST(ApplyMixRuleVdW, TemperatureDerivativesAreNumericalOnes) {
    // Orders 1 and 2 against central differences in T of orders 0 and 1, mixture value and partials.
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    for (int code : {1, 2, 3, 4}) {
        for (char letter : {'a', 'b', 'c', 'd'}) {
            if (code == 2 && letter == 'c') continue;  // c < 0 has no geometric mean
            SCOPED_TRACE(testing::Message() << "code " << code << " " << letter);
            const double T = 330, h = 1e-3;
            auto at = [&](double t, int mode, int order, int k) {
                ProgramState s;
                Tables().FillFor(code, s, t);
                return ApplyMixRuleVdW(s, mode, order, letter, X, k, 0, 3, code);
            };
            for (int mode : {0, 1})
                for (int k = 1; k <= (mode == 0 ? 1 : 3); ++k)
                    for (int order : {1, 2}) {
                        const double exact = at(T, mode, order, k);
                        const double numeric =
                            (at(T + h, mode, order - 1, k) - at(T - h, mode, order - 1, k)) / (2 * h);
                        const double scale =
                            std::fabs(at(T, 0, order - 1, 1)) + std::fabs(at(T, 0, order, 1));
                        EXPECT_NEAR(exact, numeric, 1e-7 * scale)
                            << "mode " << mode << " k " << k << " order " << order;
                    }
        }
    }
}

TEST(ApplyMixRuleVdW, EdgesOfTheArguments) {
    ProgramState s;
    Tables().Fill(s, 300);
    const Array2D<double> X = test::Composition({0.2, 0.5, 0.3});
    // Orders outside 0..2 give 0 in both modes.
    for (int order : {-1, 3}) {
        EXPECT_EQ(MixVdW(s, order, 'a', X, 3, 2), 0);
        EXPECT_EQ(Part(s, order, 'a', X, 2, 3, 2), 0);
    }
    // An upper-case letter finds no pure values.
    EXPECT_EQ(MixVdW(s, 0, 'A', X, 3, 2), 0);
    // A pure component gives its own value whatever the binary matrices (diagonal included) hold.
    s.eos.aKijA(1, 1) = s.eos.aKijB(1, 1) = 0.7;
    const Array2D<double> pure = test::Composition({1, 0, 0});
    EXPECT_NEAR(MixVdW(s, 0, 'a', pure, 3, 2), s.eos.aEOSPar(1, 1), 1e-12);
    EXPECT_NEAR(MixVdW(s, 0, 'b', pure, 3, 1), s.eos.aEOSPar(1, 2), 1e-15);
    // Arguments that would reach outside the tables give no number.
    EXPECT_TRUE(std::isnan(MixVdW(s, 0, 'a', X, 11, 2)));
    EXPECT_TRUE(std::isnan(MixVdW(s, 0, 'a', X, 4, 2)));
    EXPECT_TRUE(std::isnan(Part(s, 0, 'a', X, 0, 3, 2)));
    EXPECT_TRUE(std::isnan(Part(s, 0, 'a', X, 4, 3, 2)));
    EXPECT_TRUE(std::isnan(ApplyMixRuleVdW(s, 0, 0, 'a', X, 1, 2, 3, 2)));
}

TEST(ApplyMixRuleVdW, CompositionDependentFactorsWithoutAValueGiveNoNumber) {
    // Code 3: a pair whose two mole fractions are both 0 has no factor (0/0), nor a pair without
    // parameters at any composition; the rule gives no number rather than pretending a factor.
    ProgramState s;
    Tables().FillCode3(s, 300);
    EXPECT_TRUE(std::isnan(Part(s, 0, 'a', test::Composition({1, 0, 0}), 1, 3, 3)));
    s.eos.aBinTerm(1, 2) = s.eos.aBinTerm(2, 1) = 0;
    EXPECT_TRUE(std::isnan(MixVdW(s, 0, 'a', test::Composition({0.2, 0.5, 0.3}), 3, 3)));
}

}  // namespace
}  // namespace mixtherm
