#include "platform/FeldVerweigert.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace mixtherm {

namespace {

void AllesMarkieren(QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(box)) {
        s->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit()) {
        c->lineEdit()->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        p->selectAll();
    } else if (auto* t = qobject_cast<QTextEdit*>(box)) {
        t->selectAll();
    }
}

void InsFeld(QWidget* box) {
    if (!box->isVisible()) return;
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w); frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
    QWidget* fenster = box->window();
    fenster->raise();
    fenster->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    AllesMarkieren(box);
}

}  // namespace

void ZurueckInsFeld(QWidget* box) {
    if (!box) return;
    InsFeld(box);
    QPointer<QWidget> feld(box);
    QTimer::singleShot(0, box, [feld] {
        if (feld && (QApplication::focusWidget() != feld || !feld->window()->isActiveWindow())) InsFeld(feld);
    });
}

void FeldVerweigert(QWidget* box, Messages& msg, const std::string& text, const std::string& title) {
    msg.Box(text, title, MsgIcon::Critical, MsgButtons::Ok);
    ZurueckInsFeld(box);
}

}  // namespace mixtherm
