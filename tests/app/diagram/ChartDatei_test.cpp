// Chart files: the round trip of every property, the reader's refusals, and the logarithmic mapping the
// charts read back from files may ask for.
#include "app/diagram/ChartDatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "base/TextFile.h"
#include "support/ChartFixture.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// Fields are compared one by one so that a failed check points at the property that got lost. A
// property added to the model needs its own line here, or its loss on the way through a file can
// go unseen.
void ExpectGleich(const ChartModel& a, const ChartModel& b) {
    EXPECT_EQ(a.sheetColor, b.sheetColor);
    EXPECT_EQ(a.chartAreaColor, b.chartAreaColor);
    EXPECT_EQ(a.chartAreaForeColor, b.chartAreaForeColor);
    EXPECT_EQ(a.plotAreaColor, b.plotAreaColor);
    EXPECT_EQ(a.plotFramed, b.plotFramed);
    EXPECT_EQ(a.chartArea, b.chartArea);
    EXPECT_EQ(a.marginTop, b.marginTop);
    EXPECT_EQ(a.marginBottom, b.marginBottom);
    EXPECT_EQ(a.marginLeft, b.marginLeft);
    EXPECT_EQ(a.marginRight, b.marginRight);
    EXPECT_EQ(a.header, b.header);
    EXPECT_EQ(a.footer, b.footer);
    EXPECT_EQ(a.legend, b.legend);
    EXPECT_EQ(a.xAxis, b.xAxis);
    EXPECT_EQ(a.yAxis, b.yAxis);
    EXPECT_EQ(a.y2Axis, b.y2Axis);
    EXPECT_EQ(a.Group(1), b.Group(1));
    EXPECT_EQ(a.Group(2), b.Group(2));
    // ASSERT, because the loop asks both charts for label n. It leaves only this helper, not the
    // calling test. Labels count from 1.
    ASSERT_EQ(a.LabelCount(), b.LabelCount());
    for (int n = 1; n <= a.LabelCount(); ++n) EXPECT_EQ(a.Label(n), b.Label(n)) << n;
}

TEST(ChartDatei, EveryPropertyComesBackExactly) {
    ChartModel c;
    test::VollesChart(c);
    const std::string text = ChartDateiText(c);
    ChartModel d;
    std::string fehler;
    ASSERT_TRUE(ChartAusText(text, d, fehler)) << fehler;
    ExpectGleich(c, d);
    // Writing the chart just read must give the same text again, which also covers anything
    // written but not compared in ExpectGleich.
    EXPECT_EQ(ChartDateiText(d), text);

    // On disk: Windows-1252, "." whatever the locale, the character beyond the code page escaped.
    const test::TempDir ordner;
    const std::string pfad = (ordner.path() / "chart.oc2").string();
    ASSERT_TRUE(SchreibeChartDatei(pfad, c, fehler)) << fehler;
    // Binary mode, so that the bytes are checked as they lie on disk, without any conversion of
    // line ends.
    std::ifstream in(pfad, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The literal is split because a hex escape takes in every hex digit that follows: "\xB0C"
    // would be read as one escape, the C included.
    EXPECT_NE(bytes.find("\xB0"
                         "C \\u{3B1}"),
              std::string::npos);
    // The blank at the end makes the match stop at a whole field, so 101.4250001 would not pass
    // for 101.425.
    EXPECT_NE(bytes.find("AXIS Y -20 101.325 -21 101.425 "), std::string::npos);
    // C2 B0 is the degree sign in UTF-8; finding it would mean the text went to disk unconverted.
    EXPECT_EQ(bytes.find("\xC2\xB0"), std::string::npos);
    ChartModel e;
    ASSERT_TRUE(LeseChartDatei(pfad, e, fehler)) << fehler;
    ExpectGleich(c, e);
}

// A curve drawn in stretches keeps its break: the point that is not a number is written as such and read
// back as one, between the points it parts.
TEST(ChartDatei, TheBreakOfACurveInStretchesComesBack) {
    ChartModel c;
    test::VollesChart(c);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Group, series and point numbers count from 1 in the calls, but the vectors x and y of a
    // series from 0: point 2 is s.x[1] below.
    c.SetPointCount(1, 1, 3);
    c.SetPoint(1, 1, 1, 0.1, 20);
    c.SetPoint(1, 1, 2, nan, nan);
    c.SetPoint(1, 1, 3, 0.9, 30);
    ChartModel d;
    std::string fehler;
    ASSERT_TRUE(ChartAusText(ChartDateiText(c), d, fehler)) << fehler;
    const ChartSeries& s = d.Series(1, 1);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.x[0], 0.1);
    // NaN is unequal even to itself, so EXPECT_EQ or ExpectGleich would fail on a correctly read
    // break.
    EXPECT_TRUE(IstSerienBruch(s.x[1], s.y[1]));
    EXPECT_EQ(s.y[2], 30);
}

TEST(ChartDatei, AReadKeepsTheRepaintLockOfTheChartItReplaces) {
    ChartModel c, d;
    // Only the target is locked, not the chart the text comes from. A reader that assigned a whole
    // new model would drop the lock its caller still holds.
    d.RepaintLockOn();
    std::string fehler;
    ASSERT_TRUE(ChartAusText(ChartDateiText(c), d, fehler));
    EXPECT_TRUE(d.Locked());
}

// Every cut of a file at a line break is refused, and the chart read into stays as it was.
TEST(ChartDatei, ATruncatedFileIsRefusedAtEveryLine) {
    ChartModel c;
    test::VollesChart(c);
    const std::vector<std::string> zeilen = SplitLines(ChartDateiText(c));
    ChartModel d;
    d.header.text = "old";
    std::string teil, fehler;
    // The text is tried before the next line is added, so round n sees the first n lines, starting
    // with an empty text, and the complete file is never reached.
    for (size_t n = 0; n + 1 < zeilen.size(); ++n) {
        ASSERT_FALSE(ChartAusText(teil, d, fehler)) << n;
        EXPECT_FALSE(fehler.empty());
        teil += zeilen[n] + "\r\n";
    }
    // d is shared by all rounds, so this one look at the end shows that none of the refused reads
    // left anything behind.
    EXPECT_EQ(d.header.text, "old");
    EXPECT_EQ(d.SeriesCount(1), 0);
}

TEST(ChartDatei, DamagedRecordsAreRefusedWithTheirLine) {
    ChartModel c;
    c.SetPoint(1, 1, 1, 0.5, 2);
    c.SetSeriesLabel(1, 1, "C.1");
    c.Label(c.AddLabel()).text = "1";
    const std::string gut = ChartDateiText(c);
    struct Fall {
        const char *von, *nach, *meldung;
    };
    const Fall faelle[] = {
        {"MIXTHERM-CHART 1", "MIXTHERM-CHART 2", "line 1: the format version 2 is outside 1 to 1"},
        {"MIXTHERM-CHART 1", "OC2", "line 1: \"MIXTHERM-CHART\" expected"},
        {"SERIES 1 1 ", "SERIES 2 1 ", "line 12: the series number 2 is outside 1 to 1"},
        {"SERIES 1 1 ", "SERIES 1 2 ", "line 14: the x value is no number"},
        {"SERIES 1 1 ", "SERIES 1 99999999 ", "the point count 99999999 is outside"},
        {"GROUP 1 1 1", "GROUP 1 1000000 1", "the series count 1000000 is outside"},
        {"GROUP 1 1 1", "GROUP 1 1 2", "line 15: \"LEGENDTEXT\" expected"},
        {"0.5 2", "0.5 2 3", "line 13: unexpected fields"},
        {"0.5 2", "0,5 2", "line 13: the x value is no number"},
        {"0.5 2", "0.5  2", "two blanks in a row"},
        {"SERIES 1 1 1 0 2", "SERIES 1 1 1 0 8", "line 12: the line pattern 8 is no known code"},
        {"SERIES 1 1 1 0 2", "SERIES 1 1 1 16777216 2", "line colour 16777216 is outside"},
        {"LEGENDTEXT 1 \"C.1\"", "LEGENDTEXT 1 \"C.1", "a text without its closing quote"},
        {"LEGENDTEXT 1 \"C.1\"", "LEGENDTEXT 1 \"C.1\\q\"", "an unknown escape"},
        {"LEGENDTEXT 1 \"C.1\"", "LEGENDTEXT 1 \"C.\\u{D800}\"", "a broken \\u escape"},
        {"LEGENDTEXT 1 \"C.1\"", "LEGENDTEXT 1 \"C.1\" 7", "a text in quotes must be the last field"},
        {"LEGENDTEXT 1 \"C.1\"", "LEGENDTEXT 1 C.1", "legend text (a text in quotes) is missing"},
        {"AXIS X 0 1", "AXIS X nan 1", "the minimum is not finite"},
        {"LABELS 1", "LABELS 2", "line 18: \"LABEL\" expected"},
        {"\r\nEND", "\r\nEND\r\nEND", "text after the end record"},
    };
    for (const Fall& f : faelle) {
        std::string text = gut;
        const size_t at = text.find(f.von);
        // If the writer's format changes, the case stops here instead of calling replace with a
        // position that does not exist.
        ASSERT_NE(at, std::string::npos) << f.von;
        text.replace(at, std::string(f.von).size(), f.nach);
        ChartModel d;
        std::string fehler;
        EXPECT_FALSE(ChartAusText(text, d, fehler)) << f.nach;
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
        EXPECT_EQ(d.SeriesCount(1), 0);
    }
    std::string fehler;
    ChartModel d;
    EXPECT_FALSE(ChartAusText("", d, fehler));
    EXPECT_NE(fehler.find("empty"), std::string::npos);
    EXPECT_FALSE(LeseChartDatei("/nonexistent/x.oc2", d, fehler));
    EXPECT_NE(fehler.find("could not be opened"), std::string::npos);
}

TEST(ChartLogAchse, MapsDecadesEvenlyAndBackAndLeavesNonPositiveValuesOut) {
    // 0.1 to 1000 is four decades over 400 pixels, 100 for each: 1 lies one decade up at 100, and
    // 100 lies three up at 300.
    AchsenAbbildung m{0.1, 1000, 0, 400, true};
    EXPECT_NEAR(m.Pixel(1), 100, 1e-9);
    EXPECT_NEAR(m.Pixel(100), 300, 1e-9);
    EXPECT_NEAR(m.Wert(m.Pixel(42)), 42, 1e-9);
    EXPECT_TRUE(std::isnan(m.Pixel(0)));
    EXPECT_TRUE(std::isnan(m.Pixel(-3)));
    EXPECT_EQ(LogTickValues(1, 1000), (std::vector<double>{1, 10, 100, 1000}));
    // Powers of ten alone would leave just 10 on this short range, so the steps 2 and 5 join in;
    // the three full decades above do without them.
    EXPECT_EQ(LogTickValues(3, 60), (std::vector<double>{5, 10, 20, 50}));
    EXPECT_TRUE(LogTickValues(0, 10).empty());
    // Exponents -300 to 300 make 601 ticks. The quotient of the two ends would overflow a double,
    // so the decades cannot be counted from it.
    EXPECT_EQ(LogTickValues(1e-300, 1e300).size(), 601u);
    EXPECT_EQ(LogTickText(0.01), "0.01");
    EXPECT_EQ(LogTickText(1e9), "1E+09");
}

// A logarithmic axis over a range reaching zero or below is drawn linear; its hit test still works.
TEST(ChartLogAchse, ARangeWithNonPositiveValuesFallsBackToLinear) {
    ChartModel c;
    c.plotRect = {0, 0, 400, 300};
    c.yAxis.min = 1, c.yAxis.max = 1000;
    c.xAxis.logarithmic = c.yAxis.logarithmic = true;
    c.xAxis.min = -1, c.xAxis.max = 1;
    EXPECT_FALSE(LogarithmischGezeichnet(c.xAxis));
    EXPECT_TRUE(LogarithmischGezeichnet(c.yAxis));
    EXPECT_FALSE(c.XAbbildung().log);
    // X is linear, so 0 lies in the middle at pixel 200. On the logarithmic Y axis 10 is one of
    // three decades, 100 pixels above the bottom at 300, which is 200 as well: the first query
    // hits the point exactly.
    c.SetPoint(1, 1, 1, 0, 10);
    c.SetPoint(1, 1, 2, 0.5, -5);  // no pixel on the logarithmic Y axis
    const NaechsterPunkt p = c.NearestPoint(200, 200, 5);
    EXPECT_EQ(p.series, 1);
    EXPECT_EQ(p.point, 1);
    // Point 2 would share the x pixel 300, but its missing y pixel must keep it out of the search.
    // Point 1 wins from about 141 pixels away.
    EXPECT_EQ(c.NearestPoint(300, 300, 1000).point, 1);
}

}  // namespace
}  // namespace mixtherm
