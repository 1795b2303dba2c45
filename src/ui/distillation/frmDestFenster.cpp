#include "ui/distillation/frmDestFenster.h"

#include <QAction>
#include <QObject>

#include "app/distillation/DestMenue.h"
#include "ui/distillation/frmBatchDist.h"
#include "ui/distillation/frmDistProtokoll.h"
#include "ui/distillation/frmThieleMcCabe.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// Owns the diagram stand-in for as long as the main window lives.
class DiagrammHalter : public QObject {
  public:
    DiagrammHalter(ProgramState& s, QObject* parent) : QObject(parent), ablage(s) {}
    DiagrammAblage ablage;
};

}  // namespace

void RegisterDistillationForms(mdiNUV& mdi, ProgramState& s) {
    auto* halter = new DiagrammHalter(s, &mdi);
    DiagrammAblage& diagramm = halter->ablage;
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
                         [&s, &diagramm] { mnuThiele_Click(s, diagramm, TpxInputErsatz); });
    if (auto* a = qobject_cast<QAction*>(mdi.Control(QStringLiteral("mnuBatchDist"))))
        QObject::connect(a, &QAction::triggered, &mdi,
                         [&s, &diagramm] { mnuBatchDist_Click(s, diagramm, TpxInputErsatz); });
}

}  // namespace mixtherm
