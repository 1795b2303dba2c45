// One oracle for what every window shows: the same state shows the same, whatever way led there. A window
// opened and computed, then a change made elsewhere, shows what a fresh program shows that made the change
// first and then opened the window the same way and gave it the same commands; or, where its result no
// longer holds, nothing of it (support/Anzeigebild.h: its title, every label, box, tick, tab, row, cell
// and text window, enabled or not, a control's colour, its chart's texts, legend, axis ranges and curves,
// and the read-out under the pointer over each curve are compared; what a window keeps by design is named
// once in base/Zustandsausnahmen.cpp).
//
// Everything comes from the crawl's map of each start (support/Erkundung.h), whose second pass filled the
// windows and made the choices in them: the windows are every window of the map that stays open beside
// the others (no modal dialog, not the help), each by its shortest way from each window it is opened from,
// packed into groups one program holds open side by side (`packen`, once before the parts), filled with
// the values its takes took and given the commands that put figures into it; the changes are the changes
// the map found a user can make (a control operated in a window, a command that changed the state), each
// member they change by the shortest of them. Nothing here names a window, a change or a result.
//
// A change with a group of windows is a row (the largest group with every change, each other group with a
// share of them in turn): the first program opens the group's windows (one after another, as a user opens
// them beside each other), then makes the change; a fresh program makes the change, then opens the same
// windows. Where the two do not end in the same state (the change and the windows' commands do not
// commute: a project loaded on the way to a window, a fit run), a fresh program is brought at once to the
// state the first ended in, with no window open, and opens the same windows; where their commands then
// change that state, the row says so and compares nothing. In the same state, every window open in both,
// but those the change is made in, shows in the first what it shows in the fresh one, or nothing. Each row
// tells its outcome. Under the sanitizers every seventeenth row.
#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "base/Declare.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "platform/Anwendung.h"
#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/FrischeFenster.h"
#include "support/Grundlagenwechsel.h"
#include "support/KleinerSchirm.h"
#include "support/OffeneErgebnisse.h"
#include "support/ProgrammKopie.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

namespace gleiche_anzeige {

using namespace mixtherm;

namespace {

using test::Start;

using test::Ansicht;
using test::Oeffne;

// The windows, in groups that one program opens side by side: a window opened from other windows shows
// another layout from each (the diagram of a diagram command, of a consistency test, of the X-Y editor),
// and one program holds one of them at a time. The first group has every window by its shortest way; the
// g-th the windows opened from more than g windows, each by its shortest way from the g-th of them.
std::vector<std::vector<Ansicht>> GruppenVon(const test::Karte& karte) {
    const auto rang = [&karte](size_t i) { return std::make_pair(karte.kanten[i].pfad.size(), i); };
    // window -> opener window -> the shortest way
    std::map<QString, std::map<QString, size_t>> wege;
    for (size_t i : test::Fensterwege(karte)) {
        const test::Kante& k = karte.kanten[i];
        if (!test::BleibtOffen(k)) continue;
        const auto [it, neu] = wege[k.ziel].emplace(k.pfad.back().fenster, i);
        if (!neu && rang(i) < rang(it->second)) it->second = i;
    }
    std::vector<std::vector<Ansicht>> gruppen;
    for (const auto& [fenster, von] : wege) {
        std::vector<size_t> reihe;
        for (const auto& [oeffner, i] : von) reihe.push_back(i);
        std::sort(reihe.begin(), reihe.end(), [&rang](size_t x, size_t y) { return rang(x) < rang(y); });
        for (size_t g = 0; g < reihe.size(); ++g) {
            if (gruppen.size() <= g) gruppen.resize(g + 1);
            gruppen[g].push_back(test::AnsichtUeber(karte, karte.kanten[reihe[g]]));
        }
    }
    // The order the crawl found them in: a window found later often needs one found before.
    for (std::vector<Ansicht>& a : gruppen)
        std::sort(a.begin(), a.end(), [](const Ansicht& x, const Ansicht& y) { return x.weg < y.weg; });
    return gruppen;
}

// Where the window's way stands in the list.
size_t Stelle(const std::vector<Ansicht>& liste, const Ansicht& v) {
    return static_cast<size_t>(
        std::find_if(liste.begin(), liste.end(), [&v](const Ansicht& a) { return a.weg == v.weg; }) -
        liste.begin());
}

// Whether the window is open in the program.
bool OffenIn(test::Lauf& l, const QString& fenster) {
    if (!l.Laeuft()) return false;
    for (QWidget* w : test::OffeneFenster(*l.h.main))
        if (test::FensterName(w) == fenster) return true;
    return false;
}

// The windows packed into groups one program each holds open side by side, a window by each of its ways
// (GruppenVon) once: opened one after another in a fresh program as the oracle's first program opens them,
// each window once in a program; one that does not open there (its command not offered with the windows
// before it open) or that a later one closed goes on to the next program, until each opened in one. A
// window that does not open even first in a fresh program is a finding (`fehlt`), not a skip; one that
// opens but closes again as its way ends, opened alone, is told and left out.
std::vector<std::vector<Ansicht>> Packe(Start start, std::vector<Ansicht> rest, QStringList& fehlt) {
    const QString von = QString::fromLatin1(test::StartName(start));
    std::vector<std::vector<Ansicht>> gepackt;
    while (!rest.empty()) {
        test::Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            fehlt << l.fehlt;
            break;
        }
        std::vector<Ansicht> drin, weiter;
        QStringList namen;
        for (const Ansicht& v : rest) {
            if (!l.Laeuft() || namen.contains(v.fenster)) {
                weiter.push_back(v);
                continue;
            }
            const QString warum = Oeffne(l, v);
            if (warum.isEmpty()) {
                drin.push_back(v);
                namen << v.fenster;
            } else if (drin.empty()) {
                fehlt << QStringLiteral("%1: %2 does not open by %3 in a fresh program: %4")
                             .arg(von, v.fenster, test::PfadText(v.weg->pfad), warum);
            } else {
                weiter.push_back(v);
            }
        }
        std::vector<Ansicht> bleibt;
        for (const Ansicht& v : drin) (OffenIn(l, v.fenster) ? bleibt : weiter).push_back(v);
        if (bleibt.empty() && !drin.empty()) {
            // Each closed another: the first alone.
            std::erase_if(weiter, [&](const Ansicht& v) { return v.weg == drin.front().weg; });
            test::Lauf allein(start);
            if (Oeffne(allein, drin.front()).isEmpty() && OffenIn(allein, drin.front().fenster))
                bleibt.push_back(drin.front());
            else
                qInfo("  %s: %s does not stay open by %s in a fresh program", qPrintable(von),
                      qPrintable(drin.front().fenster), qPrintable(test::PfadText(drin.front().weg->pfad)));
        }
        if (!bleibt.empty()) gepackt.push_back(bleibt);
        std::stable_sort(weiter.begin(), weiter.end(), [&rest](const Ansicht& x, const Ansicht& y) {
            return Stelle(rest, x) < Stelle(rest, y);
        });
        rest = weiter;
    }
    return gepackt;
}

// Where the groups of the start lie once packed: beside its map.
QString GruppenDatei(Start start) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    return ordner.isEmpty() ? QString()
                            : ordner + QStringLiteral("/gruppen-%1.json").arg(static_cast<int>(start));
}

std::vector<std::vector<Ansicht>> PackeAlle(Start start, QStringList& fehlt) {
    std::vector<Ansicht> alle;
    for (const std::vector<Ansicht>& gruppe : GruppenVon(test::KarteVon(start)))
        alle.insert(alle.end(), gruppe.begin(), gruppe.end());
    return Packe(start, alle, fehlt);
}

// The groups of the start as packed (GleicheAnzeige_uitest_packen), each window by its way's number in the
// map and its name; packed now where they were not, or for another map.
std::vector<std::vector<Ansicht>> GepackteGruppen(Start start) {
    const test::Karte& karte = test::KarteVon(start);
    QFile f(GruppenDatei(start));
    if (!f.fileName().isEmpty() && f.open(QIODevice::ReadOnly)) {
        std::vector<std::vector<Ansicht>> v;
        bool passt = true;
        for (const QJsonValue& g : QJsonDocument::fromJson(f.readAll()).array()) {
            v.emplace_back();
            for (const QJsonValue& e : g.toArray()) {
                const auto i = static_cast<size_t>(e.toArray().at(0).toInteger());
                passt =
                    passt && i < karte.kanten.size() && karte.kanten[i].ziel == e.toArray().at(1).toString();
                if (passt) v.back().push_back(test::AnsichtUeber(karte, karte.kanten[i]));
            }
        }
        if (passt && !v.empty()) return v;
    }
    QStringList fehlt;
    return PackeAlle(start, fehlt);
}

const std::vector<std::vector<Ansicht>>& Gruppen(Start start) {
    static std::map<Start, std::vector<std::vector<Ansicht>>> v;
    if (!v.count(start)) v[start] = GepackteGruppen(start);
    return v[start];
}

// Each member the map's changes change, by the shortest change that changes it.
const std::vector<const test::Wechsel*>& Aenderungen(Start start) {
    static std::map<Start, std::vector<const test::Wechsel*>> v;
    if (!v.count(start)) v[start] = test::Aenderungen(test::KarteVon(start));
    return v[start];
}

// The window the diagram `chart` lies in given the size at which its chart is `groesse`, as a user drags its
// frame: the read-out shows the value at the pointer's pixel, and the same pixel of a chart of the same
// size in the same range is the same value.
void ChartGroesse(QWidget* fenster, Chart2D* chart, QSize groesse) {
    QWidget* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    if (!rahmen) rahmen = fenster->window();
    // A narrower window may lay its row of commands out in two rows: the frame is dragged again.
    for (int mal = 0; mal < 3 && chart->size() != groesse; ++mal) {
        rahmen->resize(rahmen->size() + (groesse - chart->size()));
        test::WarteBisRuhig(rahmen);
    }
}

// What the read-out under the pointer shows over each curve of the window's charts, as a user reads a
// value off it: the window brought to the front (its chart at the size `groesse` gives where it names one,
// else the size it has is put there), the pointer on a point of each curve in sight (PunktZumAblesen), and
// every text of the window that shows something other under the pointer than before it was put on any
// curve, by the curve.
void Ablesungen(test::Lauf& l, QWidget* fenster, std::map<QString, QSize>& groesse, test::Anzeige& a) {
    const QString name = test::FensterName(fenster);
    for (Chart2D* chart : fenster->findChildren<Chart2D*>()) {
        if (!chart->isVisibleTo(fenster)) continue;
        test::wechsel::Vorne(l.h, chart);
        test::WarteBisRuhig(chart);
        if (const auto it = groesse.find(name); it != groesse.end())
            ChartGroesse(fenster, chart, it->second);
        else
            groesse[name] = chart->size();
        const test::Anzeige vorher = test::AnzeigeVon(fenster, test::Umfang::Ergebnistexte);
        std::map<int, test::Anzeige> gelesen;
        QSet<QString> zeigt;
        const ChartModel& c = chart->Model();
        for (int n = 1; n <= c.SeriesCount(1); ++n) {
            const ChartSeries& s = c.Group(1).series[static_cast<size_t>(n - 1)];
            if (s.display != kAnzeigeSichtbar) continue;
            QString warum;
            const std::optional<QPoint> wo = test::ergebnisse::PunktZumAblesen(chart, s, warum);
            if (!wo || !test::Zeige(chart, *wo)) {
                if (!warum.isEmpty()) a.insert(QStringLiteral("pointer on curve1.%1").arg(n), warum);
                continue;
            }
            test::Aufraeumen();
            gelesen[n] = test::AnzeigeVon(fenster, test::Umfang::Ergebnistexte);
            for (auto it = gelesen[n].cbegin(); it != gelesen[n].cend(); ++it)
                if (vorher.value(it.key()) != it.value()) zeigt.insert(it.key());
        }
        for (const auto& [n, bild] : gelesen)
            for (const QString& k : zeigt)
                a.insert(QStringLiteral("pointer on curve1.%1: %2").arg(n).arg(k), bild.value(k));
        qInfo("  %s: the read-out over %zu curves (%s)", qPrintable(name), gelesen.size(),
              qPrintable(QStringList(zeigt.begin(), zeigt.end()).join(QLatin1Char(' '))));
        break;  // a window's one chart
    }
}

// What each of the windows named shows, those open now, with the read-out under the pointer over their
// curves (read after every window was read: the pointer brings a diagram to the front). The size of each
// window's chart as read is put into `groesse`, or, where it names one, the chart is given that size first.
std::map<QString, test::Anzeige> Anzeigen(test::Lauf& l, const QStringList& fenster,
                                          std::map<QString, QSize>& groesse) {
    std::map<QString, test::Anzeige> v;
    if (!l.Laeuft()) return v;
    std::vector<QPointer<QWidget>> offen;
    for (QWidget* w : test::OffeneFenster(*l.h.main))
        if (fenster.contains(test::FensterName(w))) {
            v[test::FensterName(w)] = test::AnzeigeVon(w);
            offen.emplace_back(w);
        }
    for (const QPointer<QWidget>& w : offen)
        if (w && w->isVisible()) Ablesungen(l, w, groesse, v[test::FensterName(w)]);
    return v;
}

// The open database file, which each program opens for itself, added to the members `m`.
Feldmenge MitBankDatei(Feldmenge m) {
    Zustandsfeld datei;
    if (FeldNachName("bank.pBankDatei", datei)) m.Setze(datei);
    return m;
}

// The members compared between the two programs: every member but those no window's work consists of (a
// window's place), and the open database file.
Feldmenge Ausgenommen() {
    return MitBankDatei(AusgenommeneFelder(""));
}

// The windows shown in the first program opened again in the second, the same way; those that opened.
// `leer` gets what each showed before its commands put figures into it.
QStringList OeffneWieder(test::Lauf& l, const std::vector<Ansicht>& ansichten,
                         const std::map<QString, test::Anzeige>& nachher,
                         std::map<QString, test::Anzeige>& leer) {
    QStringList offen;
    for (const Ansicht& v : ansichten)
        if (nachher.count(v.fenster)) {
            const QString warum = Oeffne(l, v, &leer[v.fenster]);
            if (warum.isEmpty())
                offen << v.fenster;
            else
                qInfo("  in the second program %s does not open: %s", qPrintable(v.fenster),
                      qPrintable(warum));
        }
    return offen;
}

// The files of the program's folder the program wrote since `seit` (once at its start), by their path in it.
std::map<QString, QByteArray> Dateien(test::Lauf& l, const QDateTime& seit) {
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
void ZurueckInDenOrdner(const std::map<QString, QByteArray>& dateien, test::Lauf& l) {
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
void BringeAuf(test::Lauf& l, const ProgrammThemen& z) {
    ProgramState& s = l.h.s();
    // The windows the start left loaded (the Models window, hidden) read the state as they load.
    s.ui.shell->UnloadAllForms();
    test::Aufraeumen();
    const Feldmenge eigen = test::EigeneFelder();
    for (Zustandsfeld f : Unterschiede(s, z, &eigen)) Uebertrage(s, z, f);
    s.mix.bDatenGeaendert = kTrue;
    AktualisiereStoffMenue(s);
    s.ui.shell->SetEnabled("Toolbar1_16", s.exp.nExpPunkte > 0);
    test::Aufraeumen();
}

}  // namespace

class GleicheAnzeigeTest : public QObject {
    Q_OBJECT
  private slots:
    // The groups of each start packed, and laid beside its map for the oracle's parts.
    void packen() {
        for (Start start : test::GewaehlteStarts()) {
            QStringList fehlt;
            const test::Karte& karte = test::KarteVon(start);
            const std::vector<std::vector<Ansicht>> gruppen = PackeAlle(start, fehlt);
            QJsonArray alle;
            for (const std::vector<Ansicht>& g : gruppen) {
                QJsonArray a;
                QStringList namen;
                for (const Ansicht& v : g) {
                    a.append(QJsonArray{static_cast<qint64>(v.weg - karte.kanten.data()), v.fenster});
                    namen << v.fenster;
                }
                alle.append(a);
                qInfo("%s: %s", test::StartName(start), qPrintable(namen.join(QLatin1Char(' '))));
            }
            if (const QString datei = GruppenDatei(start); !datei.isEmpty()) {
                QSaveFile f(datei);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QJsonDocument(alle).toJson(QJsonDocument::Compact));
                QVERIFY(f.commit());
            }
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QLatin1Char('\n'))));
        }
    }

    void jedeAenderung_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<int>("gruppe");
        size_t zeile = 0, paar = 0;
        for (Start start : test::GewaehlteStarts()) {  // MIXTHERM_START=k: the k-th start alone
            const char* name = test::StartName(start);
            QVERIFY2(!Gruppen(start).empty(),
                     qPrintable(QStringLiteral("the crawl found no window to compare from %1")
                                    .arg(QString::fromLatin1(name))));
            const std::vector<const test::Wechsel*>& alle = Aenderungen(start);
            // The first group, the most windows, with every change; each other with every k-th, in turn,
            // so that each change meets three more groups and each group a share of the changes.
            const size_t gruppen = Gruppen(start).size(), schritt = std::max<size_t>(1, (gruppen + 1) / 3);
            for (size_t g = 0; g < gruppen; ++g) {
                QStringList fenster;
                for (const Ansicht& v : Gruppen(start)[g]) fenster << v.fenster;
                for (size_t i = 0; i < alle.size(); ++i) {
                    if (g > 0 && (g + i) % schritt != 0) continue;
                    // Under the sanitizers, where a program costs fifteen times as much, every seventeenth
                    // pair (a number prime to the changes' count, so that the groups take turns).
                    if (test::kUnterSanitizern && paar++ % 17 != 0) continue;
                    if (!test::ImTeil(zeile++)) continue;
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 | %3")
                                                 .arg(QString::fromLatin1(name), test::WechselText(*alle[i]),
                                                      fenster.join(QLatin1Char(' ')))))
                        << static_cast<int>(start) << static_cast<int>(i) << static_cast<int>(g);
                }
            }
        }
    }

    void jedeAenderung() {
        QFETCH(int, start);
        QFETCH(int, aenderung);
        QFETCH(int, gruppe);
        const Start von = static_cast<Start>(start);
        const test::Wechsel& x = *Aenderungen(von)[static_cast<size_t>(aenderung)];
        const std::vector<Ansicht>& ansichten = Gruppen(von)[static_cast<size_t>(gruppe)];
        qInfo("  changes %s", qPrintable(x.felder.join(QLatin1Char(' '))));
        // The windows the change is made in show what the user did there, in the order he did it (values
        // typed, then their unit changed): they are not compared, and are left once the change is made,
        // as a user leaves them before he looks elsewhere (what they did not take they give back).
        QStringList beteiligt{x.fenster};
        for (const test::Schritt& s : x.pfad) beteiligt << s.fenster;
        beteiligt.removeAll(QString());
        // The two programs one after the other in the same folder, so that the files they name are the same.
        QTemporaryDir ordner;
        test::ProgrammKopie::FesterOrdner() = ordner.filePath(QStringLiteral("programm"));
        struct Zurueck {
            ~Zurueck() { test::ProgrammKopie::FesterOrdner().clear(); }
        } zurueck;
        // The windows opened, then the change.
        std::map<QString, test::Anzeige> nachher;
        std::map<QString, QSize> groesse;  // the first program's charts, by window
        std::optional<ProgrammThemen> zustand;
        std::map<QString, QByteArray> dateien;
        {
            test::Lauf a(von);
            QVERIFY2(a.fehlt.isEmpty(), qPrintable(a.fehlt));
            const QDateTime gestartet = QDateTime::currentDateTime();
            QStringList geoeffnet;
            for (const Ansicht& v : ansichten) {
                const QString warum = Oeffne(a, v);
                if (warum.isEmpty()) {
                    geoeffnet << v.fenster;
                    qInfo("  %s by %s", qPrintable(v.fenster), qPrintable(test::PfadText(v.weg->pfad)));
                } else {
                    qInfo("  %s not opened: %s", qPrintable(v.fenster), qPrintable(warum));
                }
                if (!a.Laeuft()) break;
            }
            const QString gemacht = test::Mache(a, x);
            test::Aufraeumen();
            test::VerlasseOffene(a, beteiligt);
            if (!gemacht.isEmpty()) {
                QVERIFY2(gemacht.startsWith(QLatin1String("n/a")), qPrintable(gemacht));
                qInfo("  with the windows open: %s", qPrintable(gemacht));
                return;
            }
            nachher = Anzeigen(a, geoeffnet, groesse);
            zustand = a.h.s();
            dateien = Dateien(a, gestartet);
        }
        // A fresh program: the change, then the same windows; where the change and the windows' commands
        // do not commute, a fresh program brought to the state the first ended in, then the same windows.
        const Feldmenge ohne = Ausgenommen();
        std::map<QString, test::Anzeige> frisch;
        std::map<QString, test::Anzeige> leer;  // the fresh program's windows before they computed
        QString wie;
        {
            test::Lauf b(von);
            QVERIFY2(b.fehlt.isEmpty(), qPrintable(b.fehlt));
            const QString zuerst = test::Mache(b, x);
            test::Aufraeumen();
            test::VerlasseOffene(b, beteiligt);
            if (zuerst.isEmpty()) {
                const QStringList offen = OeffneWieder(b, ansichten, nachher, leer);
                const QString anders = QString::fromStdString(UnterschiedeText(*zustand, b.h.s(), &ohne));
                if (anders.isEmpty()) {
                    frisch = Anzeigen(b, offen, groesse);
                    wie = QStringLiteral("the change made first");
                } else {
                    qInfo("  the change and the windows' commands do not commute:\n%s", qPrintable(anders));
                }
            } else {
                QVERIFY2(zuerst.startsWith(QLatin1String("n/a")), qPrintable(zuerst));
                qInfo("  in a fresh program: %s", qPrintable(zuerst));
            }
        }
        if (wie.isEmpty()) {
            test::Lauf c(von);
            QVERIFY2(c.fehlt.isEmpty(), qPrintable(c.fehlt));
            ZurueckInDenOrdner(dateien, c);
            BringeAuf(c, *zustand);
            leer.clear();
            const QStringList offen = OeffneWieder(c, ansichten, nachher, leer);
            // The windows' commands may change what the state set holds (a diagram drawn anew sets its axes):
            // the same windows in the same state, or nothing to compare.
            const QString anders = QString::fromStdString(UnterschiedeText(*zustand, c.h.s(), &ohne));
            if (!anders.isEmpty()) {
                qInfo("  n/a: the windows' commands change the state set:\n%s", qPrintable(anders));
                return;
            }
            frisch = Anzeigen(c, offen, groesse);
            wie = QStringLiteral("the state set first");
        }
        QStringList fehler;
        int verglichen = 0;
        for (const auto& [fenster, bild] : nachher) {
            const auto it = frisch.find(fenster);
            if (it == frisch.end() || beteiligt.contains(fenster)) continue;
            ++verglichen;
            const QStringList d = test::Abweichungen(bild, it->second, leer[fenster]);
            if (!d.isEmpty())
                fehler << QStringLiteral("%1 shows what the state does not:\n    %2")
                              .arg(fenster, d.join(QStringLiteral("\n    ")));
        }
        if (verglichen == 0)
            qInfo("  n/a: no window of the group is open in both programs, but those the change is made in");
        else
            qInfo("  %d windows compared (%s)", verglichen, qPrintable(wie));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

// The screen is a laptop's, 1280 x 800, as a user has it.
static int GleicheAnzeigeLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    GleicheAnzeigeTest t;
    // Every row's outcome is told.
    return QTest::qExec(&t, test::OhneMeldungsgrenze());
}

}  // namespace gleiche_anzeige

MIXTHERM_UITEST_LAUF(gleiche_anzeige::GleicheAnzeigeLauf)

#include "GleicheAnzeige_uitest.moc"
