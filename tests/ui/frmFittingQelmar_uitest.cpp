// "Start Fitting" in the fitting window with the real QELMAR.EXE of the program folder: the window writes
// TO_FIT.DAT, the program fits, the window reads FROM_FIT.DAT and "Continue >" takes the parameters over.
// The points are made by the core's bubble-point solver from known NRTL parameters.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "core/models/BinaerSpeicher.h"
#include "programs/FitDaten.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/expdata/frmFitting.h"

using namespace mixtherm;

namespace {

using test::Ctl;

bool Nahe(double a, double b) {
    return std::fabs(a - b) <= 1e-4 * std::fabs(b);
}

}  // namespace

class FittingProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void startFittingRecoversTheParametersOfThePoints() {
        test::HauptFenster h;
        ProgramState& s = h.s();
        QTemporaryDir dir;
        s.app.sAppPfad = dir.path().toStdString();
        std::filesystem::copy_file(std::filesystem::path(MIXTHERM_APP_DIR) / "QELMAR.EXE",
                                   dir.filePath(QStringLiteral("QELMAR.EXE")).toStdString());
        test::FitAcetonMethanol(s, 2);
        // alpha = 0.3, the start value the window fixes for NRTL.
        test::SetzePaar(s, 2, 1, 2, 92.73, 114.0, 0.3);
        QVERIFY(test::FitPunkte(s, {328.15}, test::FitX(9), true));
        test::SetzePaar(s, 2, 1, 2, 1, 1, 0.3);  // the fit must find them
        s.lage.bOmegaOK = kTrue;
        s.mix.bKritOK = kTrue;

        // The T-p-x editor from the Data menu, then its "GE Fitting".
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExpEdit")))));
        QWidget* ed = h.main->Form(QStringLiteral("frmTpxEdit"));
        QVERIFY(ed);
        QVERIFY(test::Klick(Ctl<QPushButton>(ed, "cmdFit")));
        QWidget* f = h.main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        QVERIFY(Ctl<QRadioButton>(f, "OptFitModel_1")->isChecked());  // NRTL
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optFitArt_1")));    // T-p-x(L)-x(V)
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
        QCOMPARE(f->windowTitle(), QStringLiteral("Fitting of Model Parameters"));
        QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes.back().text.c_str());
        QVERIFY(Ctl<QLabel>(f, "lblResult1")->isVisibleTo(f));
        QVERIFY(Nahe(Ctl<QLineEdit>(f, "parFit_0")->text().toDouble(), 92.73));
        QVERIFY(Nahe(Ctl<QLineEdit>(f, "parFit_3")->text().toDouble(), 114.0));
        test::Foto(f->parentWidget(), QStringLiteral("frmFitting_QELMAR"));

        // The "Information" box of the hand-over runs its own loop while the handler is still running.
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdWeiter")));
        QVERIFY(!h.main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QVERIFY(Nahe(ParBinaerWert(s.model.ParBinaer, 2, 1, 1, 2), 92.73));
        QVERIFY(Nahe(ParBinaerWert(s.model.ParBinaer, 2, 4, 1, 2), 114.0));
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, 2, 7, 1, 2), 0.3);
        QVERIFY(s.model.aParSetInfo(2, 6) > 0);
    }
};

MIXTHERM_UITEST_MAIN(FittingProgramTest)
#include "frmFittingQelmar_uitest.moc"
