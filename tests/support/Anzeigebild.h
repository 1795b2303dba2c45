// What a window shows, element by element, as a user reads it: its title; the texts of its labels, boxes,
// frames, buttons, list boxes and status bars (support/ErgebnisBild.h); which of its controls are enabled,
// its ticks and options, the page of each tab widget in front, the text of its text windows, the colour a
// control was given (the traffic light); the rows of its lists and the cells of its tables; and of its
// chart the texts (header, footer, axis titles, the labels shown), the legend, each axis's range and
// whether it is shown, and each curve's points. What a window keeps by design is named with its reason in
// base/Zustandsausnahmen.cpp (Anzeigeausnahmen) and left out here.
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QMap>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Zustandsausnahmen.h"
#include "platform/chart/Chart2D.h"
#include "support/ErgebnisBild.h"
#include "support/FensterBesuch.h"

namespace mixtherm::test {

using Anzeige = QMap<QString, QString>;

// Whether the window keeps the element by design (the list names the element, or the start of its name):
// at all, or (`woFrischNichts`) where a fresh program's window shows nothing there.
inline bool AnzeigeAusgenommen(const QString& fenster, const QString& element, bool woFrischNichts = false) {
    for (const Anzeigeausnahme& a : Anzeigeausnahmen())
        if (a.nurWoFrischNichts == woFrischNichts &&
            (a.fenster.empty() || QString::fromStdString(a.fenster) == fenster) &&
            element.startsWith(QString::fromStdString(a.element)))
            return true;
    return false;
}

// How much of a window is read: all it shows, or the texts of its results alone (its labels, boxes, lists,
// tables and its chart's texts), which say what was computed and whether it still holds.
enum class Umfang { Alles, Ergebnistexte };

namespace anzeigebild {

// What the window's own controls show beyond their texts: which are disabled (a control inside a disabled
// frame goes with the frame), ticks and options, the tab page in front, text windows, a colour given.
inline void Steuerelemente(QWidget* fenster, Anzeige& a) {
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        // Qt's own controls of tab bars and scroll bars are no elements of the program's.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || !c->isVisibleTo(fenster) ||
            qobject_cast<QTabBar*>(c->parentWidget()) || qobject_cast<QScrollBar*>(c->parentWidget()))
            continue;
        if (!c->isEnabled() && c->parentWidget() && c->parentWidget()->isEnabled())
            a.insert(n + QStringLiteral(":enabled"), QStringLiteral("disabled"));
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
            a.insert(n + QStringLiteral(":checked"),
                     b->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
        if (auto* tabs = qobject_cast<QTabWidget*>(c))
            a.insert(n + QStringLiteral(":page"), tabs->tabText(tabs->currentIndex()));
        if (auto* e = qobject_cast<QTextEdit*>(c)) a.insert(n, e->toPlainText().left(20000));
        if (auto* e = qobject_cast<QPlainTextEdit*>(c)) a.insert(n, e->toPlainText().left(20000));
        if (!c->styleSheet().isEmpty()) a.insert(n + QStringLiteral(":style"), c->styleSheet());
    }
}

// A chart's texts; with `alles` also its axes' ranges, its legend and its curves' points.
inline void Diagramm(const ChartModel& m, bool alles, Anzeige& a) {
    const QString c = QStringLiteral("chart:");
    a.insert(c + QStringLiteral("header"),
             m.header.visible ? QString::fromStdString(m.header.text) : QString());
    a.insert(c + QStringLiteral("footer"),
             m.footer.visible ? QString::fromStdString(m.footer.text) : QString());
    a.insert(c + QStringLiteral("x"), QString::fromStdString(m.xAxis.title));
    a.insert(c + QStringLiteral("y"), QString::fromStdString(m.yAxis.title));
    a.insert(c + QStringLiteral("y2"), QString::fromStdString(m.y2Axis.title));
    for (int n = 1; n <= m.LabelCount(); ++n)
        if (m.Label(n).visible)
            a.insert(c + QStringLiteral("label%1").arg(n), QString::fromStdString(m.Label(n).text));
    if (!alles) return;
    const std::pair<const char*, const ChartAxis*> achsen[] = {
        {"x", &m.xAxis}, {"y", &m.yAxis}, {"y2", &m.y2Axis}};
    for (const auto& [achsname, achse] : achsen)
        a.insert(c + QLatin1String(achsname) + QStringLiteral(":range"),
                 achse->visible
                     ? QStringLiteral("%1 .. %2").arg(achse->min, 0, 'g', 6).arg(achse->max, 0, 'g', 6)
                     : QStringLiteral("not shown"));
    if (m.legend.visible)
        for (int g = 1; g <= 2; ++g)
            for (size_t n = 0; n < m.Group(g).seriesLabels.size(); ++n)
                a.insert(c + QStringLiteral("legend%1.%2").arg(g).arg(n + 1),
                         QString::fromStdString(m.Group(g).seriesLabels[n]));
    for (int g = 1; g <= 2; ++g)
        for (int n = 1; n <= m.SeriesCount(g); ++n) {
            const ChartSeries& s = m.Group(g).series[static_cast<size_t>(n - 1)];
            if (s.display != kAnzeigeSichtbar) continue;
            QStringList punkte;
            for (size_t k = 0; k < s.x.size(); ++k)
                if (!IstSerienBruch(s.x[k], s.y[k]))
                    punkte << QStringLiteral("(%1 %2)").arg(s.x[k], 0, 'g', 5).arg(s.y[k], 0, 'g', 5);
            a.insert(c + QStringLiteral("curve%1.%2").arg(g).arg(n), punkte.join(QLatin1Char(' ')));
        }
}

}  // namespace anzeigebild

inline Anzeige AnzeigeVon(QWidget* fenster, Umfang umfang = Umfang::Alles) {
    Anzeige a;
    if (!fenster) return a;
    const QString name = FensterName(fenster);
    const ergebnisbild::Bild b = ergebnisbild::Aufnahme(fenster);
    for (auto it = b.cbegin(); it != b.cend(); ++it) a.insert(it.key(), it.value());
    for (QAbstractItemView* v : fenster->findChildren<QAbstractItemView*>()) {
        if (v->objectName().isEmpty() || !v->isVisibleTo(fenster) || !v->model()) continue;
        const QAbstractItemModel* m = v->model();
        for (int r = 0; r < qMin(m->rowCount(), 500); ++r)
            for (int c = 0; c < qMin(m->columnCount(), 30); ++c)
                a.insert(QStringLiteral("%1[%2,%3]").arg(v->objectName()).arg(r).arg(c),
                         m->index(r, c).data().toString());
    }
    const bool alles = umfang == Umfang::Alles;
    if (alles) {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
        a.insert(QStringLiteral("window:title"), rahmen ? rahmen->windowTitle() : fenster->windowTitle());
        anzeigebild::Steuerelemente(fenster, a);
    }
    for (Chart2D* chart : fenster->findChildren<Chart2D*>())
        if (chart->isVisibleTo(fenster)) anzeigebild::Diagramm(chart->Model(), alles, a);
    for (auto it = a.begin(); it != a.end();)
        it = AnzeigeAusgenommen(name, it.key()) ? a.erase(it) : std::next(it);
    return a;
}

// Whether a text says that its result no longer holds.
inline bool SagtVeraltet(const QString& text) {
    static const QRegularExpression kWorte(
        QStringLiteral("no longer holds|calculate again|calculated again|new calculation"),
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(kWorte);
}

// Whether an element shows nothing of a result: empty, hidden, or saying that its result no longer holds.
inline bool ZeigtNichts(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("<hidden>") || SagtVeraltet(t);
}

namespace anzeigebild {

// Whether, in a window that says its result no longer holds, the element is part of saying so: a command
// off (there is nothing to record or take), or the colour of a text that shows nothing (the sentence in
// red); a coloured background shows even without a text.
inline bool TeilDesVeraltet(const Anzeige& bild, const QString& schluessel, const QString& wert) {
    if (schluessel.endsWith(QLatin1String(":enabled"))) return wert == QLatin1String("disabled");
    if (schluessel.endsWith(QLatin1String(":style")))
        return !wert.contains(QLatin1String("background")) &&
               ZeigtNichts(bild.value(schluessel.chopped(6), QStringLiteral("<hidden>")));
    return false;
}

}  // namespace anzeigebild

namespace anzeigebild {

// A curve's points as read ("(x y) (x y) ...").
inline std::vector<std::pair<double, double>> Punkte(const QString& kurve) {
    static const QRegularExpression kPunkt(QStringLiteral("\\(([^ ()]+) ([^ ()]+)\\)"));
    std::vector<std::pair<double, double>> v;
    for (auto it = kPunkt.globalMatch(kurve); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        v.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return v;
}

// The width of an axis's range as read ("min .. max"); 0 where it is not shown.
inline double Breite(const QString& bereich) {
    const QStringList t = bereich.split(QStringLiteral(" .. "));
    return t.size() == 2 ? std::abs(t[1].toDouble() - t[0].toDouble()) : 0.0;
}

// Whether two curves of a chart draw the same line: the same points, in one order or the other (a curve
// traced from its other end), each within a ten-thousandth of its axes' ranges (far below a pixel).
inline bool GleicheLinie(const Anzeige& nachher, const QString& schluessel, const QString& a,
                         const QString& b) {
    const auto p = Punkte(a), q = Punkte(b);
    if (p.size() != q.size() || p.empty()) return false;
    const bool rechts = schluessel.startsWith(QLatin1String("chart:curve2."));
    const double dx = 1e-4 * Breite(nachher.value(QStringLiteral("chart:x:range")));
    const double dy = 1e-4 * Breite(nachher.value(rechts ? QStringLiteral("chart:y2:range")
                                                         : QStringLiteral("chart:y:range")));
    const auto nah = [&](const std::pair<double, double>& u, const std::pair<double, double>& w) {
        return std::abs(u.first - w.first) <= dx && std::abs(u.second - w.second) <= dy;
    };
    return std::equal(p.begin(), p.end(), q.begin(), nah) || std::equal(p.begin(), p.end(), q.rbegin(), nah);
}

}  // namespace anzeigebild

// The elements of `nachher` that show something, and something other than `frisch` shows there (the words
// as read: spaces and line breaks between them do not count; a curve draws the same line). Where `leer`
// holds what the window shows before it computes, an element that shows that shows nothing of a result;
// in a window that says its result no longer holds, nor does a part of saying so (TeilDesVeraltet). What
// the window `fenster` keeps by design where the fresh one shows nothing is left out there.
inline QStringList Abweichungen(const Anzeige& nachher, const Anzeige& frisch, const Anzeige& leer = {},
                                const QString& fenster = {}) {
    QStringList v;
    const bool veraltet = std::any_of(nachher.cbegin(), nachher.cend(), SagtVeraltet);
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it) {
        const QString anders = frisch.value(it.key());
        if (ZeigtNichts(it.value()) || anders.simplified() == it.value().simplified()) continue;
        if (ZeigtNichts(anders) && AnzeigeAusgenommen(fenster, it.key(), true)) continue;
        if (const auto l = leer.constFind(it.key()); l != leer.cend() && l.value() == it.value()) continue;
        if (veraltet && anzeigebild::TeilDesVeraltet(nachher, it.key(), it.value())) continue;
        if (it.key().startsWith(QLatin1String("chart:curve")) &&
            anzeigebild::GleicheLinie(nachher, it.key(), it.value(), anders))
            continue;
        v << QStringLiteral("%1 \"%2\" (anew: \"%3\")")
                 .arg(it.key(), it.value().simplified().left(80), anders.simplified().left(80));
    }
    return v;
}

}  // namespace mixtherm::test
