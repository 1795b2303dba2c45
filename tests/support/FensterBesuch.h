// Every window the main window's commands open, visited as a user opens it: the commands are the main
// window's own menu entries and toolbar buttons (a new entry is visited without a new line anywhere),
// each chosen with the mouse; whatever window it opens — a window in the work area, a window of its
// own, a modal dialog running its loop — is handed to the caller's work while it is open.
//
//     for (const test::Befehl& b : test::BefehleDesHauptfensters(*h.main))
//         test::Besuche(h, b, [&](QWidget* fenster) { ...; leave it or take it; });
//
// The work decides how the window is left. When it takes a dialog that leads on (a parameter dialog
// before a diagram), the window the command opens next is handed to the work in turn.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm::test {

// Whether a window of progress (a run of another program) is waited for, as it closes itself at the
// run's end, rather than visited.
inline bool& FortschrittAbwarten() {
    static bool warten = false;
    return warten;
}

// A command: a menu entry, a button of the main window's toolbar, a button of a window, or a label of a
// window that acts as a button (KlickFeld).
struct Befehl {
    QPointer<QAction> aktion;
    QPointer<QAbstractButton> knopf;
    QString name;  // the entry's object name ("mnuOptions", "graf_1", "Toolbar1_22")
    QString pfad;  // as a user reads it: "Data... > Editor for X-Y data"
    bool leiste = false;
    QPointer<QWidget> feld = nullptr;  // the label clicked
    // The control clicked in its window: the button or the label (null for a menu entry).
    QWidget* Steuerelement() const { return knopf ? static_cast<QWidget*>(knopf.data()) : feld.data(); }
};

// Whether a label or a locked box of a window acts on a click as a button does: the program shows the
// pointing hand over it, as a user sees a link (the database editor's "save private *.Z07", the fit
// quality, the Models window's signals and name boxes). The diagram's plot, whose pointer follows what
// lies under it, is neither.
inline bool KlickFeld(const QWidget* w) {
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return (qobject_cast<const QLabel*>(w) || (box && box->isReadOnly())) &&
           w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// The label of a window that acts as a button, as a command: read by what it shows, or by its name where it
// shows no text (a signal's colour).
inline Befehl FeldBefehl(QWidget* feld, const QString& fenster) {
    const auto* label = qobject_cast<QLabel*>(feld);
    const auto* box = qobject_cast<QLineEdit*>(feld);
    const QString text = (label ? label->text() : box ? box->text() : QString()).simplified();
    return {nullptr,
            nullptr,
            feld->objectName(),
            fenster + QStringLiteral(": ") + (text.isEmpty() ? feld->objectName() : text),
            false,
            feld};
}

// Every entry of the menu bar (sub-menus walked), in the order they are shown; separators and sub-menu
// titles are no commands. Entries never shown (a hidden menu) are left out: no user reaches them. A
// menu whose entries are made when it opens (the window list) has none here.
inline std::vector<Befehl> BefehleIn(QMenuBar* bar) {
    std::vector<Befehl> out;
    std::function<void(QMenu*, const QString&)> menue = [&](QMenu* m, const QString& pfad) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString text = a->text().simplified();
            if (a->menu()) {
                menue(a->menu(), pfad + QStringLiteral(" > ") + text);
                continue;
            }
            out.push_back({a, nullptr, a->objectName(), pfad + QStringLiteral(" > ") + text, false});
        }
    };
    for (QAction* a : bar->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString text = a->text().simplified();
        if (a->menu())
            menue(a->menu(), text);
        else
            out.push_back({a, nullptr, a->objectName(), text, false});
    }
    return out;
}

// Every command the main window offers in its menu bar and on its toolbar, in the order they are shown.
inline std::vector<Befehl> BefehleDesHauptfensters(mdiNUV& haupt) {
    std::vector<Befehl> out = BefehleIn(haupt.menuBar());
    for (QAction* a : haupt.Toolbar1->actions()) {
        // Buttons only: the diagnosis button in its holder and the spacer are widgets of their own.
        if (a->isSeparator() || !a->isVisible() ||
            !qobject_cast<QToolButton*>(haupt.Toolbar1->widgetForAction(a)))
            continue;
        out.push_back(
            {a, nullptr, a->objectName(), QStringLiteral("toolbar:") + a->toolTip().simplified(), true});
    }
    return out;
}

// The button of a window that opens another window, as a command.
inline Befehl KnopfBefehl(QAbstractButton* knopf) {
    const QString fenster = knopf ? knopf->window()->objectName() : QString();
    return {nullptr, knopf, knopf ? knopf->objectName() : QString(),
            fenster + QStringLiteral(": ") + (knopf ? knopf->text().simplified() : QString()), false};
}

// Chooses the command as a user does: the menu entry with the mouse, a button or a label clicked
// (scrolled into view first).
[[nodiscard]] inline bool Waehle(mdiNUV& haupt, const Befehl& b) {
    if (QWidget* c = b.Steuerelement()) return InSicht(c) && Klick(c);
    if (!b.aktion) return false;
    if (!b.leiste) return MenueMitMaus(b.aktion);
    auto* knopf = qobject_cast<QToolButton*>(haupt.Toolbar1->widgetForAction(b.aktion));
    return Klick(knopf);
}

// The windows a user sees now: the windows in the work area (by the window they frame) and the windows
// of their own, the main window, menus and tips aside.
inline std::vector<QWidget*> OffeneFenster(mdiNUV& haupt) {
    std::vector<QWidget*> out;
    for (QMdiSubWindow* sub : haupt.mdiArea->subWindowList())
        if (sub->isVisible() && sub->widget() && sub->widget()->isVisible()) out.push_back(sub->widget());
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible() || t == &haupt || qobject_cast<QMenu*>(t)) continue;
        const Qt::WindowType typ = t->windowType();
        if (typ == Qt::ToolTip || typ == Qt::Popup || typ == Qt::Desktop) continue;
        out.push_back(t);
    }
    return out;
}

// The name a window goes by: its object name (the program's window names, "frmOptions"), else its
// class.
inline QString FensterName(const QWidget* w) {
    if (!w) return {};
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Hears every window of its own being shown and has `tun` run at the next turn of the event loop: a
// window that is up for one turn only (the dialog of a run whose program ends at once) is met there,
// whatever the time that turn comes at.
class BeimZeigen : public QObject {
  public:
    explicit BeimZeigen(std::function<void()> tun) : tun_(std::move(tun)) { qApp->installEventFilter(this); }
    ~BeimZeigen() override { qApp->removeEventFilter(this); }
    BeimZeigen(const BeimZeigen&) = delete;
    BeimZeigen& operator=(const BeimZeigen&) = delete;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            QTimer::singleShot(0, this, [this] { tun_(); });
        return false;
    }

  private:
    std::function<void()> tun_;
};

// Watches for the windows a command opens and hands each to the work while it is open: a modal dialog
// inside its own loop (a user acts while it waits), any other window once the command has returned. A
// dialog is looked for at the first turn of the event loop after it is shown, and every 10 ms after.
class Besuch {
  public:
    using Arbeit = std::function<void(QWidget*)>;

    // `vorrang`: names of windows visited first when a command opens several at once (a window whose
    // way out closes the others).
    Besuch(mdiNUV& haupt, Arbeit arbeit, QStringList vorrang = {})
        : haupt_(haupt), arbeit_(std::move(arbeit)), vorrang_(std::move(vorrang)) {
        for (QWidget* w : OffeneFenster(haupt_)) gesehen_.push_back(w);
        Aktive().push_back(this);
        uhr_ = std::make_unique<QTimer>();
        uhr_->setInterval(10);
        QObject::connect(uhr_.get(), &QTimer::timeout, [this] { Modal(); });
        zeigen_ = std::make_unique<BeimZeigen>([this] {
            if (uhr_->isActive()) Modal();
        });
    }
    ~Besuch() { std::erase(Aktive(), this); }
    Besuch(const Besuch&) = delete;
    Besuch& operator=(const Besuch&) = delete;

    // Chooses the command and visits what it opens; false when the command could not be chosen.
    bool Laufe(const Befehl& b) {
        uhr_->start();
        const bool gewaehlt = Waehle(haupt_, b);
        QCoreApplication::processEvents();
        uhr_->stop();
        // Windows that are not modal: the command shows them and returns. A window the work takes may
        // lead on to one more.
        for (int n = 0; n < 8; ++n) {
            QWidget* neu = Neues(false);
            if (!neu) break;
            Bearbeite(neu);
        }
        return gewaehlt;
    }

    // The names of the windows visited, in order.
    const QStringList& Besucht() const { return besucht_; }
    // The modal dialogs that came up while the work acted in a window, which the visit ended.
    const QStringList& Unerwartet() const { return unerwartet_; }
    // The modal dialogs the work left open, which the visit ended.
    const QStringList& OffenGelassen() const { return offenGelassen_; }

  private:
    QWidget* Neues(bool nurModal) {
        std::vector<QWidget*> kandidaten;
        if (nurModal) {
            if (QWidget* m = QApplication::activeModalWidget()) kandidaten.push_back(m);
        } else {
            kandidaten = OffeneFenster(haupt_);
        }
        QWidget* neu = nullptr;
        for (QWidget* w : kandidaten) {
            bool bekannt = false;
            for (const QPointer<QWidget>& g : gesehen_) bekannt = bekannt || g == w;
            if (bekannt) continue;
            if (vorrang_.contains(FensterName(w))) return w;
            if (!neu) neu = w;
        }
        return neu;
    }

    // The visits under way, the innermost last: a visit's work may choose a command with a visit of
    // its own.
    static std::vector<Besuch*>& Aktive() {
        static std::vector<Besuch*> v;
        return v;
    }

    void Modal() {
        // Waiting for a window to come up runs the events, this timer's among them.
        if (wartet_) return;
        // A dialog is the innermost visit's: its command opened it. The visits around it watch with
        // timers of their own, and whichever fired first would take the dialog.
        if (Aktive().back() != this) return;
        // A box or file dialog whose answer is planned is answered by its plan.
        if (GeplanteDialoge() > 0) return;
        QWidget* m = Neues(true);
        if (!m) return;
        if (FortschrittAbwarten() && qobject_cast<QProgressDialog*>(m)) {
            gesehen_.push_back(m);
            return;
        }
        if (arbeitet_) {
            // A dialog that the work's own acting opened: not one the command opens. It is left with
            // Esc (its close box after that), so that the work goes on, and named for the report.
            gesehen_.push_back(m);
            unerwartet_.push_back(FensterName(m));
            Beende(m);
            return;
        }
        // A dialog just shown takes the keys a moment later, as a user sees it.
        QPointer<QWidget> w(m);
        wartet_ = true;
        const bool gezeigt = WarteBisGezeigt(m);
        wartet_ = false;
        if (!gezeigt || !w) return;
        Bearbeite(m);
        // A modal dialog the work did not leave would wait for a user for ever: it ends here, named.
        if (w && w->isVisible() && w == QApplication::activeModalWidget()) {
            offenGelassen_.push_back(FensterName(w));
            Beende(w);
        }
    }

    // Ends a modal dialog: Esc at its focus, else its loop is ended as the window system ends it.
    static void Beende(QWidget* m) {
        QPointer<QWidget> w(m);
        QWidget* fokus = QApplication::focusWidget();
        if (fokus && (fokus == m || m->isAncestorOf(fokus))) QTest::keyClick(fokus, Qt::Key_Escape);
        if (w && w->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            else
                w->close();
        }
    }

    void Bearbeite(QWidget* w) {
        gesehen_.push_back(w);
        besucht_.push_back(FensterName(w));
        // The windows the command opened beside this one stay new: each is visited in turn.
        std::vector<QPointer<QWidget>> schonOffen;
        for (QWidget* o : OffeneFenster(haupt_)) schonOffen.push_back(o);
        arbeitet_ = true;
        uhr_->start();  // watches for dialogs the work opens
        arbeit_(w);
        arbeitet_ = false;
        // Whatever the work opened is no longer new.
        for (QWidget* o : OffeneFenster(haupt_)) {
            bool vorher = false;
            for (const QPointer<QWidget>& v : schonOffen) vorher = vorher || v == o;
            if (!vorher) gesehen_.push_back(o);
        }
    }

    mdiNUV& haupt_;
    Arbeit arbeit_;
    QStringList vorrang_;
    std::vector<QPointer<QWidget>> gesehen_;
    QStringList besucht_, unerwartet_, offenGelassen_;
    std::unique_ptr<QTimer> uhr_;
    std::unique_ptr<BeimZeigen> zeigen_;
    bool arbeitet_ = false;
    bool wartet_ = false;
};

}  // namespace mixtherm::test
