#include "app/diagram/KlickAktionen.h"
#include "app/diagram/MausAnzeige.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm {

void frmGraph2D::cmdZoom_Click() {
    HideDesignDialog();
    Chart2D1->RepaintLockOn();
    // The zoom works on axes crossing in their minima, as the origin page tells the user.
    Chart().xAxis.originPlacement = Chart().yAxis.originPlacement = kUrsprungImMinimum;
    if (gestaltung_) gestaltung_->UrsprungImMinimumZeigen();
    Chart2D1->ZoomScharf(true);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::cmdZoomReset_Click() {
    DiagramData& d = s_.diag;
    Chart2D1->ZoomScharf(false);
    // The coordinate page's check: a range whose lower limits are not below the upper ones is refused.
    if (coord_[0] < coord_[1] && coord_[2] < coord_[3]) {
        d.fXMin = coord_[0], d.fXMax = coord_[1], d.fYMin = coord_[2], d.fYMax = coord_[3];
        // As the coordinate page's OK does, the design window closes over the restored range.
        HideDesignDialog();
        ApplyCoordinateRange();
    } else {
        s_.ui.msg->Box("Lower limit must be be smaller than upper limit.", "INPUT ERROR", MsgIcon::Critical,
                       MsgButtons::Ok);
    }
    Chart().xAxis.autoSpacing = Chart().yAxis.autoSpacing = true;
    if (s_.ui.shell->IsFormLoaded("frmThieleMcCabe")) s_.ui.shell->PressButton("frmThieleMcCabe", "cmdCalc");
}

void frmGraph2D::Chart2D1_MouseMove(int /*button*/, int /*shift*/, int x, int y) {
    const MausAnzeige a = auslesung_->Lesen(Chart(), x, y);
    auto setze = [](QLabel* l, const AnzeigeLabel& z) {
        l->setVisible(z.visible);
        ZeigeText(l, ToQ(z.text));
        if (z.back != -1) l->setStyleSheet(Farbstil(z.back));
    };
    setze(lblMausPosNr, a.nr);
    lblMausPosCol->setVisible(a.col.visible);
    if (a.col.back != -1) lblMausPosCol->setStyleSheet(Farbstil(a.col.back));
    setze(lblMausPosX, a.x);
    setze(lblMausPosY, a.y);
    setze(lblMausPosZ, a.z);
    setze(lblMausPosZ1, a.z1);
    if (a.status) {
        SetStatusText(1, a.status1);
        SetStatusText(2, a.status2);
        SetStatusColor(a.statusFarbe);
        ClearStatusColorText();
    }
    static const Qt::CursorShape kZeiger[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::CrossCursor,
                                              Qt::SizeVerCursor};
    Chart2D1->setCursor(kZeiger[static_cast<int>(a.zeiger)]);
}

void frmGraph2D::OnChartMouseButton(int button, int /*shift*/, int x, int y) {
    if (button & 2) {
        const GestaltungsZiel ziel = RechtsklickZiel(Chart(), x, y);
        if (ziel.seite != 0) OeffneGestaltung(ziel.seite, ziel.tab);
        return;
    }
    // While the zoom is armed the left button spans the zoom, never a deletion.
    if ((button & 1) == 0 || Chart2D1->ZoomIstScharf()) return;
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    Linksklick(k, x, y);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::ZoomEnde(int flag) {
    Chart2D1->RepaintLockOn();
    OnChartZoomEnd(s_.diag, Chart(), flag);
    Chart2D1->RepaintLockOff();
    if (gestaltung_) gestaltung_->BereichInBoxen(false, true);
}

}  // namespace mixtherm
