// The crawl over the windows (support/Erkundung.h) from each start, its map left for the sweeps that go
// its ways: in the folder MIXTHERM_KARTE names, one file per start. MIXTHERM_START=k crawls the k-th
// start alone (ctest runs the starts side by side, before the sweeps). The crawl fails where it cannot go
// a way again that it found (the program answered one command two ways), and names what it found.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/UiMain.h"

using namespace mixtherm;
using test::Start;

class ErkundungTest : public QObject {
    Q_OBJECT
  private slots:
    void erkunden_data() {
        QTest::addColumn<int>("start");
        for (Start start : test::GewaehlteStarts())  // MIXTHERM_START=k: the k-th start alone
            QTest::newRow(test::StartName(start)) << static_cast<int>(start);
    }
    void erkunden() {
        QFETCH(int, start);
        const test::Karte karte = test::Erkunde(static_cast<Start>(start));
        size_t ohneFenster = 0;
        for (const test::Kante& k : karte.kanten) ohneFenster += k.ziel.isEmpty() ? 1 : 0;
        qInfo("%zu ways (%zu of them open no window), %lld windows: %s", karte.kanten.size(), ohneFenster,
              static_cast<long long>(karte.fenster.size()), qPrintable(karte.fenster.join(QStringLiteral(", "))));
        if (qEnvironmentVariableIsSet("MIXTHERM_SWEEP_VERBOSE"))
            for (const test::Kante& k : karte.kanten)
                qInfo("  %s => %s%s", qPrintable(test::PfadText(k.pfad)),
                      k.ziel.isEmpty() ? "(no window)" : qPrintable(k.ziel),
                      k.notiz.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + k.notiz + QLatin1Char(')')));
        // The map is left also when the crawl failed: the sweeps and a look by hand take what it found.
        const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
        if (!ordner.isEmpty()) {
            QFile f(ordner + QStringLiteral("/karte-%1.json").arg(start));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write(test::AlsJson(karte)) > 0);
        }
        QVERIFY2(karte.notizen.isEmpty(), qPrintable(karte.notizen.join(QLatin1Char('\n'))));
        QVERIFY(!karte.fenster.isEmpty());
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
