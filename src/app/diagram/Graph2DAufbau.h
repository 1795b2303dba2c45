// The diagram window's set-up and layout as far as they are not Qt: the chart's first state, its
// colours, the coordinate frame, the footer with the component names, the caption of the parameter
// button and the positions kept when the window closes.
#pragma once
#include <optional>
#include <string>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// The chart as a window load leaves it: titles, curve and point series, labels, legend, footer, colours,
// and the menu items that have nothing to act on yet.
void ChartEinrichten(Graph2DKontext& k, bool kleinerSchirm);

// The chart colours from s.diag, after setting the default scheme when it is asked for.
void DiagrammFarben(DiagramData& d, ChartModel& c);

// The axes and the hidden frame series follow the coordinate range of s.diag; chart group 1 is raised
// to 63 series, and every series that held points before keeps them.
void KoordinatenBereichSetzen(const DiagramData& d, ChartModel& c);

// The chart area and legend for a chart control of that size in pixels.
void ChartBereichAnordnen(const DiagramData& d, ChartModel& c, int breite, int hoehe);

// The footer names the two diagram components left and right; false when the type has no such footer
// (the footer is cleared then and needs no repaint).
bool FussMitKomponenten(const ProgramState& s, ChartModel& c);

// The parameter button's caption for the condition of s.diag; none when there is no condition.
std::optional<std::string> ParameterKnopfText(const ProgramState& s);

// The factor that turns energies into the chosen output unit (isothermal diagrams only).
void EnergieFaktorSetzen(ProgramState& s);

// The window's frame and the legend position kept for the next load (in twips).
void FensterLageMerken(ProgramState& s, const ChartModel& c, int left, int top, int width, int height);

}  // namespace mixtherm
