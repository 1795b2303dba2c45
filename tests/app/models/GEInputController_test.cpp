#include "app/models/GEInputController.h"

#include <gtest/gtest.h>

#include "base/Ergebnisse.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

struct RecordingGEView : GEInputView {
    void Beep() override { ++beeps; }
    void FocusBox(int v) override { focus = v; }
    void UnloadWindow() override { ++unloaded; }
    void ModelsWindowIdealMixture() override { ++idealMixture; }
    void GueteVeraltet() override { ++gueteVeraltet; }
    int beeps = 0, focus = 0, unloaded = 0, idealMixture = 0, gueteVeraltet = 0;
};

// n components with names "comp i", CAS numbers and UNIQUAC r, q; the activity-coefficient concept.
struct Editor : ::testing::Test {
    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    RecordingGEView view;

    void Mischung(int n, int16_t modell) {
        std::vector<test::Substance> stoffe(static_cast<size_t>(n), test::kPropane);
        test::SetupEos(s, stoffe, 5);
        for (int i = 1; i <= n; ++i) {
            StoffRec& r = s.mix.aStoff[static_cast<size_t>(i)];
            r.Name = "  comp " + std::to_string(i) + "  ";
            r.CASRN = "74-98-" + std::to_string(i);
            r.UniquacR = 2.5f;
            r.UniquacQ = 2.2f;
        }
        s.mix.iSubSystem = 1;
        s.model.bPhiPhiKonzept = kFalse;
        s.model.iGEModell = modell;
        s.model.iCEOS = 5;
        s.model.iMixRule = 2;
        s.model.iGEMixRuleModell = 1;
        s.model.fTParEinheit = 298.15f;
    }
};

TEST_F(Editor, WilsonBinaryShowsItsColumnsAndStoresEveryEdit) {
    Mischung(2, kGEWilson);
    test::SetParValue(s, 1, 1, 1, 2, 1000);
    test::SetParValue(s, 1, 4, 1, 2, -250.5);
    GEInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.Caption, " WILSON-parameters (activ. coeff. concept)");
    EXPECT_EQ(c.text1, "");
    EXPECT_TRUE(c.SubSystGrau);
    EXPECT_FALSE(c.SubSystEnabled);
    EXPECT_EQ(c.Ra1, "System (1 - 2)");
    EXPECT_EQ(c.text3, "1 = comp 1");
    EXPECT_EQ(c.ra[0].caption, "lambda(1 - 2)/J/mol");
    EXPECT_EQ(c.ra[1].caption, "lambda(2 - 1)/J/mol");
    EXPECT_FALSE(c.ra[2].visible);
    EXPECT_TRUE(c.lblDeltaVisible);
    EXPECT_EQ(c.text5, GEInputController::kTFunktion);
    EXPECT_TRUE(c.fraWILSON_VGVisible);
    EXPECT_EQ(c.ParBoxen(), 6);
    for (int v = 1; v <= 12; ++v) EXPECT_EQ(c.parVisible[static_cast<size_t>(v)], v <= 6) << v;
    EXPECT_TRUE(c.opt_parEinheit[0]);
    EXPECT_EQ(c.EinheitAktuell(), 0);
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(1, 3), 1);
    EXPECT_EQ(c.cmdFitCaption, "Parameter Fitting\r\nbinary system (1 - 2)");
    c.Form_Activate();
    EXPECT_EQ(c.par[1], " 1000");
    EXPECT_EQ(c.par[4], "-250.5");
    EXPECT_EQ(view.focus, 1);

    // A text written into a box is read as the box's declaration reads a typed one: "," is the decimal
    // point; a text that is no number stores nothing.
    c.par_Change(2, "1,5");
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 1, 2, 1, 2), 1.5);
    c.par_Change(5, "-.25E1");
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 1, 5, 1, 2), -2.5);
    const double vorher = ParBinaerWert(s.model.ParBinaer, 1, 6, 1, 2);
    c.par_Change(6, "abc");
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 1, 6, 1, 2), vorher);
}

// The quality of the set's fit, as the window shows it, is a result of the register: it holds while what
// it was shown from holds, also across a unit conversion of the window's own, and a change another window
// makes to the pair clears it at the watch's next boundary, the window told.
TEST_F(Editor, TheFitsQualityShownIsAResultOfTheRegister) {
    Mischung(2, kGEWilson);
    test::SetParValue(s, 1, 1, 1, 2, 1000);
    s.model.aParSetInfo(1, 6) = 0.0125f;
    GEInputController c(s, &view);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_EQ(c.txtFQS, " .0125");
    const std::vector<Ergebnis*> v = s.ergebnisse().Von("frmGEInput");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], c.Guete());
    EXPECT_EQ(v[0]->Art().name, "fit quality");
    EXPECT_TRUE(v[0]->Gilt());
    c.opt_parEinheit_Click(3);
    s.wache().Abgleich();
    c.Nachfuehren();
    EXPECT_EQ(c.txtFQS, " .0125");
    ASSERT_TRUE(c.Guete());
    EXPECT_TRUE(c.Guete()->Gilt());

    // Another window writes a value of the pair, and the set's record of its fit ends.
    test::SetParValue(s, 1, 1, 1, 2, 90);
    s.model.aParSetInfo(1, 6) = 0;
    s.wache().Abgleich();
    EXPECT_EQ(c.txtFQS, "");
    EXPECT_GE(view.gueteVeraltet, 1);
    ASSERT_TRUE(c.Guete());
    EXPECT_FALSE(c.Guete()->Vorhanden());
    // Shown anew: no quality, and no result of it in the register.
    c.Nachfuehren();
    EXPECT_EQ(c.txtFQS, "");
    EXPECT_FALSE(c.Guete());
    EXPECT_TRUE(s.ergebnisse().Von("frmGEInput").empty());
}

TEST_F(Editor, UnitChoiceConvertsTheShownValues) {
    Mischung(2, kGEWilson);
    test::SetParValue(s, 1, 1, 1, 2, 1000);
    GEInputController c(s, &view);
    c.Form_Load();
    c.opt_parEinheit_Click(3);
    EXPECT_EQ(c.par[1], " 120.2724");
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 1, 1, 1, 2), 120.2724);
    EXPECT_EQ(s.model.aParEinheit(1, 1), 3);
    EXPECT_EQ(c.EinheitAktuell(), 3);
    c.Form_Activate();
    EXPECT_EQ(c.ra[0].caption, "lambda(1 - 2)/K");

    Mischung(2, kGENRTL);
    test::SetParValue(s, 2, 1, 1, 2, 500);
    GEInputController n(s, &view);
    n.Form_Load();
    n.opt_parEinheit_Click(2);
    EXPECT_EQ(n.par[1], " .2016977");
    n.Form_Activate();
    EXPECT_EQ(n.ra[0].caption, "tau(1 - 2)");
    EXPECT_EQ(n.text5, GEInputController::kKeineTFunktion);
    // Enter walks the dimensionless NRTL boxes 1, 4, 7 and back to 1.
    EXPECT_EQ(n.NaechsteBox(1), 4);
    EXPECT_EQ(n.NaechsteBox(4), 7);
    EXPECT_EQ(n.NaechsteBox(7), 1);
    n.opt_parEinheit_Click(0);
    EXPECT_EQ(n.par[1], " 499.9999");

    // A choice the values cannot follow (tau(2-1) < 0 has no energy): the options show the unit the
    // values keep.
    Mischung(2, kGEUNIQUAC);
    test::SetParValue(s, 4, 1, 1, 2, 0.5);
    test::SetParValue(s, 4, 4, 1, 2, -0.25);
    s.model.aParEinheit(4, 1) = kEinheitDimensionslos;
    GEInputController u(s, &view);
    u.Form_Load();
    ASSERT_TRUE(u.opt_parEinheit[2]);
    u.opt_parEinheit_Click(3);
    EXPECT_EQ(u.opt_parEinheit, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(u.opt_parEinheitBold, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(u.EinheitAktuell(), 2);
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 4, 4, 1, 2), -0.25);
}

TEST_F(Editor, SubSystemsStepWithinTheirCountAndEditTheirOwnPair) {
    Mischung(4, kGENRTL);
    GEInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.text1, "Input of  6 binary sub-systems are required");
    EXPECT_TRUE(c.text1Weiss);
    EXPECT_TRUE(c.SubSystEnabled);
    c.SubSystRueck_Click();
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(s.mix.iSubSystem, 1);
    for (int k = 0; k < 5; ++k) c.SubSystVor_Click();
    EXPECT_EQ(s.mix.iSubSystem, 6);
    EXPECT_EQ(c.Ra1, "System (3 - 4)");
    c.SubSystVor_Click();
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(s.mix.iSubSystem, 6);

    Mischung(10, kGENRTL);
    s.mix.iSubSystem = 9;
    GEInputController z(s, &view);
    z.Form_Load();
    EXPECT_EQ(z.Ra1, "System (1 - 10)");
    EXPECT_EQ(z.text4, "10 = comp 10");
    EXPECT_EQ(z.ra[1].caption, "g(10 - 1)/J/mol");
    z.par_Change(1, "321");
    EXPECT_EQ(s.model.ParBinaer(2, 1, 1, 10), 321);
    EXPECT_EQ(s.mix.iBinKomp2, 10);
}

TEST_F(Editor, SteppingTakesTheRecordedUnitOfTheNextSubSystemWithoutConverting) {
    Mischung(3, kGEWilson);
    test::SetParValue(s, 1, 1, 1, 2, 1000);
    test::SetParValue(s, 1, 1, 1, 3, 50);
    s.model.aParEinheit(1, 2) = 3;  // sub-system 1 - 3 is held in K
    GEInputController c(s, &view);
    c.Form_Load();
    c.SubSystVor_Click();
    EXPECT_TRUE(c.opt_parEinheit[3]);
    EXPECT_EQ(c.EinheitAktuell(), 3);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 3), 50);
    EXPECT_EQ(c.par[1], " 50");
    c.SubSystRueck_Click();
    EXPECT_EQ(c.EinheitAktuell(), 0);
    EXPECT_EQ(c.par[1], " 1000");
    // A unit chosen after the step converts again.
    c.opt_parEinheit_Click(1);
    EXPECT_EQ(c.par[1], " 238.8465");
}

TEST_F(Editor, UniquacShowsRAndQAndBackRefusesIncompleteData) {
    Mischung(2, kGEUNIQUAC);
    s.mix.aStoff[2].UniquacR = 0;
    GEInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.EditorModell(), 9);
    EXPECT_EQ(s.model.iParSet, 4);
    EXPECT_EQ(c.par[7], " 2.5");
    EXPECT_EQ(c.par[8], " 2.2");
    EXPECT_EQ(c.par[10], " 0");
    EXPECT_EQ(c.P[7].caption, "R =");
    EXPECT_EQ(c.P[11].caption, "Q =");
    EXPECT_FALSE(c.parVisible[9]);
    EXPECT_EQ(c.ra[2].caption, "Substance 1");
    EXPECT_EQ(c.NaechsteBox(8), 10);
    EXPECT_EQ(c.NaechsteBox(11), 7);
    EXPECT_EQ(c.NaechsteBox(6), 1);
    c.OK_GE_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("R/Q parameters are not completely available;", 0), 0u);
    EXPECT_EQ(view.idealMixture, 1);
    EXPECT_EQ(view.unloaded, 1);
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmVModell"});
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmVModell"});
}

TEST_F(Editor, PengRobinsonKijSetWithLiteratureSearch) {
    Mischung(2, kGEWilson);
    s.model.bPhiPhiKonzept = kTrue;
    ASSERT_TRUE(
        SchreibeKijDatei((dir.path() / "KIJ_PR.DAT").string(), {{"74-98-2", "74-98-1", 0.0123f, "", ""}}));
    GEInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(s.model.iParSet, 11);
    EXPECT_EQ(c.Caption, "CEOS = Peng / Robinson, v.d.Waals mixing rule, k(ij) Param.");
    EXPECT_EQ(c.ParBoxen(), 3);
    EXPECT_EQ(c.ra[0].caption, "k(1 - 2)");
    EXPECT_EQ(c.opt_parEinheitEnabled, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(c.opt_parEinheit[2]);
    EXPECT_EQ(s.model.aParEinheit(11, 1), 2);
    EXPECT_TRUE(c.cmdSuchKIJVisible);
    EXPECT_TRUE(c.cmdTipKIJVisible);
    EXPECT_FALSE(c.fraWILSON_VGVisible);
    c.par_Change(2, "0.5");
    c.cmdSuchKIJ_Click();
    EXPECT_EQ(c.par[1], ".0123");
    EXPECT_EQ(c.par[2], "0");
    EXPECT_EQ(s.model.ParBinaer(11, 1, 1, 2), 0.0123);
    EXPECT_EQ(s.model.ParBinaer(11, 2, 1, 2), 0);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Search result");
}

// Another window puts another set in force while the editor is open (the Models window's GE mixing rule
// chosen under the van der Waals rule): the editor shows that set as it opens on it, and what was typed for
// the set shown before, not taken, goes into neither set.
TEST_F(Editor, AnotherSetPutInForceElsewhereIsShownAsTheWindowOpensOnIt) {
    Mischung(2, kGEWilson);
    s.model.bPhiPhiKonzept = kTrue;
    test::SetParValue(s, 5, 1, 1, 2, 700);
    GEInputController c(s, &view);
    c.Form_Load();
    c.Form_Activate();
    ASSERT_EQ(s.model.iParSet, 11);
    c.par_Getippt(1, "0.3");
    s.model.iMixRule = 6;
    s.model.iParSet = 5;
    c.Nachfuehren();
    EXPECT_NE(c.Caption.find("GE mixing rule with"), std::string::npos) << c.Caption;
    EXPECT_EQ(c.ra[0].caption, "lambda(1 - 2)/J/mol");
    EXPECT_EQ(c.opt_parEinheitEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_FALSE(c.cmdSuchKIJVisible);
    EXPECT_EQ(c.par[1], " 700");
    EXPECT_TRUE(c.Nehmen());
    EXPECT_EQ(s.model.ParBinaer(5, 1, 1, 2), 700);
    EXPECT_EQ(s.model.ParBinaer(11, 1, 1, 2), 0);
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(5, 2), 6);
    // A set the window cannot show is opened on once, not again at every change after it.
    s.model.iParSet = 0;
    c.Nachfuehren();
    s.model.bSkipUmrechnung = kTrue;
    c.Nachfuehren();
    EXPECT_EQ(s.model.bSkipUmrechnung, kTrue);
    s.model.iParSet = 5;
    // The measured points loaded meanwhile are named as they are now.
    EXPECT_EQ(c.Label2, " none ");
    s.exp.nExpPunkte = 1;
    s.exp.iExpDatenTyp = 2;
    s.exp.aExpPunkte.resize(2);
    s.exp.aExpPunkte[1].p = 101.325;
    c.Nachfuehren();
    EXPECT_EQ(c.Label2, " 1x isobar, p = " + FormatMask(101.325, "########.###") + " kPa");
}

TEST_F(Editor, ExperimentalDataDescriptionAndConversionTemperature) {
    Mischung(2, kGENRTL);
    s.model.fTParEinheit = 0;
    s.exp.nExpPunkte = 1;
    s.exp.iExpDatenTyp = 1;
    s.exp.aExpPunkte.resize(2);
    s.exp.aExpPunkte[1].T = 350.15;
    GEInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.Label2, " 1x isotherm, T = " + FormatMask(350.15, "########.##") + " K");
    EXPECT_FLOAT_EQ(s.model.fTParEinheit, 350.15f);
    s.exp.nExpPunkte = 0;
    GEInputController d(s, &view);
    d.Form_Load();
    EXPECT_EQ(d.Label2, " none ");
}

TEST_F(Editor, FittingAlignsDataOfTheSubstancesInTheOtherOrder) {
    Mischung(2, kGENRTL);
    ExpData& e = s.exp;
    // The third point has no x(V) in a set with x(V), as a pasted "<>" leaves it.
    e.nExpPunkte = 3;
    e.aExpPunkte.resize(4);
    e.aExpPunkte[1] = {kFalse, 300, 50, 0.2, 0.4};
    e.aExpPunkte[2] = {kFalse, 300, 60, 0.7, 0.9};
    e.aExpPunkte[3] = {kFalse, 300, 70, 0.9, -1};
    e.sExpCAS1 = "74-98-2";
    e.sExpCAS2 = "74-98-1";
    e.sExpDatei = "data.EX5";
    test::SetParValue(s, 2, 1, 1, 2, 500);
    s.model.aParEinheit(2, 1) = 3;
    GEInputController c(s, &view);
    c.Form_Load();
    p.msg.answers = {MsgAnswer::Yes};
    c.cmdFit_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_NE(p.msg.boxes[0].text.find("data.EX5"), std::string::npos);
    EXPECT_EQ(e.sExpCAS1, "74-98-1");
    EXPECT_DOUBLE_EQ(e.aExpPunkte[1].xL2, 0.8);
    EXPECT_DOUBLE_EQ(e.aExpPunkte[2].xV2, 1 - 0.9);
    EXPECT_DOUBLE_EQ(e.aExpPunkte[3].xL2, 1 - 0.9);
    EXPECT_EQ(e.aExpPunkte[3].xV2, -1);  // not measured stays not measured, never 2
    EXPECT_EQ(e.sExpKompLabel1, " (1) comp 1");
    // The pair keeps its unit and values: the fitting works in K whatever unit the pair is kept in.
    EXPECT_TRUE(c.opt_parEinheit[3]);
    EXPECT_EQ(s.model.aParEinheit(2, 1), 3);
    EXPECT_DOUBLE_EQ(ParBinaerWert(s.model.ParBinaer, 2, 1, 1, 2), 500);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmFitting"});
}

TEST_F(Editor, FittingWithoutDataOffersTheDataEditor) {
    Mischung(2, kGENRTL);
    GEInputController c(s, &view);
    c.Form_Load();
    p.msg.answers = {MsgAnswer::Yes};
    c.cmdFit_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmTpxEdit"});
}

// The k(ij) window leaves its last pair in iBinKomp1/iBinKomp2. The editor opened afterwards on a k(ij)
// set of three components shows and writes the pair it names (sub-system 1, pair 1 - 2), and the
// stale pair's values go into no other pair.
TEST_F(Editor, AStalePairLeftByAnotherWindowIsNeitherShownNorWritten) {
    Mischung(3, 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iMixRule = 2;
    s.model.iCEOS = 5;
    test::SetParValue(s, kSetKijPR, 1, 1, 2, 0.0033);
    test::SetParValue(s, kSetKijPR, 1, 2, 3, 0.02);
    s.mix.iSubSystem = 1;
    s.mix.iBinKomp1 = 2;
    s.mix.iBinKomp2 = 3;
    GEInputController c(s, &view);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_EQ(s.model.iParSet, kSetKijPR);
    EXPECT_EQ(c.Ra1, "System (1 - 2)");
    EXPECT_EQ(s.mix.iBinKomp1, 1);
    EXPECT_EQ(s.mix.iBinKomp2, 2);
    EXPECT_EQ(Val(c.par[1]), Val(StrDouble(0.0033)));
    EXPECT_NEAR(ParBinaerWert(s.model.ParBinaer, kSetKijPR, 1, 1, 2), 0.0033, 1e-9);
    EXPECT_NEAR(ParBinaerWert(s.model.ParBinaer, kSetKijPR, 1, 2, 3), 0.02, 1e-9);
    // An edit goes into the named pair only.
    c.par_Change(1, "0.004");
    EXPECT_NEAR(ParBinaerWert(s.model.ParBinaer, kSetKijPR, 1, 1, 2), 0.004, 1e-12);
    EXPECT_NEAR(ParBinaerWert(s.model.ParBinaer, kSetKijPR, 1, 2, 3), 0.02, 1e-9);
}

}  // namespace
}  // namespace mixtherm
