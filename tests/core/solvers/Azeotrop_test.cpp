#include "core/solvers/Azeotrop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::SetzePaar;

// Binaries of tools/reference/modified_raoult.py: NRTL in K (binary-ge-params.csv, DECHEMA via ChemSep),
// Antoine log10(p/kPa) as 32-bit floats, ideal vapour.
struct Binary {
    const char* name;
    double a12, a21, alpha;
    AntoineRec p1, p2;
};
// Ethanol and water: Smith, Van Ness and Abbott, Table B.2, divided by ln 10.
const Binary kEthanolWater{"ethanol/water",
                           -29.1666,
                           624.8658,
                           0.2937,
                           AntoineRec{7.33775282f, 1648.22144f, 230.917999f, 250, 500},
                           AntoineRec{7.1168704f, 1687.53809f, 230.169998f, 250, 500}};
// Acetone and chloroform: Poling et al., 5th ed., App. A; NRTL of DECHEMA Vol. I, Part 3+4, p. 92.
const Binary kAcetoneChloroform{"acetone/chloroform",
                                -327.6910,
                                151.8908,
                                0.3054,
                                AntoineRec{6.2184f, 1197.01001f, 228.059998f, 250, 500},
                                AntoineRec{5.96288013f, 1106.90405f, 218.552002f, 250, 500}};
// Methanol and water (DECHEMA Vol. I, Part 1a, p. 61), with Smith, Van Ness and Abbott's Antoine: no
// azeotrope.
const Binary kMethanolWater{"methanol/water",
                            -95.1318,
                            398.9523,
                            0.2999,
                            AntoineRec{7.19995117f, 1580.08057f, 239.5f, 250, 500},
                            AntoineRec{7.1168704f, 1687.53809f, 230.169998f, 250, 500}};

struct Azeotrope : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    void Use(const Binary& b) {
        Mischung(s, 2);
        s.model.iGEModell = 2;
        SetzePaar(s, 1, 1, 2, b.a12, b.a21, b.alpha);
        s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
        s.mix.aP0ParALP[1] = b.p1;
        s.mix.aP0ParALP[2] = b.p2;
    }
    struct Result {
        Flag found = 5, maximum = 5;
        double x2 = -7;
        int16_t err = 3;
    };
    Result Run(int16_t mode, double T, double pkPa) {
        Result r;
        r.found = IsBinaerAzeotrop(s, mode, T, pkPa, r.x2, r.maximum, r.err);
        return r;
    }
};

// Reference: tools/reference/modified_raoult.py (azeotrope, azeotrope_isothermal): x1 where y1 = x1,
// by bisection on the bubble point, with the same parameters; the search's last step is 1E-6.
TEST_F(Azeotrope, FoundWhereTheIndependentComputationPutsIt) {
    struct Case {
        const Binary* b;
        int16_t mode;
        double T, p, x1, tol;
        Flag maximum;
    } cases[] = {
        {&kEthanolWater, 1, 343.15, 0, 0.881466328299, 2e-6, kTrue},
        {&kEthanolWater, 2, 0, 101.325, 0.881919066784, 2e-6, kTrue},
        {&kAcetoneChloroform, 1, 323.15, 0, 0.345553819548, 2e-6, kFalse},
        {&kAcetoneChloroform, 2, 0, 101.325, 0.338443203548, 2e-6, kFalse},
    };
    for (const Case& c : cases) {
        Use(*c.b);
        const Result r = Run(c.mode, c.T, c.p);
        EXPECT_EQ(r.found, kTrue) << c.b->name << " " << c.mode;
        EXPECT_EQ(r.err, 3) << c.b->name;
        EXPECT_NEAR(r.x2, 1 - c.x1, c.tol) << c.b->name << " " << c.mode;
        // Ethanol/water boils lowest at its azeotrope (a pressure maximum), acetone/chloroform highest.
        EXPECT_EQ(r.maximum, c.maximum) << c.b->name << " " << c.mode;
    }
    EXPECT_TRUE(p.msg.boxes.empty());
}

// ln(K1/K2) of one sign: the march reaches x2 >= 1 and reports no azeotrope without touching err.
TEST_F(Azeotrope, OneSignOfTheRelativeVolatilityIsNoAzeotrope) {
    struct Case {
        const Binary* b;
        int model;
    } cases[] = {{&kMethanolWater, 2}, {&kEthanolWater, 0}, {&kAcetoneChloroform, 0}};
    for (const Case& c : cases) {
        Use(*c.b);
        s.model.iGEModell = static_cast<int16_t>(c.model);
        for (int16_t mode : {1, 2}) {
            const Result r = Run(mode, 330, 101.325);
            EXPECT_EQ(r.found, kFalse) << c.b->name << " " << mode;
            EXPECT_EQ(r.err, 3) << c.b->name << " " << mode;
            EXPECT_EQ(r.maximum, 5);
            EXPECT_GE(r.x2, 1.0);
            EXPECT_LT(r.x2, 1.0 + 1e-9);
        }
    }
}

TEST_F(Azeotrope, FailedBubblePointsAreAFailure) {
    // No vapour-pressure equations.
    Use(kEthanolWater);
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "   ";
    for (int16_t mode : {1, 2}) {
        const Result r = Run(mode, 343.15, 101.325);
        EXPECT_EQ(r.found, kFalse) << mode;
        EXPECT_EQ(r.err, -1) << mode;
    }
    // Above the mixture's highest critical temperature there is no bubble pressure at all: the K-factors
    // of the run before must not be taken for this temperature's.
    Use(kEthanolWater);
    ASSERT_EQ(Run(1, 343.15, 0).found, kTrue);
    s.mix.dTcMax = 340;
    const Result r = Run(1, 343.15, 0);
    EXPECT_EQ(r.found, kFalse);
    EXPECT_EQ(r.err, -1);
}

// The march finds ethanol/water's azeotrope by bubble temperatures, but at its 351 K there is no bubble
// pressure (the mixture's largest critical temperature is given as 345 K), so whether it is a pressure
// maximum cannot be decided: a failure of the kind only, said through err, with `maximum` left alone.
TEST_F(Azeotrope, UndecidedKindIsReportedThroughErr) {
    Use(kEthanolWater);
    s.mix.dTcMax = 345;
    const Result r = Run(2, 0, 101.325);
    EXPECT_EQ(r.found, kTrue);
    EXPECT_EQ(r.err, -1);
    EXPECT_EQ(r.maximum, 5);
    EXPECT_NEAR(r.x2, 1 - 0.881919066784, 2e-6);  // as in FoundWhereTheIndependentComputationPutsIt
    EXPECT_TRUE(p.msg.boxes.empty());
}

// Ethanol/water with NRTL A12 = 300 K, A21 = 1500 K, alpha = 0.2 splits at 350 K into x2' = 0.0954 and
// x2'' = 0.9929; ln(K1/K2) of the one-liquid bubble curve changes sign only at x2 = 0.4367, a pressure
// minimum on its unstable part (tools/reference/gap_flash.py). Those liquids split: no azeotrope, and
// the search says that its change of sign lay in the gap.
TEST_F(Azeotrope, ChangeOfSignInsideTheMixingGapIsNoAzeotrope) {
    Binary gap = kEthanolWater;
    gap.a12 = 300;
    gap.a21 = 1500;
    gap.alpha = 0.2;
    // The same along the bubble temperatures at 101.325 kPa.
    for (const int16_t mode : {1, 2}) {
        Use(gap);
        Result r;
        Flag inGap = 5;
        r.found = IsBinaerAzeotrop(s, mode, 350, 101.325, r.x2, r.maximum, r.err, inGap);
        EXPECT_EQ(r.found, kFalse) << mode << ": x2 = " << r.x2;
        EXPECT_EQ(inGap, kTrue) << mode;
        EXPECT_EQ(r.err, 3) << mode;
        EXPECT_EQ(r.maximum, 5) << mode;
    }
    Result r;
    Flag inGap = 5;
    // A homogeneous azeotrope still stands, and says it met no gap.
    Use(kEthanolWater);
    r.found = IsBinaerAzeotrop(s, 1, 343.15, 0, r.x2, r.maximum, r.err, inGap);
    EXPECT_EQ(r.found, kTrue);
    EXPECT_EQ(inGap, kFalse);
    EXPECT_TRUE(p.msg.boxes.empty());
}

}  // namespace
}  // namespace mixtherm
