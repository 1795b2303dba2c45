// After a dialog or a tool window closes, the window the user worked in before it is the active one
// again: the window its command was chosen in (the main window for its menus), and in the work area the
// window that was active there. The windows and the ways to them come from the crawl's maps
// (support/Erkundung.h): each window by the first way found to it, in a program of its own, left in turn
// by its cancel button, Esc and its close box (a way it lacks gives way to the next). A window the closed
// one opened in its place, or an opener that closed with it, leaves nothing to look at. Nothing here
// names a window, so a window added to the program is swept without a new line.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <set>

#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;
using test::Start;

namespace {

const test::Weg kWege[] = {test::Weg::Abbrechen, test::Weg::Esc, test::Weg::Schliessfeld};

// Why `oeffner` (with `unter`, the window then active in the work area) is not the active window now, or
// an empty text.
QString NichtAktiv(mdiNUV& haupt, const QPointer<QWidget>& oeffner, const QPointer<QMdiSubWindow>& unter) {
    // As the window system sees it: the window with the keys (a list closed just before may still be
    // named the application's active window on the offscreen platform).
    const QWindow* aktiv = QGuiApplication::focusWindow();
    if (aktiv != oeffner->window()->windowHandle())
        return QStringLiteral("%1 is active, not %2")
            .arg(aktiv ? aktiv->objectName() : QStringLiteral("no window"), test::FensterName(oeffner));
    QMdiSubWindow* jetzt = haupt.mdiArea->activeSubWindow();
    if (unter && unter->isVisible() && jetzt != unter)
        return QStringLiteral("%1 is active in the work area, not %2")
            .arg(jetzt ? test::FensterName(jetzt->widget()) : QStringLiteral("no window"),
                 test::FensterName(unter->widget()));
    return {};
}

}  // namespace

class FensterZurueckTest : public QObject {
    Q_OBJECT
  private slots:
    void fenster_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kante");
        QTest::addColumn<int>("weg");
        std::set<QString> schon;
        size_t zeile = 0;
        for (Start start : test::GewaehlteStarts()) {
            const test::Karte& karte = test::KarteVon(start);
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const test::Kante& k = karte.kanten[i];
                if (k.ziel.isEmpty() || k.programmEnde || k.pfad.empty() ||
                    !schon.insert(test::erkundung::Schluessel(k)).second)
                    continue;
                const size_t nr = zeile++;
                if (!test::ImTeil(nr)) continue;
                const test::Weg weg = kWege[nr % std::size(kWege)];
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 => %3, left by %4")
                                             .arg(QString::fromLatin1(test::StartName(start)),
                                                  test::PfadText(k.pfad), k.ziel, test::WegName(weg))))
                    << static_cast<int>(start) << static_cast<int>(i) << static_cast<int>(weg);
            }
        }
    }

    void fenster() {
        QFETCH(int, start);
        QFETCH(int, kante);
        QFETCH(int, weg);
        const test::Kante& k = test::KarteVon(static_cast<Start>(start)).kanten[static_cast<size_t>(kante)];
        test::Lauf l(static_cast<Start>(start));
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        mdiNUV& haupt = *l.h.main;
        QPointer<QWidget> oeffner;
        QPointer<QMdiSubWindow> unter;  // active in the work area when the window came up
        std::set<QWidget*> vorher;      // the windows up then
        QString warum, fehler;
        bool erreicht = false;
        test::Gehe(
            l, k.pfad, k.ziel,
            [&](QWidget* hier) {
                if (!hier || erreicht) return;
                erreicht = true;
                const QString name = k.pfad.back().fenster;
                if (name.isEmpty()) oeffner = &haupt;
                for (QWidget* o : test::OffeneFenster(haupt))
                    if (!oeffner && o != hier && test::FensterName(o) == name) oeffner = o;
                if (oeffner && oeffner != &haupt)
                    unter = qobject_cast<QMdiSubWindow*>(oeffner->parentWidget());
                // A window of its own opened from the main window's menus: the window active in the work
                // area then is active there again.
                if (hier->isWindow() && name.isEmpty()) unter = haupt.mdiArea->activeSubWindow();
                for (QWidget* o : test::OffeneFenster(haupt)) vorher.insert(o);
                QPointer<QWidget> w(hier);
                bool zu = false;
                for (size_t i = 0; i < std::size(kWege) && !zu; ++i) {
                    QString grund;
                    zu = test::Verlasse(w, kWege[(static_cast<size_t>(weg) + i) % std::size(kWege)], grund) ==
                         test::Ausgang::Verlassen;
                }
                if (!zu) warum = QStringLiteral("skip: no way closes it");
            },
            fehler);
        // What the command that opened it does once it closed is done now; a list the way left open is
        // closed as a user closes it.
        test::Aufraeumen();
        test::PopupsSchliessen();
        if (erreicht && warum.isEmpty()) {
            if (!oeffner || !oeffner->isVisible())
                warum = QStringLiteral("skip: the window it was opened from went with it");
            for (QWidget* o : test::OffeneFenster(haupt))
                if (warum.isEmpty() && !vorher.count(o))
                    warum = QStringLiteral("skip: it opened ") + test::FensterName(o);
        }
        if (erreicht && warum.isEmpty()) {
            (void)QTest::qWaitFor([&] { return !oeffner || NichtAktiv(haupt, oeffner, unter).isEmpty(); },
                                  1000);
            warum = oeffner ? NichtAktiv(haupt, oeffner, unter) : QStringLiteral("skip: the opener closed");
        }
        if (!erreicht) QSKIP(qPrintable(QStringLiteral("the way cannot be gone now: ") + fehler));
        if (warum.startsWith(QLatin1String("skip: "))) QSKIP(qPrintable(warum.mid(6)));
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
    }
};

// On a laptop's screen, 1280 x 800, as the crawl that found the windows.
static int FensterZurueckLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    FensterZurueckTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(FensterZurueckLauf)

#include "FensterZurueck_uitest.moc"
