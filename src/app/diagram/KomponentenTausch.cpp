#include "app/diagram/KomponentenTausch.h"

#include <algorithm>

#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

void Spiegeln(ChartSeries& s, int bisPunkt, bool auchY) {
    const int n = std::min(bisPunkt, s.Count());
    for (int i = 0; i < n; ++i) {
        s.x[static_cast<size_t>(i)] = 1 - s.x[static_cast<size_t>(i)];
        if (auchY) s.y[static_cast<size_t>(i)] = 1 - s.y[static_cast<size_t>(i)];
    }
}

}  // namespace

bool cmdTausch12_Click(Graph2DKontext& k) {
    DiagramData& d = k.s.diag;
    k.s.ui.shell->UnloadForm("frmGraphCalc");
    const int16_t typ = d.iDiagrammTyp;
    if (VerweigertKomponententausch(typ)) return false;
    const int16_t alt1 = d.iDiagKomp1;
    d.iDiagKomp1 = static_cast<int16_t>(3 - alt1);
    d.iDiagKomp2 = alt1;
    const bool xy = IstGleichgewichtskurve(typ);
    ChartModel& c = k.chart;
    c.Group(1).batch = true;
    for (int n = 1; n <= kKurvenSlots && n <= c.SeriesCount(1); ++n)
        Spiegeln(c.Series(1, n), c.Series(1, n).Count(), xy);
    if (k.s.dist.bThieleMcCabe != kFalse) {
        // Marker Y = 1, Y = 0, p(crit), normal-p, T(crit), melting temperatures, 3-phase point, tangent.
        for (int serie : {27, 28, 30, 37, 29, 31, 36, 38, 39, 32, 35})
            if (serie <= c.SeriesCount(1)) c.Series(1, serie).display = kAnzeigeVersteckt;
        d.bTangente = kFalse;
        if (k.s.ui.shell->IsFormLoaded("frmThieleMcCabe")) k.s.ui.shell->ShowForm("frmThieleMcCabe");
    } else {
        if (c.SeriesCount(1) >= 34) {
            Spiegeln(c.Series(1, 32), 1, false);
            Spiegeln(c.Series(1, 33), 2, false);
            Spiegeln(c.Series(1, 34), 2, false);
        }
        if (d.bTangente != kFalse && c.SeriesCount(1) >= kSerieTangente)
            Spiegeln(c.Series(1, kSerieTangente), 3, false);
    }
    c.Group(1).batch = false;
    c.Group(2).batch = true;
    for (int n = 1; n <= kPunktSets && n <= c.SeriesCount(2); ++n)
        Spiegeln(c.Series(2, n), c.Series(2, n).Count(), xy);
    c.Group(2).batch = false;
    return true;
}

}  // namespace mixtherm
