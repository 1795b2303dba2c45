// The frame and text side of the diagram design dialog as far as it is not Qt: the four ready-made
// colour patterns and the texts of the header, the footer and the axis titles.
#pragma once
#include <cstdint>
#include <string>

#include "app/diagram/ChartModel.h"
#include "base/ProgramState.h"

namespace mixtherm {

enum class FarbMuster { BlattSchwarz, BlattWeiss, RandGrau, PlotHellgrau };

// The swatches a pattern paints; -1 leaves a swatch as it is.
struct MusterFarben {
    int32_t plotArea = -1, randAussen = -1, randInnen = -1, legendeHinten = -1, legendeText = -1, gitter = -1;
};
// Sets the chart's colours and the shared diagram colours of a pattern; the grid lines take the line
// style of `d.iGitterStil` (dotted for the black sheet) whatever the grid choice.
MusterFarben MusterAnwenden(ChartModel& c, DiagramData& d, FarbMuster m);

// The text page's targets: 1 header, 2 footer, 3 X-axis title, 4 Y-axis title.
constexpr int kZielKopf = 1, kZielFuss = 2, kZielXTitel = 3, kZielYTitel = 4;
// The page caption for a target; empty for none.
std::string TextSeitenTitel(int ziel);
// The target's text as the page shows it (lines joined by CR); header, footer and X title trimmed.
std::string TextDesZiels(const ChartModel& c, int ziel);
// Writes the page's text to the target (CR, LF and CR LF all break the line); the footer text is also
// the user's footer line.
void TextSetzen(ChartModel& c, DiagramData& d, int ziel, const std::string& text);
// The header or footer of a target (none for the axis titles).
ChartText* ZielText(ChartModel& c, int ziel);

}  // namespace mixtherm
