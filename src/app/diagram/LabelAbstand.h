// The chart's texts kept apart: a curve label or marker text that would cover one drawn before it moves
// the shortest way to a free place, so "pcr(1)" and "pcr(2)" of two close critical pressures, or the
// labels of two curves that start at the same point, both stay readable.
#pragma once
#include <vector>

#include "app/diagram/ChartModel.h"

namespace mixtherm {

// The boxes (pixels) in drawing order, each moved as little as it can be so that no two overlap, nor
// any of them one of the texts laid before (`belegt`: the title, the footer, a legend beside the plot): a
// box that runs past `bereich` (when that has a size) is first moved inside it, where it fits; a box then
// keeps its place when it covers none before it; otherwise it goes beside, above or below those it
// covers, `abstand` pixels off, preferring places inside `bereich` (when that has a size).
std::vector<PixelRect> LabelsAuseinander(const std::vector<PixelRect>& boxen, const PixelRect& bereich,
                                         const std::vector<PixelRect>& belegt = {}, double abstand = 2);

}  // namespace mixtherm
