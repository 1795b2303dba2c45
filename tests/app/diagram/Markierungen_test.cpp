// Markers, mixing gap, tie line and three-phase point of the diagram window on a chart model.
#include "app/diagram/Markierungen.h"

#include <gtest/gtest.h>

#include "app/diagram/KonnodeBinodale.h"
#include "core/curves/KurvenFixture.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm {
namespace {

// Fixture for the marker commands: each test sets the range and diagram type in the program state,
// calls a command through the context, then reads what it left in the chart, the view double and
// the message boxes.
class Markierungen : public ::testing::Test {
  protected:
    Markierungen() {
        s.diag.iFarbVorwahl = Rgb(10, 20, 30);
        SlotsFreigeben(s.diag);
        chart.SetSeriesCount(1, 63);
    }
    // The context refers to the fixture's own objects, so a range or diagram type set after this
    // call still reaches the commands.
    Graph2DKontext K() { return {s, chart, view}; }
    void Bereich(float x0, float x1, float y0, float y1) {
        s.diag.fXMin = x0, s.diag.fXMax = x1, s.diag.fYMin = y0, s.diag.fYMax = y1;
    }
    size_t Meldungen() const { return b.prog.msg.boxes.size(); }
    // Gives the last box only, and an earlier refusal stays there until the boxes are cleared.
    std::string Meldung() const { return b.prog.msg.boxes.empty() ? "" : b.prog.msg.boxes.back().text; }

    test::KurvenBinaer b;
    // Bound to a part of b, so b must stay declared before it.
    ProgramState& s = b.prog.s;
    ChartModel chart;
    test::AnsichtAttrappe view;
};

TEST_F(Markierungen, RangeTestsIncludeTheLimits) {
    Graph2DKontext k = K();
    struct Fall {
        Marker m;
        float yMax;
        int serie;
        const char* refusal;  // empty: drawn
    };
    // A limit equal to the marker's value still counts as inside: y = 1 is drawn up to 1.0 and
    // refused at 0.999.
    const Fall faelle[] = {{Marker::Y1, 1.0f, 27, ""},
                           {Marker::Y1, 0.999f, 27, "marker outside diagram"},
                           {Marker::NormalP, 101.325f, 29, ""},
                           {Marker::NormalP, 100.0f, 29, "normal pressure outside diagram range"}};
    for (const Fall& f : faelle) {
        // Empties the series the previous case filled; otherwise the refused case would still find
        // two points there.
        chart.SetPointCount(1, f.serie, 0);
        b.prog.msg.boxes.clear();
        Bereich(0, 1, 0, f.yMax);
        MarkerEinfuegen(k, f.m);
        EXPECT_EQ(Meldung(), f.refusal) << f.yMax;
        EXPECT_EQ(chart.Series(1, f.serie).Count(), *f.refusal ? 0 : 2) << f.yMax;
    }
    // Label, colour and menu state come from the third case, since the refused fourth one changes
    // none of them.
    EXPECT_EQ(chart.Label(29).text, "normal-p");
    EXPECT_EQ(chart.Series(1, 29).lineColor, Rgb(10, 20, 30));
    EXPECT_TRUE(view.enabled["mnuDelPnd"]);
    MarkerLoeschen(k, Marker::NormalP);
    EXPECT_EQ(chart.Series(1, 29).Count(), 0);
    EXPECT_FALSE(chart.Label(29).visible);
    EXPECT_FALSE(view.enabled["mnuDelPnd"]);
}

TEST_F(Markierungen, CriticalDataAreDrawnWhenOneOfThemLiesInside) {
    Graph2DKontext k = K();
    // pc1 = 4000 inside, pc2 = 3500 below: both lines.
    Bereich(0, 1, 3600, 5000);
    MarkerEinfuegen(k, Marker::PKrit);
    EXPECT_EQ(Meldungen(), 0u);
    EXPECT_EQ(chart.Series(1, 37).y[0], 3500.0f);
    EXPECT_EQ(chart.Label(37).text, "pcr(2)");

    // T-x in degC: 600 K at 326.85; both above the range is refused.
    s.opt.dTAnzeigeOffset = 273.15;
    // The other critical temperature, 650 K, is 376.85 in degC and so above 330, but one value
    // inside is enough to draw.
    s.diag.iDiagrammTyp = 4;
    Bereich(0, 1, 20, 330);
    MarkerEinfuegen(k, Marker::TKrit);
    EXPECT_NEAR(chart.Series(1, 31).y[0], 326.85, 1e-4);
    Bereich(0, 1, 20, 300);
    MarkerEinfuegen(k, Marker::TKrit);
    EXPECT_EQ(Meldung(), "both T(crit) outside diagram range (see databank editor)");

    // p-T: one below and one above the X range is no refusal; the lines are vertical.
    s.opt.dTAnzeigeOffset = 0;
    s.diag.iDiagrammTyp = 7;
    Bereich(610, 640, 0, 100);
    // The refusal above left a box, which would spoil the count of zero below.
    b.prog.msg.boxes.clear();
    MarkerEinfuegen(k, Marker::TKrit);
    EXPECT_EQ(Meldungen(), 0u);
    EXPECT_EQ(chart.Series(1, 36).x[1], 650.0);
    // The vertical line ends at a fixed height far above the range's upper limit of 100.
    EXPECT_EQ(chart.Series(1, 36).y[1], 1000000.0);
    EXPECT_EQ(chart.Label(36).rotation, 2);
}

TEST_F(Markierungen, TheConsistencyBandReplacesTheNormalPressureLine) {
    Graph2DKontext k = K();
    Bereich(0, 1, -0.05f, 0.05f);
    mnuMarky0_Click(k);
    Marky_Konsistenz(k);
    EXPECT_EQ(chart.Series(1, 28).Count(), 2);
    // Series 29 otherwise holds the normal pressure line; here it takes the upper limit of the
    // band and series 30 the lower.
    EXPECT_EQ(chart.Series(1, 29).y[0], 0.01);
    EXPECT_EQ(chart.Series(1, 30).y[1], -0.01);
    EXPECT_EQ(chart.Series(1, 30).linePattern, kLinieVoll);
    EXPECT_TRUE(view.enabled["mnuDely0"]);
}

TEST_F(Markierungen, TheTieLineRunsInAHundredStepsToItsExactEnd) {
    Graph2DKontext k = K();
    s.diag.iDiagrammTyp = 1;
    s.diag.sModellLegende = "NRTL";
    zeichne_Konnode(k, 0.1, 50, 0.9, 50);
    EXPECT_EQ(s.diag.nKurven, 1);
    // Slot numbers start at 1 but this array at 0, so entry 0 belongs to curve 1.
    EXPECT_EQ(s.diag.aKurveFrei[0], kFalse);
    const ChartSeries& t = chart.Series(1, 1);
    ASSERT_GE(t.Count(), 100);
    ASSERT_LE(t.Count(), 101);
    // The hundredth point must be the given end itself, without rounding from the steps, hence the
    // exact comparison.
    EXPECT_EQ(t.x[99], 0.9);
    EXPECT_EQ(t.y[99], 50.0);
    for (double y : t.y) EXPECT_FLOAT_EQ(static_cast<float>(y), 50.0f);
    EXPECT_EQ(chart.SeriesLabel(1, 1), "C.1   Tie line L-L (NRTL)");
    EXPECT_EQ(view.status[1], "   C.1   Tie line L-L (NRTL)");
}

TEST_F(Markierungen, MixingGapLinesAtTheTwoLiquids) {
    Graph2DKontext k = K();
    s.diag.iIsoModus = 1;
    s.diag.iDiagrammTyp = 1;
    s.diag.dSystemT = 300;
    b.Margules(1.5);  // no gap below a = 2
    mnuMarkML_Click(k);
    EXPECT_EQ(Meldung(), "No mixing gap calculated");
    // The delete command is enabled even though no gap was found and no line drawn.
    EXPECT_TRUE(view.enabled["mnuDelML"]);
    EXPECT_EQ(chart.Series(1, 33).Count(), 0);

    b.Margules(3);  // symmetric: x and 1 - x
    mnuMarkML_Click(k);
    ASSERT_EQ(chart.Series(1, 33).Count(), 2);
    const double x1 = chart.Series(1, 33).x[0], x2 = chart.Series(1, 34).x[0];
    EXPECT_NEAR(x1 + x2, 1, 1e-3);
    // Which liquid comes first is left open, hence the minimum. Check: ln(0.0707/0.9293) = -2.576
    // and 3 (0.1414 - 1) = -2.576.
    EXPECT_NEAR(std::min(x1, x2), 0.0707, 2e-3);  // ln(x/(1-x)) = a (2x - 1) for a = 3
    EXPECT_EQ(view.status[2].substr(0, 18), "mixing gap x(2)1 =");

    s.model.iGEModell = 1;
    mnuMarkML_Click(k);
    EXPECT_EQ(Meldung(), "In principle, the WILSON model does not calculates a mixing gap.");
}

}  // namespace
}  // namespace mixtherm
