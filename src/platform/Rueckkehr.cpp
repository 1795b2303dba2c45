#include "platform/Rueckkehr.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace mixtherm {

namespace {

// What was in front when the watched window came up.
struct Vorher {
    QPointer<QWidget> fenster;             // the active window of its own
    QPointer<QMdiSubWindow> unterfenster;  // the active window of its work area
    QList<QPointer<QWidget>> offen;        // the windows up then
};

QMdiArea* Arbeitsflaeche(const QWidget* fenster) {
    return fenster ? fenster->findChild<QMdiArea*>() : nullptr;
}

bool Zaehlt(const QWidget* w) {
    const Qt::WindowType typ = w->windowType();
    return w->isVisible() && typ != Qt::ToolTip && typ != Qt::Popup;
}

// The windows up now, of their own and in the work area of `hauptfenster`.
QList<QWidget*> OffeneFenster(const QWidget* hauptfenster) {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Zaehlt(w)) out << w;
    if (const QMdiArea* a = Arbeitsflaeche(hauptfenster))
        for (QMdiSubWindow* s : a->subWindowList())
            if (s->isVisible()) out << s;
    return out;
}

// A window up now that was not up when the closed one came up: one it opened in its place takes the
// front.
bool NeuesFenster(const Vorher& v, const QWidget* geschlossen) {
    for (QWidget* w : OffeneFenster(v.fenster))
        if (w != geschlossen && !v.offen.contains(w)) return true;
    return false;
}

void Zurueck(const Vorher& v, const QPointer<QWidget>& geschlossen) {
    if (!v.fenster || !v.fenster->isVisible() || (geschlossen && geschlossen->isVisible())) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != v.fenster) return;
    if (NeuesFenster(v, geschlossen)) return;
    if (QMdiArea* a = v.unterfenster ? v.unterfenster->mdiArea() : nullptr;
        a && v.unterfenster->isVisible() && a->activeSubWindow() != v.unterfenster)
        a->setActiveSubWindow(v.unterfenster);
    if (QGuiApplication::focusWindow() != v.fenster->windowHandle()) {
        v.fenster->raise();
        v.fenster->activateWindow();
    }
}

class Wache : public QObject {
  public:
    explicit Wache(QWidget* fenster) : QObject(fenster) {
        setObjectName(QStringLiteral("NachDemSchliessenZurueck"));
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show) {
            Merken(w);
        } else if (e->type() == QEvent::Hide && !e->spontaneous() && vorher_.fenster) {
            // Once the closing is done; again a moment later, when the window system has handed the
            // keys to the window the closed one belonged to.
            const Vorher v = std::exchange(vorher_, Vorher{});
            const QPointer<QWidget> g(w);
            QTimer::singleShot(0, qApp, [v, g] { Zurueck(v, g); });
            QTimer::singleShot(100, qApp, [v, g] { Zurueck(v, g); });
        }
        return false;
    }

  private:
    void Merken(QWidget* w) {
        QWidget* aktiv = QApplication::activeWindow();
        // With no window active (the keys went nowhere as the window before closed) the user works in
        // the window this one belongs to.
        if (!aktiv || aktiv->windowType() == Qt::Popup)
            aktiv = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        const bool unter = qobject_cast<QMdiSubWindow*>(w) != nullptr;
        // A window of its own shown while it is active already (shown again) keeps what it noted.
        if (!aktiv || (!unter && aktiv == w)) return;
        Vorher v;
        v.fenster = aktiv;
        if (const QMdiArea* a = Arbeitsflaeche(aktiv); a && a->activeSubWindow() != w)
            v.unterfenster = a->activeSubWindow();
        for (QWidget* f : OffeneFenster(aktiv))
            if (f != w) v.offen << f;
        vorher_ = v;
    }

    Vorher vorher_;
};

}  // namespace

void NachDemSchliessenZurueck(QWidget* fenster) {
    if (!fenster ||
        fenster->findChild<QObject*>(QStringLiteral("NachDemSchliessenZurueck"), Qt::FindDirectChildrenOnly))
        return;
    new Wache(fenster);
}

}  // namespace mixtherm
