// Esc in an open drop-down list or menu closes that alone: the window stays open, the list's entry as it
// was. Checked for every combo box a user reaches in a window, on each of its tab pages, and every menu
// of its menu bar: each opened by a click, as a user opens it, then Esc pressed at the focus, which lies
// in the open list as the window system has it.
//     const QStringList fehler = test::EscInListen(fenster);
#pragma once
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QtTest>
#include <optional>
#include <set>
#include <utility>

#include "support/DiagrammBedienung.h"
#include "support/FensterBedienen.h"
#include "support/Nutzer.h"

namespace mixtherm::test {

namespace listenesc {

inline QString Name(QWidget* c) {
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// The window takes the keys again after its list closed (the offscreen platform may leave them with the
// list's hidden window); false when it does not become active.
inline bool WiederAktiv(const QPointer<QWidget>& w) {
    return !w || HatDieTastatur(w) || Aktiviere(w);
}

// Presses Esc at the focus while `liste` is open: what went wrong, or an empty text.
inline QString EscIn(const QPointer<QWidget>& fenster, QWidget* liste, const QString& was) {
    if (!WarteAuf([liste] { return liste->isVisible(); })) return was + QStringLiteral(": does not open");
    // While a pop-up is open the window system gives it the keys: to its focus widget (a list's view), or
    // to the pop-up itself (a menu, which takes no focus).
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || popup != liste->window())
        return was + QStringLiteral(": the open list does not take the keys");
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus && fokus->window() == popup ? fokus : popup, Qt::Key_Escape);
    const QPointer<QWidget> l(liste);
    if (!WarteAuf([&l] { return !l || !l->isVisible(); }))
        return was + QStringLiteral(": Esc leaves the list open");
    QCoreApplication::processEvents();
    if (Verlassen(fenster)) return was + QStringLiteral(": Esc closed the window with the list");
    return {};
}

// Opens the list of the combo box with a click on its arrow (in a box to type in, the text part takes
// the click as a place to type).
inline QString ListeDerBox(const QPointer<QWidget>& fenster, QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect pfeil = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
    const QPoint wo = pfeil.isEmpty() ? c->rect().center() : pfeil.center();
    const int vorher = c->currentIndex();
    const QString text = c->currentText();
    const QString was = FensterName(fenster) + QStringLiteral(": the list of ") + Name(c);
    if (!Klick(c, wo)) return was + QStringLiteral(": cannot be clicked");
    QString fehler = EscIn(fenster, c->view(), was);
    if (fehler.isEmpty() && (c->currentIndex() != vorher || c->currentText() != text))
        fehler =
            was + QStringLiteral(": Esc changed its entry from \"%1\" to \"%2\"").arg(text, c->currentText());
    if (!WiederAktiv(fenster) && fehler.isEmpty())
        fehler = was + QStringLiteral(": the window does not take the keys back");
    return fehler;
}

// Opens a menu of the menu bar with a click on its title.
inline QString MenueDerLeiste(const QPointer<QWidget>& fenster, QMenuBar* bar, QAction* a) {
    const QString was =
        FensterName(fenster) + QStringLiteral(": the menu ") + a->text().remove(QLatin1Char('&'));
    if (!Klick(bar, bar->actionGeometry(a).center())) return was + QStringLiteral(": cannot be clicked");
    QString fehler = EscIn(fenster, a->menu(), was);
    // The menu bar keeps the keyboard after its menu closed: a second Esc leaves it, as a user does.
    if (fehler.isEmpty() && QApplication::focusWidget() == bar) {
        if (!TasteImFokus(Qt::Key_Escape)) fehler = was + QStringLiteral(": the menu bar keeps the keys");
        QCoreApplication::processEvents();
        if (fehler.isEmpty() && Verlassen(fenster))
            fehler = was + QStringLiteral(": Esc in the menu bar closed the window");
    }
    if (!WiederAktiv(fenster) && fehler.isEmpty())
        fehler = was + QStringLiteral(": the window does not take the keys back");
    return fehler;
}

}  // namespace listenesc

// Every list and menu of the window, one line for each that Esc did not close alone; `geprueft` counts
// the lists opened.
inline QStringList EscInListen(QWidget* fenster, int* geprueft = nullptr) {
    QStringList fehler;
    QPointer<QWidget> w(fenster);
    int n = 0;
    auto notiere = [&](const QString& f) {
        ++n;
        if (!f.isEmpty()) fehler << f;
    };
    for (QMenuBar* bar : w->findChildren<QMenuBar*>()) {
        if (!bar->isVisible() || !w->isAncestorOf(bar)) continue;
        for (QAction* a : bar->actions()) {
            if (!w || !w->isVisible()) break;
            if (!a->menu() || !a->isVisible() || !a->isEnabled() || bar->actionGeometry(a).isEmpty())
                continue;
            notiere(listenesc::MenueDerLeiste(w, bar, a));
        }
    }
    std::set<QObject*> gesehen;
    std::set<std::pair<QTabWidget*, int>> seiten;
    for (int runde = 0; runde < 60 && w && w->isVisible() && fehler.isEmpty(); ++runde) {
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            if (!w || !w->isVisible() || !fehler.isEmpty()) break;
            if (gesehen.count(c) || !c->isVisible() || !c->isEnabled() || c->count() < 1) continue;
            if (!InSicht(c) || !Unerreichbar(c).isEmpty()) continue;
            gesehen.insert(c);
            notiere(listenesc::ListeDerBox(w, c));
        }
        // The next tab page not seen yet.
        const std::optional<std::pair<QTabWidget*, int>> seite = NaechsteSeite(w, seiten);
        if (!seite) break;
        Reiter(seite->first, seite->second);
    }
    if (geprueft) *geprueft += n;
    return fehler;
}

}  // namespace mixtherm::test
