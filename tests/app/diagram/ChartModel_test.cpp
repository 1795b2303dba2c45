// The chart model without a display: tick spacing and texts, the axis mapping and the hit tests.
#include "app/diagram/ChartModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mixtherm {
namespace {

TEST(ChartTicks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Fall {
        double min, max;
        int maxTicks;
        double step;
    };
    const Fall faelle[] = {{0, 1, 10, 0.1},         {0, 1, 8, 0.2}, {0, 200, 8, 50},     {0, 101.325, 10, 20},
                           {273.15, 373.15, 8, 20}, {-5, 5, 10, 1}, {0, 1e-6, 10, 1e-7}, {0, 7, 7, 1}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(NiceStep(f.min, f.max, f.maxTicks), f.step, f.step * 1e-9) << f.max;
}

TEST(ChartTicks, DegenerateRangesGiveNoTicksInsteadOfAHang) {
    EXPECT_EQ(NiceStep(1, 1, 10), 0);
    EXPECT_EQ(NiceStep(2, 1, 10), 0);
    EXPECT_EQ(NiceStep(0, NAN, 10), 0);
    EXPECT_EQ(NiceStep(0, INFINITY, 10), 0);
    EXPECT_TRUE(TickValues(0, 1, 0).empty());
    EXPECT_TRUE(TickValues(0, 1, -0.1).empty());
    EXPECT_TRUE(TickValues(1, 0, 0.1).empty());
    // A step far below the range (a huge zoom-out with a manual step) gives no ticks.
    EXPECT_TRUE(TickValues(0, 1e9, 1e-3).empty());
}

TEST(ChartTicks, ValuesIncludeBothEndsDespiteRoundingAndNeverShowMinusZero) {
    const auto t = TickValues(0, 1, 0.1);
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t.front(), 0.0);
    EXPECT_NEAR(t.back(), 1.0, 1e-12);
    const auto u = TickValues(-0.30000000000000004, 0.3, 0.1);
    ASSERT_EQ(u.size(), 7u);
    EXPECT_EQ(TickText(u[3], 0.1), "0.0");
    EXPECT_EQ(TickText(-1e-17, 0.1), "0.0");
    // A range that does not start on a multiple of the step starts at the next one.
    const auto w = TickValues(273.15, 373.15, 20);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w.front(), 280);
}

TEST(ChartTicks, TextsCarryTheDecimalsTheStepNeeds) {
    EXPECT_EQ(TickText(50, 50), "50");
    EXPECT_EQ(TickText(0.2, 0.2), "0.2");
    EXPECT_EQ(TickText(0.25, 0.25), "0.25");
    EXPECT_EQ(TickText(2.5, 2.5), "2.5");
    EXPECT_EQ(TickText(1e-6, 1e-7), "0.0000010");
    EXPECT_EQ(TickText(-40, 20), "-40");
}

TEST(ChartMapping, YGrowsUpwardsAndPixelsMapBack) {
    ChartModel c;
    c.plotRect = {100, 50, 400, 300};
    c.xAxis.min = 0;
    c.xAxis.max = 1;
    c.yAxis.min = 0;
    c.yAxis.max = 200;
    EXPECT_DOUBLE_EQ(c.XAbbildung().Pixel(0), 100);
    EXPECT_DOUBLE_EQ(c.XAbbildung().Pixel(1), 500);
    EXPECT_DOUBLE_EQ(c.YAbbildung().Pixel(0), 350);
    EXPECT_DOUBLE_EQ(c.YAbbildung().Pixel(200), 50);
    EXPECT_DOUBLE_EQ(c.YAbbildung().Wert(c.YAbbildung().Pixel(123.4)), 123.4);
}

TEST(ChartHitTests, RegionsAndTheNearestShownPoint) {
    ChartModel c;
    c.plotRect = {100, 50, 400, 300};
    c.legend.visible = true;
    c.legendRect = {420, 60, 70, 40};
    c.yAxis.max = 100;
    EXPECT_EQ(c.RegionAt(430, 70), kRegionLegend);  // the legend lies over the plot
    EXPECT_EQ(c.RegionAt(200, 200), kRegionPlot);
    EXPECT_EQ(c.RegionAt(20, 20), kRegionNone);
    c.SetPoint(1, 1, 1, 0.5, 50);   // pixel (300, 200)
    c.SetPoint(1, 2, 1, 0.52, 50);  // pixel (308, 200), hidden
    c.Series(1, 2).display = kAnzeigeVersteckt;
    NaechsterPunkt p = c.NearestPoint(309, 200, 12);
    EXPECT_EQ(p.series, 1);
    EXPECT_EQ(p.point, 1);
    EXPECT_NEAR(p.distance, 9, 1e-9);
    EXPECT_EQ(c.NearestPoint(330, 200, 12).series, 0);
    // Without a usable range there is no point to find.
    c.yAxis.max = c.yAxis.min;
    EXPECT_EQ(c.NearestPoint(300, 200, 12).series, 0);
}

TEST(ChartModelSeries, LegendItemsGrowToTheNumberSet) {
    ChartModel c;
    c.SetSeriesLabel(1, 3, "C.3");
    EXPECT_EQ(c.Group(1).seriesLabels.size(), 3u);
    EXPECT_EQ(c.SeriesLabel(1, 1), "");
    EXPECT_EQ(c.SeriesLabel(1, 3), "C.3");
    EXPECT_EQ(c.SeriesLabel(1, 9), "");
    c.SetPointCount(1, 5, 3);
    EXPECT_EQ(c.SeriesCount(1), 5);
    EXPECT_EQ(c.Series(1, 5).Count(), 3);
}

}  // namespace
}  // namespace mixtherm
