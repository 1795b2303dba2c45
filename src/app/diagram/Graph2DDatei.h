// What the diagram window's design and image menus and its chart-file commands decide without Qt: the
// file dialogs, the rebuilding of the curve and point-set bookkeeping from an imported chart, and the
// preparation of the curve and text pages of the design dialog.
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
// The folder of a chosen file, ending in its separator ("" when the name has none).
std::string OrdnerVon(const std::string& pfad);

// After a chart file replaced the chart: curve slots and point sets taken where their series hold
// points, the legend fields, the slot colours and the Delete menu entries follow the file; the range
// comes from the axes, the axis spacing becomes automatic, and the curve store and status texts are
// cleared, since the file carries no auxiliary values. The caller applies the range to the chart.
void NachChartImport(Graph2DKontext& k);

// The note on logarithmic axes of the chart that are drawn linear, since their range reaches zero or
// below ("" when there is none).
std::string LogAchsenHinweis(const ChartModel& c);

// The design dialog's line-style list index for a line pattern.
int LinienStilIndex(int linePattern);
// Prepares the curve page: a tab per taken slot captioned "C." and its number, with the slot's colour
// and line style. Returns the first taken slot, 0 when every slot is free.
int KurvenSeiteVorbereiten(const DiagramData& d, const ChartModel& c, KurvenGestaltung& g);

// The text page for a Labeling entry (1 header, 2 footer, 3 X-axis title, 4 Y-axis title).
struct TextSeite {
    std::string titel, text;
    bool positionFrei = false;      // colour, position bars and frame box usable (header and footer)
    bool orientierungFrei = false;  // the Y-axis orientation frames usable
    int links = 0, oben = 0;
    int32_t farbe = 0;
    bool rahmen = false;
};
TextSeite TextSeiteFuer(const ChartModel& c, int index);

}  // namespace mixtherm
