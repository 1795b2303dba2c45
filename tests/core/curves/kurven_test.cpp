// The frame of the curve generator and its helpers: preconditions, the end rule, the trapped-error
// path, the status texts, the critical-data range and the sort of point lists.
#include "core/curves/kurven.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "core/curves/KurvenFixture.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

TEST(CalcCurveFrame, NoTypeOrNoRangeWritesNothingButClearsTheVapour) {
    for (int fall = 0; fall < 3; ++fall) {
        KurvenBinaer b;
        ProgramState& s = b.prog.s;
        s.res.aY = {0, 0.3, 0.7};
        int16_t typ = 1;
        if (fall == 0) typ = 0;
        if (fall == 1) s.diag.fXMax = s.diag.fXMin;
        if (fall == 2) s.diag.fYMax = -1;
        const auto e = b.Rechne(typ, 350, 0);
        EXPECT_EQ(e.bFailed, 7) << fall;
        EXPECT_EQ(e.bOutside, 7) << fall;
        EXPECT_EQ(e.bAbort, 7) << fall;
        EXPECT_EQ(e.status, "unchanged") << fall;
        EXPECT_EQ(Anzahl(e.k1), 0) << fall;
        EXPECT_EQ(s.res.aY, (std::vector<double>{0, 0, 0})) << fall;
    }
}

TEST(CalcCurveFrame, TypeWithoutKernelFails) {
    KurvenBinaer b;
    const auto e = b.Rechne(2, 350, 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(e.bOutside, kFalse);
    EXPECT_EQ(e.bAbort, kFalse);
    EXPECT_EQ(e.status, "");
}

TEST(CalcCurveFrame, PointsOutsideTheRangeAreKeptAndReported) {
    KurvenBinaer b;
    b.prog.s.diag.fYMin = 1000;
    b.prog.s.diag.fYMax = 2000;
    const auto e = b.Rechne(1, 350, 0);
    EXPECT_EQ(e.bOutside, kTrue);
    EXPECT_EQ(e.bFailed, kFalse);
    EXPECT_GT(Anzahl(e.k1), 50);
}

TEST(CalcCurveFrame, PurePropertyFailureEndsBeforeTheKernel) {
    KurvenBinaer b;
    b.prog.s.mix.aP0Code[2] = "<> ";  // no vapour-pressure equation: p0 = 0
    const auto e = b.Rechne(1, 350, 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(e.bOutside, kFalse);
    EXPECT_EQ(e.status, "");  // the kernel never ran
}

TEST(CalcCurveFrame, FaultTakesTheTrappedPathAndKeepsTheHeaders) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    std::vector<KurvenPunktRec> k1 = NeueKurve(), k2 = NeueKurve();
    k1[0].X = 7;
    std::vector<double> x(2, 0.0);  // too short for two components
    Flag out = 7, failed = 7, abort = 7;
    std::string status;
    CalcCurve(s, 1, 350, 0, 0.5f, k1, k2, x, s.res.aP0, 1, 2, out, failed, kFalse, 0, s.diag.dMixGapX1,
              s.diag.dMixGapY1, s.diag.dMixGapX2, s.diag.dMixGapY2, s.diag.dMixGapXV, status, abort);
    EXPECT_EQ(out, kFalse);
    EXPECT_EQ(failed, kTrue);
    EXPECT_EQ(k1[0].X, 7.0f);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Message from Sub CalcCurve");
    EXPECT_EQ(b.prog.msg.boxes[0].icon, MsgIcon::Critical);
}

// A curve whose mixture the state does not hold is the fault of a subscript outside the mixture, under
// either concept, before any solver is handed the pair: opening a database drops the mixture (nKomp 0)
// and leaves the diagram's pair 1, 2 (a relative volatility diagram drawn then, as a walk reached it
// through the diagram menu), or a per-component array of the state is one short (what a record once left
// behind). The curve checks the state's arrays once; its points' solvers rely on that check.
TEST(CalcCurveFrame, ADiagramWhoseMixtureTheStateDoesNotHoldIsAFault) {
    const std::pair<const char*, void (*)(ProgramState&)> faelle[] = {
        {"no mixture", [](ProgramState& s) { s.mix.nKomp = 0; }},
        {"activity coefficients one short",
         [](ProgramState& s) { s.res.aGamma.resize(static_cast<size_t>(s.mix.nKomp)); }},
    };
    for (const auto& [was, kuerzen] : faelle)
        for (const bool eos : {false, true}) {
            SCOPED_TRACE(std::string(was) + (eos ? ", equation of state" : ", activity coefficients"));
            KurvenBinaer b;
            ProgramState& s = b.prog.s;
            if (eos) {
                ASSERT_EQ(test::SetupPhiPhiPR(s, test::kMethaneRef, test::kButaneRef, 0.0133), 0);
            }
            s.diag.fYMin = 0;
            s.diag.fYMax = 50;
            kuerzen(s);
            const auto e = b.Rechne(10, 350, 0);
            EXPECT_EQ(e.bFailed, kTrue);
            EXPECT_EQ(Anzahl(e.k1), 0);
            ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
            EXPECT_EQ(b.prog.msg.boxes[0].text, "Subscript out of range");
        }
}

TEST(CalcCurveFrame, NoPointsPerCurveIsAFault) {
    KurvenBinaer b;
    b.prog.s.diag.iPunkteProKurve = 0;
    const auto e = b.Rechne(1, 350, 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(e.bOutside, kFalse);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "Division by zero");
}

TEST(CalcCurveFrame, PointCounterOverflowIsAFault) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.iPunkteProKurve = 32767;  // one point per step over the axis, and the first and the last
    s.diag.fYMin = 0;
    s.diag.fYMax = 2;
    const auto e = b.Rechne(8, 350, 0);
    EXPECT_EQ(e.bFailed, kTrue);
    EXPECT_EQ(Anzahl(e.k1), 0);  // the headers were never written
    EXPECT_EQ(e.k1.size(), 32768u);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "Overflow");
}

// A sweep over the whole composition range with more steps than a list holds is made coarser to fit:
// the T-x curve at 30000 points per curve (0.4 dX per step, 75000 steps) ends at both pure components.
TEST(CalcCurveFrame, ASweepOverTheCompositionFitsThePointLists) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.diag.iPunkteProKurve = 30000;
    s.diag.fYMin = 340;
    s.diag.fYMax = 380;
    const auto e = b.Rechne(4, 0, 100);
    EXPECT_EQ(e.bFailed, kFalse);
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    const int n = Anzahl(e.k1);
    EXPECT_GT(n, 30000);
    EXPECT_EQ(e.k1[1].X, 1.0f);
    EXPECT_EQ(e.k1[static_cast<size_t>(n)].X, 0.0f);
}

TEST(Subtitle, VapourPressuresAtT) {
    ProgramState s;
    test::Mischung(s, 2);
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.res.aP0 = {0, 3.17f, 7.38f};
    std::string t;
    BuildP0Subtitle(s, 298.15, t);
    EXPECT_EQ(t, "p0,1/kPa = 3.17   pure substance vapor pressures at T/K = 298.15   p0,2/kPa = 7.38");
    s.opt.dTAnzeigeOffset = 273.15;
    t.clear();
    BuildP0Subtitle(s, 298.15, t);
    EXPECT_EQ(t, "p0,1/kPa = 3.17   pure substance vapor pressures at t/°C = 25.00   p0,2/kPa = 7.38");

    const struct {
        float p1, p2;
        const char *s1, *s2;
    } forms[] = {
        {0.005f, 0.005f, "5.0E-03", ".005"}, {0.5f, 0.5f, "0.5", ".5"}, {12.5f, 1234.5f, "12.5", "1234.5"}};
    s.opt.dTAnzeigeOffset = 0;
    for (const auto& f : forms) {
        s.res.aP0 = {0, f.p1, f.p2};
        t.clear();
        BuildP0Subtitle(s, 298.15, t);
        EXPECT_EQ(t, std::string("p0,1/kPa = ") + f.s1 +
                         "   pure substance vapor pressures at T/K = 298.15   p0,2/kPa = " + f.s2);
    }
    // Above Tc of component 1 its vapour pressure is left out.
    s.mix.aTc[1] = 290;
    t.clear();
    BuildP0Subtitle(s, 298.15, t);
    EXPECT_EQ(t.rfind("   pure substance vapor pressures at T/K = 298.15   p0,2", 0), 0u) << t;
    // The user's decimal comma.
    s.opt.bDezimalKomma = kTrue;
    t.clear();
    BuildP0Subtitle(s, 298.15, t);
    EXPECT_NE(t.find("298,15"), std::string::npos) << t;
}

TEST(GetTcPcRange, OrdersAndAdvisesOnlyOnTheIsobaricTxAxis) {
    KurvenBinaer b;
    ProgramState& s = b.prog.s;
    s.mix.aTc[1] = 600;
    s.mix.aTc[2] = 500;
    s.mix.aPc[1] = 3000;
    s.mix.aPc[2] = 5000;
    double tmin, tmax, pmin, pmax;
    s.diag.fYMin = 400;
    s.diag.fYMax = 550;
    s.diag.iDiagrammTyp = 1;
    s.diag.iIsoModus = 2;
    GetTcPcRange(s, tmin, tmax, pmin, pmax);
    EXPECT_EQ(tmin, 500);
    EXPECT_EQ(tmax, 600);
    EXPECT_EQ(pmin, 3000);
    EXPECT_EQ(pmax, 5000);
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    s.diag.iDiagrammTyp = 4;
    GetTcPcRange(s, tmin, tmax, pmin, pmax);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "Advice: Insert marker T(cr) to have a better orientation");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Note");
    s.diag.fYMax = 490;
    GetTcPcRange(s, tmin, tmax, pmin, pmax);
    s.diag.fYMax = 550;
    s.diag.iIsoModus = 1;
    GetTcPcRange(s, tmin, tmax, pmin, pmax);
    EXPECT_EQ(b.prog.msg.boxes.size(), 1u);
}

TEST(SortCurvePunkte, StableAscendingAndHeaderUntouched) {
    std::vector<KurvenPunktRec> k(5);
    k[0].X = 4;
    const float xs[] = {0.3f, 0.1f, 0.2f, 0.1f};
    for (int n = 1; n <= 4; ++n) {
        k[static_cast<size_t>(n)].X = xs[n - 1];
        k[static_cast<size_t>(n)].Y = static_cast<float>(n);
    }
    SortCurvePunkte(4, k);
    EXPECT_EQ(k[0].X, 4.0f);
    const float wantX[] = {0.1f, 0.1f, 0.2f, 0.3f}, wantY[] = {2, 4, 3, 1};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(k[static_cast<size_t>(n)].X, wantX[n - 1]);
        EXPECT_EQ(k[static_cast<size_t>(n)].Y, wantY[n - 1]);
    }
    std::vector<KurvenPunktRec> one(2);
    one[1].X = 5;
    SortCurvePunkte(1, one);
    SortCurvePunkte(0, one);
    EXPECT_EQ(one[1].X, 5.0f);
}

// The exchange sort of neighbours the curve sort replaced, as the reference order: a pass exchanges
// neighbours with X(k) > X(k+1), each further pass one shorter, until a pass exchanges nothing.
void NachbarTausch(int n, std::vector<KurvenPunktRec>& k) {
    for (int m = n - 1; m >= 1; --m) {
        bool getauscht = false;
        for (int a = 1; a <= m; ++a) {
            if (k[static_cast<size_t>(a)].X > k[static_cast<size_t>(a) + 1].X) {
                std::swap(k[static_cast<size_t>(a)], k[static_cast<size_t>(a) + 1]);
                getauscht = true;
            }
        }
        if (!getauscht) break;
    }
}

TEST(SortCurvePunkte, SameOrderAsTheNeighbourExchangeWithManyTies) {
    std::mt19937 zufall(20261213);
    for (const int n : {2, 3, 17, 400, 3000}) {
        for (const int werte : {2, 7, 1000}) {
            std::uniform_int_distribution<int> x(0, werte - 1);
            std::vector<KurvenPunktRec> k(static_cast<size_t>(n) + 1);
            k[0] = {9, static_cast<float>(n), -1, -2};
            for (int m = 1; m <= n; ++m)
                k[static_cast<size_t>(m)] = {static_cast<float>(m), x(zufall) / 8.0f, static_cast<float>(-m), 0};
            std::vector<KurvenPunktRec> ref = k;
            NachbarTausch(n, ref);
            SortCurvePunkte(static_cast<int16_t>(n), k);
            for (size_t m = 0; m < k.size(); ++m) {
                ASSERT_EQ(k[m].X, ref[m].X) << "n " << n << " point " << m;
                ASSERT_EQ(k[m].Y, ref[m].Y) << "n " << n << " point " << m;
                ASSERT_EQ(k[m].Z, ref[m].Z) << "n " << n << " point " << m;
            }
        }
    }
}

TEST(MixingGapEnds, ExchangedComponentsMirrorTheEnds) {
    KurvenBinaer b;
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.dSystemT = 350;
    s.diag.iDiagrammTyp = 1;
    Flag gap = kFalse;
    double a1 = 0, a2 = 0, X1 = 0, X2 = 0, Y1 = -5, Y2 = -5;
    int16_t err = 9;
    CalcMixingGapEnds(s, 1, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    ASSERT_EQ(gap, kTrue);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(X1, a1);
    EXPECT_EQ(Y1, -5);  // ordinates only for the x-y and separation-factor types
    double c1 = 0, c2 = 0, Z1 = 0, Z2 = 0;
    CalcMixingGapEnds(s, 1, gap, 2, 1, c1, c2, c1, c2, Z1, Z2, Y1, Y2, err);
    EXPECT_NEAR(c1, 1 - a1, 1e-9);
    EXPECT_NEAR(c2, 1 - a2, 1e-9);
    // The x-y diagram: one vapour fraction at both ends.
    s.diag.iDiagrammTyp = 3;
    CalcMixingGapEnds(s, 1, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    EXPECT_EQ(Y1, Y2);
    EXPECT_GT(Y1, 0);
    EXPECT_LT(Y1, 1);
}

TEST(MixingGapEnds, NoGapLeavesTheCompositionsAndOtherModesComputeNothing) {
    KurvenBinaer b;
    b.Margules(1.0);
    ProgramState& s = b.prog.s;
    s.diag.dSystemT = 350;
    Flag gap = kTrue;
    double a1 = 0.25, a2 = 0.75, X1 = 0.25, X2 = 0.75, Y1 = 0, Y2 = 0;
    int16_t err = 9;
    CalcMixingGapEnds(s, 1, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    EXPECT_EQ(gap, kFalse);
    EXPECT_EQ(a1, 0.25);
    EXPECT_EQ(X2, 0.75);
    gap = 5;
    CalcMixingGapEnds(s, 3, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(gap, 5);
}

TEST(MixingGapEnds, IsobaricBoilingTemperatureFailureIsReported) {
    KurvenBinaer b;
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.dSystemP = -1;  // no boiling temperature exists
    Flag gap = 5;
    double a1 = 0, a2 = 0, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    int16_t err = 0;
    CalcMixingGapEnds(s, 2, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(gap, 5);
    // Without vapour-pressure equations the fixed window is searched and the flag stays 0.
    s.lage.bDampfdruckOK = kFalse;
    CalcMixingGapEnds(s, 2, gap, 1, 2, a1, a2, a1, a2, X1, X2, Y1, Y2, err);
    EXPECT_EQ(err, 0);
}

TEST(MixingGapEnds, VapourPressureErrorInThePreStepStopsTheCurve) {
    KurvenBinaer b;
    b.Margules(2.6);
    ProgramState& s = b.prog.s;
    s.diag.bMixGapTyp = kTrue;
    s.diag.iIsoModus = 2;
    s.diag.fYMin = 300;
    s.diag.fYMax = 400;
    const auto e = b.Rechne(4, 0, -1);
    EXPECT_EQ(e.bOutside, kTrue);
    EXPECT_EQ(e.bFailed, kFalse);
    // The message shown is the whole answer: the caller draws nothing and warns no further.
    EXPECT_EQ(e.bAbort, kTrue);
    EXPECT_EQ(Anzahl(e.k1), 0);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "Error in vapor pressure calculation\r\nPossibly change the vapor pressure equation");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Execution not possible");
}

}  // namespace
}  // namespace mixtherm
