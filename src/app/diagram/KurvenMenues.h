// The Insert and Delete menus of the diagram window as far as they concern the legend, the curve labels,
// the marker texts and the curves themselves: deleting one curve, all curves or the whole drawing, and
// keeping the single curve entries of the Delete menu in step with the taken slots.
#pragma once
#include <initializer_list>
#include <string>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// True when no curve slot has a legend text (the point sets do not count).
bool IsLegendEmpty(const ChartModel& chart);

// Opening "&Delete ...": one entry per taken slot, and "all" as soon as one slot is taken.
void mnuDelete_Oeffnen(Graph2DKontext& k);

// Deletes curve slot `index` (1..24) or, with 0, every curve.
void mnuSubDelKurv_Click(Graph2DKontext& k, int index);
// Empties the whole drawing area: curves, point sets, markers and the status bar.
void mnuDelTotal_click(Graph2DKontext& k);

// "Legend" of the Insert menu: false (after the refusal box) when no curve has a legend text.
bool mnuAddLegend_Click(Graph2DKontext& k);
void mnuDelLegend_Click(Graph2DKontext& k);
void mnuDelLegendZeile_Click(Graph2DKontext& k);
// "All curve labels" of the Insert menu (zeigen) and of the Delete menu.
void KurvenLabelsZeigen(Graph2DKontext& k, bool zeigen);
void mnuDelMarkLabels_Click(Graph2DKontext& k);

}  // namespace mixtherm
