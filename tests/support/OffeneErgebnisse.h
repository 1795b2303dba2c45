// The results the open windows hold, as the register names them (base/Ergebnisse.h): found again by
// their kind and window, computed with their compute button as a user clicks it, and their record and
// accept buttons pressed where they are shown, with what the press wrote.
#pragma once
#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/diagram/MausAnzeige.h"
#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/FensterBesuch.h"
#include "support/Grundlagenwechsel.h"
#include "support/UiFenster.h"

namespace mixtherm::test::ergebnisse {

using wechsel::Druecke;

// A result found again by its kind and window (its object goes with its window).
struct Gesucht {
    std::string name, fenster, rechnen;
    std::vector<std::string> protokoll, annehmen;  // the buttons that record it, that accept it
    std::vector<std::string> felder;
    std::vector<std::string> schreibt;  // what its accept buttons write
    // Known by what its window shows alone (a window that computes, as the crawl found, without a result
    // of the register): it holds while the figures its computation put there are shown.
    bool anzeige = false;
    std::vector<std::string> Knoepfe() const {
        std::vector<std::string> v = protokoll;
        v.insert(v.end(), annehmen.begin(), annehmen.end());
        return v;
    }
};

inline QWidget* Offen(HauptFenster& h, const std::string& name) {
    QWidget* w = h.main->Form(QString::fromStdString(name));
    return w && w->isVisible() ? w : nullptr;
}

inline Ergebnis* Finde(HauptFenster& h, const Gesucht& g) {
    for (Ergebnis* e : h.s().ergebnisse().Von(g.fenster))
        if (e->Art().name == g.name) return e;
    return nullptr;
}

inline bool Haelt(HauptFenster& h, const Gesucht& g) {
    Ergebnis* e = Finde(h, g);
    return e && e->Vorhanden() && e->Gilt();
}

// The window whose button computes the result: its own window, else the open window that has it (the
// input window of the single-point results).
inline QAbstractButton* RechenKnopf(HauptFenster& h, const Gesucht& g) {
    const QString name = QString::fromStdString(g.rechnen);
    if (QWidget* f = Offen(h, g.fenster))
        if (auto* b = f->findChild<QAbstractButton*>(name); b && b->isVisible()) return b;
    for (QWidget* w : OffeneFenster(*h.main))
        if (auto* b = w->findChild<QAbstractButton*>(name); b && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// The point of the curve a user puts the pointer on to read a value off it: from the middle of the curve
// outwards, the first well inside the plot (not on its frame) and in reach. None, with the reason, when no
// point is; empty when the curve has no point in the plot to read.
inline std::optional<QPoint> PunktZumAblesen(Chart2D* chart, const ChartSeries& s, QString& warum) {
    const ChartModel& c = chart->Model();
    const AchsenAbbildung mx = c.XAbbildung(), my = c.YAbbildung();
    const PixelRect& r = c.plotRect;
    for (int d = 0; d < s.Count(); ++d) {
        const int k = s.Count() / 2 + (d % 2 == 0 ? d / 2 : -(d + 1) / 2);
        if (k < 0 || k >= s.Count()) continue;
        const double px = mx.Pixel(s.x[static_cast<size_t>(k)]), py = my.Pixel(s.y[static_cast<size_t>(k)]);
        if (!std::isfinite(px) || !std::isfinite(py) || px < r.left + 3 || px > r.Right() - 3 ||
            py < r.top + 3 || py > r.Bottom() - 3)
            continue;
        const QPoint wo(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
        if (Unerreichbar(chart, wo).isEmpty()) return wo;
        warum = QStringLiteral("no point in reach");
    }
    return std::nullopt;
}

// The pointer over a point of a curve the open diagram shows, as a user reads a value off it: a point of the
// first curve in sight (PunktZumAblesen). The read-out under the pointer is the result that reading computes
// (app/diagram/MausAnzeige.h). Empty, or why no curve could be pointed at.
inline QString ZeigeAufKurve(HauptFenster& h) {
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    if (!f || !f->isVisible()) return QStringLiteral("no diagram window is open");
    wechsel::Vorne(h, f);
    WarteBisRuhig(f->Chart2D1);
    const ChartModel& c = f->Chart();
    for (int n = 1; n <= kKurvenSlots; ++n) {
        const ChartSeries* ser = c.FindSeries(1, n);
        if (!ser || ser->display != kAnzeigeSichtbar || ser->Count() == 0) continue;
        QString warum;
        if (const std::optional<QPoint> wo = PunktZumAblesen(f->Chart2D1, *ser, warum)) {
            if (!Zeige(f->Chart2D1, *wo)) return QStringLiteral("cannot point at curve %1").arg(n);
            return {};
        }
    }
    return QStringLiteral("no curve of the diagram in sight");
}

inline QString Rechne(HauptFenster& h, const Gesucht& g) {
    if (g.rechnen == MausAuslesung::Art().rechnen) return ZeigeAufKurve(h);
    QAbstractButton* b = RechenKnopf(h, g);
    if (!b) return QStringLiteral("no compute button %1 in sight").arg(QString::fromStdString(g.rechnen));
    wechsel::Vorne(h, b);
    if (!Druecke(b)) return QStringLiteral("cannot click %1").arg(QString::fromStdString(g.rechnen));
    Aufraeumen();
    return {};
}

// The members of the state named (members, or whole topics ending in a dot).
inline Feldmenge Felder(const std::vector<std::string>& namen) {
    Feldmenge m;
    for (const std::string& name : namen) {
        Zustandsfeld f = 0;
        if (!name.empty() && name.back() == '.')
            for (Zustandsfeld x : FelderMitPraefix(name)) m.Setze(x);
        else if (FeldNachName(name, f))
            m.Setze(f);
    }
    return m;
}

// The members of the state a result's kind names as its basis.
inline Feldmenge Basis(const Gesucht& g) {
    return Felder(g.felder);
}

// The members a change made, those outside the result's basis marked.
inline QString Geaendert(const std::vector<Zustandsfeld>& felder, const Gesucht& g) {
    const Feldmenge basis = Basis(g);
    QStringList v;
    for (Zustandsfeld f : felder)
        v << QString::fromStdString(Feldname(f)) +
                 (basis.Enthaelt(f) ? QString() : QStringLiteral(" (not in its basis)"));
    return v.isEmpty() ? QStringLiteral("no member of the state") : v.join(QStringLiteral(", "));
}

// The results the register holds for the open windows.
inline std::vector<Gesucht> ErgebnisseOffenerFenster(HauptFenster& h) {
    std::vector<Gesucht> v;
    for (Ergebnis* e : h.s().ergebnisse().Alle()) {
        const Ergebnisart& a = e->Art();
        if (!Offen(h, a.fenster)) continue;
        v.push_back(Gesucht{a.name, a.fenster, a.rechnen, a.protokoll, a.annehmen, a.felder, a.schreibt});
    }
    return v;
}

inline QByteArray Logdatei(HauptFenster& h) {
    QFile f(QString::fromStdString(ResolveAppFile(h.s(), h.s().calc.sProtDatei)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline std::vector<QPointer<QWidget>> Fensterliste(HauptFenster& h) {
    std::vector<QPointer<QWidget>> v;
    for (QWidget* w : OffeneFenster(*h.main)) v.emplace_back(w);
    return v;
}

// Presses the button `name` where it is shown and enabled, and the button of that name in a window the
// press opened (the log window of a record button); the windows pressed in.
inline QStringList Druecken(HauptFenster& h, const QString& name) {
    QStringList wo;
    for (int runde = 0; runde < 2; ++runde) {
        const std::vector<QPointer<QWidget>> vorher = Fensterliste(h);
        bool gedrueckt = false;
        for (const QPointer<QWidget>& w : vorher) {
            if (!w || (runde == 1 && wo.contains(FensterName(w)))) continue;
            auto* b = w->findChild<QAbstractButton*>(name);
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            // Named before the press: an accept button closes its window.
            const QString fenster = FensterName(w);
            wechsel::Vorne(h, w);
            if (!Druecke(b)) continue;
            Aufraeumen();
            wo << fenster;
            gedrueckt = true;
        }
        if (!gedrueckt) break;
    }
    return wo;
}

// The record and accept buttons of a result that no longer holds: disabled, or pressed they write
// nothing and say why. The problems found.
inline QStringList NichtsAufgezeichnet(HauptFenster& h, const Gesucht& g) {
    QStringList probleme;
    for (const std::string& knopf : g.Knoepfe()) {
        const QString name = QString::fromStdString(knopf);
        const ProgrammThemen vorher = h.s();
        const QByteArray datei = Logdatei(h);
        h.msg.boxes.clear();
        const QStringList wo = Druecken(h, name);
        if (wo.isEmpty()) continue;
        Feldmenge ohne = AusgenommeneFelder("");
        for (QWidget* w : OffeneFenster(*h.main)) {
            const Feldmenge f = AusgenommeneFelder(FensterName(w).toStdString());
            for (size_t i = 0; i < Feldanzahl(); ++i)
                if (f.Enthaelt(static_cast<Zustandsfeld>(i))) ohne.Setze(static_cast<Zustandsfeld>(i));
        }
        const std::string anders = UnterschiedeText(vorher, h.s(), &ohne);
        const QString was = name + QStringLiteral(" in ") + wo.join(QStringLiteral(", "));
        if (!anders.empty())
            probleme << was + QStringLiteral(" wrote: ") + QString::fromStdString(anders).simplified();
        if (Logdatei(h) != datei) probleme << was + QStringLiteral(" changed the log file");
        if (h.msg.boxes.empty()) probleme << was + QStringLiteral(" was enabled and said nothing");
    }
    return probleme;
}

}  // namespace mixtherm::test::ergebnisse
