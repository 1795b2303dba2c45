/*
 * Checks CalcGEDeriv and CalcGMIdealDeriv against other routes to the same numbers: the gammas of
 * each model's own gamma step, central differences of the next lower order, and closed forms.
 * Binaer holds one binary with parameters for four models. Modell selects the model and has to
 * come before GE or LnGamma; P turns the parameter step into the four arguments of CalcGEDeriv.
 * Orders 0 to 6 count derivatives by x2, while negative orders ask for infinite-dilution limits.
 */
#include "core/activity/GM_FOR.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ActivityMix.h"
#include "core/activity/ModUNIF.h"
#include "core/activity/NWU.h"

namespace mixtherm {
namespace {

using test::Mischung;
using test::SetzePaar;
using test::SetzeWert;
using test::X;

// A binary with parameters of every model (K units, DECHEMA values of ethanol/water; Redlich-Kister
// coefficients A..D chosen so that every term matters) and the P1..P4 each model hands to CalcGEDeriv.
struct Binaer {
    ProgramState s;
    double T = 340;
    Binaer() {
        Mischung(s, 2);
        s.mix.aWilsonVol[1] = 58.6198f;
        s.mix.aWilsonVol[2] = 18.0688f;
        s.mix.aStoff[1].UniquacR = 2.1055f, s.mix.aStoff[1].UniquacQ = 1.972f;
        s.mix.aStoff[2].UniquacR = 0.92f, s.mix.aStoff[2].UniquacQ = 1.4f;
        SetzePaar(s, 1, 1, 2, 192.3803, 480.7997);
        SetzePaar(s, 2, 1, 2, -29.1666, 624.8658, 0.2937);
        SetzeWert(s, 3, 1, 1, 2, 0.9);
        SetzeWert(s, 3, 4, 1, 2, -0.3);
        SetzeWert(s, 3, 7, 1, 2, 0.25);
        SetzeWert(s, 3, 10, 1, 2, 0.12);
        SetzePaar(s, 4, 1, 2, 87.4598, 55.2879);
    }
    void Modell(int model) {
        s.model.iGEModell = static_cast<int16_t>(model);
        // The parameter set follows the first number given to SetzePaar and SetzeWert in the
        // constructor: models 1, 2, 4 and 9 use sets 1, 2, 3 and 4. A model number alone would
        // read another model's values.
        s.model.iParSet = static_cast<int16_t>(model == 1 ? 1 : model == 2 ? 2 : model == 4 ? 3 : 4);
    }
    // The quantities the curve generator hands over, from the model's parameter step.
    void P(double p[4]) {
        // Wilson fills two of the four values, NRTL and UNIQUAC three; the rest must be 0 because
        // GE passes all four on.
        p[0] = p[1] = p[2] = p[3] = 0;
        int16_t err = 0;
        PairArray<double> a(2), b(2), c(2);
        switch (s.model.iGEModell) {
            case 1:
                CalcWilsonLambda(s, T, a, err), p[0] = a(1, 2), p[1] = a(2, 1);
                break;
            case 2:
                // NRTL and UNIQUAC hand over the (2,1) value first, Wilson the (1,2) value.
                // Swapping them would exchange the two infinite-dilution limits.
                CalcNrtlTauG(s, T, a, b, c), p[0] = a(2, 1), p[1] = a(1, 2), p[2] = c(1, 2);
                break;
            case 4:
                CalcRedlichKisterPar(s, T, a, b, c, err);
                p[0] = a(1, 2), p[1] = b(1, 2), p[2] = c(1, 2), p[3] = c(2, 1);
                break;
            case 9:
                CalcUniquacTau(s, T, a);
                p[0] = std::log(a(2, 1)), p[1] = std::log(a(1, 2));
                // The cast makes the quotient a double whatever the type of the fields, as the
                // comparisons go down to 1e-12.
                p[2] = std::log(double(s.mix.aStoff[2].UniquacR) / s.mix.aStoff[1].UniquacR);
                break;
        }
    }
    double GE(int n, double x2) {
        double p[4];
        P(p);
        return CalcGEDeriv(s, static_cast<int16_t>(n), x2, p[0], p[1], p[2], p[3]);
    }
    // ln gamma of the gamma step at x2.
    void LnGamma(double x2, double& l1, double& l2) {
        int16_t err = 0;
        // Element 0 is unused; the components sit at 1 and 2, hence three elements for a binary.
        std::vector<double> g(3), x = X({1 - x2, x2});
        PairArray<double> a(2), b(2), c(2);
        switch (s.model.iGEModell) {
            case 1:
                // The comma fixes the order: the parameter step fills a before the gamma step
                // reads it.
                CalcWilsonLambda(s, T, a, err), CalcWilsonGamma(s, T, x, a, g, err);
                break;
            case 2:
                CalcNrtlTauG(s, T, a, b, c), CalcNrtlGamma(s, T, x, g, a, b, err);
                break;
            case 4:
                CalcRedlichKisterPar(s, T, a, b, c, err), CalcRedlichKisterGamma(s, T, x, a, b, c, g, err);
                break;
            case 9:
                CalcUniquacTau(s, T, a), CalcUniquacGamma(s, T, x, a, g, err);
                break;
        }
        // ASSERT_EQ needs a function returning void, which is why the logarithms come back by
        // reference. On failure it leaves this function but not the calling test, so the callers
        // set both results to 0 beforehand.
        ASSERT_EQ(err, 0);
        l1 = std::log(g[1]);
        l2 = std::log(g[2]);
    }
};

const int kGMModelle[] = {1, 2, 4, 9};

TEST(CalcGEDeriv, ExcessGibbsEnergyEqualsTheGammaStepsSum) {
    // gE/RT = x1 ln gamma1 + x2 ln gamma2 with the gammas of the model's own gamma step.
    Binaer b;
    for (int model : kGMModelle) {
        b.Modell(model);
        for (double x2 : {0.05, 0.3, 0.5, 0.83}) {
            double l1 = 0, l2 = 0;
            b.LnGamma(x2, l1, l2);
            EXPECT_NEAR(b.GE(0, x2), (1 - x2) * l1 + x2 * l2, 1e-12) << model << " x2=" << x2;
        }
    }
}

TEST(CalcGEDeriv, LimitsAreTheInfiniteDilutionValuesOfTheGammaStep) {
    Binaer b;
    for (int model : kGMModelle) {
        b.Modell(model);
        double l1 = 0, l2 = 0, m1 = 0, m2 = 0;
        b.LnGamma(0.0, l1, l2);
        b.LnGamma(1.0, m1, m2);
        // The limits ignore the x2 of 0.5. Order -2 is ln gamma2 at x2 = 0 and order -1 is ln
        // gamma1 at x2 = 1; -7 shows that orders below -2 count as -2.
        EXPECT_NEAR(b.GE(-2, 0.5), l2, 1e-12) << model;
        EXPECT_NEAR(b.GE(-7, 0.5), l2, 1e-12) << model;
        EXPECT_NEAR(b.GE(-1, 0.5), m1, 1e-12) << model;
    }
}

TEST(CalcGEDeriv, EachOrderIsTheSlopeOfTheOrderBelow) {
    // Central differences of order n-1 against order n, n = 1..6.
    Binaer b;
    const double h = 1e-4;
    for (int model : kGMModelle) {
        b.Modell(model);
        for (double x2 : {0.2, 0.55, 0.9}) {
            for (int n = 1; n <= 6; ++n) {
                // The truncation error falls with h squared, but rounding grows as 1/h, so a
                // smaller step is not automatically better. The tolerance is relative for slopes
                // above 1 and absolute below, and all points keep x2 - h and x2 + h within 0..1.
                const double fd = (b.GE(n - 1, x2 + h) - b.GE(n - 1, x2 - h)) / (2 * h);
                const double an = b.GE(n, x2);
                EXPECT_NEAR(an, fd, 2e-6 * std::max(1.0, std::fabs(an)))
                    << model << " n=" << n << " x2=" << x2;
            }
        }
    }
}

TEST(CalcGEDeriv, FirstDerivativeIsTheDifferenceOfTheLnGammas) {
    // d(gE/RT)/dx2 = ln gamma2 - ln gamma1 for a binary (Gibbs-Duhem).
    Binaer b;
    for (int model : kGMModelle) {
        b.Modell(model);
        double l1 = 0, l2 = 0;
        b.LnGamma(0.37, l1, l2);
        EXPECT_NEAR(b.GE(1, 0.37), l2 - l1, 1e-12) << model;
    }
}

TEST(CalcGEDeriv, EdgeCases) {
    ProgramState s;
    Mischung(s, 2);
    // Wilson with both Lambda 1: the ideal mixture at every order.
    s.model.iGEModell = 1;
    // With both Lambda 1 the arguments of the logarithms are x1 + x2 = 1, so gE vanishes together
    // with its slopes and limits.
    for (int n = -2; n <= 6; ++n)
        EXPECT_NEAR(CalcGEDeriv(s, static_cast<int16_t>(n), 0.3, 1, 1, 0, 0), 0, 1e-15) << n;
    // Redlich-Kister with only A.
    s.model.iGEModell = 4;
    const double A = 1.7, x = 0.3;
    // With A = 1.7 and x = 0.3 the value is 1.7 * 0.3 * 0.7 = 0.357, the slope 1.7 * 0.4 = 0.68
    // and the curvature -3.4. A parabola has no higher derivatives, and both limits equal A.
    EXPECT_DOUBLE_EQ(CalcGEDeriv(s, 0, x, A, 0, 0, 0), A * x * (1 - x));
    EXPECT_DOUBLE_EQ(CalcGEDeriv(s, 1, x, A, 0, 0, 0), A * (1 - 2 * x));
    EXPECT_DOUBLE_EQ(CalcGEDeriv(s, 2, x, A, 0, 0, 0), -2 * A);
    for (int n = 3; n <= 6; ++n) EXPECT_EQ(CalcGEDeriv(s, static_cast<int16_t>(n), x, A, 0, 0, 0), 0);
    EXPECT_EQ(CalcGEDeriv(s, -1, x, A, 0, 0, 0), A);
    EXPECT_EQ(CalcGEDeriv(s, -2, x, A, 0, 0, 0), A);
    // NRTL at x = 0: gE 0, two different limits unless tau12 = tau21.
    s.model.iGEModell = 2;
    EXPECT_EQ(CalcGEDeriv(s, 0, 0.0, 0.8, 0.2, 0.3, 0), 0);
    // Here P1 = 0.8 is tau21, P2 = 0.2 is tau12 and P3 = 0.3 is alpha. Order -2 gives 0.2 + 0.8 *
    // exp(-0.24) = 0.829, order -1 gives 0.8 + 0.2 * exp(-0.06) = 0.988.
    EXPECT_DOUBLE_EQ(CalcGEDeriv(s, -2, 0.0, 0.8, 0.2, 0.3, 0), 0.2 + 0.8 * std::exp(-0.3 * 0.8));
    EXPECT_DOUBLE_EQ(CalcGEDeriv(s, -1, 0.0, 0.8, 0.2, 0.3, 0), 0.8 + 0.2 * std::exp(-0.3 * 0.2));
    // Outside 0..1, above the 16-bit factorials, and the ideal mixture: 0.
    for (int model : kGMModelle) {
        s.model.iGEModell = static_cast<int16_t>(model);
        for (int n = -2; n <= 6; ++n)
            EXPECT_EQ(CalcGEDeriv(s, static_cast<int16_t>(n), 1.0000001, 0.8, 0.2, 0.3, 0.1), 0);
        EXPECT_EQ(CalcGEDeriv(s, 8, 0.5, 0.8, 0.2, 0.3, 0.1), 0);
    }
    s.model.iGEModell = 0;
    for (int n = -2; n <= 6; ++n)
        EXPECT_EQ(CalcGEDeriv(s, static_cast<int16_t>(n), 0.4, 0.8, 0.2, 0.3, 0.1), 0);
    // The NRTL term itself knows no limits: a negative order gives 0 here, whereas CalcGEDeriv
    // answers -1 with a limit.
    EXPECT_EQ(CalcNrtlTermDeriv(-1, 0.4, 0.8, 0.2, 0.3), 0);
}

TEST(CalcGMIdealDeriv, ValuesSlopesAndEnds) {
    EXPECT_DOUBLE_EQ(CalcGMIdealDeriv(0, 0.25), 0.25 * std::log(0.25) + 0.75 * std::log(0.75));
    // The slope is ln(x / (1 - x)), here ln(0.25 / 0.75) = ln(1/3); the second derivative is
    // 1/0.75 + 1/0.25 = 5.33.
    EXPECT_DOUBLE_EQ(CalcGMIdealDeriv(1, 0.25), std::log(1.0 / 3));
    EXPECT_DOUBLE_EQ(CalcGMIdealDeriv(2, 0.25), 1 / 0.75 + 1 / 0.25);
    const double h = 1e-5;
    for (double x : {0.1, 0.5, 0.8})
        for (int n = 1; n <= 6; ++n) {
            const double fd = (CalcGMIdealDeriv(static_cast<int16_t>(n - 1), x + h) -
                               CalcGMIdealDeriv(static_cast<int16_t>(n - 1), x - h)) /
                              (2 * h);
            const double an = CalcGMIdealDeriv(static_cast<int16_t>(n), x);
            EXPECT_NEAR(an, fd, 2e-6 * std::max(1.0, std::fabs(an))) << n << " " << x;
        }
    // At x = 0 and x = 1 the derivatives diverge, and the function is expected to return 0 instead
    // of an infinity. For order 0 that 0 is also the true limit of x ln x.
    EXPECT_EQ(CalcGMIdealDeriv(1, 0), 0);
    EXPECT_EQ(CalcGMIdealDeriv(2, 1), 0);
    EXPECT_EQ(CalcGMIdealDeriv(0, 1), 0);
    EXPECT_EQ(CalcGMIdealDeriv(-1, 0.5), 0);
    EXPECT_EQ(CalcGMIdealDeriv(3, -0.1), 0);
}

}  // namespace
}  // namespace mixtherm
