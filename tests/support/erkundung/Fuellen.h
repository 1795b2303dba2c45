// A window filled as a user with a purpose fills it before its take: into every number box in reach, on
// every tab page, a value its declaration takes, in the unit the box shows (what the box holds when that
// is such a value other than 0, else a value of the range of its quantity). A box the take then refuses
// by name (the message's box keeps the focus) is given the next value of its declaration, as a user reads
// the message and corrects that box. Nothing here names a window or a box: the boxes and their ranges are
// the windows' own declarations (platform/ZahlBoxBindung.h).
#pragma once
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/TextForms.h"
#include "base/ZahlBox.h"
#include "platform/ZahlBoxBindung.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"

namespace mixtherm::test {

using Werte = std::vector<std::pair<QString, QString>>;

// Whether the control is shown in its window, or would be with its tab page in front.
inline bool Gezeigt(QWidget* c, QWidget* fenster) {
    for (QWidget* p = c; p && p != fenster; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// Brings the control's tab page to the front with a click on its tab, as a user does (a window that
// scrolls on a small screen scrolled to its tabs first).
inline bool ZurSeite(QWidget* c) {
    for (QWidget* p = c->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs =
            qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(p) < 0 || tabs->currentWidget() == p) continue;
        if (!InSicht(tabs->tabBar())) return false;
        Reiter(tabs, tabs->indexOf(p));  // past the bar's arrows where the tabs do not all fit
        if (QTest::currentTestFailed()) return false;
    }
    return c->isVisible();
}

// The number boxes of the window a user can type into, on every tab page.
inline std::vector<QLineEdit*> EingabeBoxen(QWidget* fenster) {
    std::vector<QLineEdit*> boxen;
    for (QLineEdit* b : ZahlBoxenIn(fenster))
        if (!b->isReadOnly() && b->isEnabled() && Gezeigt(b, fenster)) boxen.push_back(b);
    return boxen;
}

// The values a user tries in a box with the declaration `d` that holds `jetzt`, in order: what it holds,
// when the declaration takes it and it is not 0 (a box left at 0 is one not filled in); then values of the
// range of its quantity, in the unit the box shows, the middle of a closed range first.
inline QStringList Kandidaten(const ZahlBox& d, const QString& jetzt) {
    QStringList v;
    auto nimm = [&](double x) {
        if (d.typ == Zahltyp::Int16) x = std::round(x);
        const QString t = QString::fromStdString(Trim(GenDouble(x)));
        double y = 0;
        if (!v.contains(t) && ZahlBoxFehler(d, t.toStdString(), y).empty()) v << t;
    };
    double x = 0;
    if (!jetzt.trimmed().isEmpty() && ZahlBoxFehler(d, jetzt.toStdString(), x).empty() && x != 0)
        v << jetzt.trimmed();
    const bool unten = std::isfinite(d.min), oben = std::isfinite(d.max);
    const bool celsius = QString::fromStdString(d.name).contains(QString(QChar(0xB0)) + QLatin1Char('C'));
    std::vector<double> w;
    if (unten && oben)
        for (double f : {0.5, 0.3, 0.7, 0.1, 0.9, 0.02, 0.98}) w.push_back(d.min + f * (d.max - d.min));
    else if (d.groesse == Groesse::Temperatur && d.InEigenerEinheit())
        w = {350, 300, 400, 273.15, 450, 250};
    else if (celsius)
        w = {70, 25, 100, 0, 150, -20};
    else if (d.groesse == Groesse::Druck && d.InEigenerEinheit())
        w = {101.325, 50, 200, 10, 1000, 5000};
    else if (unten)
        for (double s : {1.0, 0.5, 2.0, 10.0, 0.1, 100.0}) w.push_back(std::max(d.min, 0.0) + s);
    else if (oben)
        for (double s : {1.0, 0.5, 10.0, 0.1, 100.0}) w.push_back(std::min(d.max, 0.0) - s);
    else
        w = {1, 0.5, 2, 10, 0.1, -1, 100};
    for (double y : w) nimm(y);
    return v;
}

// Types `text` into the box as a user does, its tab page in front, and leaves it with Tab.
[[nodiscard]] inline bool TippeWert(QLineEdit* box, const QString& text) {
    return ZurSeite(box) && InSicht(box) && TippeIn(box, text) && TasteImFokus(Qt::Key_Tab);
}

// The tab pages in front, to bring back after the boxes of other pages were filled.
inline std::vector<std::pair<QPointer<QTabWidget>, int>> SeitenVorne(QWidget* fenster) {
    std::vector<std::pair<QPointer<QTabWidget>, int>> v;
    for (QTabWidget* t : fenster->findChildren<QTabWidget*>()) v.push_back({t, t->currentIndex()});
    return v;
}

inline void SeitenZurueck(const std::vector<std::pair<QPointer<QTabWidget>, int>>& seiten) {
    for (const auto& [t, i] : seiten)
        if (t && t->isVisible() && t->currentIndex() != i && InSicht(t->tabBar())) Reiter(t, i);
}

// The values the window's boxes get: each box's first candidate.
inline Werte Fuellwerte(QWidget* fenster) {
    Werte v;
    for (QLineEdit* b : EingabeBoxen(fenster)) {
        const ZahlBox* d = ZahlBoxVon(b);
        if (!d || b->objectName().isEmpty()) continue;
        const QStringList k = Kandidaten(*d, b->text());
        if (!k.isEmpty()) v.push_back({b->objectName(), k.front()});
    }
    return v;
}

// A box of a fill is named by its object name, or as "window/box": a box of another window open beside
// the one filled, where a refused take pointed the user to an input it needs (the window the program
// brought forward for it).
inline const QLatin1Char kBeiseite('/');

// Fills the window: each box of `werte` typed (those of the windows beside it first, so that the window
// filled is in front at the end), the pages in front as they were; a box not in reach now (its option not
// chosen) is passed by. Empty, or what failed.
inline QString Fuelle(mdiNUV& haupt, QWidget* fenster, const Werte& werte) {
    QPointer<QWidget> w(fenster);
    const auto seiten = SeitenVorne(fenster);
    for (const bool beiseite : {true, false})
        for (const auto& [name, text] : werte) {
            if (!w || !w->isVisible()) return QStringLiteral("the window closed while it was filled");
            const qsizetype trenner = name.indexOf(kBeiseite);
            if ((trenner >= 0) != beiseite) continue;
            QWidget* in = beiseite ? nullptr : w.data();
            if (beiseite)
                for (QWidget* o : OffeneFenster(haupt))
                    if (FensterName(o) == name.left(trenner)) in = o;
            auto* box = in ? in->findChild<QLineEdit*>(beiseite ? name.mid(trenner + 1) : name) : nullptr;
            if (!box || !box->isEnabled() || box->isReadOnly() || !Gezeigt(box, in)) continue;
            if (!TippeWert(box, text)) return QStringLiteral("cannot type %1 into %2").arg(text, name);
        }
    if (w) SeitenZurueck(seiten);
    return {};
}

// The box of the window a refusal left the focus in, with its declaration: the box at fault.
inline QLineEdit* BoxImFehler(QWidget* fenster) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && fenster && fenster->isAncestorOf(box) && ZahlBoxVon(box) ? box : nullptr;
}

// Where a refused take of the window points the user when no box of its own is at fault: the box the
// refusal left the focus in, in another window; else the window the program brought forward in the work
// area for the input it needs (the still pot's filling for a batch run), its first box left empty or at 0.
// Null when it points nowhere.
inline QLineEdit* BoxBeiseite(QWidget* fenster, QMdiArea* arbeitsflaeche) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !fenster->isAncestorOf(box) && ZahlBoxVon(box) && !box->isReadOnly()) return box;
    QMdiSubWindow* vorne = arbeitsflaeche ? arbeitsflaeche->activeSubWindow() : nullptr;
    if (!vorne || !vorne->widget() || vorne->widget() == fenster) return nullptr;
    for (QLineEdit* b : EingabeBoxen(vorne->widget())) {
        bool zahl = false;
        const double v = b->text().trimmed().toDouble(&zahl);
        if (ZahlBoxVon(b) && (b->text().trimmed().isEmpty() || (zahl && v == 0))) return b;
    }
    return nullptr;
}

// The next value for the box at fault after `versucht`, its declaration's candidates in order; empty
// when every candidate was tried.
inline QString NaechsterWert(QLineEdit* box, const QStringList& versucht) {
    const ZahlBox* d = ZahlBoxVon(box);
    if (!d) return {};
    for (const QString& k : Kandidaten(*d, QString()))
        if (!versucht.contains(k)) return k;
    return {};
}

}  // namespace mixtherm::test
