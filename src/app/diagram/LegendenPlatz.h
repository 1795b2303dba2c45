// Where a legend that must lie over the plot (a window too low to give it a row of its own) covers least
// of the curves.
#pragma once
#include <vector>

#include "app/diagram/ChartModel.h"

namespace mixtherm {

// How many of the chart's visible points, and of the points along its lines, lie in `r` (pixels, with
// the axes mapped onto c.plotRect).
int BedeckteKurvenpunkte(const ChartModel& c, const PixelRect& r);

// `legende` where it lies when it covers no curve and none of the `texte` (the chart's labels);
// otherwise moved into the corner of `plot` (top right, top left, bottom right, bottom left, `abstand`
// pixels in) where it covers the fewest texts, and of those the fewest points.
PixelRect LegendeAufFreierStelle(const ChartModel& c, const PixelRect& plot, const PixelRect& legende,
                                 const std::vector<PixelRect>& texte = {}, double abstand = 4);

}  // namespace mixtherm
