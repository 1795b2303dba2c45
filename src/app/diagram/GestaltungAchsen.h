// The axis side of the diagram design dialog as far as it is not Qt: reading and checking a coordinate
// range, the spacing of grid lines, ticks and axis numbers, the grid style, the option codes of origin
// placement and number position, and logarithmic axes that must never be asked to show 0 or less.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/diagram/ChartModel.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

inline constexpr const char* kTitelEingabeFehler = "INPUT ERROR";
// The two refusal texts differ by one word, as the two places have always shown them.
inline constexpr const char* kBereichFehlerSeite = "Lower limit must be be smaller than upper limit.";
inline constexpr const char* kBereichFehlerTab = "Lower limit must be smaller than upper limit.";

struct Bereich {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
// Both lower limits below their upper limits (a NaN never passes).
bool BereichGueltig(const Bereich& b);
// The four range boxes x(min), x(max), y(min), y(max) as declared: one number a single-precision value
// holds each, and on an axis of the diagram type that shows a temperature one not below 0 K in the unit
// the boxes show (the axis scaling itself may start at 0 K).
std::array<ZahlBox, 4> BereichBoxen(const ProgramState& s);
// The box the user corrects when the limits do not rise: x(min) (0) or y(min) (2); -1 when they rise.
int BereichGrenzeFalsch(const Bereich& b);
// The range in force as the boxes show it.
std::array<std::string, 4> BereichTexte(const DiagramData& d);
void BereichUebernehmen(DiagramData& d, const Bereich& b);

// The six spacing boxes of the tab "Scaling" as declared, in the order X grid, X tick, X number, Y grid,
// Y tick, Y number: a step in axis units, 0 or empty leaving that step to the chart.
std::array<ZahlBox, 6> AbstandBoxen();

// The spacing boxes in the order X grid, Y grid, X tick, Y tick, X number, Y number.
using Abstaende = std::array<double, 6>;
// What the chart uses: its own choice while a spacing is automatic, the given step otherwise.
Abstaende AktuelleAbstaende(const ChartModel& c);
// "automat.": every spacing of X and Y chosen by the chart.
void SkalierungAutomatisch(ChartModel& c);
// "manual": grid and tick spacing fixed (the number spacing keeps its setting), grid steps as given.
void SkalierungManuell(ChartModel& c, double xGrid, double yGrid);
enum class AbstandArt { Gitter, Strich, Ziffer };
// A typed spacing: the step of that kind. A tick step also applies the axis's number box again.
void AbstandSetzen(ChartAxis& a, AbstandArt art, double wert);

// iGitterStil: low byte the line pattern (4 dotted, 2 solid), high byte the grid choice (0 none,
// 1 Y only, 2 X only, 3 both).
int16_t GitterStilMitWahl(int16_t stil, int wahl);
int16_t GitterStilMitLinie(int16_t stil, int linienIndex);  // 0 dotted, 1 solid
// Sets the grid lines of both axes from the style.
void GitterAnwenden(ChartModel& c, int16_t stil);

// The chart code of an origin or numbering option 0, 1, 2: in the minimum 2, at zero/at the axis 1, in
// the maximum 3.
int PositionsCode(int optionIndex);

// A logarithmic axis shows positive values only. The text for the user when axis `name` ("X" or "Y")
// with this range cannot be logarithmic; empty when it can.
std::string LogBereichMeldung(const std::string& name, double min, double max);
// The log switch of an axis ('X', or 'Y' with Y2 each by its own state). Switching on over a range
// that holds 0 or less is refused: the axis stays linear and the message is returned.
std::string LogUmschalten(ChartModel& c, char achse);
// After a range change: a logarithmic X or Y axis over such a range goes back to linear; the message
// says which.
std::string LogNachBereich(ChartModel& c);

}  // namespace mixtherm
