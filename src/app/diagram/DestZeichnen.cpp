/*
 * Carries two kinds of distillation result into the chart. Drawing the McCabe-Thiele construction
 * empties its old series and gives curve slot 2 back, runs ThieleMcCabeKonstruktion and then
 * copies the series held in s.dist. The flag bKurve2Frei in s.dist decides whether slot 2 is drawn
 * and counted as taken, and the removal reads the same flag. Batch curves go another way:
 * BatchKurvenZeichnen receives an object through which it asks for slots and shows curves.
 */
#include "app/diagram/DestZeichnen.h"

#include "app/diagram/KurvenMenues.h"
#include "app/diagram/ZeichneModellKurven.h"
#include "base/Declare.h"
#include "core/distillation/McCabeThiele.h"

namespace mixtherm {

namespace {

constexpr int kKurve2 = 2;

size_t DestIdx(int n) {
    return static_cast<size_t>(n);
}

// Curve slot 2 given back or taken, keeping the count of taken slots right.
void Kurve2(DiagramData& d, bool frei) {
    // Entries missing from a short list are added as free.
    if (d.aKurveFrei.size() < kKurvenSlots) d.aKurveFrei.resize(kKurvenSlots, kTrue);
    Flag& f = d.aKurveFrei[DestIdx(kKurve2 - 1)];
    // A slot already in the wanted state changes nothing, so giving it back twice lowers nKurven
    // once at most.
    if ((f != kFalse) == frei) return;
    f = frei ? kTrue : kFalse;
    d.nKurven = static_cast<int16_t>(d.nKurven + (frei ? -1 : 1));
}

void Uebertrage(Graph2DKontext& k, int n, const DistillationData::DiagrammSerie& q) {
    ChartSeries& z = k.chart.Series(1, n);
    const int c = static_cast<int>(q.aPunkte.size());
    // The count is set before the copy because the loop writes x and y by index and does not
    // extend them itself.
    k.chart.SetPointCount(1, n, c);
    for (int i = 0; i < c; ++i) {
        z.x[DestIdx(i)] = q.aPunkte[DestIdx(i)].X;
        z.y[DestIdx(i)] = q.aPunkte[DestIdx(i)].Y;
    }
    // An empty series hides its label and keeps its former line style.
    if (c == 0) {
        k.chart.Label(n).visible = false;
        return;
    }
    z.linePattern = q.iLinienMuster;
    z.symbolShape = kSymbolKeins;
    z.lineColor = k.s.diag.iFarbVorwahl;
    z.display = q.bAngezeigt != kFalse ? kAnzeigeSichtbar : kAnzeigeVersteckt;
    ChartLabel& l = k.chart.Label(n);
    l.visible = q.bLabelSichtbar != kFalse;
    if (!l.visible) return;
    l.text = q.sLabel;
    l.attachedToPoint = false;
    l.x = q.fLabelX;
    l.y = q.fLabelY;
    l.anchor = q.iLabelPlatz1;
    l.rotation = q.iLabelPlatz2;
}

}  // namespace

void cmdDest_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    Sanduhr sanduhr(s);
    k.chart.RepaintLockOn();
    for (int n : {27, 28, 29, 30, kKurve2}) k.chart.SetPointCount(1, n, 0);
    // Slot 2 is given back before the construction runs; it is taken again below only if
    // bKurve2Frei then says it is in use.
    Kurve2(s.diag, true);
    ThieleMcCabeKonstruktion(s);
    for (int n : {27, 28, 29, 30, 31, 32, 35}) Uebertrage(k, n, s.dist.aMcCabeSerien[DestIdx(n)]);
    if (s.dist.bKurve2Frei == kFalse) {
        Kurve2(s.diag, false);
        ChartSeries& z = k.chart.Series(1, kKurve2);
        z.linePattern = kLinieMarker;
        k.chart.Label(kKurve2).text.clear();
        int16_t aussen = 0;
        DrawCurve(k, kKurve2, s.exp.aExternPunkte, aussen);
    }
    k.chart.RepaintLockOff();
}

void KonstruktionEntfernen(Graph2DKontext& k) {
    ProgramState& s = k.s;
    k.chart.RepaintLockOn();
    for (int n : {27, 28, 29, 30, 31, 32, 35}) {
        // Resetting the stored series first sends Uebertrage down its empty branch, so state and
        // chart are cleared together.
        s.dist.aMcCabeSerien[DestIdx(n)] = {};
        Uebertrage(k, n, s.dist.aMcCabeSerien[DestIdx(n)]);
    }
    // With the flag true, slot 2 may hold an ordinary curve and is left alone. Setting the flag at
    // the end makes a second call harmless to that slot.
    if (s.dist.bKurve2Frei == kFalse) {
        k.chart.SetPointCount(1, kKurve2, 0);
        k.chart.Label(kKurve2).visible = false;
        Kurve2(s.diag, true);
        s.dist.bKurve2Frei = kTrue;
    }
    k.chart.RepaintLockOff();
}

void GleichgewichtNeu(Graph2DKontext& k) {
    KonstruktionEntfernen(k);
    mnuSubDelKurv_Click(k, 0);
    cmdDraw_Click(k);
}

// The qualified name reaches the free function, which this member hides. A result of 0 means that
// no slot was found, since slots count from 1.
int BatchKurvenImDiagramm::GetFreeCurveNumber(const std::vector<KurvenPunktRec>& punkte) {
    int16_t n = 0, fail = 0;
    ::mixtherm::GetFreeCurveNumber(k_, n, punkte, fail);
    return fail != 0 ? 0 : n;
}

std::vector<int> BatchKurvenImDiagramm::LinienMuster() const {
    std::vector<int> muster;
    const DiagramData& d = k_.s.diag;
    for (int n = 1; n <= kKurvenSlots && DestIdx(n) <= d.aKurveFrei.size(); ++n)
        if (d.aKurveFrei[DestIdx(n - 1)] == kFalse)
            if (const ChartSeries* ser = k_.chart.FindSeries(1, n)) muster.push_back(ser->linePattern);
    return muster;
}

void BatchKurvenImDiagramm::ZeigeKurve(const BatchKurve& kurve) {
    DiagramData& d = k_.s.diag;
    const int n = kurve.n;
    int16_t aussen = 0;
    DrawCurve(k_, static_cast<int16_t>(n), kurve.aPunkte, aussen);
    // The X axis keeps its automatic spacing: per cent and hours alike get numbers along the axis.
    ChartAxis& x = k_.chart.xAxis;
    x.autoSpacing = x.autoTick = x.autoGrid = true;
    // Colour, pattern and label are set after DrawCurve, so the values of the batch curve are the
    // ones that stand.
    ChartSeries& ser = k_.chart.Series(1, n);
    ser.lineColor = ser.symbolColor = kurve.iFarbe;
    ser.linePattern = kurve.iLinienMuster;
    k_.chart.Label(n).text = kurve.sLabel;
    k_.view.KurvenTabZeigen(n);
    k_.chart.SetSeriesLabel(1, n, kurve.sLegende);
    // The info and colour lists are indexed by the slot number itself, unlike aKurveFrei, where
    // slot n is at n - 1.
    d.aKurvenInfo1[DestIdx(n)] = kurve.sInfo1;
    d.aKurvenInfo2[DestIdx(n)] = kurve.sInfo2;
    d.aKurvenFarbe[DestIdx(n)] = kurve.iFarbe;
    k_.view.SetStatusText(1, kurve.sStatus1);
    k_.view.SetStatusText(2, kurve.sInfo2);
    k_.view.SetStatusColor(kurve.iFarbe);
}

void cmdBatchDist_Click(Graph2DKontext& k) {
    BatchKurvenImDiagramm ziel(k);
    k.chart.RepaintLockOn();
    BatchKurvenZeichnen(k.s, ziel);
    k.chart.RepaintLockOff();
}

}  // namespace mixtherm
