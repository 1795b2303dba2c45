#include "ui/distillation/frmDestFenster.h"

#include <QAction>
#include <QObject>

#include "app/distillation/DestMenue.h"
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
    mdi.RegisterFormFactory(QStringLiteral("frmThieleMcCabe"), [&s, &diagramm](mdiNUV& m) -> QWidget* {
        return new frmThieleMcCabe(s, diagramm, &m);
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
