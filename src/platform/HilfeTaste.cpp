#include "platform/HilfeTaste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace mixtherm {

namespace {

const QString kName = QStringLiteral("HilfeTaste");
const QString kOeffner = QStringLiteral("HilfeWieBeim");

// The window a window without help of its own was opened from.
class Oeffner : public QObject {
  public:
    Oeffner(QWidget* fenster, QWidget* oeffner) : QObject(fenster), oeffner_(oeffner) {
        setObjectName(kOeffner);
    }
    QWidget* Fenster() const { return oeffner_; }

  private:
    QPointer<QWidget> oeffner_;
};

// Where the key belongs. While no control of the active sub-window has the focus (it has just opened,
// or a click went to its empty area) the key reaches its frame, the work area or the main window itself;
// it is still that sub-window the user works in.
QWidget* ArbeitsFenster(QWidget* w) {
    QMdiArea* bereich = nullptr;
    for (QWidget* p = w; p && !bereich; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return p == w && sub->widget() ? sub->widget() : w;
        bereich = qobject_cast<QMdiArea*>(p);
        if (p->isWindow()) break;
    }
    if (!bereich && w->isWindow()) bereich = w->findChild<QMdiArea*>();
    QMdiSubWindow* aktiv = bereich ? bereich->activeSubWindow() : nullptr;
    return aktiv && aktiv->widget() ? aktiv->widget() : w;
}

// The help of `w` or of the nearest window around it that has help, else null.
QAction* HilfeUm(QWidget* w) {
    // A bounded walk: windows opened from each other in a ring would otherwise never end it.
    w = ArbeitsFenster(w);
    for (int schritte = 0; w && schritte < 100; ++schritte) {
        if (auto* a = w->findChild<QAction*>(kName, Qt::FindDirectChildrenOnly)) return a;
        const auto* o =
            w->isWindow() ? w->findChild<Oeffner*>(kOeffner, Qt::FindDirectChildrenOnly) : nullptr;
        w = o && o->Fenster() ? o->Fenster() : w->parentWidget();
    }
    return nullptr;
}

// F1 as the window system delivers it: first as a shortcut question, then as a key press at the focus
// widget. The question is answered "the key is wanted", so no shortcut of an outer window takes it.
class HilfeFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* w = qobject_cast<QWidget*>(o);
        QAction* hilfe = w ? HilfeUm(w) : nullptr;
        if (!hilfe) return false;
        e->accept();
        // Holding the key down opens one page, not one per repeat.
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) hilfe->trigger();
        return true;
    }
};

void FilterEinrichten() {
    static QPointer<HilfeFilter> filter;
    if (filter || !qApp) return;
    filter = new HilfeFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

QAction* HilfeTaste(QWidget* fenster, std::function<void()> hilfe) {
    FilterEinrichten();
    auto* f1 = new QAction(fenster);
    f1->setObjectName(kName);
    QObject::connect(f1, &QAction::triggered, fenster, [hilfe = std::move(hilfe)] { hilfe(); });
    return f1;
}

QAction* HilfeTaste(QWidget* fenster, QAbstractButton* hilfe) {
    return HilfeTaste(fenster, [hilfe] { hilfe->click(); });
}

void HilfeWieBeim(QWidget* fenster, QWidget* oeffner) {
    if (!fenster || !oeffner || oeffner->window() == fenster) return;
    delete fenster->findChild<Oeffner*>(kOeffner, Qt::FindDirectChildrenOnly);
    new Oeffner(fenster, oeffner);
}

}  // namespace mixtherm
