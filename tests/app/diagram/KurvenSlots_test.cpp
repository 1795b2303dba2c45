// Curve slots, the curve store and the draw command on a chart model with a recording window.
#include <gtest/gtest.h>

#include <limits>

#include "app/diagram/Graph2DFixture.h"
#include "app/diagram/KomponentenTausch.h"

namespace mixtherm {
namespace {

using test::Liste;
using test::Slots;
using test::Zeichnen;

TEST_F(Slots, TheTwentyFifthCurveIsRefusedAndChangesNothing) {
    int16_t fail = 0;
    for (int i = 1; i <= 24; ++i) ASSERT_EQ(Nimm(Liste(3), fail), i);
    chart.Series(1, 24).x.clear();
    int16_t n = 99;
    Graph2DKontext k = K();
    GetFreeCurveNumber(k, n, Liste(5), fail);
    EXPECT_EQ(fail, -1);
    EXPECT_EQ(n, 99);
    EXPECT_EQ(b.prog.s.diag.nKurven, 24);
    EXPECT_EQ(chart.Series(1, 24).Count(), 0);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "Maximum  24 curves possible\r\nDelete existing curves");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "WARNING");
}

TEST_F(Slots, AFreedSlotIsReusedBeforeHigherOnes) {
    int16_t fail = 0;
    for (int i = 1; i <= 5; ++i) Nimm(Liste(3), fail);
    b.prog.s.diag.aKurveFrei[2] = kTrue;  // curve 3 deleted
    --b.prog.s.diag.nKurven;
    EXPECT_EQ(Nimm(Liste(3), fail), 3);
    EXPECT_EQ(b.prog.s.diag.iAktKurve, 3);
    EXPECT_EQ(chart.SeriesLabel(1, 3), "3");
    EXPECT_EQ(chart.Series(1, 3).lineColor, Rgb(10, 20, 30));
}

TEST_F(Slots, CurveLabelsSitFurtherBackForHigherSlots) {
    const auto l = Liste(1000);  // x from 0 to 0.999, all left of fXMax = 1
    EXPECT_EQ(KurvenLabelPunkt(l, 1.0f, 1), 803);
    EXPECT_EQ(KurvenLabelPunkt(l, 1.0f, 10), 533);
    EXPECT_EQ(KurvenLabelPunkt(l, 1.0f, 24), 113);
    EXPECT_EQ(KurvenLabelPunkt(Liste(10, 1.0f), 1.0f, 1), 0);  // every point at or beyond fXMax
    // Without the slot term: 5 / 1.2 rounds to 4, 3 / 1.2 = 2.5 to the even 2.
    EXPECT_EQ(KurvenLabelPunkt(Liste(5), 1.0f, 0), 4);  // 4.1666 -> 4
    EXPECT_EQ(KurvenLabelPunkt(Liste(3), 1.0f, 0), 2);  // 2.5 -> 2 (half to even)
    // A label that would sit on the break between two stretches of a curve takes the point before.
    auto teile = Liste(5);
    teile[4].X = teile[4].Y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(KurvenLabelPunkt(teile, 1.0f, 0), 3);
}

TEST_F(Slots, DrawCurveCountsTheBorderAsInsideAndAnEmptyListAsOutside) {
    DiagramData& d = b.prog.s.diag;
    d.fXMin = 0, d.fXMax = 1, d.fYMin = 0, d.fYMax = 200;
    Graph2DKontext k = K();
    int16_t outside = 7;
    DrawCurve(k, 1, Liste(0), outside);
    EXPECT_EQ(outside, -1);
    EXPECT_EQ(chart.Series(1, 1).Count(), 0);
    auto rand = Liste(2, 1.0f, 0.5f, 200);  // (1, 200) on the corner, (1.5, 200) outside
    DrawCurve(k, 2, rand, outside);
    EXPECT_EQ(outside, 0);
    auto aussen = Liste(2, 1.01f);
    DrawCurve(k, 3, aussen, outside);
    EXPECT_EQ(outside, -1);
    EXPECT_EQ(chart.Series(1, 3).Count(), 2);
    EXPECT_TRUE(chart.Label(3).visible);
}

TEST_F(Slots, ACountBeyondTheListIsCutToItsPoints) {
    auto l = Liste(3);
    l[0].X = 5000;  // a header that promises more points than the list holds
    Graph2DKontext k = K();
    int16_t outside = 0;
    DrawCurve(k, 1, l, outside);
    EXPECT_EQ(chart.Series(1, 1).Count(), 3);
    SpeichereHilfswerte(b.prog.s.diag.aCurveStore, 1, l);
    EXPECT_EQ(b.prog.s.diag.aCurveStore(1, 4, 0), 0.0f);
}

TEST_F(Slots, TheStoreKeepsPointsUpTo8000Only) {
    auto l = Liste(8500);
    CurveStore& st = b.prog.s.diag.aCurveStore;
    SpeichereHilfswerte(st, 2, l);
    EXPECT_EQ(st(2, 0, 0), -1.0f);  // kind code
    EXPECT_EQ(st(2, 8000, 0), 8300.0f);
    EXPECT_EQ(st(2, 8000, 1), 0.5f);
    EXPECT_EQ(st(3, 0, 0), 0.0f);  // the next slot is untouched
    Graph2DKontext k = K();
    int16_t outside = 0;
    DrawCurve(k, 2, l, outside);
    EXPECT_EQ(chart.Series(1, 2).Count(), 8500);
}

TEST_F(Zeichnen, PxDrawsBoilingAndDewCurveWithLegendsLabelsAndStore) {
    b.Margules(0.5);
    b.prog.s.diag.sModellLegende = "Redlich/Kister";
    Draw();
    ASSERT_TRUE(b.prog.msg.boxes.empty()) << b.prog.msg.boxes[0].text;
    DiagramData& d = b.prog.s.diag;
    EXPECT_EQ(d.nKurven, 2);
    EXPECT_EQ(chart.SeriesLabel(1, 1), "C.1  (L), T =  350 K  (Redlich/Kister) ");
    EXPECT_EQ(chart.SeriesLabel(1, 2), "C.2  (V), T =  350 K  (Redlich/Kister) ");
    EXPECT_EQ(view.kurvenTabs, (std::map<int, bool>{{1, true}, {2, true}}));
    EXPECT_EQ(d.aKurvenFarbe[2], d.iFarbVorwahl);
    EXPECT_EQ(chart.Label(1).text, "1   (L)");
    EXPECT_EQ(chart.Label(2).text, "2   (V)");
    EXPECT_EQ(d.aKurvenInfo1[1], "   C.1,  L-phase,     Activity coeff. Concept, Redlich/Kister");
    EXPECT_EQ(d.aCurveStore(1, 0, 0), -1.0f);  // T in K
    EXPECT_EQ(d.aCurveStore(1, 1, 0), 350.0f);
    EXPECT_GT(chart.Series(1, 1).Count(), 10);
    EXPECT_EQ(chart.Series(1, 1).Count(), chart.Series(1, 2).Count());
    EXPECT_TRUE(view.enabled["mnuDelKurv"]);
    EXPECT_FALSE(view.visible["mnuAddDiagonale"]);
    // A second run adds two more curves and keeps the first two.
    Draw();
    EXPECT_EQ(d.nKurven, 4);
    EXPECT_EQ(chart.SeriesLabel(1, 3).substr(0, 12), "C.3  (L), T ");
    EXPECT_GT(chart.Series(1, 1).Count(), 10);
}

TEST_F(Zeichnen, TwentyThreeCurvesLeaveRoomForOnlyTheBoilingCurve) {
    int16_t fail = 0;
    for (int i = 1; i <= 23; ++i) Nimm(Liste(3), fail);
    Draw();
    EXPECT_EQ(b.prog.s.diag.nKurven, 24);
    EXPECT_EQ(chart.SeriesLabel(1, 24).substr(0, 11), "C.24  (L), ");
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "WARNING");
}

TEST_F(Zeichnen, MissingBinaryParametersRefuseBeforeComputing) {
    b.prog.s.model.iGEModell = 1;  // Wilson, pair (1, 2) of the active set still 0
    Draw();
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(b.prog.s.diag.nKurven, 0);
}

TEST_F(Zeichnen, XyDiagramGetsTheDiagonalAndPlainNumbersFollowTheDecimalComma) {
    DiagramData& d = b.prog.s.diag;
    d.iDiagrammTyp = 3;
    d.nCalcCurves = 1;
    d.dSystemT = 298.15;
    b.prog.s.opt.bDezimalKomma = kTrue;
    Draw();
    EXPECT_EQ(chart.SeriesLabel(1, 1), "C.1  x(V) - x(L), T = 298,15 K (ideal mixture) ");
    EXPECT_EQ(chart.Series(1, kSerieDiagonale).display, kAnzeigeSichtbar);
    EXPECT_EQ(chart.Series(1, kSerieDiagonale).y.back(), 1.0);
    EXPECT_TRUE(view.visible["mnuAddDiagonale"]);
    // The blank-signed form of type 1 keeps "." whatever the locale.
    d.iDiagrammTyp = 1;
    EXPECT_EQ(KurvenTexteFuer(b.prog.s, 1, 1, 1).legende, "(L), T =  298.15 K ");
}

TEST_F(Slots, TangentRunsThroughBothEdgesAndItsPointOfContact) {
    DiagramData& d = b.prog.s.diag;
    d.dTangenteY0 = 2;
    d.dTangenteSteigung = -1;
    d.dTangenteX = 0.25;
    Graph2DKontext k = K();
    cmdTangente_Click(k);
    const ChartSeries& t = chart.Series(1, kSerieTangente);
    EXPECT_EQ(t.x, (std::vector<double>{0, 1, 0.25}));
    EXPECT_EQ(t.y, (std::vector<double>{2, 1, 1.75}));
    EXPECT_EQ(t.display, kAnzeigeSichtbar);
    EXPECT_EQ(d.bTangente, kTrue);
    // With mass fractions shown only the abscissa of the contact point moves: M1 = 100, M2 = 50.
    b.prog.s.opt.iKonzEinheit = 1;
    b.prog.s.mix.aMolMasse[2] = 50;
    cmdTangente_Click(k);
    EXPECT_NEAR(t.x[2], 0.25 / (0.25 + 0.75 * 2), 1e-12);
    EXPECT_EQ(t.y[2], 1.75);
    // No finite tangent: the shown one goes.
    d.dTangenteSteigung = -9999;
    cmdTangente_Click(k);
    EXPECT_EQ(t.display, kAnzeigeVersteckt);
    EXPECT_EQ(d.bTangente, kFalse);
}

TEST_F(Zeichnen, SwapMirrorsCurvesAndGapLinesAndASecondSwapRestoresThem) {
    Draw();
    chart.SetSeriesCount(1, kGruppe1Serien);
    chart.Series(1, 33).x = {0.2, 0.2};
    chart.Series(1, 33).y = {0, 1};
    chart.SetPoint(2, 1, 1, 0.3, 40);
    const ChartSeries vorher = chart.Series(1, 1);
    Graph2DKontext k = K();
    ASSERT_TRUE(cmdTausch12_Click(k));
    EXPECT_EQ(b.prog.s.diag.iDiagKomp1, 2);
    EXPECT_EQ(b.prog.s.diag.iDiagKomp2, 1);
    EXPECT_DOUBLE_EQ(chart.Series(1, 1).x[3], 1 - vorher.x[3]);
    EXPECT_EQ(chart.Series(1, 1).y[3], vorher.y[3]);  // p-x: only the abscissa mirrors
    EXPECT_DOUBLE_EQ(chart.Series(1, 33).x[1], 0.8);
    EXPECT_DOUBLE_EQ(chart.Series(2, 1).x[0], 0.7);
    cmdTausch12_Click(k);
    EXPECT_EQ(b.prog.s.diag.iDiagKomp1, 1);
    EXPECT_DOUBLE_EQ(chart.Series(1, 1).x[3], vorher.x[3]);
    // An x-y diagram mirrors both coordinates; types without a composition abscissa swap nothing.
    b.prog.s.diag.iDiagrammTyp = 3;
    cmdTausch12_Click(k);
    EXPECT_DOUBLE_EQ(chart.Series(2, 1).y[0], -39);
    b.prog.s.diag.iDiagrammTyp = 87;
    EXPECT_FALSE(cmdTausch12_Click(k));
    EXPECT_EQ(b.prog.s.diag.iDiagKomp1, 2);
}

}  // namespace
}  // namespace mixtherm
