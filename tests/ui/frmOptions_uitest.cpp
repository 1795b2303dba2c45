// The options dialog driven through its named controls, opened from the main window's menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTextBrowser>
#include <QtTest>

#include "app/shell/OptionenDialog.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/shell/frmOptions.h"

using namespace mixtherm;

class OptionsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        // The options need a mixture: water and the second substance of the sample database.
        QVERIFY(test::WaehleMischung(*h_, MIXTHERM_APP_DIR "/SAMPLE50.Z07", {0, 1}));
        h_->msg.boxes.clear();
    }
    void cleanup() { h_.reset(); }

    void opensFromTheMenuShowingTheState() {
        S().opt.dTAnzeigeOffset = 273.15;
        S().opt.bKurvenMischen = kTrue;
        S().diag.iPunkteProKurve = 1600;
        frmOptions* f = Open();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("  Options"));
        QVERIFY(f->isModal());
        // The whole dialog lies on the screen (the test screen is smaller than the dialog's design).
        QTRY_VERIFY2(f->screen()->availableGeometry().contains(f->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(f->frameGeometry().x())
                                    .arg(f->frameGeometry().y())
                                    .arg(f->frameGeometry().width())
                                    .arg(f->frameGeometry().height())));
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
        QVERIFY(f);
        QVERIFY(test::Klick(Radio(f, "OptTOut_1")));
        QVERIFY(Radio(f, "OptTOut_1")->font().bold());
        QVERIFY(test::Klick(Radio(f, "optFuUnit_2")));
        QVERIFY(test::Klick(Radio(f, "optKurvenMischen_1")));
        QVERIFY(Radio(f, "optKurvenMischen_1")->styleSheet().contains(QStringLiteral("#ffc0c0")));
        QVERIFY(test::Klick(Radio(f, "optOhnePfad_0")));
        QVERIFY(Radio(f, "optOhnePfad_0")->font().bold());
        // The third separator, "Tab", chosen with the keys.
        QVERIFY(test::Taste(f->findChild<QComboBox*>(QStringLiteral("cmbSepXY")), Qt::Key_Home));
        QVERIFY(test::TasteImFokus(Qt::Key_Down));
        QVERIFY(test::TasteImFokus(Qt::Key_Down));
        QVERIFY(Punkte(f, 2000));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label54"))->text(), QStringLiteral("2000"));
        QVERIFY(test::Klick(f->findChild<QCheckBox*>(QStringLiteral("chkTcrStopOff"))));
        f->move(150, 90);  // dragged, as far as the screen lets it go
        QCoreApplication::processEvents();
        const int links = f->geometry().x();  // the place of its inside is remembered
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
        QCOMPARE(S().win.iOptionsLeft, PixelsToTwips(links));
        QVERIFY(h_->msg.boxes.empty());
    }

    void escapeCancelsButKeepsThePlace() {
        frmOptions* f = Open();
        QVERIFY(f);
        QVERIFY(Punkte(f, 3000));
        f->move(210, 120);
        const int oben = f->geometry().y();
        QPointer<frmOptions> watch(f);
        QVERIFY(test::Taste(f->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::Key_Escape));
        QVERIFY(!h_->main->Form(QStringLiteral("frmOptions")));
        test::Aufraeumen();
        QVERIFY(watch.isNull());
        QCOMPARE(S().diag.iPunkteProKurve, int16_t(1200));
        QCOMPARE(S().win.iOptionsTop, PixelsToTwips(oben));
    }

    void helpLabelSendsF1() {
        frmOptions* f = Open();
        QVERIFY(f);
        QVERIFY(ClickHelp(f));
        // The program folder's help page of the dialog as a whole opens in a help window.
        QVERIFY(h_->msg.boxes.empty());
        auto* hilfe = h_->main->findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
        QVERIFY(hilfe);
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Options"));
        h_->main->Help().CloseAll();
        QVERIFY(Click(f, "cmdClose"));
    }

    // Following a link by keyboard (Tab to the first link, Enter) shows the linked page, and the window's
    // title follows it.
    void helpTitleFollowsALink() {
        frmOptions* f = Open();
        QVERIFY(f);
        QVERIFY(ClickHelp(f));
        auto* hilfe = h_->main->findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe, 10000));
        // The help window comes up active; the keys go to its page.
        QVERIFY(QTest::qWaitForWindowActive(hilfe, 10000));
        QVERIFY(test::TasteImFenster(Qt::Key_Tab));
        QVERIFY(hilfe->textCursor().hasSelection());  // the first link: the contents page
        QVERIFY(test::TasteImFenster(Qt::Key_Return));
        QTRY_VERIFY(hilfe->source().fileName() == QStringLiteral("index.html"));
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Help contents"));
        h_->main->Help().CloseAll();
        QVERIFY(Click(f, "cmdClose"));
    }

  private:
    frmOptions* Open() {
        if (!test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuOptions")))))
            return nullptr;
        auto* f = qobject_cast<frmOptions*>(h_->main->Form(QStringLiteral("frmOptions")));
        if (f) f->activateWindow();
        return f;
    }
    // The point density set with the keys on the slider: End (the most), then a page down per 200.
    [[nodiscard]] static bool Punkte(QWidget* f, int wert) {
        if (!test::Taste(f->findChild<QSlider*>(QStringLiteral("Slider1_Punktdichte")), Qt::Key_End))
            return false;
        for (int v = OptionenAnzeige::kSliderMax; v > wert; v -= OptionenAnzeige::kSliderGross)
            if (!test::TasteImFokus(Qt::Key_PageDown)) return false;
        return true;
    }
    // The help label at the right end of the button row, clicked with the mouse: on a screen narrower
    // than the dialog (the test screen has 800 px) the dialog scrolls it into view first.
    [[nodiscard]] static bool ClickHelp(QWidget* f) {
        auto* hilfe = f->findChild<QLabel*>(QStringLiteral("lblHelp"));
        return hilfe && test::InSicht(hilfe) && test::Klick(hilfe);
    }
    static QRadioButton* Radio(QWidget* f, const char* name) {
        return f->findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    // A button of the dialog, scrolled into view where the screen is too small for the whole dialog.
    [[nodiscard]] static bool Click(QWidget* f, const char* name) {
        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(name));
        return b && test::InSicht(b) && test::Klick(b);
    }

    ProgramState& S() { return h_->s(); }
    std::unique_ptr<test::HauptFenster> h_;
};

MIXTHERM_UITEST_MAIN(OptionsDialogTest)
#include "frmOptions_uitest.moc"
