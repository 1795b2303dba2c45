// Acting on the windows as a user can: only on a control that is shown, enabled and not covered, and only
// through the mouse and the keyboard. A control a user could not reach is refused with the reason, so a
// test cannot pass by pressing a hidden button or calling a handler.
//     QVERIFY(test::Klick(button));   QVERIFY(test::Taste(box, Qt::Key_Return));
// Keys go where the window system sends them: to the focus widget (QApplication::focusWidget()), never
// to a control picked by the test, which could reach a filter the real key passes by.
#pragma once
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

// A wait ends as soon as what it waits for is there (a window shown or framed, a process ended); on a
// loaded machine that can take longer than Qt's five seconds, and a test must not pass or fail by the
// load. Waits whose running out is an outcome the test looks at name their own time.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), 10000)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), 10000)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), 10000)

namespace mixtherm::test {

// Waits until `da` holds, as long as the program may take to show its reaction to what the user did (a
// menu or a list opened, a window shown, closed or given the keys). On a screen of the window system a
// window manager takes part and a loaded machine makes it slow: up to `fenstersystem` ms. Offscreen the
// program reacts alone, in the turns of its event loop that follow and at its own timers (the latest a
// tenth of a second after what set them): what has not come once `kZuege` turns have passed, and the time
// of those timers, does not come. The turns are counted, not timed, so that a loaded machine gives the
// program as many as a quiet one; and the crawl, which tries much that is refused, does not spend its time
// waiting for it.
template <class Bedingung>
[[nodiscard]] bool WarteAuf(Bedingung da, int fenstersystem = 10000) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QTest::qWaitFor(da, fenstersystem);
    constexpr int kZuege = 20;
    constexpr qint64 kEigeneZeitgeber = 250;  // ms: the program's timers and a margin
    QElapsedTimer uhr;
    uhr.start();
    for (int zug = 0;; ++zug) {
        if (da()) return true;
        // One more turn once enough have passed: a timer come due meanwhile is delivered in it.
        const bool genug = zug >= kZuege && uhr.elapsed() >= kEigeneZeitgeber;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (genug) return da();
        QTest::qSleep(2);
    }
}

// Waits until the window of `w` is on the screen (exposed), as WarteAuf does.
[[nodiscard]] inline bool WarteBisGezeigt(QWidget* w, int fenstersystem = 10000) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QTest::qWaitForWindowExposed(w, fenstersystem);
    const QPointer<QWidget> p(w);
    return WarteAuf([&p] {
        const QWindow* f = p ? p->window()->windowHandle() : nullptr;
        return f && f->isExposed();
    });
}

// Waits until the window of `w` is the active one, as WarteAuf does.
[[nodiscard]] inline bool WarteBisAktiv(QWidget* w, int fenstersystem = 10000) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QTest::qWaitForWindowActive(w, fenstersystem);
    const QPointer<QWidget> p(w);
    return WarteAuf([&p] { return p && p->isActiveWindow(); });
}

// Whether the point, on none of the program's windows, is yet inside `fenster`: while a window manager
// resizes a window it covers it for a moment with windows of its own. Only where no other window of the
// program has its title bar or border (the inside of another window would have been found at the point).
inline bool ImEigenenRahmen(const QWidget* fenster, QPoint global) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const QWindow* eigen = fenster->windowHandle();
    if (!eigen || !eigen->geometry().contains(global)) return false;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        const QWindow* f = t->windowHandle();
        if (t == fenster || !f || !t->isVisible()) continue;
        if (f->frameGeometry().contains(global) && !f->geometry().contains(global)) return false;
    }
    return true;
}

// Whether the window of `w` has the keyboard: the window the window system sends keys to.
inline bool HatDieTastatur(const QWidget* w) {
    const QWindow* f = w->window()->windowHandle();
    return f && QGuiApplication::focusWindow() == f;
}

// Brings the window of `w` to the front as a click on it does, and waits until the window system gives it
// the keyboard: QTest::qWaitForWindowActive holds a window for active while the window it belongs to has
// the keyboard, and a key sent then would reach that one.
// The offscreen platform has no window manager to hand the keys on as a dialog hides: shown again, the
// dialog is the window system's focus window still, Qt sees no change and makes no window of the program
// active, and a click into it gives no control the keys. The program is told the window system's
// activation then.
[[nodiscard]] inline bool Aktiviere(QWidget* w) {
    QPointer<QWidget> fenster(w->window());
    fenster->activateWindow();
    if (!WarteAuf([&fenster] { return fenster && HatDieTastatur(fenster); })) return false;
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(fenster);
    return true;
}

// Why a user could not reach the control at `at` (its centre when null), or an empty text.
inline QString Unerreichbar(QWidget* w, QPoint at = QPoint()) {
    if (!w) return QStringLiteral("no control");
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!w->isVisible()) return name + QStringLiteral(" is not shown");
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return name + QStringLiteral(" is inside a hidden ") + p->objectName();
    // A window just shown comes on the screen a moment later, as the user sees it.
    if (!WarteBisGezeigt(w->window())) return name + QStringLiteral(": its window is not on the screen");
    if (!w->isEnabled()) return name + QStringLiteral(" is disabled");
    // A modal window blocks every window but itself and the windows it owns (isAncestorOf stops at a
    // window's border, the blocking does not).
    if (QWidget* modal = QApplication::activeModalWidget()) {
        bool eigen = false;
        for (QWidget* p = w; p && !eigen; p = p->parentWidget()) eigen = p == modal;
        if (!eigen) return name + QStringLiteral(" is behind the modal ") + modal->objectName();
    }
    const QPoint p = at.isNull() ? w->rect().center() : at;
    const QPoint global = w->mapToGlobal(p);
    QWidget* oben = QApplication::widgetAt(global);
    if (!oben && ImEigenenRahmen(w->window(), global)) return {};
    if (oben != w && !w->isAncestorOf(oben))
        return name + QStringLiteral(" is covered by ") +
               (oben ? oben->objectName() + QLatin1Char(' ') + QLatin1String(oben->metaObject()->className())
                     : QStringLiteral("nothing of the program"));
    return {};
}

// Moves the pointer over the control to `at`, as the window system reports it to the window under the
// pointer (no button pressed).
[[nodiscard]] inline bool Zeige(QWidget* w, QPoint at) {
    const QString warum = Unerreichbar(w, at);
    if (!warum.isEmpty()) {
        qWarning("cannot point: %s", qPrintable(warum));
        return false;
    }
    QWindow* fenster = w->window()->windowHandle();
    QTest::mouseMove(fenster, fenster->mapFromGlobal(w->mapToGlobal(at)));
    QCoreApplication::processEvents();
    return true;
}

// Where the window or control lies on the screen, and its size.
inline QRect AufDemSchirm(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// Waits until the window (or a control) lies where the user sees it: a window that follows its content grows
// in the next turns of the event loop (under the sanitizers for a good part of a second), sooner than a user
// moves the pointer. Settled once it has kept its place on the screen and its size for `mal` looks `ms`
// apart. A look takes its turns of the event loop whatever the time they need: on a loaded machine a wait of
// `ms` may hold a single turn, and a window grows to its content in several (a layout asked for, the size
// that follows it, the layout of that size). Offscreen no window manager moves a window: what moves it is
// the program, in those turns and at its timers, the place-keeping one every 20 ms; looks a little more
// than that apart see it.
inline void WarteBisRuhig(QWidget* w, int ms = 50, int mal = 3) {
    const QPointer<QWidget> p(w);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) ms = std::min(ms, 25);
    for (int ruhig = 0, i = 0; p && ruhig < mal && i < 100; ++i) {
        const QRect vorher = AufDemSchirm(p);
        QTest::qWait(ms);
        for (int turn = 0; turn < 4 && p; ++turn) QCoreApplication::processEvents();
        ruhig = p && AufDemSchirm(p) == vorher ? ruhig + 1 : 0;
    }
}

// Clicks the control with the left button (at its centre, or at `at`); an option or a check box on its
// indicator, as it reacts there and on its text only. `wo`, when given, receives where the control lay on
// the screen as it was clicked.
[[nodiscard]] inline bool Klick(QWidget* w, QPoint at = QPoint(), QRect* wo = nullptr) {
    // The pointer comes over it first: some controls react to where it hovers. A window still finding its
    // place (put beside another, grown to its content) takes the control along; the user's pointer follows
    // it to where it comes to rest.
    const QPointer<QWidget> ziel(w);
    auto punkt = [w, at] {
        if (!at.isNull()) return at;
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
            return QPoint(qMin(8, w->width() / 2), w->height() / 2);
        return w->rect().center();
    };
    for (int versuch = 0; ziel; ++versuch) {
        const QPoint p = punkt();
        const QString warum = Unerreichbar(w, p);
        if (!warum.isEmpty()) {
            qWarning("cannot click: %s", qPrintable(warum));
            return false;
        }
        const QRect da = AufDemSchirm(w);
        QTest::mouseMove(w, p);
        if (ziel && (AufDemSchirm(w) == da || versuch == 3)) {
            if (wo) *wo = AufDemSchirm(w);
            QTest::mouseClick(w, Qt::LeftButton, {}, p);
            return true;
        }
        if (ziel) WarteBisRuhig(w, 5, 2);
    }
    qWarning("cannot click: the control went as the pointer came");
    return false;
}

// Whether a click into the control only gives it the focus: a box to type in. Other controls (buttons,
// lists, options) would act on a click; they get the focus as by the Tab key.
inline bool NimmtFokusPerKlick(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w);
}

// Presses the key where the window system delivers it: at the focus widget of the active window.
[[nodiscard]] inline bool TasteImFokus(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || !fokus->isVisible()) {
        qWarning("cannot type: no control has the focus");
        return false;
    }
    QTest::keyClick(fokus, static_cast<Qt::Key>(key), mod);
    return true;
}

// Types the text where the window system delivers it, key by key: each key to the control that has the
// focus as it is typed (a first key may open an editor, as a table's cell does, which takes the rest).
[[nodiscard]] inline bool TippenImFokus(const QString& text) {
    for (const QChar c : text) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus || !fokus->isVisible()) {
            qWarning("cannot type: no control has the focus");
            return false;
        }
        QTest::keyClicks(fokus, QString(c));
    }
    return true;
}

// Gives the control the focus as a user does (a click into a box, Tab to other controls), then presses
// the key at the focus widget. `at`: where the click goes (the centre when null).
[[nodiscard]] inline bool Fokus(QWidget* w, QPoint at = QPoint()) {
    const QString warum = Unerreichbar(w, at);
    if (!warum.isEmpty()) {
        qWarning("cannot type: %s", qPrintable(warum));
        return false;
    }
    if (!Aktiviere(w)) {
        qWarning("cannot type: the window of %s does not become active", qPrintable(w->objectName()));
        return false;
    }
    if (NimmtFokusPerKlick(w)) {
        // The press goes to the control under the pointer, as the window system sends it: inside a
        // combo box that is its line edit.
        const QPoint p = at.isNull() ? w->rect().center() : at;
        QWidget* ziel = w->childAt(p);
        if (!ziel) ziel = w;
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(w, p));
        // The window reacts to the click before the first key arrives (a box selects its text then).
        QCoreApplication::processEvents();
    } else if (w->focusPolicy() != Qt::NoFocus) {
        w->setFocus(Qt::TabFocusReason);
    }
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || (fokus != w && !w->isAncestorOf(fokus) && fokus->focusProxy() != w)) {
        qWarning("cannot type: %s takes no focus", qPrintable(w->objectName()));
        return false;
    }
    return true;
}

[[nodiscard]] inline bool Taste(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier,
                                QPoint at = QPoint()) {
    return Fokus(w, at) && TasteImFokus(key, mod);
}

// Types the text into the box, as after selecting what it holds.
[[nodiscard]] inline bool Tippen(QWidget* w, const QString& text) {
    return Taste(w, Qt::Key_A, Qt::ControlModifier) && TippenImFokus(text);
}

// Types into a box as a user does: the click into it selects its text (or, where it had the focus
// already, Home and Shift+End do), the keys then replace it. For boxes whose key filter lets no
// Ctrl+A through.
[[nodiscard]] inline bool TippeIn(QLineEdit* box, const QString& text) {
    // A click into a window gives it the keyboard, as the window system does (a list just closed may
    // still hold it on the offscreen platform).
    if ((!HatDieTastatur(box) || !QApplication::activeWindow()) && !Aktiviere(box)) return false;
    if (!Klick(box)) return false;
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != box) return false;
    if (box->selectedText() != box->text()) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    }
    if (box->selectedText() != box->text()) return false;
    QTest::keyClicks(box, text);
    return true;
}

// The close box in the title bar of a window in the work area.
[[nodiscard]] inline bool Schliessfeld(QMdiSubWindow* frame) {
    if (!frame) return false;
    WarteBisRuhig(frame);
    QStyleOptionTitleBar opt;
    opt.initFrom(frame);
    opt.titleBarFlags = frame->windowFlags();
    opt.titleBarState = frame->windowState();
    opt.subControls = QStyle::SC_TitleBarCloseButton;
    opt.rect =
        QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, frame));
    const QRect box =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, frame);
    if (!(frame->windowFlags() & Qt::WindowSystemMenuHint) ||
        !(frame->windowFlags() & Qt::WindowCloseButtonHint) || box.isEmpty()) {
        qWarning("%s has no close box", qPrintable(frame->windowTitle()));
        return false;
    }
    return Klick(frame, box.center());
}

// The close box of a window of its own: the window system's close, as its title bar sends it.
[[nodiscard]] inline bool Schliessfeld(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window)) return Schliessfeld(frame);
    if (!window || !window->isWindow() || !window->isVisible() || !window->windowHandle()) {
        qWarning("no window to close");
        return false;
    }
    if (!(window->windowFlags() & Qt::WindowCloseButtonHint) &&
        (window->windowFlags() & Qt::CustomizeWindowHint)) {
        qWarning("%s has no close box", qPrintable(window->windowTitle()));
        return false;
    }
    window->windowHandle()->close();
    return true;
}

// Closes the pop-ups still open with Esc, which goes to the open menu, as a user leaves a menu.
inline void PopupsSchliessen() {
    for (int n = 0; n < 5 && QApplication::activePopupWidget(); ++n) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

// Closes the open pop-up menu with Esc: an open menu holds the keyboard.
[[nodiscard]] inline bool MenueSchliessen() {
    QWidget* offen = QApplication::activePopupWidget();
    if (!offen) {
        qWarning("no menu is open");
        return false;
    }
    QTest::keyClick(offen, Qt::Key_Escape);
    return WarteAuf([offen] { return !offen->isVisible(); });
}

// Chooses entry `index` of a list box with the keyboard at the focus: the list opened (Alt+Down), the
// entry reached with the arrow keys and taken with Enter, so that the box reports one choice.
[[nodiscard]] inline bool Waehle(QComboBox* c, int index) {
    if (!c || index < 0 || index >= c->count()) {
        qWarning("cannot choose: no entry %d", index);
        return false;
    }
    if (!Taste(c, Qt::Key_Down, Qt::AltModifier)) return false;
    QAbstractItemView* liste = c->view();
    if (!WarteAuf([liste] { return liste->isVisible(); })) {
        qWarning("cannot choose: the list of %s does not open", qPrintable(c->objectName()));
        return false;
    }
    for (int n = 0; n < c->count() && liste->currentIndex().row() != index; ++n)
        if (!TasteImFokus(liste->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up)) return false;
    if (!TasteImFokus(Qt::Key_Return)) return false;
    if (!WarteAuf([liste] { return !liste->isVisible(); })) return false;
    return c->currentIndex() == index;
}

// Chooses entry `index` of a list box with the mouse: the list opened by a click on the box, the entry
// clicked in it (no key is pressed, so no shortcut of the window answers the choice).
[[nodiscard]] inline bool WaehleMitMaus(QComboBox* c, int index) {
    if (!c || index < 0 || index >= c->count() || !Klick(c)) return false;
    QAbstractItemView* liste = c->view();
    if (!WarteAuf([liste] { return liste->isVisible(); })) {
        qWarning("cannot choose: the list of %s does not open", qPrintable(c->objectName()));
        return false;
    }
    const QModelIndex eintrag = liste->model()->index(index, c->modelColumn(), liste->rootIndex());
    liste->scrollTo(eintrag);
    if (!Klick(liste->viewport(), liste->visualRect(eintrag).center())) return false;
    if (!WarteAuf([liste] { return !liste->isVisible(); })) return false;
    return c->currentIndex() == index;
}

// Moves a scroll bar toward `wert` with clicks: on its arrows (a single step each), then beside the
// slider (a page step each), as far as the steps and the groove let it; false when it cannot be clicked.
[[nodiscard]] inline bool Schiebe(QScrollBar* b, int wert) {
    if (!b) return false;
    const auto feld = [b](QStyle::SubControl teil) {
        QStyleOptionSlider opt;
        opt.initFrom(b);
        opt.orientation = b->orientation();
        opt.minimum = b->minimum();
        opt.maximum = b->maximum();
        opt.sliderPosition = opt.sliderValue = b->value();
        opt.singleStep = b->singleStep();
        opt.pageStep = b->pageStep();
        opt.upsideDown = b->invertedAppearance();
        if (b->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
        return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, teil, b);
    };
    for (const auto& [mehr, weniger, schritt] :
         {std::tuple{QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, b->singleStep()},
          std::tuple{QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, b->pageStep()}}) {
        for (int n = 0; n < 10000 && qAbs(b->value() - wert) >= qMax(1, schritt); ++n) {
            const int vorher = b->value();
            const QRect r = feld(b->value() < wert ? mehr : weniger);
            if (r.isEmpty()) break;  // the slider fills the groove on that side
            if (!Klick(b, r.center())) return false;
            if (b->value() == vorher) break;  // at its end
        }
    }
    return true;
}

// Chooses the menu entry with the mouse: its title clicked in the menu bar (which shows the menu and so
// emits aboutToShow), the sub-menus on the way clicked open, the entry clicked; refused with the reason
// when one of them is hidden or disabled once its menu shows.
[[nodiscard]] inline bool MenueMitMaus(QAction* a) {
    QList<QAction*> pfad;  // from the title in the bar down to the entry
    QMenuBar* leiste = nullptr;
    for (QAction* e = a; e && !leiste;) {
        pfad.prepend(e);
        QAction* oben = nullptr;
        for (QObject* o : e->associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != e) oben = m->menuAction();
            if (auto* b = qobject_cast<QMenuBar*>(o)) leiste = b;
        }
        e = oben;
    }
    if (!a || !leiste) {
        qWarning("menu entry %s is in no menu bar", a ? qPrintable(a->text()) : "(none)");
        return false;
    }
    // Clicks entry i of the path in the menu m that shows it, then the rest of the path in its sub-menu.
    std::function<bool(QMenu*, qsizetype)> weiter = [&](QMenu* m, qsizetype i) {
        if (i >= pfad.size()) return true;
        if (!m || !WarteAuf([m] { return m->isVisible(); })) {
            qWarning("menu %s does not open", qPrintable(i > 0 ? pfad[i - 1]->text() : QString()));
            return false;
        }
        QAction* e = pfad[i];
        const QRect r = m->actionGeometry(e);
        if (!e->isVisible() || !e->isEnabled() || r.isEmpty()) {
            qWarning("menu entry %s is %s", qPrintable(e->text()), e->isEnabled() ? "hidden" : "disabled");
            PopupsSchliessen();
            return false;
        }
        QTest::mouseMove(m, r.center());
        QTest::mouseClick(m, Qt::LeftButton, {}, r.center());
        return weiter(e->menu(), i + 1);
    };
    QAction* titel = pfad.first();
    if (!titel->isVisible() || !titel->isEnabled()) {
        qWarning("cannot open the menu %s: hidden or disabled", qPrintable(titel->text()));
        return false;
    }
    // A bar too narrow for all its titles folds the last ones away behind its extension button, whose
    // pop-up lists them; it runs a loop of its own while it is open.
    auto* mehr = leiste->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    const QRect g = leiste->actionGeometry(titel);
    if (mehr && mehr->isVisible() && (g.isEmpty() || g.right() >= mehr->geometry().left())) {
        const QString warum = Unerreichbar(mehr);
        if (!warum.isEmpty()) {
            qWarning("cannot open the menu %s: %s", qPrintable(titel->text()), qPrintable(warum));
            return false;
        }
        bool ok = false;
        QTimer::singleShot(0, leiste, [&] {
            ok = weiter(mehr->menu(), 0);
            if (!ok) PopupsSchliessen();  // nothing was chosen: the pop-ups close with Escape
        });
        QTest::mouseClick(mehr, Qt::LeftButton, {}, mehr->rect().center());
        QCoreApplication::processEvents();
        return ok;
    }
    QString warum = Unerreichbar(leiste, g.center());
    // While the window manager frames or restacks a window, the window is for a moment not where it is
    // drawn: the user waits for it.
    if (warum.endsWith(QLatin1String("nothing of the program")))
        static_cast<void>(WarteAuf([&] { return (warum = Unerreichbar(leiste, g.center())).isEmpty(); }));
    if (!warum.isEmpty()) {
        qWarning("cannot open the menu %s: %s", qPrintable(titel->text()), qPrintable(warum));
        return false;
    }
    QTest::mouseClick(leiste, Qt::LeftButton, {}, g.center());
    QCoreApplication::processEvents();  // a menu that refuses to open closes at once
    const bool ok = weiter(titel->menu(), 1);
    QCoreApplication::processEvents();
    return ok;
}

// Clicks the row of the list where it is shown; refused when it lies outside the visible part.
[[nodiscard]] inline bool KlickZeile(QListWidget* liste, int row) {
    QListWidgetItem* item = liste ? liste->item(row) : nullptr;
    if (!item) {
        qWarning("no row %d", row);
        return false;
    }
    const QRect r = liste->visualItemRect(item);
    if (!liste->viewport()->rect().contains(r.center())) {
        qWarning("row %d of %s is not in view", row, qPrintable(liste->objectName()));
        return false;
    }
    return Klick(liste->viewport(), r.center());
}

// Scrolls the control into view as a user does: clicks into the scroll bars of the scroll areas around
// it, beside the handle (a page at a time), until it can be clicked (at `at`, its centre when null); false
// when it cannot be brought there.
[[nodiscard]] inline bool InSicht(QWidget* ziel, QPoint at = QPoint()) {
    if (!ziel) return false;
    // The scroll bar and the point in it that page towards the control, innermost area first; none when
    // no bar would bring it nearer.
    if (at.isNull()) at = ziel->rect().center();
    auto blaettern = [ziel, at]() -> std::pair<QScrollBar*, QPoint> {
        const QPoint mitte = ziel->mapToGlobal(at);
        const QRect schirm = ziel->screen()->geometry();
        for (QWidget* p = ziel->parentWidget(); p; p = p->parentWidget()) {
            auto* bereich = qobject_cast<QAbstractScrollArea*>(p);
            if (!bereich) continue;
            const QRect sicht = AufDemSchirm(bereich->viewport()) & schirm;
            QScrollBar* h = bereich->horizontalScrollBar();
            QScrollBar* v = bereich->verticalScrollBar();
            if (h->isVisible() && mitte.x() > sicht.right() && h->value() < h->maximum())
                return {h, QPoint(h->width() - h->height() - 3, h->height() / 2)};
            if (h->isVisible() && mitte.x() < sicht.left() && h->value() > h->minimum())
                return {h, QPoint(h->height() + 3, h->height() / 2)};
            if (v->isVisible() && mitte.y() > sicht.bottom() && v->value() < v->maximum())
                return {v, QPoint(v->width() / 2, v->height() - v->width() - 3)};
            if (v->isVisible() && mitte.y() < sicht.top() && v->value() > v->minimum())
                return {v, QPoint(v->width() / 2, v->width() + 3)};
        }
        return {nullptr, QPoint()};
    };
    for (int n = 0; n < 60 && !Unerreichbar(ziel, at).isEmpty(); ++n) {
        // A window just shown lays out its scroll areas a moment later: their bars come then.
        if (!WarteAuf([&] { return blaettern().first || Unerreichbar(ziel, at).isEmpty(); }, 1000)) break;
        const auto [leiste, punkt] = blaettern();
        // A window still growing to its content may take the bar away as the pointer comes to it.
        if (leiste && !Klick(leiste, punkt) && leiste->isVisible()) return false;
    }
    const QString warum = Unerreichbar(ziel, at);
    if (!warum.isEmpty()) qWarning("cannot scroll into view: %s", qPrintable(warum));
    return warum.isEmpty();
}

// Presses the key as the window system delivers it to the active window: to its focus widget, or to the
// window itself while none of its controls has the focus.
[[nodiscard]] inline bool TasteImFenster(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWindow* fenster = QGuiApplication::focusWindow();
    if (!fenster) {
        qWarning("cannot type: no window is active");
        return false;
    }
    QTest::keyClick(fenster, static_cast<Qt::Key>(key), mod);
    return true;
}

// Double-clicks the row of the list where it is shown.
[[nodiscard]] inline bool DoppelklickZeile(QListWidget* liste, int row) {
    if (!KlickZeile(liste, row)) return false;
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {},
                       liste->visualItemRect(liste->item(row)).center());
    return true;
}

}  // namespace mixtherm::test
