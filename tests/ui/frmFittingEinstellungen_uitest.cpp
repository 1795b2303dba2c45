// The settings the fitting window and the consistency test change for their own work come back whole
// when the window is left without taking a fit, whichever way it was opened and left; what the user
// chose meanwhile in the Models window stays.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <sstream>

#include "support/DiagrammAusDemMenue.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

using test::Ctl;

namespace {

enum class Eingang { Editor, GEFenster, KonsistenzMenue, KonsistenzEditor };
enum class Weg { Abbrechen, Esc, Schliessfeld, AbbrechenNachLauf };
// What the user chooses in the Models window while the fitting window is open: nothing, another model,
// or the model the fitting window had set.
enum class Dazwischen { Nichts, AndereModell, GleichesModell };

// Every model setting, and the virial k(ij) values of the sets that hold them, as one line to compare;
// `modell` and `satz` other than -1 stand for the model and the parameter set in force.
std::string Einstellungen(const ProgramState& s, int modell = -1, int satz = -1) {
    const ModelData& m = s.model;
    std::ostringstream o;
    o << "concept " << m.bPhiPhiKonzept << " model " << (modell < 0 ? m.iGEModell : modell) << " GE-MR model "
      << m.iGEMixRuleModell << " set " << (satz < 0 ? m.iParSet : satz) << " vapour " << m.iDampfKorrektur
      << " EOS " << m.iCEOS << " rule " << m.iMixRule << " limit " << m.iPGrenzfall << " without T "
      << m.bFitOhneTAbh << " k(ij)";
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int nr = 7; nr <= 8; ++nr)
            o << ' ' << m.ParBinaer(set, nr, 1, 2) << '/' << m.ParBinaer(set, nr, 2, 1);
    return o.str();
}

}  // namespace

Q_DECLARE_METATYPE(Eingang)
Q_DECLARE_METATYPE(Weg)
Q_DECLARE_METATYPE(Dazwischen)

class FittingSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        h_ = std::make_unique<test::HauptFenster>();
        ProgramState& s = h_->s();
        test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
        s.lage.bOmegaOK = kTrue;
        s.mix.bKritOK = kTrue;
        s.lage.bRechnenErlaubt = kTrue;
        // Six measured points with both phases: enough for the fitting command and the consistency test.
        s.exp.aExpPunkte.assign(7, ExpPunktRec{});
        for (int k = 1; k <= 6; ++k) {
            ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
            p.T = 328.15;
            p.p = 60 + 10 * k;
            p.xL2 = 0.14 * k;
            p.xV2 = 0.15 * k;
        }
        s.exp.nExpPunkte = 6;
        s.exp.sExpCAS1 = s.mix.aStoff[1].CASRN;
        s.exp.sExpCAS2 = s.mix.aStoff[2].CASRN;
        s.app.sAppPfad = dir_.path().toStdString();
        // The virial equation with k(ij), and k(ij) values in every set of the activity-coefficient
        // models: choosing "without kij input" in the fitting window zeroes them.
        s.model.iDampfKorrektur = 2;
        for (int set = 1; set <= 8; ++set) {
            s.model.ParBinaer(set, 7, 1, 2) = 0.01 * set;
            s.model.ParBinaer(set, 8, 2, 1) = -0.01 * set;
        }
        s.model.iCEOS = 5;
        s.model.iMixRule = 6;
        s.model.iPGrenzfall = 0;
        s.model.iGEMixRuleModell = 2;
        for (const char* name : {"QELMAR.EXE", "RUZUZOV.EXE"})
            std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                       dir_.filePath(QString::fromLatin1(name)).toStdString(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void cleanup() { h_.reset(); }

    void leavingGivesEverySettingBack_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::addColumn<Weg>("weg");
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
            Weg w;
        } wege[] = {{"Cancel", Weg::Abbrechen},
                    {"Esc", Weg::Esc},
                    {"close box", Weg::Schliessfeld},
                    {"Cancel after a run", Weg::AbbrechenNachLauf}};
        for (const auto& e : eingaenge)
            for (const auto& w : wege)
                QTest::addRow("%s, %s", e.name, w.name) << e.e << w.w << false << Dazwischen::Nichts;
        for (const auto& w : wege)
            QTest::addRow("GE mixing rule, %s", w.name)
                << Eingang::Editor << w.w << true << Dazwischen::Nichts;
        QTest::newRow("another model chosen meanwhile")
            << Eingang::GEFenster << Weg::Abbrechen << false << Dazwischen::AndereModell;
        QTest::newRow("the fitting's model chosen meanwhile")
            << Eingang::Editor << Weg::Esc << false << Dazwischen::GleichesModell;
    }
    void leavingGivesEverySettingBack() {
        QFETCH(Eingang, eingang);
        QFETCH(Weg, weg);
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
        // What the Models window chooses meanwhile stays, on top of everything of before: Redlich-Kister
        // with its set 3, or Wilson with its set 1 as the fitting window has it.
        const std::string vorher = dazwischen == Dazwischen::Nichts         ? Einstellungen(s)
                                   : dazwischen == Dazwischen::AndereModell ? Einstellungen(s, 4, 3)
                                                                            : Einstellungen(s, 1, 1);

        const std::string davor = Einstellungen(s);
        QWidget* f = Oeffnen(eingang, modelle);
        QVERIFY(f);
        const bool konsistenz = eingang == Eingang::KonsistenzMenue || eingang == Eingang::KonsistenzEditor;
        QCOMPARE(f->windowTitle(), konsistenz ? QStringLiteral("Fitting for the consistency test")
                                              : QStringLiteral("Fitting of model parameters"));
        // The window's own work: a model, the temperature dependence, the vapour-phase model (which
        // zeroes every virial k(ij)) or the pressure limit.
        if (!konsistenz) QVERIFY(test::Klick(Ctl<QRadioButton>(f, "OptFitModel_0")));  // Wilson
        QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optSimple_0")));
        if (phi)
            QVERIFY(test::Klick(Ctl<QRadioButton>(f, "optPGrenzfall_1")));  // p => oo
        else
            QVERIFY(test::Waehle(Ctl<QComboBox>(f, "DampfKombi"), 1));
        QVERIFY(Einstellungen(s) != davor);
        if (weg == Weg::AbbrechenNachLauf) {
            QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdStart")));
            QCOMPARE(s.exp.bFitOK, kTrue);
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
            case Weg::Abbrechen:
            case Weg::AbbrechenNachLauf:
                QVERIFY(test::Klick(Ctl<QPushButton>(f, "cmdEsc")));
                break;
            case Weg::Esc:
                QVERIFY(test::Taste(Ctl<QLineEdit>(f, "txtLim_1"), Qt::Key_Escape));
                break;
            case Weg::Schliessfeld:
                QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(f->parentWidget())));
                break;
        }
        QVERIFY(!h_->main->IsFormLoaded("frmFitting"));
        test::Aufraeumen();
        QCOMPARE(QString::fromStdString(Einstellungen(s)), QString::fromStdString(vorher));
        if (dazwischen == Dazwischen::Nichts) QCOMPARE(geKombi->currentText(), modellVorher);
        QCOMPARE(s.exp.bKonsistenzTest, kFalse);
    }

  private:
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
                if (QWidget* ed = Editor())
                    ok = test::Klick(
                        Ctl<QPushButton>(ed, eingang == Eingang::Editor ? "cmdFit" : "cmdKonsTest"));
                break;
            case Eingang::GEFenster:
                if (test::Klick(Ctl<QPushButton>(modelle, "GEParButton")))
                    if (QWidget* ge = h_->main->Form(QStringLiteral("frmGEInput")))
                        ok = test::Klick(Ctl<QPushButton>(ge, "cmdFit"));
                break;
            case Eingang::KonsistenzMenue:
                ok = test::MenueMitMaus(Aktion("mnuKonsTest"));
                break;
        }
        return ok ? h_->main->Form(QStringLiteral("frmFitting")) : nullptr;
    }

    std::unique_ptr<test::HauptFenster> h_;
    QTemporaryDir dir_;
};

MIXTHERM_UITEST_MAIN(FittingSettingsTest)
#include "frmFittingEinstellungen_uitest.moc"
