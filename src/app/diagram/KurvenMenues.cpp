/*
 * Carries out the menu commands that remove curves, labels and the legend from the diagram. The
 * free flags and the curve count in DiagramData say which slots are taken, and deleting a curve
 * changes them together with its series and menu entry. Emptying the whole drawing goes through
 * the all-curves case of mnuSubDelKurv_Click before point sets and markers are removed. Curve
 * deletion and label switching run between RepaintLockOn and RepaintLockOff, which have to stay
 * paired.
 */
#include "app/diagram/KurvenMenues.h"

#include "app/diagram/Markierungen.h"
#include "app/diagram/PunktSets.h"

namespace mixtherm {

namespace {

constexpr int kMarkenLabelErster = 26, kMarkenLabelLetzter = 39;
// The series that accompanies curve slot n beyond the markers.
constexpr int kBegleitSerie = 39;

std::string Eintrag(const char* stamm, int n) {
    return stamm + std::to_string(n);
}

// The free flags start at index 0, so slot 1 is element 0, while the colour and status texts of a
// curve are stored at index n itself.
bool SlotFrei(const DiagramData& d, int n) {
    return d.aKurveFrei[static_cast<size_t>(n - 1)] != kFalse;
}

// Empties the series and resets the label, but leaves the free flag and the count to the caller.
// The companion series lies 39 above the slot: slot 1 has series 40, slot 24 has series 63, the
// last of group 1.
void SerieLeeren(ChartModel& c, int n) {
    c.SetPointCount(1, n, 0);
    c.Series(1, n).display = kAnzeigeVersteckt;
    c.Series(1, n + kBegleitSerie).display = kAnzeigeVersteckt;
    c.Label(n).text = std::to_string(n);
}

void EineKurveLoeschen(Graph2DKontext& k, int n) {
    DiagramData& d = k.s.diag;
    // A slot that is free already has nothing to delete; counting it down would break the count.
    if (SlotFrei(d, n)) return;
    --d.nKurven;
    k.view.KurvenTabVerbergen(n);
    if (d.nKurven <= 0) {
        d.nKurven = 0;
        k.view.SetStatusColor(kColorButtonFace);
        k.view.SetStatusText(1, std::string());
        k.view.SetStatusText(2, std::string());
        k.view.HideDesignDialog();
        k.view.SetEnabled("mnuDelKurv", false);
        k.view.SetEnabled("mnuDelLabels", false);
    }
    SerieLeeren(k.chart, n);
    k.view.SetEnabled(Eintrag("mnuSubDelKurv_", n), false);
    d.aKurveFrei[static_cast<size_t>(n - 1)] = kTrue;
    // With no curve left the status bar was cleared above, and there is no slot to search for.
    if (d.nKurven == 0) return;
    // The status bar shows the first curve that is left.
    for (int m = 1; m <= kKurvenSlots; ++m) {
        if (SlotFrei(d, m)) continue;
        k.view.SetStatusColor(d.aKurvenFarbe[static_cast<size_t>(m)]);
        k.view.SetStatusText(1, d.aKurvenInfo1[static_cast<size_t>(m)]);
        k.view.SetStatusText(2, d.aKurvenInfo2[static_cast<size_t>(m)]);
        break;
    }
}

}  // namespace

bool IsLegendEmpty(const ChartModel& chart) {
    std::string alle;
    for (int n = 1; n <= kKurvenSlots; ++n) alle += chart.SeriesLabel(1, n);
    return alle.empty();
}

// The entries are set from the free flags at each opening, so a slot taken since the last time is
// offered without the drawing code having to enable its entry.
void mnuDelete_Oeffnen(Graph2DKontext& k) {
    const DiagramData& d = k.s.diag;
    k.view.HideDesignDialog();
    for (int n = 1; n <= kKurvenSlots; ++n) {
        const bool belegt = !SlotFrei(d, n);
        k.view.SetEnabled(Eintrag("mnuSubDelKurv_", n), belegt);
        if (belegt) k.view.SetEnabled("mnuSubDelKurv_0", true);
    }
}

void mnuSubDelKurv_Click(Graph2DKontext& k, int index) {
    // An index outside 0 to 24 returns before the repaint lock is taken, so the lock stays
    // balanced.
    if (index < 0 || index > kKurvenSlots) return;
    DiagramData& d = k.s.diag;
    ChartModel& c = k.chart;
    c.RepaintLockOn();
    c.Group(1).batch = true;
    if (index > 0) {
        EineKurveLoeschen(k, index);
    } else {
        d.nKurven = 0;
        k.view.SetEnabled("mnuDelKurv", false);
        k.view.SetEnabled("mnuDelLabels", false);
        for (int n = 1; n <= kKurvenSlots; ++n) {
            SerieLeeren(c, n);
            d.aKurveFrei[static_cast<size_t>(n - 1)] = kTrue;
        }
    }
    c.Group(1).batch = false;
    c.RepaintLockOff();
}

void mnuDelTotal_click(Graph2DKontext& k) {
    DiagramData& d = k.s.diag;
    d.bTangente = kFalse;
    mnuSubDelKurv_Click(k, 0);
    mnuSubDelPoints_Click(k, 0);
    for (Marker m : {Marker::Y1, Marker::Y0, Marker::TKrit, Marker::TSL, Marker::NormalP, Marker::PKrit,
                     Marker::DreiPhasen, Marker::Tangente, Marker::Diagonale, Marker::Mischungsluecke})
        MarkerLoeschen(k, m);
    d.nPunktSets = 0;
    // Deleting all curves with index 0 leaves the status texts as they are, so they are cleared
    // here.
    k.view.SetStatusText(1, std::string());
    k.view.SetStatusText(2, std::string());
    k.view.SetVisible("txtFarbeStatusbar1", false);
}

bool mnuAddLegend_Click(Graph2DKontext& k) {
    if (IsLegendEmpty(k.chart)) {
        k.s.ui.msg->Box(
            "No legend texts specified\r\n\r\n=> design curve\r\n=> designing experimental points",
            kTitleError, MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    k.chart.legend.visible = true;
    k.view.SetEnabled("mnuDelLegend", true);
    k.view.SetEnabled("mnuDelLegendZeile", true);
    return true;
}

void mnuDelLegend_Click(Graph2DKontext& k) {
    k.chart.legend.visible = false;
    k.view.SetEnabled("mnuDelLegend", false);
    k.view.SetEnabled("mnuDelLegendZeile", false);
}

void mnuDelLegendZeile_Click(Graph2DKontext& k) {
    k.s.ui.msg->Info("Remark",
                     "How to remove a single line from the legend:\r\n"
                     "1st:  Go to menu 'Designing Exper. points' or 'Designing Curve'\r\n"
                     "2nd: Select number of the set for points or curve\r\n"
                     "3rd:  Erase the legend text \r\n"
                     "      (a legend line without text disappears)");
}

// The two menu entries are kept opposite: with zeigen true the insert entry goes off and the
// delete entry on. Only labels 1 to 24 change, so the marker texts keep their state.
void KurvenLabelsZeigen(Graph2DKontext& k, bool zeigen) {
    k.view.SetEnabled(zeigen ? "mnuAddLabels" : "mnuDelLabels", false);
    k.view.SetEnabled(zeigen ? "mnuDelLabels" : "mnuAddLabels", true);
    k.chart.RepaintLockOn();
    for (int n = 1; n <= kKurvenSlots; ++n) k.chart.Label(n).visible = zeigen;
    k.chart.RepaintLockOff();
}

void mnuDelMarkLabels_Click(Graph2DKontext& k) {
    k.chart.RepaintLockOn();
    for (int n = kMarkenLabelErster; n <= kMarkenLabelLetzter; ++n) k.chart.Label(n).visible = false;
    k.chart.RepaintLockOff();
}

}  // namespace mixtherm
