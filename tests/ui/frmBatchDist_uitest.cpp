// The batch-distillation window and the distillation log window driven through their named controls.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/QtServices.h"
#include "support/ActivityMix.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"
#include "ui/distillation/frmBatchDist.h"
#include "ui/distillation/frmDistProtokoll.h"

using namespace mixtherm;

class BatchWindowTest : public QObject {
    Q_OBJECT
  private:
    ProgramState s_;
    test::RecordingMessages msg_;
    test::RecordingShell shell_;
    QTemporaryDir dir_;

    template <typename T>
    static T* Control(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("control %s missing", name);
        return c;
    }

  private slots:
    void initTestCase() {
        s_.ui.msg = &msg_;
        s_.ui.shell = &shell_;
        s_.app.sAppPfad = dir_.path().toStdString();
        test::Mischung(s_, 3);
        s_.diag.dSystemP = 101.325;
    }

    void refusalsAndTheLog() {
        test::DestDiagrammFake diagramm(s_);
        frmBatchDist w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QCOMPARE(Control<QLineEdit>(w, "txtKol_0")->text(), QStringLiteral("25"));
        QCOMPARE(Control<QLineEdit>(w, "txtNStep")->text(), QStringLiteral("600"));
        QVERIFY(!Control<QGroupBox>(w, "fraBatchGraph")->isVisible());
        QVERIFY(!Control<QPushButton>(w, "cmdProtokoll")->isEnabled());
        w.grab().save(QStringLiteral(MIXTHERM_APP_DIR "/../frmBatchDist.png"));

        // Without the simulator in the program folder the run says so and does nothing else.
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(msg_.boxes.size(), size_t{1});
        QCOMPARE(msg_.boxes[0].text, std::string("... module DOZEZADO.EXE not found "));

        // Enter in the residual-content box goes back to the plates.
        w.activateWindow();
        auto* rest = Control<QLineEdit>(w, "txtKol_4");
        rest->setFocus();
        QTest::keyClick(rest, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(w, "txtKol_0"));

        // A run of the simulator, and the log window of this window with its row: recorded once.
        QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                            dir_.filePath(QStringLiteral("DOZEZADO.EXE"))));
        const auto aufraeumen =
            qScopeGuard([&] { QFile::remove(dir_.filePath(QStringLiteral("DOZEZADO.EXE"))); });
        s_.res.aN0[1] = 0.2f, s_.res.aN0[2] = 0.3f, s_.res.aN0[3] = 0.5f;
        msg_.boxes.clear();
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
        QVERIFY2(msg_.boxes.empty(), msg_.boxes.empty() ? "" : msg_.boxes.back().text.c_str());
        auto* aufzeichnen = Control<QPushButton>(w, "cmdProtokoll");
        QVERIFY(aufzeichnen->isEnabled());
        QTest::mouseClick(aufzeichnen, Qt::LeftButton);
        QVERIFY(!aufzeichnen->isEnabled());
        s_.calc.sProtDatei = "LOGTEST.CSV";
        shell_.loaded = {"frmBatchDist", "frmCalcInput"};
        auto* log = new frmDistProtokoll(s_, &w);
        log->setAttribute(Qt::WA_DeleteOnClose);
        log->show();
        QVERIFY(!Control<QPushButton>(*log, "cmdOpenNew")->isEnabled());
        QTest::mouseClick(Control<QPushButton>(*log, "cmdProtokoll"), Qt::LeftButton);
        QVERIFY(Control<QPushButton>(*log, "cmdOpenNew")->isEnabled());
        QCOMPARE(s_.calc.nProtZeilen, 1);
        QVERIFY(msg_.boxes.empty());
        QTest::mouseClick(Control<QPushButton>(*log, "cmdProtokoll"), Qt::LeftButton);
        QCOMPARE(s_.calc.nProtZeilen, 1);
        QCOMPARE(msg_.boxes.size(), size_t{1});
        QCOMPARE(msg_.boxes[0].text,
                 std::string("This result is recorded already: calculate again to record a new row."));
        log->grab().save(QStringLiteral(MIXTHERM_APP_DIR "/../frmDistProtokoll.png"));
        QTest::mouseClick(Control<QPushButton>(*log, "cmdClose"), Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("#row\tRR\t NTP\tn(1),SP")));
        QVERIFY(QFile::exists(dir_.path() + QStringLiteral("/LOGTEST.CSV")));
        QVERIFY(Control<QPushButton>(w, "cmdProtokoll")->isEnabled());
        // The close box closes the still-pot input with the window, as its button does. (The mode's flag
        // goes back with the record of the state the main window gives the window: DestModus_uitest.)
        QVERIFY(test::Schliessfeld(static_cast<QWidget*>(&w)));
        QVERIFY(!w.isVisible());
        QCOMPARE(shell_.loaded.count("frmCalcInput"), size_t{0});
    }

    // A simulator that cannot compute the column says why, and the window shows that reason instead of
    // a result; the results of the run stay hidden.
    void aFailedSimulatorsReasonIsShown() {
        QFile::remove(dir_.filePath(QStringLiteral("DOZEZADO.EXE")));
        QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                            dir_.filePath(QStringLiteral("DOZEZADO.EXE"))));
        QFile cfg(dir_.filePath(QStringLiteral("STANDIN.CFG")));
        // The other tests run without a simulator in the folder.
        const auto aufraeumen = qScopeGuard([&] {
            QFile::remove(dir_.filePath(QStringLiteral("DOZEZADO.EXE")));
            cfg.remove();
        });
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("fail");
        cfg.close();
        s_.res.aN0[1] = 0.2f, s_.res.aN0[2] = 0.3f, s_.res.aN0[3] = 0.5f;
        msg_.boxes.clear();
        test::DestDiagrammFake diagramm(s_);
        frmBatchDist w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* start = Control<QPushButton>(w, "cmdCalc");
        QVERIFY(start->isVisible() && start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(msg_.boxes.size(), size_t{1});
        QCOMPARE(msg_.boxes[0].title, std::string("Message from DOZEZADO.EXE"));
        QCOMPARE(msg_.boxes[0].text,
                 std::string("No result was obtained\r\n\r\nstand-in failing on purpose at step 3"));
        QVERIFY(!Control<QGroupBox>(w, "fraBatchGraph")->isVisible());
        w.close();
    }

    // A box the run cannot start from is refused when the run is asked for, never while typing: the
    // window stays, the box's tab comes to the front and the box has the focus with its text selected;
    // the message names it.
    void aRefusedBoxIsShownWithItsName() {
        QFile::remove(dir_.filePath(QStringLiteral("DOZEZADO.EXE")));
        QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                            dir_.filePath(QStringLiteral("DOZEZADO.EXE"))));
        const auto aufraeumen =
            qScopeGuard([&] { QFile::remove(dir_.filePath(QStringLiteral("DOZEZADO.EXE"))); });
        s_.res.aN0[1] = 0.2f, s_.res.aN0[2] = 0.3f, s_.res.aN0[3] = 0.5f;
        test::DestDiagrammFake diagramm(s_);
        frmBatchDist w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        auto* tabs = Control<QTabWidget>(w, "SSTab1");
        const struct {
            int tab;
            const char* box;
            const char* text;
            std::string meldung;  // its beginning
        } faelle[] = {
            {0, "txtKol_0", "0",
             "theoretical number of plates (1 ... 100): 0 is out of range: from 1 to 100 is expected"},
            {0, "txtKol_2", "0", "Reflux ratio RR: 0 is out of range: greater than 0 is expected"},
            {0, "txtKol_2", "1e39", "Reflux ratio RR: 1E+39 is too large for a single-precision"},
            {0, "txtKol_4", "100",
             "in the stillpot remain / %: 100 is out of range: from 1 to 99 is expected"},
            {0, "txtKol_1", "1e39",
             "pressure drop per plate / kPa: 1E+39 is too large for a single-precision"},
            {2, "txtCalcPar_1", "", "accuracy epsilon is empty: a number is expected"},
        };
        for (const auto& f : faelle) {
            const QString wer = QString::fromLatin1(f.text);
            auto* box = Control<QLineEdit>(w, f.box);
            const QString vorher = box->text();
            QVERIFY(test::Klick(tabs->tabBar(), tabs->tabBar()->tabRect(f.tab).center()));
            QVERIFY(test::TippeIn(box, wer));
            if (wer.isEmpty()) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QVERIFY(test::Klick(tabs->tabBar(), tabs->tabBar()->tabRect(1).center()));
            QCoreApplication::processEvents();
            msg_.boxes.clear();
            QVERIFY(test::Klick(Control<QPushButton>(w, "cmdCalc")));
            QVERIFY2(msg_.boxes.size() == 1, f.box);
            QVERIFY2(msg_.boxes[0].text.rfind(f.meldung, 0) == 0, msg_.boxes[0].text.c_str());
            QVERIFY(w.isVisible());
            QCOMPARE(tabs->currentIndex(), f.tab);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->text(), wer);
            QCOMPARE(box->selectedText(), wer);
            QVERIFY(test::TippeIn(box, vorher));
        }
        w.close();
    }

    // The window stays on top of the others: its boxes open over it, not behind it.
    void boxesOpenOverTheWindow() {
        QtMessages boxen;  // the program's boxes, here without a main window to open over
        s_.ui.msg = &boxen;
        test::DestDiagrammFake diagramm(s_);
        frmBatchDist w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QWidget* eigner = nullptr;
        QString text;
        QTimer t;
        t.setInterval(20);
        connect(&t, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                eigner = box->parentWidget();
                text = box->text();
                box->accept();
            }
        });
        t.start();
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);  // no simulator: a box
        t.stop();
        s_.ui.msg = &msg_;
        QCOMPARE(text, QStringLiteral("... module DOZEZADO.EXE not found "));
        QCOMPARE(eigner, static_cast<QWidget*>(&w));
        w.close();
    }
};

MIXTHERM_UITEST_MAIN(BatchWindowTest)
#include "frmBatchDist_uitest.moc"
