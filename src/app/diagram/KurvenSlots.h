// The curve slots of the diagram window: which series of the chart is for what, handing out the 24
// curve slots, writing point lists into series and keeping the auxiliary values of drawn points in
// the curve store for the mouse read-out.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/diagram/ChartModel.h"
#include "base/ProgramState.h"

namespace mixtherm {

constexpr int kKurvenSlots = 24, kPunktSets = 12;
constexpr int kSerieRahmen = 25, kSerieDiagonale = 26, kSerieY1 = 27, kSerieY0 = 28, kSerieTangente = 35;
constexpr int kGruppe1Serien = 63;

// The curve page of the design dialog as far as the drawing writes it, per curve slot 1..24: the
// colour button, the legend field (the chart legend follows it), the label position, the tab. The
// design dialog itself takes these over when it exists.
struct KurvenSeite {
    int32_t farbe = 0;
    std::string legende;
    int labelPunkt = 0;
    bool labelSichtbar = true;
    bool tabSichtbar = false;
    std::string tabTitel;
    int linienStil =
        1;  // index of the line-style list: 0 points only, 1 solid, 2 dotted, 3 dashed, 4 dash-dotted
};
struct KurvenGestaltung {
    std::array<KurvenSeite, kKurvenSlots + 1> kurve{};  // slot 1..24
    // Writing the legend field sets the chart legend, as the field's change handler does.
    void SetzeLegende(ChartModel& chart, int n, const std::string& text);
};

// What the drawing procedures need of the window besides its chart: named menu items and buttons,
// the status bar and its colour box. The window implements it; tests record it.
class Graph2DView {
  public:
    virtual ~Graph2DView() = default;
    virtual void SetEnabled(const std::string& control, bool on) = 0;
    virtual void SetVisible(const std::string& control, bool on) = 0;
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    // Background of the status-bar colour box; kColorButtonFace for the system's button face.
    virtual void SetStatusColor(int32_t rgb) = 0;
    virtual void ClearStatusColorText() = 0;
};

// Everything a drawing procedure works on.
struct Graph2DKontext {
    ProgramState& s;
    ChartModel& chart;
    KurvenGestaltung& gestaltung;
    Graph2DView& view;
};

// Frees every slot and sets both counts to 0, as a window load does.
void SlotsFreigeben(DiagramData& d);

// The point the curve label of slot n sits on: k is the last point left of fXMax (0 when none), the
// label goes to round(k / 1.2 - 0.03 k n), half to even.
int KurvenLabelPunkt(const std::vector<KurvenPunktRec>& list, float fXMax, int n);

// Takes the lowest free curve slot for `list` and prepares its series; fail = -1 when all 24 are taken
// (after the message box), 0 otherwise.
void GetFreeCurveNumber(Graph2DKontext& k, int16_t& slot, const std::vector<KurvenPunktRec>& list,
                        int16_t& fail);

// Writes points 1..count of `list` into series `serie` of group 1 and shows it; outside = -1 when no
// point lies inside the coordinate range (borders count as inside).
void DrawCurve(Graph2DKontext& k, int16_t serie, const std::vector<KurvenPunktRec>& list, int16_t& outside);

// Keeps Z and W of points 0..min(count, 8000) of `list` for slot n.
void SpeichereHilfswerte(CurveStore& store, int n, const std::vector<KurvenPunktRec>& list);

// The count in element 0 of a point list, rounded, never beyond the list's own points.
int ListenAnzahl(const std::vector<KurvenPunktRec>& list);

}  // namespace mixtherm
