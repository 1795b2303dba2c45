#include "platform/Anwendung.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "base/Zustandswache.h"
#include "platform/Fensterstand.h"

namespace mixtherm {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

// What still waits for its deletion when the program ends goes with it.
Anwendung::~Anwendung() {
    Loeschen();
}

namespace {
const QEvent::Type kWecken = static_cast<QEvent::Type>(QEvent::registerEventType());

// Events no handler of ours changes the state in, delivered too often to compare the state around
// each: painting, the pointer passing over, layout and style, and the notices Qt sends a widget or an
// action of a change to itself (made, reparented, shown to its parent, enabled, given a tooltip; an
// action added or changed; a window blocked by a modal one). Those come by the hundred thousand while
// windows are built and closed, always inside the event whose handler made the change, which is
// compared around as a whole.
bool OhneHandler(QEvent::Type t) {
    switch (t) {
        case QEvent::Create:
        case QEvent::Destroy:
        case QEvent::ParentAboutToChange:
        case QEvent::ParentChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ZOrderChange:
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
        case QEvent::MouseTrackingChange:
        case QEvent::ToolTipChange:
        case QEvent::AcceptDropsChange:
        case QEvent::ContentsRectChange:
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::WinIdChange:
        case QEvent::PlatformSurface:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
        case QEvent::InputMethodQuery:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::MouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::LayoutRequest:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::DynamicPropertyChange:
        case QEvent::ToolTip:
        case QEvent::StatusTip:
        case QEvent::CursorChange:
            return true;
        default:
            return false;
    }
}
// Whether Esc is pressed in an open pop-up (a drop-down list, a menu, a completer): the key is the
// pop-up's, which closes with it. A shortcut of the window beneath would otherwise take it first (a
// window's Esc for its cancel button reaches into the lists of its combo boxes) and close the window too.
bool EscImPopup(const QObject* empfaenger, const QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride || !empfaenger->isWidgetType()) return false;
    const QWidget* fenster = static_cast<const QWidget*>(empfaenger)->window();
    return fenster->windowType() == Qt::Popup && fenster->isVisible() &&
           static_cast<const QKeyEvent*>(e)->matches(QKeySequence::Cancel);
}
}  // namespace

bool Anwendung::notify(QObject* receiver, QEvent* event) {
    // The call to delete, posted when a window was closed: delivered at depth 0, it comes from an event
    // loop that no handler runs (the program's own, or a test step's wait), so nothing that is deleted
    // has a handler on the stack. In a modal box's or dialog's loop it comes back a little later.
    if (receiver == this && event->type() == kWecken) {
        if (tiefe_ == 0)
            Loeschen();
        else
            QTimer::singleShot(20, this, [] { QCoreApplication::postEvent(qApp, new QEvent(kWecken)); });
        return true;
    }
    if (EscImPopup(receiver, event)) {
        event->accept();  // no shortcut: the key goes on to the pop-up
        return true;
    }
    Zustandswache* wache = OhneHandler(event->type()) ? nullptr : wache_;
    // A window holds a record of the state from the moment it is shown, its own showing included, until
    // it is hidden: a window minimized or restored by the window system is neither.
    const bool gezeigt =
        wache && event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType();
    QPointer<QObject> verborgen;
    if (wache && event->type() == QEvent::Hide && !event->spontaneous() && receiver->isWidgetType())
        verborgen = receiver;
    if (gezeigt) StandBeimZeigen(*wache, static_cast<QWidget*>(receiver));
    if (wache) wache->Beginn(StandVon(receiver));
    // Sent from inside the handler of a watched event around it: no event loop has turned since that
    // one began.
    const Rahmen hier{QThread::currentThread()->loopLevel(), wache != nullptr};
    const Rahmen umher = std::exchange(rahmen_, hier);
    const bool gesendet = umher.bewacht && umher.schleife == hier.schleife;
    ++tiefe_;
    const bool r = QApplication::notify(receiver, event);
    --tiefe_;
    rahmen_ = umher;
    if (wache && wache == wache_) {
        wache->Ende(gesendet);
        if (verborgen) StandBeimVerbergen(*wache, static_cast<QWidget*>(verborgen.data()));
    }
    return r;
}

void Anwendung::Bewachen(Zustandswache* wache) {
    if (auto* app = dynamic_cast<Anwendung*>(QCoreApplication::instance())) app->wache_ = wache;
}

void Anwendung::Loeschen() {
    // Deleting delivers events of its own (hide, close of children): they run at depth 1.
    ++tiefe_;
    while (!ausstehend_.isEmpty()) {
        const QList<QPointer<QObject>> jetzt = std::exchange(ausstehend_, {});
        for (const QPointer<QObject>& o : jetzt) delete o.data();
    }
    --tiefe_;
}

void Anwendung::LoescheNachHandlern(QObject* o) {
    auto* app = dynamic_cast<Anwendung*>(QCoreApplication::instance());
    if (!app) {
        o->deleteLater();
        return;
    }
    if (app->ausstehend_.contains(o)) return;
    app->ausstehend_.append(o);
    QCoreApplication::postEvent(app, new QEvent(kWecken));
}

void Anwendung::Aufraeumen() {
    auto* app = dynamic_cast<Anwendung*>(QCoreApplication::instance());
    if (app && app->tiefe_ == 0) app->Loeschen();
}

}  // namespace mixtherm
