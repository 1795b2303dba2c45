/*
 * Holds the diagram's type, curve slots and status texts in memory. cmdBatchDist passes the object
 * itself as the drawing target, so BatchKurvenZeichnen calls back into GetFreeCurveNumber and then
 * ZeigeKurve for each curve. Slots count from 1, matching their index in aKurven.
 */
#include "app/distillation/DestDiagramm.h"

#include <utility>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/distillation/McCabeThiele.h"

namespace mixtherm {

void DiagrammAblage::OpenDiagram(int16_t iTyp) {
    s_.diag.iDiagrammTyp = iTyp;
    if (IstBatchTyp(iTyp)) {
        s_.diag.sAchsenKlasse = "BB";
        s_.diag.iIsoModus = 2;
    }
    geladen = true;
}

void DiagrammAblage::cmdDest() {
    ThieleMcCabeKonstruktion(s_);
}

void DiagrammAblage::cmdTausch12() {
    const int16_t alt = s_.diag.iDiagKomp1;
    // Maps 1 to 2 and 2 to 1, which holds only for a binary pair.
    s_.diag.iDiagKomp1 = static_cast<int16_t>(3 - alt);
    s_.diag.iDiagKomp2 = alt;
    if (s_.dist.bThieleMcCabe == kFalse) return;
    for (int n : {27, 28, 29, 30, 31, 32, 35})
        if (static_cast<size_t>(n) < s_.dist.aMcCabeSerien.size())
            s_.dist.aMcCabeSerien[static_cast<size_t>(n)] = {};
}

void DiagrammAblage::cmdBatchDist() {
    BatchKurvenZeichnen(s_, *this);
}

void DiagrammAblage::Unload() {
    geladen = false;
    aKurven.assign(kKurven + 1, BatchKurve{});
}

int DiagrammAblage::GetFreeCurveNumber(const std::vector<KurvenPunktRec>&) {
    for (int n = 1; n <= kKurven; ++n)
        if (aKurven[static_cast<size_t>(n)].n == 0) {
            // Claims the slot at once, before ZeigeKurve fills it, so another request cannot
            // receive the same number.
            aKurven[static_cast<size_t>(n)].n = n;
            return n;
        }
    MeldeKurvenVoll(s_);
    return 0;
}

void DiagrammAblage::ZeigeKurve(const BatchKurve& kurve) {
    aKurven[static_cast<size_t>(kurve.n)] = kurve;
    sStatus1 = kurve.sStatus1;
    sStatus2 = kurve.sInfo2;
    iStatusFarbe = kurve.iFarbe;
}

}  // namespace mixtherm
