// The oracle's programs (GleicheAnzeige_uitest): the first, which opens a group of windows and then makes a
// change; the fresh ones, which make the change first, or are brought to the state the first ended in, and
// then open the same windows; and what each of them shows, read.
#pragma once
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>

#include "base/Declare.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/FrischeFenster.h"
#include "support/Zeigerablesung.h"
#include "support/erkundung/Wege.h"

namespace mixtherm::test::orakel {

// What each of the windows named shows, those open now, with the read-out under the pointer over their
// curves (read after every window was read: the pointer brings a diagram to the front). The size of each
// window's chart as read is put into `groesse`, or, where it names one, the chart is given that size first.
inline std::map<QString, Anzeige> Anzeigen(Lauf& l, const QStringList& fenster,
                                           std::map<QString, QSize>& groesse) {
    std::map<QString, Anzeige> v;
    if (!l.Laeuft()) return v;
    std::vector<QPointer<QWidget>> offen;
    for (QWidget* w : OffeneFenster(*l.h.main))
        if (fenster.contains(FensterName(w))) {
            v[FensterName(w)] = AnzeigeVon(w);
            offen.emplace_back(w);
        }
    for (const QPointer<QWidget>& w : offen)
        if (w && w->isVisible()) Ablesungen(l, w, groesse, v[FensterName(w)]);
    return v;
}

// The open database file, which each program opens for itself, added to the members `m`.
inline Feldmenge MitBankDatei(Feldmenge m) {
    Zustandsfeld datei;
    if (FeldNachName("bank.pBankDatei", datei)) m.Setze(datei);
    return m;
}

// The members compared between the two programs: every member but those no window's work consists of (a
// window's place), and the open database file.
inline Feldmenge Ausgenommen() {
    return MitBankDatei(AusgenommeneFelder(""));
}

// The windows shown in the first program opened again in the second, the same way; those that opened.
// `leer` gets what each showed before its commands put figures into it.
inline QStringList OeffneWieder(Lauf& l, const std::vector<Ansicht>& ansichten,
                                const std::map<QString, Anzeige>& nachher, std::map<QString, Anzeige>& leer,
                                std::map<QString, QString>& nichtOffen) {
    QStringList offen;
    for (const Ansicht& v : ansichten)
        if (nachher.count(v.fenster)) {
            const QString warum = Oeffne(l, v, &leer[v.fenster]);
            if (warum.isEmpty()) {
                offen << v.fenster;
            } else {
                qInfo("  in the second program %s does not open: %s", qPrintable(v.fenster),
                      qPrintable(warum));
                nichtOffen[v.fenster] = warum;
            }
        }
    return offen;
}

// The files of the program's folder the program wrote since `seit` (once at its start), by their path in it.
inline std::map<QString, QByteArray> Dateien(Lauf& l, const QDateTime& seit) {
    std::map<QString, QByteArray> v;
    const QDir ordner(l.h.ordner.QPfad());
    QDirIterator it(ordner.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.lastModified() <= seit) continue;
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) v[ordner.relativeFilePath(f.fileName())] = f.readAll();
    }
    return v;
}

// The files the first program wrote, written back into the folder the next one works in (the same).
inline void ZurueckInDenOrdner(const std::map<QString, QByteArray>& dateien, Lauf& l) {
    const QDir ordner(l.h.ordner.QPfad());
    for (const auto& [name, inhalt] : dateien) {
        QFile f(ordner.filePath(name));
        QDir().mkpath(QFileInfo(f).path());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhalt);
    }
}

// A fresh program brought at once to the state another ended in: every member, those the windows keep for
// themselves included (where the Models window stood in its list, the places of windows), but the
// running program's own (its folder, the open database file), with no window loaded; the models build
// their tables anew, and the main window offers what its data allow.
inline void BringeAuf(Lauf& l, const ProgrammThemen& z) {
    ProgramState& s = l.h.s();
    // The windows the start left loaded (the Models window, hidden) read the state as they load.
    s.ui.shell->UnloadAllForms();
    Aufraeumen();
    const Feldmenge eigen = EigeneFelder();
    for (Zustandsfeld f : Unterschiede(s, z, &eigen)) Uebertrage(s, z, f);
    s.mix.bDatenGeaendert = kTrue;
    AktualisiereStoffMenue(s);
    s.ui.shell->SetEnabled("Toolbar1_16", s.exp.nExpPunkte > 0);
    Aufraeumen();
}

// The change made as a user makes it, then the windows it was made in left: empty, or why it could not be
// made ("n/a: ...").
inline QString MacheUndVerlasse(Lauf& l, const Wechsel& x, const QStringList& beteiligt) {
    const QString gemacht = Mache(l, x);
    Aufraeumen();
    VerlasseOffene(l, beteiligt);
    return gemacht;
}

// What the first program ended in: the windows it showed, their charts' sizes, the state and the files it
// wrote; no state where the change could not be made with the windows open.
struct Erster {
    std::map<QString, Anzeige> nachher;
    std::map<QString, QSize> groesse;
    std::optional<ProgrammThemen> zustand;
    std::map<QString, QByteArray> dateien;
    QStringList geoeffnet;  // the windows opened before the change
};

// The first program: the group's windows opened, then the change made.
inline void ErstDieFenster(Start von, const std::vector<Ansicht>& ansichten, const Wechsel& x,
                           const QStringList& beteiligt, Erster& e) {
    Lauf a(von);
    QVERIFY2(a.fehlt.isEmpty(), qPrintable(a.fehlt));
    const QDateTime gestartet = QDateTime::currentDateTime();
    QStringList geoeffnet;
    for (const Ansicht& v : ansichten) {
        const QString warum = Oeffne(a, v);
        if (warum.isEmpty()) {
            geoeffnet << v.fenster;
            qInfo("  %s by %s", qPrintable(v.fenster), qPrintable(PfadText(v.weg->pfad)));
        } else {
            qInfo("  %s not opened: %s", qPrintable(v.fenster), qPrintable(warum));
        }
        if (!a.Laeuft()) break;
    }
    const QString gemacht = MacheUndVerlasse(a, x, beteiligt);
    if (!gemacht.isEmpty()) {
        QVERIFY2(gemacht.startsWith(QLatin1String("n/a")), qPrintable(gemacht));
        qInfo("  with %lld windows open: %s", static_cast<long long>(ansichten.size()), qPrintable(gemacht));
        return;
    }
    e.geoeffnet = geoeffnet;
    e.nachher = Anzeigen(a, geoeffnet, e.groesse);
    e.zustand = a.h.s();
    e.dateien = Dateien(a, gestartet);
}

// The first program where the change is not offered with all the group's windows open (the state their ways
// left refuses it: a menu that applies the models first and is told there are no parameters): the longest
// run of them, from the first on, that it is offered beside, found by halving, each try a program of its
// own; then the window it is refused beside left out, and the run beyond it searched again the same way,
// for up to three such windows. The windows it opened; none where the change is not offered beside any.
inline std::vector<Ansicht> ErstSovieleFenster(Start von, const std::vector<Ansicht>& ansichten,
                                               const Wechsel& x, const QStringList& beteiligt, Erster& e) {
    std::vector<Ansicht> gut, rest = ansichten;
    // Beside all of them it is not offered: that try was the first program's.
    size_t nein = rest.size();
    for (int ausgelassen = 0; !rest.empty() && ausgelassen < 3; ++ausgelassen) {
        size_t ja = 0;
        while (nein - ja > 1) {
            const size_t mitte = nein > rest.size() ? rest.size() : (ja + nein) / 2;
            Erster versuch;
            std::vector<Ansicht> teil = gut;
            teil.insert(teil.end(), rest.begin(), rest.begin() + static_cast<ptrdiff_t>(mitte));
            ErstDieFenster(von, teil, x, beteiligt, versuch);
            if (QTest::currentTestFailed()) return {};
            if (versuch.zustand) {
                ja = mitte;
                e = std::move(versuch);
            } else {
                nein = mitte;
            }
        }
        gut.insert(gut.end(), rest.begin(), rest.begin() + static_cast<ptrdiff_t>(ja));
        if (ja == rest.size()) break;
        qInfo("  not offered beside %s", qPrintable(rest[ja].fenster));
        rest.erase(rest.begin(), rest.begin() + static_cast<ptrdiff_t>(ja) + 1);
        nein = rest.size() + 1;  // beside all the rest: not yet tried
    }
    return gut;
}

// What a fresh program showed of the windows, and what each showed before it computed; how it came to the
// first's state, empty where it did not.
struct Frisch {
    std::map<QString, Anzeige> bild, leer;
    QString wie;
    QStringList zustandsfremd;              // the windows whose ways change the state set
    QStringList wiedergeoeffnet;            // those opened again where the first's way ended
    std::map<QString, QString> nichtOffen;  // the windows that did not open, and why
};

// A fresh program: the change made first, then the same windows, and what they show read where that ends in
// the first's state.
inline void ErstDieAenderung(Start von, const std::vector<Ansicht>& ansichten, const Wechsel& x,
                             const QStringList& beteiligt, Erster& e, Frisch& f) {
    Lauf b(von);
    QVERIFY2(b.fehlt.isEmpty(), qPrintable(b.fehlt));
    const QString zuerst = MacheUndVerlasse(b, x, beteiligt);
    if (!zuerst.isEmpty()) {
        QVERIFY2(zuerst.startsWith(QLatin1String("n/a")), qPrintable(zuerst));
        qInfo("  in a fresh program: %s", qPrintable(zuerst));
        return;
    }
    f.leer.clear();
    const QStringList offen = OeffneWieder(b, ansichten, e.nachher, f.leer, f.nichtOffen);
    const Feldmenge ohne = Ausgenommen();
    const std::string anders = UnterschiedeText(*e.zustand, b.h.s(), &ohne);
    if (!anders.empty()) {
        qInfo("  the change and the windows' commands do not commute:\n%s", anders.c_str());
        return;
    }
    f.bild = Anzeigen(b, offen, e.groesse);
    f.wie = QStringLiteral("the change made first");
}

// The members compared after the window was opened by its way: those compared between the programs, but
// what the windows on the way keep for themselves that are not compared (the row the substance list
// highlights, where the way went through it), and what the window and those on its way write as they open
// (base/Zustandsausnahmen.cpp).
inline Feldmenge OhneWegfenster(const Ansicht& v, const std::map<QString, Anzeige>& verglichen) {
    Feldmenge ohne = Ausgenommen();
    ohne.Dazu(BeimOeffnenGeschriebeneFelder(v.fenster.toStdString()));
    for (const Schritt& schritt : v.weg->pfad) {
        const std::string w = schritt.fenster.toStdString();
        if (w.empty()) continue;
        ohne.Dazu(BeimOeffnenGeschriebeneFelder(w));
        if (schritt.fenster == v.fenster || verglichen.count(schritt.fenster) || BehaeltAlles(w)) continue;
        ohne.Dazu(AusgenommeneFelder(w));
    }
    return ohne;
}

// The window as the first program's shows it: a box it shows with another text than its fill typed (the
// window took the value and shows the state, or has shown another layout since) is not typed again; a box
// of another window, or one not shown, is.
inline Ansicht WieGezeigt(Ansicht v, const Anzeige& gezeigt) {
    Werte werte;
    for (const auto& [box, text] : v.werte) {
        const auto it = gezeigt.find(box);
        if (box.contains(kBeiseite) || it == gezeigt.end() || it.value() == text)
            werte.push_back({box, text});
    }
    v.werte = werte;
    return v;
}

// A fresh program brought to the state the first ended in, then the same windows, each where its way and
// commands leave that state as it is (a diagram drawn anew may set its axes, a way may choose a substance):
// a window whose way changes it, or is refused there, is opened by its other ways into the same layout
// (AndereWege), and where each of them does too, told and left out; after each such way a fresh program
// opens them again.
inline void ErstDerZustand(Start von, const std::vector<Ansicht>& ansichten, Erster& e, Frisch& f) {
    std::vector<Ansicht> rest;
    // The ways still to try, by window, the next last: the first three, as a user tries a few.
    std::map<QString, std::vector<Ansicht>> andere;
    for (const Ansicht& v : ansichten)
        if (e.nachher.count(v.fenster)) {
            rest.push_back(v);
            std::vector<Ansicht>& a = andere[v.fenster] = AndereWege(KarteVon(von), v);
            if (a.size() > 3) a.erase(a.begin() + 3, a.end());
            std::reverse(a.begin(), a.end());
        }
    for (bool nochmal = true; nochmal;) {
        nochmal = false;
        Lauf c(von);
        QVERIFY2(c.fehlt.isEmpty(), qPrintable(c.fehlt));
        ZurueckInDenOrdner(e.dateien, c);
        BringeAuf(c, *e.zustand);
        f.leer.clear();
        f.nichtOffen.clear();
        QStringList offen;
        for (auto v = rest.begin(); v != rest.end() && !nochmal; ++v) {
            const QString warum = Oeffne(c, WieGezeigt(*v, e.nachher.at(v->fenster)), &f.leer[v->fenster]);
            const Feldmenge ohne = OhneWegfenster(*v, e.nachher);
            const std::string anders = UnterschiedeText(*e.zustand, c.h.s(), &ohne);
            if (!anders.empty()) {
                qInfo("  the state set first: %s by %s changes it:\n%s", qPrintable(v->fenster),
                      qPrintable(PfadText(v->weg->pfad)), anders.c_str());
                std::vector<Ansicht>& naechste = andere[v->fenster];
                if (naechste.empty()) {
                    f.zustandsfremd << v->fenster;
                    rest.erase(v);
                } else {
                    *v = naechste.back();
                    naechste.pop_back();
                }
                nochmal = true;
            } else if (warum.isEmpty()) {
                offen << v->fenster;
            } else if (std::vector<Ansicht>& naechste = andere[v->fenster]; !naechste.empty()) {
                // Refused by this way: the next, in a fresh program, as the windows the way left open
                // are not the group's.
                qInfo("  in the state set first %s does not open by %s: %s", qPrintable(v->fenster),
                      qPrintable(PfadText(v->weg->pfad)), qPrintable(warum));
                *v = naechste.back();
                naechste.pop_back();
                nochmal = true;
            } else {
                qInfo("  in the state set first %s does not open: %s", qPrintable(v->fenster),
                      qPrintable(warum));
                f.nichtOffen[v->fenster] = warum;
            }
        }
        if (nochmal) continue;
        f.bild = Anzeigen(c, offen, e.groesse);
        f.wie = QStringLiteral("the state set first");
    }
}

// The windows every way of which changes the state set (`f.zustandsfremd`), where the first program's way
// is gone once more and ends in the same state: each left as a user leaves it and opened again by the
// command that opened it, in the window that did, where that window is still open and leaving and opening
// it again leave the state as it was; what it shows then is what it shows fresh in that state. The others
// stay as they were.
inline void ImErstenWieder(Start von, const std::vector<Ansicht>& ansichten, const Wechsel& x,
                           const QStringList& beteiligt, Erster& e, Frisch& f) {
    if (f.zustandsfremd.isEmpty()) return;
    Lauf a(von);
    QVERIFY2(a.fehlt.isEmpty(), qPrintable(a.fehlt));
    for (const Ansicht& v : ansichten) {
        (void)Oeffne(a, v);
        if (!a.Laeuft()) return;
    }
    if (!MacheUndVerlasse(a, x, beteiligt).isEmpty()) return;
    const Feldmenge ohne = Ausgenommen();
    if (const std::string anders = UnterschiedeText(*e.zustand, a.h.s(), &ohne); !anders.empty()) {
        qInfo("  the first's way gone again ends elsewhere:\n%s", anders.c_str());
        return;
    }
    for (const Ansicht& v : ansichten) {
        if (!f.zustandsfremd.contains(v.fenster) || !e.nachher.count(v.fenster)) continue;
        const Schritt& letzter = v.weg->pfad.back();
        QWidget* w = OffenesFenster(a, v.fenster);
        if (!w || !OffenesFenster(a, letzter.fenster) || letzter.fenster == v.fenster) continue;
        if (!VerlasseIrgendwie(w)) continue;
        Aufraeumen();
        // The command alone, in the window that opened it.
        Kante k = *v.weg;
        k.pfad = Pfad{letzter};
        Ansicht wieder = WieGezeigt(v, e.nachher.at(v.fenster));
        wieder.weg = &k;
        QWidget* oeffner = OffenesFenster(a, letzter.fenster);
        Anzeige leer;
        const QString warum = oeffner ? Oeffne(a, wieder, &leer, oeffner) : QStringLiteral("its opener went");
        const Feldmenge ohneWeg = OhneWegfenster(wieder, e.nachher);
        const std::string anders = UnterschiedeText(*e.zustand, a.h.s(), &ohneWeg);
        if (!warum.isEmpty() || !anders.empty()) {
            qInfo("  in the first's way again %s opened anew by %s: %s%s", qPrintable(v.fenster),
                  qPrintable(letzter.text), qPrintable(warum), anders.c_str());
            return;  // the state is no longer the first's: the windows after are not opened again
        }
        f.bild[v.fenster] = Anzeigen(a, {v.fenster}, e.groesse)[v.fenster];
        f.leer[v.fenster] = leer;
        f.zustandsfremd.removeAll(v.fenster);
        f.wiedergeoeffnet << v.fenster;
    }
}

}  // namespace mixtherm::test::orakel
