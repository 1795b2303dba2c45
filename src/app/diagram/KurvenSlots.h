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
    // Closes the design dialog (every page) when it is open.
    virtual void HideDesignDialog() {}
    // A curve was drawn into slot n: its tab on the design dialog's curve page shows "C.n".
    virtual void KurvenTabZeigen(int /*n*/) {}
    // Slot n was freed: its tab disappears from the curve page.
    virtual void KurvenTabVerbergen(int /*n*/) {}
    // The same for point set n on the point-set page ("P. n").
    virtual void PunktTabZeigen(int /*n*/) {}
    virtual void PunktTabVerbergen(int /*n*/) {}
};

// Everything a drawing procedure works on.
struct Graph2DKontext {
    ProgramState& s;
    ChartModel& chart;
    Graph2DView& view;
};

// Frees every slot and sets both counts to 0, as a window load does.
void SlotsFreigeben(DiagramData& d);
// The lowest free curve slot, 0 when every slot is taken.
int ErsterFreierSlot(const DiagramData& d);

// The point the curve label of slot n sits on: k is the last point left of fXMax (0 when none), the
// label goes to round(k / 1.2 - 0.03 k n), half to even.
int KurvenLabelPunkt(const std::vector<KurvenPunktRec>& list, float fXMax, int n);

// Takes the lowest free curve slot for `list` and prepares its series; fail = -1 when all 24 are taken
// (after the message box), 0 otherwise.
void GetFreeCurveNumber(Graph2DKontext& k, int16_t& slot, const std::vector<KurvenPunktRec>& list,
                        int16_t& fail);

// Writes points 1..count of `list` into series `serie` of group 1 and shows it, with the auxiliary values
// of the list (SchreibeKurve); outside = -1 when no point lies inside the coordinate range (borders count
// as inside).
void DrawCurve(Graph2DKontext& k, int16_t serie, const std::vector<KurvenPunktRec>& list, int16_t& outside);

// The one place a curve goes into series `serie` of group 1: its points (x, y), shown. A curve slot keeps
// with them what the read-out under the pointer shows on its points: the auxiliary values of `hilfswerte`
// (Z and W of its points 0 to its count, point 0 their kinds), or none when it is empty.
// So a slot never shows what an earlier curve in it held, whichever drawing put the curve there.
void SchreibeKurve(Graph2DKontext& k, int16_t serie, const std::vector<double>& x,
                   const std::vector<double>& y, const std::vector<KurvenPunktRec>& hilfswerte);

// Keeps Z and W of points 0..min(count, 8000) of `list` for slot n.
void SpeichereHilfswerte(CurveStore& store, int n, const std::vector<KurvenPunktRec>& list);

// The count in element 0 of a point list, rounded, never beyond the list's own points.
int ListenAnzahl(const std::vector<KurvenPunktRec>& list);

}  // namespace mixtherm
