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

// The other ways of the map to the window that end in the command of the same window its way ends in (the
// window in the same layout), shortest first: how a user opens it where its own way would change what
// he set.
inline std::vector<Ansicht> AndereWege(const Karte& karte, const Ansicht& a) {
    const Schritt& letzter = a.weg->pfad.back();
    std::vector<const Kante*> wege;
    for (const Kante& k : karte.kanten)
        if (&k != a.weg && k.ziel == a.fenster && BleibtOffen(k) &&
            k.pfad.back().fenster == letzter.fenster && k.pfad.back().befehl == letzter.befehl)
            wege.push_back(&k);
    std::stable_sort(wege.begin(), wege.end(),
                     [](const Kante* x, const Kante* y) { return x->pfad.size() < y->pfad.size(); });
    std::vector<Ansicht> v;
    for (const Kante* k : wege) v.push_back(AnsichtUeber(karte, *k));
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

// Opens the window as the sweep opens it; empty, or why it could not. `leer`, where given, gets what the
// window showed filled, before its commands put figures into it (nothing where it has none).
inline QString Oeffne(Lauf& l, const Ansicht& a, Anzeige* leer = nullptr) {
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
        fehler);
    Aufraeumen();
    if (!fehler.isEmpty()) return fehler;
    if (!warum.isEmpty()) return warum;
    return offen ? QString() : QStringLiteral("%1 closed").arg(a.fenster);
}

}  // namespace mixtherm::test
