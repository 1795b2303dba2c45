// The fitting window driven through its named controls on the offscreen platform, opened by the main
// window's fitting command, with the stand-in fitting program in a program folder of its own.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/expdata/frmFitting.h"

using namespace mixtherm;

namespace {
using test::Ctl;
}  // namespace

// The run's dialog as a user meets it: each time it comes up it is counted, and with `abbrechen` its
// "Cancel" is clicked as soon as the program lets events through, as a user clicks it.
class LaufDialog : public QObject {
  public:
    LaufDialog() { qApp->installEventFilter(this); }
    ~LaufDialog() override { qApp->removeEventFilter(this); }
    LaufDialog(const LaufDialog&) = delete;
    LaufDialog& operator=(const LaufDialog&) = delete;
    int gezeigt = 0;
    bool modal = true;  // each time it came up: nothing else of the program takes input during a run
    bool abbrechen = false, abgebrochen = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || o->objectName() != QLatin1String("dlgFitLauf")) return false;
        auto* d = static_cast<QWidget*>(o);
        ++gezeigt;
        modal = modal && d->isModal();
        if (abbrechen)
            QTimer::singleShot(0, d, [this, d] {
                abgebrochen = test::Klick(d->findChild<QPushButton*>(QStringLiteral("cmdAbbrechen")));
            });
        return false;
    }
};

class FittingWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        ProgramState& s = h_->s();
        test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
        s.lage.bOmegaOK = kTrue;
        s.mix.bKritOK = kTrue;
        s.exp.aExpPunkte.assign(4, ExpPunktRec{});
        for (int k = 1; k <= 3; ++k) {
            s.exp.aExpPunkte[static_cast<size_t>(k)].T = 328.15;
            s.exp.aExpPunkte[static_cast<size_t>(k)].p = 60 + 10 * k;
            s.exp.aExpPunkte[static_cast<size_t>(k)].xL2 = 0.25 * k;
            s.exp.aExpPunkte[static_cast<size_t>(k)].xV2 = 0.25 * k;
        }
        s.exp.nExpPunkte = 3;
        s.app.sAppPfad = dir_.path().toStdString();
    }
    void cleanup() { h_.reset(); }

    void opensWithTheModelLayoutAndFollowsTheOptions() {
        QWidget* f = Oeffnen();
        QCOMPARE(f->windowTitle(), QStringLiteral("Fitting of model parameters"));
        QVERIFY(Ctl<QRadioButton>(f, "OptFitModel_1")->isChecked());  // NRTL
        QCOMPARE(Ctl<QLabel>(f, "ra5")->text(), QStringLiteral("alpha (1 - 2)"));
        QCOMPARE(Ctl<QLineEdit>(f, "parFit_6")->text(), QStringLiteral(" 0.3"));
        QVERIFY(Ctl<QCheckBox>(f, "chkPar_6")->isChecked());
        QVERIFY(!Ctl<QLineEdit>(f, "parFit_9")->isVisibleTo(f));
        QVERIFY(!Ctl<QWidget>(f, "Frame3")->isVisibleTo(f));
        QCOMPARE(Ctl<QLabel>(f, "Label3")->text(),
                 QStringLiteral("Raoult's concept (activity coefficients)  "));
        QCOMPARE(Ctl<QComboBox>(f, "DampfKombi")->currentText(), QStringLiteral("ideal gas phase"));
        QVERIFY(!Ctl<QPushButton>(f, "cmdWeiter")->isEnabled());
        // The program starts without temperature dependence: only the a rows.
        QVERIFY(Ctl<QRadioButton>(f, "optSimple_1")->isChecked());
        QVERIFY(!Ctl<QLineEdit>(f, "parFit_1")->isVisibleTo(f));
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_0")));
        QVERIFY(Ctl<QLineEdit>(f, "parFit_1")->isVisibleTo(f));
        QCOMPARE(Ctl<QLabel>(f, "lblT_5")->text(), QStringLiteral("b ="));
        test::Foto(f->parentWidget(), QStringLiteral("frmFitting_NRTL"));

        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_3")));  // Redlich-Kister
        QCOMPARE(h_->s().model.iGEModell, int16_t{4});
        QCOMPARE(Ctl<QLabel>(f, "ra6")->text(), QStringLiteral("D(1 - 2)"));
        QVERIFY(Ctl<QLineEdit>(f, "parFit_11")->isVisibleTo(f));
        QCOMPARE(Ctl<QLineEdit>(f, "txtLim_0")->text(), QStringLiteral("-1000"));
        QCOMPARE(Ctl<QLabel>(f, "lblUnit")->text(), QStringLiteral("dimensionless"));
        test::Foto(f->parentWidget(), QStringLiteral("frmFitting_RK"));

        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_1")));  // no temperature dependence
        QVERIFY(Ctl<QLineEdit>(f, "parFit_9")->isVisibleTo(f));
        QVERIFY(!Ctl<QLineEdit>(f, "parFit_10")->isVisibleTo(f));
        QVERIFY(!Ctl<QLabel>(f, "lblT_4")->isVisibleTo(f));
        QVERIFY(!Ctl<QLabel>(f, "text5")->isVisibleTo(f));

        // The limit boxes take only what can form a number.
        QLineEdit* lim = Ctl<QLineEdit>(f, "txtLim_1");
        QVERIFY(test::TippeIn(lim, QStringLiteral("1x,5")));
        QCOMPARE(lim->text(), QStringLiteral("1.5"));

        h_->s().lage.bOmegaOK = kFalse;
        QComboBox* dampf = Ctl<QComboBox>(f, "DampfKombi");
        QVERIFY(test::Waehle(dampf, 2));
        QCOMPARE(h_->s().model.iDampfKorrektur, int16_t{0});
        QCOMPARE(h_->msg.boxes.back().text,
                 std::string(
                     "Not all acentric factors are available\r\nonly ideal gas phase calculation possible"));
    }

    // Start values and limits typed stay with the rows they were typed into: the temperature dependence
    // shows more or fewer of the same rows and keeps them; another model's rows replace them only on
    // the user's Yes (a box titled "WARNING"), No keeping the model too.
    void typedStartValuesAreKeptOrAskedAbout() {
        QWidget* f = Oeffnen();  // NRTL
        QLineEdit* start = Ctl<QLineEdit>(f, "parFit_0");
        QLineEdit* grenze = Ctl<QLineEdit>(f, "txtLim_1");
        QVERIFY(test::TippeIn(start, QStringLiteral("123")));
        QVERIFY(test::TippeIn(grenze, QStringLiteral("900")));
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_0")));
        QVERIFY(Ctl<QLineEdit>(f, "parFit_1")->isVisibleTo(f));
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_1")));
        QCOMPARE(start->text(), QStringLiteral("123"));
        QCOMPARE(grenze->text(), QStringLiteral("900"));
        QVERIFY(h_->msg.boxes.empty());

        h_->msg.answers = {MsgAnswer::No};
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_3")));  // Redlich-Kister
        QCOMPARE(h_->msg.boxes.size(), size_t(1));
        QCOMPARE(h_->msg.boxes[0].title, std::string("WARNING"));
        QCOMPARE(h_->msg.boxes[0].buttons, MsgButtons::YesNo);
        QVERIFY(Ctl<QRadioButton>(f, "OptFitModel_1")->isChecked());
        QCOMPARE(h_->s().model.iGEModell, int16_t{2});
        QCOMPARE(start->text(), QStringLiteral("123"));
        QCOMPARE(grenze->text(), QStringLiteral("900"));

        h_->msg.answers = {MsgAnswer::Yes};
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_3")));
        QCOMPARE(h_->s().model.iGEModell, int16_t{4});
        QCOMPARE(start->text(), QStringLiteral(" 1"));
        QCOMPARE(grenze->text(), QStringLiteral("1000"));
        // Nothing typed since: the next model comes unasked.
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));
        QCOMPARE(h_->msg.boxes.size(), size_t(2));
        QCOMPARE(h_->s().model.iGEModell, int16_t{1});
    }

    // A start value or limit the run cannot take is refused as the run starts, never while typing: the
    // window stays, the box at fault has the focus with its text selected, and the message names it.
    void aRefusedLimitIsNamedAndFocused() {
        QWidget* f = Oeffnen();
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
        const struct {
            const char* box;
            const char* text;
            std::string meldung;  // its beginning
        } faelle[] = {
            {"txtLim_0", "1e39", "Lower limit lambda(1-2): 1E+39 is too large for a single-precision number"},
            {"txtLim_1", "-99999", "Upper limit lambda(1-2): the lower limit lies above it ("},
            {"parFit_0", "", "Start value lambda(1-2) is empty: a number is expected"},
        };
        for (const auto& fall : faelle) {
            const QString wer = QString::fromLatin1(fall.text);
            QLineEdit* box = Ctl<QLineEdit>(f, fall.box);
            const QString vorher = box->text();
            QVERIFY(test::TippeIn(box, wer));
            if (wer.isEmpty()) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QCoreApplication::processEvents();
            h_->msg.boxes.clear();
            QCOMPARE(box->text(), wer);  // no key undone while typing
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
            QVERIFY2(h_->msg.boxes.size() == 1, fall.box);
            QVERIFY2(h_->msg.boxes[0].text.rfind(fall.meldung, 0) == 0, h_->msg.boxes[0].text.c_str());
            QVERIFY(h_->main->IsFormLoaded("frmFitting"));
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), wer);
            QVERIFY(test::TippeIn(box, vorher.trimmed()));
        }
    }

    void missingProgramIsReported() {
        QWidget* f = Oeffnen();
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
        QCOMPARE(h_->msg.boxes.back().text, std::string("... program QELMAR.EXE not found "));
        QVERIFY(h_->main->IsFormLoaded("frmFitting"));
    }

    // "Continue >" closes the window and then shows its "Information" box: while the box is open, the
    // window and its logic must still be there for the handler that is running.
    void runAndContinueHandTheFitToTheModelWindows() {
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                   dir_.filePath(QStringLiteral("QELMAR.EXE")).toStdString());
        QWidget* f = Oeffnen();
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
        QCOMPARE(h_->s().model.iGEModell, int16_t{1});
        QLineEdit* start = Ctl<QLineEdit>(f, "parFit_0");
        QVERIFY(test::Tippen(start, QStringLiteral(" 300")));
        QVERIFY(test::Taste(start, Qt::Key_Return));  // Enter starts a run
        QCOMPARE(f->windowTitle(), QStringLiteral("Fitting of Model Parameters"));
        QCOMPARE(start->text(), QStringLiteral(" 300.1"));
        QLabel* ergebnis = Ctl<QLabel>(f, "lblResult1");
        QVERIFY(ergebnis->isVisibleTo(f));
        QVERIFY(ergebnis->text().startsWith(QStringLiteral("Objective function after ")));
        QPushButton* weiter = Ctl<QPushButton>(f, "cmdWeiter");
        test::Foto(f->parentWidget(), QStringLiteral("frmFitting_Ergebnis"));

        const QPointer<QWidget> fenster(f);
        QVERIFY(test::Klick(weiter));
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));  // unloaded at once
        test::Aufraeumen();
        QVERIFY(!fenster);
        QCOMPARE(h_->s().model.aParEinheit(1, 1), int16_t{3});
        QCOMPARE(h_->s().model.ParBinaer(1, 1, 1, 2), 300.1);
        bool info = false;
        for (const auto& b : h_->msg.boxes) info = info || b.title == "Information";
        QVERIFY(info);
        QVERIFY(h_->main->IsFormLoaded("frmVModell"));
        if (auto* fqs = qobject_cast<QLineEdit*>(h_->main->Control(QStringLiteral("frmGEInput.txtFQS"))))
            QCOMPARE(fqs->text(), QStringLiteral(" .0125"));
    }

    // After "Continue >" the GE-parameter window shows the fitted values in K, the unit the fit recorded;
    // the user's first click on another unit converts them into it.
    void theFirstUnitClickAfterAFitConverts_data() {
        QTest::addColumn<int>("modell");  // the fitting window's model option, the parameter set + 1
        QTest::addColumn<QString>("kopf");
        QTest::newRow("Wilson") << 0 << "lambda(1 - 2)/J/mol";
        QTest::newRow("NRTL") << 1 << "g(1 - 2)/J/mol";
    }
    void theFirstUnitClickAfterAFitConverts() {
        QFETCH(int, modell);
        QFETCH(QString, kopf);
        const int satz = modell + 1;
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                   dir_.filePath(QStringLiteral("QELMAR.EXE")).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
        QWidget* f = Oeffnen();
        QRadioButton* option = Ctl<QRadioButton>(f, QStringLiteral("OptFitModel_%1").arg(modell));
        if (!option->isChecked()) QVERIFY(test::Klick(option));
        QVERIFY(test::Tippen(Ctl<QLineEdit>(f, "parFit_0"), QStringLiteral(" 300")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdWeiter")));
        test::Aufraeumen();
        ProgramState& s = h_->s();
        QCOMPARE(s.model.aParEinheit(satz, 1), int16_t{3});
        QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge);
        QVERIFY(test::Klick(Ctl<QRadioButton>(ge, "opt_parEinheit_0")));  // J/mol
        QVERIFY(Ctl<QRadioButton>(ge, "opt_parEinheit_0")->isChecked());
        QVERIFY(!Ctl<QRadioButton>(ge, "opt_parEinheit_3")->isChecked());
        QCOMPARE(s.model.aParEinheit(satz, 1), int16_t{0});
        // 300.1 K times R = 8.314462618 J/(mol K) = 2495.1702..., to 7 significant digits as the box shows
        // it.
        QCOMPARE(s.model.ParBinaer(satz, 1, 1, 2), 2495.17);
        QCOMPARE(Ctl<QLabel>(ge, "ra3")->text(), kopf);
    }

    // Esc and "Cancel <Esc)" close the window; the position is kept.
    void escAndCancelCloseTheWindow_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void escAndCancelCloseTheWindow() {
        QFETCH(bool, esc);
        QWidget* f = Oeffnen();
        const QPointer<QWidget> fenster(f);
        if (esc)
            QVERIFY(test::Taste(Ctl<QLineEdit>(f, "txtLim_1"), Qt::Key_Escape));
        else
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QVERIFY(!fenster);
    }

    // A fitted value with many digits goes into its start-value box in single precision, shown whole
    // from its beginning; the store keeps every digit.
    void fittedValuesShowWholeInTheirBoxes() {
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                   dir_.filePath(QStringLiteral("QELMAR.EXE")).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
        QFile cfg(dir_.filePath(QStringLiteral("STANDIN.CFG")));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("digits");  // the stand-in adds (row + 1) / 7 and writes 17 digits
        cfg.close();
        QWidget* f = Oeffnen();
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
        QLineEdit* start = Ctl<QLineEdit>(f, "parFit_0");
        QVERIFY(test::Tippen(start, QStringLiteral(" 300")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(start->text(), QStringLiteral(" 300.1429"));
        QCOMPARE(start->cursorPosition(), 0);
        QVERIFY(start->fontMetrics().horizontalAdvance(start->text()) < start->contentsRect().width());
        QVERIFY(qAbs(qobject_cast<frmFitting*>(f)->Controller().Ergebnis().werte[0] - (300 + 1 / 7.0)) <
                1e-9);
        QVERIFY(cfg.remove());
    }

    // Every run shows a dialog offering "Cancel" from its start, however soon the program ends: the
    // stand-in ends at once, or after three seconds. A run not cancelled goes to its result; a cancel given
    // in the dialog stops the run, also one whose program has ended meanwhile, and the window is as before.
    void everyRunShowsItsDialog_data() {
        QTest::addColumn<QByteArray>("modus");
        QTest::newRow("a run that ends at once") << QByteArray("quick");
        QTest::newRow("a slow run") << QByteArray("sleep");
    }
    void everyRunShowsItsDialog() {
        QFETCH(QByteArray, modus);
        QFile cfg(dir_.filePath(QStringLiteral("STANDIN.CFG")));
        QVERIFY(StandIn(cfg, modus.constData()));
        QWidget* f = Oeffnen();
        auto* start = Ctl<QPushButton>(f, "cmdStart");
        LaufDialog dialog;
        QVERIFY(test::Klick(start));
        QCOMPARE(dialog.gezeigt, 1);
        QVERIFY(dialog.modal);
        QVERIFY(Ctl<QPushButton>(f, "cmdWeiter")->isEnabled());
        QCOMPARE(h_->s().exp.bFitOK, kTrue);

        dialog.abbrechen = true;
        const QString titel = f->windowTitle();
        QVERIFY(QFile::remove(dir_.filePath(QStringLiteral("FROM_FIT.DAT"))));
        QVERIFY(test::Klick(start));
        QCOMPARE(dialog.gezeigt, 2);
        QVERIFY(dialog.abgebrochen);
        QCOMPARE(f->windowTitle(), titel);
        QVERIFY(h_->msg.boxes.empty());
        QCOMPARE(h_->s().exp.bFitOK, kFalse);
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("dlgFitLauf")));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("FROM_FIT.DAT"))));
        QVERIFY(cfg.remove());
    }

    // A fitting program that finds no result says why, and the window shows that reason; one that leaves
    // points out says so beside its result.
    void theProgramsMessageIsShown() {
        QFile cfg(dir_.filePath(QStringLiteral("STANDIN.CFG")));
        QVERIFY(StandIn(cfg, "fail"));
        h_->main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h_->main.get(), 10000));
        QWidget* f = Oeffnen();
        auto* start = Ctl<QPushButton>(f, "cmdStart");
        QVERIFY(test::Klick(start));
        QCOMPARE(h_->msg.boxes.size(), size_t{1});
        QCOMPARE(h_->msg.boxes[0].title, std::string("Message from QELMAR.EXE"));
        QCOMPARE(h_->msg.boxes[0].text,
                 std::string("No result was obtained\r\n\r\nstand-in failing on purpose:\r\nno result."));
        QVERIFY(!Ctl<QPushButton>(f, "cmdWeiter")->isEnabled());
        QVERIFY(!Ctl<QLabel>(f, "lblResult1")->isVisibleTo(f));
        QCOMPARE(h_->s().exp.bFitOK, kFalse);

        QVERIFY(StandIn(cfg, "note"));
        QVERIFY(test::Klick(start));
        QCOMPARE(h_->msg.boxes.size(), size_t{2});
        QCOMPARE(h_->msg.boxes[1].title, std::string("Message from QELMAR.EXE"));
        QCOMPARE(h_->msg.boxes[1].text, std::string("stand-in noting: 2 point(s) were left out."));
        QVERIFY(Ctl<QPushButton>(f, "cmdWeiter")->isEnabled());
        QVERIFY(Ctl<QLabel>(f, "lblResult1")->isVisibleTo(f));
        QVERIFY(cfg.remove());
    }

    // Closed without "Continue >", the consistency test's window leaves no consistency mode behind.
    void closingEndsConsistencyMode() {
        // The T-p-x editor's "Consistency test".
        QWidget* ed = Editor();
        QVERIFY(ed);
        QVERIFY(test::Klick(Ctl<QPushButton>(ed, "cmdKonsTest")));
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Fitting for the consistency test"));
        QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QCOMPARE(h_->s().exp.bKonsistenzTest, kFalse);
        f = Oeffnen();
        QCOMPARE(f->windowTitle(), QStringLiteral("Fitting of model parameters"));
        QVERIFY(Ctl<QRadioButton>(f, "optFitArt_1")->isEnabled());
    }

    // The fitting window puts its model in force while it is open, and the Models window shows that
    // model; left without taking a fit (Cancel, Esc, the close box, also after a run), it gives the
    // model of before back, and a diagram from the 2D menu is drawn with the model the Models window
    // shows.
    void leavingWithoutAFitGivesTheModelBack_data() {
        QTest::addColumn<int>("weg");  // 0 Cancel, 1 Esc, 2 the close box
        QTest::addColumn<bool>("lauf");
        QTest::newRow("Cancel") << 0 << false;
        QTest::newRow("Esc") << 1 << false;
        QTest::newRow("close box") << 2 << false;
        QTest::newRow("Cancel after a run") << 0 << true;
    }
    void leavingWithoutAFitGivesTheModelBack() {
        QFETCH(int, weg);
        QFETCH(bool, lauf);
        ProgramState& s = h_->s();
        test::EthanolWasserPxDiagramm(s, 20);
        if (lauf)
            std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                       dir_.filePath(QStringLiteral("QELMAR.EXE")).toStdString(),
                                       std::filesystem::copy_options::overwrite_existing);
        test::MenuesWieNachDemLaden(s);
        h_->main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h_->main.get(), 10000));
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuModell")))));
        auto* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        QVERIFY(modelle);
        QComboBox* geKombi = Ctl<QComboBox>(modelle, "GEKombi");
        QCOMPARE(geKombi->currentText(), QStringLiteral("NRTL"));

        QWidget* f = Oeffnen();
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
        QCOMPARE(s.model.iGEModell, int16_t{1});
        QCOMPARE(geKombi->currentText(), QStringLiteral("Wilson"));
        if (lauf) {
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
            QCOMPARE(s.exp.bFitOK, kTrue);
        }
        if (weg == 0)
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
        else if (weg == 1)
            QVERIFY(test::Taste(Ctl<QLineEdit>(f, "txtLim_1"), Qt::Key_Escape));
        else
            QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QCOMPARE(s.model.iGEModell, int16_t{2});
        QCOMPARE(geKombi->currentText(), QStringLiteral("NRTL"));

        h_->msg.boxes.clear();
        test::DiagrammAusDemMenue(*h_, "graf_1", "cmdOKAndDraw");
        frmGraph2D* d = test::DiagrammVon(*h_);
        QVERIFY(d);
        QVERIFY2(h_->msg.boxes.empty(), qPrintable(test::Meldungen(*h_)));
        const std::string legende = d->Chart().SeriesLabel(1, 1);
        QVERIFY2(legende.find("(" + geKombi->currentText().toStdString() + ")") != std::string::npos,
                 legende.c_str());
    }

    // "GE Fitting" brings the fitting window up in front of the Models window and active, whichever
    // window it was pressed in, also when an earlier fit has the Models window shown with it.
    void theFittingWindowComesUpInFront_data() {
        QTest::addColumn<bool>("ausGEFenster");
        QTest::newRow("T-p-x editor") << false;
        QTest::newRow("GE-parameter window") << true;
    }
    void theFittingWindowComesUpInFront() {
        QFETCH(bool, ausGEFenster);
        ProgramState& s = h_->s();
        s.exp.bFitOK = kTrue;  // an earlier fit
        s.exp.sExpCAS1 = s.mix.aStoff[1].CASRN;
        s.exp.sExpCAS2 = s.mix.aStoff[2].CASRN;
        test::MenuesWieNachDemLaden(s);
        h_->main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h_->main.get(), 10000));
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuModell")))));
        QWidget* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        QVERIFY(modelle);
        QPushButton* fit = nullptr;
        if (ausGEFenster) {
            QVERIFY(test::Klick(Ctl<QPushButton>(modelle, "GEParButton")));
            QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
            QVERIFY(ge);
            fit = Ctl<QPushButton>(ge, "cmdFit");
        } else {
            QWidget* ed = Editor();
            QVERIFY(ed);
            fit = Ctl<QPushButton>(ed, "cmdFit");
        }
        QVERIFY(test::Klick(fit));
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QMdiArea* bereich = h_->main->MdiArea();
        QCOMPARE(bereich->activeSubWindow(), rahmen);
        QCOMPARE(bereich->subWindowList(QMdiArea::StackingOrder).last(), rahmen);
        QVERIFY(f->isActiveWindow());
        QVERIFY(modelle->isVisible());
    }

  private:
    // The stand-in program as QELMAR.EXE of the program folder, answering in `modus` (its file `cfg`).
    bool StandIn(QFile& cfg, const char* modus) {
        std::error_code ec;
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                   dir_.filePath(QStringLiteral("QELMAR.EXE")).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec || !cfg.open(QIODevice::WriteOnly)) return false;
        cfg.write(modus);
        cfg.close();
        return true;
    }
    // The T-p-x editor, opened from the Data menu with the mouse.
    QWidget* Editor() {
        if (!test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuExpEdit")))))
            return nullptr;
        return h_->main->Form(QStringLiteral("frmTpxEdit"));
    }
    // The fitting window, opened by the T-p-x editor's "GE Fitting".
    QWidget* Oeffnen() {
        QWidget* ed = Editor();
        if (!ed) qFatal("the T-p-x editor did not open");
        if (!test::Klick(Ctl<QPushButton>(ed, "cmdFit"))) qFatal("GE Fitting cannot be pressed");
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        if (!f) qFatal("frmFitting did not open");
        return f;
    }
    std::unique_ptr<test::HauptFenster> h_;
    QTemporaryDir dir_;
};

MIXTHERM_UITEST_MAIN(FittingWindowTest)
#include "frmFitting_uitest.moc"
