// The read-out row: which point the mouse reads, how X is written and which auxiliary values show.
// X is rounded to single precision first, so 0.123456789 shows the float's nine decimals.
#include "app/diagram/MausAnzeige.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

// A plot of 400 x 300 pixels at (100, 50) over x 0..1 and y 0..100: one pixel is 0.0025 in x.
class Auslesen : public ::testing::Test {
  protected:
    Auslesen() {
        c.plotRect = {100, 50, 400, 300};
        c.yAxis.max = 100;
        c.SetSeriesCount(1, 39);
        c.SetPoint(1, 3, 1, 0.5, 50);  // pixel (300, 200)
        d.aKurvenFarbe[3] = Rgb(1, 2, 3);
        d.aKurvenInfo1[3] = "info 1";
        d.aCurveStore(3, 0, 0) = -1;
        d.aCurveStore(3, 1, 0) = 350.5f;
        d.aCurveStore(3, 0, 1) = -3;
        d.aCurveStore(3, 1, 1) = 0.25f;
    }
    ChartModel c;
    DiagramData d;
};

TEST_F(Auslesen, FourPixelsAwayIsReadFiveIsNot) {
    MausAnzeige a = MausLesen(d, c, 304, 200);
    EXPECT_EQ(a.nr.text, "C.3");
    EXPECT_EQ(a.x.text, " X = 0.5000");
    EXPECT_EQ(a.y.text, " Y = 50");
    EXPECT_EQ(a.z.text, "  T/K =  350.5");
    EXPECT_EQ(a.z1.text, "  v =  .25");
    EXPECT_EQ(a.col.back, Rgb(1, 2, 3));
    EXPECT_EQ(a.status1, "info 1");
    a = MausLesen(d, c, 305, 200);
    EXPECT_FALSE(a.nr.visible);
    EXPECT_EQ(a.y.text, "       Diagram");  // the plot-area hint
    EXPECT_EQ(a.x.back, kPfirsich);
}

TEST_F(Auslesen, MeasuredPointsAreTriedWhenNoCurvePointIsNear) {
    c.SetPoint(2, 5, 1, 0.25, 25);  // pixel (200, 275)
    d.aPunktSetFarbe[5] = Rgb(9, 9, 9);
    const MausAnzeige a = MausLesen(d, c, 201, 276);
    EXPECT_EQ(a.nr.text, "P.5");
    EXPECT_EQ(a.x.text, " X = 0.2500");
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.zeiger, MausZeiger::Punkt);
}

TEST_F(Auslesen, MarkersMissingPointsAndUnknownKindsAreNotReadOut) {
    c.SetPoint(1, 26, 1, 0.25, 25);  // the diagonal's series near pixel (200, 275)
    EXPECT_EQ(MausLesen(d, c, 200, 275).y.text, "       Diagram");
    c.Series(1, 3).y[0] = kFehlenderPunkt;
    EXPECT_FALSE(MausLesen(d, c, 300, 200).nr.visible);
    c.Series(1, 3).y[0] = 50;
    d.aCurveStore(3, 0, 0) = 0;  // no kind: no Z label
    const MausAnzeige a = MausLesen(d, c, 300, 200);
    EXPECT_FALSE(a.z.visible);
    EXPECT_TRUE(a.z1.visible);
}

TEST(AuslesenX, FixedFormOnlyBetween0001And10000) {
    struct Fall {
        double x;
        const char* text;
    };
    const Fall faelle[] = {{0.0001, " X = 0.0001"}, {10000, " X = 10000.0000"},
                           {0.00009, " X = 9E-05"}, {-0.5, " X = -.5"},
                           {10001, " X = 10001"},   {0.123456789, " X = 0.1234568"},
                           {0.3, " X = 0.3000"}};  // a float's seven digits, not its double expansion
    for (const Fall& f : faelle) {
        ChartModel c;
        DiagramData d;
        c.plotRect = {0, 0, 100, 100};
        c.xAxis.min = -1;
        c.xAxis.max = 20000;
        c.yAxis.max = 1;
        c.SetPoint(1, 1, 1, f.x, 0.5);
        const double px = c.XAbbildung().Pixel(f.x);
        EXPECT_EQ(MausLesen(d, c, px, 50).x.text, f.text) << f.x;
    }
}

TEST(AuslesenRegion, HeaderLegendAndOutside) {
    ChartModel c;
    DiagramData d;
    c.headerRect = {10, 0, 100, 20};
    c.legend.visible = true;
    c.legendRect = {300, 0, 100, 50};
    EXPECT_EQ(MausLesen(d, c, 20, 10).y.text, "  Edit Text");
    EXPECT_EQ(MausLesen(d, c, 320, 10).y.text, " Edit Legend");
    const MausAnzeige a = MausLesen(d, c, 200, 200);
    EXPECT_FALSE(a.x.visible);
    EXPECT_FALSE(a.nr.visible);
}

TEST(Zoom, CompositionAxesStayWithin0And1AndOthersAreNotClamped) {
    ChartModel c;
    DiagramData d;
    d.sAchsenKlasse = "px";
    c.xAxis.min = -0.2, c.xAxis.max = 1.3, c.yAxis.min = -5, c.yAxis.max = 0.1;
    OnChartZoomEnd(d, c, 1);
    EXPECT_EQ(d.fXMin, 0.0f);
    EXPECT_EQ(d.fXMax, 1.0f);
    EXPECT_EQ(c.xAxis.min, 0.0);
    EXPECT_EQ(c.xAxis.max, 1.0);
    EXPECT_EQ(d.fYMin, -5.0f);
    EXPECT_EQ(d.fYMax, 0.1f);
    d.sAchsenKlasse = "pT";
    c.xAxis.min = -0.2;
    OnChartZoomEnd(d, c, 1);
    EXPECT_EQ(d.fXMin, -0.2f);
    // A zoom given up leaves the range alone.
    c.xAxis.min = 0.4;
    OnChartZoomEnd(d, c, 0);
    EXPECT_EQ(d.fXMin, -0.2f);
}

}  // namespace
}  // namespace mixtherm
