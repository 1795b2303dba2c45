// The draw command's automatic extras (tie line, binodal curve, Y markers), its answer to a generator
// that returns early, and the component swap of the ln(f2/f1) diagram.
#include <gtest/gtest.h>

#include "app/diagram/Graph2DFixture.h"
#include "app/diagram/KomponentenTausch.h"
#include "app/diagram/KonnodeBinodale.h"
#include "core/distillation/McCabeThiele.h"

namespace mixtherm {
namespace {

using test::Zeichnen;

// T-x at constant pressure of a binary that demixes (ln f1 = 2.6 x2^2), drawn with the real curve.
class ZeichnenTx : public Zeichnen {
  protected:
    ZeichnenTx() {
        DiagramData& d = b.prog.s.diag;
        b.Margules(2.6);
        d.iDiagrammTyp = 4;
        d.iIsoModus = 2;
        d.sAchsenKlasse = "Tx";
        d.dSystemP = 101.325;
        d.fYMin = 300;
        d.fYMax = 400;
        d.bMixGapTyp = kTrue;
        d.bRealKurve = kTrue;
        d.sModellLegende = "Redlich/Kister";
    }
};

TEST_F(ZeichnenTx, AGapGetsTheTieLineAndTheBinodalCurveAfterTheTwoCurves) {
    Draw();
    ASSERT_TRUE(b.prog.msg.boxes.empty()) << b.prog.msg.boxes[0].text;
    const DiagramData& d = b.prog.s.diag;
    ASSERT_EQ(d.bMixGap, kTrue);
    EXPECT_EQ(d.nKurven, 4);
    EXPECT_EQ(chart.SeriesLabel(1, 3), "C.3  Tie line (automatic)");
    EXPECT_EQ(chart.Label(3).text, "3");
    EXPECT_EQ(d.aKurvenInfo1[3], "   C.3, Tie line (auto.), Redlich/Kister");
    const ChartSeries& tie = chart.Series(1, 3);
    EXPECT_GE(tie.Count(), 100);
    EXPECT_FLOAT_EQ(static_cast<float>(tie.x[99]), static_cast<float>(d.dMixGapX2));
    EXPECT_FLOAT_EQ(static_cast<float>(tie.y[0]), static_cast<float>(d.dMixGapY1));
    EXPECT_EQ(chart.SeriesLabel(1, 4), "C.4  Binodal curve T - x (automatic)");
    EXPECT_EQ(d.aKurvenInfo1[4], "   C.4, Binodal curve (auto.), Redlich/Kister");
    const ChartSeries& binodal = chart.Series(1, 4);
    EXPECT_GT(binodal.Count(), 3);
    EXPECT_EQ(binodal.symbolShape, kSymbolKreis);  // a row of circles
    EXPECT_EQ(binodal.linePattern, kLinieKeine);
    EXPECT_EQ(d.iDiagrammTyp, 4);
}

TEST_F(ZeichnenTx, WithoutTheRealCurveNoExtraIsDrawn) {
    b.prog.s.diag.bRealKurve = kFalse;
    Draw();
    EXPECT_EQ(b.prog.s.diag.nKurven, 2);
}

TEST_F(ZeichnenTx, TheBinodalMenuDrawsCirclesAndRefusesUnderTheFugacityConcept) {
    Graph2DKontext k = K();
    mnuAddLLBinodale_Click(k);
    DiagramData& d = b.prog.s.diag;
    ASSERT_EQ(d.nKurven, 1);
    EXPECT_EQ(chart.SeriesLabel(1, 1), "C.1   Binodal curve T - x (Redlich/Kister)");
    EXPECT_EQ(d.aKurvenInfo1[1], "   C.1 Binodal curve inserted manually, Redlich/Kister");
    EXPECT_EQ(d.iDiagrammTyp, 4);
    EXPECT_TRUE(view.enabled["mnuDelTotal"]);
    // All slots taken: the binodal's own message, the count stays 24.
    int16_t fail = 0;
    for (int i = 2; i <= 24; ++i) Nimm(test::Liste(3), fail);
    mnuAddLLBinodale_Click(k);
    EXPECT_EQ(d.nKurven, 24);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Binodal curve not more possible");
    EXPECT_EQ(b.prog.msg.boxes[0].text, "Maximum  24 curves possible\n\rDelete existing curves");
    b.prog.s.model.bPhiPhiKonzept = kTrue;
    mnuAddLLBinodale_Click(k);
    EXPECT_EQ(b.prog.msg.boxes.back().text,
              "With NUV no mixing gap calculation is possible when the fugacity coeff. concept is used.");
}

TEST_F(Zeichnen, AGeneratorThatReturnsEarlyTakesNoSlotAndWarnsNoFurther) {
    DiagramData& d = b.prog.s.diag;
    // An empty range: the generator does not start.
    d.fYMax = d.fYMin;
    Draw();
    EXPECT_EQ(d.nKurven, 0);
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    EXPECT_EQ(chart.SeriesCount(1) >= 1 ? chart.Series(1, 1).Count() : 0, 0);
    // The vapour-pressure error of the gap pre-step: its message only, no "outside range" warning.
    b.Margules(2.6);
    d.iDiagrammTyp = 4;
    d.iIsoModus = 2;
    d.sAchsenKlasse = "Tx";
    d.dSystemP = -1;
    d.fYMin = 300;
    d.fYMax = 400;
    d.bMixGapTyp = kTrue;
    Draw();
    EXPECT_EQ(d.nKurven, 0);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "Error in vapor pressure calculation\r\nPossibly change the vapor pressure equation");
    // No type at all.
    d.iDiagrammTyp = 0;
    Draw();
    EXPECT_EQ(d.nKurven, 0);
    EXPECT_EQ(b.prog.msg.boxes.size(), 1u);
}

TEST_F(Zeichnen, TheMarkerAtOneIsRefusedOutsideTheRangeAndDrawnOnItsBorder) {
    DiagramData& d = b.prog.s.diag;
    Graph2DKontext k = K();
    d.fYMin = 0;
    d.fYMax = 0.999f;
    EXPECT_FALSE(ZeichneMarkerY(k, 1));
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text, "marker outside diagram");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Note");
    EXPECT_EQ(chart.SeriesCount(1) >= kSerieY1 ? chart.Series(1, kSerieY1).Count() : 0, 0);
    d.fYMax = 1;
    EXPECT_TRUE(ZeichneMarkerY(k, 1));
    EXPECT_EQ(chart.Series(1, kSerieY1).y, (std::vector<double>{1, 1}));
    EXPECT_TRUE(view.enabled["mnuDely1"]);
}

TEST_F(Zeichnen, SwappingLnF2OverF1MirrorsXAndTurnsTheSignOfY) {
    DiagramData& d = b.prog.s.diag;
    b.Margules(1.0);
    d.iDiagrammTyp = 9;
    d.sAchsenKlasse = "fx";
    d.nCalcCurves = 1;
    d.fYMin = -2;
    d.fYMax = 2;
    Draw();
    ASSERT_EQ(d.nKurven, 1);
    Graph2DKontext k = K();
    ASSERT_TRUE(cmdTausch12_Click(k));
    // A curve drawn with the new order lies on the swapped old one.
    Draw();
    ASSERT_EQ(d.nKurven, 2);
    // ln(f1/f2) of the one-constant Margules liquid over the fraction x of component 1, which is now
    // the diagram's second: a (x2^2 - x1^2) = a ((1 - x)^2 - x^2).
    for (int n : {1, 2}) {
        const ChartSeries& ser = chart.Series(1, n);
        ASSERT_GT(ser.Count(), 10);
        for (int i = 0; i < ser.Count(); i += 7) {
            const double x = ser.x[static_cast<size_t>(i)];
            EXPECT_NEAR(ser.y[static_cast<size_t>(i)], (1 - x) * (1 - x) - x * x, 1e-4) << n << " " << x;
        }
    }
}

TEST(Konnode, ATieLineRunsStraightAndEndsExactlyOnItsSecondEnd) {
    test::KurvenBinaer b;
    ChartModel chart;
    test::AnsichtAttrappe view;
    SlotsFreigeben(b.prog.s.diag);
    b.prog.s.diag.iDiagrammTyp = 1;
    Graph2DKontext k{b.prog.s, chart, view};
    ASSERT_EQ(zeichne_Konnode(k, 0.1, 50, 0.9, 50), 1);
    const ChartSeries& t = chart.Series(1, 1);
    EXPECT_TRUE(t.Count() == 100 || t.Count() == 101);
    EXPECT_EQ(t.x[99], 0.9);
    EXPECT_EQ(t.y[99], 50.0);
    for (double y : t.y) EXPECT_NEAR(y, 50, 1e-4);
    EXPECT_EQ(t.symbolShape, kSymbolRauteOffen);
    EXPECT_EQ(b.prog.s.diag.nKurven, 1);
    // Both ends on one abscissa: the segment between them, no endless stepping.
    ASSERT_EQ(zeichne_Konnode(k, 0.4, 10, 0.4, 90), 2);
    EXPECT_EQ(chart.Series(1, 2).Count(), 2);
}

// With mass fractions on the axis the tie line is the lever rule's line, straight in the mole fraction:
// each point's ordinate is the one the mole fraction behind its abscissa gives (water 18.015 and
// 1-butanol 74.123 g/mol, so the line bends on the axis).
TEST(Konnode, WithMassFractionsTheTieLineFollowsTheLeverRule) {
    test::KurvenBinaer b;
    ChartModel chart;
    test::AnsichtAttrappe view;
    ProgramState& s = b.prog.s;
    SlotsFreigeben(s.diag);
    s.diag.iDiagrammTyp = 1;
    s.opt.iKonzEinheit = 1;
    s.mix.aMolMasse.assign(3, 0.0);
    s.mix.aMolMasse[1] = 18.015, s.mix.aMolMasse[2] = 74.123;
    s.diag.iDiagKomp1 = 1, s.diag.iDiagKomp2 = 2;
    Graph2DKontext k{s, chart, view};
    ASSERT_EQ(zeichne_Konnode(k, 0.03, -2, 0.64, 48), 1);
    const ChartSeries& t = chart.Series(1, 1);
    ASSERT_EQ(t.Count(), 100);
    EXPECT_NEAR(t.x.front(), MolZuAnzeige(s, 0.03), 1e-12);
    EXPECT_NEAR(t.x.back(), MolZuAnzeige(s, 0.64), 1e-12);
    for (size_t i = 0; i < t.x.size(); ++i) {
        const double x = AnzeigeZuMol(s, t.x[i]);
        EXPECT_NEAR(t.y[i], -2 + (x - 0.03) / (0.64 - 0.03) * 50, 1e-9) << i;
    }
    // Half way along the mass-fraction axis the line lies well below the chord of the axis.
    const double mitte = 0.5 * (t.x.front() + t.x.back());
    const double x = AnzeigeZuMol(s, mitte);
    EXPECT_LT(-2 + (x - 0.03) / 0.61 * 50, 0.5 * (-2 + 48) - 5);
}

}  // namespace
}  // namespace mixtherm
