/*
 * Tests how CalcMixEOSParams turns the parameters of the pure components and the binary terms into
 * a, b, c, d of a mixture and their per-component terms A, B, C, D. Most tests fill a ProgramState
 * through SetupEos, choose a parameter set, store a composition in one phase column and call
 * through MixParams. The results are held against hand-written sums, central differences, the GE
 * cache in s.eos or reference numbers. State carries over between calls: orders 1 and 2 follow the
 * lower orders at the same temperature. The last test passes the mixed parameters on to the volume
 * roots and the fugacity coefficients.
 */
#include "core/eos/MixEOSParams.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EosFixtures.h"
#include "support/Fakes.h"
#include "core/eos/BinaryTerms.h"
#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"

namespace mixtherm {
namespace {

using test::kButane;
using test::kMethane;
using test::kPropane;
using test::SetParValue;
using test::SetPhase;

// The outputs of one call.
struct ParamsPhase {
    double a = 0, b = 0, c = 0, d = 0;
    Array2D<double> A, B, C, D;
    int16_t err = 0;
    // Rows run from 0 to n so that component numbers index directly, with row 0 unused; columns 0
    // and 1 are the two phase columns.
    explicit ParamsPhase(int n) {
        A.Dim(0, n, 0, 1), B.Dim(0, n, 0, 1), C.Dim(0, n, 0, 1), D.Dim(0, n, 0, 1);
    }
};

// Makes a single call for all components of s.mix and returns its outputs by value. It does not
// run the lower orders itself, so a caller that wants order 1 or 2 has to loop up from 0.
ParamsPhase MixParams(ProgramState& s, int order, double T, int mixRule, int column, int geModel = 0,
                      double eos = 5) {
    ParamsPhase ph(s.mix.nKomp);
    ph.err = CalcMixEOSParams(s, order, s.res.aXPhase, T, eos, mixRule, geModel, s.mix.nKomp, column, ph.a,
                              ph.b, ph.c, ph.d, ph.A, ph.B, ph.C, ph.D);
    return ph;
}

// Set 11 is left without values, so k(ij) is 0 and a must be the plain double sum of x_i x_j
// sqrt(a_i a_j).
TEST(CalcMixEOSParams, GeometricMeanWithoutParameters) {
    ProgramState s;
    test::SetupEos(s, {kMethane, kPropane, kButane}, 5);
    s.model.iParSet = 11;
    const double x[] = {0, 0.2, 0.5, 0.3};
    SetPhase(s, 0, {x[1], x[2], x[3]});
    const ParamsPhase ph = MixParams(s, 0, 300, kMixVdWGeom, 0);
    ASSERT_EQ(ph.err, 0);
    const Array2D<double>& par = s.eos.aEOSPar;
    double a = 0, b = 0, c = 0;
    for (int i = 1; i <= 3; ++i) {
        b += x[i] * par(i, 2);
        c += x[i] * par(i, 3);
        for (int j = 1; j <= 3; ++j) a += x[i] * x[j] * std::sqrt(par(i, 1) * par(j, 1));
    }
    EXPECT_NEAR(ph.a, a, 1e-12 * a);
    EXPECT_NEAR(ph.b, b, 1e-15);
    EXPECT_NEAR(ph.c, c, 1e-15);
    for (int k = 1; k <= 3; ++k) {
        // For a linear mean, B(k) is the distance of the pure value from the mixture value, b_k -
        // b, so adding b must give back the pure covolume. The same holds for c and d.
        EXPECT_NEAR(ph.b + ph.B(k, 0), par(k, 2), 1e-15);
        EXPECT_NEAR(ph.c + ph.C(k, 0), par(k, 3), 1e-15);
        EXPECT_NEAR(ph.d + ph.D(k, 0), par(k, 4), 1e-15);
    }
}

TEST(CalcMixEOSParams, WritesOnlyTheColumnNamed) {
    ProgramState s;
    test::SetupEos(s, {kMethane, kButane}, 4);
    s.model.iParSet = 10;
    SetPhase(s, 1, {0.7, 0.3});
    ParamsPhase ph(2);
    // The marker 7 in column 0 shows up a stray write, because the call below is for column 1.
    for (int k = 0; k <= 2; ++k) ph.A(k, 0) = ph.B(k, 0) = ph.C(k, 0) = ph.D(k, 0) = 7;
    ASSERT_EQ(CalcMixEOSParams(s, 0, s.res.aXPhase, 300, 4, 2, 0, 2, 1, ph.a, ph.b, ph.c, ph.d, ph.A, ph.B,
                               ph.C, ph.D),
              0);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(ph.A(k, 0), 7);
        EXPECT_EQ(ph.D(k, 0), 7);
        EXPECT_NE(ph.A(k, 1), 0);
    }
}

TEST(CalcMixEOSParams, HigherOrdersAreTemperatureDerivatives) {
    // k(ij) and the corrections of b, c, d depend on T; orders 1 and 2 (called after the lower orders at
    // the same T) against central differences of orders 0 and 1, for every van der Waals rule.
    for (int rule : {1, 2, 3, 4}) {
        SCOPED_TRACE(rule);
        ProgramState s;
        test::SetupEos(s, {kMethane, kPropane, kButane}, 5);
        s.model.iParSet = 11;
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j) {
                // Gives each pair its own size: 0.05 for (1,2), 0.07 for (1,3) and 0.08 for (2,3).
                // Mixed-up pair indices therefore change the result.
                const double f = 0.01 * (i + 2 * j);
                for (int v : {1, 4, 7}) SetParValue(s, 11, v, i, j, v == 7 ? 0.3 + f : v == 4 ? 1.5 * f : f);
                for (int v : {2, 5, 8}) SetParValue(s, 11, v, i, j, 1e-4 * (v - i));
                for (int v : {3, 6, 9}) SetParValue(s, 11, v, i, j, 1e-7);
                // Three coefficients each for the corrections of b (13 to 15), c (16 to 18) and d
                // (19 to 21). The factor v % 3 + 1 makes them 2e-3, 3e-3 and 1e-3 within a group,
                // negative for c and d.
                for (int v = 13; v <= 21; ++v)
                    SetParValue(s, 11, v, i, j, 1e-3 * (v % 3 + 1) * (v <= 15 ? 1 : -1));
            }
        SetPhase(s, 0, {0.2, 0.5, 0.3});
        const double T = 320, h = 1e-3;
        // Only the outputs of the highest order are returned; the lower calls count for what they
        // leave in s.
        auto run = [&](double t, int upTo) {
            ParamsPhase last(3);
            for (int order = 0; order <= upTo; ++order) last = MixParams(s, order, t, rule, 0);
            return last;
        };
        for (int order : {1, 2}) {
            // The run at T starts again from order 0, which replaces the terms left behind by the
            // run at T - h.
            const ParamsPhase up = run(T + h, order - 1), down = run(T - h, order - 1), here = run(T, order);
            ASSERT_EQ(here.err, 0);
            // The tolerance is relative to a scale given by the caller. The 1e-6 added for b, c
            // and d keeps it above zero where a value vanishes, and A(k) borrows the scale of a so
            // that a small entry is not judged too tightly.
            auto check = [&](double exact, double u, double d, double scale) {
                EXPECT_NEAR(exact, (u - d) / (2 * h), 1e-7 * scale) << "order " << order;
            };
            check(here.a, up.a, down.a, std::fabs(up.a) + std::fabs(here.a));
            check(here.b, up.b, down.b, std::fabs(up.b) + 1e-6);
            check(here.c, up.c, down.c, std::fabs(up.c) + 1e-6);
            check(here.d, up.d, down.d, std::fabs(up.d) + 1e-6);
            for (int k = 1; k <= 3; ++k) {
                check(here.A(k, 0), up.A(k, 0), down.A(k, 0), std::fabs(up.a) + std::fabs(here.a));
                check(here.B(k, 0), up.B(k, 0), down.B(k, 0), std::fabs(up.b) + 1e-6);
                check(here.D(k, 0), up.D(k, 0), down.D(k, 0), std::fabs(up.d) + 1e-6);
            }
        }
    }
}

TEST(CalcMixEOSParams, GEMixingRulesMixAAndCacheTheCovolumes) {
    // Under a GE rule b, c, d are still mixed by the arithmetic mean; the cache element of each order
    // holds exactly the b, c, d of that call, and the rule's a is a number. Nothing is shown.
    test::FakeProgram p;
    ProgramState& s = p.s;
    test::SetupEos(s, {kMethane, kButane}, 5);
    s.model.iParSet = 5;
    SetPhase(s, 0, {0.4, 0.6});
    for (int rule : {kMixGEInf, kMixGEZero}) {
        SCOPED_TRACE(rule);
        for (int order = 0; order <= 2; ++order) {
            const ParamsPhase ph = MixParams(s, order, 300, rule, 0, kGEMixWilson);
            ASSERT_EQ(ph.err, 0);
            EXPECT_TRUE(std::isfinite(ph.a));
            // Exact equality is meant here: the cache must hold the very numbers returned, not a
            // recalculation that differs by rounding.
            EXPECT_EQ(s.eos.aGEMixB[order], ph.b);
            EXPECT_EQ(s.eos.aGEMixC[order], ph.c);
            EXPECT_EQ(s.eos.aGEMixD[order], ph.d);
            for (int k = 1; k <= 2; ++k) EXPECT_EQ(s.eos.aGEMixPartB(k, 0, order), ph.B(k, 0));
        }
        EXPECT_NEAR(MixParams(s, 0, 300, rule, 0, kGEMixWilson).b,
                    0.4 * s.eos.aEOSPar(1, 2) + 0.6 * s.eos.aEOSPar(2, 2), 1e-15);
    }
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST(CalcMixEOSParams, CodesAndArgumentsOutsideTheirRangesFail) {
    test::FakeProgram p;
    ProgramState& s = p.s;
    test::SetupEos(s, {kMethane, kButane}, 5);
    s.model.iParSet = 11;
    SetPhase(s, 0, {0.4, 0.6});
    // The starting point is a valid call: order 0, 300 K, equation 5, rule 2, GE model 0, two
    // components, column 0. Each row spoils one argument; the GE row also switches to rule 5,
    // since the model code matters only there.
    struct Case {
        const char* name;
        int order;
        double T, eos;
        int rule, ge, n, column;
    } cases[] = {
        {"mixing rule 0", 0, 300, 5, 0, 0, 2, 0},
        {"mixing rule 7", 0, 300, 5, 7, 0, 2, 0},
        {"equation of state 2 (virial)", 0, 300, 2, 2, 0, 2, 0},
        {"equation of state 7", 0, 300, 7, 2, 0, 2, 0},
        {"GE model 4 in a GE rule", 0, 300, 5, 5, 4, 2, 0},
        {"order 3", 3, 300, 5, 2, 0, 2, 0},
        {"T = 0", 0, 0, 5, 2, 0, 2, 0},
        {"more components than the mixture", 0, 300, 5, 2, 0, 3, 0},
        {"eleven components", 0, 300, 5, 2, 0, 11, 0},
        {"column 2", 0, 300, 5, 2, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dimensioned for two components even where n is 3 or 11, so the call has to refuse before
        // it writes any element.
        ParamsPhase ph(2);
        // Called directly because MixParams always takes the component count from s.mix and could
        // not pass a wrong one.
        EXPECT_EQ(CalcMixEOSParams(s, c.order, s.res.aXPhase, c.T, c.eos, c.rule, c.ge, c.n, c.column, ph.a,
                                   ph.b, ph.c, ph.d, ph.A, ph.B, ph.C, ph.D),
                  -1);
    }
    EXPECT_TRUE(p.msg.boxes.empty());

    // Tables not dimensioned for the mixture (settings not applied after a new selection).
    ProgramState fresh;
    fresh.mix.nKomp = 2;
    DimKomponentenArrays(fresh, 2);
    // Pure component 1 is a valid composition, which leaves the missing equation-of-state setup as
    // the cause of the failure.
    fresh.res.aXPhase(1, 0) = 1;
    EXPECT_EQ(MixParams(fresh, 0, 300, 2, 0).err, -1);
}

TEST(CalcMixEOSParams, ACompositionDependentRuleWithoutParametersFails) {
    // Code 3 with no pair terms has no binary factor: a failure, not a number.
    ProgramState s;
    test::SetupEos(s, {kMethane, kButane}, 5);
    s.model.iParSet = 11;
    SetPhase(s, 0, {0.4, 0.6});
    // An empty set is no error in itself: the geometric mean accepts it in the first test.
    EXPECT_EQ(MixParams(s, 0, 300, kMixVdWAsym, 0).err, -1);
}

TEST(CalcMixEOSParams, VapourCorrectionOfTheActivityCoefficientConceptMixesWithoutKij) {
    // Set 1 is Wilson's: its lambda(1-2) = 1000 J/mol is no k(12). The cubic vapour-phase correction
    // (mixing rule 2, GE model 0) gives the same phase as an empty store.
    ProgramState s, empty;
    for (ProgramState* t : {&s, &empty}) {
        test::SetupEos(*t, {kMethane, kButane}, 5);
        t->model.iParSet = 1;
        SetPhase(*t, 1, {0.7, 0.3});
    }
    // Read as k(12), this value would make the factor 1 - k equal to -999, so a leak into the
    // mixing rule could not go unnoticed.
    SetParValue(s, 1, 1, 1, 2, 1000);
    SetParValue(s, 1, 4, 1, 2, 800);
    const ParamsPhase withWilson = MixParams(s, 0, 300, 2, 1), without = MixParams(empty, 0, 300, 2, 1);
    ASSERT_EQ(withWilson.err, 0);
    // Both states run the same arithmetic, so the results must match to the last bit.
    EXPECT_EQ(withWilson.a, without.a);
    EXPECT_EQ(withWilson.A(1, 1), without.A(1, 1));
}

// Methane (1) / n-butane (2) at 310 K and 3000 kPa, k12 = 0.0133 + 1e-5 (T - 273.15): the fugacity
// coefficients through the program's path (mixture parameters, volume root, CalcPhiKompEOS) against
// eos_reference.py, which uses the textbook Z-form of ln phi_i for Soave-Redlich-Kwong and
// Peng-Robinson with a_ij = sqrt(a_i a_j)(1 - k_ij).
TEST(PhaseFugacity, MethaneButaneAgainstTheTextbookForm) {
    // Column 0 holds the liquid and column 1 the vapour. With v in m3/kmol and p in kPa, the first
    // two cases have Z = p v/(R T) of about 0.124 and 0.826.
    struct Case {
        int eos, set, column;
        double x1, x2, v, phi1, phi2;
    } cases[] = {
        {4, 10, 0, 0.15, 0.85, 0.10692394190107302, 5.839444950921059, 0.12078092769122926},
        {4, 10, 1, 0.7, 0.3, 0.7094342706327769, 1.0051898781624946, 0.5666198893413015},
        {5, 11, 0, 0.15, 0.85, 0.09450560226498157, 5.676979810814634, 0.11785614138794413},
        {5, 11, 1, 0.7, 0.3, 0.6923078899952061, 0.9906022010263125, 0.545866317822457},
    };
    const double T = 310, p = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "eos " << c.eos << " column " << c.column);
        ProgramState s;
        test::SetupEos(s, {kMethane, kButane}, c.eos);
        s.model.iParSet = static_cast<int16_t>(c.set);
        // Value 1 is the constant and value 2 the slope in T - 273.15, so at 310 K k12 = 0.0133 +
        // 1e-5 * 36.85 = 0.0136685.
        SetParValue(s, c.set, 1, 1, 2, 0.0133);
        SetParValue(s, c.set, 2, 1, 2, 1e-5);
        SetPhase(s, c.column, {c.x1, c.x2});
        const ParamsPhase ph = MixParams(s, 0, T, 2, c.column, 0, c.eos);
        ASSERT_EQ(ph.err, 0);
        EosRoots roots{};
        int16_t nRoots = 0, iErr = 0;
        CalcEOSVolumeRoots(T, p, 0, ph.a, ph.b, ph.c, ph.d, roots, nRoots, iErr);
        ASSERT_EQ(iErr, 0);
        // With exactly one root there is no choice between a liquid and a vapour volume, and
        // roots[1] belongs to the phase; the roots count from 1.
        ASSERT_EQ(nRoots, 1);
        // Checked before the fugacities to narrow down a failure: a wrong volume points to a, b,
        // c, d or the root solver, while a right volume with a wrong phi points to A, B, C, D or
        // CalcPhiKompEOS.
        EXPECT_NEAR(roots[1], c.v, 1e-9 * c.v);
        const double want[] = {0, c.phi1, c.phi2};
        for (int k = 1; k <= 2; ++k) {
            // Starts at a nonzero value so that the check for 0 proves that the call sets it.
            int16_t err = 5;
            const double phi =
                CalcPhiKompEOS(T, p, roots[1], c.eos, ph.a, ph.b, ph.c, ph.d, ph.A(k, c.column),
                               ph.B(k, c.column), ph.C(k, c.column), ph.D(k, c.column), err);
            EXPECT_EQ(err, 0);
            EXPECT_NEAR(phi, want[k], 1e-8 * want[k]) << k;
        }
    }
}

}  // namespace
}  // namespace mixtherm
