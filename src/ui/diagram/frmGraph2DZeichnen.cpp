#include "app/diagram/Graph2DAufbau.h"
#include "app/diagram/ZeichneModellKurven.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm {

void frmGraph2D::cmdDraw_Click() {
    // One diagram shows one set of units: curves are added only in the units of those drawn.
    if (!einheiten_->VorDemZeichnen()) return;
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    einheiten_->Zeichnen([&k] { ::mixtherm::cmdDraw_Click(k); });
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::ApplyCoordinateRange() {
    Chart2D1->RepaintLockOn();
    KoordinatenBereichSetzen(s_.diag, Chart());
    Chart2D1->RepaintLockOff();
    // The tab "Coord. range" shows the range in force, so that its "Apply" never brings back an old one.
    if (gestaltung_) gestaltung_->BereichInBoxen(false, true);
}

void frmGraph2D::SetFooterKompNames() {
    if (FussMitKomponenten(s_, Chart())) Chart2D1->update();
}

}  // namespace mixtherm
