#include <QMdiSubWindow>

#include "app/diagram/Graph2DAufbau.h"
#include "app/diagram/GraphCalcController.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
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

frmGraph2D* Graph2DPort::Fenster() const {
    return qobject_cast<frmGraph2D*>(main_.Form(QStringLiteral("frmGraph2D")));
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
            form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
