/*
 * Gives the legend, label and curve entries, the two colour buttons and the mouse press on the
 * chart their handlers. The handlers that work on the diagram build a fresh context from the
 * program state, the chart and this window, and pass it to free functions that do the work. Where
 * several chart changes may follow one another, the repaint lock encloses the call. The remaining
 * handlers open the coordinate page, the colour dialog or the X-Y editor.
 */
#include <QColorDialog>

#include "app/diagram/KonnodeBinodale.h"
#include "app/diagram/KurvenMenues.h"
#include "platform/Farbfeld.h"
#include "platform/Fensterstapel.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm {

// BuildMenus calls this after its entries are made. Entries are found by name, and Aktion creates
// one it doesn't know, so a misspelt name here raises no error but connects an action that is in
// no menu.
void frmGraph2D::KurvenMenuesVerbinden() {
    auto an = [this](const char* name, auto handler) {
        connect(Aktion(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    an("mnuCoord", [this] { mnuCoord_Click(); });
    an("mnuAddLegend", [this] { mnuAddLegend_Click(); });
    an("mnuAddLabels", [this] { mnuAddLabels_Click(); });
    an("mnuManuXY", [this] { mnuManuXY_Click(); });
    an("mnuAddLLBinodale", [this] { mnuAddLLBinodale_Click(); });
    an("mnuDelTotal", [this] { mnuDelTotal_click(); });
    an("mnuDelMarkLabels", [this] { mnuDelMarkLabels_Click(); });
    an("mnuDelLegendZeile", [this] { mnuDelLegendZeile_Click(); });
    an("mnuDelLegend", [this] { mnuDelLegend_Click(); });
    an("mnuDelLabels", [this] { mnuDelLabels_Click(); });
    // Entry 0 is "all"; entry n from 1 on stands for curve n, so the loop runs to kKurvenSlots
    // inclusive.
    for (int n = 0; n <= kKurvenSlots; ++n)
        connect(Aktion(QStringLiteral("mnuSubDelKurv_%1").arg(n)), &QAction::triggered, this,
                [this, n] { mnuSubDelKurv_Click(n); });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] { cmdFarbe_Click(); });
    connect(cmdFarbVorwahl, &QPushButton::clicked, this, [this] { cmdFarbe_Click(); });
    connect(Chart2D1, &Chart2D::chartMouseDown, this, &frmGraph2D::OnChartMouseButton);
}

// Part of Graph2DView, so code that holds just the context can close the design page too.
void frmGraph2D::HideDesignDialog() {
    if (gestaltung_) gestaltung_->FormGST_Hide(true);
}

void frmGraph2D::cmdFarbe_Click() {
    DiagramData& d = s_.diag;
    QColorDialog dlg(FarbeAusBGR(d.iFarbVorwahl));
    DialogVorDemNutzer(&dlg, this);
    dlg.setObjectName(QStringLiteral("CommonDialog1"));
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (dlg.exec() == QDialog::Accepted) {
        const QColor c = dlg.selectedColor();
        d.iFarbVorwahl = Rgb(c.red(), c.green(), c.blue());
    }
    // Also reached after a cancel: the preselected colour is then unchanged, and the swatch is
    // painted with it again.
    cmdFarbVorwahl->setStyleSheet(FarbfeldStil(d.iFarbVorwahl));
    SetStatusColor(kColorButtonFace);
}

void frmGraph2D::mnuCoord_Click() {
    const DiagramData& d = s_.diag;
    HideDesignDialog();
    // The range in force becomes the one the zoom reset returns to, before anything is edited.
    // With fXMin 0.2 and fXMax 0.4 at this moment, a reset restores 0.2 to 0.4 until another range
    // is stored in coord_.
    coord_[0] = d.fXMin, coord_[1] = d.fXMax, coord_[2] = d.fYMin, coord_[3] = d.fYMax;
    OeffneGestaltung(6);
}

// Runs each time the Delete menu is about to open, not on the choice of an entry.
void frmGraph2D::mnuDelete_Click() {
    Graph2DKontext k = Kontext();
    mnuDelete_Oeffnen(k);
}

// The member hides the free function of the same name, hence the leading :: in the call; the same
// holds for the handlers below that are written this way.
void frmGraph2D::mnuSubDelKurv_Click(int index) {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuSubDelKurv_Click(k, index);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuDelTotal_click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuDelTotal_click(k);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuAddLegend_Click() {
    Graph2DKontext k = Kontext();
    // The result tells whether the chart needs a repaint; on false nothing is drawn anew.
    if (::mixtherm::mnuAddLegend_Click(k)) Chart2D1->update();
}

void frmGraph2D::mnuDelLegend_Click() {
    Graph2DKontext k = Kontext();
    ::mixtherm::mnuDelLegend_Click(k);
    Chart2D1->update();
}

void frmGraph2D::mnuDelLegendZeile_Click() {
    Graph2DKontext k = Kontext();
    ::mixtherm::mnuDelLegendZeile_Click(k);
}

void frmGraph2D::mnuAddLabels_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    // One function serves both entries: true shows the curve labels, false takes them away.
    KurvenLabelsZeigen(k, true);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuDelLabels_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    KurvenLabelsZeigen(k, false);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuDelMarkLabels_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuDelMarkLabels_Click(k);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuManuXY_Click() {
    // The editor always opens in its initial state.
    s_.ui.shell->UnloadForm("frmXYEdit");
    s_.ui.shell->ShowForm("frmXYEdit");
}

void frmGraph2D::mnuAddLLBinodale_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuAddLLBinodale_Click(k);
    Chart2D1->RepaintLockOff();
}

}  // namespace mixtherm
