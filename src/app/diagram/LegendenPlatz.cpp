/*
 * Scores a legend position by what it would cover and picks the cheapest of five: the present one
 * and the four corners of the plot. The score is a pair, the covered texts first and then the
 * result of BedeckteKurvenpunkte. Rectangles and mapped points are compared in pixels.
 */
#include "app/diagram/LegendenPlatz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace mixtherm {

int BedeckteKurvenpunkte(const ChartModel& c, const PixelRect& r) {
    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    // A line between two points far apart (the diagonal of an x-y diagram has two) is looked at along
    // its length.
    constexpr int kSchritte = 16;
    int n = 0;
    for (int g = 1; g <= 2; ++g)
        for (int s = 1; s <= c.SeriesCount(g); ++s) {
            const ChartSeries& reihe = c.Group(g).series[static_cast<size_t>(s - 1)];
            if (reihe.display != kAnzeigeSichtbar) continue;
            // NAN stands for no previous point, at the start of a series and after a point that
            // has no finite pixel, so no line is sampled across such a gap.
            double vx = NAN, vy = NAN;
            for (size_t k = 0; k < reihe.x.size(); ++k) {
                const double px = mx.Pixel(reihe.x[k]), py = my.Pixel(reihe.y[k]);
                if (!std::isfinite(px) || !std::isfinite(py)) {
                    vx = vy = NAN;
                    continue;
                }
                if (r.Contains(px, py)) ++n;
                // Only the 15 places between the two ends are tested, as the ends count as points
                // themselves; a segment wholly inside adds 15 to their 2.
                if (reihe.linePattern != kLinieKeine && std::isfinite(vx))
                    for (int i = 1; i < kSchritte; ++i) {
                        const double t = double(i) / kSchritte;
                        if (r.Contains(vx + t * (px - vx), vy + t * (py - vy))) ++n;
                    }
                vx = px;
                vy = py;
            }
        }
    return n;
}

PixelRect LegendeAufFreierStelle(const ChartModel& c, const PixelRect& plot, const PixelRect& legende,
                                 const std::vector<PixelRect>& texte, double abstand) {
    // A covered text counts before any number of covered points.
    auto kosten = [&c, &texte](const PixelRect& r) {
        long n = 0;
        for (const PixelRect& t : texte)
            if (t.width > 0 && r.Overlaps(t)) ++n;
        return std::pair{n, BedeckteKurvenpunkte(c, r)};
    };
    auto best = kosten(legende);
    if (best == std::pair{0L, 0}) return legende;
    PixelRect wahl = legende;
    const double links = plot.left + abstand, rechts = plot.Right() - abstand - legende.width;
    const double oben = plot.top + abstand, unten = plot.Bottom() - abstand - legende.height;
    const std::array<std::pair<double, double>, 4> ecken = {
        {{rechts, oben}, {links, oben}, {rechts, unten}, {links, unten}}};
    for (const auto& [x, y] : ecken) {
        // A legend too large for the plot stays at the left or top margin: a plot from 0 to 100, a
        // legend 120 wide and abstand 4 give rechts = -24, which becomes 4.
        const PixelRect r{std::max(links, x), std::max(oben, y), legende.width, legende.height};
        const auto k = kosten(r);
        // Strictly less, so on a tie the present place wins, then the earlier corner.
        if (k < best) {
            best = k;
            wahl = r;
        }
    }
    return wahl;
}

}  // namespace mixtherm
