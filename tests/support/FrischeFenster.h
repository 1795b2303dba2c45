// The windows a sweep opens before it acts, as a user has them open beside each other: each window of a
// crawl's map (support/Erkundung.h) by a way to it, filled with the values its takes took and given the
// commands that put figures into it.
#pragma once
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/erkundung/Wege.h"

namespace mixtherm::test {

// A window as a sweep opens it: its way, the values it is filled with, the commands that compute in it.
struct Ansicht {
    QString fenster;
    const Kante* weg;
    Werte werte;
    QStringList rechnen;
};

// The window by the way `k` of the map, with what the map learnt of it.
inline Ansicht AnsichtUeber(const Karte& karte, const Kante& k) {
    Ansicht s{k.ziel, &k, {}, {}};
    if (const auto it = karte.kunde.find(k.ziel); it != karte.kunde.end()) s.werte = it->second.werte;
    if (const auto it = karte.rechnen.find(k.ziel); it != karte.rechnen.end()) s.rechnen = it->second;
    return s;
}

// Whether a way opens a window that stays open beside the others: no modal dialog, no help, not refused.
inline bool BleibtOffen(const Kante& k) {
    return !k.modal && !erkundung::Hilfe(k.ziel) && !k.abgelehnt;
}

namespace frischefenster {

// A way into a window's layout, and how many of its steps changed the state by the map's record.
struct Umweg {
    Pfad pfad;
    int aenderungen = 0;
};

// The map's ways by their steps, and the ways into each window.
struct Wegweiser {
    std::map<QString, const Kante*> nachText, nachZielUndText;  // "window|way" for the second
    std::map<QString, std::vector<const Kante*>> nachZiel;
    explicit Wegweiser(const Karte& karte) {
        for (const Kante& k : karte.kanten) {
            const QString text = PfadText(k.pfad);
            nachText.emplace(text, &k);
            if (k.ziel.isEmpty() || k.abgelehnt || k.programmEnde) continue;
            nachZiel[k.ziel].push_back(&k);
            nachZielUndText.emplace(k.ziel + QLatin1Char('|') + text, &k);
        }
    }
    // The steps of `p` from `von` on whose way, as the map went it, changed the state.
    int Aenderungen(const Pfad& p, size_t von) const {
        int n = 0;
        for (size_t i = von; i < p.size(); ++i) {
            const auto it = nachText.find(PfadText(Pfad(p.begin(), p.begin() + static_cast<long>(i) + 1)));
            if (it != nachText.end() && it->second->zustand) ++n;
        }
        return n;
    }
};

// Where the steps taken in the window the way ends in begin: after the step that opened it.
inline size_t ImOeffner(const Pfad& p) {
    size_t i = p.size();
    while (i > 0 && p[i - 1].fenster == p.back().fenster) --i;
    return i;
}

inline void WegeInDieLage(const Wegweiser& w, const QString& ziel, const Pfad& p, int tiefe,
                          std::map<QString, Umweg>& v);

// Every way into the window `fenster`, in any layout: the map's, and those made of its openers' other ways.
inline void WegeIns(const Wegweiser& w, const QString& fenster, int tiefe, std::map<QString, Umweg>& v) {
    const auto it = w.nachZiel.find(fenster);
    if (it == w.nachZiel.end()) return;
    for (const Kante* k : it->second) WegeInDieLage(w, fenster, k->pfad, tiefe, v);
}

// The ways into the layout `p` opens `ziel` in (from the same window, as the groups tell a window's layouts
// apart): the map's, and, to a depth of `tiefe` windows, every way into the window its last command is
// chosen in followed by the steps `p` takes there.
inline void WegeInDieLage(const Wegweiser& w, const QString& ziel, const Pfad& p, int tiefe,
                          std::map<QString, Umweg>& v) {
    const Schritt& letzter = p.back();
    if (const auto it = w.nachZiel.find(ziel); it != w.nachZiel.end())
        for (const Kante* k : it->second)
            if (k->pfad.back().fenster == letzter.fenster)
                v.emplace(PfadText(k->pfad), Umweg{k->pfad, w.Aenderungen(k->pfad, 0)});
    if (tiefe == 0 || letzter.fenster.isEmpty()) return;
    const size_t dort = ImOeffner(p);
    const int imFenster = w.Aenderungen(p, dort);
    std::map<QString, Umweg> zumOeffner;
    WegeIns(w, letzter.fenster, tiefe - 1, zumOeffner);
    for (const auto& [text, o] : zumOeffner) {
        Umweg u{o.pfad, o.aenderungen + imFenster};
        u.pfad.insert(u.pfad.end(), p.begin() + static_cast<long>(dort), p.end());
        v.emplace(PfadText(u.pfad), std::move(u));
    }
}

}  // namespace frischefenster

// The other ways to the window from the window its way opens it from (the window in the same layout, as
// the groups tell them apart: the data editor opened to view the points rather than to enter new ones):
// the map's, and those that open the window its last command is chosen in by another way and take the same
// steps there (the Models window opened from the menu, rather than by loading a session, and its button
// pressed), two windows back. Those whose steps changed the state least as the map went them first, the
// shorter before the longer: how a user opens it where its own way would change what he set.
inline std::vector<Ansicht> AndereWege(const Karte& karte, const Ansicht& a) {
    using namespace frischefenster;
    // Worked out once for each way, for the sweep's whole run.
    static std::map<const Kante*, std::vector<Ansicht>> schon;
    if (const auto it = schon.find(a.weg); it != schon.end()) return it->second;
    static std::map<const Karte*, Wegweiser> weiser;
    const Wegweiser& w = weiser.try_emplace(&karte, karte).first->second;
    std::map<QString, Umweg> wege;
    WegeInDieLage(w, a.fenster, a.weg->pfad, 2, wege);
    wege.erase(PfadText(a.weg->pfad));
    std::vector<const Umweg*> reihe;
    for (const auto& [text, u] : wege) reihe.push_back(&u);
    std::stable_sort(reihe.begin(), reihe.end(), [](const Umweg* x, const Umweg* y) {
        return std::make_pair(x->aenderungen, x->pfad.size()) <
               std::make_pair(y->aenderungen, y->pfad.size());
    });
    // A way the map has is its own; one made of pieces is kept here, for the sweep's whole run.
    static std::map<QString, Kante> gemacht;
    std::vector<Ansicht> v;
    for (const Umweg* u : reihe) {
        const QString schluessel = a.fenster + QLatin1Char('|') + PfadText(u->pfad);
        const auto it = w.nachZielUndText.find(schluessel);
        const Kante* k = it != w.nachZielUndText.end() ? it->second : nullptr;
        if (!k) {
            Kante neu = *a.weg;
            neu.pfad = u->pfad;
            k = &gemacht.try_emplace(schluessel, std::move(neu)).first->second;
        }
        if (BleibtOffen(*k)) v.push_back(AnsichtUeber(karte, *k));
    }
    schon[a.weg] = v;
    return v;
}

// Every window of the map that stays open beside the others, each by its shortest way, in the order the
// crawl found them (a window found later often needs one found before).
inline std::vector<Ansicht> FrischeFenster(const Karte& karte) {
    std::map<QString, size_t> kuerzester;
    for (size_t i : Fensterwege(karte)) {
        const Kante& k = karte.kanten[i];
        if (!BleibtOffen(k)) continue;
        const auto [it, neu] = kuerzester.emplace(k.ziel, i);
        if (!neu && karte.kanten[it->second].pfad.size() > k.pfad.size()) it->second = i;
    }
    std::vector<size_t> reihe;
    for (const auto& [fenster, i] : kuerzester) reihe.push_back(i);
    std::sort(reihe.begin(), reihe.end());
    std::vector<Ansicht> v;
    for (size_t i : reihe) v.push_back(AnsichtUeber(karte, karte.kanten[i]));
    return v;
}

// Opens the window as the sweep opens it (its way from the main window, or from the open window `von`);
// empty, or why it could not. `leer`, where given, gets what the window showed filled, before its
// commands put figures into it (nothing where it has none).
inline QString Oeffne(Lauf& l, const Ansicht& a, Anzeige* leer = nullptr, QWidget* von = nullptr) {
    QString fehler, warum;
    bool offen = false;
    Gehe(
        l, a.weg->pfad, a.fenster,
        [&](QWidget* w) {
            if (!w) return;
            QPointer<QWidget> p(w);
            if (!a.werte.empty()) warum = Fuelle(*l.h.main, w, a.werte);
            if (leer && !a.rechnen.isEmpty() && p) *leer = AnzeigeVon(w);
            for (const QString& befehl : a.rechnen) {
                if (!p || !p->isVisible() || !warum.isEmpty()) break;
                const std::optional<Befehl> b = FindeBefehl(*l.h.main, w, befehl);
                if (!b) continue;
                Befund befund;
                WaehleAmZiel(l, *b, {}, befund, [](QWidget* o) { (void)VerlasseIrgendwie(o); });
            }
            offen = p && p->isVisible();
        },
        fehler, {}, {}, von);
    Aufraeumen();
    if (!fehler.isEmpty()) return fehler;
    if (!warum.isEmpty()) return warum;
    return offen ? QString() : QStringLiteral("%1 closed").arg(a.fenster);
}

}  // namespace mixtherm::test
