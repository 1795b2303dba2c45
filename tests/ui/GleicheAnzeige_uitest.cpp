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
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/Declare.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "platform/Anwendung.h"
#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/Fenstergruppen.h"
#include "support/FrischeFenster.h"
#include "support/KleinerSchirm.h"
#include "support/ProgrammKopie.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/Zeigerablesung.h"
#include "support/erkundung/Wege.h"

namespace gleiche_anzeige {

using namespace mixtherm;

namespace {

using test::Start;

using test::Ansicht;
using test::Oeffne;

const std::vector<std::vector<Ansicht>>& Gruppen(Start start) {
    static std::map<Start, std::vector<std::vector<Ansicht>>> v;
    if (!v.count(start)) v[start] = test::GepackteGruppen(start);
    return v[start];
}

// Each member the map's changes change, by the shortest change that changes it.
const std::vector<const test::Wechsel*>& Aenderungen(Start start) {
    static std::map<Start, std::vector<const test::Wechsel*>> v;
    if (!v.count(start)) v[start] = test::Aenderungen(test::KarteVon(start));
    return v[start];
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
        if (w && w->isVisible()) test::Ablesungen(l, w, groesse, v[test::FensterName(w)]);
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

// The change made as a user makes it, then the windows it was made in left: empty, or why it could not be
// made ("n/a: ...").
QString MacheUndVerlasse(test::Lauf& l, const test::Wechsel& x, const QStringList& beteiligt) {
    const QString gemacht = test::Mache(l, x);
    test::Aufraeumen();
    test::VerlasseOffene(l, beteiligt);
    return gemacht;
}

// What the first program ended in: the windows it showed, their charts' sizes, the state and the files it
// wrote; no state where the change could not be made with the windows open.
struct Erster {
    std::map<QString, test::Anzeige> nachher;
    std::map<QString, QSize> groesse;
    std::optional<ProgrammThemen> zustand;
    std::map<QString, QByteArray> dateien;
};

// The first program: the group's windows opened, then the change made.
void ErstDieFenster(Start von, const std::vector<Ansicht>& ansichten, const test::Wechsel& x,
                    const QStringList& beteiligt, Erster& e) {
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
    const QString gemacht = MacheUndVerlasse(a, x, beteiligt);
    if (!gemacht.isEmpty()) {
        QVERIFY2(gemacht.startsWith(QLatin1String("n/a")), qPrintable(gemacht));
        qInfo("  with the windows open: %s", qPrintable(gemacht));
        return;
    }
    e.nachher = Anzeigen(a, geoeffnet, e.groesse);
    e.zustand = a.h.s();
    e.dateien = Dateien(a, gestartet);
}

// What a fresh program showed of the windows, and what each showed before it computed; how it came to the
// first's state, empty where it did not.
struct Frisch {
    std::map<QString, test::Anzeige> bild, leer;
    QString wie;
};

// The first program's windows opened in the fresh one, and what they show read (`wie` it came to that state)
// where the two programs' states agree; else the row says `sonst` and what differs.
void LiesWennGleich(test::Lauf& l, const std::vector<Ansicht>& ansichten, Erster& e, Frisch& f,
                    const char* wie, const char* sonst) {
    f.leer.clear();
    const QStringList offen = OeffneWieder(l, ansichten, e.nachher, f.leer);
    const Feldmenge ohne = Ausgenommen();
    const QString anders = QString::fromStdString(UnterschiedeText(*e.zustand, l.h.s(), &ohne));
    if (!anders.isEmpty()) {
        qInfo("  %s:\n%s", sonst, qPrintable(anders));
        return;
    }
    f.bild = Anzeigen(l, offen, e.groesse);
    f.wie = QString::fromLatin1(wie);
}

// A fresh program: the change made first, then the same windows, where that ends in the first's state.
void ErstDieAenderung(Start von, const std::vector<Ansicht>& ansichten, const test::Wechsel& x,
                      const QStringList& beteiligt, Erster& e, Frisch& f) {
    test::Lauf b(von);
    QVERIFY2(b.fehlt.isEmpty(), qPrintable(b.fehlt));
    const QString zuerst = MacheUndVerlasse(b, x, beteiligt);
    if (!zuerst.isEmpty()) {
        QVERIFY2(zuerst.startsWith(QLatin1String("n/a")), qPrintable(zuerst));
        qInfo("  in a fresh program: %s", qPrintable(zuerst));
        return;
    }
    LiesWennGleich(b, ansichten, e, f, "the change made first",
                   "the change and the windows' commands do not commute");
}

// A fresh program brought to the state the first ended in, then the same windows, where their commands
// leave that state as it is (a diagram drawn anew may set its axes).
void ErstDerZustand(Start von, const std::vector<Ansicht>& ansichten, Erster& e, Frisch& f) {
    test::Lauf c(von);
    QVERIFY2(c.fehlt.isEmpty(), qPrintable(c.fehlt));
    ZurueckInDenOrdner(e.dateien, c);
    BringeAuf(c, *e.zustand);
    LiesWennGleich(c, ansichten, e, f, "the state set first",
                   "n/a: the windows' commands change the state set");
}

}  // namespace

class GleicheAnzeigeTest : public QObject {
    Q_OBJECT
  private slots:
    // The groups of each start packed, and laid beside its map for the oracle's parts.
    void packen() {
        for (Start start : test::GewaehlteStarts()) {
            QStringList fehlt;
            const std::vector<std::vector<Ansicht>> gruppen = test::PackeAlle(start, fehlt);
            for (const std::vector<Ansicht>& g : gruppen) {
                QStringList namen;
                for (const Ansicht& v : g) namen << v.fenster;
                qInfo("%s: %s", test::StartName(start), qPrintable(namen.join(QLatin1Char(' '))));
            }
            QVERIFY(test::LegeGruppen(start, gruppen));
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
        // The programs one after the other in the same folder, so that the files they name are the same.
        QTemporaryDir ordner;
        test::ProgrammKopie::FesterOrdner() = ordner.filePath(QStringLiteral("programm"));
        struct Zurueck {
            ~Zurueck() { test::ProgrammKopie::FesterOrdner().clear(); }
        } zurueck;
        Erster erster;
        ErstDieFenster(von, ansichten, x, beteiligt, erster);
        if (QTest::currentTestFailed() || !erster.zustand) return;
        // A fresh program: the change, then the same windows; where the change and the windows' commands
        // do not commute, a fresh program brought to the state the first ended in, then the same windows.
        Frisch frisch;
        ErstDieAenderung(von, ansichten, x, beteiligt, erster, frisch);
        if (QTest::currentTestFailed()) return;
        if (frisch.wie.isEmpty()) ErstDerZustand(von, ansichten, erster, frisch);
        if (QTest::currentTestFailed() || frisch.wie.isEmpty()) return;
        QStringList fehler, verglichen;
        for (const auto& [fenster, bild] : erster.nachher) {
            const auto it = frisch.bild.find(fenster);
            if (it == frisch.bild.end() || beteiligt.contains(fenster)) continue;
            verglichen << fenster;
            const QStringList d = test::Abweichungen(bild, it->second, frisch.leer[fenster]);
            if (!d.isEmpty())
                fehler << QStringLiteral("%1 shows what the state does not:\n    %2")
                              .arg(fenster, d.join(QStringLiteral("\n    ")));
        }
        if (verglichen.isEmpty())
            qInfo("  n/a: no window of the group is open in both programs, but those the change is made in");
        else
            qInfo("  %lld windows compared (%s): %s", static_cast<long long>(verglichen.size()),
                  qPrintable(frisch.wie), qPrintable(verglichen.join(QLatin1Char(' '))));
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
