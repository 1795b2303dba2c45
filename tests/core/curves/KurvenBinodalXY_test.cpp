// The liquid-liquid binodal and the equilibrium curves y over x. References: closed forms of the test
// binary (KurvenFixture.h): Raoult's law for the ideal mixture; for the symmetric Margules liquid the
// binodal x' = 1 - x'' with equal activities x' exp(A (1 - x')^2) = (1 - x') exp(A x'^2), and the
// azeotrope at a (x2 - x1) = ln(p2/p1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/TextForms.h"
#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

// gE/RT = (b/T) x1 x2: a gap below the upper critical solution temperature b/2.
void MargulesUeberT(KurvenBinaer& k, double b) {
    k.Margules(0);
    test::SetzeWert(k.prog.s, 3, 2, 1, 2, b);
}

TEST(Binodal, ClosesAtTheUpperCriticalSolutionTemperature) {
    KurvenBinaer b;
    MargulesUeberT(b, 900);  // UCST 450 K
    ProgramState& s = b.prog.s;
    s.diag.fYMin = 300;
    s.diag.fYMax = 500;
    const auto e = b.Rechne(41, 0, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.bAbort, kFalse);
    EXPECT_EQ(e.status, "");
    const int n2 = Anzahl(e.k1);
    ASSERT_GT(n2, 20);
    ASSERT_EQ(n2 % 2, 0);
    const int n = n2 / 2;
    EXPECT_EQ(Anzahl(e.k2), 0);  // the second list's header stays as handed in
    for (int m = 1; m <= n; ++m) {
        const KurvenPunktRec& p = e.k1[static_cast<size_t>(m)];
        const double T = p.Y, A = 900 / T, x = p.X;
        EXPECT_LT(T, 450.5) << m;
        if (m > 1) {
            EXPECT_GT(T, e.k1[static_cast<size_t>(m) - 1].Y);
        }
        // The closing half is the second list in reverse.
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(n2 + 1 - m)];
        EXPECT_EQ(q.Y, p.Y);
        EXPECT_EQ(q.X, e.k2[static_cast<size_t>(m)].X);
        if (std::fabs(x - 0.5) > 0.05) {
            EXPECT_NEAR(q.X, 1 - x, 2e-4) << T;
            EXPECT_NEAR(std::log(x) + A * (1 - x) * (1 - x), std::log(1 - x) + A * x * x, 1e-4) << T;
        }
    }
}

TEST(Binodal, ScanCountAndMirroredComponents) {
    KurvenBinaer b;
    b.Margules(3);  // a gap at every temperature
    ProgramState& s = b.prog.s;
    s.diag.iPunkteProKurve = 1200;
    s.diag.fYMin = 250;
    s.diag.fYMax = 550;
    const auto e = b.Rechne(41, 0, 0);
    EXPECT_EQ(Anzahl(e.k1), 2 * 241);
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto m = b.Rechne(41, 0, 0);
    ASSERT_EQ(Anzahl(m.k1), 2 * 241);
    EXPECT_NEAR(m.k1[1].X, 1 - e.k1[1].X, 1e-6);
}

TEST(Binodal, WilsonHasNoGapAndATopBelowTheAxisGivesNothing) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.model.iGEModell = 1;
    s.diag.fYMin = 300;
    s.diag.fYMax = 400;
    const auto e = b.Rechne(41, 0, 0);
    EXPECT_EQ(e.bAbort, kTrue);
    EXPECT_EQ(e.bFailed, kTrue);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "In this T range no mixing gap was calculated.");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Note");

    KurvenBinaer c;
    c.Margules(3);
    c.prog.s.diag.fYMin = 300;
    c.prog.s.diag.fYMax = 400;
    auto& cs = c.prog.s;
    cs.diag.iDiagrammTyp = 41;
    std::vector<KurvenPunktRec> k1 = NeueKurve(), k2 = NeueKurve();
    std::vector<double> x(3, 0.0);
    Flag out = 0, failed = 0, abort = 0;
    std::string st;
    CalcCurve(cs, 41, 0, 0, 0, k1, k2, x, cs.res.aP0, 1, 2, out, failed, kFalse, 250, cs.diag.dMixGapX1,
              cs.diag.dMixGapY1, cs.diag.dMixGapX2, cs.diag.dMixGapY2, cs.diag.dMixGapXV, st, abort);
    EXPECT_EQ(k1[0].X, 0.0f);
    EXPECT_EQ(failed, kTrue);
    EXPECT_EQ(abort, kFalse);
}

TEST(XYIsotherm, IdealBinaryAscendingBetweenThePureEnds) {
    KurvenBinaer b;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    const auto e = b.Rechne(3, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.status, "");
    EXPECT_EQ(Anzahl(e.k2), 0);
    EXPECT_EQ(e.k1[0].Z, -1.0f);
    EXPECT_EQ(e.k1[0].W, -2.0f);
    const int n = Anzahl(e.k1);
    EXPECT_EQ(e.k1[1].X, 0.0f);
    EXPECT_EQ(e.k1[1].Y, 0.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 1.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].Y, 1.0f);
    for (int k = 2; k < n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        const double p = (1 - q.X) * p1 + q.X * p2;
        EXPECT_GT(q.X, e.k1[static_cast<size_t>(k) - 1].X);
        EXPECT_NEAR(q.Y, q.X * p2 / p, 2e-6) << k;
        EXPECT_NEAR(q.W, p, 1e-5 * p) << k;
        EXPECT_EQ(q.Z, static_cast<float>(T));
    }
}

TEST(XYIsotherm, AzeotropeIsReportedAndTheDiagonalPointsAreLeftOut) {
    KurvenBinaer b({15.0f, -3650.0f}, {15.5f, -3967.0f});
    b.Margules(1.5);
    ProgramState& s = b.prog.s;
    s.diag.iIsoModus = 1;
    const double T = 350, p1 = b.p01.P(T), p2 = b.p02.P(T);
    const auto e = b.Rechne(3, T, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    const double xAz = (1 + std::log(p2 / p1) / 1.5) / 2;
    const std::string head = "p-maximum azeotrope, x(2),az = ";
    ASSERT_EQ(e.status.rfind(head, 0), 0u) << e.status;
    EXPECT_NEAR(std::atof(e.status.c_str() + head.size()), xAz, 2e-3);
    for (int k = 2; k < Anzahl(e.k1); ++k)
        EXPECT_GT(std::fabs(e.k1[static_cast<size_t>(k)].Y - e.k1[static_cast<size_t>(k)].X), 0.0005) << k;
    // Exchanged components: the fraction of component 1 and its number.
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    const auto m = b.Rechne(3, T, 0);
    const std::string head1 = "p-maximum azeotrope, x(1),az = ";
    ASSERT_EQ(m.status.rfind(head1, 0), 0u) << m.status;
    EXPECT_NEAR(std::atof(m.status.c_str() + head1.size()), 1 - xAz, 2e-3);
}

TEST(XYIsotherm, HeteroAzeotropeAcrossTheGap) {
    KurvenBinaer b({15.0f, -3650.0f}, {15.5f, -3967.0f});
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.iIsoModus = 1;
    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kTrue;
    const auto e = b.Rechne(3, 350, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    ASSERT_EQ(s.diag.bMixGap, kTrue);
    const double lo = std::min(s.diag.dMixGapX1, s.diag.dMixGapX2),
                 hi = std::max(s.diag.dMixGapX1, s.diag.dMixGapX2);
    const float y3 = static_cast<float>(s.diag.dMixGapY1);
    EXPECT_EQ(s.diag.dMixGapY1, s.diag.dMixGapY2);
    int onSegment = 0;
    for (int k = 1; k <= Anzahl(e.k1); ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        if (q.X > lo + 1e-6 && q.X < hi - 1e-6) ADD_FAILURE() << "point inside the gap at " << q.X;
        onSegment += q.Y == y3 && q.Z == 0;
    }
    EXPECT_EQ(onSegment, 2);
    ASSERT_GT(y3, lo);
    ASSERT_LT(y3, hi);
    EXPECT_EQ(e.status, "hetero azeotrope,x(2),az = " + FormatMask(y3, "0.0000"));
}

// Without the real curve the sweep runs through the gap, where ln(K1/K2) of the one-liquid bubble curve
// changes sign between liquids that split: that is no azeotrope of those liquids. The azeotrope is the
// three-phase vapour, which lies inside the gap.
TEST(XYIsotherm, HeteroAzeotropeAlsoWithoutTheRealCurve) {
    KurvenBinaer b({15.0f, -3650.0f}, {15.5f, -3967.0f});
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.iIsoModus = 1;
    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kFalse;
    const auto e = b.Rechne(3, 350, 0);
    ASSERT_EQ(e.bFailed, kFalse);
    ASSERT_EQ(s.diag.bMixGap, kTrue);
    const float y3 = static_cast<float>(s.diag.dMixGapY1);
    ASSERT_GT(y3, std::min(s.diag.dMixGapX1, s.diag.dMixGapX2));
    ASSERT_LT(y3, std::max(s.diag.dMixGapX1, s.diag.dMixGapX2));
    EXPECT_EQ(e.status, "hetero azeotrope,x(2),az = " + FormatMask(y3, "0.0000"));
}

TEST(XYIsobar, IdealBinaryAtFixedPressure) {
    const double p = 100;
    KurvenBinaer b({15.0f, test::Dampfdruck::BFuer(15.0f, p, 351.4)},
                   {15.5f, test::Dampfdruck::BFuer(15.5f, p, 373.2)});
    const auto e = b.Rechne(6, 0, p);
    ASSERT_EQ(e.bFailed, kFalse);
    EXPECT_EQ(e.k1[0].Z, -2.0f);
    EXPECT_EQ(e.k1[0].W, -1.0f);
    const int n = Anzahl(e.k1);
    // Pc(1) is larger: the sweep starts at pure 1 (x2 = 0) and ends at pure 2 with its boiling point.
    EXPECT_NEAR(e.k1[static_cast<size_t>(n)].W, 373.2, 1e-3);
    for (int k = 2; k < n; ++k) {
        const KurvenPunktRec& q = e.k1[static_cast<size_t>(k)];
        const double T = q.W;
        EXPECT_NEAR(q.Y, q.X * b.p02.P(T) / p, 2e-5) << k;
        EXPECT_EQ(q.Z, static_cast<float>(p));
    }
    // Above the smaller critical pressure there is no end point at the component that has it.
    b.prog.s.mix.aPc[2] = 90;
    const auto c = b.Rechne(6, 0, p);
    EXPECT_LT(c.k1[static_cast<size_t>(Anzahl(c.k1))].X, 1.0f);
}

// The isobaric sweep finds the azeotrope by bubble temperatures, but at its temperature there is no bubble
// pressure (the largest critical temperature is given below it), so whether it is a p-maximum is unknown:
// the status names the composition only, and a box says why.
TEST(XYIsobar, AzeotropeOfUndecidedKind) {
    const double p = 100;
    KurvenBinaer b({15.0f, test::Dampfdruck::BFuer(15.0f, p, 351.4)},
                   {15.5f, test::Dampfdruck::BFuer(15.5f, p, 360.0)});
    b.Margules(1.5);
    ProgramState& s = b.prog.s;
    s.diag.iIsoModus = 2;
    const auto known = b.Rechne(6, 0, p);
    const std::string maximum = "p-maximum azeotrope, x(2),az = ";
    ASSERT_EQ(known.status.rfind(maximum, 0), 0u) << known.status;
    EXPECT_TRUE(b.prog.msg.boxes.empty());

    s.mix.dTcMax = 300;
    const auto e = b.Rechne(6, 0, p);
    EXPECT_EQ(e.status, "azeotrope, x(2),az = " + known.status.substr(maximum.size()));
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Error message from IsBinaerAzeotrop");
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "whether the azeotrope is a p-maximum or a p-minimum could not be decided");
}

}  // namespace

// The step of a sweep over the composition is the axis width over the points per curve, but the sweep
// crosses the whole range from one pure component to the other. A narrow axis (the 1/T axis left by
// another diagram, a zoom onto one end) made the sweep endless: downwards from x = 1 every step below
// 1e-5 was snapped back to 1. Each sweep ends, reaches both pure components and fits the point lists.
TEST(Kurvenlauf, NarrowAxisStillSweepsTheWholeRangeAndEnds) {
    struct Fall {
        int16_t typ;
        float xMin, xMax;
        int16_t punkte;
        bool aufwaerts;  // the sweep runs from x = 0 up (else from x = 1 down)
    };
    const Fall faelle[] = {
        {3, 0.0025f, 0.0035f, 1200, false}, {3, 0.99f, 1.0f, 4000, false},
        {3, 0.0025f, 0.0035f, 1200, true},  {1, 0.0f, 0.01f, 4000, true},
        {4, 0.0025f, 0.0035f, 1200, false}, {6, 0.99f, 1.0f, 4000, true},
        {5, 0.0f, 0.01f, 4000, false},      {10, 0.5f, 0.5000001f, 4000, false},
    };
    const double p = 100;
    const test::Dampfdruck leicht{15.0f, test::Dampfdruck::BFuer(15.0f, p, 351.4)};
    const test::Dampfdruck schwer{15.5f, test::Dampfdruck::BFuer(15.5f, p, 373.2)};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << f.typ << " x " << f.xMin << ".." << f.xMax);
        // At T the less volatile component is pure at the start; at p the one with the larger Pc.
        const bool isobar = f.typ == 4 || f.typ == 6;
        KurvenBinaer b(f.aufwaerts && !isobar ? schwer : leicht, f.aufwaerts && !isobar ? leicht : schwer);
        ProgramState& s = b.prog.s;
        if (f.typ == 6 && !f.aufwaerts) std::swap(s.mix.aPc[1], s.mix.aPc[2]);
        s.diag.fXMin = f.xMin;
        s.diag.fXMax = f.xMax;
        s.diag.fYMax = isobar ? 400 : 200;
        s.diag.iPunkteProKurve = f.punkte;
        const auto e = b.Rechne(f.typ, 360, p);
        ASSERT_EQ(e.bFailed, kFalse);
        EXPECT_TRUE(b.prog.msg.boxes.empty());
        const int n = Anzahl(e.k1);
        ASSERT_GE(n, 3);
        float lo = 1, hi = 0;
        for (int k = 1; k <= n; ++k) {
            lo = std::min(lo, e.k1[static_cast<size_t>(k)].X);
            hi = std::max(hi, e.k1[static_cast<size_t>(k)].X);
        }
        EXPECT_LT(lo, 1e-3f);
        EXPECT_GT(hi, 0.999f);
    }
}

// Loops over the axis itself: on an axis far off zero (x from -1.26e30 to -1.2599999e30) or one narrower
// than the resolution of its values (0.5 to 0.5000001), the step of width / points does not move the
// running value at all, and the loop never ended. Each now ends with what the point lists can hold.
TEST(Kurvenlauf, AStepBelowTheResolutionOfTheAxisEndsTheLoop) {
    const std::pair<float, float> achsen[] = {
        {-1.26e30f, -1.2599999e30f}, {0.5f, 0.5000001f}, {4e18f, 2.56e21f}};
    for (int16_t typ : {int16_t(9), int16_t(86), int16_t(87), int16_t(110), int16_t(115), int16_t(130)}) {
        for (const auto& [lo, hi] : achsen) {
            SCOPED_TRACE(testing::Message() << "type " << typ << " x " << lo << ".." << hi);
            KurvenBinaer b;
            b.Margules(1.5);
            ProgramState& s = b.prog.s;
            s.diag.fXMin = lo;
            s.diag.fXMax = hi;
            s.diag.iPunkteProKurve = 4000;
            const auto e = b.Rechne(typ, 350, 100);
            EXPECT_LE(Anzahl(e.k1) + Anzahl(e.k2), kMaxKurvenPunkte);
        }
    }
}

}  // namespace mixtherm
