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

// The name of the watch among the window's children: a window is watched once.
const QString kWache = QStringLiteral("NachDemSchliessenZurueck");

// Counts what the user does with mouse and keys, the whole program over: a window he went to or a
// command he gave after a window closed is his choice, and nothing is brought back over it.
class Eingaben : public QObject {
  public:
    static quint64 Stand() {
        // One for the application: it goes with it, and a later application gets one of its own.
        static QPointer<Eingaben> e;
        if (!e) {
            e = new Eingaben;
            qApp->installEventFilter(e);
        }
        return e->stand_;
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                ++stand_;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    Eingaben() : QObject(qApp) {}
    quint64 stand_ = 0;
};

// What was in front when the watched window came up.
struct Vorher {
    QPointer<QWidget> fenster;             // the active window of its own
    QPointer<QMdiSubWindow> unterfenster;  // the active window of its work area
    QPointer<QMdiArea> flaeche;            // its work area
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

// Whether a window of its own that belongs to `fenster` is up: raised, the window would cover it.
bool HatFensterUeberSich(const QWidget* fenster) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == fenster || !Zaehlt(w)) continue;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p->window() == fenster) return true;
    }
    return false;
}

// Whether the keys are where the window system put them as the window closed: nowhere, with a list
// or the closed window, or with the window the closed one belonged to. A window the user went to since
// keeps them.
bool TastaturHingelegt(const QWidget* geschlossen, const QWidget* besitzer, const QWidget* vorher) {
    const QWindow* f = QGuiApplication::focusWindow();
    return !f || f->type() == Qt::Popup || (besitzer && f == besitzer->windowHandle()) ||
           f == vorher->windowHandle() || (geschlossen && f == geschlossen->windowHandle());
}

// `imArbeitsbereich`: the closed window lay in the work area, whose closing leaves the keys with the main
// window; only the work area's active window is to come back. `eingabe`: the count of the user's doings as
// the window closed; `unterJetzt`: the work area's current window then.
void Zurueck(const Vorher& v, const QPointer<QWidget>& geschlossen, const QPointer<QWidget>& besitzer,
             bool imArbeitsbereich, quint64 eingabe, const QPointer<QMdiSubWindow>& unterJetzt) {
    if (!v.fenster || Eingaben::Stand() != eingabe) return;
    // A window of the work area the program brought forward after the closing (what a run shows) keeps it;
    // where the closed window was the work area's own, the work area chose the next by its order.
    if (const QMdiArea* a = v.flaeche; a && unterJetzt != geschlossen &&
                                       a->currentSubWindow() != unterJetzt &&
                                       a->currentSubWindow() != v.unterfenster)
        return;
    if (!v.fenster->isVisible() || (geschlossen && geschlossen->isVisible())) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != v.fenster) return;
    if (NeuesFenster(v, geschlossen) || !TastaturHingelegt(geschlossen, besitzer, v.fenster)) return;
    if (QMdiArea* a = v.unterfenster ? v.unterfenster->mdiArea() : nullptr;
        a && v.unterfenster->isVisible() && a->activeSubWindow() != v.unterfenster)
        a->setActiveSubWindow(v.unterfenster);
    if (!imArbeitsbereich && QGuiApplication::focusWindow() != v.fenster->windowHandle()) {
        if (!HatFensterUeberSich(v.fenster)) v.fenster->raise();
        v.fenster->activateWindow();
    }
}

class Wache : public QObject {
  public:
    explicit Wache(QWidget* fenster) : QObject(fenster) {
        setObjectName(kWache);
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
            const QPointer<QWidget> besitzer(w->parentWidget() ? w->parentWidget()->window() : nullptr);
            const bool unter = qobject_cast<QMdiSubWindow*>(w) != nullptr;
            const quint64 eingabe = Eingaben::Stand();
            // Noted as it came up: the window it belonged to may be going now (the program closing).
            const QPointer<QMdiSubWindow> jetzt(v.flaeche ? v.flaeche->currentSubWindow() : nullptr);
            for (const int ms : {0, 100})
                QTimer::singleShot(ms, qApp, [v, g, besitzer, unter, eingabe, jetzt] {
                    Zurueck(v, g, besitzer, unter, eingabe, jetzt);
                });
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
        v.flaeche = Arbeitsflaeche(aktiv);
        if (v.flaeche && v.flaeche->activeSubWindow() != w) v.unterfenster = v.flaeche->activeSubWindow();
        for (QWidget* f : OffeneFenster(aktiv))
            if (f != w) v.offen << f;
        vorher_ = v;
    }

    Vorher vorher_;
};

}  // namespace

void NichtMehrZurueck(QWidget* fenster) {
    if (fenster) delete fenster->findChild<QObject*>(kWache, Qt::FindDirectChildrenOnly);
}

void NachDemSchliessenZurueck(QWidget* fenster) {
    if (!fenster || fenster->findChild<QObject*>(kWache, Qt::FindDirectChildrenOnly)) return;
    new Wache(fenster);
}

}  // namespace mixtherm
