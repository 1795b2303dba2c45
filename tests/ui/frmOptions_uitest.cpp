// The options dialog driven through its named controls, opened from the main window's menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>

#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "ui/shell/frmOptions.h"
#include "support/UiMain.h"

using namespace mixtherm;

class OptionsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        S().ui.shell->SetEnabled("mnuOptions", true);
    }
    void cleanup() { h_.reset(); }

    void opensFromTheMenuShowingTheState() {
        S().opt.dTAnzeigeOffset = 273.15;
        S().opt.bKurvenMischen = kTrue;
        S().diag.iPunkteProKurve = 1600;
        frmOptions* f = Open();
        QCOMPARE(f->windowTitle(), QStringLiteral("  Options"));
        QVERIFY(f->isModal());
        QVERIFY(Radio(f, "OptTOut_1")->isChecked());
        QVERIFY(Radio(f, "OptTOut_1")->font().bold());
        QVERIFY(!Radio(f, "OptTOut_0")->font().bold());
        QVERIFY(Radio(f, "optKurvenMischen_1")->styleSheet().contains(QStringLiteral("#ffc0c0")));
        QCOMPARE(f->findChild<QSlider*>(QStringLiteral("Slider1_Punktdichte"))->value(), 1600);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label54"))->text(), QStringLiteral("1600"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblSlideMax"))->text(), QStringLiteral("4000"));
        QCOMPARE(Radio(f, "optMUFile_0")->text(), QStringLiteral("MODUNIFPLUS_2018.PAR"));
        QVERIFY(Radio(f, "optMUFile_0")->isChecked());
        QVERIFY(Radio(f, "optMUFile_0")->isVisible());
        QVERIFY(!Radio(f, "optMUFile_1")->isVisible());
        QVERIFY(!f->findChild<QLabel*>(QStringLiteral("Label3"))->isVisible());
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("fraPunktSortierung"))->isVisible());
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("fra3DGraph"))->isVisible());
        QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("cmbSep"))->count(), 3);
        QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("cmbSep"))->itemText(2), QStringLiteral("Tab"));
        test::Foto(f, QStringLiteral("frmOptions"));
        QVERIFY(Click(f, "cmdClose"));
    }

    void okStoresTheChoices() {
        frmOptions* f = Open();
        Radio(f, "OptTOut_1")->click();
        QVERIFY(Radio(f, "OptTOut_1")->font().bold());
        Radio(f, "optFuUnit_2")->click();
        Radio(f, "optKurvenMischen_1")->click();
        QVERIFY(Radio(f, "optKurvenMischen_1")->styleSheet().contains(QStringLiteral("#ffc0c0")));
        Radio(f, "optOhnePfad_0")->click();
        QVERIFY(Radio(f, "optOhnePfad_0")->font().bold());
        auto* combo = f->findChild<QComboBox*>(QStringLiteral("cmbSepXY"));
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        f->findChild<QSlider*>(QStringLiteral("Slider1_Punktdichte"))->setValue(2000);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label54"))->text(), QStringLiteral("2000"));
        f->findChild<QCheckBox*>(QStringLiteral("chkTcrStopOff"))->setChecked(true);
        f->move(150, 90);
        QPointer<frmOptions> watch(f);
        QVERIFY(Click(f, "cmdOK"));
        QVERIFY(!h_->main->Form(QStringLiteral("frmOptions")));
        test::Aufraeumen();
        QVERIFY(watch.isNull());
        QCOMPARE(S().opt.dTAnzeigeOffset, 273.15);
        QCOMPARE(S().opt.iFuEinheit, int16_t(2));
        QCOMPARE(S().opt.bKurvenMischen, kTrue);
        QCOMPARE(S().proj.iOhnePfad, int16_t(0));
        QCOMPARE(QString::fromStdString(S().opt.sXYTrenner), QStringLiteral("\t"));
        QCOMPARE(S().diag.iPunkteProKurve, int16_t(2000));
        QCOMPARE(S().opt.bTcrStopAus, kTrue);
        QCOMPARE(S().win.iOptionsLeft, PixelsToTwips(150));
        QVERIFY(h_->msg.boxes.empty());
    }

    void escapeCancelsButKeepsThePlace() {
        frmOptions* f = Open();
        f->findChild<QSlider*>(QStringLiteral("Slider1_Punktdichte"))->setValue(3000);
        f->move(210, 120);
        QPointer<frmOptions> watch(f);
        QVERIFY(test::Taste(f->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::Key_Escape));
        QVERIFY(!h_->main->Form(QStringLiteral("frmOptions")));
        test::Aufraeumen();
        QVERIFY(watch.isNull());
        QCOMPARE(S().diag.iPunkteProKurve, int16_t(1200));
        QCOMPARE(S().win.iOptionsTop, PixelsToTwips(120));
    }

    void helpLabelSendsF1() {
        frmOptions* f = Open();
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("lblHelp")), Qt::LeftButton);
        // The program folder's help page of the dialog opens in a help window.
        QVERIFY(h_->msg.boxes.empty());
        auto* hilfe = h_->main->findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
        QVERIFY(hilfe);
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Separators of result logs and X-Y files"));
        h_->main->Help().CloseAll();
        QVERIFY(Click(f, "cmdClose"));
    }

    // Following a link by keyboard (Tab to the first link, Enter) shows the linked page, and the window's
    // title follows it.
    void helpTitleFollowsALink() {
        frmOptions* f = Open();
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("lblHelp")), Qt::LeftButton);
        auto* hilfe = h_->main->findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        hilfe->activateWindow();
        hilfe->setFocus();
        QTest::keyClick(hilfe, Qt::Key_Tab);
        QVERIFY(hilfe->textCursor().hasSelection());  // the first link: the contents page
        QTest::keyClick(hilfe, Qt::Key_Return);
        QTRY_VERIFY(hilfe->source().fileName() == QStringLiteral("index.html"));
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Help contents"));
        h_->main->Help().CloseAll();
        QVERIFY(Click(f, "cmdClose"));
    }

  private:
    frmOptions* Open() {
        if (!test::Menue(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuOptions"))))) return nullptr;
        auto* f = qobject_cast<frmOptions*>(h_->main->Form(QStringLiteral("frmOptions")));
        if (f) f->activateWindow();
        return f;
    }
    static QRadioButton* Radio(QWidget* f, const char* name) {
        return f->findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    [[nodiscard]] static bool Click(QWidget* f, const char* name) {
        return test::Klick(f->findChild<QPushButton*>(QString::fromLatin1(name)));
    }

    ProgramState& S() { return h_->s(); }
    std::unique_ptr<test::HauptFenster> h_;
};

MIXTHERM_UITEST_MAIN(OptionsDialogTest)
#include "frmOptions_uitest.moc"
