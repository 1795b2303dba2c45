// What a window shows, element by element, as a user reads it: the texts of its labels, boxes, frames,
// buttons, list boxes and status bars (support/ErgebnisBild.h), the rows of its lists and the cells of its
// tables, and the texts of its chart (header, footer, axis titles, the labels shown). The curves of a chart
// are not elements: a diagram adds them up by design (base/Zustandsausnahmen.h, Anzeigeausnahmen), and
// so are the elements that list names for the window.
#pragma once
#include <QAbstractItemView>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include "base/Zustandsausnahmen.h"
#include "platform/chart/Chart2D.h"
#include "support/ErgebnisBild.h"
#include "support/FensterBesuch.h"

namespace mixtherm::test {

using Anzeige = QMap<QString, QString>;

// Whether the window keeps the element by design (the list names the element, or the start of its name).
inline bool AnzeigeAusgenommen(const QString& fenster, const QString& element) {
    for (const Anzeigeausnahme& a : Anzeigeausnahmen())
        if ((a.fenster.empty() || QString::fromStdString(a.fenster) == fenster) &&
            element.startsWith(QString::fromStdString(a.element)))
            return true;
    return false;
}

inline Anzeige AnzeigeVon(QWidget* fenster) {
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
    for (Chart2D* chart : fenster->findChildren<Chart2D*>()) {
        if (!chart->isVisibleTo(fenster)) continue;
        const ChartModel& m = chart->Model();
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
    }
    for (auto it = a.begin(); it != a.end();)
        it = AnzeigeAusgenommen(name, it.key()) ? a.erase(it) : std::next(it);
    return a;
}

// Whether an element shows nothing of a result: empty, hidden, or saying that its result no longer holds.
inline bool ZeigtNichts(const QString& text) {
    static const QRegularExpression kWorte(
        QStringLiteral("no longer holds|calculate again|calculated again|new calculation"),
        QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("<hidden>") || t.contains(kWorte);
}

// The elements of `nachher` that show something, and something other than `frisch` shows there (the words
// as read: spaces and line breaks between them do not count).
inline QStringList Abweichungen(const Anzeige& nachher, const Anzeige& frisch) {
    QStringList v;
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        if (!ZeigtNichts(it.value()) && frisch.value(it.key()).simplified() != it.value().simplified())
            v << QStringLiteral("%1 \"%2\" (anew: \"%3\")")
                     .arg(it.key(), it.value().simplified().left(80),
                          frisch.value(it.key()).simplified().left(80));
    return v;
}

}  // namespace mixtherm::test
