// The data editors' tables the crawl's maps reach (support/Erkundung.h): every window of the maps that is
// a data editor (GridEditorFenster), with the first way of the maps at whose end its table holds two rows
// or more, a cell to type into and one to leave it for (a file loaded, points put into the list ...).
// Nothing here names a window or a way: whether a window is a data editor is read from the classes the
// crawl noted of it, and its ways are then gone in turn until one leaves the rows.
#pragma once
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <map>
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

// The window's ways gone in turn, each in a program of its own, until one leaves two rows or more in its
// table (that way is the table's); none when the window shows itself no data editor.
inline std::optional<Datentabelle> TabelleVon(const QString& name) {
    Datentabelle t;
    t.fenster = name;
    bool editor = false;
    for (const Weg& w : WegeZu(name)) {
        bool anderes = false;
        const QString weg = ImEigenenProgramm(w.start, KanteVon(w), [&](Lauf& l, QWidget* ziel) {
            QWidget* f = AmEnde(l, ziel, name);
            auto* g = qobject_cast<GridEditorFenster*>(f);
            anderes = f && !g;
            editor = editor || g;
            if (g && g->Grid->rowCount() >= 2) {
                t.start = w.start;
                t.kante = w.kante;
                t.spalten = ZahlSpalten(g);
            }
            if (ziel) (void)VerlasseIrgendwie(ziel);
        });
        if (anderes) return std::nullopt;
        if (t.kante) return t;
        if (!weg.isEmpty() && t.fehlt.isEmpty()) t.fehlt = QStringLiteral("a way to it failed: ") + weg;
    }
    if (editor) t.fehlt = QStringLiteral("no way of the maps leaves two rows or more in its table");
    if (t.fehlt.isEmpty()) return std::nullopt;
    return t;
}

// Which windows at the ends of the ways are data editors, by name: by the classes the crawl met each
// window as; a window it did not explore is seen at the end of its way, in a program of its own.
inline std::map<QString, bool> SindEditoren(const std::vector<Weg>& wege) {
    const QString klasse = QString::fromLatin1(GridEditorFenster::staticMetaObject.className());
    std::map<QString, bool> editor;
    for (const Weg& w : wege) {
        const Kante& k = KanteVon(w);
        for (Start start : kAlleStarts) {
            const Kunde& kunde = KarteVon(start).kunde;
            if (const auto it = kunde.find(k.ziel); it != kunde.end() && !it->second.klassen.isEmpty())
                editor[k.ziel] = it->second.klassen.contains(klasse);
        }
        if (editor.count(k.ziel)) continue;
        (void)ImEigenenProgramm(w.start, k, [&](Lauf&, QWidget* f) {
            if (!f) return;
            editor[k.ziel] = qobject_cast<GridEditorFenster*>(f) != nullptr;
            (void)VerlasseIrgendwie(f);
        });
    }
    return editor;
}

}  // namespace datentabellen

// The data editors among the windows of the maps, each window (numbered by the first way to it, start by
// start in the order the crawl found them) in the part its number falls to (support/Teil.h).
inline const std::vector<Datentabelle>& Datentabellen() {
    static const std::vector<Datentabelle> tabellen = [] {
        using datentabellen::Weg;
        QStringList namen;
        std::vector<Weg> wege;
        for (Start start : kAlleStarts) {
            const Karte& karte = KarteVon(start);
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const Kante& k = karte.kanten[i];
                if (k.ziel.isEmpty() || k.programmEnde || namen.contains(k.ziel)) continue;
                if (ImTeil(static_cast<size_t>(namen.size()))) wege.push_back({start, i});
                namen << k.ziel;
            }
        }
        const std::map<QString, bool> editor = datentabellen::SindEditoren(wege);
        std::vector<Datentabelle> v;
        for (const Weg& w : wege) {
            const QString& name = datentabellen::KanteVon(w).ziel;
            const auto it = editor.find(name);
            if (it == editor.end() || it->second)
                if (std::optional<Datentabelle> t = datentabellen::TabelleVon(name)) v.push_back(*t);
        }
        return v;
    }();
    return tabellen;
}

}  // namespace mixtherm::test
