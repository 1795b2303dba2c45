// The UNIFAC group-table window opened from the main window's Data menu.
#include <QAction>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"
#include "ui/activity/frmUnifInkr.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

// Drives one UNIFAC group-table window through a single test whose steps build on each other. The
// two menu commands share one form, which changes its title and text in place. Closing it writes
// its position into the program state, and the next opening reads it back from there.
class GroupTableTest : public QObject {
    Q_OBJECT
  private slots:
    void oneWindowForBothTablesReopeningWhereItWasClosed() {
        QLocale::setDefault(QLocale::c());
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(QStringLiteral(MIXTHERM_APP_DIR), QString());
        w.resize(900, 700);
        w.show();
        // The stored left edge is 1 before the window first opens, so the value compared after
        // closing must have been written since.
        QCOMPARE(s.win.iUnifInkrLeft, 1);

        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuMUnif")))));
        auto* f = qobject_cast<frmUnifInkr*>(w.Form(QStringLiteral("frmUnifInkr")));
        QVERIFY(f);
        auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Mod-UNIFAC groups"));
        QCOMPARE(frame->width(), TwipsToPixels(2500));
        QVERIFY(f->txtUnifInkr->toPlainText().startsWith(
            QStringLiteral("Modified UNIFAC (Dortmund)\nupdated 2018\n====================\n")));
        // The frame has no close button in its title bar, so the test leaves the window by its own
        // button and by Esc.
        QVERIFY(!(frame->windowFlags() & Qt::WindowCloseButtonHint));
        const QString dir = qEnvironmentVariable("MIXTHERM_SHOTS");
        if (!dir.isEmpty()) w.grab().save(dir + QStringLiteral("/frmUnifInkr.png"));

        // Moved first, so that a table switch that put the window back at its opening place would
        // be noticed.
        frame->move(200, 30);
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QStringLiteral("mnuOUnif")))));
        QCOMPARE(w.Form(QStringLiteral("frmUnifInkr")), f);  // the same window, now the other table
        QCOMPARE(frame->windowTitle(), QStringLiteral("UNIFAC groups"));
        QCOMPARE(frame->pos(), QPoint(200, 30));
        QVERIFY(
            f->txtUnifInkr->toPlainText().startsWith(QStringLiteral("Original UNIFAC\nupdated Nov.2011\n")));

        // The form is unregistered at once but deleted later, so the pending deletions are
        // delivered by hand before the pointer can be null; f and frame dangle from then on.
        QPointer<QMdiSubWindow> watch(frame);
        QVERIFY(test::Klick(f->cmdEsc));
        QVERIFY(!w.Form(QStringLiteral("frmUnifInkr")));
        mixtherm::Anwendung::Aufraeumen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
        // The state keeps twips while move() and pos() use pixels, hence the conversion.
        QCOMPARE(s.win.iUnifInkrLeft, PixelsToTwips(200));
        QCOMPARE(s.win.iUnifInkrTop, PixelsToTwips(30));

        w.ShowMUnifacTable();
        auto* again = qobject_cast<frmUnifInkr*>(w.Form(QStringLiteral("frmUnifInkr")));
        QVERIFY(again);
        QCOMPARE(again->parentWidget()->pos(), QPoint(200, 30));
        // Esc closes it as its button does.
        QVERIFY(test::Taste(again->txtUnifInkr, Qt::Key_Escape));
        QVERIFY(!w.Form(QStringLiteral("frmUnifInkr")));
    }
};

MIXTHERM_UITEST_MAIN(GroupTableTest)
#include "frmUnifInkr_uitest.moc"
