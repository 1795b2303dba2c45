#include "app/shell/DatenMenue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

const std::string kSample = std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07";

TEST(OpenDatabase, CancelChangesNothingAndSuccessStartsANewProject) {
    FakeProgram p(MIXTHERM_APP_DIR);
    DimKomponentenArrays(p.s, 2);
    p.files.answers = {kSample};
    mnuOpenBank_Click(p.s, 0);
    ASSERT_EQ(p.files.requests.size(), 1u);
    EXPECT_EQ(p.files.requests[0].filter, "database (*.Z07)|*.Z07");
    EXPECT_EQ(p.s.bank.iAktBankTyp, 7);
    EXPECT_EQ(p.s.bank.bBankGeladen, kTrue);
    EXPECT_EQ(p.s.bank.nBankStoffe, 50);
    EXPECT_EQ(p.s.model.iGEModell, -1);
    EXPECT_TRUE(p.shell.enabled.at("mnuStoff"));
    EXPECT_FALSE(p.shell.enabled.at("mnuModell"));
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmStoffwahl"});

    // Cancelling the *.Z06 dialog keeps the *.Z07 database and its type.
    p.files.answers = {""};
    p.s.mix.nKomp = 2;
    mnuOpenBank_Click(p.s, 2);
    EXPECT_EQ(p.files.requests[1].title, "load database *.Z06 (" + p.s.bank.sBankVerz + ")");
    EXPECT_EQ(p.s.bank.iAktBankTyp, 7);
    EXPECT_EQ(p.s.bank.nBankStoffe, 50);
    EXPECT_EQ(p.s.mix.nKomp, 2);
    EXPECT_EQ(p.shell.shown.size(), 1u);
}

TEST(OpenDatabase, AMissingFileIsReportedAndTheLoadedOneStays) {
    FakeProgram p(MIXTHERM_APP_DIR);
    p.files.answers = {"/nowhere/none.Z07"};
    mnuOpenBank_Click(p.s, 0);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(p.msg.boxes[0].text, "database /nowhere/none.Z07 not found or empty ");
    EXPECT_TRUE(p.shell.shown.empty());
}

TEST(LastSession, NotYetWrittenIsReported) {
    test::TempDir dir;
    FakeProgram p(dir.str());
    mnuLoadLastSession_Click(p.s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(
        p.msg.boxes[0].text,
        "File REZUDAZIZEZERA2.NU7 not yet available;\r\nthis file will be ready after the next start of the "
        "program.");
}

// Typed points that were never saved: "New project" asks as the exit does, and drops them only when
// the new project really starts with its database.
TEST(NewProject, UnsavedPointsAreAskedForAndDroppedOnlyWhenTheProjectStarts) {
    FakeProgram p(MIXTHERM_APP_DIR);
    DimKomponentenArrays(p.s, 2);
    p.s.exp.aExpPunkte.resize(3);
    p.s.exp.aExpPunkte[1].T = 350;
    p.s.exp.aExpPunkte[2].T = 360;
    p.s.exp.nExpPunkte = 2;
    p.s.exp.bExpGeaendert = kTrue;
    p.s.proj.sProjektPfad = "/data/old.NU7";

    p.msg.answers = {MsgAnswer::Cancel};  // "Save now?" cancelled: nothing happens
    NeuesProjekt(p.s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Save now?");
    EXPECT_TRUE(p.files.requests.empty());
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);

    p.msg.answers = {MsgAnswer::No};  // not saved, but the database dialog is cancelled
    p.files.answers = {""};
    NeuesProjekt(p.s);
    EXPECT_EQ(p.files.requests.size(), 1u);
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);  // still unsaved: the exit asks again
    EXPECT_EQ(p.s.proj.sProjektPfad, "/data/old.NU7");

    p.msg.answers = {MsgAnswer::No};
    p.files.answers = {kSample};
    NeuesProjekt(p.s);
    EXPECT_EQ(p.s.bank.bBankGeladen, kTrue);
    EXPECT_EQ(p.s.exp.nExpPunkte, 0);
    EXPECT_TRUE(p.s.proj.sProjektPfad.empty());
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmStoffwahl"});
}

TEST(ExperimentalData, NewInputAsksBeforeDroppingPoints) {
    FakeProgram p;
    EXPECT_TRUE(mnuExpInput_Click(p.s));  // nothing to lose: no question
    EXPECT_TRUE(p.msg.boxes.empty());
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmTpxEdit"});
    p.s.exp.nExpPunkte = 3;
    p.shell.loaded.insert("frmGEInput");
    p.msg.answers = {MsgAnswer::No};
    EXPECT_FALSE(mnuExpInput_Click(p.s));
    EXPECT_EQ(p.s.exp.nExpPunkte, 3);
    EXPECT_EQ(p.shell.shown.size(), 1u);
    EXPECT_EQ(p.shell.caption.count("frmGEInput.Label2"), 0u);
    p.msg.answers = {MsgAnswer::Yes};
    p.s.exp.sExpDatei = "/data/old.EX5";
    EXPECT_TRUE(mnuExpInput_Click(p.s));
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(p.msg.boxes[1].title, "WARNING");
    EXPECT_EQ(
        p.msg.boxes[1].text,
        "Input of new data expected;\r\nthe existing data set will be removed.\r\n\r\nDo you want this?");
    EXPECT_EQ(p.s.exp.nExpPunkte, 0);
    EXPECT_EQ(p.s.exp.bExpNeuEingabe, kTrue);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_TRUE(p.s.exp.sExpDatei.empty());
    EXPECT_EQ(p.shell.caption.at("frmGEInput.Label2"), " none");
    EXPECT_FALSE(p.shell.enabled.at("Toolbar1_16"));
    // The editor that showed the old points is closed and opened empty.
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmTpxEdit"});
    EXPECT_EQ(p.shell.shown.back(), "frmTpxEdit");
}

TEST(ExperimentalData, ViewingCaptionsTheEditorWithFileAndCount) {
    const struct {
        const char* file;
        int16_t points;
        const char* caption;  // nullptr: nothing happens
    } rows[] = {
        {"", 0, nullptr},
        {"", 7, "Edit exper. data (noz yet saved) (7 data lines)"},
        {"x", 7, "Edit exper. data (noz yet saved) (7 data lines)"},
        {"C:\\daten\\ethanol.EX5", 12, "Edit data from ethanol.EX5 (12 Data lines)"},
        {"/home/u/water.EX5", 3, "Edit data from water.EX5 (3 Data lines)"},
    };
    for (const auto& r : rows) {
        FakeProgram p;
        p.s.exp.sExpDatei = r.file;
        p.s.exp.nExpPunkte = r.points;
        p.s.exp.bExpNeuEingabe = kTrue;
        mnuExpEdit_Click(p.s);
        if (!r.caption) {
            EXPECT_TRUE(p.shell.shown.empty());
            EXPECT_EQ(p.s.exp.bExpNeuEingabe, kTrue);
            continue;
        }
        EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmTpxEdit"});
        EXPECT_EQ(p.shell.caption.at("frmTpxEdit"), r.caption);
        EXPECT_EQ(p.s.exp.bExpNeuEingabe, kFalse);
    }
}

TEST(ExperimentalData, FittingAsksWhenTheDataBelongToOtherSubstances) {
    FakeProgram p;
    DimKomponentenArrays(p.s, 2);
    p.s.mix.nKomp = 2;
    p.s.mix.iBinKomp1 = 1;
    p.s.mix.iBinKomp2 = 2;
    p.s.mix.aStoff[1].CASRN = "64-17-5";
    p.s.mix.aStoff[2].CASRN = "7732-18-5";
    p.s.exp.nExpPunkte = 5;
    p.s.exp.sExpCAS1 = "67-56-1";
    p.s.exp.sExpCAS2 = "7732-18-5";
    p.s.model.iGEModell = 2;
    p.s.model.iGEMixRuleModell = 3;
    p.shell.loaded.insert("frmFitting");
    p.msg.answers = {MsgAnswer::No};
    EXPECT_FALSE(mnuFit_Click(p.s));
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text,
              "The substances of this project don't match up\r\nto the experimental data loaded.\r\n\r\n"
              "Perform the fitting anyway?");
    EXPECT_TRUE(p.shell.shown.empty());

    p.msg.answers = {MsgAnswer::Yes};
    p.s.exp.bFitOK = kTrue;
    EXPECT_TRUE(mnuFit_Click(p.s));
    EXPECT_EQ(p.s.model.iGEModellVorFit, 2);
    EXPECT_EQ(p.s.model.iGEMixRuleModellVorFit, 3);
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmFitting"});
    EXPECT_EQ(p.shell.shown, (std::vector<std::string>{"frmFitting", "frmVModell"}));

    // Data of the project's own pair: no question.
    p.s.exp.sExpCAS1 = "64-17-5";
    p.msg.boxes.clear();
    EXPECT_TRUE(mnuFit_Click(p.s));
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST(DatabaseEditor, EntriesChooseTheComponent) {
    FakeProgram p;
    mnuSubEdit_Click(p.s, 4);
    EXPECT_EQ(p.s.mix.iEditKomp, 4);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmBankEdit"});
}

TEST(ExperimentalData, ConsistencyTestNeedsBothPhasesOfEveryPoint) {
    struct Case {
        std::vector<ExpPunktRec> points;
        bool ok;
    } cases[] = {
        {{{}, {kFalse, 350, 100, 0.2, 0.4}, {kFalse, 351, 100, 0.3, 0.5}}, true},
        {{{}, {kFalse, 350, 100, 0.2, 0.4}, {kFalse, 351, 100, 0.3, -1}}, false},  // a vapour not measured
        {{{}, {kFalse, 350, 100, 0, 0.4}, {kFalse, 351, 100, 0, 0.5}}, false},     // no liquid at all
    };
    for (const Case& c : cases) {
        FakeProgram p;
        p.s.model.iGEModell = 2;
        p.s.exp.aExpPunkte = c.points;
        p.s.exp.nExpPunkte = static_cast<int16_t>(c.points.size() - 1);
        EXPECT_EQ(mnuKonsTest_Click(p.s), c.ok);
        EXPECT_EQ(p.s.model.iGEModell, c.ok ? 4 : 2);
        EXPECT_EQ(p.s.model.iGEModellVorFit, c.ok ? 4 : 0);
        EXPECT_EQ(p.shell.shown, c.ok ? std::vector<std::string>{"frmFitting"} : std::vector<std::string>{});
        EXPECT_EQ(p.s.exp.bKonsistenzTest, ToFlag(c.ok));
        EXPECT_EQ(p.msg.boxes.size(), c.ok ? 0u : 1u);
    }
}

TEST(DataMenu, FittingAndConsistencyTestFollowTheData) {
    struct Case {
        int nKomp, points;
        Flag phiPhi;
        bool fit, edit, test;
    } cases[] = {{3, 5, kFalse, false, true, false},
                 {2, 5, kFalse, true, true, true},
                 {2, 5, kTrue, true, true, false},
                 {2, 0, kFalse, false, false, false}};
    for (const Case& c : cases) {
        FakeProgram p;
        p.s.mix.nKomp = static_cast<int16_t>(c.nKomp);
        p.s.exp.nExpPunkte = static_cast<int16_t>(c.points);
        p.s.model.bPhiPhiKonzept = c.phiPhi;
        mnuDaten_Click(p.s);
        EXPECT_EQ(p.shell.enabled.at("mnuFit"), c.fit);
        EXPECT_EQ(p.shell.enabled.at("mnuExpEdit"), c.edit);
        EXPECT_EQ(p.shell.enabled.at("Toolbar1_16"), c.edit);
        EXPECT_EQ(p.shell.enabled.at("mnuKonsTest"), c.test);
        EXPECT_EQ(p.shell.enabled.count("Toolbar1_14"), 0u);
    }
}

// Activation of the main window over the activity-coefficient model and the loaded points.
TEST(MainWindowActivation, DerivativeEntriesFollowTheModelAndEditingFollowsTheData) {
    const struct {
        int16_t model;
        int16_t points;
        bool derivatives, edit;
    } rows[] = {{-1, 0, false, false}, {0, 0, false, false}, {1, 1, true, true},   {4, 0, true, false},
                {5, 9, true, true},    {19, 0, true, false}, {20, 2, false, true}, {21, 0, false, false}};
    for (const auto& r : rows) {
        FakeProgram p;
        p.s.model.iGEModell = r.model;
        p.s.exp.nExpPunkte = r.points;
        MDIForm_Activate(p.s);
        SCOPED_TRACE(r.model);
        for (int k = 0; k <= 7; ++k)
            for (const char* sub : {"graf1_", "graf2_"}) {
                const std::string name = sub + std::to_string(k);
                if (k < 4)
                    EXPECT_EQ(p.shell.enabled.count(name), 0u) << name;  // the function and first two stay
                else
                    EXPECT_EQ(p.shell.enabled.at(name), r.derivatives) << name;
            }
        EXPECT_EQ(p.shell.enabled.at("mnuExpEdit"), r.edit);
        EXPECT_EQ(p.shell.enabled.at("Toolbar1_16"), r.edit);
        EXPECT_TRUE(p.shell.visible.at("mnuDest"));
        EXPECT_TRUE(p.shell.visible.at("mnuCalc"));
    }
}

TEST(CalculationMenus, ParametersAreNeededOnlyByTheBinaryModels) {
    struct Case {
        int16_t model;
        Flag phiPhi;
        bool calc, dest;
    } cases[] = {{1, kFalse, false, false},
                 {20, kFalse, true, true},
                 {21, kFalse, true, true},
                 {0, kFalse, true, true},
                 {1, kTrue, true, false}};
    for (const Case& c : cases) {
        FakeProgram p;
        DimKomponentenArrays(p.s, 2);
        p.s.model.iGEModell = c.model;
        p.s.model.iParSet = 1;
        p.s.model.bPhiPhiKonzept = c.phiPhi;
        EXPECT_EQ(mnuCalc_Click(p.s), c.calc) << c.model;
        EXPECT_EQ(mnuDest_Click(p.s), c.dest) << c.model;
    }
    FakeProgram p;
    DimKomponentenArrays(p.s, 2);
    p.s.model.iGEModell = 1;
    p.s.model.iParSet = 1;
    p.s.model.ParBinaer(1, 1, 1, 2) = 150;
    EXPECT_TRUE(mnuCalc_Click(p.s));
    p.s.model.iParSet = 40;  // a set number from a damaged project file
    EXPECT_FALSE(mnuCalc_Click(p.s));
}

}  // namespace
}  // namespace mixtherm
