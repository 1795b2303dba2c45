/*
 * Hands out curve slots and moves point lists into the chart. A list carries its count in the X of
 * element 0, so its points start at element 1, and ListenAnzahl turns that header into a usable
 * count. GetFreeCurveNumber reserves a slot and sizes its series, while DrawCurve fills a series
 * with the points through SchreibeKurve, which also updates the curve store for series that are
 * curve slots.
 */
#include "app/diagram/KurvenSlots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mixtherm {

int ErsterFreierSlot(const DiagramData& d) {
    for (int n = 1; n <= kKurvenSlots; ++n)
        if (d.aKurveFrei[static_cast<size_t>(n - 1)] != kFalse) return n;
    return 0;
}

void SlotsFreigeben(DiagramData& d) {
    d.aKurveFrei.assign(kKurvenSlots, kTrue);
    d.aPunktSetFrei.assign(kPunktSets, kTrue);
    d.nKurven = 0;
    d.nPunktSets = 0;
}

int ListenAnzahl(const std::vector<KurvenPunktRec>& list) {
    // An empty list or a count that is not finite gives 0. Past this check size() - 1 cannot go
    // below zero.
    if (list.empty() || !std::isfinite(list[0].X)) return 0;
    // The header is outside input for the series: never read past the list's own points.
    const long c = std::lround(list[0].X);
    // A header of 10 in a list of 5 elements gives 4, and a negative header gives 0.
    return static_cast<int>(std::clamp<long>(c, 0, static_cast<long>(list.size()) - 1));
}

// With k = 100, slot 2 gives 83.33 - 6 = 77.33, so point 77, and slot 24 gives 83.33 - 72 = 11.33,
// so point 11. Higher slots thus carry their labels nearer the start, which spreads the labels of
// similar curves.
int KurvenLabelPunkt(const std::vector<KurvenPunktRec>& list, float fXMax, int n) {
    int k = 0;
    for (int i = ListenAnzahl(list); i >= 1; --i)
        if (list[static_cast<size_t>(i)].X < fXMax) {
            k = i;
            break;
        }
    int punkt = static_cast<int>(std::nearbyint(k / 1.2 - 0.03 * k * n));  // the default rounding is to even
    // A label on the break between two stretches of a curve would have no place: it takes the point before.
    while (punkt > 1 && punkt <= ListenAnzahl(list) &&
           IstSerienBruch(list[static_cast<size_t>(punkt)].X, list[static_cast<size_t>(punkt)].Y))
        --punkt;
    return punkt;
}

void GetFreeCurveNumber(Graph2DKontext& k, int16_t& slot, const std::vector<KurvenPunktRec>& list,
                        int16_t& fail) {
    DiagramData& d = k.s.diag;
    fail = 0;
    ++d.nKurven;
    // The count goes up before this check, so a 25th curve has to set it back to 24; slot then
    // keeps the caller's value.
    if (d.nKurven > kKurvenSlots) {
        d.nKurven = kKurvenSlots;
        fail = -1;
        k.s.ui.msg->Box("Maximum  24 curves possible\r\nDelete existing curves", kTitleWarning,
                        MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    const int n = ErsterFreierSlot(d);
    if (n == 0) return;  // a slot taken without counting: the caller's slot stays
    slot = static_cast<int16_t>(n);
    d.iAktKurve = slot;
    k.chart.SetSeriesLabel(1, n, std::to_string(n));
    k.chart.SetPointCount(1, n, ListenAnzahl(list));
    d.aKurveFrei[static_cast<size_t>(n - 1)] = kFalse;
    ChartSeries& ser = k.chart.Series(1, n);
    ser.lineColor = ser.symbolColor = d.iFarbVorwahl;
    d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
    k.view.SetEnabled("mnuDelKurv", true);
    k.view.SetEnabled("mnuSubDelKurv_0", true);
    ChartLabel& l = k.chart.Label(n);
    l.attachedToPoint = true;
    l.series = n;
    l.point = KurvenLabelPunkt(list, d.fXMax, n);
}

void DrawCurve(Graph2DKontext& k, int16_t serie, const std::vector<KurvenPunktRec>& list, int16_t& outside) {
    const DiagramData& d = k.s.diag;
    outside = -1;
    if (serie < 1 || serie > kGruppe1Serien) return;
    const int c = ListenAnzahl(list);
    std::vector<double> x(static_cast<size_t>(c)), y(static_cast<size_t>(c));
    for (int i = 1; i <= c; ++i) {
        const KurvenPunktRec& p = list[static_cast<size_t>(i)];
        x[static_cast<size_t>(i - 1)] = p.X;
        y[static_cast<size_t>(i - 1)] = p.Y;
        // One point inside is enough: after it outside is 0 and the range is not tested again.
        if (outside == -1 && p.Y >= d.fYMin && p.Y <= d.fYMax && p.X >= d.fXMin && p.X <= d.fXMax)
            outside = 0;
    }
    SchreibeKurve(k, serie, x, y, list);
    k.chart.Label(serie).visible = true;
}

void SchreibeKurve(Graph2DKontext& k, int16_t serie, const std::vector<double>& x,
                   const std::vector<double>& y, const std::vector<KurvenPunktRec>& hilfswerte) {
    if (serie < 1 || serie > kGruppe1Serien) return;
    ChartGroup& g = k.chart.Group(1);
    g.batch = true;
    ChartSeries& ser = k.chart.Series(1, serie);
    ser.display = kAnzeigeSichtbar;
    // Vectors of different length are cut to the shorter one, so x and y stay paired.
    const size_t c = std::min(x.size(), y.size());
    ser.x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(c));
    ser.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(c));
    g.batch = false;
    // Series above 24 are not curve slots and keep no auxiliary values.
    if (serie > kKurvenSlots) return;
    CurveStore& store = k.s.diag.aCurveStore;
    if (!hilfswerte.empty()) {
        SpeichereHilfswerte(store, serie, hilfswerte);
        return;
    }
    // A curve without a list of its own has no values to show: only the kinds of an earlier curve go (a
    // slot never written stays unwritten, and small to copy).
    const CurveStore& lesen = store;
    for (int plane = 0; plane <= 1; ++plane)
        if (lesen(serie, 0, plane) != 0) store(serie, 0, plane) = 0;
}

// The list must have its element 0, which is read even when the count is 0; SchreibeKurve ensures
// this by testing for an empty list first.
void SpeichereHilfswerte(CurveStore& store, int n, const std::vector<KurvenPunktRec>& list) {
    if (n < 1 || n >= CurveStore::kSlots) return;
    const int last = std::min(ListenAnzahl(list), CurveStore::kPunkte - 1);
    for (int i = 0; i <= last; ++i) {
        store(n, i, 0) = list[static_cast<size_t>(i)].Z;
        store(n, i, 1) = list[static_cast<size_t>(i)].W;
    }
}

}  // namespace mixtherm
