#include "ui/distillation/frmDestFenster.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>

#include "app/distillation/DestMenue.h"
#include "platform/FensterImBild.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/distillation/frmBatchDist.h"
#include "ui/distillation/frmDistProtokoll.h"
#include "ui/distillation/frmThieleMcCabe.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

void RegisterDistillationForms(mdiNUV& mdi, ProgramState& s) {
    DestDiagramm& diagramm = Graph2DAnschlussVon(mdi, s);
    // The column pressure through the diagram parameter dialog, with its checks for this mode.
    auto tpxInput = [&mdi](ProgramState&) { mdi.ZeigeTpxInput(); };
    // A window of the work area like its diagram, so a click on either brings it forward, placed
    // beside the diagram so the staircase stays in view; its frame has a close box as the diagram's has
    // (the title bar draws one only with the system menu).
    mdi.RegisterFormFactory(QStringLiteral("frmThieleMcCabe"), [&s, &diagramm](mdiNUV& m) -> QWidget* {
        auto* form = new frmThieleMcCabe(s, diagramm);
        QMdiSubWindow* frame = m.MdiArea()->addSubWindow(
            form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(form->windowTitle());
        // As large as its content where there is room; the styles decide that, so polish first.
        Vermessen(form);
        frame->adjustSize();
        frame->move(TwipsToPixels(s.win.iThieleMcCabeLeft), TwipsToPixels(s.win.iThieleMcCabeTop));
        if (QWidget* graph = m.Form(QStringLiteral("frmGraph2D")))
            if (graph->parentWidget()) DanebenStellen(graph->parentWidget(), frame);
        return form;
    });
    mdi.RegisterFormFactory(QStringLiteral("frmBatchDist"), [&s, &diagramm](mdiNUV& m) -> QWidget* {
        return new frmBatchDist(s, diagramm, &m);
    });
    mdi.RegisterFormFactory(QStringLiteral("frmDistProtokoll"), [&s](mdiNUV& m) -> QWidget* {
        QWidget* quelle = m.Form(QStringLiteral("frmThieleMcCabe"));
        if (!quelle) quelle = m.Form(QStringLiteral("frmBatchDist"));
        return new frmDistProtokoll(s, quelle, &m);
    });
    if (auto* a = qobject_cast<QAction*>(mdi.Control(QStringLiteral("mnuThiele"))))
        QObject::connect(a, &QAction::triggered, &mdi,
                         [&s, &diagramm, tpxInput] { mnuThiele_Click(s, diagramm, tpxInput); });
    if (auto* a = qobject_cast<QAction*>(mdi.Control(QStringLiteral("mnuBatchDist"))))
        QObject::connect(a, &QAction::triggered, &mdi,
                         [&s, &diagramm, tpxInput] { mnuBatchDist_Click(s, diagramm, tpxInput); });
}

}  // namespace mixtherm
