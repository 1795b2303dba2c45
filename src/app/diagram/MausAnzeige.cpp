/*
 * Turns a mouse position on the chart into the texts, colours and pointer shape of the read-out
 * row. MausLesen finds the nearest curve point, then the nearest measured point, and otherwise
 * gives a hint on the right click. MausAuslesung wraps it, remembers the pointer position and
 * registers what was read, so that Pruefen can repeat the reading after a redraw and empty a row
 * that no longer holds. OnChartZoomEnd stands apart and carries a finished zoom back into the
 * diagram range.
 */
#include "app/diagram/MausAnzeige.h"

#include <utility>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogLegende.h"

namespace mixtherm {

namespace {

// Leaves nr invisible, and Gelesen relies on that to tell a hint from a reading. A hint that set
// nr would be registered as a value.
void MausHinweis(MausAnzeige& a, const char* x, const char* y, const char* z) {
    a.x = {true, x, kPfirsich};
    a.y = {true, y, kPfirsich};
    a.z = {true, z, kPfirsich};
    a.z1 = {false, "", kPfirsich};
}

// The mask's optional places show the float's own seven digits, not the tail of its double expansion
// (0.3 is "0.3000", not "0.300000012").
std::string XText(float x) {
    // Zero, negative and very small or large abscissas miss this range and are shown in the
    // general form instead of the mask.
    if (x >= 0.0001f && x <= 10000.0f) return FormatMask(Val(GenSingle(x)), "###0.0000#####");
    return GenSingle(x);
}

// The point number k counts from 1, while the series arrays count from 0. The caller must have
// made sure that the series exists, since the result of FindSeries is used directly.
void Kurve(MausAnzeige& a, const DiagramData& d, const ChartModel& c, int s, int k, double tOffset) {
    const ChartSeries& ser = *c.FindSeries(1, s);
    const size_t i = static_cast<size_t>(k - 1);
    const int32_t farbe = d.aKurvenFarbe[static_cast<size_t>(s)];
    a.nr = {true, "C." + std::to_string(s), kHellgelb};
    a.col = {true, "", farbe};
    a.x = {true, " X = " + XText(static_cast<float>(ser.x[i])), kHellgelb};
    a.y = {true, " Y = " + GenSingle(static_cast<float>(ser.y[i])), kHellgelb};
    a.z = {false, "", Rgb(255, 255, 255)};
    a.z1 = {false, "", -1};
    a.zeiger = MausZeiger::Kurve;
    a.status = true;
    a.status1 = d.aKurvenInfo1[static_cast<size_t>(s)];
    a.status2 = d.aKurvenInfo2[static_cast<size_t>(s)];
    a.statusFarbe = farbe;
    // Plane 0 of the curve store feeds z and plane 1 feeds z1. Both were hidden above and appear
    // only if their plane holds something.
    AnzeigeLabel* ziel[2] = {&a.z, &a.z1};
    for (int plane = 0; plane <= 1; ++plane) {
        // Entry 0 of a plane holds the kind of the quantity as a negative code, and the values
        // follow from entry 1 on, which matches the point number. A plane without a negative code
        // keeps its label hidden.
        const float kind = d.aCurveStore(s, 0, plane);
        if (!(kind < 0)) continue;
        // Points beyond the store's reach have no kept values.
        const float v = k < CurveStore::kPunkte ? d.aCurveStore(s, k, plane) : 0.0f;
        // Temperatures are kept in K and shown in the unit of the diagram's other labels.
        const bool celsius = kind == -1 && tOffset != 0;
        *ziel[plane] = {true,
                        celsius ? "  t/\xC2\xB0"
                                  "C = " +
                                      StrSingle(TAnzeigeWert(v, tOffset))
                                : HilfswertPrefix(kind) + StrSingle(v),
                        kHellcyan};
    }
}

}  // namespace

namespace {
// What a row shows of values, in words that tell one reading from another; empty for a hint.
std::string Gelesen(const MausAnzeige& a) {
    if (!a.nr.visible) return {};
    std::string t;
    for (const AnzeigeLabel* l : {&a.nr, &a.x, &a.y, &a.z, &a.z1})
        if (l->visible) t += l->text + "|";
    return t;
}
}  // namespace

MausAuslesung::MausAuslesung(ProgramState& s, std::function<void()> leeren)
    : s_(s), leeren_(std::move(leeren)) {}

Ergebnisart MausAuslesung::Art() {
    // Not the basis of a calculation: the row reads what the chart holds, which keeps the curves of the
    // models they were drawn under; only the units they are shown in and the components' order are read
    // beside them.
    return {"value under the pointer",
            "frmGraph2D",
            "Chart2D1",
            {},
            {},
            {"opt.dTAnzeigeOffset", "opt.iKonzEinheit", "diag.iDiagKomp1", "diag.iDiagKomp2"}};
}

MausAnzeige MausAuslesung::Lesen(const ChartModel& c, double px, double py) {
    // The position is kept even when only a hint is shown, since Pruefen reads again at this
    // place.
    px_ = px, py_ = py;
    const MausAnzeige a = MausLesen(s_.diag, c, px, py, s_.opt.dTAnzeigeOffset);
    const std::string gelesen = Gelesen(a);
    // Over a hint or an empty region the earlier reading is discarded, so a later change cannot
    // report a value that is no longer in the row.
    if (gelesen.empty()) {
        if (wert_) wert_->Verwerfen();
        return a;
    }
    if (!wert_) {
        wert_ = std::make_unique<Ergebnis>(s_, Art());
        // The callback holds this object's address, which is why the class cannot be copied.
        wert_->beiVeraltet = [this] { Veraltet(); };
    }
    wert_->Berechnet(gelesen);
    return a;
}

void MausAuslesung::Pruefen(const ChartModel& c) {
    if (!wert_ || !wert_->Vorhanden()) return;
    // The reading is repeated at the last pointer position and compared as text. If the curve is
    // gone, the text is empty or belongs to another point, and the row is cleared.
    if (wert_->Abgleichen(Gelesen(MausLesen(s_.diag, c, px_, py_, s_.opt.dTAnzeigeOffset)))) Veraltet();
}

void MausAuslesung::Veraltet() {
    if (leeren_) leeren_();
}

void OnChartZoomEnd(DiagramData& d, ChartModel& c, int flag) {
    // Only an odd flag stands for an applied zoom; otherwise the diagram range stays as it is.
    if ((flag & 1) == 0) return;
    d.fXMin = static_cast<float>(c.xAxis.min);
    d.fXMax = static_cast<float>(c.xAxis.max);
    d.fYMin = static_cast<float>(c.yAxis.min);
    d.fYMax = static_cast<float>(c.yAxis.max);
    // An axis class such as "Tx" ends in x. A zoom from -0.05 to 0.4 then becomes 0 to 0.4, in the
    // diagram data and on the chart axis alike.
    if (!d.sAchsenKlasse.empty() && d.sAchsenKlasse.back() == 'x') {
        if (d.fXMin < 0) d.fXMin = 0, c.xAxis.min = 0;
        if (d.fXMax > 1) d.fXMax = 1, c.xAxis.max = 1;
    }
}

// Exact comparison works because the codes are small whole numbers, which a float holds without
// rounding. An unknown code gives no prefix.
std::string HilfswertPrefix(float kind) {
    if (kind == -1) return "  T/K = ";
    if (kind == -2) return " p/kPa= ";
    if (kind == -3) return "  v = ";
    if (kind == -4) return " y(V) = ";
    if (kind == -5) return " x(2) = ";
    return "";
}

MausAnzeige MausLesen(const DiagramData& d, const ChartModel& c, double px, double py, double tOffset) {
    MausAnzeige a;
    const int region = c.RegionAt(px, py);
    if (region == kRegionPlot) {
        const NaechsterPunkt p = c.NearestPoint(px, py, kPickAbstand, 1);
        // Series above 24 in this group are marker lines, which give no curve reading; the search
        // then goes on to the measured points. The number is tested before the lookup, so the
        // lookup never runs without a series.
        if (p.series >= 1 && p.series <= 24 &&
            c.FindSeries(1, p.series)->y[static_cast<size_t>(p.point - 1)] != kFehlenderPunkt) {
            Kurve(a, d, c, p.series, p.point, tOffset);
            return a;
        }
        const NaechsterPunkt q = c.NearestPoint(px, py, kPickAbstand, 2);
        const ChartSeries* m = q.series >= 1 ? c.FindSeries(2, q.series) : nullptr;
        if (!m || m->y[static_cast<size_t>(q.point - 1)] == kFehlenderPunkt) {
            MausHinweis(a, "  Right click =>", "       Diagram", " Design");
            return a;
        }
        const size_t i = static_cast<size_t>(q.point - 1);
        a.nr = {true, "P." + std::to_string(q.series), kHellgelb};
        // A set without a stored colour shows 0 instead of reading past the end of the list.
        a.col = {true, "",
                 q.series < static_cast<int>(d.aPunktSetFarbe.size())
                     ? d.aPunktSetFarbe[static_cast<size_t>(q.series)]
                     : 0};
        a.x = {true, " X = " + FormatMask(static_cast<float>(m->x[i]), "###0.0000"), kHellgelb};
        a.y = {true, " Y = " + GenSingle(static_cast<float>(m->y[i])), kHellgelb};
        a.z = {false, "", Rgb(255, 255, 255)};
        a.zeiger = MausZeiger::Punkt;
        return a;
    }
    if (region == kRegionHeader || region == kRegionFooter) {
        MausHinweis(a, "  Right click =>", "  Edit Text", " Move text ");
        a.zeiger = MausZeiger::NordSued;
    } else if (region == kRegionLegend) {
        MausHinweis(a, "  Right click =>", " Edit Legend", " Move Legend");
        a.zeiger = MausZeiger::NordSued;
    }
    return a;
}

}  // namespace mixtherm
