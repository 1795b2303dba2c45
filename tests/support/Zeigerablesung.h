// The read-out under the pointer over the curves of a window's chart, as a user reads values off them.
#pragma once
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/chart/Chart2D.h"
#include "support/Anzeigebild.h"
#include "support/Grundlagenwechsel.h"
#include "support/OffeneErgebnisse.h"

namespace mixtherm::test {

// The window the diagram `chart` lies in given the size at which its chart is `groesse`, as a user drags its
// frame: the read-out shows the value at the pointer's pixel, and the same pixel of a chart of the same
// size in the same range is the same value.
inline void ChartGroesse(QWidget* fenster, Chart2D* chart, QSize groesse) {
    QWidget* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    if (!rahmen) rahmen = fenster->window();
    // A narrower window may lay its row of commands out in two rows: the frame is dragged again.
    for (int mal = 0; mal < 3 && chart->size() != groesse; ++mal) {
        rahmen->resize(rahmen->size() + (groesse - chart->size()));
        WarteBisRuhig(rahmen);
    }
}

// What the read-out under the pointer shows over each curve of the window's charts, as a user reads a
// value off it: the window brought to the front (its chart at the size `groesse` gives where it names one,
// else the size it has is put there), the pointer on a point of each curve in sight (PunktZumAblesen), and
// every text of the window that shows something other under the pointer than before it was put on any
// curve, by the curve.
inline void Ablesungen(Lauf& l, QWidget* fenster, std::map<QString, QSize>& groesse, Anzeige& a) {
    const QString name = FensterName(fenster);
    for (Chart2D* chart : fenster->findChildren<Chart2D*>()) {
        if (!chart->isVisibleTo(fenster)) continue;
        wechsel::Vorne(l.h, chart);
        WarteBisRuhig(chart);
        if (const auto it = groesse.find(name); it != groesse.end())
            ChartGroesse(fenster, chart, it->second);
        else
            groesse[name] = chart->size();
        const Anzeige vorher = AnzeigeVon(fenster, Umfang::Ergebnistexte);
        std::map<int, Anzeige> gelesen;
        QSet<QString> zeigt;
        const ChartModel& c = chart->Model();
        for (int n = 1; n <= c.SeriesCount(1); ++n) {
            const ChartSeries& s = c.Group(1).series[static_cast<size_t>(n - 1)];
            if (s.display != kAnzeigeSichtbar) continue;
            QString warum;
            const std::optional<QPoint> wo = ergebnisse::PunktZumAblesen(chart, s, warum);
            if (!wo || !Zeige(chart, *wo)) {
                if (!warum.isEmpty()) a.insert(QStringLiteral("pointer on curve1.%1").arg(n), warum);
                continue;
            }
            Aufraeumen();
            gelesen[n] = AnzeigeVon(fenster, Umfang::Ergebnistexte);
            for (auto it = gelesen[n].cbegin(); it != gelesen[n].cend(); ++it)
                if (vorher.value(it.key()) != it.value()) zeigt.insert(it.key());
        }
        for (const auto& [n, bild] : gelesen)
            for (const QString& k : zeigt)
                a.insert(QStringLiteral("pointer on curve1.%1: %2").arg(n).arg(k), bild.value(k));
        qInfo("  %s: the read-out over %zu curves (%s)", qPrintable(name), gelesen.size(),
              qPrintable(QStringList(zeigt.begin(), zeigt.end()).join(QLatin1Char(' '))));
        break;  // a window's one chart
    }
}

}  // namespace mixtherm::test
