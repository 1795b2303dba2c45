#include "ui/shell/FensterEntlader.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/Anwendung.h"

namespace mixtherm {

FensterEntlader::FensterEntlader(std::function<void(QWidget*)> abmelden, QObject* parent)
    : QObject(parent), abmelden_(std::move(abmelden)) {}

QWidget* RahmenVon(QWidget* form) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return frame;
    return form;
}

void FensterEntlader::Bewachen(QWidget* frame) {
    // Installing twice would run the close twice.
    frame->removeEventFilter(this);
    frame->installEventFilter(this);
    // Qt deletes a frame or window that deletes itself on close from whatever event loop is running at
    // the time, a modal box's nested one included: the deletion is this class's alone.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->widget())
        sub->widget()->setAttribute(Qt::WA_DeleteOnClose, false);
}

bool FensterEntlader::Schliessen(QWidget* frame) {
    if (SchliesstGerade(frame)) return true;  // the close further up the stack ends it
    Bewachen(frame);
    const QPointer<QWidget> bleibt(frame);
    if (!frame->close()) return false;
    // A dialog that has just ended closes without passing the watch: its close still unloads it.
    if (bleibt) {
        abmelden_(frame);
        Anwendung::LoescheNachHandlern(frame);
    }
    return true;
}

bool FensterEntlader::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Close || schliessend_.contains(o)) return false;
    auto* frame = qobject_cast<QWidget*>(o);
    if (!frame) return false;
    // The window's own close handler runs here, with everything it unloads in turn; only its answer
    // decides what happens to the frame.
    const QPointer<QWidget> bleibt(frame);
    schliessend_.insert(o);
    QCoreApplication::sendEvent(o, e);
    schliessend_.remove(o);
    if (bleibt && e->isAccepted()) {
        abmelden_(frame);
        Anwendung::LoescheNachHandlern(frame);
    }
    return true;
}

}  // namespace mixtherm
