// The crawl over the windows (support/Erkundung.h), its maps left for the sweeps that go its ways, in the
// folder MIXTHERM_KARTE names. Two passes, each in parts side by side (ctest runs them before the sweeps):
//   - erkunden: the first pass from one start (MIXTHERM_START=k), one file per start;
//   - erweitern: the second pass over what the first passes of all starts left (the windows filled, in each
//     start; the choices made in them and the files of the library given, each once over the starts);
//     MIXTHERM_TEIL=k/n takes every n-th of them from the k-th, and adds what it finds to each start's map in
//     a file of its own. MIXTHERM_KNOTEN=<words> keeps the nodes whose words contain them (for a look by
//     hand).
// The crawl fails where it cannot go a way again that it found (the program answered one command two
// ways), and names what it found.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"

using namespace mixtherm;
using test::Start;

namespace {

void Bericht(const test::Karte& karte) {
    size_t ohneFenster = 0;
    for (const test::Kante& k : karte.kanten) ohneFenster += k.ziel.isEmpty() ? 1 : 0;
    qInfo("%zu ways (%zu of them open no window), %lld windows: %s", karte.kanten.size(), ohneFenster,
          static_cast<long long>(karte.fenster.size()), qPrintable(karte.fenster.join(QStringLiteral(", "))));
    if (qEnvironmentVariableIsSet("MIXTHERM_SWEEP_VERBOSE"))
        for (const test::Kante& k : karte.kanten)
            qInfo("  %s => %s%s", qPrintable(test::PfadText(k.pfad)),
                  k.ziel.isEmpty() ? "(no window)" : qPrintable(k.ziel),
                  k.notiz.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + k.notiz + QLatin1Char(')')));
}

// Leaves the map in the folder, also when the crawl failed: the sweeps and a look by hand take what it
// found.
bool Lege(const test::Karte& karte, const QString& datei) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    if (ordner.isEmpty()) return true;
    QFile f(ordner + QLatin1Char('/') + datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(test::AlsJson(karte)) > 0;
}

}  // namespace

class ErkundungTest : public QObject {
    Q_OBJECT
  private slots:
    void erkunden_data() {
        QTest::addColumn<int>("start");
        for (Start start : test::GewaehlteStarts())  // MIXTHERM_START=k: the k-th start alone
            QTest::newRow(test::StartName(start)) << static_cast<int>(start);
    }
    // The first pass; without a folder for the maps, the whole crawl.
    void erkunden() {
        QFETCH(int, start);
        const bool abgelegt = qEnvironmentVariableIsSet("MIXTHERM_KARTE");
        const test::Karte karte = abgelegt ? test::ErkundeGrob(static_cast<Start>(start))
                                           : test::Erkunde(static_cast<Start>(start));
        Bericht(karte);
        qInfo("%zu nodes left to the second pass", karte.aufgeschoben.size());
        // What a second pass added to an earlier first pass's map goes with it.
        if (const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE"); !ordner.isEmpty())
            for (const QFileInfo& f :
                 QDir(ordner).entryInfoList({QStringLiteral("karte-%1-*.json").arg(start)}, QDir::Files))
                QFile::remove(f.filePath());
        QVERIFY(Lege(karte, QStringLiteral("karte-%1.json").arg(start)));
        QVERIFY2(karte.notizen.isEmpty(), qPrintable(karte.notizen.join(QLatin1Char('\n'))));
        QVERIFY(!karte.fenster.isEmpty());
    }

    // The second pass, over the part of what the first passes left that MIXTHERM_TEIL names.
    void erweitern() {
        const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
        if (ordner.isEmpty()) QSKIP("the second pass reads the first pass's maps from MIXTHERM_KARTE");
        std::map<Start, test::Karte> grob;
        for (Start start : test::kAlleStarts) {
            std::optional<test::Karte> k = test::GrobeKarte(ordner, start);
            QVERIFY2(k, qPrintable(
                            QStringLiteral("no map of the first pass from %1").arg(test::StartName(start))));
            grob.emplace(start, *k);
        }
        const std::vector<test::Erweiterung> alle = test::Erweiterungen(grob);
        std::map<Start, std::vector<test::Aufschub>> teil;
        for (size_t i = 0; i < alle.size(); ++i)
            if (test::ImTeil(i) &&
                alle[i].aufschub.schluessel.contains(qEnvironmentVariable("MIXTHERM_KNOTEN")))
                teil[alle[i].start].push_back(alle[i].aufschub);
        const QByteArray t = qgetenv("MIXTHERM_TEIL");
        const QString nummer = t.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(t.split('/').front());
        QStringList notizen;
        for (const auto& [start, knoten] : teil) {
            qInfo("%s: %zu of %zu nodes", test::StartName(start), knoten.size(), alle.size());
            const test::Karte karte = test::ErkundeFein(start, grob.at(start), knoten);
            Bericht(karte);
            QVERIFY(Lege(karte, QStringLiteral("karte-%1-%2.json").arg(static_cast<int>(start)).arg(nummer)));
            notizen << karte.notizen;
        }
        QVERIFY2(notizen.isEmpty(), qPrintable(notizen.join(QLatin1Char('\n'))));
    }
};

// On a laptop's screen, 1280 x 800, as the sweeps that go the ways.
static int ErkundungLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ErkundungTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(ErkundungLauf)

#include "Erkundung_uitest.moc"
