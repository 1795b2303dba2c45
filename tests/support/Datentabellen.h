// The data editors' tables the crawl's maps reach (support/Erkundung.h): every window of the maps that is
// a data editor (GridEditorFenster), with the first way of the maps at whose end its table holds two rows
// or more, a cell to type into and one to leave it for (a file loaded, points put into the list ...).
// Nothing here names a window or a way: whether a window is a data editor is read from the classes the
// crawl noted of it, and its ways are then gone in turn until one leaves the rows.
#pragma once
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <vector>

#include "support/Erkundung.h"
#include "support/Teil.h"
#include "ui/expdata/GridEditorFenster.h"

namespace mixtherm::test {

// Goes the way `k` from its start in a program of its own, runs `amZiel` on the window at its end and
// clears the program away; returns why the way could not be gone, or an empty text.
inline QString ImEigenenProgramm(Start start, const Kante& k,
                                 const std::function<void(Lauf&, QWidget*)>& amZiel) {
    QString weg;
    {
        Lauf l(start);
        if (!l.fehlt.isEmpty()) return l.fehlt;
        Gehe(
            l, k.pfad, k.ziel, [&](QWidget* w) { amZiel(l, w); }, weg);
        Aufraeumen();
    }
    return weg;
}

// The columns whose cells take numbers, as the window declares them.
inline std::vector<int> ZahlSpalten(const GridEditorFenster* g) {
    std::vector<int> spalten;
    for (int c = 0; g && c < g->Grid->columnCount(); ++c)
        if (g->SpaltenBox(c)) spalten.push_back(c);
    return spalten;
}

// The window of that name a user can act in at the end of a way: the way's own, or one it left open.
inline QWidget* AmEnde(Lauf& l, QWidget* ziel, const QString& name) {
    return ziel && FensterName(ziel) == name ? ziel : OffenesFenster(l, name);
}

// A data editor of the maps: the way (edge `kante` of the map of `start`) at whose end its table holds
// two rows or more, and the columns that take numbers as the window declares them; without such a way,
// why.
struct Datentabelle {
    QString fenster;
    Start start = Start::Unifac;
    std::optional<size_t> kante;
    std::vector<int> spalten;
    QString fehlt;
};

namespace datentabellen {

struct Weg {
    Start start;
    size_t kante;
};

inline const Kante& KanteVon(const Weg& w) {
    return KarteVon(w.start).kanten[w.kante];
}

// The ways at whose end the window of that name may be open: those to it, and those whose last command,
// chosen in it, opened none and was not refused (a refused one leaves the window as the way before it);
// start by start, in the order the crawl found them.
inline std::vector<Weg> WegeZu(const QString& name) {
    std::vector<Weg> v;
    for (Start start : kAlleStarts) {
        const Karte& karte = KarteVon(start);
        for (size_t i = 0; i < karte.kanten.size(); ++i) {
            const Kante& k = karte.kanten[i];
            if (!k.programmEnde && !k.pfad.empty() &&
                (k.ziel == name || (k.ziel.isEmpty() && !k.abgelehnt && k.pfad.back().fenster == name)))
                v.push_back({start, i});
        }
    }
    return v;
}

// Whether the crawl met the window as a data editor, by the classes it noted of it (it explores every
// window it reaches).
inline bool IstEditor(const QString& name) {
    const QString klasse = QString::fromLatin1(GridEditorFenster::staticMetaObject.className());
    for (Start start : kAlleStarts) {
        const Kunde& kunde = KarteVon(start).kunde;
        if (const auto it = kunde.find(name); it != kunde.end() && it->second.klassen.contains(klasse))
            return true;
    }
    return false;
}

// The data editor's ways gone in turn, each in a program of its own, until one leaves two rows or more in
// its table (that way is the table's); without one, why.
inline Datentabelle TabelleVon(const QString& name) {
    Datentabelle t;
    t.fenster = name;
    for (const Weg& w : WegeZu(name)) {
        const QString weg = ImEigenenProgramm(w.start, KanteVon(w), [&](Lauf& l, QWidget* ziel) {
            auto* g = qobject_cast<GridEditorFenster*>(AmEnde(l, ziel, name));
            if (g && g->Grid->rowCount() >= 2) {
                t.start = w.start;
                t.kante = w.kante;
                t.spalten = ZahlSpalten(g);
            }
            if (ziel) (void)VerlasseIrgendwie(ziel);
        });
        if (t.kante) return t;
        if (!weg.isEmpty() && t.fehlt.isEmpty()) t.fehlt = QStringLiteral("a way to it failed: ") + weg;
    }
    if (t.fehlt.isEmpty())
        t.fehlt = QStringLiteral("no way of the maps leaves two rows or more in its table");
    return t;
}

}  // namespace datentabellen

// The data editors among the windows of the maps, each window (numbered in the order the crawl found
// them, start by start) in the part its number falls to (support/Teil.h).
inline const std::vector<Datentabelle>& Datentabellen() {
    static const std::vector<Datentabelle> tabellen = [] {
        QStringList namen;
        for (Start start : kAlleStarts)
            for (const Kante& k : KarteVon(start).kanten)
                if (!k.ziel.isEmpty() && !k.programmEnde && !namen.contains(k.ziel)) namen << k.ziel;
        std::vector<Datentabelle> v;
        for (qsizetype i = 0; i < namen.size(); ++i)
            if (ImTeil(static_cast<size_t>(i)) && datentabellen::IstEditor(namen[i]))
                v.push_back(datentabellen::TabelleVon(namen[i]));
        return v;
    }();
    return tabellen;
}

}  // namespace mixtherm::test
