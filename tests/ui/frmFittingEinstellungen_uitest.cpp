// The settings the fitting window and the consistency test change for their own work come back whole
// when the window is left without taking a fit, whichever way it was opened and left: the whole program
// state, the parameter table byte for byte among it, is as before the window opened. What the user
// changed meanwhile in the Models window stays.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/models/BinaerSpeicher.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/FitMischung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Ctl;

enum class Eingang { Editor, GEFenster, KonsistenzMenue, KonsistenzEditor };
enum class FitWeg { Abbrechen, Esc, Schliessfeld, AbbrechenNachLauf };
// What the user chooses in the Models window while the fitting window is open: nothing, another model,
// or the model the fitting window has put in force (which changes nothing).
enum class Dazwischen { Nichts, AndereModell, GleichesModell };

// Every model setting, the fit type, and the virial k(ij) values of the sets that hold them, as one line
// to compare; `modell` and `satz` other than -1 stand for the model and the parameter set in force.
std::string Einstellungen(const ProgramState& s, int modell = -1, int satz = -1) {
    const ModelData& m = s.model;
    std::ostringstream o;
    o << "concept " << m.bPhiPhiKonzept << " model " << (modell < 0 ? m.iGEModell : modell) << " GE-MR model "
      << m.iGEMixRuleModell << " set " << (satz < 0 ? m.iParSet : satz) << " vapour " << m.iDampfKorrektur
      << " EOS " << m.iCEOS << " rule " << m.iMixRule << " limit " << m.iPGrenzfall << " without T "
      << m.bFitOhneTAbh << " fit type " << s.exp.iFitArt << " k(ij)";
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int nr = 7; nr <= 8; ++nr)
            o << ' ' << m.ParBinaer(set, nr, 1, 2) << '/' << m.ParBinaer(set, nr, 2, 1);
    return o.str();
}

}  // namespace

Q_DECLARE_METATYPE(Eingang)
Q_DECLARE_METATYPE(FitWeg)
Q_DECLARE_METATYPE(Dazwischen)

class FittingSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        ProgramState& s = h_->s();
        test::FitMischung(s, dir_.path());
        // The fit type chosen last: the consistency test and the window's option change it.
        s.exp.iFitArt = 1;
        // The virial equation with k(ij), and k(ij) values in every set of the activity-coefficient
        // models: choosing "without kij input" in the fitting window zeroes them.
        s.model.iDampfKorrektur = 2;
        for (int set = 1; set <= 8; ++set) {
            s.model.ParBinaer(set, 7, 1, 2) = 0.01 * set;
            s.model.ParBinaer(set, 8, 2, 1) = -0.01 * set;
        }
    }
    void cleanup() { h_.reset(); }

    void leavingGivesEverySettingBack_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::addColumn<FitWeg>("weg");
        QTest::addColumn<bool>("phi");
        QTest::addColumn<Dazwischen>("dazwischen");
        const struct {
            const char* name;
            Eingang e;
        } eingaenge[] = {{"T-p-x editor", Eingang::Editor},
                         {"GE-parameter window", Eingang::GEFenster},
                         {"consistency command", Eingang::KonsistenzMenue},
                         {"editor's consistency test", Eingang::KonsistenzEditor}};
        const struct {
            const char* name;
            FitWeg w;
        } wege[] = {{"Cancel", FitWeg::Abbrechen},
                    {"Esc", FitWeg::Esc},
                    {"close box", FitWeg::Schliessfeld},
                    {"Cancel after a run", FitWeg::AbbrechenNachLauf}};
        for (const auto& e : eingaenge)
            for (const auto& w : wege)
                QTest::addRow("%s, %s", e.name, w.name) << e.e << w.w << false << Dazwischen::Nichts;
        for (const auto& w : wege)
            QTest::addRow("GE mixing rule, %s", w.name)
                << Eingang::Editor << w.w << true << Dazwischen::Nichts;
        QTest::newRow("another model chosen meanwhile")
            << Eingang::GEFenster << FitWeg::Abbrechen << false << Dazwischen::AndereModell;
        QTest::newRow("the model in force chosen again meanwhile")
            << Eingang::Editor << FitWeg::Esc << false << Dazwischen::GleichesModell;
    }
    void leavingGivesEverySettingBack() {
        QFETCH(Eingang, eingang);
        QFETCH(FitWeg, weg);
        QFETCH(bool, phi);
        QFETCH(Dazwischen, dazwischen);
        ProgramState& s = h_->s();
        s.model.bPhiPhiKonzept = ToFlag(phi);
        test::MenuesWieNachDemLaden(s);
        QVERIFY(test::MenueMitMaus(Aktion("mnuModell")));
        QWidget* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        QVERIFY(modelle);
        QComboBox* geKombi = Ctl<QComboBox>(modelle, "GEKombi");
        const QString modellVorher = geKombi->currentText();
        // What the Models window changes meanwhile stays, on top of everything of before: Redlich-Kister
        // with its set 3. Choosing the model the fitting window has put in force changes nothing: what
        // the fitting window changed goes back with the rest.
        const std::string vorher =
            dazwischen == Dazwischen::AndereModell ? Einstellungen(s, 4, 3) : Einstellungen(s);

        const std::string davor = Einstellungen(s);
        QWidget* f = Oeffnen(eingang, modelle);
        QVERIFY(f);
        const bool konsistenz = eingang == Eingang::KonsistenzMenue || eingang == Eingang::KonsistenzEditor;
        QCOMPARE(f->windowTitle(), konsistenz ? QStringLiteral("Fitting for the consistency test")
                                              : QStringLiteral("Fitting of model parameters"));
        // The window's own work: a model, the fit type (the consistency test sets T-p-x(L) itself), the
        // temperature dependence, the vapour-phase model (which zeroes every virial k(ij)) or the pressure
        // limit.
        if (!konsistenz) {
            QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
            QVERIFY(Ctl<QRadioButton>(f, "optFitArt_1")->isChecked());    // T-p-x(L)-x(V), as chosen last
            QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optFitArt_0")));    // T-p-x(L)
        }
        QCOMPARE(s.exp.iFitArt, int16_t{0});
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_0")));
        if (phi)
            QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optPGrenzfall_1")));  // p => oo
        else
            QVERIFY(test::Waehle(Ctl<QComboBox>(f, "DampfKombi"), 1));
        QVERIFY(Einstellungen(s) != davor);
        if (weg == FitWeg::AbbrechenNachLauf) {
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
            QCOMPARE(s.exp.bFitOK, kTrue);
            // The window shows the fit; the parameter table keeps the user's values until "Continue >".
            for (int v = 1; v <= 12; ++v)
                QCOMPARE(ParBinaerWert(s.model.ParBinaer, s.model.iParSet, v, 1, 2),
                         ParBinaerWert(vorher_->model.ParBinaer, s.model.iParSet, v, 1, 2));
            QVERIFY(s.model.aParEinheit == vorher_->model.aParEinheit);
        }
        if (dazwischen != Dazwischen::Nichts) {
            const QString wahl = dazwischen == Dazwischen::AndereModell ? QStringLiteral("Redlich/Kister")
                                                                        : QStringLiteral("Wilson");
            // The Models menu brings the Models window to the front.
            QVERIFY(test::MenueMitMaus(Aktion("mnuModell")));
            QVERIFY(test::Waehle(geKombi, geKombi->findText(wahl)));
            // Its "Close" hides it, and the fitting window is in sight again.
            QVERIFY(test::Klick(Ctl<QPushButton>(modelle, "cmdEsc")));
        }

        switch (weg) {
            case FitWeg::Abbrechen:
            case FitWeg::AbbrechenNachLauf:
                QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
                break;
            case FitWeg::Esc:
                QVERIFY(test::Taste(Ctl<QLineEdit>(f, "txtLim_1"), Qt::Key_Escape));
                break;
            case FitWeg::Schliessfeld:
                QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
                break;
        }
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QCOMPARE(QString::fromStdString(Einstellungen(s)), QString::fromStdString(vorher));
        if (dazwischen != Dazwischen::AndereModell) QCOMPARE(geKombi->currentText(), modellVorher);
        // Nobody else changed anything meanwhile: the whole state is as before the window opened.
        if (dazwischen == Dazwischen::Nichts)
            QCOMPARE(QString::fromStdString(UnterschiedeText(*vorher_, s, &s.wache().Ungewacht())),
                     QString());
        QCOMPARE(s.exp.bKonsistenzTest, kFalse);
    }

    // The GE-parameter window's "Parameter Fitting" leaves the pair in its unit: left without a fit
    // taken, the fitting leaves the pair in K with its values, and a unit the user chooses then converts
    // from K.
    void theGEWindowsPairStaysInK_data() {
        QTest::addColumn<bool>("lauf");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Cancel after a run") << true;
    }
    void theGEWindowsPairStaysInK() {
        QFETCH(bool, lauf);
        ProgramState& s = h_->s();
        s.model.iDampfKorrektur = 0;
        QWidget* ge = GEFenster();
        QVERIFY(ge);
        QVERIFY(Ctl<QRadioButton>(ge, "opt_parEinheit_3")->isChecked());
        QLineEdit* a12 = Ctl<QLineEdit>(ge, "par_1");
        QCOMPARE(a12->text(), QStringLiteral(" 92.7261"));
        const BinaryParams tabelle = s.model.ParBinaer;
        const Array2D<int16_t> einheiten = s.model.aParEinheit;

        QVERIFY(test::Klick(Ctl<QPushButton>(ge, "cmdFit")));
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        QCOMPARE(s.model.aParEinheit(2, 1), int16_t{3});
        if (lauf) {
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
            QCOMPARE(s.exp.bFitOK, kTrue);
        }
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
        test::Aufraeumen();
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        QVERIFY(s.model.ParBinaer == tabelle);
        QVERIFY(s.model.aParEinheit == einheiten);
        QCOMPARE(s.model.ParBinaer(2, 1, 1, 2), 92.7261);
        QVERIFY(Ctl<QRadioButton>(ge, "opt_parEinheit_3")->isChecked());
        QCOMPARE(a12->text(), QStringLiteral(" 92.7261"));

        // The user's J/mol converts from K: 92.7261 K times R = 8.314462618 J/(mol K) = 770.9677...
        QVERIFY(test::Klick(Ctl<QRadioButton>(ge, "opt_parEinheit_0")));
        QCOMPARE(s.model.aParEinheit(2, 1), int16_t{0});
        QVERIFY(qAbs(s.model.ParBinaer(2, 1, 1, 2) - 770.9677) < 1e-3);
    }

    // The GE-parameter window shows the parameter table as it is, also when another window changes it
    // while the user works there: the Models window deletes the set when the vapour-phase model the
    // fitted parameters belong to changes.
    void theGEWindowFollowsTheTable() {
        ProgramState& s = h_->s();
        s.model.iDampfKorrektur = 0;
        QWidget* ge = GEFenster();
        QVERIFY(ge);
        QLineEdit* a12 = Ctl<QLineEdit>(ge, "par_1");
        QCOMPARE(a12->text(), QStringLiteral(" 92.7261"));
        // The Models menu brings the Models window to the front; the GE window is not activated again.
        QVERIFY(test::MenueMitMaus(Aktion("mnuModell")));
        QWidget* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        h_->msg.answers = {MsgAnswer::Yes};  // delete the parameters fitted with the ideal gas
        QVERIFY(test::Waehle(Ctl<QComboBox>(modelle, "DampfKombi"), 1));
        QCOMPARE(s.model.iDampfKorrektur, int16_t{1});
        QCOMPARE(s.model.ParBinaer(2, 1, 1, 2), 0.0);
        QCOMPARE(h_->main->MdiArea()->activeSubWindow(), modelle->parentWidget());
        QCOMPARE(a12->text(), QStringLiteral(" 0"));
    }

    // What the user enters in the GE-parameter window while the fitting window is open is the user's
    // own: after the fitting is cancelled, the pair's values and their unit still belong together, the
    // value entered among them as it was typed.
    void anEntryInTheGEWindowDuringAFittingKeepsItsUnit() {
        ProgramState& s = h_->s();
        s.model.iDampfKorrektur = 0;
        QWidget* ge = GEFenster();
        QVERIFY(ge);
        QVERIFY(test::Klick(Ctl<QPushButton>(ge, "cmdFit")));
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);

        test::NachVorne(*h_->main, ge);
        int einheit = -1;  // the unit the window shows as the user types
        for (int u = 0; u < 4; ++u)
            if (Ctl<QRadioButton>(ge, QStringLiteral("opt_parEinheit_%1").arg(u))->isChecked()) einheit = u;
        const QString a12 = Ctl<QLineEdit>(ge, "par_1")->text();
        QVERIFY(test::TippeIn(Ctl<QLineEdit>(ge, "par_4"), QStringLiteral("200")));
        QVERIFY(test::Klick(Ctl<QPushButton>(ge, "OK_GE")));  // back: the entry is taken
        test::Aufraeumen();
        QCOMPARE(s.model.ParBinaer(2, 2, 2, 1), 200.0);

        test::NachVorne(*h_->main, f);
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
        test::Aufraeumen();
        QCOMPARE(int{s.model.aParEinheit(2, 1)}, einheit);
        QCOMPARE(QString::fromStdString(StrDouble(s.model.ParBinaer(2, 1, 1, 2))), a12);
        QCOMPARE(s.model.ParBinaer(2, 2, 2, 1), 200.0);
    }

    // The GE-parameter window keeps what it changed with "back"; Esc returns to the Models window and
    // gives back what the window changed: the values stored and the unit they were converted to.
    void theGEWindowLeftByEscGivesBack_data() {
        QTest::addColumn<bool>("zurueck");
        QTest::newRow("Esc") << false;
        QTest::newRow("back") << true;
    }
    void theGEWindowLeftByEscGivesBack() {
        QFETCH(bool, zurueck);
        ProgramState& s = h_->s();
        s.model.iDampfKorrektur = 0;
        test::MenuesWieNachDemLaden(s);
        QVERIFY(test::MenueMitMaus(Aktion("mnuModell")));
        QWidget* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        QVERIFY(modelle);
        Vorher();
        QVERIFY(test::Klick(Ctl<QPushButton>(modelle, "GEParButton")));
        QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge);
        QVERIFY(test::TippeIn(Ctl<QLineEdit>(ge, "par_4"), QStringLiteral("200")));
        QVERIFY(test::Klick(Ctl<QRadioButton>(ge, "opt_parEinheit_0")));  // J/mol: the entry is taken first
        QCOMPARE(s.model.aParEinheit(2, 1), int16_t{0});
        if (zurueck)
            QVERIFY(test::Klick(Ctl<QPushButton>(ge, "OK_GE")));
        else
            QVERIFY(test::Taste(Ctl<QLineEdit>(ge, "par_1"), Qt::Key_Escape));
        test::Aufraeumen();
        QVERIFY(!h_->main->IsFormLoaded("frmGEInput"));
        QVERIFY(h_->main->IsFormLoaded("frmVModell"));
        if (zurueck) {
            QCOMPARE(s.model.aParEinheit(2, 1), int16_t{0});
            // 200 K times R = 8.314462618 J/(mol K)
            QVERIFY(qAbs(s.model.ParBinaer(2, 2, 2, 1) - 1662.89) < 1e-2);
        } else {
            QVERIFY(s.model.ParBinaer == vorher_->model.ParBinaer);
            QVERIFY(s.model.aParEinheit == vorher_->model.aParEinheit);
            // The Models window loads again and remembers its list position, as the user keeps it.
            Feldmenge ohne = s.wache().Ungewacht();
            if (Zustandsfeld liste = 0; FeldNachName("model.iGEKombiIndex", liste)) ohne.Setze(liste);
            QCOMPARE(QString::fromStdString(UnterschiedeText(*vorher_, s, &ohne)), QString());
        }
    }

    // A fit taken with "Continue >" is the fitting's: the GE window it returns to, left by Esc, keeps it.
    void aFitTakenStaysWhenTheGEWindowIsLeftByEsc() {
        ProgramState& s = h_->s();
        s.model.iDampfKorrektur = 0;
        QWidget* ge = GEFenster();
        QVERIFY(ge);
        QVERIFY(test::Klick(Ctl<QPushButton>(ge, "cmdFit")));
        QWidget* f = h_->main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
        QCOMPARE(s.exp.bFitOK, kTrue);
        QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdWeiter")));
        test::Aufraeumen();
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        const BinaryParams gefittet = s.model.ParBinaer;
        QVERIFY(gefittet != vorher_->model.ParBinaer);
        ge = h_->main->Form(QStringLiteral("frmGEInput"));
        QVERIFY(ge);
        test::NachVorne(*h_->main, ge);
        QVERIFY(test::Taste(Ctl<QLineEdit>(ge, "par_1"), Qt::Key_Escape));
        test::Aufraeumen();
        QVERIFY(!h_->main->IsFormLoaded("frmGEInput"));
        QVERIFY(s.model.ParBinaer == gefittet);
    }

  private:
    // The GE-parameter window, opened from the Models window as the user does.
    QWidget* GEFenster() {
        test::MenuesWieNachDemLaden(h_->s());
        if (!test::MenueMitMaus(Aktion("mnuModell"))) return nullptr;
        QWidget* modelle = h_->main->Form(QStringLiteral("frmVModell"));
        if (!modelle) return nullptr;
        Vorher();
        if (!test::Klick(Ctl<QPushButton>(modelle, "GEParButton"))) return nullptr;
        return h_->main->Form(QStringLiteral("frmGEInput"));
    }
    QAction* Aktion(const char* name) {
        return qobject_cast<QAction*>(h_->main->Control(QString::fromLatin1(name)));
    }
    // The T-p-x editor, opened from the Data menu with the mouse.
    QWidget* Editor() {
        if (!test::MenueMitMaus(Aktion("mnuExpEdit"))) return nullptr;
        return h_->main->Form(QStringLiteral("frmTpxEdit"));
    }
    // The fitting window, opened as the user does from `eingang`.
    QWidget* Oeffnen(Eingang eingang, QWidget* modelle) {
        bool ok = false;
        switch (eingang) {
            case Eingang::Editor:
            case Eingang::KonsistenzEditor:
                if (QWidget* ed = Editor()) {
                    Vorher();
                    ok = test::Klick(
                        Ctl<QPushButton>(ed, eingang == Eingang::Editor ? "cmdFit" : "cmdKonsTest"));
                }
                break;
            case Eingang::GEFenster:
                if (test::Klick(Ctl<QPushButton>(modelle, "GEParButton")))
                    if (QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput"))) {
                        Vorher();
                        ok = test::Klick(Ctl<QPushButton>(ge, "cmdFit"));
                    }
                break;
            case Eingang::KonsistenzMenue:
                Vorher();
                ok = test::MenueMitMaus(Aktion("mnuKonsTest"));
                break;
        }
        return ok ? h_->main->Form(QStringLiteral("frmFitting")) : nullptr;
    }

    // The whole state just before the user opens the fitting window.
    void Vorher() { vorher_ = std::make_unique<ProgrammThemen>(h_->s()); }

    std::unique_ptr<test::HauptFenster> h_;
    QTemporaryDir dir_;
    std::unique_ptr<ProgrammThemen> vorher_;
};

MIXTHERM_UITEST_MAIN(FittingSettingsTest)
#include "frmFittingEinstellungen_uitest.moc"
