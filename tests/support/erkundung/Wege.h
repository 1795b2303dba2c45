// The ways of a map a sweep goes, each once for what it shows: the crawl finds many ways to one window
// (the same command after the window was filled, after another choice, with another file), and a sweep
// that looks at the window, or at what a command leaves, takes one of them. Nothing here names a window:
// the ways are told apart by their own steps.
#pragma once
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "support/erkundung/Karte.h"

namespace mixtherm::test {

// What the answers of a step are, in words: the boxes' answers, the input boxes typed or cancelled, the
// files given (each by name) or cancelled, a run waited for.
inline QString AntwortArt(const Antwortliste& a) {
    return PfadText({{QString(), QString(), QString(), a}});
}

// The shortest way found of each kind, the kind of a way told by `art` ("" for a way of none), in the
// order of the map.
template <typename Art>
std::vector<size_t> KuerzesteJe(const Karte& karte, Art art) {
    std::map<QString, size_t> kuerzester;
    for (size_t i = 0; i < karte.kanten.size(); ++i) {
        const QString wer = art(karte.kanten[i]);
        if (wer.isEmpty()) continue;
        const auto [it, neu] = kuerzester.emplace(wer, i);
        if (!neu && karte.kanten[it->second].pfad.size() > karte.kanten[i].pfad.size()) it->second = i;
    }
    std::vector<size_t> v;
    for (const auto& [wer, i] : kuerzester) v.push_back(i);
    std::sort(v.begin(), v.end());
    return v;
}

// The ways that open a window: one for each window (a modal one by the command that opened it), each
// window and command it is opened from; the shortest way found.
inline std::vector<size_t> Fensterwege(const Karte& karte) {
    return KuerzesteJe(karte, [](const Kante& k) {
        if (k.ziel.isEmpty()) return QString();
        const Schritt& letzter = k.pfad.back();
        return (k.modal ? k.ziel + QLatin1Char('|') + letzter.befehl : k.ziel) + QLatin1Char('|') +
               letzter.fenster + QLatin1Char('|') + letzter.befehl;
    });
}

// The ways whose last command opens no window: one for each window and command it is chosen in, with
// each kind of answers (each file by its name); the shortest way found.
inline std::vector<size_t> Befehlswege(const Karte& karte) {
    return KuerzesteJe(karte, [](const Kante& k) {
        if (!k.ziel.isEmpty()) return QString();
        const Schritt& letzter = k.pfad.back();
        return letzter.fenster + QLatin1Char('|') + letzter.befehl + QLatin1Char('|') +
               AntwortArt(letzter.antworten);
    });
}

// The ways whose last command opens no window but shows further controls in its own: one for each window
// and command, the shortest way found.
inline std::vector<size_t> Gestaltwege(const Karte& karte) {
    return KuerzesteJe(karte, [](const Kante& k) {
        if (!k.ziel.isEmpty() || k.zeigt.isEmpty() || k.abgelehnt || k.programmEnde) return QString();
        return k.pfad.back().fenster + QLatin1Char('|') + k.pfad.back().befehl;
    });
}

// The changes of the map a sweep makes: each member of the state the map's changes change, by the
// shortest change that changes it (a change that changes nothing new is left out).
inline std::vector<const Wechsel*> Aenderungen(const Karte& karte) {
    std::vector<const Wechsel*> alle;
    for (const Wechsel& w : karte.wechsel) alle.push_back(&w);
    std::stable_sort(alle.begin(), alle.end(), [](const Wechsel* a, const Wechsel* b) {
        return a->pfad.size() + a->handlungen.size() < b->pfad.size() + b->handlungen.size();
    });
    std::set<QString> gedeckt;
    std::vector<const Wechsel*> gewaehlt;
    for (const Wechsel* w : alle) {
        bool neu = false;
        for (const QString& f : w->felder) neu = gedeckt.insert(f).second || neu;
        if (neu) gewaehlt.push_back(w);
    }
    return gewaehlt;
}

}  // namespace mixtherm::test
