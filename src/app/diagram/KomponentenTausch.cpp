#include "app/diagram/KomponentenTausch.h"

#include <algorithm>

#include "app/diagram/Markierungen.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

// What becomes of an ordinate when the components change places.
enum class Ordinate { Bleibt, Gespiegelt, Negiert };

void Spiegeln(ChartSeries& s, int bisPunkt, Ordinate o = Ordinate::Bleibt) {
    const int n = std::min(bisPunkt, s.Count());
    for (int i = 0; i < n; ++i) {
        s.x[static_cast<size_t>(i)] = 1 - s.x[static_cast<size_t>(i)];
        double& y = s.y[static_cast<size_t>(i)];
        if (o == Ordinate::Gespiegelt) y = 1 - y;
        if (o == Ordinate::Negiert) y = -y;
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
    // x-y diagrams mirror both coordinates; ln(f2/f1) becomes ln(f1/f2), so a curve drawn after the
    // swap lies on the mirrored one.
    const Ordinate ordinate = IstGleichgewichtskurve(typ) ? Ordinate::Gespiegelt
                              : IstKonsistenzTyp(typ)     ? Ordinate::Negiert
                                                          : Ordinate::Bleibt;
    ChartModel& c = k.chart;
    c.Group(1).batch = true;
    for (int n = 1; n <= kKurvenSlots && n <= c.SeriesCount(1); ++n)
        Spiegeln(c.Series(1, n), c.Series(1, n).Count(), ordinate);
    if (k.s.dist.bThieleMcCabe != kFalse) {
        // The construction's lines ("Top", "Feed", "Bottom" among them) live in marker series: their
        // delete handlers empty them, hide their texts and disable their delete items.
        for (Marker m : {Marker::Y1, Marker::Y0, Marker::PKrit, Marker::NormalP, Marker::TKrit, Marker::TSL,
                         Marker::DreiPhasen, Marker::Tangente})
            MarkerLoeschen(k, m);
        if (k.s.ui.shell->IsFormLoaded("frmThieleMcCabe")) k.s.ui.shell->ShowForm("frmThieleMcCabe");
    } else {
        if (c.SeriesCount(1) >= 34) {
            Spiegeln(c.Series(1, 32), 1);
            Spiegeln(c.Series(1, 33), 2);
            Spiegeln(c.Series(1, 34), 2);
        }
        if (d.bTangente != kFalse && c.SeriesCount(1) >= kSerieTangente)
            Spiegeln(c.Series(1, kSerieTangente), 3);
    }
    c.Group(1).batch = false;
    c.Group(2).batch = true;
    for (int n = 1; n <= kPunktSets && n <= c.SeriesCount(2); ++n)
        Spiegeln(c.Series(2, n), c.Series(2, n).Count(), ordinate);
    c.Group(2).batch = false;
    return true;
}

}  // namespace mixtherm
