// The crawl over the windows: from a start, every visible, enabled menu entry and button of every window
// the program shows is pressed, every question box answered each way, every file dialog cancelled or
// given the file a start has for it, until no new window comes up. What it finds is a map of ways: each
// way a list of steps from the main window (a command chosen in a window, with the answers to the boxes
// and file dialogs it brought), and the window the last step opened, or none. Nothing here names a
// window, a button or a way: a window or button added to the program is crawled as it is.
//
//     const Karte karte = Erkunde(Start::Unifac);
//     for (const Kante& k : karte.kanten)
//         Gehe(lauf, k.pfad, k.ziel, [&](QWidget* fenster) { ...; });
//
// The crawl presses buttons in one program as long as the state stays as it was and the window it works
// in stays open; otherwise it starts the program again at the start and goes the way to that window.
#pragma once
#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTabBar>
#include <QToolButton>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Ergebnisse.h"
#include "base/TextFile.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/EchteDialoge.h"
#include "support/ErgebnisBild.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/Startlagen.h"
#include "support/erkundung/Karte.h"

namespace mixtherm::test {

namespace erkundung {

// A window found, as the crawl explores it: the way to it. A modal window is told apart by the command
// that opened it, since a dialog asks for what that command wants (the diagram's temperature, the
// column's pressure) and leads on to its window; a window of its own is one window whichever way it came.
struct Knoten {
    Pfad pfad;
    QString name;
};

inline QString Schluessel(const Kante& k) {
    return k.modal ? k.ziel + QLatin1Char('|') + k.pfad.back().befehl : k.ziel;
}

// The other answers of the boxes, input boxes and file dialogs that came up before the command's window,
// each as a command of its own.
inline void WeitereAntworten(const Lauf& l, const Befehl& b, const Antwortliste& antworten,
                             const Antwortliste& gegeben, const Befund& befund,
                             std::deque<std::pair<Befehl, Antwortliste>>& arbeit) {
    for (size_t i = antworten.boxen.size(); i < befund.boxen.size(); ++i)
        for (MsgAnswer anders : AndereAntworten(befund.boxen[i].buttons, gegeben.boxen[i])) {
            Antwortliste a = gegeben;
            a.boxen.resize(i);
            a.boxen.push_back(anders);
            a.eingaben.clear(), a.dateien.clear();
            arbeit.push_back({b, a});
        }
    for (size_t i = antworten.eingaben.size(); i < befund.eingaben.size(); ++i) {
        Antwortliste a = gegeben;
        a.eingaben.resize(i);
        a.eingaben.push_back(RecordingMessages::kCancelInput);
        a.dateien.clear();
        arbeit.push_back({b, a});
    }
    for (size_t i = antworten.dateien.size(); i < befund.dateien.size(); ++i)
        for (const std::string& datei : l.DateienFuer(befund.dateien[i])) {
            Antwortliste a = gegeben;
            a.dateien.resize(i);
            a.dateien.push_back(datei);
            arbeit.push_back({b, a});
        }
}

inline QStringList OffeneNamen(Lauf& l) {
    QStringList v;
    if (l.Laeuft())
        for (QWidget* w : OffeneFenster(*l.h.main)) v << FensterName(w);
    return v;
}

// Chooses every command of the node's window, each with every answer; what each opened joins the map,
// a window not yet known the nodes still to explore.
inline void Erkunde(Start start, const Knoten& k, Karte& karte, std::deque<Knoten>& offen,
                    std::set<QString>& bekannt, std::set<QString>& kanten) {
    const Feldmenge ohne = OhneFuer({});
    std::deque<std::pair<Befehl, Antwortliste>> arbeit;
    std::set<QString> gesehen;
    bool ersteRunde = true;
    // After every control was operated, only what the window did not do before is new.
    auto neu = [&](const Kante& e) {
        Pfad ohneBedienen;
        for (const Schritt& s : e.pfad)
            if (s.befehl != kAllesBedienen) ohneBedienen.push_back(s);
        return kanten.insert(PfadText(ohneBedienen) + QStringLiteral("=>") + e.ziel).second;
    };
    // The windows the last command opened: also those that come up once the window it was chosen in
    // has closed, when the way back out of the loops of the modal windows is gone.
    struct Offen {
        QStringList namen;
    };
    // A way that could not be gone again is tried anew before it is noted: on a loaded machine a window
    // may come up later than a wait allows; a fault fails every time.
    int fehlgegangen = 0;
    constexpr int kVersucheJeWeg = 3;
    for (int versuche = 0; (ersteRunde || !arbeit.empty()) && versuche < 400; ++versuche) {
        Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen << QStringLiteral("the start was not reached: ") + l.fehlt;
            return;
        }
        std::function<void()> verbuchen;  // what the last command of this program did, to be kept
        QString fehler;
        Gehe(
            l, k.pfad, k.name,
            [&](QWidget* hier) {
                QPointer<QWidget> fenster(hier);
                if (ersteRunde) {
                    ersteRunde = false;
                    for (const Befehl& b : BefehleDesFensters(*l.h.main, hier))
                        if (gesehen.insert(BefehlsName(b)).second) arbeit.push_back({b, {}});
                    for (Ergebnis* e : l.h.s().ergebnisse().Von(k.name.toStdString()))
                        if (!karte.ergebnisse[k.name].contains(QString::fromStdString(e->Art().name)))
                            karte.ergebnisse[k.name] << QString::fromStdString(e->Art().name);
                }
                const Bild vorher = BildVon(l);
                const QStringList vorhin = OffeneNamen(l);
                while (!arbeit.empty() && fenster && fenster->isVisible()) {
                    const auto [gemerkt, antworten] = arbeit.front();
                    arbeit.pop_front();
                    const std::optional<Befehl> b = FindeBefehl(*l.h.main, hier, BefehlsName(gemerkt));
                    if (!b) continue;  // not offered in this state of the window
                    const ergebnisbild::Bild anzeige = Ergebnisfelder(hier);
                    const QStringList inhalt = Inhalt(hier);
                    const QStringList zeilen = Zeilen(hier);
                    auto geoeffnet = std::make_shared<Offen>();
                    l.prozesse->gestartet.clear();
                    Befund befund;
                    Lauf* lauf = &l;
                    const QStringList davor = OffeneNamen(l);
                    const bool gewaehlt =
                        WaehleAmZiel(l, *b, antworten, befund, [geoeffnet, lauf, davor](QWidget* w) {
                            // Every window the command opened, before one of them is left: leaving a window
                            // of a mode ends the mode and closes the others.
                            QStringList jetzt = OffeneNamen(*lauf);
                            jetzt << FensterName(w);
                            for (const QString& name : jetzt)
                                if (!davor.contains(name) && !geoeffnet->namen.contains(name))
                                    geoeffnet->namen << name;
                            // Leaving the window makes the crawl go on.
                            (void)VerlasseIrgendwie(w);
                        });
                    Aufraeumen();
                    if (!gewaehlt && geoeffnet->namen.isEmpty()) continue;  // not offered now (disabled)
                    const Antwortliste gegeben = Gegeben(antworten, befund);
                    Pfad p = k.pfad;
                    p.push_back({k.name, BefehlsName(*b), b->pfad, gegeben});
                    const bool laeuft = l.Laeuft();
                    const std::vector<Zustandsfeld> felder =
                        laeuft ? Unterschiede(vorher.s, l.h.s(), &ohne) : std::vector<Zustandsfeld>{};
                    const bool geaendert =
                        laeuft && (!felder.empty() || !Vergleiche(vorher, BildVon(l), ohne).isEmpty());
                    Kante kante{p,         QString(), befund.modal, AbgelehntOderAbgebrochen(gegeben, befund),
                                geaendert, !laeuft,   QString()};
                    QStringList notiz;
                    if (!l.prozesse->gestartet.empty())
                        notiz << QStringLiteral("started %1")
                                     .arg(QString::fromStdString(FileNameOnly(l.prozesse->gestartet.back())));
                    for (const RecordedBox& x : befund.boxen)
                        notiz << QStringLiteral("box \"%1\": %2")
                                     .arg(QString::fromStdString(x.title),
                                          QString::fromStdString(x.text).simplified().left(80));
                    kante.notiz = notiz.join(QStringLiteral("; "));
                    Wechsel wechsel{p, QString(), {}, {}};
                    for (Zustandsfeld f : felder) wechsel.felder << QString::fromStdString(Feldname(f));
                    verbuchen = [&, kante, geoeffnet, wechsel]() mutable {
                        // A command that changed the state without a window is a change a user makes.
                        if (geoeffnet->namen.isEmpty() && !wechsel.felder.isEmpty())
                            karte.wechsel.push_back(wechsel);
                        if (geoeffnet->namen.isEmpty() && neu(kante)) karte.kanten.push_back(kante);
                        for (const QString& name : geoeffnet->namen) {
                            kante.ziel = name;
                            if (!neu(kante)) continue;
                            karte.kanten.push_back(kante);
                            if (bekannt.insert(Schluessel(kante)).second) {
                                if (!karte.fenster.contains(name)) karte.fenster << name;
                                offen.push_back({kante.pfad, name});
                            }
                        }
                    };
                    WeitereAntworten(l, *b, antworten, gegeben, befund, arbeit);
                    // A command that put figures where its window showed none computes something: not one
                    // that reads a file, nor one of a window that works live (its figures are what it shows
                    // of the state in force, as the diagram's curves, each with its legend), nor one that
                    // changed the rows of the window's lists (a substance added: its figures are its data).
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        befund.dateien.empty() && !BehaeltAlles(k.name.toStdString()) &&
                        ZahlenErschienen(anzeige, Ergebnisfelder(hier)) && Zeilen(hier) == zeilen) {
                        QStringList& r = karte.rechnen[k.name];
                        if (!r.contains(BefehlsName(*b))) r << BefehlsName(*b);
                    }
                    // A command that made others offered (a design computed can now be recorded), or that
                    // changed what the window holds (a component taken out of the mixture): the window after
                    // it is a window of its own for the crawl, once (not after a command of such a window,
                    // nor in a window that works live, whose commands change what it holds as their work).
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        !k.pfad.empty() && k.pfad.back().fenster != k.name) {
                        bool mehr = false;
                        for (const Befehl& n : BefehleDesFensters(*l.h.main, hier))
                            mehr = mehr || !gesehen.count(BefehlsName(n));
                        const bool anders = !BehaeltAlles(k.name.toStdString()) && Inhalt(hier) != inhalt;
                        if ((mehr || anders) &&
                            bekannt.insert(k.name + QStringLiteral("|after|") + BefehlsName(*b)).second)
                            offen.push_back({p, k.name});
                    }
                    // Another command in the same program only as long as it is as it was.
                    if (!laeuft || geaendert || OffeneNamen(l) != vorhin || !fenster || !fenster->isVisible())
                        return;
                    verbuchen();
                    verbuchen = nullptr;
                }
            },
            fehler);
        Aufraeumen();
        if (verbuchen) verbuchen();
        if (!fehler.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen
                << QStringLiteral("%1: %2 (%3 tries)").arg(PfadText(k.pfad), fehler).arg(kVersucheJeWeg);
            return;
        }
    }
}

// Operates every control of the window at the end of the way, one after another, and keeps what each
// changed in the state.
inline void Bediene(Start start, const Knoten& k, Karte& karte) {
    Lauf l(start);
    if (!l.fehlt.isEmpty()) return;
    const Feldmenge ohne = OhneFuer({});
    QString fehler;
    Gehe(
        l, k.pfad, k.name,
        [&](QWidget* hier) {
            ProgrammThemen letzt = l.h.s();
            std::map<QString, Handlung> seiten;
            BedieneAlles(hier, [&](const Handlung& h) {
                if (h.art == Handlung::Art::Reiter) {
                    seiten[h.control] = h;
                    return;
                }
                const std::vector<Zustandsfeld> felder = Unterschiede(letzt, l.h.s(), &ohne);
                if (felder.empty()) return;
                Wechsel w{k.pfad, k.name, {}, {}};
                for (const auto& [t, r] : seiten) w.handlungen.push_back(r);
                w.handlungen.push_back(h);
                for (Zustandsfeld f : felder) w.felder << QString::fromStdString(Feldname(f));
                karte.wechsel.push_back(w);
                letzt = l.h.s();
            });
        },
        fehler);
}

}  // namespace erkundung

// The crawl from the start: the map of every way it found. Each window is explored as it opens, and once
// more after every control in it was operated (a window that computes needs inputs first).
inline Karte Erkunde(Start start) {
    using namespace erkundung;
    Karte karte;
    std::deque<Knoten> offen{{{}, QString()}};  // the main window
    std::set<QString> bekannt{QString()};
    std::set<QString> kanten;
    while (!offen.empty()) {
        const Knoten k = offen.front();
        offen.pop_front();
        erkundung::Erkunde(start, k, karte, offen, bekannt, kanten);
        // Once more with every control operated; not a window reached by a command of its own (its
        // controls were operated as it opened).
        if (k.pfad.empty() || Bedient(k.pfad) || k.pfad.back().fenster == k.name) continue;
        Bediene(start, k, karte);
        Pfad bedient = k.pfad;
        bedient.push_back(AllesBedienen(k.name));
        erkundung::Erkunde(start, {bedient, k.name}, karte, offen, bekannt, kanten);
    }
    return karte;
}

// ---- making a change ----

// Does in the window what was done there, each control found by its name; empty, or what failed.
inline QString TueIn(QWidget* fenster, const std::vector<Handlung>& handlungen) {
    QPointer<QWidget> w(fenster);
    for (const Handlung& h : handlungen) {
        if (!w || !w->isVisible()) return QStringLiteral("the window closed");
        QWidget* c = w->findChild<QWidget*>(h.control);
        if (!c) return QStringLiteral("%1 has no %2").arg(FensterName(w), h.control);
        if (h.art != Handlung::Art::Reiter && !InSicht(c))
            return QStringLiteral("n/a: %1 is not in reach now").arg(h.control);
        if (!bedienen::Tue(w, c, h)) return QStringLiteral("n/a: cannot %1 now").arg(h.Text());
        Aufraeumen();
    }
    return {};
}

// Makes the change as a user makes it: goes its way and does in the window at its end what is done there.
// A window of the way that is open already (the window of a result the change is made under) is used as it
// is. A modal window at the end is taken with Enter, as its default button takes it, so that the change
// stays in force. Empty when made, "n/a: ..." when it cannot be made now, else what went wrong.
inline QString Mache(Lauf& l, const Wechsel& w) {
    if (!w.fenster.isEmpty())
        for (QWidget* o : OffeneFenster(*l.h.main))
            if (FensterName(o) == w.fenster && QApplication::activeModalWidget() != o)
                return TueIn(o, w.handlungen);
    QString fehler, ergebnis;
    Gehe(
        l, w.pfad, w.fenster,
        [&](QWidget* hier) {
            if (!hier) return;  // the way's last command made the change
            QPointer<QWidget> fenster(hier);
            ergebnis = TueIn(hier, w.handlungen);
            if (!ergebnis.isEmpty() || QApplication::activeModalWidget() != hier) return;
            if (!TasteImFokus(Qt::Key_Return) || !QTest::qWaitFor([&] { return Verlassen(fenster); }, 3000))
                ergebnis = QStringLiteral("n/a: %1 does not take the change with Enter").arg(w.fenster);
        },
        fehler);
    Aufraeumen();
    if (!fehler.isEmpty()) return QStringLiteral("n/a: ") + fehler;
    return ergebnis;
}

inline QString WechselText(const Wechsel& w) {
    QStringList was;
    for (const Handlung& h : w.handlungen)
        if (h.art != Handlung::Art::Reiter) was << h.Text();
    return PfadText(w.pfad) + (was.isEmpty() ? QString()
                                             : QStringLiteral(" -> ") + w.fenster + QStringLiteral(": ") +
                                                   was.join(QStringLiteral(", ")));
}

inline Karte KarteFuer(Start start) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    if (!ordner.isEmpty()) {
        QFile f(ordner + QStringLiteral("/karte-%1.json").arg(static_cast<int>(start)));
        if (f.open(QIODevice::ReadOnly))
            if (std::optional<Karte> k = KarteAus(f.readAll())) return *k;
    }
    return Erkunde(start);
}

// The map of the start, read or crawled once per program.
inline const Karte& KarteVon(Start start) {
    static std::map<Start, Karte> karten;
    auto it = karten.find(start);
    if (it == karten.end()) it = karten.emplace(start, KarteFuer(start)).first;
    return it->second;
}

}  // namespace mixtherm::test
