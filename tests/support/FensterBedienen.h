// A window operated as a user works in it before leaving it: every option chosen, every check box
// clicked, another entry of every list and combo box, a valid value typed into every box (left with Tab,
// as to the next box), on every tab page; then the window left by its cancel button, by Esc or by its
// close box. Buttons other than tabs are not pressed: they are the window's commands.
#pragma once
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "base/TextForms.h"
#include "platform/ZahlBoxBindung.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"

namespace mixtherm::test {

// A value the box's declaration accepts, as typed.
inline QString GuterWert(const ZahlBox& d) {
    double v = 2.5;
    if (std::isfinite(d.min) && std::isfinite(d.max))
        v = (d.min + d.max) / 2;
    else if (std::isfinite(d.min))
        v = d.min < 0 ? 25 : d.min + 1.5;
    else if (std::isfinite(d.max))
        v = d.max - 1.5;
    if (d.groesse != Groesse::Zahl && !(v > 0)) v = 350;
    if (d.typ == Zahltyp::Int16) v = std::floor(v);
    return QString::fromStdString(Trim(GenDouble(v)));
}

// What a user types into a box to change it: a value its declaration accepts; in a box of numbers
// without one, another number of the same kind; in a box of text, the text with one letter more.
inline QString AndererWert(QLineEdit* box) {
    if (const ZahlBox* d = ZahlBoxVon(box)) return GuterWert(*d);
    QString t = box->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    const double v = t.toDouble(&zahl);
    if (zahl) {
        if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            return QString::number(v == 0 ? 1 : static_cast<qint64>(v) + 1);
        return QString::number(v == 0 ? 0.5 : v * 1.1, 'g', 6);
    }
    return box->text() + QStringLiteral("x");
}

// The box a text is typed into: a line edit of its own, not the editor inside a combo or spin box
// (those are operated as a whole) and not the cell editor of a table.
inline bool EigeneBox(QLineEdit* e) {
    QWidget* p = e->parentWidget();
    return !qobject_cast<QComboBox*>(p) && !qobject_cast<QAbstractSpinBox*>(p) &&
           !(p && qobject_cast<QAbstractItemView*>(p->parentWidget()));
}

// One thing a user did in a window, named so that it can be done again: a control by its object name.
struct Handlung {
    enum class Art { Klick, Waehle, Tippe, Schritt, Zeile, Seite, Reiter };
    Handlung(Art a = Art::Klick, QString c = {}, int z = 0, QString t = {})
        : art(a), control(std::move(c)), zahl(z), text(std::move(t)) {}
    Art art;
    QString control;
    int zahl;      // the entry chosen, the row clicked, the tab page
    QString text;  // what was typed

    QString Text() const {
        switch (art) {
            case Art::Klick:
                return QStringLiteral("click ") + control;
            case Art::Waehle:
                return QStringLiteral("choose %1 in ").arg(zahl) + control;
            case Art::Tippe:
                return QStringLiteral("type %1 into ").arg(text) + control;
            case Art::Schritt:
                return QStringLiteral("step up ") + control;
            case Art::Zeile:
                return QStringLiteral("click row %1 of ").arg(zahl) + control;
            case Art::Seite:
                return QStringLiteral("page ") + control;
            default:
                return QStringLiteral("tab %1 of ").arg(zahl) + control;
        }
    }
};

namespace bedienen {

inline QString Name(QWidget* c) {
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// Does it to the control `c`; false when the control could not be worked.
[[nodiscard]] inline bool Tue(QWidget* fenster, QWidget* c, const Handlung& h) {
    QPointer<QWidget> w(fenster);
    switch (h.art) {
        case Handlung::Art::Klick:
            return Klick(c);
        case Handlung::Art::Waehle: {
            auto* combo = qobject_cast<QComboBox*>(c);
            if (combo && combo->isEditable()) return Tippen(combo, h.text) && TasteImFokus(Qt::Key_Tab);
            if (!combo || !Waehle(combo, h.zahl)) return false;
            // The list closed: the window system gives the window the keys back (the offscreen platform
            // leaves them with the list's hidden window).
            // The list's window goes a moment later and may take the keys with it.
            QPointer<QWidget> liste(combo->view()->window());
            (void)WarteAuf([&liste] { return !liste || !liste->isVisible(); });
            QCoreApplication::processEvents();
            return !w || HatDieTastatur(w) || Aktiviere(w);
        }
        case Handlung::Art::Tippe: {
            auto* box = qobject_cast<QLineEdit*>(c);
            return box && TippeIn(box, h.text) && TasteImFokus(Qt::Key_Tab);
        }
        case Handlung::Art::Schritt: {
            auto* spin = qobject_cast<QAbstractSpinBox*>(c);
            return spin && Taste(spin, Qt::Key_Up) && TasteImFokus(Qt::Key_Tab);
        }
        case Handlung::Art::Zeile:
            return qobject_cast<QListWidget*>(c) && KlickZeile(static_cast<QListWidget*>(c), h.zahl);
        case Handlung::Art::Seite: {
            auto* regler = qobject_cast<QSlider*>(c);
            if (!regler) return false;
            // A click into the groove beside the handle moves it a page that way.
            const bool rechts = h.zahl > 0;
            const QPoint p = regler->orientation() == Qt::Horizontal
                                 ? QPoint(rechts ? regler->width() - 4 : 4, regler->height() / 2)
                                 : QPoint(regler->width() / 2, rechts ? 4 : regler->height() - 4);
            return Klick(regler, p);
        }
        case Handlung::Art::Reiter: {
            auto* t = qobject_cast<QTabWidget*>(c);
            if (!t || !InSicht(t->tabBar())) return false;
            Reiter(t, h.zahl);
            return !QTest::currentTestFailed() && t->currentIndex() == h.zahl;
        }
    }
    return false;
}

}  // namespace bedienen

// The next tab page of the window not seen yet (one shown and enabled, its tab bar in reach), marked as
// seen with the pages in front now; none when every page was seen.
inline std::optional<std::pair<QTabWidget*, int>> NaechsteSeite(
    QWidget* w, std::set<std::pair<QTabWidget*, int>>& seiten) {
    for (QTabWidget* t : w ? w->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
        if (!t->isVisible() || !t->isEnabled()) continue;
        seiten.insert({t, t->currentIndex()});
        for (int i = 0; i < t->count(); ++i) {
            if (seiten.count({t, i}) || !t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
            seiten.insert({t, i});
            if (InSicht(t->tabBar())) return std::make_pair(t, i);
        }
    }
    return std::nullopt;
}

// What a round over a window's controls made of one of them.
enum class Getan {
    Nichts,    // not for this work, or out of reach now: met again in the next round
    Versucht,  // tried and refused: not met again
    Etwas,     // done: not met again, and another round looks for what it brought in reach
    Ende,      // the rounds end here
};

// Goes over the controls of the window a user can reach, in rounds, page by page: `tue` meets each control
// shown and enabled until it has done with it (a control comes in reach when an option or a page shows it).
// The options chosen when the user comes to them are not met: clicking every other one of their groups
// leaves each group at another choice than it had. Once a round did nothing, the next tab page not seen yet
// is brought to the front (`seite` hears it).
inline void JedesInReichweite(QWidget* fenster, const std::function<Getan(QWidget*)>& tue,
                              const std::function<void(QTabWidget*, int)>& seite = {}) {
    QPointer<QWidget> w(fenster);
    std::set<QObject*> erledigt;
    std::set<std::pair<QTabWidget*, int>> seiten;
    for (int runde = 0; runde < 60 && w && w->isVisible(); ++runde) {
        bool etwas = false;
        const QList<QWidget*> alle = w->findChildren<QWidget*>();
        for (QWidget* c : alle)
            if (auto* o = qobject_cast<QRadioButton*>(c); o && o->isChecked() && o->isVisible())
                erledigt.insert(o);
        for (QWidget* roh : alle) {
            QPointer<QWidget> c(roh);
            if (!w || !w->isVisible()) return;
            if (!c || erledigt.count(c) || !c->isVisible() || !c->isEnabled()) continue;
            if (auto* o = qobject_cast<QRadioButton*>(c); o && o->isChecked()) continue;
            const Getan g = tue(c);
            if (g == Getan::Ende) return;
            if (g != Getan::Nichts) erledigt.insert(roh);
            etwas = etwas || g == Getan::Etwas;
        }
        if (etwas) continue;
        // Every control in reach is done: the next page not seen yet.
        const std::optional<std::pair<QTabWidget*, int>> naechste = NaechsteSeite(w, seiten);
        if (!naechste) break;
        Reiter(naechste->first, naechste->second);
        if (seite) seite(naechste->first, naechste->second);
    }
}

// Operates every control of the window a user can reach, page by page: what it did, one line each
// (`nachJeder` hears each as it is done). A control comes in reach when an option or a page shows it; each
// is operated once.
inline QStringList BedieneAlles(QWidget* fenster,
                                const std::function<void(const Handlung&)>& nachJeder = {}) {
    using bedienen::Name;
    QStringList getan;
    QPointer<QWidget> w(fenster);
    auto erreichbar = [](QWidget* c) { return c && InSicht(c) && Unerreichbar(c).isEmpty(); };
    auto tue = [&](QWidget* c, const Handlung& h) {
        getan << h.Text();
        const bool ok = bedienen::Tue(w, c, h);
        if (ok && nachJeder) nachJeder(h);
        return ok ? Getan::Etwas : Getan::Versucht;
    };
    JedesInReichweite(
        fenster,
        [&](QWidget* c) {
            if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
                if (!erreichbar(c)) return Getan::Nichts;
                return tue(c, {Handlung::Art::Klick, Name(c)});
            }
            if (auto* combo = qobject_cast<QComboBox*>(c)) {
                if ((combo->count() < 2 && !combo->isEditable()) || !erreichbar(c)) return Getan::Nichts;
                Handlung h{Handlung::Art::Waehle, Name(c),
                           (combo->currentIndex() + 1) % qMax(1, combo->count())};
                if (combo->isEditable()) h.text = combo->currentText() + QStringLiteral("x");
                return tue(c, h);
            }
            if (auto* box = qobject_cast<QLineEdit*>(c)) {
                if (box->isReadOnly() || !EigeneBox(box) || !erreichbar(c)) return Getan::Nichts;
                return tue(c, {Handlung::Art::Tippe, Name(c), 0, AndererWert(box)});
            }
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
                if (spin->isReadOnly() || !erreichbar(c)) return Getan::Nichts;
                return tue(c, {Handlung::Art::Schritt, Name(c)});
            }
            if (auto* liste = qobject_cast<QListWidget*>(c)) {
                if (liste->count() < 1 || !erreichbar(c)) return Getan::Nichts;
                // A row other than the current one, among those in view.
                int zeile = -1;
                for (int r = 0; r < liste->count() && zeile < 0; ++r)
                    if (r != liste->currentRow() &&
                        liste->viewport()->rect().contains(liste->visualItemRect(liste->item(r)).center()))
                        zeile = r;
                if (zeile < 0) return Getan::Versucht;
                return tue(c, {Handlung::Art::Zeile, Name(c), zeile});
            }
            if (auto* regler = qobject_cast<QSlider*>(c)) {
                if (!erreichbar(c)) return Getan::Nichts;
                return tue(c, {Handlung::Art::Seite, Name(c), regler->value() < regler->maximum() ? 1 : -1});
            }
            return Getan::Nichts;
        },
        [&](QTabWidget* t, int i) {
            getan << Handlung{Handlung::Art::Reiter, Name(t), i}.Text();
            if (nachJeder) nachJeder({Handlung::Art::Reiter, Name(t), i});
        });
    return getan;
}

// How a window is left without its take.
enum class Weg { Abbrechen, Esc, Schliessfeld };

inline QString WegName(Weg weg) {
    switch (weg) {
        case Weg::Abbrechen:
            return QStringLiteral("its cancel button");
        case Weg::Esc:
            return QStringLiteral("Esc");
        default:
            return QStringLiteral("its close box");
    }
}

// The window's cancel or close button as its caption names it ("Cancel <Esc>", "Close"), the one that
// names Esc first; null when the window has none in reach.
inline QPushButton* AbbrechenKnopf(QWidget* fenster) {
    static const QRegularExpression kAbbrechen(QStringLiteral("\\b(cancel|close)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QPushButton* gefunden = nullptr;
    for (QPushButton* b : fenster->findChildren<QPushButton*>()) {
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        if (!text.contains(kAbbrechen) || !b->isVisible() || !b->isEnabled()) continue;
        if (text.contains(QStringLiteral("esc"), Qt::CaseInsensitive)) return b;
        if (!gefunden) gefunden = b;
    }
    return gefunden;
}

// The frame a window in the work area lies in, else the window itself.
inline QWidget* RahmenOderFenster(QWidget* fenster) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) return sub;
    return fenster->window();
}

// Whether the window is gone from the screen (closed, hidden or deleted).
inline bool Verlassen(const QPointer<QWidget>& w) {
    return !w || !w->isVisible() || !RahmenOderFenster(w)->isVisible();
}

// Waits until the window is left, as long as a window takes to go after the command that closes it.
inline bool WarteBisVerlassen(const QPointer<QWidget>& w) {
    return WarteAuf([&w] { return Verlassen(w); }, 3000);
}

// What became of a window a user tried to leave one way.
enum class Ausgang {
    Verlassen,    // it is gone
    KeinWeg,      // the window has no such way out (no cancel button, no close box)
    BleibtOffen,  // the way is there, the window stays
};

// Leaves the window that way; the reason in `warum` when it was not left. Esc goes to the focus widget;
// when the focus lies outside the window, the window is brought to the front first, as a user clicks on
// its title bar.
[[nodiscard]] inline Ausgang Verlasse(QWidget* fenster, Weg weg, QString& warum) {
    QPointer<QWidget> w(fenster);
    switch (weg) {
        case Weg::Abbrechen: {
            QPushButton* knopf = AbbrechenKnopf(w);
            if (!knopf) {
                warum = QStringLiteral("no cancel or close button");
                return Ausgang::KeinWeg;
            }
            if (!InSicht(knopf) || !Klick(knopf)) {
                warum = QStringLiteral("its cancel button cannot be clicked");
                return Ausgang::KeinWeg;
            }
            break;
        }
        case Weg::Esc: {
            QWidget* fokus = QApplication::focusWidget();
            if (!fokus || (fokus != w && !w->isAncestorOf(fokus))) {
                // A click on the title bar of its frame; a window of its own is activated as the window
                // system does when the user clicks on it.
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
                    QStyleOptionTitleBar opt;
                    opt.initFrom(sub);
                    const int hoehe = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
                    if (!Klick(sub, QPoint(sub->width() / 3, hoehe / 2))) {
                        warum = QStringLiteral("its title bar cannot be clicked");
                        return Ausgang::KeinWeg;
                    }
                }
                w->window()->activateWindow();
                if (!WarteBisAktiv(w->window())) {
                    warum = QStringLiteral("the window does not become active");
                    return Ausgang::KeinWeg;
                }
            }
            // With no control of the window focused the key goes to the window itself, the active one
            // (the offscreen platform may still name a closed list's window as the one with the keys).
            QWidget* jetzt = QApplication::focusWidget();
            if (jetzt && (jetzt == w || w->isAncestorOf(jetzt))) {
                if (!TasteImFokus(Qt::Key_Escape)) return Ausgang::KeinWeg;
            } else if (QWindow* fenster = w->window()->windowHandle()) {
                QTest::keyClick(fenster, Qt::Key_Escape);
            } else {
                warum = QStringLiteral("no window takes the key");
                return Ausgang::KeinWeg;
            }
            break;
        }
        case Weg::Schliessfeld:
            if (!Schliessfeld(RahmenOderFenster(w))) {
                warum = QStringLiteral("no close box");
                return Ausgang::KeinWeg;
            }
            break;
    }
    if (!WarteBisVerlassen(w)) {
        warum = WegName(weg) + QStringLiteral(" does not close it");
        return Ausgang::BleibtOffen;
    }
    return Ausgang::Verlassen;
}

// Leaves the window whichever way it can be left without its take: its cancel button, Esc, its close
// box, in that order; false when none of them closes it.
[[nodiscard]] inline bool VerlasseIrgendwie(QWidget* fenster) {
    QPointer<QWidget> w(fenster);
    for (Weg weg : {Weg::Abbrechen, Weg::Esc, Weg::Schliessfeld}) {
        if (Verlassen(w)) return true;
        QString warum;
        if (Verlasse(w, weg, warum) == Ausgang::Verlassen) return true;
    }
    return Verlassen(w);
}

}  // namespace mixtherm::test
