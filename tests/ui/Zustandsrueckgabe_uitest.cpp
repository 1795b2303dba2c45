// Every window the program opens, left without its take, and every command refused or cancelled: the
// whole state of the user's work is as before.
//
// The windows and commands come from the crawl (support/Erkundung.h): from each start
// (support/Startlagen.h) it presses every menu entry and button of every window it reaches, answers each
// question each way, and keeps every way it found. Nothing here names a window or a way, so a window or
// button added to the program is swept without a new line.
//
// For each way that opens a window, in a program of its own: the way is gone, the window it opens is
// operated as a user works in it (every option, check box, list and box, on every tab page:
// support/FensterBedienen.h) and left by its cancel button, by Esc, by its close box, by closing the
// window it was opened from, and by closing the program (a window of its own: the modal ones block the
// others). Then the state and the main window's commands are compared with those before the way's last
// command (with those as the window opened, when that command was the take of a window that led on to
// it); after the program's close, the last session it wrote is compared with the state before. Left out
// are only the members the one declared list of exceptions (base/Zustandsausnahmen.cpp) names for every
// window or for the window left; a window that keeps everything it changes, by its entry there, is not
// compared. A way whose last command was refused, cancelled or failed (a box said so, a question was
// answered No or Cancel, a file dialog was cancelled) must leave the state as it was.
//
// The crawl of each start runs once, in Erkundung_uitest, which leaves its map in the folder
// MIXTHERM_KARTE names; the sweep's parts read it from there (or crawl themselves when there is none).
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/TextFile.h"
#include "core/projects/LoadSave.h"
#include "platform/Anwendung.h"
#include "platform/Fensterstand.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

using namespace mixtherm;
using test::Start;

namespace {

// The windows open, each with what it holds (support/erkundung/Karte.h, Inhalt).
std::map<QString, QStringList> OffeneFensterMitInhalt(test::Lauf& l) {
    std::map<QString, QStringList> v;
    if (l.Laeuft())
        for (QWidget* w : test::OffeneFenster(*l.h.main)) v[test::FensterName(w)] = test::Inhalt(w);
    return v;
}

// How a window is left in a round: the three ways of support/FensterBedienen.h, and two more.
enum class Ausweg { Abbrechen, Esc, Schliessfeld, Oeffner, Programm };

QString AuswegName(Ausweg a) {
    switch (a) {
        case Ausweg::Oeffner:
            return QStringLiteral("closing the window it was opened from");
        case Ausweg::Programm:
            return QStringLiteral("closing the program");
        default:
            return test::WegName(static_cast<test::Weg>(a));
    }
}

// Whether the window keeps everything it changes: it works live, by its entry in the exceptions.
bool KeinenVergleich(const QString& fenster) {
    return BehaeltAlles(fenster.toStdString());
}

// The last session the program wrote, line by line, and the one it would have written of `basis`.
QString LetzteSitzungVergleich(test::Lauf& l, const ProgrammThemen& basis) {
    // Without a mixture of a database there is no last session to write: the folder keeps the one it had.
    if (basis.mix.nKomp < 2) return {};
    std::string geschrieben;
    const std::string datei = l.h.ordner.Pfad() + "/" + kLetzteSitzungDatei;
    ProgramState soll;
    static_cast<ProgrammThemen&>(soll) = basis;
    // The date line is the day's: it is left out.
    const std::string kDatum = "@@date@@";
    const std::vector<std::string> erwartet = SplitLines(ProjektText(ProjektAusZustand(soll, true, kDatum)));
    if (!ReadTextFile(datei, geschrieben)) {
        // Without a mixture of a database there is no last session to write.
        return basis.mix.nKomp >= 2 ? QStringLiteral("no last session was written\n") : QString();
    }
    const std::vector<std::string> ist = SplitLines(geschrieben);
    for (size_t i = 0; i < std::max(ist.size(), erwartet.size()); ++i) {
        const std::string a = i < erwartet.size() ? erwartet[i] : "(none)";
        if (a.find(kDatum) != std::string::npos) continue;
        const std::string b = i < ist.size() ? ist[i] : "(none)";
        if (a != b)
            return QStringLiteral("the last session, line %1: %2 -> %3\n")
                .arg(i + 1)
                .arg(QString::fromStdString(a), QString::fromStdString(b));
    }
    return {};
}

}  // namespace

class ZustandsrueckgabeTest : public QObject {
    Q_OBJECT
  private slots:
    void wege_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kante");
        size_t zeile = 0;
        for (Start start : test::GewaehlteStarts()) {  // MIXTHERM_START=k: the k-th start alone
            const test::Karte& karte = test::KarteVon(start);
            // Each window by each window and command it is opened from, and each command refused, cancelled
            // or failed with each kind of answers (test/support/erkundung/Wege.h); a command that did its
            // work without a window has nothing to give back.
            std::vector<size_t> wege = test::Fensterwege(karte);
            // (A question answered Yes before the refusal did its work: the line put into the list.)
            for (size_t i : test::Befehlswege(karte)) {
                const std::vector<MsgAnswer>& a = karte.kanten[i].pfad.back().antworten.boxen;
                if (karte.kanten[i].abgelehnt && std::find(a.begin(), a.end(), MsgAnswer::Yes) == a.end())
                    wege.push_back(i);
            }
            std::sort(wege.begin(), wege.end());
            std::set<QString> fenster;
            size_t ohneFenster = 0;
            for (size_t i : wege) {
                const test::Kante& k = karte.kanten[i];
                const QString name =
                    QStringLiteral("%1: %2 => %3")
                        .arg(QString::fromLatin1(test::StartName(start)), test::PfadText(k.pfad),
                             k.ziel.isEmpty() ? QStringLiteral("(no window)") : k.ziel);
                // Under the sanitizers, where a program costs fifteen times as much, each window by the first
                // way to it, and every fourth command that opens none.
                if (test::kUnterSanitizern &&
                    (k.ziel.isEmpty() ? ohneFenster++ % 4 != 0 : !fenster.insert(k.ziel).second))
                    continue;
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(qPrintable(name)) << static_cast<int>(start) << static_cast<int>(i);
            }
        }
    }

    void wege() {
        QFETCH(int, start);
        QFETCH(int, kante);
        const test::Kante& k = test::KarteVon(static_cast<Start>(start)).kanten[static_cast<size_t>(kante)];
        if (k.programmEnde) QSKIP("the command ends the program: swept as the way out of every window");
        if (!k.notiz.isEmpty()) qInfo("  %s", qPrintable(k.notiz));
        if (k.ziel.isEmpty()) {
            OhneFenster(static_cast<Start>(start), k);
            return;
        }
        if (KeinenVergleich(k.ziel)) {
            qInfo("  %s keeps what it changes (base/Zustandsausnahmen.cpp): not compared",
                  qPrintable(k.ziel));
            return;
        }
        QStringList fehler;
        for (Ausweg weg : Wege(k)) {
            // A question the way out asks is answered each way, a round for each other answer.
            std::vector<test::RecordedBox> fragen;
            const QString f = Runde(static_cast<Start>(start), k, weg, {}, &fragen);
            if (QTest::currentTestFailed()) return;
            if (!f.isEmpty()) fehler << f;
            std::vector<MsgAnswer> gegeben;
            for (const test::RecordedBox& frage : fragen) {
                for (MsgAnswer anders :
                     test::AndereAntworten(frage.buttons, test::ErsteAntwort(frage.buttons))) {
                    std::vector<MsgAnswer> antworten = gegeben;
                    antworten.push_back(anders);
                    const QString g = Runde(static_cast<Start>(start), k, weg, antworten, nullptr);
                    if (QTest::currentTestFailed()) return;
                    if (!g.isEmpty()) fehler << g;
                }
                gegeben.push_back(test::ErsteAntwort(frage.buttons));
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // What only shows changes nothing, whatever the state in force: every command of the main window that
    // opens a window in which nothing can be changed, or opens none and changes nothing, after every change
    // the crawl found a user can make (each member they change by the shortest that changes it), each in a
    // program of its own.
    void ansichtNachWechsel_data() {
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<int>("wechsel");
        const std::vector<const test::Kante*> ansichten = Ansichten();
        const std::vector<const test::Wechsel*> wechsel = WechselVon(kAnsichtStart);
        size_t zeile = 0;
        for (size_t i = 0; i < ansichten.size(); ++i)
            for (size_t j = 0; j < wechsel.size(); ++j) {
                // Under the sanitizers every eighth pair, chosen so that each view and each change comes.
                if (test::kUnterSanitizern && (i + j) % 8 != 0) continue;
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 after %2")
                                   .arg(test::PfadText(ansichten[i]->pfad), test::WechselText(*wechsel[j]))))
                    << static_cast<int>(i) << static_cast<int>(j);
            }
    }
    void ansichtNachWechsel() {
        QFETCH(int, ansicht);
        QFETCH(int, wechsel);
        const test::Kante& k = *Ansichten()[static_cast<size_t>(ansicht)];
        const test::Wechsel& w = *WechselVon(kAnsichtStart)[static_cast<size_t>(wechsel)];
        test::Lauf l(kAnsichtStart);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        const QString gemacht = test::Mache(l, w);
        if (!gemacht.isEmpty()) {
            QVERIFY2(gemacht.startsWith(QLatin1String("n/a")), qPrintable(gemacht));
            qInfo("  %s", qPrintable(gemacht));
            return;
        }
        test::Aufraeumen();
        // A change made in a window still open is the window's until its take: the windows are left first,
        // giving back what is theirs, as a command that closes them would.
        test::VerlasseOffene(l);
        if (!l.Laeuft()) return;
        const test::Bild vorher = test::BildVon(l);
        QString fehler;
        test::Gehe(
            l, k.pfad, k.ziel,
            [&l](QWidget* w) {
                // (A command that opens no window leaves the main window, which stays.)
                if (w && w != static_cast<QWidget*>(l.h.main.get())) (void)test::VerlasseIrgendwie(w);
            },
            fehler);
        test::Aufraeumen();
        if (!fehler.isEmpty()) {
            qInfo("  n/a: %s", qPrintable(fehler));
            return;
        }
        const QString unterschiede = test::Vergleiche(vorher, test::BildVon(l), test::OhneFuer({k.ziel}));
        QVERIFY2(unterschiede.isEmpty(), qPrintable(QStringLiteral("it changed:\n") + unterschiede));
    }

  private:
    static constexpr Start kAnsichtStart = Start::Unifac;

    // The changes of the start's map, each member they change by the shortest (support/erkundung/Wege.h).
    static const std::vector<const test::Wechsel*>& WechselVon(Start start) {
        static std::map<Start, std::vector<const test::Wechsel*>> v;
        const auto it = v.find(start);
        return it != v.end() ? it->second
                             : v.emplace(start, test::Aenderungen(test::KarteVon(start))).first->second;
    }

    // The main window's commands that only show: a window (a report in a dialog too) that works not live and
    // in which the crawl changed nothing (one command for each such window), or no window, no refusal and
    // no change.
    static std::vector<const test::Kante*> Ansichten() {
        const test::Karte& karte = test::KarteVon(kAnsichtStart);
        std::set<QString> aendernd, gesehen;
        for (const test::Wechsel& w : karte.wechsel)
            aendernd.insert(w.fenster.isEmpty() ? w.pfad.back().fenster : w.fenster);
        std::vector<const test::Kante*> v;
        for (const test::Kante& k : karte.kanten) {
            // (A command that starts a program of its own shows nothing of this one.)
            // (A command that asks a question does what the answer chose: no view.)
            const std::vector<MsgAnswer>& antworten = k.pfad.back().antworten.boxen;
            if (k.pfad.size() != 1 || k.abgelehnt || k.zustand || k.programmEnde ||
                k.notiz.startsWith(QLatin1String("started")) ||
                std::any_of(antworten.begin(), antworten.end(),
                            [](MsgAnswer a) { return a != MsgAnswer::Ok; }))
                continue;
            const QString ziel =
                k.ziel.isEmpty() ? QStringLiteral("command:") + k.pfad.back().befehl : k.ziel;
            if (!k.ziel.isEmpty() && (aendernd.count(k.ziel) || BehaeltAlles(k.ziel.toStdString()))) continue;
            if (gesehen.insert(ziel).second) v.push_back(&k);
        }
        return v;
    }

    // The ways out a round takes: each the window has; under the sanitizers, where a window costs fifteen
    // times as much, one of them, chosen by the way's name, so that across the ways each is taken.
    static std::vector<Ausweg> Wege(const test::Kante& k) {
        std::vector<Ausweg> alle = {Ausweg::Abbrechen, Ausweg::Esc, Ausweg::Schliessfeld};
        const bool vonFenster = !k.pfad.back().fenster.isEmpty();
        if (!k.modal && vonFenster) alle.push_back(Ausweg::Oeffner);
        if (!k.modal) alle.push_back(Ausweg::Programm);
        if (!test::kUnterSanitizern) return alle;
        return {alle[qHash(QByteArray(QTest::currentDataTag())) % alle.size()]};
    }

    // A way whose last command opened no window: refused, cancelled or failed, it changes nothing. A
    // command in a modal dialog is part of the command that opened the dialog (its take may be refused
    // once the dialog has closed): that command, begun in a window of its own, changes nothing as a whole.
    static void OhneFenster(Start start, const test::Kante& k) {
        if (!k.abgelehnt) {
            qInfo("  the command did its work without a window%s", k.zustand ? " (the state changed)" : "");
            return;
        }
        test::Lauf l(start);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        std::vector<test::Bild> vorSchritt;
        std::vector<bool> modal;
        std::vector<std::map<QString, QStringList>> fensterVor;  // the open windows and what each holds
        QString fehler;
        bool laeuft = true;
        test::Gehe(
            l, k.pfad, QString(),
            [&](QWidget*) {
                test::Aufraeumen();
                laeuft = l.Laeuft();
            },
            fehler,
            [&](size_t) {
                vorSchritt.push_back(test::BildVon(l));
                modal.push_back(QApplication::activeModalWidget() != nullptr);
                fensterVor.push_back(OffeneFensterMitInhalt(l));
            });
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        test::Aufraeumen();
        if (!laeuft || !l.Laeuft()) return;
        // The last step begun outside a modal dialog.
        size_t beginn = vorSchritt.size() - 1;
        while (beginn > 0 && modal[beginn]) --beginn;
        // What the windows on the way keep on every way out stays theirs; a window that works live keeps
        // what it changes, but a refused command of it is no change it makes.
        QStringList fenster;
        for (size_t i = beginn; i < k.pfad.size(); ++i)
            if (!BehaeltAlles(k.pfad[i].fenster.toStdString())) fenster << k.pfad[i].fenster;
        QString unterschiede =
            test::Vergleiche(vorSchritt[beginn], test::BildVon(l), test::OhneFuer(fenster));
        // The windows open before it are open as they were, showing what they showed (the window the command
        // was chosen in may say why it refused).
        const std::map<QString, QStringList> jetzt = OffeneFensterMitInhalt(l);
        for (const auto& [name, inhalt] : fensterVor[beginn]) {
            const auto it = jetzt.find(name);
            if (it == jetzt.end())
                unterschiede += QStringLiteral("the window %1 closed\n").arg(name);
            else if (name != k.pfad[beginn].fenster && it->second != inhalt)
                unterschiede += QStringLiteral("the window %1 shows other things\n").arg(name);
        }
        qInfo("  refused or cancelled (%s): %s", qPrintable(k.pfad[beginn].text),
              unterschiede.isEmpty() ? "as before" : "CHANGED");
        QVERIFY2(unterschiede.isEmpty(),
                 qPrintable(QStringLiteral("refused or cancelled, yet changed:\n") + unterschiede));
    }

    // One round in a program of its own; what differs afterwards, named, else empty.
    // `antworten`: the answers of the questions the way out asks, in order (the first button beyond them);
    // `fragen` hears the boxes it brought.
    static QString Runde(Start start, const test::Kante& k, Ausweg weg,
                         const std::vector<MsgAnswer>& antworten, std::vector<test::RecordedBox>* fragen) {
        test::Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            QTest::qFail(qPrintable(l.fehlt), __FILE__, __LINE__);
            return {};
        }
        test::Pfad bis = k.pfad;
        const test::Schritt letzter = bis.back();
        bis.pop_back();
        Feldmenge ohne = test::OhneFuer({k.ziel});
        QStringList geschlossen{k.ziel};
        QString fehler, notiz, unterschiede, ausserhalb;
        std::optional<test::Bild> basis, vorher;
        std::optional<ProgrammThemen> programmEnde;
        bool verglichen = false, gefunden = false;
        QStringList getan;
        QPointer<QWidget> von;
        Zustandswache& wache = l.h.s().wache();
        bool modal = false;
        // Whether the command took something on its way: a file given, a question answered Yes.
        const bool genommen =
            std::any_of(letzter.antworten.dateien.begin(), letzter.antworten.dateien.end(),
                        [](const std::string& d) { return !d.empty(); }) ||
            std::count(letzter.antworten.boxen.begin(), letzter.antworten.boxen.end(), MsgAnswer::Yes) > 0;
        std::optional<test::Bild> geoeffnet;  // the state as the window opened

        // The window may come up once the window of the last command has closed (a dialog's take): the
        // work is kept here, beyond the window of the command.
        auto amZiel = [&](QWidget* w) {
            if (gefunden || test::FensterName(w) != k.ziel) return;
            gefunden = true;
            modal = QApplication::activeModalWidget() == w;
            const Zustandswache::Stand stand = StandVon(w);
            wache.Abgleich();
            const test::Bild beimOeffnen = test::BildVon(l);
            geoeffnet = beimOeffnen;
            // A command that opens a window of its own changes nothing itself but under the window's
            // record, unless it took something on its way (a file given, a question answered Yes), or was
            // the take of the window it was in, or that window works live. (A modal window's command is
            // compared as a whole once it has returned.)

            const bool weitergefuehrt = von.isNull() || !von->isVisible();
            const Feldmenge beide = test::OhneFuer({k.ziel, letzter.fenster});
            if (const ProgrammThemen* g = wache.Grundstand(stand);
                g && !modal && !genommen && !weitergefuehrt && !BehaeltAlles(letzter.fenster.toStdString()))
                ausserhalb = QString::fromStdString(UnterschiedeText(vorher->s, *g, &beide));
            getan = test::BedieneAlles(w);
            // Left without its take, a window gives back what its record holds, and a way out that closes
            // other windows (the window it was opened from, the program) theirs: compared with the state the
            // oldest record the way out ended gives back to, and the main window's commands as the window
            // opened.
            wache.Abgleich();
            std::map<Zustandswache::Stand, ProgrammThemen> grund;
            for (Zustandswache::Stand st : wache.OffeneStaende())
                if (const ProgrammThemen* g = wache.Grundstand(st)) grund.emplace(st, *g);
            const QStringList offenVorher = test::erkundung::OffeneNamen(l);
            // What closing the program leaves: every open record gives back, the newest first, what it
            // changed itself; a member is given back by the newest record whose basis differs in it (what
            // it gives back moves into the older records' bases as another's work).
            if (weg == Ausweg::Programm) {
                ProgrammThemen s = l.h.s();
                const ProgrammThemen vorDemEnde = l.h.s();
                Feldmenge erledigt = wache.Ungewacht();
                for (auto it = grund.rbegin(); it != grund.rend(); ++it) {
                    const Feldmenge behalten = AusgenommeneFelder(wache.Fenster(it->first));
                    for (Zustandsfeld f : Unterschiede(it->second, vorDemEnde, &erledigt)) {
                        if (behalten.Enthaelt(f)) continue;
                        Uebertrage(s, it->second, f);
                        erledigt.Setze(f);
                    }
                }
                programmEnde = s;
            }
            l.h.msg.answers.assign(antworten.begin(), antworten.end());
            const size_t boxenVorher = l.h.msg.boxes.size();
            verglichen = Verlasse(l, w, von, weg, notiz);
            l.h.msg.answers.clear();
            if (fragen)
                fragen->assign(l.h.msg.boxes.begin() + static_cast<long>(boxenVorher), l.h.msg.boxes.end());
            if (!verglichen) return;
            // What the windows the way out closed keep on every way out stays (a window that works live
            // gives nothing back: what it changed is in the state its record's neighbours give back to).
            const QStringList offenJetzt = test::erkundung::OffeneNamen(l);
            for (const QString& f : offenVorher)
                if (!offenJetzt.contains(f) && !BehaeltAlles(f.toStdString())) geschlossen << f;
            ohne = test::OhneFuer(geschlossen);
            // The program's close ends every record: the oldest one that was open.
            for (const auto& [st, g] : grund)
                if (weg == Ausweg::Programm || !wache.Offen(st)) {
                    basis = test::Bild{g, beimOeffnen.befehle};
                    break;
                }
            // A window without a record of its own gives back nothing: the state is as before the command
            // that opened it, or as it opened when that command took something or was a take that led on.
            // (A modal window whose records its command still holds is compared once the command returned.)
            if (!basis && !modal) basis = genommen || weitergefuehrt ? beimOeffnen : *vorher;
            if (basis && weg != Ausweg::Programm)
                unterschiede = test::Vergleiche(*basis, test::BildVon(l), ohne);
        };
        test::Gehe(
            l, bis, letzter.fenster,
            [&](QWidget* oeffner) {
                von = oeffner;
                vorher = test::BildVon(l);
                const std::optional<test::Befehl> b = test::FindeBefehl(*l.h.main, oeffner, letzter.befehl);
                if (!b) {
                    fehler = letzter.text + QStringLiteral(" is not offered");
                    return;
                }
                test::Befund befund;
                test::WaehleAmZiel(l, *b, letzter.antworten, befund, amZiel);
                // A modal window returns to its command: the command, its window left without the take, is
                // a command cancelled, and changes nothing; or, where it did its work before the window
                // came (a project read, then its status shown) or took something on its way, it keeps that
                // and nothing of the window.
                if (gefunden && modal && verglichen && weg != Ausweg::Programm) {
                    wache.Abgleich();
                    const QString ganz = test::Vergleiche(*vorher, test::BildVon(l), ohne);
                    if (!ganz.isEmpty() && !test::Vergleiche(*geoeffnet, test::BildVon(l), ohne).isEmpty())
                        unterschiede += ganz;
                }
            },
            fehler);
        if (fehler.isEmpty() && !gefunden)
            fehler = QStringLiteral("the way did not open %1 this time").arg(k.ziel);
        test::Aufraeumen();
        if (!fehler.isEmpty()) {
            QTest::qFail(qPrintable(fehler), __FILE__, __LINE__);
            return {};
        }
        QStringList beantwortet;
        for (MsgAnswer a : antworten) beantwortet << test::AntwortText(a);
        const QString runde = QStringLiteral("%1 => %2, left by %3%4")
                                  .arg(test::PfadText(k.pfad), k.ziel, AuswegName(weg),
                                       beantwortet.isEmpty() ? QString()
                                                             : QStringLiteral(" answering ") +
                                                                   beantwortet.join(QStringLiteral(", ")));
        if (qEnvironmentVariableIsSet("MIXTHERM_SWEEP_VERBOSE"))
            qInfo("    in %s: %s", qPrintable(k.ziel), qPrintable(getan.join(QStringLiteral("; "))));
        if (!ausserhalb.isEmpty())
            ausserhalb = QStringLiteral("the command changed, outside the window's record:\n") + ausserhalb;
        if (!verglichen) {
            qInfo("  %s: not compared (%s)", qPrintable(runde), qPrintable(notiz));
            return ausserhalb.isEmpty() ? QString() : runde + QStringLiteral(":\n") + ausserhalb;
        }
        // After the program's close, what it leaves is the last session it wrote.
        if (weg == Ausweg::Programm) {
            ProgrammThemen soll = programmEnde ? *programmEnde : basis->s;
            for (size_t f = 0; f < Feldanzahl(); ++f)
                if (ohne.Enthaelt(static_cast<Zustandsfeld>(f)))
                    Uebertrage(soll, l.h.s(), static_cast<Zustandsfeld>(f));
            unterschiede = LetzteSitzungVergleich(l, soll);
        }
        unterschiede += ausserhalb;
        qInfo("  %s: %s, %lld controls operated", qPrintable(runde),
              unterschiede.isEmpty() ? "as before" : "CHANGED", static_cast<long long>(getan.size()));
        if (unterschiede.isEmpty()) return {};
        return runde + QStringLiteral(":\n") + unterschiede;
    }

    // Leaves the window the round's way; false, with the reason, when it has no such way or stays.
    static bool Verlasse(test::Lauf& l, QWidget* w, const QPointer<QWidget>& oeffner, Ausweg weg,
                         QString& notiz) {
        QPointer<QWidget> fenster(w);
        // A modal window on the way blocks the others: neither the window it was opened from nor the
        // program can be closed then.
        QWidget* modal = QApplication::activeModalWidget();
        if ((weg == Ausweg::Oeffner || weg == Ausweg::Programm) && modal && modal != w) {
            notiz = QStringLiteral("the modal %1 blocks it").arg(test::FensterName(modal));
            return false;
        }
        switch (weg) {
            case Ausweg::Oeffner:
                if (oeffner.isNull() || !oeffner->isVisible()) {
                    notiz = QStringLiteral("the window it was opened from is gone");
                    return false;
                }
                if (!test::Schliessfeld(test::RahmenOderFenster(oeffner))) {
                    notiz = QStringLiteral("the window it was opened from has no close box");
                    return false;
                }
                break;
            case Ausweg::Programm: {
                if (!test::Schliessfeld(l.h.main.get())) {
                    notiz = QStringLiteral("the main window has no close box");
                    return false;
                }
                if (!QTest::qWaitFor([&] { return !l.Laeuft(); }, 5000)) {
                    notiz = QStringLiteral("the program did not end");
                    return false;
                }
                return true;
            }
            default: {
                QString warum;
                if (test::Verlasse(w, static_cast<test::Weg>(weg), warum) != test::Ausgang::Verlassen) {
                    notiz = test::FensterName(w) + QStringLiteral(": ") + warum;
                    return false;
                }
                return true;
            }
        }
        if (!test::WarteBisVerlassen(fenster)) {
            notiz = QStringLiteral("closing the window it was opened from left it open");
            return false;
        }
        return true;
    }
};

// The screen the windows are swept on is a laptop's, 1280 x 800, as a user has it.
static int ZustandsrueckgabeLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ZustandsrueckgabeTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(ZustandsrueckgabeLauf)

#include "Zustandsrueckgabe_uitest.moc"
