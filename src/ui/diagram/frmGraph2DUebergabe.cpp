#include <QMdiSubWindow>

#include "app/diagram/Graph2DAufbau.h"
#include "app/diagram/GraphCalcController.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraphCalc.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// Another condition for the next curves: they are added to those already drawn.
void frmGraph2D::cmdZInput_Click() {
    if (!haupt_) return;
    haupt_->ZeigeTpxInput();
    if (s_.diag.bTpxInputCancel != kFalse) return;
    ParameterKnopfTitel();
    EnergieFaktorSetzen(s_);
    if (s_.diag.bDrawCurveNow != kFalse) cmdDraw_Click();
}

void frmGraph2D::cmdGraphCalc_Click() {
    GraphCalcPhiPhiWarnung(s_);
    s_.ui.shell->ShowForm("frmGraphCalc");
}

void frmGraph2D::mnuTangente_Click() {
    s_.ui.shell->ShowForm("frmGraphCalc");
    if (haupt_) haupt_->GraphCalcAlsTangentenRechner();
}

TangentLink frmGraph2D::TangentenLink(bool wantTangent) {
    return {wantTangent, [this] { cmdTangente->click(); }};
}

frmGraph2D* DiagrammFenster(const mdiNUV& main) {
    return qobject_cast<frmGraph2D*>(main.Form(QStringLiteral("frmGraph2D")));
}

frmGraph2D* Graph2DPort::Fenster() const {
    return DiagrammFenster(main_);
}

bool Graph2DPort::IsLoaded() const {
    return Fenster() != nullptr;
}

void Graph2DPort::Unload() {
    main_.UnloadForm("frmGraph2D");
}

void Graph2DPort::Show() {
    main_.ShowForm("frmGraph2D");
}

void Graph2DPort::PressDraw() {
    if (frmGraph2D* f = Fenster()) f->cmdDraw->click();
}

void Graph2DPort::MouseMoveAtOrigin() {
    if (frmGraph2D* f = Fenster()) f->Chart2D1_MouseMove(0, 0, 0, 0);
}

void Graph2DPort::SetStatusColorBoxButtonFace() {
    if (frmGraph2D* f = Fenster()) f->SetStatusColor(kColorButtonFace);
}

void RegisterDiagramForms(mdiNUV& w, ProgramState& s) {
    RegisterGraphCalcForm(w, s);
    RegisterTpxInputForm(w, s);
    w.RegisterFormFactory(QStringLiteral("frmGraph2D"), [&s](mdiNUV& main) -> QWidget* {
        const WindowPositions& p = s.win;
        const bool b = s.diag.iGraph2DRechteck != 0;
        auto* form = new frmGraph2D(s, &main);
        QMdiSubWindow* frame = main.MdiArea()->addSubWindow(
            form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(form->windowTitle());
        frame->setGeometry(TwipsToPixels(b ? p.iGraph2DEditorLeft : p.iGraph2DLeft),
                           TwipsToPixels(b ? p.iGraph2DEditorTop : p.iGraph2DTop),
                           TwipsToPixels(b ? p.iGraph2DEditorWidth : p.iGraph2DWidth),
                           TwipsToPixels(b ? p.iGraph2DEditorHeight : p.iGraph2DHeight));
        return form;
    });
}

void OpenDiagramFromMenu(mdiNUV& w, ProgramState& s, int16_t iTyp) {
    Graph2DPort port(w);
    s.diag.iDiagrammTyp = iTyp;
    OpenDiagram(s, iTyp, port);
}

}  // namespace mixtherm

namespace mixtherm {

Graph2DAnschluss::Graph2DAnschluss(mdiNUV& main, ProgramState& s) : QObject(&main), main_(main), s_(s) {
    setObjectName(QStringLiteral("Graph2DAnschluss"));
}

Graph2DAnschluss& Graph2DAnschlussVon(mdiNUV& main, ProgramState& s) {
    if (auto* a =
            main.findChild<Graph2DAnschluss*>(QStringLiteral("Graph2DAnschluss"), Qt::FindDirectChildrenOnly))
        return *a;
    return *new Graph2DAnschluss(main, s);
}

frmGraph2D* Graph2DAnschluss::Fenster() const {
    return DiagrammFenster(main_);
}

bool Graph2DAnschluss::IsLoaded() const {
    return Fenster() != nullptr;
}

void Graph2DAnschluss::cmdExternPoints_Click() {
    letzterSet_ = 0;
    frmGraph2D* f = Fenster();
    if (!f) return;
    const int16_t vorher = s_.diag.nPunktSets;
    f->cmdExternPoints->click();
    if (s_.diag.nPunktSets > vorher) letzterSet_ = s_.diag.iAktPunktSet;
}

void Graph2DAnschluss::cmdExternKurve_Click() {
    if (frmGraph2D* f = Fenster()) f->cmdExternKurve->click();
}

void Graph2DAnschluss::SetFocus() {
    if (frmGraph2D* f = Fenster()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            main_.MdiArea()->setActiveSubWindow(frame);
        f->setFocus();
    }
}

frmGraph2D* Graph2DAnschluss::LadeFuerEditor() {
    main_.ShowForm("frmGraph2D");
    frmGraph2D* f = Fenster();
    if (!f) return nullptr;
    f->cmdDraw->hide();
    f->cmdDraw->setEnabled(false);
    f->cmdFarbe->show();
    f->cmdFarbVorwahl->show();
    f->cmdZInput->hide();
    f->cmdGraphCalc->hide();
    f->Chart().footer.text.clear();
    return f;
}

void Graph2DAnschluss::LadeFuerXYEditor() {
    if (frmGraph2D* f = LadeFuerEditor()) {
        f->panel1->clear();
        f->panel2->clear();
        f->StatusBar1->hide();
        f->lblMausPosZ->hide();
        f->lblMausPosZ1->hide();
    }
}

void Graph2DAnschluss::LadeFuerTpxEditor() {
    if (frmGraph2D* f = LadeFuerEditor()) {
        f->StatusBar1->hide();
        f->mnuSubDelPoints_Click(0);
        f->lblMausPosZ->show();
        f->lblMausPosZ1->show();
        f->unsetCursor();
    }
}

int Graph2DAnschluss::iAktPunktSet() const {
    return Fenster() ? letzterSet_ : 0;
}

void Graph2DAnschluss::SetPunktSetSymbolFarbe(int set, int32_t rgb) {
    if (frmGraph2D* f = Fenster(); f && set >= 1 && set <= kPunktSets) {
        f->Chart().Series(2, set).symbolColor = rgb;
        f->Chart2D1->update();
    }
}

void Graph2DAnschluss::SetPunktFarbe(int set, int32_t rgb, bool merken) {
    frmGraph2D* f = Fenster();
    if (!f || set < 1 || set > kPunktSets) return;
    if (f->Gestaltung()) f->Gestaltung()->PunktFarbknopf(set, rgb);
    if (merken) s_.diag.aPunktSetFarbe[static_cast<size_t>(set)] = rgb;
}

void Graph2DAnschluss::SetLegendePunkte(int set, const std::string& text) {
    if (frmGraph2D* f = Fenster()) {
        f->Chart().SetSeriesLabel(2, set, text);
        f->Chart2D1->update();
    }
}

void Graph2DAnschluss::ZeigePunktAnzahl(int set) {
    frmGraph2D* f = Fenster();
    if (!f || set < 1 || set > kPunktSets) return;
    if (f->Gestaltung()) f->Gestaltung()->PunktAnzahlZeigen(set);
}

void Graph2DAnschluss::Schliessen() {
    main_.UnloadForm("frmGraph2D");
}

void Graph2DAnschluss::Oeffnen(int16_t& iTyp) {
    Graph2DPort port(main_);
    ::mixtherm::OpenDiagram(s_, iTyp, port);
}

void Graph2DAnschluss::mnuMarky0_Click() {
    if (frmGraph2D* f = Fenster()) f->mnuMarky0_Click();
}

void Graph2DAnschluss::Marky_Konsistenz() {
    if (frmGraph2D* f = Fenster()) f->Marky_Konsistenz();
}

void Graph2DAnschluss::VerbergeMausZ() {
    if (frmGraph2D* f = Fenster()) {
        f->lblMausPosZ->hide();
        f->lblMausPosZ1->hide();
    }
}

void Graph2DAnschluss::OpenDiagram(int16_t iTyp) {
    s_.diag.iDiagrammTyp = iTyp;
    Graph2DPort port(main_);
    ::mixtherm::OpenDiagram(s_, iTyp, port);
}

void Graph2DAnschluss::cmdDest() {
    if (frmGraph2D* f = Fenster()) f->cmdDest->click();
}

void Graph2DAnschluss::KonstruktionEntfernen() {
    if (frmGraph2D* f = Fenster()) f->KonstruktionEntfernen();
}

void Graph2DAnschluss::GleichgewichtNeu() {
    if (frmGraph2D* f = Fenster()) f->GleichgewichtNeu();
}

void Graph2DAnschluss::cmdTausch12() {
    if (frmGraph2D* f = Fenster()) f->cmdTausch12->click();
}

void Graph2DAnschluss::cmdBatchDist() {
    if (frmGraph2D* f = Fenster()) f->cmdBatchDist->click();
}

void Graph2DAnschluss::Unload() {
    main_.UnloadForm("frmGraph2D");
}

}  // namespace mixtherm
