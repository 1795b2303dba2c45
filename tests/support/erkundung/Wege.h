// The ways of a map a sweep goes, each once for what it shows: the crawl finds many ways to one window
// (the same command after the window was filled, after another choice, with another file), and a sweep
// that looks at the window, or at what a command leaves, takes one of them. Nothing here names a window:
// the ways are told apart by their own steps.
#pragma once
#include <QString>
#include <set>
#include <vector>

#include "support/erkundung/Karte.h"

namespace mixtherm::test {

// What the answers of a step are, in words: the boxes' answers, the input boxes typed or cancelled, the
// files given (each by name) or cancelled, a run waited for.
inline QString AntwortArt(const Antwortliste& a) {
    return PfadText({{QString(), QString(), QString(), a}});
}

// The ways that open a window: one for each window (a modal one by the command that opened it), each
// window and command it is opened from; the shortest way found.
inline std::vector<size_t> Fensterwege(const Karte& karte) {
    std::vector<size_t> v;
    std::map<QString, size_t> kuerzester;
    for (size_t i = 0; i < karte.kanten.size(); ++i) {
        const Kante& k = karte.kanten[i];
        if (k.ziel.isEmpty()) continue;
        const Schritt& letzter = k.pfad.back();
        const QString wer = (k.modal ? k.ziel + QLatin1Char('|') + letzter.befehl : k.ziel) +
                            QLatin1Char('|') + letzter.fenster + QLatin1Char('|') + letzter.befehl;
        const auto [it, neu] = kuerzester.emplace(wer, i);
        if (!neu && karte.kanten[it->second].pfad.size() > k.pfad.size()) it->second = i;
    }
    for (const auto& [wer, i] : kuerzester) v.push_back(i);
    std::sort(v.begin(), v.end());
    return v;
}

// The ways whose last command opens no window: one for each window and command it is chosen in, with
// each kind of answers (each file by its name); the shortest way found.
inline std::vector<size_t> Befehlswege(const Karte& karte) {
    std::vector<size_t> v;
    std::map<QString, size_t> kuerzester;
    for (size_t i = 0; i < karte.kanten.size(); ++i) {
        const Kante& k = karte.kanten[i];
        if (!k.ziel.isEmpty()) continue;
        const Schritt& letzter = k.pfad.back();
        const QString wer = letzter.fenster + QLatin1Char('|') + letzter.befehl + QLatin1Char('|') +
                            AntwortArt(letzter.antworten);
        const auto [it, neu] = kuerzester.emplace(wer, i);
        if (!neu && karte.kanten[it->second].pfad.size() > k.pfad.size()) it->second = i;
    }
    for (const auto& [wer, i] : kuerzester) v.push_back(i);
    std::sort(v.begin(), v.end());
    return v;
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
