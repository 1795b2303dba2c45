// The bookkeeping the diagram window rebuilds after a chart-file import, and the preparation of the
// design dialog's curve and text pages.
#include "app/diagram/Graph2DDatei.h"

#include <gtest/gtest.h>

#include <map>

#include "support/ChartFixture.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

class Ansicht : public Graph2DView {
  public:
    void SetEnabled(const std::string& c, bool on) override { enabled[c] = on; }
    void SetVisible(const std::string&, bool) override {}
    void SetStatusText(int, const std::string&) override {}
    void SetStatusColor(int32_t) override {}
    void ClearStatusColorText() override {}
    std::map<std::string, bool> enabled;
};

// Curves in slots 1 and 3, point sets 2 and 5 (the fixture's chart) over a window whose old curves
// filled slots 1 to 4 and left their auxiliary values and status texts behind.
TEST(ChartImport, BookkeepingFollowsTheSeriesThatHoldPoints) {
    test::FakeProgram p;
    DiagramData& d = p.s.diag;
    SlotsFreigeben(d);
    for (int i = 0; i < 4; ++i) d.aKurveFrei[static_cast<size_t>(i)] = kFalse;
    d.nKurven = 4;
    d.aKurvenInfo1[2] = "old curve";
    d.aCurveStore(2, 5, 1) = 7;
    ChartModel c;
    test::VollesChart(c);
    KurvenGestaltung g;
    Ansicht v;
    Graph2DKontext k{p.s, c, g, v};
    NachChartImport(k);

    EXPECT_EQ(d.nKurven, 2);
    EXPECT_EQ(d.aKurveFrei, (std::vector<Flag>{kFalse, kTrue, kFalse, kTrue, kTrue, kTrue, kTrue, kTrue,
                                               kTrue,  kTrue, kTrue,  kTrue, kTrue, kTrue, kTrue, kTrue,
                                               kTrue,  kTrue, kTrue,  kTrue, kTrue, kTrue, kTrue, kTrue}));
    EXPECT_EQ(d.nPunktSets, 2);
    EXPECT_EQ(d.iAktPunktSet, 5);
    EXPECT_EQ(d.aPunktSetFrei[1], kFalse);
    EXPECT_EQ(d.aPunktSetFrei[4], kFalse);
    EXPECT_EQ(d.aPunktSetFrei[0], kTrue);
    EXPECT_EQ(g.kurve[3].legende, "C.3  (L), T =  350 K");
    EXPECT_EQ(d.aKurvenFarbe[3], Rgb(0, 128, 3));
    EXPECT_EQ(g.kurve[3].labelPunkt, 3);
    EXPECT_EQ(d.aPunktSetFarbe[5], Rgb(200, 0, 5));
    EXPECT_TRUE(v.enabled["mnuSubDelKurv_3"]);
    EXPECT_FALSE(v.enabled["mnuSubDelKurv_2"]);
    EXPECT_TRUE(v.enabled["mnuDelTotal"]);
    EXPECT_TRUE(v.enabled["mnusubDelPoints_5"]);
    EXPECT_FALSE(v.enabled["mnusubDelPoints_1"]);
    EXPECT_EQ(d.fXMin, 0.001f);
    EXPECT_EQ(d.fYMax, 101.325f);
    EXPECT_TRUE(c.xAxis.autoSpacing && c.xAxis.autoGrid && c.yAxis.autoSpacing);
    EXPECT_EQ(d.aCurveStore(2, 5, 1), 0.0f);
    EXPECT_EQ(d.aKurvenInfo1[2], "");
}

TEST(ChartImport, AnEmptyChartLeavesNothingToDelete) {
    test::FakeProgram p;
    SlotsFreigeben(p.s.diag);
    p.s.diag.nKurven = 3;
    ChartModel c;
    KurvenGestaltung g;
    Ansicht v;
    Graph2DKontext k{p.s, c, g, v};
    NachChartImport(k);
    EXPECT_EQ(p.s.diag.nKurven, 0);
    EXPECT_FALSE(v.enabled["mnuDelKurv"]);
    EXPECT_FALSE(v.enabled["mnuDelTotal"]);
}

TEST(ChartImport, LogarithmicAxesOverNonPositiveRangesAreNamed) {
    ChartModel c;
    EXPECT_EQ(LogAchsenHinweis(c), "");
    c.yAxis.logarithmic = true;
    c.yAxis.min = 0;
    EXPECT_EQ(LogAchsenHinweis(c),
              "The Y axis is drawn linear: a logarithmic axis needs a range above zero.");
    c.yAxis.min = 0.5;
    EXPECT_EQ(LogAchsenHinweis(c), "");
}

TEST(ChartDialoge, SaveAndLoadDialogsAndTheFolderOfAChoice) {
    test::FakeProgram p;
    p.s.proj.sOc2Verz = "/data/";
    const FileDialogRequest l = OC2LadeDialog(p.s), s = OC2SpeicherDialog(p.s);
    EXPECT_EQ(l.title, "Load a saved pattern (*.oc2)");
    EXPECT_EQ(s.title, "Save this diagram design");
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(l.save);
    EXPECT_EQ(l.folder, "/data/");
    EXPECT_EQ(s.filter, "diagram file (*.oc2)|*.oc2");
    EXPECT_EQ(OrdnerVon("/a/b/c.oc2"), "/a/b/");
    EXPECT_EQ(OrdnerVon("C:\\x\\c.oc2"), "C:\\x\\");
    EXPECT_EQ(OrdnerVon("c.oc2"), "");
}

TEST(DesignSeiten, CurvePageShowsTakenSlotsWithTheirStyle) {
    DiagramData d;
    SlotsFreigeben(d);
    ChartModel c;
    KurvenGestaltung g;
    EXPECT_EQ(KurvenSeiteVorbereiten(d, c, g), 0);
    const int muster[] = {kLinieKeine,  kLinieVoll, kLinieGestrichelt, kLinieGepunktet,
                          kLinieMarker, 6,          kLinieStrichPunkt};
    const int index[] = {0, 1, 3, 2, 0, 0, 4};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(LinienStilIndex(muster[i]), index[i]) << muster[i];
    d.aKurveFrei[4] = d.aKurveFrei[6] = kFalse;
    c.Series(1, 5).linePattern = kLinieGestrichelt;
    c.Series(1, 5).lineColor = Rgb(1, 2, 3);
    EXPECT_EQ(KurvenSeiteVorbereiten(d, c, g), 5);
    EXPECT_TRUE(g.kurve[5].tabSichtbar);
    EXPECT_FALSE(g.kurve[6].tabSichtbar);
    EXPECT_EQ(g.kurve[5].tabTitel, "C.5");
    EXPECT_EQ(g.kurve[5].linienStil, 3);
    EXPECT_EQ(g.kurve[5].farbe, Rgb(1, 2, 3));
}

TEST(DesignSeiten, TextPageTrimsAllButTheYAxisTitle) {
    ChartModel c;
    c.xAxis.title = "  x(2)  ";
    c.yAxis.title = "  p/kPa";
    c.header.text = " Title ";
    c.header.borderWidth = 4;
    c.header.left = 12;
    const TextSeite kopf = TextSeiteFuer(c, 1);
    EXPECT_EQ(kopf.titel, "Design Header");
    EXPECT_EQ(kopf.text, "Title");
    EXPECT_TRUE(kopf.rahmen && kopf.positionFrei);
    EXPECT_EQ(kopf.links, 12);
    EXPECT_EQ(TextSeiteFuer(c, 3).text, "x(2)");
    EXPECT_FALSE(TextSeiteFuer(c, 3).positionFrei);
    EXPECT_EQ(TextSeiteFuer(c, 4).text, "  p/kPa");
    EXPECT_TRUE(TextSeiteFuer(c, 4).orientierungFrei);
    EXPECT_EQ(TextSeiteFuer(c, 2).titel, "Design Footer");
}

}  // namespace
}  // namespace mixtherm
