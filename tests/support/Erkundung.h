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
#include <QElapsedTimer>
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
#include "support/Grundlagenwechsel.h"
#include "support/Startlagen.h"
#include "support/erkundung/Karte.h"

namespace mixtherm::test {

namespace erkundung {

inline QString Schluessel(const Kante& k) {
    return k.modal ? k.ziel + QLatin1Char('|') + k.pfad.back().befehl : k.ziel;
}

// The help's window: opening it takes nothing.
inline bool Hilfe(const QString& fenster) {
    return fenster == QLatin1String("HelpWindow");
}

// The window's layout: the commands it offers now.
inline QStringList Lage(mdiNUV& haupt, QWidget* w) {
    QStringList v;
    for (const Befehl& b : BefehleDesFensters(haupt, w)) v << BefehlsName(b);
    v.sort();
    return v;
}

// Every choice a user can make in the window as it is, each named so that it can be made again: each
// other entry of a list box, each option not chosen, each tick the other way, each other tab page, a step
// of a spin box or a slider, and of a list its first, middle and last row in view.
inline std::vector<Handlung> Wahlen(QWidget* fenster) {
    std::vector<Handlung> v;
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || !c->isEnabled() || !Gezeigt(c, fenster))
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            if (combo->isEditable()) continue;
            for (int i = 0; i < combo->count(); ++i)
                if (i != combo->currentIndex()) v.push_back({Handlung::Art::Waehle, n, i});
        } else if (auto* o = qobject_cast<QRadioButton*>(c)) {
            if (!o->isChecked()) v.push_back({Handlung::Art::Klick, n});
        } else if (qobject_cast<QCheckBox*>(c)) {
            v.push_back({Handlung::Art::Klick, n});
        } else if (auto* t = qobject_cast<QTabWidget*>(c)) {
            for (int i = 0; i < t->count(); ++i)
                if (i != t->currentIndex() && t->isTabEnabled(i) && t->isTabVisible(i))
                    v.push_back({Handlung::Art::Reiter, n, i});
        } else if (auto* liste = qobject_cast<QListWidget*>(c)) {
            std::set<int> zeilen;
            for (int r : {0, liste->count() / 2, liste->count() - 1})
                if (r >= 0 && r != liste->currentRow() &&
                    liste->viewport()->rect().contains(liste->visualItemRect(liste->item(r)).center()))
                    zeilen.insert(r);
            for (int r : zeilen) v.push_back({Handlung::Art::Zeile, n, r});
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
            if (!spin->isReadOnly()) v.push_back({Handlung::Art::Schritt, n});
        } else if (auto* regler = qobject_cast<QSlider*>(c)) {
            v.push_back({Handlung::Art::Seite, n, regler->value() < regler->maximum() ? 1 : -1});
        }
    }
    return v;
}

inline QString WahlSchluessel(const Handlung& h) {
    return QStringLiteral("%1|%2|%3").arg(h.control).arg(static_cast<int>(h.art)).arg(h.zahl);
}

// Whether the way ends with its window filled, and whether a choice was made there before.
inline bool Fuellt(const Pfad& p) {
    return !p.empty() && p.back().befehl == kFuellen;
}
inline bool Waehlt(const Pfad& p) {
    return Fuellt(p) && p.size() >= 2 && p[p.size() - 2].befehl == kWahl;
}

// The way of a choice made in the window the way `p` ends in (filled): the choice, then the window filled.
inline Pfad MitWahl(const Pfad& p, const QString& fenster, const Handlung& h) {
    Pfad q = p;
    if (Fuellt(q)) q.pop_back();
    q.push_back(Wahl(fenster, h));
    q.push_back(Fuellen(fenster));
    return q;
}

// The values the window is filled with: those its takes took before, else its boxes' first candidates.
inline Werte FuellwerteMit(const Werte& bekannt, QWidget* fenster) {
    Werte v = Fuellwerte(fenster);
    for (auto& [box, text] : v)
        for (const auto& [b, t] : bekannt)
            if (b == box) text = t;
    return v;
}

inline void Setze(Werte& werte, const QString& box, const QString& text) {
    for (auto& [b, t] : werte)
        if (b == box) {
            t = text;
            return;
        }
    werte.push_back({box, text});
}

// The other answers of the boxes, input boxes and file dialogs that came up before the command's window,
// each as a command of its own; a window of progress the command showed, waited for to its run's end.
// A file of the library (the program folder's own files are the start's: given in the first pass).
inline bool AusDerBibliothek(const std::string& datei) {
    return datei == kErkunden || QString::fromStdString(datei).startsWith(kBibliothek + QLatin1Char('/'));
}

// In the first pass (`aufschub` given) a file of the library is left to the second, as a node of its
// own: the command in the window of `k` with that file.
inline void WeitereAntworten(const Lauf& l, const Befehl& b, const Antwortliste& antworten,
                             const Antwortliste& gegeben, const Befund& befund,
                             std::deque<std::pair<Befehl, Antwortliste>>& arbeit, const Knoten& k,
                             std::vector<Aufschub>* aufschub) {
    for (size_t i = antworten.boxen.size(); i < befund.boxen.size(); ++i)
        for (MsgAnswer anders : AndereAntworten(befund.boxen[i].buttons, gegeben.boxen[i])) {
            Antwortliste a = gegeben;
            a.boxen.resize(i);
            a.boxen.push_back(anders);
            arbeit.push_back({b, a});
        }
    for (size_t i = antworten.eingaben.size(); i < befund.eingaben.size(); ++i) {
        Antwortliste a = gegeben;
        a.eingaben.resize(i);
        a.eingaben.push_back(RecordingMessages::kCancelInput);
        arbeit.push_back({b, a});
    }
    for (size_t i = antworten.dateien.size(); i < befund.dateien.size(); ++i)
        for (const std::string& datei : l.DateienFuer(befund.dateien[i])) {
            Antwortliste a = gegeben;
            a.dateien.resize(i);
            a.dateien.push_back(datei);
            if (aufschub && AusDerBibliothek(datei)) {
                Knoten mit{k.pfad, k.name, std::make_pair(BefehlsName(b), a)};
                aufschub->push_back({mit, QStringLiteral("file|%1|%2|%3")
                                              .arg(k.name, BefehlsName(b),
                                                   PfadText({{k.name, BefehlsName(b), QString(), a}}))});
                continue;
            }
            arbeit.push_back({b, a});
        }
    if (!antworten.warten && befund.fortschritt) {
        Antwortliste a = gegeben;
        a.warten = true;
        arbeit.push_back({b, a});
    }
}

// The same for a step in a window (a choice made): each other answer, a way of its own.
inline std::vector<Antwortliste> AndereAntwortlisten(const Antwortliste& gegeben, const Befund& befund) {
    std::vector<Antwortliste> v;
    for (size_t i = 0; i < befund.boxen.size() && i < gegeben.boxen.size(); ++i)
        for (MsgAnswer anders : AndereAntworten(befund.boxen[i].buttons, gegeben.boxen[i])) {
            Antwortliste a;
            a.boxen.assign(gegeben.boxen.begin(), gegeben.boxen.begin() + static_cast<long>(i));
            a.boxen.push_back(anders);
            v.push_back(a);
        }
    return v;
}

// What questions the program of the crawl asked is kept in the map as the program ends, whichever way its
// exploration ends.
struct FragenVerbuchen {
    Lauf& l;
    Karte& karte;
    ~FragenVerbuchen() { FragenDazu(karte, l.h.msg.boxes, l.fragenAb); }
};

inline QStringList OffeneNamen(Lauf& l) {
    QStringList v;
    if (l.Laeuft())
        for (QWidget* w : OffeneFenster(*l.h.main)) v << FensterName(w);
    return v;
}

// Chooses every command of the node's window, each with every answer; what each opened joins the map,
// a window not yet known the nodes still to explore. A node whose way ends with the window filled fills
// it as it is reached (with the values its takes took before), and corrects a box a take refuses by name;
// a node of a choice made there chooses only the window's takes and the commands its layout offers anew,
// and makes the choices now in reach that were not made there, each a node of its own.
inline void Erkunde(Start start, const Knoten& k, Karte& karte, std::deque<Knoten>& offen,
                    std::set<QString>& bekannt, std::set<QString>& kanten, Kunde& kunde,
                    std::vector<Aufschub>* aufschub) {
    const Feldmenge ohne = OhneFuer({});
    Fensterkunde& fk = kunde[k.name];
    const bool fuellt = Fuellt(k.pfad), waehlt = Waehlt(k.pfad);
    Pfad pfad = k.pfad;  // the fill's values, as the window is first reached and as takes correct them
    const Pfad hin = fuellt ? Pfad(k.pfad.begin(), k.pfad.end() - 1) : k.pfad;
    std::deque<std::pair<Befehl, Antwortliste>> arbeit;
    std::set<QString> gesehen;
    std::map<QString, QStringList> versucht;  // by box: the values a take refused
    std::set<QString> versuchte;              // the commands chosen, with their answers
    // Commands found not offered after others chosen in the same program (a curve deleted takes its entry
    // of the Delete menu with it): tried again first in the next program, in the window as reached, where
    // the first of them is chosen or found not offered as the window is.
    std::deque<std::pair<Befehl, Antwortliste>> spaeter;
    int berichtigt = 0;
    bool ersteRunde = true;
    // After every control was operated, or the window filled or a choice made, only what the window did
    // not do before is new.
    auto neu = [&](const Kante& e) {
        Pfad ohneBedienen;
        for (const Schritt& s : e.pfad)
            if (!SchrittImFenster(s)) ohneBedienen.push_back(s);
        return kanten.insert(PfadText(ohneBedienen) + QStringLiteral("=>") + e.ziel).second;
    };
    // The windows the last command opened: also those that come up once the window it was chosen in
    // has closed, when the way back out of the loops of the modal windows is gone.
    struct Offen {
        QStringList namen;
        // By window: the kinds of result it has, and those it held computed as it came up.
        std::map<QString, QStringList> arten, ergebnisse;
    };
    // A way that could not be gone again is tried anew before it is noted: on a loaded machine a window
    // may come up later than a wait allows; a fault fails every time.
    int fehlgegangen = 0;
    constexpr int kVersucheJeWeg = 3;
    for (int versuche = 0; (ersteRunde || !arbeit.empty()) && versuche < 400; ++versuche) {
        Lauf l(start);
        const FragenVerbuchen fragen{l, karte};
        if (!l.fehlt.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen << QStringLiteral("the start was not reached: ") + l.fehlt;
            return;
        }
        std::function<void()> verbuchen;  // what the last command of this program did, to be kept
        QString fehler;
        // The answers the choice on the way got, and what came up as it was made.
        std::optional<Befund> beiWahl;
        const size_t wahlSchritt = hin.size() - 1;
        bool angekommen = false;
        size_t weit = 0;  // the step the way came to
        Gehe(
            l, hin, k.name,
            [&](QWidget* hier) {
                angekommen = true;
                QPointer<QWidget> fenster(hier);
                if (fuellt) {
                    if (pfad.back().werte.empty()) pfad.back().werte = FuellwerteMit(fk.werte, hier);
                    if (pfad.back().werte.empty() && !waehlt) {
                        ersteRunde = false;  // nothing to fill: the window as it opened was explored
                        return;
                    }
                    Befund befund;
                    if (const QString f = TueSchritt(l, hier, pfad.back(), befund);
                        !f.isEmpty() || !befund.befunde.isEmpty()) {
                        fehler = f.isEmpty() ? BefundText(pfad.back(), befund) : f;
                        return;
                    }
                }
                if (ersteRunde) {
                    ersteRunde = false;
                    if (fk.klassen.isEmpty())
                        for (const QMetaObject* m = hier->metaObject(); m; m = m->superClass())
                            fk.klassen << QString::fromLatin1(m->className());
                    for (const Befehl& b : BefehleDesFensters(*l.h.main, hier)) {
                        const QString name = BefehlsName(b);
                        fk.angeboten.insert(name);
                        // After a choice: not what only leaves the window or opens the help.
                        if (waehlt && fk.leer.count(name)) continue;
                        if (k.nur && k.nur->first != name) continue;
                        if (gesehen.insert(name).second)
                            arbeit.push_back({b, k.nur ? k.nur->second : Antwortliste{}});
                    }
                    for (Ergebnis* e : l.h.s().ergebnisse().Von(k.name.toStdString()))
                        if (!karte.ergebnisse[k.name].contains(QString::fromStdString(e->Art().name)))
                            karte.ergebnisse[k.name] << QString::fromStdString(e->Art().name);
                    if (waehlt) {
                        // The choices the choice brought in reach, each once in the window.
                        for (const Handlung& h : Wahlen(hier))
                            if (fk.wahlen.insert(WahlSchluessel(h)).second)
                                offen.push_back({MitWahl(pfad, k.name, h), k.name});
                        // The choice answered each other way.
                        if (beiWahl)
                            for (const Antwortliste& a :
                                 AndereAntwortlisten(Gegeben(hin.back().antworten, *beiWahl), *beiWahl)) {
                                Knoten anders{k.pfad, k.name};
                                anders.pfad[wahlSchritt].antworten = a;
                                if (bekannt.insert(PfadText(anders.pfad)).second) offen.push_back(anders);
                            }
                    }
                }
                const Bild vorher = BildVon(l);
                // Commands chosen in this program since the window was reached: a command found not offered
                // after them may have been taken away by them (a curve deleted), not by the window's layout.
                int zuvor = 0;
                const auto abgewiesen = [&](const Befehl& gemerkt, const Antwortliste& antworten,
                                            const QString& versuch) {
                    if (zuvor > 0) {
                        versuchte.erase(versuch);
                        spaeter.push_back({gemerkt, antworten});
                        return;
                    }
                    fk.abgewiesen.insert(BefehlsName(gemerkt));
                };
                const QStringList vorhin = OffeneNamen(l);
                while (!arbeit.empty() && fenster && fenster->isVisible()) {
                    const auto [gemerkt, antworten] = arbeit.front();
                    arbeit.pop_front();
                    // Each command with each answers once (a correction chooses it again with new values).
                    const QString versuch = BefehlsName(gemerkt) +
                                            PfadText({{QString(), QString(), QString(), antworten}}) +
                                            QString::number(berichtigt);
                    if (!versuchte.insert(versuch).second) continue;
                    const std::optional<Befehl> b = FindeBefehl(*l.h.main, hier, BefehlsName(gemerkt));
                    if (!b) {  // not offered in this state of the window
                        abgewiesen(gemerkt, antworten, versuch);
                        continue;
                    }
                    const ergebnisbild::Bild anzeige = Ergebnisfelder(hier);
                    const QStringList inhalt = Inhalt(hier);
                    const QStringList steuer = GezeigteSteuerelemente(hier);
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
                                if (!davor.contains(name) && !geoeffnet->namen.contains(name)) {
                                    geoeffnet->namen << name;
                                    for (Ergebnis* e : lauf->h.s().ergebnisse().Von(name.toStdString())) {
                                        const QString art = QString::fromStdString(e->Art().name);
                                        geoeffnet->arten[name] << art;
                                        if (e->Vorhanden() && e->Gilt()) geoeffnet->ergebnisse[name] << art;
                                    }
                                }
                            // Leaving the window makes the crawl go on.
                            (void)VerlasseIrgendwie(w);
                        });
                    Aufraeumen();
                    if (!gewaehlt && geoeffnet->namen.isEmpty()) {  // not offered now (disabled)
                        abgewiesen(gemerkt, antworten, versuch);
                        continue;
                    }
                    ++zuvor;
                    fk.gewaehlt.insert(BefehlsName(*b));
                    const Antwortliste gegeben = Gegeben(antworten, befund);
                    Pfad p = pfad;
                    p.push_back({k.name, BefehlsName(*b), b->pfad, gegeben});
                    // What a user could not do in the command's dialogs is a fault of its way.
                    if (!befund.befunde.isEmpty())
                        karte.notizen << QStringLiteral("%1: %2").arg(
                            PfadText(p), befund.befunde.join(QStringLiteral("; ")));
                    const bool laeuft = l.Laeuft();
                    const std::vector<Zustandsfeld> felder =
                        laeuft ? Unterschiede(vorher.s, l.h.s(), &ohne) : std::vector<Zustandsfeld>{};
                    const bool geaendert =
                        laeuft && (!felder.empty() || !Vergleiche(vorher, BildVon(l), ohne).isEmpty());
                    const bool abgelehnt = AbgelehntOderAbgebrochen(gegeben, befund);
                    Kante kante{p, QString(), befund.modal, abgelehnt, geaendert, !laeuft, QString()};
                    QStringList notiz;
                    if (!l.prozesse->gestartet.empty())
                        notiz << QStringLiteral("started %1")
                                     .arg(QString::fromStdString(FileNameOnly(l.prozesse->gestartet.back())));
                    for (const RecordedBox& x : befund.boxen)
                        notiz << QStringLiteral("box \"%1\": %2")
                                     .arg(QString::fromStdString(x.title),
                                          QString::fromStdString(x.text).simplified().left(80));
                    kante.notiz = notiz.join(QStringLiteral("; "));
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible())
                        for (const QString& c : GezeigteSteuerelemente(hier))
                            if (!steuer.contains(c)) kante.zeigt << c;
                    Wechsel wechsel{p, QString(), {}, {}};
                    for (Zustandsfeld f : felder) wechsel.felder << QString::fromStdString(Feldname(f));
                    verbuchen = [&, kante, geoeffnet, wechsel]() mutable {
                        // A command that changed the state without a window is a change a user makes.
                        if (geoeffnet->namen.isEmpty() && !wechsel.felder.isEmpty())
                            karte.wechsel.push_back(wechsel);
                        if (geoeffnet->namen.isEmpty() && neu(kante)) karte.kanten.push_back(kante);
                        for (const QString& name : geoeffnet->namen) {
                            kante.ziel = name;
                            kante.ergebnisse = geoeffnet->ergebnisse[name];
                            for (const QString& a : geoeffnet->arten[name])
                                if (!karte.ergebnisse[name].contains(a)) karte.ergebnisse[name] << a;
                            if (!neu(kante)) continue;
                            karte.kanten.push_back(kante);
                            if (bekannt.insert(Schluessel(kante)).second) {
                                if (!karte.fenster.contains(name)) karte.fenster << name;
                                offen.push_back({kante.pfad, name});
                            }
                        }
                    };
                    WeitereAntworten(l, *b, antworten, gegeben, befund, arbeit, k, aufschub);
                    // A command that put figures where its window showed none computes something: not one
                    // that reads a file, nor one of a window that works live (its figures are what it shows
                    // of the state in force, as the diagram's curves, each with its legend), nor one that
                    // changed the rows of the window's lists (a substance added: its figures are its data).
                    const bool rechnet =
                        laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        befund.dateien.empty() && !BehaeltAlles(k.name.toStdString()) &&
                        ZahlenErschienen(anzeige, Ergebnisfelder(hier)) && Zeilen(hier) == zeilen;
                    if (rechnet) {
                        QStringList& r = karte.rechnen[k.name];
                        if (!r.contains(BefehlsName(*b))) r << BefehlsName(*b);
                    }
                    // The values of the window filled that a take of it took (it changed the state or
                    // computed), the fullest kept: with what the take needed in other windows.
                    if (fuellt && !abgelehnt && (geaendert || rechnet) &&
                        pfad.back().werte.size() > fk.werte.size())
                        fk.werte = pfad.back().werte;
                    // What no choice changes: unrefused, it opened only the help. A command that closed the
                    // window and changed nothing there is chosen again after every choice: a take keeps what
                    // the choice made (Options' O.K. after each of its choices).
                    bool hilfe = !geoeffnet->namen.isEmpty();
                    for (const QString& name : geoeffnet->namen) hilfe = hilfe && Hilfe(name);
                    if (!abgelehnt && !geaendert && !rechnet && hilfe) fk.leer.insert(BefehlsName(*b));
                    // A take the window refused by the name of a box (the box keeps the focus): the box is
                    // given its declaration's next value, and the take chosen again in the same program.
                    // Where no box of the window is at fault but the refusal points to a box of another
                    // window (the program brought it forward for the input the take needs: the still pot's
                    // filling of a batch run), that box is filled so, and the window brought to the front.
                    const bool berichtigen = fuellt && laeuft && fenster && fenster->isVisible() &&
                                             !geaendert && berichtigt < 12 &&
                                             std::any_of(befund.boxen.begin(), befund.boxen.end(), Ablehnung);
                    QLineEdit* fehlerBox = berichtigen ? BoxImFehler(hier) : nullptr;
                    QLineEdit* beiseite =
                        berichtigen && !fehlerBox ? BoxBeiseite(hier, l.h.main->mdiArea) : nullptr;
                    if (QLineEdit* box = fehlerBox ? fehlerBox : beiseite) {
                        const QString name =
                            beiseite ? FensterName(wechsel::FormVon(box)) + kBeiseite + box->objectName()
                                     : box->objectName();
                        QStringList& vorige = versucht[name];
                        vorige << box->text().trimmed();
                        const QString wert = NaechsterWert(box, vorige);
                        if (!wert.isEmpty() && TippeWert(box, wert)) {
                            ++berichtigt;
                            if (beiseite) wechsel::Vorne(l.h, hier);
                            Setze(pfad.back().werte, name, wert);
                            if (!beiseite) Setze(fk.werte, name, wert);
                            arbeit.push_front({*b, antworten});
                        }
                    }
                    // A command that made others offered (a design computed can now be recorded), or that
                    // changed what the window holds (a component taken out of the mixture): the window after
                    // it is a window of its own for the crawl, once (not after a command of such a window,
                    // nor in a window that works live, whose commands change what it holds as their work).
                    const bool nachBefehl =
                        !pfad.empty() && !SchrittImFenster(pfad.back()) && pfad.back().fenster == k.name;
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        !pfad.empty() && !nachBefehl && !Bedient(pfad)) {
                        bool mehr = false;
                        for (const Befehl& n : BefehleDesFensters(*l.h.main, hier))
                            mehr = mehr || !gesehen.count(BefehlsName(n));
                        const bool anders = !BehaeltAlles(k.name.toStdString()) && Inhalt(hier) != inhalt;
                        // (A take refused is another command than the same take once a box was corrected.)
                        if ((mehr || anders) &&
                            bekannt
                                .insert(k.name + QStringLiteral("|after|") + BefehlsName(*b) +
                                        (abgelehnt ? QStringLiteral("|refused") : QString()))
                                .second)
                            offen.push_back({p, k.name});
                    }
                    // Another command in the same program only as long as it is as it was: the state, the
                    // open windows and what the window holds.
                    if (!laeuft || geaendert || OffeneNamen(l) != vorhin || !fenster ||
                        !fenster->isVisible() || Inhalt(hier) != inhalt)
                        return;
                    verbuchen();
                    verbuchen = nullptr;
                }
            },
            fehler, [&](size_t i) { weit = i; },
            [&](size_t i, const Befund& b) {
                if (waehlt && i == wahlSchritt && ersteRunde) beiWahl = b;
            });
        Aufraeumen();
        if (verbuchen) verbuchen();
        arbeit.insert(arbeit.begin(), spaeter.begin(), spaeter.end());
        spaeter.clear();
        // A choice the window showed but a user cannot make as it is, or a window that cannot be filled after
        // it: no way of the map.
        if (!fehler.isEmpty() && waehlt && ersteRunde && !angekommen && weit >= wahlSchritt) {
            karte.ausserReichweite << QStringLiteral("%1: %2").arg(PfadText(hin), fehler);
            return;
        }
        if (!fehler.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen
                << QStringLiteral("%1: %2 (%3 tries)").arg(PfadText(pfad), fehler).arg(kVersucheJeWeg);
            return;
        }
    }
}

// Operates every control of the window at the end of the way, one after another, and keeps what each
// changed in the state; the choices in reach as the window opened are told in `wahlen`.
inline void Bediene(Start start, const Knoten& k, Karte& karte, std::vector<Handlung>& wahlen,
                    QStringList& lage) {
    Lauf l(start);
    if (!l.fehlt.isEmpty()) return;
    const FragenVerbuchen fragen{l, karte};
    const Feldmenge ohne = OhneFuer({});
    QString fehler;
    Gehe(
        l, k.pfad, k.name,
        [&](QWidget* hier) {
            wahlen = Wahlen(hier);
            lage = Lage(*l.h.main, hier);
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

// The crawl from the nodes in `offen`: each window is explored as it opens; once more filled as a user with
// a purpose fills it (a window that computes needs inputs first), its takes chosen; and once more for each
// choice a user can make in it (each entry of its lists, each option, each tick the other way, each tab
// page), filled, its takes chosen and whatever its layout then offers anew. With `aufschub`, the first
// pass: the window filled, its choices and the files of the library are left there for the second.
inline void Krieche(Start start, std::deque<Knoten> offen, Karte& karte, std::set<QString>& bekannt,
                    std::set<QString>& kanten, Kunde& kunde, std::vector<Aufschub>* aufschub) {
    while (!offen.empty()) {
        const Knoten k = offen.front();
        offen.pop_front();
        QElapsedTimer uhr;
        uhr.start();
        Erkunde(start, k, karte, offen, bekannt, kanten, kunde, aufschub);
        if (qEnvironmentVariableIsSet("MIXTHERM_SWEEP_VERBOSE"))
            qInfo("  %lld ms: %s => %s%s", static_cast<long long>(uhr.elapsed()),
                  qPrintable(PfadText(k.pfad)), qPrintable(k.name),
                  k.nur ? qPrintable(QStringLiteral(" (only ") + k.nur->first + QLatin1Char(')')) : "");
        // Once more filled, and for each choice; not a window reached by a command of its own (its
        // controls were operated as it opened), nor after a choice (made as it opened).
        if (k.nur || k.pfad.empty() || SchrittImFenster(k.pfad.back()) || k.pfad.back().fenster == k.name)
            continue;
        std::vector<Handlung> wahlen;
        QStringList lage;
        Bediene(start, k, karte, wahlen, lage);
        Pfad gefuellt = k.pfad;
        gefuellt.push_back(Fuellen(k.name));
        const QString wo = k.name + QLatin1Char('|') + lage.join(QLatin1Char(','));
        std::vector<Aufschub> mehr{{{gefuellt, k.name}, QStringLiteral("fill|") + wo}};
        for (const Handlung& h : wahlen)
            if (kunde[k.name].wahlen.insert(WahlSchluessel(h)).second)
                mehr.push_back({{MitWahl(gefuellt, k.name, h), k.name},
                                QStringLiteral("choice|%1|%2").arg(wo, WahlSchluessel(h))});
        for (const Aufschub& a : mehr) {
            if (aufschub)
                aufschub->push_back(a);
            else if (!Waehlt(a.knoten.pfad))
                Erkunde(start, a.knoten, karte, offen, bekannt, kanten, kunde, nullptr);
            else
                offen.push_back(a.knoten);
        }
    }
}

}  // namespace erkundung

// The crawl from the start, whole: the map of every way it found.
inline Karte Erkunde(Start start) {
    using namespace erkundung;
    Karte karte;
    std::set<QString> bekannt{QString()}, kanten;
    Krieche(start, {{{}, QString()}}, karte, bekannt, kanten, karte.kunde, nullptr);
    return karte;
}

// The crawl's first pass from the start: every window as it opens, the boxes and questions of each command
// answered each way, the program folder's own files given; what fills a window, makes a choice in it or
// gives a file of the library is left in the map (`aufgeschoben`) for the second pass.
inline Karte ErkundeGrob(Start start) {
    using namespace erkundung;
    Karte karte;
    std::set<QString> bekannt{QString()}, kanten;
    Krieche(start, {{{}, QString()}}, karte, bekannt, kanten, karte.kunde, &karte.aufgeschoben);
    return karte;
}

// What the second pass explores, in the order of the starts: every window filled and taken in every start
// (the same layout shows another state in another: its mixture, its units, the ranges its boxes take), once
// for each layout its ways show it in; every choice made and every file of the library given once over the
// starts (a node whose words an earlier start has is left out).
struct Erweiterung {
    Start start;
    Aufschub aufschub;
};

inline std::vector<Erweiterung> Erweiterungen(const std::map<Start, Karte>& grob) {
    std::vector<Erweiterung> v;
    std::set<QString> schon;
    for (const auto& [start, karte] : grob)
        for (const Aufschub& a : karte.aufgeschoben) {
            const bool jeStart = a.schluessel.startsWith(QLatin1String("fill|"));
            const QString wort = jeStart
                                     ? QString::fromUtf8(StartName(start)) + QLatin1Char('|') + a.schluessel
                                     : a.schluessel;
            if (schon.insert(wort).second) v.push_back({start, a});
        }
    return v;
}

// The crawl's second pass from the start, over the nodes `teil` of what its first pass (`grob`) left: what it
// finds beyond the first pass's map.
inline Karte ErkundeFein(Start start, const Karte& grob, const std::vector<Aufschub>& teil) {
    using namespace erkundung;
    Karte karte;
    std::set<QString> bekannt{QString()}, kanten;
    for (const Kante& e : grob.kanten) {
        if (!e.ziel.isEmpty()) bekannt.insert(Schluessel(e));
        Pfad ohne;
        for (const Schritt& st : e.pfad)
            if (!SchrittImFenster(st)) ohne.push_back(st);
        kanten.insert(PfadText(ohne) + QStringLiteral("=>") + e.ziel);
    }
    karte.kunde = grob.kunde;
    std::deque<Knoten> offen;
    for (const Aufschub& a : teil) offen.push_back(a.knoten);
    Krieche(start, offen, karte, bekannt, kanten, karte.kunde, nullptr);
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
// is, brought to the front. A modal window at the end is taken with Enter, as its default button takes it, so
// that the change stays in force. Empty when made, "n/a: ..." when it cannot be made now, else what went
// wrong.
inline QString Mache(Lauf& l, const Wechsel& w) {
    if (!w.fenster.isEmpty())
        for (QWidget* o : OffeneFenster(*l.h.main))
            if (FensterName(o) == w.fenster && QApplication::activeModalWidget() != o) {
                wechsel::Vorne(l.h, o);  // brought to the front first, as a user does
                return TueIn(o, w.handlungen);
            }
    QString fehler, ergebnis;
    Gehe(
        l, w.pfad, w.fenster,
        [&](QWidget* hier) {
            if (!hier) return;  // the way's last command made the change
            QPointer<QWidget> fenster(hier);
            ergebnis = TueIn(hier, w.handlungen);
            if (!ergebnis.isEmpty() || QApplication::activeModalWidget() != hier) return;
            if (!TasteImFokus(Qt::Key_Return) || !WarteBisVerlassen(fenster))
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

// The first pass's map of the start in the folder, when it is there.
inline std::optional<Karte> GrobeKarte(const QString& ordner, Start start) {
    QFile f(ordner + QStringLiteral("/karte-%1.json").arg(static_cast<int>(start)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return KarteAus(f.readAll());
}

// The map of the start: read from the folder MIXTHERM_KARTE names, where the crawl's own tests left it
// (ctest runs them before the sweeps that use it), its first pass's map with what each part of its second
// pass added (karte-<start>-<part>.json); else crawled now, whole.
inline Karte KarteFuer(Start start) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    if (!ordner.isEmpty())
        if (std::optional<Karte> k = GrobeKarte(ordner, start)) {
            const QString muster = QStringLiteral("karte-%1-*.json").arg(static_cast<int>(start));
            for (const QFileInfo& teil : QDir(ordner).entryInfoList({muster}, QDir::Files, QDir::Name)) {
                QFile f(teil.filePath());
                if (f.open(QIODevice::ReadOnly))
                    if (std::optional<Karte> mehr = KarteAus(f.readAll())) Dazu(*k, *mehr);
            }
            return *k;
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
