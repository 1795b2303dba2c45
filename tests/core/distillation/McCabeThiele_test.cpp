#include "core/distillation/McCabeThiele.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distillation/DestDiagramm.h"
#include "app/distillation/ThieleMcCabe.h"
#include "support/ActivityMix.h"
#include "support/DestBinaer.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::SetzePaar;

struct McCabe : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    test::DestDiagrammFake diagramm{s};

    double IdealBinaer(double alpha) { return test::IdealBinaer(s, alpha); }
    // Water (1) and methanol (2) with NRTL: the inputs of tools/reference/mccabe_thiele.py.
    void WasserMethanol() {
        Mischung(s, 2);
        s.model.iGEModell = 2;
        SetzePaar(s, 1, 1, 2, 398.9523, -95.1318, 0.2999);
        s.mix.aP0ParALP[1] = test::Antoine(7.1168704f, 1687.53809f, 230.169998f);
        s.mix.aP0ParALP[2] = test::Antoine(7.19995117f, 1580.08057f, 239.5f);
        test::McCabeDiagramm(s);
    }
    // The operating lines of the design window for the stored inputs.
    void Geraden() {
        DistillationData& d = s.dist;
        const float st = static_cast<float>(static_cast<double>(d.fRuecklauf) / (d.fRuecklauf + 1.0));
        d.aVerstaerkungsGerade[1] = st;
        d.aVerstaerkungsGerade[0] = (1 - st) * d.fXKopf;
        if (d.fXFeed > d.fXSumpf) {
            const float b = (st * d.fXFeed + (1 - st) * d.fXKopf - d.fXSumpf) / (d.fXFeed - d.fXSumpf);
            d.aAbtriebsGerade[1] = b;
            d.aAbtriebsGerade[0] = d.fXSumpf * (1 - b);
        }
    }
    void Eingaben(float xD, float xF, float xB, float RR, bool batch) {
        DistillationData& d = s.dist;
        d.fXKopf = xD, d.fXFeed = batch ? 0 : xF, d.fXSumpf = xB, d.fRuecklauf = RR;
        d.bMcCabeBatch = ToFlag(batch);
        d.bMitHLV = kFalse;
        Geraden();
    }
    const std::vector<KurvenPunktRec>& Treppe() {
        return s.dist.aMcCabeSerien[s.dist.bMcCabeBatch ? 27 : 28].aPunkte;
    }
};

// Fenske: at total reflux each stage divides x/(1 - x) by alpha, so the staircase from xD stops at the
// first stage whose liquid lies below the stop mark xB + 0.001, and the stage whose liquid first falls
// below xF is the first below the feed.
TEST_F(McCabe, TotalRefluxGivesTheFenskeStageCount) {
    for (double alphaSoll : {2.5, 1.8, 4.0}) {
        const double alpha = IdealBinaer(alphaSoll);
        Eingaben(0.95f, 0.5f, 0.05f, 1e10f, false);
        ThieleMcCabeKonstruktion(s);
        auto r = [](double x) { return x / (1 - x); };
        const double fenske = std::log(r(0.95f) / r(0.05f)) / std::log(alpha);
        const int N = static_cast<int>(std::ceil(std::log(r(0.95f) / r(0.05f + 0.001)) / std::log(alpha)));
        const int oben = static_cast<int>(std::floor(std::log(r(0.95f) / r(0.5)) / std::log(alpha))) + 1;
        SCOPED_TRACE(alphaSoll);
        EXPECT_GT(N, fenske - 1);
        EXPECT_EQ(s.dist.nBoedenUC + s.dist.nBoedenLC, N);
        EXPECT_EQ(s.dist.nBoedenUC, oben - 1);
        const double xN = r(0.95f) / std::pow(alpha, N);
        EXPECT_NEAR(s.dist.fXSumpfErreicht, xN / (1 + xN), 2e-5);
        // Every stage: on the operating line, across to the equilibrium curve, down to the line.
        const auto& t = Treppe();
        ASSERT_EQ(t.size(), static_cast<size_t>(3 * N));
        for (int j = 0; j < N; ++j) {
            const KurvenPunktRec& gg = t[static_cast<size_t>(3 * j + 1)];
            EXPECT_NEAR(gg.Y, alpha * gg.X / (1 + (alpha - 1) * gg.X), 2e-5);
        }
    }
}

// Underwood for a saturated-liquid feed of a binary: RRmin = (xD/xF - alpha (1 - xD)/(1 - xF)) / (alpha - 1).
TEST_F(McCabe, MinimumRefluxIsUnderwoodsForASaturatedLiquidFeed) {
    struct Fall {
        double alpha, xD, xF;
    } faelle[] = {{2.5, 0.95, 0.5}, {1.8, 0.9, 0.3}, {4.0, 0.99, 0.6}};
    for (const Fall& f : faelle) {
        const double alpha = IdealBinaer(f.alpha);
        Eingaben(static_cast<float>(f.xD), static_cast<float>(f.xF), 0.05f, 5, false);
        double RRmin = -1;
        int16_t err = 0;
        BerechneMinRuecklauf(s, RRmin, err);
        const float xD = static_cast<float>(f.xD), xF = static_cast<float>(f.xF);
        const double underwood = (xD / xF - alpha * (1 - xD) / (1 - xF)) / (alpha - 1);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(RRmin, underwood, 6e-4) << f.alpha;
        EXPECT_DOUBLE_EQ(RRmin, std::round(RRmin * 1000) / 1000);
    }
    // Batch operation takes the pinch at the still content.
    const double alpha = IdealBinaer(2.5);
    Eingaben(0.95f, 0, 0.3f, 5, true);
    double RRmin = -1;
    int16_t err = 0;
    BerechneMinRuecklauf(s, RRmin, err);
    const float xD = 0.95f, xB = 0.3f;
    EXPECT_NEAR(RRmin, (xD / xB - alpha * (1 - xD) / (1 - xB)) / (alpha - 1), 6e-4);
}

// An operating line that crosses the equilibrium curve above the bottom leaves a pinch the staircase
// cannot pass: it stops at its point limit and reports no plates.
TEST_F(McCabe, APinchEndsAtThePointLimitWithoutPlates) {
    IdealBinaer(2.5);
    Eingaben(0.95f, 0.5f, 0.05f, 0.9f, false);  // below the minimum reflux ratio 1.1
    s.dist.nBoedenUC = 7;
    ThieleMcCabeKonstruktion(s);
    EXPECT_EQ(s.dist.nBoedenUC, 0);
    EXPECT_EQ(s.dist.nBoedenLC, 0);
    EXPECT_GT(Treppe().size(), 2999u);
    EXPECT_LE(Treppe().size(), 3003u);
    EXPECT_GT(s.dist.fXSumpfErreicht, 0.5f);

    // In batch operation the same happens when the rectifying line meets the curve above xB.
    Eingaben(0.95f, 0, 0.05f, 0.9f, true);
    ThieleMcCabeKonstruktion(s);
    EXPECT_EQ(s.dist.nBoedenUC, 0);
    EXPECT_LE(Treppe().size(), 3003u);
}

TEST_F(McCabe, BatchDrawsNoFeedOrStrippingLineAndCountsEveryStageAbove) {
    IdealBinaer(2.5);
    Eingaben(0.95f, 0.5f, 0.05f, 1e10f, false);
    ThieleMcCabeKonstruktion(s);
    const int16_t kontinuierlich = static_cast<int16_t>(s.dist.nBoedenUC + s.dist.nBoedenLC);
    Eingaben(0.95f, 0, 0.05f, 1e10f, true);
    ThieleMcCabeKonstruktion(s);
    const auto& serien = s.dist.aMcCabeSerien;
    EXPECT_EQ(s.dist.nBoedenUC, kontinuierlich);
    EXPECT_TRUE(serien[32].aPunkte.empty());
    EXPECT_EQ(serien[32].bLabelSichtbar, kFalse);
    EXPECT_TRUE(serien[29].aPunkte.empty());
    EXPECT_TRUE(serien[28].aPunkte.empty());
    EXPECT_EQ(serien[27].aPunkte.size(), static_cast<size_t>(3 * kontinuierlich));
    EXPECT_EQ(serien[27].iLinienMuster, 2);
    // The marker lines run from 0 to 1 with their labels.
    EXPECT_EQ(serien[31].sLabel, "Top");
    EXPECT_FLOAT_EQ(serien[31].fLabelY, 0.125f);
    EXPECT_FLOAT_EQ(static_cast<float>(serien[35].aPunkte[1].Y), 1.0f);
    EXPECT_EQ(serien[35].iLabelPlatz1, 1);
}

TEST_F(McCabe, CurvedRectifyingLineEndsAtTheTopAndIsStraightForEqualEnthalpies) {
    for (double R : {0.5, 2.0, 40.0})
        for (double C : {-3.0, 2.5, 1e10})
            EXPECT_NEAR(GekruemmteGerade(0.93, 0.93, R, C), 0.93, 1e-12) << R << " " << C;
    const float RR = 3, xD = 0.9f;
    for (float x = 0.1f; x < 0.9f; x += 0.1f)
        EXPECT_NEAR(GekruemmteGeradeSingle(x, xD, RR, 1e10f), RR / (RR + 1) * x + xD / (RR + 1), 1e-6);

    // Drawn as curve 2 from xF in steps of 0.02; the last point lies at most 0.02 below xD.
    IdealBinaer(2.5);
    Eingaben(0.95f, 0.5f, 0.05f, 3, false);
    s.dist.bMitHLV = kTrue;
    s.dist.fHLVParameter = 1e10f;
    ThieleMcCabeKonstruktion(s);
    const auto& liste = s.exp.aExternPunkte;
    ASSERT_GT(liste.size(), 2u);
    EXPECT_EQ(liste[0].X, static_cast<double>(liste.size() - 1));
    EXPECT_FLOAT_EQ(static_cast<float>(liste[1].X), 0.5f);
    EXPECT_GT(liste.back().X, 0.95 - 0.02 - 1e-6);
    EXPECT_EQ(s.dist.bKurve2Frei, kFalse);
    EXPECT_EQ(s.dist.aMcCabeSerien[2].aPunkte.size(), liste.size() - 1);
}

// The curved line's minimum reflux by the secant-like iteration agrees with the straight line's when
// the enthalpies are equal.
TEST_F(McCabe, CurvedMinimumRefluxMatchesTheStraightOneForEqualEnthalpies) {
    IdealBinaer(2.5);
    Eingaben(0.95f, 0.5f, 0.05f, 5, false);
    double gerade = 0, gekruemmt = 0;
    int16_t e1 = 0, e2 = 0;
    BerechneMinRuecklauf(s, gerade, e1);
    s.dist.bMitHLV = kTrue;
    s.dist.fHLVParameter = 1e10f;
    BerechneMinRuecklauf(s, gekruemmt, e2);
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 0);
    EXPECT_NEAR(gekruemmt, gerade, 1.5e-3);
}

// Reference: tools/reference/mccabe_thiele.py (water/methanol, NRTL, 101.325 kPa; its inputs are listed
// there): the liquid of each step found by nested bisection on the dew point.
TEST_F(McCabe, NonIdealBinaryAgreesWithTheIndependentStaircase) {
    struct Fall {
        float xD, xF, xB, RR;
        bool batch;
        int N, UC;
        double xErreicht, RRmin;
    } faelle[] = {
        {0.95f, 0.40f, 0.05f, 1.5f, false, 7, 4, 0.0213820, 0.651},
        {0.98f, 0.30f, 0.02f, 3.0f, false, 8, 5, 0.0099291, 0.833},
        {0.90f, 0.0f, 0.20f, 2.0f, true, 4, 4, 0.1382663, 0.831},
    };
    WasserMethanol();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xD);
        Eingaben(f.xD, f.xF, f.xB, f.RR, f.batch);
        ThieleMcCabeKonstruktion(s);
        EXPECT_EQ(s.dist.nBoedenUC + (f.batch ? 0 : s.dist.nBoedenLC), f.N);
        EXPECT_EQ(s.dist.nBoedenUC, f.batch ? f.N : f.UC);
        EXPECT_NEAR(s.dist.fXSumpfErreicht, f.xErreicht, 5e-5);
        double RRmin = 0;
        int16_t err = 0;
        BerechneMinRuecklauf(s, RRmin, err);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(RRmin, f.RRmin, 1.5e-3);
    }
}

}  // namespace
}  // namespace mixtherm
