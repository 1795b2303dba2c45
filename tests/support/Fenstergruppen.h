// The windows a sweep compares, in groups one program holds open side by side: every window of a crawl's
// map that stays open beside the others, by each window it is opened from, packed by opening them in fresh
// programs (once before the sweep's parts, beside the map; or where a part finds none).
#pragma once
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "support/Erkundung.h"
#include "support/FrischeFenster.h"
#include "support/erkundung/Wege.h"

namespace mixtherm::test {

// Every window by its shortest way from each window it is opened from, in lists: a window opened from other
// windows shows another layout from each (the diagram of a diagram command, of a consistency test, of the
// X-Y editor), and one program holds one of them at a time. The first list has every window by its
// shortest way; the g-th the windows opened from more than g windows, each by its shortest way from the
// g-th of them. Packe makes the groups of them.
inline std::vector<std::vector<Ansicht>> GruppenVon(const Karte& karte) {
    const auto rang = [&karte](size_t i) { return std::make_pair(karte.kanten[i].pfad.size(), i); };
    // window -> opener window -> the shortest way
    std::map<QString, std::map<QString, size_t>> wege;
    for (size_t i : Fensterwege(karte)) {
        const Kante& k = karte.kanten[i];
        if (!BleibtOffen(k)) continue;
        const auto [it, neu] = wege[k.ziel].emplace(k.pfad.back().fenster, i);
        if (!neu && rang(i) < rang(it->second)) it->second = i;
    }
    std::vector<std::vector<Ansicht>> gruppen;
    for (const auto& [fenster, von] : wege) {
        std::vector<size_t> reihe;
        for (const auto& [oeffner, i] : von) reihe.push_back(i);
        std::sort(reihe.begin(), reihe.end(), [&rang](size_t x, size_t y) { return rang(x) < rang(y); });
        for (size_t g = 0; g < reihe.size(); ++g) {
            if (gruppen.size() <= g) gruppen.resize(g + 1);
            gruppen[g].push_back(AnsichtUeber(karte, karte.kanten[reihe[g]]));
        }
    }
    // The order the crawl found them in: a window found later often needs one found before.
    for (std::vector<Ansicht>& a : gruppen)
        std::sort(a.begin(), a.end(), [](const Ansicht& x, const Ansicht& y) { return x.weg < y.weg; });
    return gruppen;
}

// Where the window's way stands in the list.
inline size_t Stelle(const std::vector<Ansicht>& liste, const Ansicht& v) {
    return static_cast<size_t>(
        std::find_if(liste.begin(), liste.end(), [&v](const Ansicht& a) { return a.weg == v.weg; }) -
        liste.begin());
}

// Whether the window is open in the program.
inline bool OffenIn(Lauf& l, const QString& fenster) {
    if (!l.Laeuft()) return false;
    for (QWidget* w : OffeneFenster(*l.h.main))
        if (FensterName(w) == fenster) return true;
    return false;
}

// The windows packed into groups one program each holds open side by side, a window by each of its ways
// (GruppenVon) once: opened one after another in a fresh program as the oracle's first program opens them,
// each window once in a program; one that does not open there (its command not offered with the windows
// before it open) or that a later one closed goes on to the next program, until each opened in one. A
// window that does not open even first in a fresh program is a finding (`fehlt`), not a skip; one that
// opens but closes again as its way ends, opened alone, is told and left out.
inline std::vector<std::vector<Ansicht>> Packe(Start start, std::vector<Ansicht> rest, QStringList& fehlt) {
    const QString von = QString::fromLatin1(StartName(start));
    std::vector<std::vector<Ansicht>> gepackt;
    while (!rest.empty()) {
        Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            fehlt << l.fehlt;
            break;
        }
        std::vector<Ansicht> drin, weiter;
        QStringList namen;
        for (const Ansicht& v : rest) {
            if (!l.Laeuft() || namen.contains(v.fenster)) {
                weiter.push_back(v);
                continue;
            }
            const QString warum = Oeffne(l, v);
            if (warum.isEmpty()) {
                drin.push_back(v);
                namen << v.fenster;
            } else if (drin.empty()) {
                fehlt << QStringLiteral("%1: %2 does not open by %3 in a fresh program: %4")
                             .arg(von, v.fenster, PfadText(v.weg->pfad), warum);
            } else {
                weiter.push_back(v);
            }
        }
        std::vector<Ansicht> bleibt;
        for (const Ansicht& v : drin) (OffenIn(l, v.fenster) ? bleibt : weiter).push_back(v);
        if (bleibt.empty() && !drin.empty()) {
            // Each closed another: the first alone.
            std::erase_if(weiter, [&](const Ansicht& v) { return v.weg == drin.front().weg; });
            Lauf allein(start);
            if (Oeffne(allein, drin.front()).isEmpty() && OffenIn(allein, drin.front().fenster))
                bleibt.push_back(drin.front());
            else
                qInfo("  %s: %s does not stay open by %s in a fresh program", qPrintable(von),
                      qPrintable(drin.front().fenster), qPrintable(PfadText(drin.front().weg->pfad)));
        }
        if (!bleibt.empty()) gepackt.push_back(bleibt);
        std::stable_sort(weiter.begin(), weiter.end(), [&rest](const Ansicht& x, const Ansicht& y) {
            return Stelle(rest, x) < Stelle(rest, y);
        });
        rest = weiter;
    }
    return gepackt;
}

// Where the groups of the start lie once packed: beside its map.
inline QString GruppenDatei(Start start) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    return ordner.isEmpty() ? QString()
                            : ordner + QStringLiteral("/gruppen-%1.json").arg(static_cast<int>(start));
}

inline std::vector<std::vector<Ansicht>> PackeAlle(Start start, QStringList& fehlt) {
    std::vector<Ansicht> alle;
    for (const std::vector<Ansicht>& gruppe : GruppenVon(KarteVon(start)))
        alle.insert(alle.end(), gruppe.begin(), gruppe.end());
    return Packe(start, alle, fehlt);
}

// The groups of the start laid beside its map, each window by its way's number in the map and its name;
// false where they could not be written (true where there is no folder for them).
inline bool LegeGruppen(Start start, const std::vector<std::vector<Ansicht>>& gruppen) {
    const QString datei = GruppenDatei(start);
    if (datei.isEmpty()) return true;
    const Karte& karte = KarteVon(start);
    QJsonArray alle;
    for (const std::vector<Ansicht>& g : gruppen) {
        QJsonArray a;
        for (const Ansicht& v : g)
            a.append(QJsonArray{static_cast<qint64>(v.weg - karte.kanten.data()), v.fenster});
        alle.append(a);
    }
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(alle).toJson(QJsonDocument::Compact));
    return f.commit();
}

// The groups of the start as packed (GleicheAnzeige_uitest_packen_<k>, LegeGruppen), each window by its way's
// number in the map and its name; packed now where they were not, or for another map.
inline std::vector<std::vector<Ansicht>> GepackteGruppen(Start start) {
    const Karte& karte = KarteVon(start);
    QFile f(GruppenDatei(start));
    if (!f.fileName().isEmpty() && f.open(QIODevice::ReadOnly)) {
        std::vector<std::vector<Ansicht>> v;
        bool passt = true;
        for (const QJsonValue& g : QJsonDocument::fromJson(f.readAll()).array()) {
            v.emplace_back();
            for (const QJsonValue& e : g.toArray()) {
                const auto i = static_cast<size_t>(e.toArray().at(0).toInteger());
                passt =
                    passt && i < karte.kanten.size() && karte.kanten[i].ziel == e.toArray().at(1).toString();
                if (passt) v.back().push_back(AnsichtUeber(karte, karte.kanten[i]));
            }
        }
        if (passt && !v.empty()) return v;
    }
    QStringList fehlt;
    return PackeAlle(start, fehlt);
}

}  // namespace mixtherm::test
