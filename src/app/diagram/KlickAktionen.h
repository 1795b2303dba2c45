// What a click on the diagram's chart does: the right button opens the design page of what lies under
// the mouse, the left button offers to delete the curve point or measured point there.
#pragma once

#include "app/diagram/KurvenSlots.h"
#include "app/diagram/MausAnzeige.h"

namespace mixtherm {

// The design page (1 diagram, 2 curve, 3 point set, 4 text) and its tab for a right click at pixel
// (px, py); for the text page the tab is the text (1 header, 2 footer). seite 0: nothing to open.
struct GestaltungsZiel {
    int seite = 0, tab = 0;
};
GestaltungsZiel RechtsklickZiel(const ChartModel& chart, double px, double py);

// A left click at pixel (px, py): the curve point there, then the measured point there, each after its
// question; away from them the design dialog closes.
void Linksklick(Graph2DKontext& k, double px, double py);

// Deleting one point (numbers from 1) of a curve series, after the question. A point of a point set
// goes through DeleteSingleMeasuringPoint of the point sets.
void DeleteSingleCurvePoint(Graph2DKontext& k, int serie, int punkt);

}  // namespace mixtherm
