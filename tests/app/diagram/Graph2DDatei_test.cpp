// The bookkeeping the diagram window rebuilds after a chart-file import.
#include "app/diagram/Graph2DDatei.h"

#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "support/ChartFixture.h"
#include "support/Fakes.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm {
namespace {

using Ansicht = test::AnsichtAttrappe;

// Curves in slots 1 and 3, point sets 2 and 5 (the fixture's chart) over a window whose old curves
// filled slots 1 to 4 and left their auxiliary values and status texts behind.
TEST(ChartImport, BookkeepingFollowsTheSeriesThatHoldPoints) {
    test::FakeProgram p;
    DiagramData& d = p.s.diag;
    // Slots 1 to 4 are marked as taken, at indices 0 to 3. Slots 2 and 4 hold nothing in the
    // imported chart, so they must come out free again.
    SlotsFreigeben(d);
    for (int i = 0; i < 4; ++i) d.aKurveFrei[static_cast<size_t>(i)] = kFalse;
    d.nKurven = 4;
    // Leftovers of the old curves, which would otherwise be shown or used with the imported ones.
    d.aKurvenInfo1[2] = "old curve";
    d.aCurveStore(2, 5, 1) = 7;
    ChartModel c;
    test::VollesChart(c);
    Ansicht v;
    Graph2DKontext k{p.s, c, v};
    NachChartImport(k);

    // Counted from the series that hold points: 4 old curves become 2.
    EXPECT_EQ(d.nKurven, 2);
    // Index 0 is slot 1 and index 2 is slot 3; the other 22 of the 24 flags are free.
    EXPECT_EQ(d.aKurveFrei, (std::vector<Flag>{kFalse, kTrue, kFalse, kTrue, kTrue, kTrue, kTrue, kTrue,
                                               kTrue,  kTrue, kTrue,  kTrue, kTrue, kTrue, kTrue, kTrue,
                                               kTrue,  kTrue, kTrue,  kTrue, kTrue, kTrue, kTrue, kTrue}));
    EXPECT_EQ(d.nPunktSets, 2);
    // Of the filled sets 2 and 5, the higher one becomes the current set.
    EXPECT_EQ(d.iAktPunktSet, 5);
    EXPECT_EQ(d.aPunktSetFrei[1], kFalse);
    EXPECT_EQ(d.aPunktSetFrei[4], kFalse);
    EXPECT_EQ(d.aPunktSetFrei[0], kTrue);
    EXPECT_EQ(c.SeriesLabel(1, 3), "C.3  (L), T =  350 K");
    // Colours are indexed by the slot number itself, whereas the free flags above are one lower.
    EXPECT_EQ(d.aKurvenFarbe[3], Rgb(0, 128, 3));
    EXPECT_TRUE(v.kurvenTabs[3]);
    EXPECT_FALSE(v.kurvenTabs[2]);
    EXPECT_TRUE(v.punktTabs[5]);
    EXPECT_FALSE(v.punktTabs[1]);
    EXPECT_EQ(d.aPunktSetFarbe[5], Rgb(200, 0, 5));
    EXPECT_TRUE(v.enabled["mnuSubDelKurv_3"]);
    EXPECT_FALSE(v.enabled["mnuSubDelKurv_2"]);
    EXPECT_TRUE(v.enabled["mnuDelTotal"]);
    EXPECT_TRUE(v.enabled["mnusubDelPoints_5"]);
    EXPECT_FALSE(v.enabled["mnusubDelPoints_1"]);
    // The diagram data keep the range in single precision, so the comparison is with float
    // literals.
    EXPECT_EQ(d.fXMin, 0.001f);
    EXPECT_EQ(d.fYMax, 101.325f);
    EXPECT_TRUE(c.xAxis.autoSpacing && c.xAxis.autoGrid && c.yAxis.autoSpacing);
    EXPECT_EQ(d.aCurveStore(2, 5, 1), 0.0f);
    EXPECT_EQ(d.aKurvenInfo1[2], "");
}

// The old count of 3 must not survive: with no points in any series the number of curves is 0 and
// the delete entries go off.
TEST(ChartImport, AnEmptyChartLeavesNothingToDelete) {
    test::FakeProgram p;
    SlotsFreigeben(p.s.diag);
    p.s.diag.nKurven = 3;
    ChartModel c;
    Ansicht v;
    Graph2DKontext k{p.s, c, v};
    NachChartImport(k);
    EXPECT_EQ(p.s.diag.nKurven, 0);
    EXPECT_FALSE(v.enabled["mnuDelKurv"]);
    EXPECT_FALSE(v.enabled["mnuDelTotal"]);
}

// The hint depends on both the logarithmic flag and the lower limit. A minimum of exactly 0
// already counts as not positive, while 0.5 passes with the flag still set.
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

// Both dialogs are only described here, not opened. The folder of a choice keeps its closing
// separator, whether slash or backslash, so "/a/b/c.oc2" gives "/a/b/"; a bare file name gives an
// empty folder.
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

}  // namespace
}  // namespace mixtherm
