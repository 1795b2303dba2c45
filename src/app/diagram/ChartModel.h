// The chart of the diagram window as data: series in two chart groups, legend texts, chart labels,
// header, footer, axes and the geometry of the last drawing. It holds no Qt type, so the axis mapping,
// the tick choice and the hit tests are testable without a display; the renderer of src/platform/chart/
// draws it for the screen and every image target.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mixtherm {

// Colours are 0x00BBGGRR, as the shared state keeps them.
constexpr int32_t Rgb(int r, int g, int b) {
    return static_cast<int32_t>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

// Line patterns and symbol shapes by the chart's codes.
enum ChartLinie : int {
    kLinieKeine = 1,
    kLinieVoll = 2,
    kLinieGestrichelt = 3,
    kLinieGepunktet = 4,
    kLinieMarker = 5,
    kLinieStrichPunkt = 7
};
enum ChartSymbol : int {
    kSymbolKeins = 1,
    kSymbolPunkt = 2,
    kSymbolKasten = 3,
    kSymbolDreieck = 4,
    kSymbolRaute = 5,
    kSymbolStern = 6,
    kSymbolKreuz = 9,
    kSymbolKreis = 10,
    kSymbolQuadrat = 11,
    kSymbolDreieckUnten = 12,
    kSymbolDreieckOffen = 14,
    kSymbolRauteOffen = 15,
    kSymbolDreieckUntenOffen = 16
};
constexpr int kAnzeigeSichtbar = 1, kAnzeigeVersteckt = 2;

// A point whose value is not a number breaks a series: its line runs on either side of it, never across
// it (a curve drawn in stretches). A value an axis cannot show (<= 0 on a logarithmic axis) is only left
// out, and the line runs on past it.
inline bool IstSerienBruch(double x, double y) {
    return std::isnan(x) || std::isnan(y);
}

struct ChartSeries {
    std::vector<double> x, y;  // points 1..n at index 0..n-1
    int display = kAnzeigeSichtbar;
    int32_t lineColor = 0;
    int linePattern = kLinieVoll;
    int lineWidth = 1;
    int32_t symbolColor = 0;
    int symbolShape = kSymbolKeins;
    int symbolSize = 1;
    int Count() const { return static_cast<int>(x.size()); }
    bool operator==(const ChartSeries&) const = default;
};

struct ChartGroup {
    std::vector<ChartSeries> series;        // series n at index n-1
    std::vector<std::string> seriesLabels;  // legend text n at index n-1
    bool batch = false;                     // many point writes in a row
    bool operator==(const ChartGroup&) const = default;
};

struct ChartLabel {
    std::string text;
    bool attachedToPoint = false;  // else attached to the coordinate (x, y)
    int series = 0, point = 0;     // series of chart group 1, point 1..n (0: the first point)
    double x = 0, y = 0;
    bool visible = false;
    int offset = 0;
    int anchor = 0;
    int rotation = 1;  // 1 horizontal, 2 the text runs along a vertical line
    int32_t foreColor = 0, backColor = Rgb(255, 255, 255);
    int fontSize = 9;
    bool bold = false, italic = false;
    int borderWidth = 0;
    bool operator==(const ChartLabel&) const = default;
};

struct ChartText {
    std::string text;  // lines joined by "\n"
    bool visible = true;
    bool autoLeft = true, autoTop = true;
    int left = 0, top = 0;  // pixels when not automatic
    int32_t foreColor = 0, backColor = Rgb(255, 255, 255);
    int fontSize = 10;
    int borderWidth = 0;
    bool operator==(const ChartText&) const = default;
};

// Where the other axis crosses this one.
constexpr int kUrsprungBeiNull = 1, kUrsprungImMinimum = 2, kUrsprungImMaximum = 3;

struct ChartAxis {
    double min = 0, max = 1;
    // The second range pair: the range a zoom is reset to.
    double min2 = 0, max2 = 1;
    bool visible = true;
    std::string title;
    int titleOrientation = 1;   // 1 horizontal, 2 vertical
    int numberPosition = 2;     // 1 at the axis, 2 at the minimum, 3 at the maximum
    int numberOrientation = 1;  // 1 horizontal, 2 vertical
    int originPlacement = kUrsprungImMinimum;
    bool logarithmic = false;
    // Each spacing is chosen by the chart while automatic; the step is used when not.
    bool autoSpacing = true;  // number spacing
    bool autoGrid = true, autoTick = true;
    double gridStep = 0, tickStep = 0, numberStep = 0;
    bool grid = false;
    int gridPattern = kLinieGepunktet;
    int32_t gridColor = Rgb(160, 160, 160);
    int fontSize = 10;
    bool operator==(const ChartAxis&) const = default;
};

// A logarithmic axis is drawn so only over a range of positive values; otherwise it is drawn linear.
bool LogarithmischGezeichnet(const ChartAxis& a);

struct ChartLegend {
    bool visible = false;
    int left = 0, top = 0;  // pixels inside the chart area
    bool vertical = true;
    int32_t foreColor = 0, backColor = Rgb(255, 255, 255);
    int borderWidth = 1;
    int fontSize = 8;
    bool gesetzt = false;  // placed by the user, not at the chart's own place
    bool operator==(const ChartLegend&) const = default;
};

struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Contains(double px, double py) const {
        return width > 0 && height > 0 && px >= left && px <= Right() && py >= top && py <= Bottom();
    }
    // Whether the two share more than an edge.
    bool Overlaps(const PixelRect& o) const {
        return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

// Maps values of one axis onto pixels; the vertical axis maps its minimum to the bottom pixel. On a
// logarithmic mapping a value <= 0 has no pixel (NaN), which every user skips.
struct AchsenAbbildung {
    double vMin = 0, vMax = 1, pMin = 0, pMax = 1;
    bool log = false;
    double Pixel(double v) const;
    double Wert(double p) const;
};

// The spacing of the numbered ticks: a step of 1, 2 or 5 times a power of ten giving at most
// `maxTicks` intervals over [min, max]. A degenerate range (equal, reversed or not finite) gives 0.
double NiceStep(double min, double max, int maxTicks);
// The tick values of [min, max] at multiples of step (at most 1000; none for a step of 0).
std::vector<double> TickValues(double min, double max, double step);
// The text of a tick value: as many decimals as the step needs, no "-0".
std::string TickText(double v, double step);
// The ticks of a logarithmic axis over [min, max] (min > 0): the powers of ten; where these give fewer
// than kLogMindestZahlen ticks, 1, 2 and 5 times them; where those are still too few, 1 to 9 times them.
// A range within one mark (99 to 101) may still have fewer: such an axis takes linear steps.
constexpr size_t kLogMindestZahlen = 3;
std::vector<double> LogTickValues(double min, double max);
// The text of a tick of a logarithmic axis.
std::string LogTickText(double v);

// Region codes of the region hit test.
constexpr int kRegionPlot = -100, kRegionLegend = -99, kRegionHeader = -98, kRegionFooter = -97,
              kRegionNone = 0;

struct NaechsterPunkt {
    int series = 0, point = 0;  // 0: no point within the distance
    double distance = 0;
};

class ChartModel {
  public:
    ChartModel();

    // Repaint lock: changes between On and Off draw once, at the last Off, whoever changed the chart (the
    // window's own commands, or a result that went stale as another window changed what it was made of).
    void RepaintLockOn() { ++lock_; }
    void RepaintLockOff() {
        if (lock_ > 0) --lock_;
        if (lock_ == 0 && neuZeichnen_) neuZeichnen_();
    }
    bool Locked() const { return lock_ > 0; }
    // What draws the chart anew where it is shown: called at the last Off.
    void BeiFreigabe(std::function<void()> neuZeichnen) { neuZeichnen_ = std::move(neuZeichnen); }
    // Takes over everything of `neu` (a chart read from a file) but the repaint lock in force and the view
    // that shows it.
    void Ersetzen(ChartModel&& neu) {
        const int lock = lock_;
        std::function<void()> neuZeichnen = std::move(neuZeichnen_);
        *this = std::move(neu);
        lock_ = lock;
        neuZeichnen_ = std::move(neuZeichnen);
    }

    // Chart groups 1 and 2; series numbers from 1. Series() grows the group when n is beyond it.
    ChartGroup& Group(int g) { return groups_[g == 2 ? 1 : 0]; }
    const ChartGroup& Group(int g) const { return groups_[g == 2 ? 1 : 0]; }
    void SetSeriesCount(int g, int n);
    int SeriesCount(int g) const { return static_cast<int>(Group(g).series.size()); }
    ChartSeries& Series(int g, int n);
    const ChartSeries* FindSeries(int g, int n) const;
    void SetPointCount(int g, int n, int count);
    void SetPoint(int g, int n, int k, double x, double y);  // k from 1; grows the series
    // Legend texts of a group: set item n (from 1) adds empty items before it when needed.
    void AddSeriesLabel(int g, const std::string& text);
    void SetSeriesLabel(int g, int n, const std::string& text);
    std::string SeriesLabel(int g, int n) const;

    // Chart labels from 1; AddLabel creates the next and returns its number.
    int AddLabel();
    ChartLabel& Label(int n);
    const ChartLabel& Label(int n) const { return labels_.at(static_cast<size_t>(n - 1)); }
    int LabelCount() const { return static_cast<int>(labels_.size()); }

    ChartText header, footer;
    ChartLegend legend;
    ChartAxis xAxis, yAxis, y2Axis;
    int32_t sheetColor = Rgb(255, 255, 255), chartAreaColor = Rgb(255, 255, 255), chartAreaForeColor = 0,
            plotAreaColor = Rgb(251, 251, 251);
    bool plotFramed = true;
    // Chart area (pixels inside the control) and the plot area's four margins; a margin < 0 is automatic.
    PixelRect chartArea;
    int marginTop = 30, marginBottom = -1, marginLeft = -1, marginRight = -1;

    // Geometry of the last drawing, filled by the renderer, used by the hit tests.
    PixelRect plotRect, legendRect, headerRect, footerRect;
    // The box of each chart label where it was drawn (label n at n - 1; an empty box: not drawn).
    std::vector<PixelRect> labelRects;
    AchsenAbbildung XAbbildung() const;
    AchsenAbbildung YAbbildung() const;

    int RegionAt(double px, double py) const;
    // The shown point of chart group g nearest to (px, py) within `maxDistance` pixels.
    NaechsterPunkt NearestPoint(double px, double py, double maxDistance, int g = 1) const;

  private:
    ChartGroup groups_[2];
    std::vector<ChartLabel> labels_;
    int lock_ = 0;
    std::function<void()> neuZeichnen_;
};

}  // namespace mixtherm
