// What the diagram window's design and image menus and its chart-file commands decide without Qt: the
// file dialogs and the rebuilding of the curve and point-set bookkeeping from an imported chart.
#pragma once
#include <string>

#include "app/diagram/KurvenSlots.h"
#include "base/Services.h"

namespace mixtherm {

// The dialogs of "... Save as *.OC2 file" and "... Import (*.OC2)".
FileDialogRequest OC2SpeicherDialog(const ProgramState& s);
FileDialogRequest OC2LadeDialog(const ProgramState& s);
// The one-time note before the first import in a program run.
extern const char* const kOC2Hinweis;

// After a chart file replaced the chart: curve slots and point sets taken where their series hold
// points, the legend fields, the slot colours and the Delete menu entries follow the file; the range
// comes from the axes, the axis spacing becomes automatic, and the curve store and status texts are
// cleared, since the file carries no auxiliary values. The caller applies the range to the chart.
void NachChartImport(Graph2DKontext& k);

// The note on logarithmic axes of the chart that are drawn linear, since their range reaches zero or
// below ("" when there is none).
std::string LogAchsenHinweis(const ChartModel& c);

}  // namespace mixtherm
