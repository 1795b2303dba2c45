/*
 * Turns a mouse position on the chart into an action by asking the chart for its region or its
 * nearest point. A right click only yields a page and tab, while a left click leads to a deletion.
 * In both, group 1 (curves) is searched before group 2 (point sets). A curve point is removed by
 * rebuilding the curve's whole point list without it and passing that to DrawCurve.
 */
#include "app/diagram/KlickAktionen.h"

#include <string>
#include <vector>

#include "app/diagram/KurvenMenues.h"
#include "app/diagram/PunktSets.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

bool IstKurvenSlot(int serie) {
    return serie >= 1 && serie <= kKurvenSlots;
}

// Point k (from 1) of a series, rounded to single precision as the chart keeps it.
float X(const ChartSeries& s, int k) {
    return static_cast<float>(s.x[static_cast<size_t>(k - 1)]);
}
float Y(const ChartSeries& s, int k) {
    return static_cast<float>(s.y[static_cast<size_t>(k - 1)]);
}

}  // namespace

GestaltungsZiel RechtsklickZiel(const ChartModel& chart, double px, double py) {
    switch (chart.RegionAt(px, py)) {
        case kRegionPlot: {
            // A curve in reach wins even if a measured point is nearer. Group 1 series beyond the
            // curve slots fall through to the point sets. Tabs count from 0, so series 3 gives tab
            // 2.
            const NaechsterPunkt kurve = chart.NearestPoint(px, py, kPickAbstand, 1);
            if (IstKurvenSlot(kurve.series)) return {2, kurve.series - 1};
            const NaechsterPunkt punkt = chart.NearestPoint(px, py, kPickAbstand, 2);
            if (punkt.series == 0) return {1, 5};
            return {3, punkt.series - 1};
        }
        case kRegionLegend:
            return {1, 4};
        case kRegionHeader:
            return {4, 1};
        case kRegionFooter:
            return {4, 2};
        default:
            return {};
    }
}

void Linksklick(Graph2DKontext& k, double px, double py) {
    const NaechsterPunkt kurve = k.chart.NearestPoint(px, py, kPickAbstand, 1);
    if (kurve.series == 0)
        k.view.HideDesignDialog();
    else if (IstKurvenSlot(kurve.series))
        DeleteSingleCurvePoint(k, kurve.series, kurve.point);
    // Searched whatever the first lookup found, so one click can ask both questions, and only
    // after the curve deletion, so it sees the chart as that left it.
    const NaechsterPunkt punkt = k.chart.NearestPoint(px, py, kPickAbstand, 2);
    if (punkt.series == 0)
        k.view.HideDesignDialog();
    else
        DeleteSingleMeasuringPoint(k, punkt.series, punkt.point);
}

void DeleteSingleCurvePoint(Graph2DKontext& k, int serie, int punkt) {
    // The series count is checked before Series() is called, as a slot number may exceed the
    // series present.
    if (punkt < 1 || !IstKurvenSlot(serie) || serie > k.chart.SeriesCount(1)) return;
    const ChartSeries& s = k.chart.Series(1, serie);
    const int m = s.Count();
    if (punkt > m) return;
    const std::string frage =
        "(NOTE: RIGHT-click on a curve point\r\nopens window \"Diagram design - Curve\")"
        "\r\n\r\n\r\npoint X =" +
        StrSingle(X(s, punkt)) + ",  y =" + StrSingle(Y(s, punkt)) + "\r\n Really delete?\r\n\r\n";
    if (k.s.ui.msg->Box(frage, "Delete a curve point", MsgIcon::Question, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return;
    // The curve drawn anew without the point, its auxiliary values with it (their kinds in point 0).
    const CurveStore& store = k.s.diag.aCurveStore;
    std::vector<KurvenPunktRec> liste(static_cast<size_t>(m) + 1);
    for (int i = 0; i <= m; ++i) {
        // Points past the store's capacity get zero auxiliary values instead of an index out of
        // range.
        const bool gespeichert = i < CurveStore::kPunkte;
        liste[static_cast<size_t>(i)] = {i > 0 ? Y(s, i) : 0.0f, i > 0 ? X(s, i) : 0.0f,
                                         gespeichert ? store(serie, i, 0) : 0.0f,
                                         gespeichert ? store(serie, i, 1) : 0.0f};
    }
    // Entry 0 is the header, so the point number is the index itself. With m = 5 and point 2,
    // points 3 to 5 move to 2 to 4 and the header's count becomes 4.
    liste.erase(liste.begin() + punkt);
    liste[0].X = static_cast<float>(m - 1);
    int16_t aussen = 0;
    DrawCurve(k, static_cast<int16_t>(serie), liste, aussen);
}

}  // namespace mixtherm
