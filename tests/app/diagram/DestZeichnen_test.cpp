// The McCabe-Thiele construction drawn into a chart model: its lines, its staircase and the curved
// rectifying line in curve slot 2.
#include "app/diagram/DestZeichnen.h"

#include "app/diagram/KomponentenTausch.h"

#include <gtest/gtest.h>

#include "support/DestBinaer.h"
#include "support/Fakes.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm {
namespace {

TEST(DestZeichnen, TheConstructionGoesIntoTheChartAndSlotTwoIsCountedOnce) {
    test::FakeProgram p;
    ProgramState& s = p.s;
    test::IdealBinaer(s, 2.5);
    SlotsFreigeben(s.diag);
    DistillationData& d = s.dist;
    d.fXKopf = 0.95f, d.fXFeed = 0.5f, d.fXSumpf = 0.05f, d.fRuecklauf = 3;
    d.bMcCabeBatch = kFalse;
    // Rectifying line y = R/(R+1) x + xD/(R+1); stripping line from (xB, xB) to it at the feed.
    d.aVerstaerkungsGerade[1] = 0.75f, d.aVerstaerkungsGerade[0] = 0.95f / 4;
    // With these numbers yF = 0.375 + 0.2375 = 0.6125 and b = 0.5625 / 0.45 = 1.25, so the
    // intercept is 0.05 * (1 - 1.25) = -0.0125. The line then meets the diagonal at 0.05 and the
    // rectifying line at the feed.
    const float yF = 0.75f * 0.5f + 0.95f / 4, b = (yF - 0.05f) / (0.5f - 0.05f);
    d.aAbtriebsGerade[1] = b, d.aAbtriebsGerade[0] = 0.05f * (1 - b);
    d.bMitHLV = kTrue;
    d.fHLVParameter = 1e10f;

    ChartModel chart;
    test::AnsichtAttrappe view;
    Graph2DKontext k{s, chart, view};
    // The second pass redraws over the first; a count of 2 would mean the slot was booked again.
    for (int lauf = 0; lauf < 2; ++lauf) {
        cmdDest_Click(k);
        EXPECT_EQ(s.diag.nKurven, 1) << lauf;
    }
    // The free flags count from 0, so index 1 belongs to slot 2.
    EXPECT_EQ(s.diag.aKurveFrei[1], kFalse);
    const size_t stufen = d.aMcCabeSerien[28].aPunkte.size();
    ASSERT_GT(stufen, 3u);
    EXPECT_EQ(chart.Series(1, 28).Count(), static_cast<int>(stufen));
    // The staircase starts at the top composition. The float is widened because 0.95f as a double
    // differs from the literal 0.95.
    EXPECT_EQ(chart.Series(1, 28).x[0], static_cast<double>(d.fXKopf));
    EXPECT_EQ(chart.Series(1, 2).Count(), static_cast<int>(d.aMcCabeSerien[2].aPunkte.size()));
    EXPECT_EQ(chart.Series(1, 2).linePattern, kLinieMarker);
    EXPECT_EQ(chart.Series(1, 30).Count(), 0);  // the straight line is not drawn beside the curved one
    EXPECT_EQ(chart.Label(31).text, "Top");
    EXPECT_TRUE(chart.Label(31).visible);
    EXPECT_EQ(chart.Series(1, 29).Count(), 2);

    // The straight line gives slot 2 back.
    d.bMitHLV = kFalse;
    // Same chart and context as before, so the count has to fall from 1 to 0 and the curved points
    // have to go.
    cmdDest_Click(k);
    EXPECT_EQ(s.diag.nKurven, 0);
    EXPECT_EQ(chart.Series(1, 2).Count(), 0);
    EXPECT_EQ(chart.Series(1, 30).Count(), 2);
}

TEST(DestZeichnen, ASwapDeletesTheConstructionWithItsTexts) {
    test::FakeProgram p;
    ProgramState& s = p.s;
    test::IdealBinaer(s, 2.5);
    SlotsFreigeben(s.diag);
    s.diag.iDiagrammTyp = 6;
    DistillationData& d = s.dist;
    d.fXKopf = 0.95f, d.fXFeed = 0.5f, d.fXSumpf = 0.05f, d.fRuecklauf = 3;
    d.bMcCabeBatch = kFalse;
    d.bThieleMcCabe = kTrue;
    ChartModel chart;
    test::AnsichtAttrappe view;
    Graph2DKontext k{s, chart, view};
    cmdDest_Click(k);
    // Without something drawn first, the checks for empty series after the swap would prove
    // nothing.
    ASSERT_TRUE(chart.Label(31).visible);  // "Top"
    ASSERT_GT(chart.Series(1, 28).Count(), 0);
    // Switched on by hand so that the swap has entries to switch off.
    view.enabled["mnuDely1"] = view.enabled["mnuDel3PhasePoint"] = true;
    s.diag.bTangente = kTrue;
    ASSERT_TRUE(cmdTausch12_Click(k));
    for (int n : {27, 28, 29, 30, 31, 32, 35}) {
        EXPECT_EQ(chart.Series(1, n).Count(), 0) << n;
        EXPECT_FALSE(chart.Label(n).visible) << n;
    }
    for (const char* m : {"mnuDely1", "mnuDely0", "mnuDelpCr", "mnuDelPnd", "mnuDelTcr", "mnuDelTSL",
                          "mnuDel3PhasePoint", "mnuDelTangente"})
        EXPECT_FALSE(view.enabled[m]) << m;
    EXPECT_EQ(s.diag.bTangente, kFalse);
    EXPECT_EQ(s.diag.iDiagKomp1, 2);
}

}  // namespace
}  // namespace mixtherm
