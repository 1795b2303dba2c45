// How the window manager stacks the program's windows, on a screen of the window system with a window
// manager (scripts/mit-fenstermanager.sh: a virtual X server and openbox): the order it keeps the windows
// in, as it tells it on the screen's root window, and a click made through the X server, which the window
// manager takes as a user's (it raises the window clicked, with the windows that belong to it). What the
// program asks of the window system (a window's owner, its layer) is only a wish; this is what came of it.
//
// Needs xprop (x11-utils) and xdotool, which scripts/deps.sh installs.
#pragma once
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "platform/Fensterstand.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm::test::stapel {

inline bool MitFenstermanager() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The output of a helper program of the X server, or an empty text when it could not run.
inline QString Aufruf(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForStarted() || !p.waitForFinished() || p.exitCode() != 0) return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

// Why the window manager's stacking cannot be looked at or clicked through here, or an empty text.
inline QString FehltWas() {
    if (!MitFenstermanager())
        return QStringLiteral("no window manager (scripts/mit-fenstermanager.sh runs one)");
    for (const QString& p : {QStringLiteral("xprop"), QStringLiteral("xdotool")})
        if (QStandardPaths::findExecutable(p).isEmpty())
            return p + QStringLiteral(" is not installed (scripts/deps.sh installs it)");
    return {};
}

// The windows on the screen from the bottom up, as the window manager stacks them.
inline QList<quint64> Folge() {
    const QString text = Aufruf(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(text.section(QLatin1Char('#'), 1)))
        ids << m.captured().toULongLong(nullptr, 16);
    return ids;
}

// The window of the window system that shows `w` (the window it lies in); 0 while there is none.
inline quint64 Id(const QWidget* w) {
    const QWindow* h = w ? w->window()->windowHandle() : nullptr;
    return h ? static_cast<quint64>(h->winId()) : 0;
}

inline QString Name(const QWidget* w) {
    return w ? FensterName(w->window()) : QStringLiteral("nothing");
}

// Whether the window manager has taken the window of `w` into its stacking and framed it: until then the
// places and the order reported are passing ones.
inline bool Gerahmt(const QWidget* w) {
    const QWindow* f = w->window()->windowHandle();
    return f && f->isExposed() && !f->frameMargins().isNull() && Folge().contains(Id(w));
}

// ---- what the program asks of the window system (offscreen as well, where nothing is stacked) ----

// Whether the window of `w` asks to be kept above the windows that are not.
inline bool ObenGehaltenImSystem(const QWidget* w) {
    const QWindow* h = w->window()->windowHandle();
    return h && h->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Why the window system would not keep the window of `g` in front of the window of `o`, or an empty
// text. It keeps a tool window or a dialog in front of the window it belongs to (directly or through the
// windows that one belongs to), and a dialog that belongs to no window in front of every window of the
// program; a plain window it lets fall behind at the first click on the other. It does so within a layer:
// where `o` is kept above the others, so must `g` be.
inline QString NichtImSystemVor(const QWidget* g, const QWidget* o) {
    const QWindow* gw = g->window()->windowHandle();
    const QWindow* ow = o->window()->windowHandle();
    if (!gw || !ow) return Name(g) + QStringLiteral(": no window of the window system");
    if (gw->type() == Qt::Window)
        return Name(g) + QStringLiteral(" is a plain window, which the window system lets fall behind ") +
               Name(o);
    bool gehoert = !gw->transientParent() && gw->modality() == Qt::ApplicationModal;
    for (const QWindow* w = gw->transientParent(); w && !gehoert; w = w->transientParent()) gehoert = w == ow;
    if (!gehoert)
        return Name(g) + QStringLiteral(" does not belong to ") + Name(o) +
               QStringLiteral(" (its transient parent is ") +
               (gw->transientParent()
                    ? gw->transientParent()->objectName() + QLatin1Char(' ') + gw->transientParent()->title()
                    : QStringLiteral("none")) +
               QStringLiteral("): the window system may show it behind");
    if (ow->flags().testFlag(Qt::WindowStaysOnTopHint) && !gw->flags().testFlag(Qt::WindowStaysOnTopHint))
        return Name(g) + QStringLiteral(" is not kept above the others like ") + Name(o) +
               QStringLiteral(", which it opens behind");
    return {};
}

// ---- what the window manager made of it ----

// Why the window of `oben` does not lie in front of the window of `unten` in `folge`, or an empty text.
inline QString NichtVor(const QList<quint64>& folge, const QWidget* oben, const QWidget* unten) {
    const qsizetype o = folge.indexOf(Id(oben)), u = folge.indexOf(Id(unten));
    if (o < 0 || u < 0) return QStringLiteral("%1 is not on the screen").arg(Name(o < 0 ? oben : unten));
    if (o > u) return {};
    return QStringLiteral("%1 lies behind %2").arg(Name(oben), Name(unten));
}

inline QString NichtVor(const QWidget* oben, const QWidget* unten) {
    return NichtVor(Folge(), oben, unten);
}

// A small window of the test's own, shown in the layer of a window to be clicked and so in front of it:
// the window manager has taken the click once it has raised the window clicked over it. Without it a test
// could not tell a window left in its place from one the window manager has not moved yet.
class Sonde {
  public:
    Sonde() : w_(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)) {
        w_->setObjectName(QStringLiteral("Stapelsonde"));
        w_->setAttribute(Qt::WA_ShowWithoutActivating);
        OhneStand(w_);
        w_->resize(6, 6);
    }
    ~Sonde() { delete w_.data(); }
    Sonde(const Sonde&) = delete;
    Sonde& operator=(const Sonde&) = delete;

    // Shown in front of `fenster`, in its layer, in a corner of the screen away from `punkt`.
    [[nodiscard]] bool VorDas(const QWidget* fenster, QPoint punkt) {
        w_->hide();
        const QWindow* f = fenster->window()->windowHandle();
        w_->setWindowFlag(Qt::WindowStaysOnTopHint, f && f->flags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        w_->move(punkt.x() < s.center().x() ? s.right() - 10 : s.left() + 4,
                 punkt.y() < s.center().y() ? s.bottom() - 10 : s.top() + 4);
        w_->show();
        return WarteAuf([&] { return NichtVor(w_, fenster).isEmpty(); });
    }
    // Whether the window manager has raised the window of `fenster` over it since.
    bool Darunter(const QWidget* fenster) const { return NichtVor(fenster, w_).isEmpty(); }
    void Weg() { w_->hide(); }

  private:
    QPointer<QWidget> w_;
};

// A click with the left button at `global` (a point of the program's coordinates) through the X server,
// where no window manager takes part (a menu that is open holds the pointer). An empty text, or why not.
[[nodiscard]] inline QString KlickAuf(const QWidget* w, QPoint global) {
    const QWindow* f = w->window()->windowHandle();
    const QPointF geraet = QPointF(global) * (f ? f->devicePixelRatio() : 1.0);
    const QStringList argumente = {
        QStringLiteral("mousemove"),         QStringLiteral("--sync"), QString::number(qRound(geraet.x())),
        QString::number(qRound(geraet.y())), QStringLiteral("click"),  QStringLiteral("1")};
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0 ? QString()
                                                                        : QStringLiteral("xdotool failed");
}

// Clicks with the left button at `global` (a point of the program's coordinates) through the X server,
// where the window of `fenster` lies, and waits until the window manager has taken the click: it raises
// the window clicked. An empty text, or why the click could not be made.
[[nodiscard]] inline QString Klick(const QWidget* fenster, QPoint global) {
    const QWindow* f = fenster->window()->windowHandle();
    if (!f) return Name(fenster) + QStringLiteral(" has no window on the screen");
    Sonde sonde;
    if (!sonde.VorDas(fenster, global))
        return QStringLiteral("the probe does not come up in front of ") + Name(fenster);
    if (const QString warum = KlickAuf(fenster, global); !warum.isEmpty()) return warum;
    const bool genommen = WarteAuf([&] { return sonde.Darunter(fenster); });
    sonde.Weg();
    return genommen ? QString() : QStringLiteral("the window manager did not raise ") + Name(fenster);
}

// Whether the point of the screen lies on none of the windows of its own other than `fenster` (the main
// window's menus and its work area are clicked where no tool window covers them).
inline bool Frei(const QWidget* fenster, QPoint global) {
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        const QWindow* f = t->windowHandle();
        if (t == fenster->window() || !t->isVisible() || !f || !f->isVisible()) continue;
        if (f->frameGeometry().contains(global)) return false;
    }
    return true;
}

// A point of `teil` (a control of a window) that no other window covers, looked for on a grid over it; a
// null point where there is none.
inline QPoint FreierPunkt(const QWidget* teil, const std::function<bool(QPoint)>& auchFrei = {}) {
    const QRect r(teil->mapToGlobal(QPoint(0, 0)), teil->size());
    for (int y = r.top() + r.height() / 2, n = 0; n < 2; y = r.top() + 3, ++n)
        for (int x = r.right() - 4; x > r.left(); x -= std::max(4, r.width() / 24)) {
            const QPoint p(x, y);
            if (Frei(teil, p) && (!auchFrei || auchFrei(p))) return p;
        }
    for (int y = r.top() + 4; y < r.bottom(); y += std::max(4, r.height() / 16))
        for (int x = r.left() + 4; x < r.right(); x += std::max(4, r.width() / 24)) {
            const QPoint p(x, y);
            if (Frei(teil, p) && (!auchFrei || auchFrei(p))) return p;
        }
    return {};
}

// Chooses the command with the mouse through the X server, as a user chooses it on the screen: the menu's
// title clicked, then each sub-menu's entry and the entry; a toolbar button clicked. An empty text, or why
// it could not be chosen (a title or button covered by another window is out of reach).
[[nodiscard]] inline QString Waehle(mdiNUV& haupt, const Befehl& b) {
    if (!b.aktion) return QStringLiteral("no command");
    if (b.leiste) {
        QWidget* knopf = haupt.Toolbar1->widgetForAction(b.aktion);
        const QPoint p = knopf ? knopf->mapToGlobal(knopf->rect().center()) : QPoint();
        if (!knopf || !Frei(knopf, p)) return b.pfad + QStringLiteral(": the button is covered");
        return KlickAuf(knopf, p);
    }
    // The way from the title in the menu bar down to the entry.
    QMenuBar* leiste = haupt.menuBar();
    QList<QAction*> weg;
    for (QAction* e = b.aktion; e && (weg.isEmpty() || !leiste->actions().contains(weg.first()));) {
        weg.prepend(e);
        QAction* oben = nullptr;
        for (QObject* o : e->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != e) oben = m->menuAction();
        e = oben;
    }
    // A bar too narrow for its titles folds the last ones behind its extension button, whose menu lists
    // them.
    QWidget* titel = leiste;
    QRect g = leiste->actionGeometry(weg.first());
    QList<QMenu*> menues;
    for (QAction* a : weg) menues << a->menu();
    if (g.isEmpty()) {
        auto* mehr = leiste->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (!mehr || !mehr->isVisible() || !mehr->menu())
            return b.pfad + QStringLiteral(": its title is not shown");
        titel = mehr;
        g = mehr->rect();
        weg.prepend(nullptr);
        menues.prepend(mehr->menu());
    }
    const QPoint p = titel->mapToGlobal(g.center());
    if (!Frei(titel, p)) return b.pfad + QStringLiteral(": the menu's title is covered");
    QString warum = KlickAuf(titel, p);
    for (qsizetype i = 1; i < weg.size() && warum.isEmpty(); ++i) {
        QMenu* m = menues[i - 1];
        if (!m || !WarteAuf([m] { return m->isVisible(); }))
            return b.pfad + QStringLiteral(": the menu does not open");
        const QRect r = m->actionGeometry(weg[i]);
        if (!weg[i]->isEnabled() || r.isEmpty()) return b.pfad + QStringLiteral(": the entry is not offered");
        warum = KlickAuf(m, m->mapToGlobal(r.center()));
    }
    return warum;
}

}  // namespace mixtherm::test::stapel
