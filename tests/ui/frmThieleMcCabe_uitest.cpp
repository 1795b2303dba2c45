// The McCabe-Thiele design window driven through its named controls on the offscreen platform.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/DestBinaer.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"
#include "ui/distillation/frmThieleMcCabe.h"

using namespace mixtherm;

class ThieleMcCabeWindowTest : public QObject {
    Q_OBJECT
  private:
    ProgramState s_;
    test::RecordingMessages msg_;
    test::RecordingShell shell_;

    // An ideal binary of relative volatility 2.5 at normal pressure, component 2 the lighter.
    void Binaer() {
        test::IdealBinaer(s_, 2.5);
        s_.dist.bMcCabeBatch = kFalse;
    }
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
    }

    void designByTheControls() {
        Binaer();
        test::DestDiagrammFake diagramm(s_);
        diagramm.OpenDiagram(6);
        frmThieleMcCabe w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QCOMPARE(w.windowTitle(), QStringLiteral("No. of theor.plates (McCabe-Thiele)"));
        auto* rr = Control<QLineEdit>(w, "txtX_3");
        QCOMPARE(rr->text(), QStringLiteral(" 1E+10"));
        QVERIFY(!Control<QPushButton>(w, "cmdProtokoll")->isEnabled());
        QVERIFY(Control<QRadioButton>(w, "OptKontDest_0")->isChecked());
        QVERIFY(!Control<QCheckBox>(w, "chkHLV")->isEnabled());

        // Typed: the comma becomes a point, letters are swallowed; nothing is taken or cut while typing.
        rr->selectAll();
        QTest::keyClicks(rr, QStringLiteral("1,2x39"));
        QCOMPARE(rr->text(), QStringLiteral("1.239"));
        QCOMPARE(s_.dist.fRuecklauf, 1e10f);

        // Taken, the ratio keeps two decimals.
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
        QVERIFY2(msg_.boxes.empty(), msg_.boxes.empty() ? "" : msg_.boxes.back().text.c_str());
        QCOMPARE(rr->text(), QStringLiteral(" 1.23"));
        QCOMPARE(s_.dist.fRuecklauf, 1.23f);
        QCOMPARE(Control<QLabel>(w, "lblX_5")->text(), QStringLiteral(" 1.1"));
        QVERIFY(Control<QLabel>(w, "lblX_8")->text().endsWith(QStringLiteral(" theor. plates (UC)")));
        QVERIFY(Control<QLabel>(w, "lblX_9")->text().endsWith(QStringLiteral(" theor. plates (LC)")));
        QVERIFY(Control<QLabel>(w, "lblX_12")->text().endsWith(QStringLiteral(" K")));
        QVERIFY(Control<QLabel>(w, "lblX_7")->text().startsWith(QStringLiteral("(2) = 0.0")));
        QVERIFY(Control<QPushButton>(w, "cmdProtokoll")->isEnabled());
        QVERIFY(!s_.dist.aMcCabeSerien[28].aPunkte.empty());
        w.grab().save(QStringLiteral(MIXTHERM_APP_DIR "/../frmThieleMcCabe_continuous.png"));

        // Batch operation hides the feed and offers the curved line.
        // A radio button reacts on its indicator and text only, not on the free rest of its width.
        QTest::mouseClick(Control<QRadioButton>(w, "OptKontDest_1"), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(!Control<QLineEdit>(w, "txtX_1")->isVisible());
        QVERIFY(Control<QLabel>(w, "lblX_15")->isVisible());
        QVERIFY(Control<QCheckBox>(w, "chkHLV")->isEnabled());
        QCOMPARE(Control<QLabel>(w, "lblX_8")->text(), QStringLiteral("0 theor. plates"));
        // The switch leaves the box as it was: unchecked, the design below uses the straight line.
        QVERIFY(!Control<QCheckBox>(w, "chkHLV")->isChecked());
        rr->selectAll();
        QTest::keyClicks(rr, QStringLiteral("20"));
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
        QVERIFY2(msg_.boxes.empty(), msg_.boxes.empty() ? "" : msg_.boxes.back().text.c_str());
        QVERIFY(!s_.dist.aMcCabeSerien[27].aPunkte.empty());
        QCOMPARE(s_.dist.bMitHLV, kFalse);
        QVERIFY(!s_.dist.aMcCabeSerien[30].aPunkte.empty());
        w.grab().save(QStringLiteral(MIXTHERM_APP_DIR "/../frmThieleMcCabe_batch.png"));

        // A bottom above the top is refused with the box, the inputs stay.
        auto* sumpf = Control<QLineEdit>(w, "txtX_2");
        sumpf->selectAll();
        QTest::keyClicks(sumpf, QStringLiteral("0.97"));
        QTest::mouseClick(Control<QPushButton>(w, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(msg_.boxes.size(), size_t{1});
        QCOMPARE(msg_.boxes[0].title, std::string("Execution not possible"));
        QCOMPARE(sumpf->text(), QStringLiteral("0.97"));

        // "Close <ESC>" closes the window and its diagram. (The mode goes back with the record of the state
        // the main window gives the window: DestModus_uitest.)
        QTest::mouseClick(Control<QPushButton>(w, "cmdClose"), Qt::LeftButton);
        QVERIFY(!diagramm.IsLoaded());
        QVERIFY(!w.isVisible());
    }

    // A box the design cannot start from is refused at "Calculate and Draw", never while typing: the
    // window stays with every box as typed, the box at fault has the focus with its text selected, and
    // the message names it.
    void aRefusedBoxIsNamedAndFocused() {
        Binaer();
        test::DestDiagrammFake diagramm(s_);
        diagramm.OpenDiagram(6);
        frmThieleMcCabe w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        const struct {
            int box;
            const char* text;
            std::string meldung;  // its beginning
        } faelle[] = {
            {0, "1.2", "Top: 1.2 is out of range: greater than 0 and less than 1 is expected"},
            {1, "0", "Feed: 0 is out of range: greater than 0 and less than 1 is expected"},
            {2, "1e39", "Bottom: 1E+39 is too large for a single-precision number"},
            {3, "0", "reflux ratio RR: 0 is out of range: greater than 0 is expected"},
            {3, "1e39", "reflux ratio RR: 1E+39 is too large for a single-precision number"},
            {3, "", "reflux ratio RR is empty: a number is expected"},
        };
        for (const auto& f : faelle) {
            const QString wer = QString::fromLatin1(f.text);
            auto* box = Control<QLineEdit>(w, QStringLiteral("txtX_%1").arg(f.box).toLatin1().constData());
            const QString vorher = box->text();
            msg_.boxes.clear();
            QVERIFY(test::TippeIn(box, wer));
            if (wer.isEmpty()) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QCoreApplication::processEvents();
            QVERIFY2(msg_.boxes.empty(), qPrintable(wer));  // nothing said while typing
            QCOMPARE(box->text(), wer);                     // and no key undone
            QVERIFY(test::Klick(Control<QPushButton>(w, "cmdCalc")));
            QVERIFY2(msg_.boxes.size() == 1, qPrintable(wer));
            QVERIFY2(msg_.boxes[0].text.rfind(f.meldung, 0) == 0, msg_.boxes[0].text.c_str());
            QVERIFY(w.isVisible());
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->text().trimmed(), wer);
            QCOMPARE(box->selectedText(), box->text());
            QVERIFY(test::TippeIn(box, vorher.trimmed()));
        }
    }

    // Results belong to the inputs they were calculated for: another input clears them at once, a refused
    // calculation shows none, and "Record results" waits for the next calculation that passes.
    void resultsOfOtherInputsAreNeitherShownNorRecorded() {
        Binaer();
        msg_.boxes.clear();
        test::DestDiagrammFake diagramm(s_);
        diagramm.OpenDiagram(6);
        frmThieleMcCabe w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* rr = Control<QLineEdit>(w, "txtX_3");
        auto* rechnen = Control<QPushButton>(w, "cmdCalc");
        auto* aufzeichnen = Control<QPushButton>(w, "cmdProtokoll");
        auto ergebnisGezeigt = [&] {
            return !Control<QLabel>(w, "lblX_12")->text().isEmpty() &&
                   !Control<QLabel>(w, "lblX_7")->text().isEmpty() &&
                   !Control<QLabel>(w, "lblX_8")->text().startsWith(QStringLiteral("0 "));
        };
        auto ergebnisLeer = [&] {
            return Control<QLabel>(w, "lblX_12")->text().isEmpty() &&
                   Control<QLabel>(w, "lblX_13")->text().isEmpty() &&
                   Control<QLabel>(w, "lblX_7")->text().isEmpty() &&
                   Control<QLabel>(w, "lblX_8")->text() == QStringLiteral("0 theor. plates (UC)") &&
                   !aufzeichnen->isEnabled();
        };
        // Typed without a calculation, then refused by the calculation (below the minimum 1.1).
        for (const bool rechnet : {false, true}) {
            QVERIFY(test::TippeIn(rr, QStringLiteral("2")));
            QVERIFY(test::Klick(rechnen));
            QVERIFY2(msg_.boxes.empty(), msg_.boxes.empty() ? "" : msg_.boxes.back().text.c_str());
            QVERIFY(ergebnisGezeigt());
            QVERIFY(aufzeichnen->isEnabled());
            QVERIFY(test::TippeIn(rr, QStringLiteral("1")));
            if (rechnet) {
                QVERIFY(test::Klick(rechnen));
                QCOMPARE(msg_.boxes.size(), size_t{1});
                QCOMPARE(msg_.boxes[0].text,
                         std::string("The entered reflux ratio RR must be greater than the minimum RR!"));
                msg_.boxes.clear();
            }
            QVERIFY(ergebnisLeer());
        }
        // The same inputs again give the results again, and with them the record.
        QVERIFY(test::TippeIn(rr, QStringLiteral("2")));
        QVERIFY(test::Klick(rechnen));
        QVERIFY(ergebnisGezeigt());
        QVERIFY(aufzeichnen->isEnabled());
    }

    void enterMovesToTheNextVisibleBox() {
        Binaer();
        test::DestDiagrammFake diagramm(s_);
        frmThieleMcCabe w(s_, diagramm);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        w.activateWindow();
        auto* top = Control<QLineEdit>(w, "txtX_0");
        top->setFocus();
        QTest::keyClick(top, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(w, "txtX_1"));
        QCOMPARE(top->text(), QStringLiteral("0.95"));
    }
};

MIXTHERM_UITEST_MAIN(ThieleMcCabeWindowTest)
#include "frmThieleMcCabe_uitest.moc"
