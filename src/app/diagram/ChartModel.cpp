/*
 * Does the arithmetic behind a chart: choosing and labelling ticks, mapping axis values to pixels
 * and back, storing series and labels, and finding what lies under a pixel. XAbbildung and
 * YAbbildung build their mapping from the axis range and plotRect, and NearestPoint measures
 * distances through them. The rectangles must therefore have been filled by a drawing first; while
 * they are empty, the hit tests find nothing. Series, points and labels are numbered from 1
 * outside and stored from index 0. Calls that grow a list can invalidate references handed out
 * earlier.
 */
#include "app/diagram/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mixtherm {

// Rounds the raw step up to the next 1, 2, 5 or 10 times its power of ten. For 0 to 7 with at most
// 5 intervals, raw is 1.4 and power 1, so the step is 2. The small tolerance keeps a raw step that
// is a rounding error above 2 from jumping to 5.
double NiceStep(double min, double max, int maxTicks) {
    const double range = max - min;
    if (!std::isfinite(range) || range <= 0 || maxTicks < 1) return 0;
    const double raw = range / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw * (1 - 1e-9)) return f * power;
    return 10 * power;
}

std::vector<double> TickValues(double min, double max, double step) {
    std::vector<double> v;
    // Written as !(step > 0) so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(min) || !std::isfinite(max) || max < min) return v;
    // A step far below the values' own resolution would never advance: no ticks rather than a hang.
    if ((max - min) / step > 1000) return v;
    // An end counts as lying on a step when it misses it only by the rounding of its value: ranges
    // often come as single-precision numbers (0.99f lies above 0.99), so the tolerance follows the
    // size of the values, yet never reaches a hundredth of a step.
    const double eps = std::min(step * 1e-2, std::max(step * 1e-9, (std::fabs(min) + std::fabs(max)) * 1e-7));
    // Each tick is computed as k * step rather than by adding up steps, so rounding errors do not
    // pile up along the axis.
    for (double k = std::ceil((min - eps) / step);; k += 1) {
        const double t = k * step;
        if (t > max + eps) break;
        // Replaces a near-zero or negative zero by plain 0. From -0.25 with step 0.5, ceil gives
        // -0 and the ticks become 0, 0.5, 1 and so on.
        v.push_back(std::fabs(t) < eps ? 0.0 : t);
    }
    return v;
}

std::string TickText(double v, double step) {
    int decimals = 0;
    if (step > 0 && std::isfinite(step)) {
        const double l = std::log10(step);
        // The 1e-9 keeps an exact power of ten from gaining a digit through rounding. For 0.25
        // this gives 1 decimal; scaled is then 2.5, not whole, so a second is added.
        decimals = std::max(0, static_cast<int>(std::ceil(-l - 1e-9)));
        // Steps like 0.25 or 2.5 need one more digit than their power of ten.
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) > 1e-6 * scaled) ++decimals;
        decimals = std::min(decimals, 12);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    // Drops the sign only when no digit other than 0 is left: "-0.00" becomes "0.00", "-0.05"
    // stays.
    if (t.find_first_not_of("-0.") == std::string::npos && t[0] == '-') t.erase(0, 1);
    return t;
}

bool LogarithmischGezeichnet(const ChartAxis& a) {
    return a.logarithmic && a.min > 0 && a.max > a.min && std::isfinite(a.max);
}

// Needs vMin and vMax to differ. On a logarithmic axis equal ratios take equal lengths: with 1 to
// 100 on pixels 0 to 200, the value 10 lies at 100. pMin may be larger than pMax, as on the
// vertical axis.
double AchsenAbbildung::Pixel(double v) const {
    if (!log) return pMin + (v - vMin) / (vMax - vMin) * (pMax - pMin);
    if (!(v > 0)) return std::nan("");
    return pMin + std::log10(v / vMin) / std::log10(vMax / vMin) * (pMax - pMin);
}

// The inverse of Pixel; pMin and pMax must differ. Pixels outside the range are extrapolated, not
// clamped.
double AchsenAbbildung::Wert(double p) const {
    const double f = (p - pMin) / (pMax - pMin);
    if (!log) return vMin + f * (vMax - vMin);
    return vMin * std::pow(vMax / vMin, f);
}

std::vector<double> LogTickValues(double min, double max) {
    std::vector<double> v;
    if (!(min > 0) || !(max > min) || !std::isfinite(max)) return v;
    const int von = static_cast<int>(std::floor(std::log10(min))),
              bis = static_cast<int>(std::ceil(std::log10(max)));
    // The decades; where they are too few, 1, 2 and 5 times them; where those are too few as well,
    // every digit times them. An end within the rounding of a float counts as on the mark.
    static const std::vector<double> kStufen[] = {{1}, {1, 2, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (const std::vector<double>& stufe : kStufen) {
        // Each finer set contains the coarser one, so the list is started anew. For 2 to 50 the
        // decades give only 10; with 1, 2 and 5 it becomes 2, 5, 10, 20, 50 and the search stops.
        v.clear();
        for (int e = von; e <= bis; ++e)
            for (double f : stufe) {
                const double t = f * std::pow(10.0, e);
                if (t >= min * (1 - 1e-6) && t <= max * (1 + 1e-6)) v.push_back(t);
            }
        if (v.size() >= kLogMindestZahlen) break;
    }
    return v;
}

std::string LogTickText(double v) {
    if (!(v > 0) || !std::isfinite(v)) return std::string();
    const double e = std::floor(std::log10(v) + 1e-9);
    // The value's own decade serves as the step, so 0.05 is written with two decimals. Outside
    // these decades the short exponent form is used, such as 2E+07.
    if (e >= -4 && e <= 6) return TickText(v, std::pow(10.0, e));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0E", v);
    return buf;
}

ChartModel::ChartModel() = default;

void ChartModel::SetSeriesCount(int g, int n) {
    Group(g).series.resize(static_cast<size_t>(std::max(0, n)));
}

// A number below 1 wraps to a huge index, and at() throws std::out_of_range.
ChartSeries& ChartModel::Series(int g, int n) {
    ChartGroup& grp = Group(g);
    if (n > SeriesCount(g)) SetSeriesCount(g, n);
    return grp.series.at(static_cast<size_t>(n - 1));
}

const ChartSeries* ChartModel::FindSeries(int g, int n) const {
    if (n < 1 || n > SeriesCount(g)) return nullptr;
    return &Group(g).series[static_cast<size_t>(n - 1)];
}

// Sizes x and y together, because Count() looks at x alone. Added points are (0, 0), and a
// negative count empties the series.
void ChartModel::SetPointCount(int g, int n, int count) {
    ChartSeries& s = Series(g, n);
    const size_t c = static_cast<size_t>(std::max(0, count));
    s.x.resize(c);
    s.y.resize(c);
}

void ChartModel::SetPoint(int g, int n, int k, double x, double y) {
    ChartSeries& s = Series(g, n);
    if (k < 1) return;
    // Setting point 5 of a series with two points fills points 3 and 4 with (0, 0). `s` stays
    // valid, since the series already exists and the group does not grow.
    if (k > s.Count()) SetPointCount(g, n, k);
    s.x[static_cast<size_t>(k - 1)] = x;
    s.y[static_cast<size_t>(k - 1)] = y;
}

void ChartModel::AddSeriesLabel(int g, const std::string& text) {
    Group(g).seriesLabels.push_back(text);
}

void ChartModel::SetSeriesLabel(int g, int n, const std::string& text) {
    if (n < 1) return;
    auto& l = Group(g).seriesLabels;
    if (static_cast<int>(l.size()) < n) l.resize(static_cast<size_t>(n));
    l[static_cast<size_t>(n - 1)] = text;
}

std::string ChartModel::SeriesLabel(int g, int n) const {
    const auto& l = Group(g).seriesLabels;
    return n >= 1 && n <= static_cast<int>(l.size()) ? l[static_cast<size_t>(n - 1)] : std::string();
}

int ChartModel::AddLabel() {
    labels_.emplace_back();
    return LabelCount();
}

ChartLabel& ChartModel::Label(int n) {
    if (n > LabelCount()) labels_.resize(static_cast<size_t>(n));
    return labels_.at(static_cast<size_t>(n - 1));
}

AchsenAbbildung ChartModel::XAbbildung() const {
    return {xAxis.min, xAxis.max, plotRect.left, plotRect.Right(), LogarithmischGezeichnet(xAxis)};
}

AchsenAbbildung ChartModel::YAbbildung() const {
    return {yAxis.min, yAxis.max, plotRect.Bottom(), plotRect.top, LogarithmischGezeichnet(yAxis)};
}

int ChartModel::RegionAt(double px, double py) const {
    // The order decides where boxes overlap: a legend lying over the plot area is reported as the
    // legend.
    if (legend.visible && legendRect.Contains(px, py)) return kRegionLegend;
    if (header.visible && headerRect.Contains(px, py)) return kRegionHeader;
    if (footer.visible && footerRect.Contains(px, py)) return kRegionFooter;
    if (plotRect.Contains(px, py)) return kRegionPlot;
    return kRegionNone;
}

NaechsterPunkt ChartModel::NearestPoint(double px, double py, double maxDistance, int g) const {
    NaechsterPunkt best;
    if (!(xAxis.max > xAxis.min) || !(yAxis.max > yAxis.min) || plotRect.width <= 0 || plotRect.height <= 0)
        return best;
    const AchsenAbbildung mx = XAbbildung(), my = YAbbildung();
    double bestD = maxDistance;
    for (int n = 1; n <= SeriesCount(g); ++n) {
        const ChartSeries& s = Group(g).series[static_cast<size_t>(n - 1)];
        if (s.display != kAnzeigeSichtbar) continue;
        for (int k = 0; k < s.Count(); ++k) {
            const double d = std::hypot(mx.Pixel(s.x[static_cast<size_t>(k)]) - px,
                                        my.Pixel(s.y[static_cast<size_t>(k)]) - py);
            // The first hit may lie exactly at maxDistance; later ones must be strictly nearer, so
            // the earlier of two equal points wins. A NaN distance fails both comparisons, which
            // skips points without a pixel.
            if (d < bestD || (best.series == 0 && d <= bestD)) {
                bestD = d;
                best = {n, k + 1, d};
            }
        }
    }
    return best;
}

}  // namespace mixtherm
