// Esc in an open drop-down list or menu closes the list alone, in every window the program opens: the
// window stays, the list's entry as it was (support/ListenEsc.h). The windows come from the crawl
// (support/Erkundung.h): from each start, the main window and every window it found, by the first way
// to it, and once more after every control in it was operated where the crawl went that way (an option
// may show other lists). Nothing here names a window, so a window or list added to the program is
// swept without a new line.
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <set>

#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/ListenEsc.h"
#include "support/Teil.h"
#include "support/UiMain.h"

using namespace mixtherm;
using test::Start;

namespace {

constexpr int kHauptfenster = -1;

}  // namespace

class ListenEscTest : public QObject {
    Q_OBJECT
  private slots:
    void fenster_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kante");
        size_t zeile = 0;
        for (Start start : test::GewaehlteStarts()) {  // MIXTHERM_START=k: the k-th start alone
            const QString s = QString::fromLatin1(test::StartName(start));
            if (test::ImTeil(zeile++))
                QTest::newRow(qPrintable(s + QStringLiteral(": (main window)"))) << static_cast<int>(start) << kHauptfenster;
            const test::Karte& karte = test::KarteVon(start);
            std::set<QString> schon;
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const test::Kante& k = karte.kanten[i];
                if (k.ziel.isEmpty() || k.programmEnde) continue;
                const bool bedient = test::Bedient(k.pfad);
                if (!schon.insert(k.ziel + (bedient ? QStringLiteral("|operated") : QString())).second) continue;
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 => %3").arg(s, test::PfadText(k.pfad), k.ziel)))
                    << static_cast<int>(start) << static_cast<int>(i);
            }
        }
    }

    void fenster() {
        QFETCH(int, start);
        QFETCH(int, kante);
        test::Lauf l(static_cast<Start>(start));
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        const test::Pfad pfad =
            kante == kHauptfenster
                ? test::Pfad{}
                : test::KarteVon(static_cast<Start>(start)).kanten[static_cast<size_t>(kante)].pfad;
        const QString ziel =
            kante == kHauptfenster
                ? QString()
                : test::KarteVon(static_cast<Start>(start)).kanten[static_cast<size_t>(kante)].ziel;
        QStringList fehler;
        bool erreicht = false;
        int listen = 0;
        QString weg;
        test::Gehe(
            l, pfad, ziel,
            [&](QWidget* hier) {
                if (!hier || erreicht) return;
                erreicht = true;
                fehler = test::EscInListen(hier, &listen);
            },
            weg);
        test::PopupsSchliessen();
        test::Aufraeumen();
        if (!erreicht) QSKIP(qPrintable(QStringLiteral("the way cannot be gone now: ") + weg));
        qInfo("  %d lists and menus", listen);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

// On a laptop's screen, 1280 x 800, as the crawl that found the windows.
static int ListenEscLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ListenEscTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(ListenEscLauf)

#include "ListenEsc_uitest.moc"
