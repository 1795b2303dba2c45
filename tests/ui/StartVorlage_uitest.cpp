// A start taken over is the start reached through the windows (support/Startvorlage.h): for every start,
// two programs that went the user's way to it in two folders end in the same state but for the program's
// own members and the paths into their folders, and a program that took the start over from the second shows
// what the second shows: the state, the main window's menu entries, buttons and controls, the windows loaded
// (shown or not) and everything they show, and the files of the program folder.
#include <QDirIterator>
#include <QtTest>
#include <map>

#include "base/Zustandsbild.h"
#include "support/Anzeigebild.h"
#include "support/Bibliothek.h"
#include "support/KleinerSchirm.h"
#include "support/Startvorlage.h"
#include "support/UiMain.h"

namespace start_vorlage {

using namespace mixtherm;

namespace {

// All that a program at a start holds and shows.
struct Stand {
    ProgrammThemen s;
    test::Hauptbild haupt;
    std::map<QString, std::pair<bool, test::Anzeige>> fenster;  // loaded windows: shown, what they show
    std::map<QString, QByteArray> dateien;                      // the program folder, programs left out
    std::string ordner;
};

Stand StandVon(test::HauptFenster& h) {
    Stand st{h.s(), test::HauptbildVon(*h.main), {}, {}, h.ordner.Pfad()};
    for (const auto& [n, w] : test::GeladeneFenster(*h.main))
        st.fenster[n] = {w->isVisible(), test::AnzeigeVon(w)};
    for (QWidget* w : test::OffeneFenster(*h.main))
        st.fenster[test::FensterName(w)] = {true, test::AnzeigeVon(w)};
    const QDir ordner(h.ordner.QPfad());
    QDirIterator it(ordner.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink()) continue;
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) st.dateien[ordner.relativeFilePath(info.filePath())] = f.readAll();
    }
    return st;
}

// A program at the start, by `erreiche`, and all it holds and shows there.
template <class Erreiche>
Stand Programm(test::Start start, Erreiche erreiche) {
    test::HauptFenster h;
    test::Bibliothek(h.ordner.Pfad());
    const QString fehlt = erreiche(h, start);
    if (!fehlt.isEmpty()) qWarning("%s not reached: %s", test::StartName(start), qPrintable(fehlt));
    return StandVon(h);
}

// What the program `b` holds or shows otherwise than `a`, one line each.
QStringList Unterschiede(const Stand& a, const Stand& b) {
    QStringList v;
    const Feldmenge eigen = test::EigeneFelder();
    ProgrammThemen dort = a.s;
    test::startvorlage::InDenOrdner(dort, a.ordner, b.ordner);
    const QString zustand = QString::fromStdString(UnterschiedeText(dort, b.s, &eigen));
    if (!zustand.isEmpty()) v << QStringLiteral("state: ") + zustand.trimmed();
    for (const auto& [k, wert] : a.haupt)
        if (const auto it = b.haupt.find(k); it == b.haupt.end() || it->second != wert)
            v << QStringLiteral("main window %1: %2 -> %3")
                     .arg(k, wert.toString(),
                          it == b.haupt.end() ? QStringLiteral("none") : it->second.toString());
    for (const auto& [n, w] : a.fenster) {
        const auto it = b.fenster.find(n);
        if (it == b.fenster.end()) {
            v << QStringLiteral("window %1 not loaded").arg(n);
            continue;
        }
        if (it->second.first != w.first)
            v << QStringLiteral("window %1 %2").arg(n, w.first ? "hidden" : "shown");
        for (const QString& d : test::Abweichungen(w.second, it->second.second) +
                                    test::Abweichungen(it->second.second, w.second))
            v << n + QStringLiteral(": ") + d;
    }
    for (const auto& [n, w] : b.fenster)
        if (!a.fenster.count(n)) v << QStringLiteral("window %1 loaded").arg(n);
    for (const auto& [datei, inhalt] : a.dateien)
        if (const auto it = b.dateien.find(datei); it == b.dateien.end() || it->second != inhalt)
            v << QStringLiteral("file %1 %2").arg(datei, it == b.dateien.end() ? "missing" : "differs");
    for (const auto& [datei, inhalt] : b.dateien)
        if (!a.dateien.count(datei)) v << QStringLiteral("file %1 written").arg(datei);
    return v;
}

}  // namespace

class StartVorlageTest : public QObject {
    Q_OBJECT
  private slots:
    void jederStart_data() {
        QTest::addColumn<int>("start");
        for (test::Start start : test::kAlleStarts)
            QTest::newRow(test::StartName(start)) << static_cast<int>(start);
    }

    void jederStart() {
        QFETCH(int, start);
        const auto s = static_cast<test::Start>(start);
        test::Startvorlagen().clear();
        const Stand erster = Programm(s, test::Starte);
        const Stand zweiter = Programm(s, test::ErreicheStart);
        QVERIFY2(!test::Startvorlagen().empty(), "the second program did not go the way");
        const Stand uebernommen = Programm(s, test::ErreicheStart);
        // The main window's controls are the main window's, and the start loads no window but the diagram's.
        QVERIFY(zweiter.haupt.size() > 50);
        QCOMPARE(zweiter.fenster.count(QStringLiteral("frmGraph2D")), size_t(s == test::Start::Diagramm));
        // Paths into the folder are paths into the other folder there.
        ProgrammThemen dort = erster.s;
        test::startvorlage::InDenOrdner(dort, erster.ordner, zweiter.ordner);
        const Feldmenge eigen = test::EigeneFelder();
        const QString anders = QString::fromStdString(UnterschiedeText(dort, zweiter.s, &eigen));
        QVERIFY2(anders.isEmpty(),
                 qPrintable(QStringLiteral("two programs that went the way differ:\n") + anders));
        const QStringList d = Unterschiede(zweiter, uebernommen);
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }
};

}  // namespace start_vorlage

// The screen is a laptop's, 1280 x 800, as the sweeps have it.
MIXTHERM_UITEST_MAIN_AUF(start_vorlage::StartVorlageTest, 1280, 800)

#include "StartVorlage_uitest.moc"
