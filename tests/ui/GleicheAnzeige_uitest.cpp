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
// share of them in turn; none of a group of only the windows the change is made in): the first program
// opens the group's windows (one after another, as a user opens them beside each other), then makes the
// change, or, where the program refuses it in the state their ways left, beside the longest run of them
// it is offered beside, the windows it is refused beside left out. A fresh program makes the change, then
// opens the same windows. Where the two do not end in the same state (the change and the windows' commands do
// not commute: a project loaded on the way to a window, a fit run), a fresh program is brought at once to the
// state the first ended in, with no window open, and opens the same windows; a window whose way changes that
// state (but for what a window writes as it opens, named in base/Zustandsausnahmen.cpp) or is refused there
// is opened by its other ways into the same layout, its opener's other ways among them; where each does,
// the first program's way is gone once more and the window, left as a user leaves it, opened again there
// by the command that opened it, in its opener still open (the calculator by the diagram's button), where
// that leaves the state as it was; else it is left out. In the same state,
// every window open in both, but those the change is made in, shows in the first what it shows in the fresh
// one, or nothing. Each row tells its outcome; a window the first program opened that the row does not
// compare (where it compares nothing, every one) fails it unless it is so for a reason of the list in
// base/Zustandsausnahmen.cpp, checked. Under the sanitizers every seventeenth row.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <utility>

#include "base/Zustandsausnahmen.h"
#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/Fenstergruppen.h"
#include "support/FrischeFenster.h"
#include "support/KleinerSchirm.h"
#include "support/Orakelprogramme.h"
#include "support/ProgrammKopie.h"
#include "support/Teil.h"
#include "support/UiMain.h"

namespace gleiche_anzeige {

using namespace mixtherm;

namespace {

using test::Start;

using test::Ansicht;
using namespace test::orakel;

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

// The windows the change is made in: the window at its end and those of its way.
QStringList Beteiligt(const test::Wechsel& x) {
    QStringList v{x.fenster};
    for (const test::Schritt& s : x.pfad) v << s.fenster;
    v.removeAll(QString());
    v.removeDuplicates();
    return v;
}

// Why each window of the group, but those the change is made in and those compared, was not compared (left
// out, as the change is refused beside it, or opened by the first program): the kind of the list of
// base/Zustandsausnahmen.cpp it is in, checked here, with the window; "" for a window in none of them, or
// where the row compared nothing and the first program opened none.
std::vector<std::pair<QString, QString>> WarumNicht(const Erster& e, const Frisch& f,
                                                    const QStringList& beteiligt,
                                                    const QStringList& verglichen,
                                                    const QStringList& ausgelassen) {
    std::vector<std::pair<QString, QString>> v;
    for (const QString& w : ausgelassen)
        if (!beteiligt.contains(w))
            v.emplace_back(QStringLiteral("not offered beside the group's windows"), w);
    for (const QString& w : e.geoeffnet) {
        if (beteiligt.contains(w) || verglichen.contains(w)) continue;
        if (!e.nachher.count(w))
            v.emplace_back(QStringLiteral("closed by the change"), w);
        else if (f.zustandsfremd.contains(w))
            v.emplace_back(QStringLiteral("every way changes the state"), w);
        else if (const auto it = f.nichtOffen.find(w); it != f.nichtOffen.end())
            v.emplace_back(QStringLiteral("not offered in the changed state"),
                           w + QStringLiteral(": ") + it->second);
        else
            v.emplace_back(QString(), w + QStringLiteral(": open in both programs, and not compared"));
    }
    if (v.empty() && verglichen.isEmpty())
        v.emplace_back(QString(), QStringLiteral("the first program opened none of the group's windows"));
    return v;
}

// The row's outcome, told: the windows compared (`wie` the fresh program came to the state, `mit` how many
// of the group were open), and each window not compared with its reason. It fails where a window was not
// compared for a reason that is not a kind of the list.
void Ausgang(const QStringList& verglichen, const QString& wie, const QString& mit,
             const std::vector<std::pair<QString, QString>>& warum) {
    QStringList arten, text, fehlt;
    for (const auto& [art, was] : warum) {
        const bool bekannt =
            std::any_of(Vergleichsluecken().begin(), Vergleichsluecken().end(),
                        [&art](const Vergleichsluecke& l) { return QString::fromStdString(l.art) == art; });
        if (!arten.contains(art)) arten << art;
        text << QStringLiteral("%1 (%2)").arg(was, art.isEmpty() ? QStringLiteral("no reason") : art);
        if (!bekannt) fehlt << was;
    }
    if (verglichen.isEmpty())
        qInfo("  => n/a%s (%s): %s", qPrintable(mit), qPrintable(arten.join(QStringLiteral(", "))),
              qPrintable(text.join(QStringLiteral("; "))));
    else
        qInfo("  => %lld windows compared (%s%s): %s%s", static_cast<long long>(verglichen.size()),
              qPrintable(wie), qPrintable(mit), qPrintable(verglichen.join(QLatin1Char(' '))),
              qPrintable(text.isEmpty()
                             ? QString()
                             : QStringLiteral("; not compared: ") + text.join(QStringLiteral("; "))));
    QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("not compared, for no reason of the list: ") +
                                         fehlt.join(QStringLiteral("; "))));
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
                    // A group of none but the windows the change is made in has nothing to compare.
                    const QStringList beteiligt = Beteiligt(*alle[i]);
                    if (std::all_of(fenster.begin(), fenster.end(),
                                    [&beteiligt](const QString& f) { return beteiligt.contains(f); }))
                        continue;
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
        const QStringList beteiligt = Beteiligt(x);
        // The programs one after the other in the same folder, so that the files they name are the same.
        QTemporaryDir ordner;
        test::ProgrammKopie::FesterOrdner() = ordner.filePath(QStringLiteral("programm"));
        struct Zurueck {
            ~Zurueck() { test::ProgrammKopie::FesterOrdner().clear(); }
        } zurueck;
        Erster erster;
        ErstDieFenster(von, ansichten, x, beteiligt, erster);
        if (QTest::currentTestFailed()) return;
        // Where the change is refused beside the group's windows, beside as many of them as it is offered
        // beside.
        std::vector<Ansicht> offen = ansichten;
        if (!erster.zustand) offen = ErstSovieleFenster(von, ansichten, x, beteiligt, erster);
        if (QTest::currentTestFailed()) return;
        QStringList ausgelassen;
        for (const Ansicht& v : ansichten)
            if (std::none_of(offen.begin(), offen.end(), [&v](const Ansicht& o) { return o.weg == v.weg; }))
                ausgelassen << v.fenster;
        const QString mit =
            offen.size() < ansichten.size()
                ? QStringLiteral(", %1 of the %2 windows open").arg(offen.size()).arg(ansichten.size())
                : QString();
        if (offen.empty()) {
            Ausgang({}, {}, mit, WarumNicht(Erster{}, Frisch{}, beteiligt, {}, ausgelassen));
            return;
        }
        // A fresh program: the change, then the same windows; where the change and the windows' commands
        // do not commute, a fresh program brought to the state the first ended in, then the same windows.
        Frisch frisch;
        ErstDieAenderung(von, offen, x, beteiligt, erster, frisch);
        if (QTest::currentTestFailed()) return;
        if (frisch.wie.isEmpty()) ErstDerZustand(von, offen, erster, frisch);
        if (QTest::currentTestFailed()) return;
        ImErstenWieder(von, offen, x, beteiligt, erster, frisch);
        if (QTest::currentTestFailed()) return;
        if (!frisch.wiedergeoeffnet.isEmpty())
            frisch.wie += QStringLiteral(", %1 opened again where the first's way ended")
                              .arg(frisch.wiedergeoeffnet.join(QLatin1Char(' ')));
        QStringList fehler, verglichen;
        for (const auto& [fenster, bild] : erster.nachher) {
            const auto it = frisch.bild.find(fenster);
            if (it == frisch.bild.end() || beteiligt.contains(fenster)) continue;
            verglichen << fenster;
            const QStringList d = test::Abweichungen(bild, it->second, frisch.leer[fenster], fenster);
            if (!d.isEmpty())
                fehler << QStringLiteral("%1 shows what the state does not:\n    %2")
                              .arg(fenster, d.join(QStringLiteral("\n    ")));
        }
        Ausgang(verglichen, frisch.wie, mit, WarumNicht(erster, frisch, beteiligt, verglichen, ausgelassen));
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
