// The batch window and the still-pot window that opens with it, on a 1024 x 768 screen at a display
// scale of 100 %: the batch window, which stays on top, leaves the still-pot window in view. Run as it
// is, the test sets up the offscreen platform with that screen.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "support/BatchMischung.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/KleinerSchirm.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

class BatchStartlageTest : public QObject {
    Q_OBJECT
  private slots:
    void theStillPotWindowStaysInView() {
        test::HauptFenster h;
        test::BatchMischung(h.s());
        h.main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
        QWidget* batch = test::BatchAusDemMenue(h);
        QWidget* blase = h.main->Form(QStringLiteral("frmCalcInput"));
        QVERIFY(batch && batch->isVisible());
        QVERIFY(blase && blase->isVisible());
        QWidget* rahmen = blase->parentWidget();
        QVERIFY(qobject_cast<QMdiSubWindow*>(rahmen));
        const QRect schirm = batch->screen()->availableGeometry();
        auto lage = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // The window manager places it a moment after it was shown: as long as that takes.
        const QRect unten(rahmen->mapToGlobal(QPoint(0, 0)), rahmen->size());
        QTRY_VERIFY2_WITH_TIMEOUT(!batch->frameGeometry().intersects(unten) &&
                                      schirm.contains(batch->frameGeometry()),
                                  qPrintable(lage(batch->frameGeometry()) + QStringLiteral(" over ") + lage(unten) +
                                             QStringLiteral(" or off ") + lage(schirm)),
                                  10000);
    }
};

static int BatchStartlageLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1024, 768);
    QApplication app(argc, argv);
    BatchStartlageTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(BatchStartlageLauf)

#include "BatchStartlage_uitest.moc"
