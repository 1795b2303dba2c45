// A fit is taken by "Continue >" only with what it was computed from. After a run, each change a user
// can make of the fit's basis while the fitting window is open (in the window itself, in the Models
// window, in the GE-parameter window, in the T-p-x editor) takes the fit: "Continue >" is off, the result
// line says that the result no longer holds, and nothing of the fit reaches the parameter table or the
// set's record. A new run then is taken, and its record names the settings in force.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/models/BinaerSpeicher.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/FitMischung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Ctl;

enum class Aenderung {
    // In the fitting window.
    Dampfmodell,
    FitArt,
    TAbhaengigkeit,
    FesteZeile,
    Grenze,
    Startwert,
    Modell,
    Druckgrenze,
    // Elsewhere.
    DampfmodellModelle,
    ModellModelle,
    DruckgrenzeModelle,
    ZustandsgleichungModelle,
    EinheitGEFenster,
    MessdatenEditor,
};

// The settings a parameter set's record names: vapour-phase model, mixing rule, equation of state,
// pressure limit (its columns 1, 2, 4 and 5; column 3 is the model of the set, which the GE-parameter
// window that the hand-over opens writes itself).
std::array<float, 4> Satzinfo(const ProgramState& s, int set) {
    const Array2D<float>& info = s.model.aParSetInfo;
    return {info(set, 1), info(set, 2), info(set, 4), info(set, 5)};
}

std::array<float, 4> InKraft(const ProgramState& s) {
    const ModelData& m = s.model;
    return {static_cast<float>(m.iDampfKorrektur), static_cast<float>(m.iMixRule),
            static_cast<float>(m.iCEOS), static_cast<float>(m.iPGrenzfall)};
}

}  // namespace

Q_DECLARE_METATYPE(Aenderung)

class FittingBasisTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        ProgramState& s = h_->s();
        test::FitMischung(s, dir_.path());
        s.exp.iFitArt = 0;
        s.model.iDampfKorrektur = 0;
    }
    void cleanup() { h_.reset(); }

    void aChangedBasisTakesTheFit_data() {
        QTest::addColumn<Aenderung>("aenderung");
        QTest::addColumn<bool>("phi");
        QTest::addColumn<QString>("grund");  // what the result line names as changed
        const struct {
            const char* name;
            Aenderung a;
            bool phi;
            const char* grund;
        } faelle[] = {
            {"vapour-phase model in the fitting window", Aenderung::Dampfmodell, false, "the model settings"},
            {"fit type", Aenderung::FitArt, false, "the fit type"},
            {"temperature dependence", Aenderung::TAbhaengigkeit, false,
             "the temperature dependence of the fit"},
            {"a row fixed", Aenderung::FesteZeile, false, "the fixed rows of the fitting"},
            {"a limit typed", Aenderung::Grenze, false, "the inputs of this window"},
            {"a start value typed", Aenderung::Startwert, false, "the inputs of this window"},
            {"the model of the fitting window", Aenderung::Modell, false, "the model settings"},
            {"pressure limit in the fitting window", Aenderung::Druckgrenze, true, "the model settings"},
            {"vapour-phase model in the Models window", Aenderung::DampfmodellModelle, false,
             "the model settings"},
            {"another model in the Models window", Aenderung::ModellModelle, false, "the model settings"},
            {"pressure limit in the Models window", Aenderung::DruckgrenzeModelle, true,
             "the model settings"},
            {"equation of state in the Models window", Aenderung::ZustandsgleichungModelle, true,
             "the model settings"},
            {"unit of the parameters in the GE-parameter window", Aenderung::EinheitGEFenster, false,
             "the unit of the binary parameters"},
            {"the points in the T-p-x editor", Aenderung::MessdatenEditor, false, "the experimental data"},
        };
        for (const auto& f : faelle) QTest::newRow(f.name) << f.a << f.phi << QString::fromLatin1(f.grund);
    }
    void aChangedBasisTakesTheFit() {
        QFETCH(Aenderung, aenderung);
        QFETCH(bool, phi);
        QFETCH(QString, grund);
        ProgramState& s = h_->s();
        s.model.bPhiPhiKonzept = ToFlag(phi);
        QWidget* f = nullptr;
        Gefittet(f);
        if (QTest::currentTestFailed()) return;
        QPushButton* weiter = Ctl<QPushButton>(f, "cmdWeiter");
        QLabel* ergebnis = Ctl<QLabel>(f, "lblResult1");
        const int set = s.model.iParSet;
        const float zielVorher = s.model.aParSetInfo(set, 6);
        const double gefittet = Ctl<QLineEdit>(f, "parFit_0")->text().toDouble();
        QVERIFY(ParBinaerWert(s.model.ParBinaer, set, 1, 1, 2) != gefittet);

        Aendern(aenderung, f);
        if (QTest::currentTestFailed()) return;
        test::NachVorne(*h_->main, f);
        // Nothing of the first fit can be taken, and the window says why.
        QVERIFY(!weiter->isEnabled());
        QVERIFY(ergebnis->isVisible());
        QVERIFY2(ergebnis->text().startsWith(QStringLiteral("The result no longer holds: ")) &&
                     ergebnis->text().contains(grund),
                 qPrintable(ergebnis->text()));
        // It shows the vapour-phase model and the pressure limit in force, which a new run takes.
        if (phi)
            QCOMPARE(Ctl<QRadioButton>(f, "optPGrenzfall_1")->isChecked(), s.model.iMixRule == 5);
        else
            QCOMPARE(Ctl<QComboBox>(f, "DampfKombi")->currentIndex(), int{s.model.iDampfKorrektur});
        QCOMPARE(s.model.aParSetInfo(set, 6), zielVorher);
        QVERIFY(ParBinaerWert(s.model.ParBinaer, set, 1, 1, 2) != gefittet);

        // A new run with the settings in force is taken, and the set's record names them.
        h_->msg.boxes.clear();
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
        QVERIFY2(weiter->isEnabled(), qPrintable(test::Meldungen(*h_)));
        QVERIFY(ergebnis->text().startsWith(QStringLiteral("Objective function after ")));
        const int satz = s.model.iParSet;
        const std::array<float, 4> inKraft = InKraft(s);
        const double neu = Ctl<QLineEdit>(f, "parFit_0")->text().toDouble();
        Nehmen(f);
        QVERIFY(InKraft(s) == inKraft);
        const std::array<float, 4> info = Satzinfo(s, satz);
        for (size_t c = 0; c < inKraft.size(); ++c) QCOMPARE(info[c], inKraft[c]);
        QCOMPARE(s.model.aParSetInfo(satz, 6), 0.0125f);  // the stand-in's objective value
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, satz, 1, 1, 2), neu);
    }

    // Looking at the settings changes none: after the Models window, the GE-parameter window and the
    // T-p-x editor were brought up and left as they were, the fit is taken as it stands.
    void lookingElsewhereKeepsTheFit() {
        ProgramState& s = h_->s();
        QWidget* f = nullptr;
        Gefittet(f);
        if (QTest::currentTestFailed()) return;
        const int set = s.model.iParSet;
        const double gefittet = Ctl<QLineEdit>(f, "parFit_0")->text().toDouble();
        QWidget* m = Modelle();
        QVERIFY(m);
        QVERIFY(test::Klick(Ctl<QPushButton>(m, "GEParButton")));
        QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge);
        QVERIFY(test::Klick(Ctl<QPushButton>(ge, "OK_GE")));
        test::Aufraeumen();
        QVERIFY(Editor());
        test::NachVorne(*h_->main, f);
        QLabel* ergebnis = Ctl<QLabel>(f, "lblResult1");
        QVERIFY2(Ctl<QPushButton>(f, "cmdWeiter")->isEnabled(), qPrintable(ergebnis->text()));
        QVERIFY(ergebnis->text().startsWith(QStringLiteral("Objective function after ")));
        Nehmen(f);
        QCOMPARE(ParBinaerWert(s.model.ParBinaer, set, 1, 1, 2), gefittet);
    }

    // The record a fit leaves with its set (the settings it was fitted with and its quality, shown by
    // the GE-parameter window) goes with the set: when a later change of those settings deletes the
    // fitted values, the open GE-parameter window no longer shows the quality of the fit, and opening it
    // again keeps none.
    void theFitsRecordGoesWithItsSet() {
        ProgramState& s = h_->s();
        QWidget* f = nullptr;
        Gefittet(f);
        if (QTest::currentTestFailed()) return;
        const std::array<float, 4> gefittetMit = InKraft(s);
        Nehmen(f);
        const int set = s.model.iParSet;
        QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge && ge->isVisible());
        auto* fqs = Ctl<QLineEdit>(ge, "txtFQS");
        QCOMPARE(fqs->text(), QStringLiteral(" .0125"));
        const std::array<float, 4> info = Satzinfo(s, set);
        for (size_t c = 0; c < info.size(); ++c) QCOMPARE(info[c], gefittetMit[c]);

        // Another vapour-phase model in the Models window: the fitted values go (answered yes).
        QWidget* m = Modelle();
        QVERIFY(m);
        h_->msg.answers = {MsgAnswer::Yes};
        QVERIFY(test::Waehle(Ctl<QComboBox>(m, "DampfKombi"), 1));
        QCOMPARE(s.model.aParSetInfo(set, 6), 0.0f);
        QVERIFY(ge->isVisible());
        test::NachVorne(*h_->main, ge);
        QVERIFY2(fqs->text().trimmed().isEmpty(), qPrintable(fqs->text()));
        test::NachVorne(*h_->main, m);
        QVERIFY(test::Klick(Ctl<QPushButton>(m, "GEParButton")));
        test::Aufraeumen();
        ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge);
        QVERIFY(Ctl<QLineEdit>(ge, "txtFQS")->text().trimmed().isEmpty());
        QCOMPARE(s.model.aParSetInfo(set, 6), 0.0f);
    }

    // The quality of a fit describes the fitted values: once the user types another value into one of them
    // in the GE-parameter window the quality is no longer shown, and once it is taken ("back to window
    // Models") the window opened again shows none, and the set keeps none. A value typed again as it stood
    // changes nothing.
    void aValueChangedByHandEndsTheFitsQuality() {
        ProgramState& s = h_->s();
        QWidget* f = nullptr;
        Gefittet(f);
        if (QTest::currentTestFailed()) return;
        Nehmen(f);
        const int set = s.model.iParSet;
        QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge && ge->isVisible());
        QCOMPARE(Ctl<QLineEdit>(ge, "txtFQS")->text(), QStringLiteral(" .0125"));

        const QString gefittet = Ctl<QLineEdit>(ge, "par_1")->text();
        for (const QString& wert : {gefittet, QString::number(gefittet.toDouble() + 100)}) {
            test::NachVorne(*h_->main, ge);
            QVERIFY(Eintippen(Ctl<QLineEdit>(ge, "par_1"), wert.toLatin1().constData()));
            // Beside a value typed otherwise the quality is not shown, before the value is taken too.
            QCOMPARE(Ctl<QLineEdit>(ge, "txtFQS")->text(), wert == gefittet ? QStringLiteral(" .0125") : QString());
            QVERIFY(test::Klick(Ctl<QPushButton>(ge, "OK_GE")));
            test::Aufraeumen();
            QWidget* m = h_->main->Form(QStringLiteral("frmVModell"));
            QVERIFY(m && !h_->main->IsFormLoaded("frmGEInput"));
            QVERIFY(test::Klick(Ctl<QPushButton>(m, "GEParButton")));
            test::Aufraeumen();
            ge = h_->main->Form(QStringLiteral("frmGEInput"));
            QVERIFY(ge && ge->isVisible());
            QCOMPARE(Ctl<QLineEdit>(ge, "par_1")->text().toDouble(), wert.toDouble());
            const bool gleich = wert == gefittet;
            QCOMPARE(Ctl<QLineEdit>(ge, "txtFQS")->text(), gleich ? QStringLiteral(" .0125") : QString());
            QCOMPARE(s.model.aParSetInfo(set, 6), gleich ? 0.0125f : 0.0f);
        }
    }

  private:
    // The fitting window `f` after a run: opened by the T-p-x editor's "GE Fitting", "Start Fitting"
    // pressed, and the fit offered to "Continue >".
    void Gefittet(QWidget*& f) {
        ProgramState& s = h_->s();
        test::MenuesWieNachDemLaden(s);
        // The mixture as the Models window has shown it once: the choices it stores of the components'
        // data made (the fixture leaves them open).
        QVERIFY(Modelle());
        f = Oeffnen();
        QVERIFY(f);
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
        QCOMPARE(s.exp.bFitOK, kTrue);
        QVERIFY(Ctl<QPushButton>(f, "cmdWeiter")->isEnabled());
        QVERIFY(Ctl<QLabel>(f, "lblResult1")->text().startsWith(QStringLiteral("Objective function after ")));
    }
    // "Continue >" takes the fit and closes the window.
    void Nehmen(QWidget* f) {
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdWeiter")));
        test::Aufraeumen();
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
    }
    QAction* Aktion(const char* name) {
        return qobject_cast<QAction*>(h_->main->Control(QString::fromLatin1(name)));
    }
    // The T-p-x editor, opened from the Data menu with the mouse.
    QWidget* Editor() {
        if (!test::MenueMitMaus(Aktion("mnuExpEdit"))) return nullptr;
        return h_->main->Form(QStringLiteral("frmTpxEdit"));
    }
    // The fitting window, opened by the T-p-x editor's "GE Fitting".
    QWidget* Oeffnen() {
        QWidget* ed = Editor();
        if (!ed || !test::Klick(Ctl<QPushButton>(ed, "cmdFit"))) return nullptr;
        return h_->main->Form(QStringLiteral("frmFitting"));
    }
    // The Models window, brought forward by the Models menu.
    QWidget* Modelle() {
        if (!test::MenueMitMaus(Aktion("mnuModell"))) return nullptr;
        return h_->main->Form(QStringLiteral("frmVModell"));
    }

    // A click into the box of the window, made active first, and the text typed over what it held.
    static bool Eintippen(QLineEdit* box, const char* text) {
        return test::Fokus(box) && test::TippeIn(box, QString::fromLatin1(text));
    }
    // The change, made as a user makes it: in the fitting window `f` or elsewhere.
    void Aendern(Aenderung a, QWidget* f) {
        ProgramState& s = h_->s();
        switch (a) {
            case Aenderung::Dampfmodell:
                QVERIFY(test::Waehle(Ctl<QComboBox>(f, "DampfKombi"), 1));
                QCOMPARE(s.model.iDampfKorrektur, int16_t{1});
                break;
            case Aenderung::FitArt:
                QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optFitArt_1")));
                QCOMPARE(s.exp.iFitArt, int16_t{1});
                break;
            case Aenderung::TAbhaengigkeit: {
                auto* ja = Ctl<QRadioButton>(f, "optSimple_0");
                QVERIFY(test::Klick(ja->isChecked() ? Ctl<QRadioButton>(f, "optSimple_1") : ja));
                break;
            }
            case Aenderung::FesteZeile:
                QVERIFY(test::Klick(Ctl<QCheckBox>(f, "chkPar_0")));
                break;
            case Aenderung::Grenze:
                QVERIFY(Eintippen(Ctl<QLineEdit>(f, "txtLim_1"), "4000"));
                break;
            case Aenderung::Startwert:
                QVERIFY(Eintippen(Ctl<QLineEdit>(f, "parFit_0"), "300"));
                break;
            case Aenderung::Modell:
                QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_2")));  // UNIQUAC
                QCOMPARE(s.model.iGEModell, int16_t{9});
                break;
            case Aenderung::Druckgrenze:
                QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optPGrenzfall_1")));  // p => oo
                QCOMPARE(s.model.iMixRule, int16_t{5});
                break;
            default:
                AendernAnderswo(a);
                break;
        }
    }
    // A change made in another window.
    void AendernAnderswo(Aenderung a) {
        ProgramState& s = h_->s();
        switch (a) {
            case Aenderung::DampfmodellModelle: {
                QWidget* m = Modelle();
                QVERIFY(m);
                h_->msg.answers = {MsgAnswer::Yes};  // parameters fitted with another vapour model go
                QVERIFY(test::Waehle(Ctl<QComboBox>(m, "DampfKombi"), 1));
                QCOMPARE(s.model.iDampfKorrektur, int16_t{1});
                break;
            }
            case Aenderung::ModellModelle: {
                QWidget* m = Modelle();
                QVERIFY(m);
                QComboBox* ge = Ctl<QComboBox>(m, "GEKombi");
                QVERIFY(test::Waehle(ge, ge->findText(QStringLiteral("Wilson"))));
                QCOMPARE(s.model.iGEModell, int16_t{1});
                break;
            }
            case Aenderung::DruckgrenzeModelle: {
                QWidget* m = Modelle();
                QVERIFY(m);
                QVERIFY(test::Klick(Ctl<QRadioButton>(m, "optPGrenzfall_1")));
                QCOMPARE(s.model.iMixRule, int16_t{5});
                break;
            }
            case Aenderung::ZustandsgleichungModelle: {
                QWidget* m = Modelle();
                QVERIFY(m);
                QComboBox* eos = Ctl<QComboBox>(m, "cmbCEOS");
                const int16_t vorher = s.model.iCEOS;
                QVERIFY(test::Waehle(eos, eos->currentIndex() == 0 ? 1 : 0));
                QVERIFY(s.model.iCEOS != vorher);
                break;
            }
            case Aenderung::EinheitGEFenster: {
                QWidget* m = Modelle();
                QVERIFY(m);
                QVERIFY(test::Klick(Ctl<QPushButton>(m, "GEParButton")));
                QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
                QVERIFY(ge);
                QVERIFY(test::Klick(Ctl<QRadioButton>(ge, "opt_parEinheit_0")));  // J/mol
                QCOMPARE(s.model.aParEinheit(s.model.iParSet, 1), int16_t{0});
                break;
            }
            case Aenderung::MessdatenEditor: {
                QWidget* ed = Editor();
                QVERIFY(ed);
                const double vorher = s.exp.aExpPunkte[1].xL2;
                QVERIFY(test::Klick(Ctl<QPushButton>(ed, "cmdChangeConc12")));
                QVERIFY(s.exp.aExpPunkte[1].xL2 != vorher);
                break;
            }
            default:
                QFAIL("a change of the fitting window");
        }
    }

    std::unique_ptr<test::HauptFenster> h_;
    QTemporaryDir dir_;
};

MIXTHERM_UITEST_MAIN(FittingBasisTest)
#include "frmFittingGrundlage_uitest.moc"
