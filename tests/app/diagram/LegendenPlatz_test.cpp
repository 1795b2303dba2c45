// A legend that has to lie over the plot goes where it covers least of the curves.
#include "app/diagram/LegendenPlatz.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

// An x-y diagram: the diagonal (two points) and an equilibrium curve of relative volatility 3, the plot
// 400 x 300 pixels at (50, 20).
ChartModel XYDiagramm() {
    ChartModel c;
    c.xAxis.min = c.yAxis.min = 0;
    c.xAxis.max = c.yAxis.max = 1;
    c.plotRect = {50, 20, 400, 300};
    c.SetSeriesCount(1, 2);
    c.Group(1).series[0].x = c.Group(1).series[0].y = {0, 1};
    ChartSeries& kurve = c.Group(1).series[1];
    for (int i = 0; i <= 50; ++i) {
        const double x = i / 50.0;
        kurve.x.push_back(x);
        kurve.y.push_back(3 * x / (1 + 2 * x));
    }
    return c;
}

TEST(LegendenPlatz, ALegendOverTheCurvesGoesToTheFreeCorner) {
    const ChartModel c = XYDiagramm();
    // At the top right the curves meet in (1, 1); the top left and the bottom right are free.
    const PixelRect obenRechts{246, 24, 200, 20};
    ASSERT_GT(BedeckteKurvenpunkte(c, obenRechts), 0);
    const PixelRect r = LegendeAufFreierStelle(c, c.plotRect, obenRechts);
    EXPECT_EQ(r, (PixelRect{54, 24, 200, 20}));
    EXPECT_EQ(BedeckteKurvenpunkte(c, r), 0);
}

TEST(LegendenPlatz, ALegendThatCoversNoCurveStaysWhereItIs) {
    const ChartModel c = XYDiagramm();
    const PixelRect untenRechts{240, 280, 200, 20};  // below the diagonal
    EXPECT_EQ(LegendeAufFreierStelle(c, c.plotRect, untenRechts), untenRechts);
}

TEST(LegendenPlatz, ATextCountsBeforeCurves) {
    const ChartModel c = XYDiagramm();
    // A label in the free top left corner: the legend rather covers a little of the curves elsewhere.
    const PixelRect beschriftung{60, 24, 30, 12};
    const PixelRect r = LegendeAufFreierStelle(c, c.plotRect, {246, 24, 200, 20}, {beschriftung});
    EXPECT_EQ(r, (PixelRect{246, 296, 200, 20}));
}

TEST(LegendenPlatz, OnlyVisibleSeriesAndTheirLinesCount) {
    ChartModel c = XYDiagramm();
    // The middle of the diagonal holds no point of its own: its line is looked at along its length.
    const PixelRect mitte{240, 160, 20, 20};
    c.Group(1).series[1].display = kAnzeigeVersteckt;
    EXPECT_GT(BedeckteKurvenpunkte(c, mitte), 0);
    c.Group(1).series[0].linePattern = kLinieKeine;
    EXPECT_EQ(BedeckteKurvenpunkte(c, mitte), 0);
}

}  // namespace
}  // namespace mixtherm
