// A chart with every property away from its default, for the chart-file tests of the model and the
// diagram window.
#pragma once
#include "app/diagram/ChartModel.h"

namespace mixtherm::test {

// Fills a chart model with fixed, distinctive values, so that a property lost or mixed up on the
// way through a chart file shows as a difference. VollesChart sets the sheet-wide properties, then
// has AchseSetzen fill the three axes. After that come the two series groups and 27 labels. The
// axis number k goes into title, colour, grid step and font size, so no two axes are alike: the
// grid steps are 0.25, 0.5 and 0.75.
inline void AchseSetzen(ChartAxis& a, double min, double max, int k) {
    a.min = min, a.max = max, a.min2 = min - 1, a.max2 = max + 0.1;
    a.visible = k != 2;
    a.title = "axis \"" + std::to_string(k) + "\" \u00B0C \u03B1";
    a.titleOrientation = 2, a.numberPosition = 3, a.numberOrientation = 2;
    a.originPlacement = kUrsprungBeiNull;
    a.logarithmic = k == 1;
    a.autoSpacing = false, a.autoGrid = false, a.autoTick = true;
    // A third has no finite decimal or binary form, so the number step comes back unchanged only
    // if enough digits are kept.
    a.gridStep = 0.25 * k, a.tickStep = 0.1, a.numberStep = 1.0 / 3;
    a.grid = true, a.gridPattern = kLinieGestrichelt, a.gridColor = Rgb(1, 2, 3 + k);
    a.fontSize = 11 + k;
}

// Curves in slots 1 and 3, point sets 2 and 5, labels of both kinds, every text with characters that
// need care (quotes, backslash, line breaks, a character beyond Windows-1252).
inline void VollesChart(ChartModel& c) {
    c.sheetColor = Rgb(10, 20, 30), c.chartAreaColor = Rgb(40, 50, 60), c.chartAreaForeColor = Rgb(70, 0, 9);
    c.plotAreaColor = Rgb(0, 0, 0), c.plotFramed = false;
    c.chartArea = {5, 16, 812.5, 600};
    c.marginTop = 31, c.marginBottom = -1, c.marginLeft = 77, c.marginRight = 0;
    c.header = {"T = 350 K\nNRTL \\ \"x\"", true, false, true, 12, 3, Rgb(255, 0, 0), Rgb(0, 255, 0), 14, 4};
    c.footer = {"(1) ethanol        (2) water", true, true, false, 7, 560, 1, 2, 9, 1};
    c.legend = {true, 600, 120, false, Rgb(9, 9, 9), Rgb(250, 250, 1), 0, 7};
    AchseSetzen(c.xAxis, 0.001, 1, 1);
    AchseSetzen(c.yAxis, -20, 101.325, 2);
    AchseSetzen(c.y2Axis, 0, 5, 3);
    c.SetSeriesCount(1, 63);
    for (int n : {1, 3}) {
        // Slot 1 gets 5 points and slot 3 gets 15, with slot 2 left empty between them. The 1e-300
        // would become zero in single precision.
        for (int k = 1; k <= 5 * n; ++k)
            c.SetPoint(1, n, k, k / 7.0, n == 1 && k == 1 ? 1e-300 : 0.1 * n + k / 3.0);
        ChartSeries& s = c.Series(1, n);
        s.lineColor = Rgb(0, 128, n), s.linePattern = n == 1 ? kLinieStrichPunkt : kLinieGepunktet;
        s.lineWidth = n, s.symbolColor = Rgb(5, 6, 7), s.symbolShape = kSymbolRauteOffen, s.symbolSize = 4;
        c.SetSeriesLabel(1, n, "C." + std::to_string(n) + "  (L), T =  350 K");
    }
    // A hidden two-point line across the full y range, from -20 to 101.325.
    c.SetPoint(1, 25, 1, 0, -20);
    c.SetPoint(1, 25, 2, 1, 101.325);
    c.Series(1, 25).display = kAnzeigeVersteckt;
    c.SetSeriesCount(2, 12);
    for (int n : {2, 5}) {
        for (int k = 1; k <= n; ++k) c.SetPoint(2, n, k, 0.1 * k, 50 + k);
        c.Series(2, n).symbolShape = kSymbolKreis;
        c.Series(2, n).symbolColor = Rgb(200, 0, n);
        c.SetSeriesLabel(2, n, "P. " + std::to_string(n));
    }
    for (int n = 1; n <= 27; ++n) {
        ChartLabel& l = c.Label(c.AddLabel());
        // The literal for label 27 is split because "\x01b" would be read as the single character
        // 0x1B.
        l.text = n == 26   ? "normal-p\r\n\tmarker"
                 : n == 27 ? std::string(
                                 "a\x01"
                                 "b\x7F")
                           : std::to_string(n);
        // Labels 1 to 24 refer to point 3 of the series with their own number, whether or not it
        // has points; 25 to 27 stand free at (0.5, 101.325).
        l.attachedToPoint = n <= 24, l.series = n <= 24 ? n : 0, l.point = n <= 24 ? 3 : 0;
        l.x = n > 24 ? 0.5 : 0, l.y = n > 24 ? 101.325 : 0;
        l.visible = n % 2 == 1, l.offset = 4, l.anchor = 16, l.rotation = n == 26 ? 2 : 1;
        l.foreColor = Rgb(1, 1, n), l.backColor = Rgb(2, 2, n), l.fontSize = 8, l.bold = n == 3;
        l.italic = n == 4, l.borderWidth = 2;
    }
}

}  // namespace mixtherm::test
