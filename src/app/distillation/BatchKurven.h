// The batch-distillation curves of the diagram window: for the distillate (code 200) or bottom (201)
// composition one curve per component, for the temperatures (202) the top and the bottom curve, each
// against the progress of the distillation, with their legends and status-bar texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// One drawn curve: its slot, its points (element 0 carries the count in X) and its texts.
struct BatchKurve {
    int n = 0;  // curve slot 1..24, 0 for a free slot
    std::vector<KurvenPunktRec> aPunkte;
    int32_t iFarbe = 0;
    int iLinienMuster = 0;       // the chart's line pattern, one per drawing
    std::string sLabel;          // chart label of the curve
    std::string sLegende;        // series label
    std::string sInfo1, sInfo2;  // status texts the mouse read-out shows again on this curve
    std::string sStatus1;        // panel 1 after drawing
};

// What the drawing needs of the diagram window.
class BatchKurvenZiel {
  public:
    virtual ~BatchKurvenZiel() = default;
    // The first free curve slot, prepared for the points; 0 when all 24 are in use (after its warning).
    virtual int GetFreeCurveNumber(const std::vector<KurvenPunktRec>& punkte) = 0;
    // Draws the curve into its slot and shows its texts.
    virtual void ZeigeKurve(const BatchKurve& kurve) = 0;
    virtual std::string ModellLegende() const = 0;
    // The line patterns of the curves in the diagram now.
    virtual std::vector<int> LinienMuster() const = 0;
};

// The line pattern of a new drawing: the one the fewest curves of the diagram have (`belegt`), so the
// curves of another run added to a diagram differ from those drawn before by more than their legend.
int BatchLinienMuster(const std::vector<int>& belegt);

// The colours of the `anzahl` curves of one drawing: the preselected colour first, then others of a
// fixed list, each different and every one showing on the plot area's colour `hinten`.
std::vector<int32_t> BatchKurvenFarben(int32_t vorwahl, int32_t hinten, int anzahl);

// The number of curves of a batch diagram code: nKomp for 200 and 201, 2 for 202.
int BatchKurvenAnzahl(const ProgramState& s, int16_t iTyp);

// Draws the curves of aBatchKurven for iDiagrammTyp; stops at the first curve without a free slot.
void BatchKurvenZeichnen(ProgramState& s, BatchKurvenZiel& ziel);

// "Maximum 24 curves possible" with its second line: the warning of a full diagram.
void MeldeKurvenVoll(ProgramState& s);

}  // namespace mixtherm
