#include "app/shell/DatenMenue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/substances/StoffwahlController.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/substances/LadeBank.h"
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
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SelectAndLoadBank");
    EXPECT_EQ(p.msg.boxes[0].text, "database not found or empty:\r\n/nowhere/none.Z07");
    EXPECT_TRUE(p.shell.shown.empty());
}

// A binary flash mixture with two recorded rows of the result log in `folder` (24 values a row: ten fixed
// columns and seven per component), to be written to LOG.CSV there.
void ZweiFlashZeilen(ProgramState& s) {
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.aStoff[1].Name = "Ethanol";
    s.mix.aStoff[2].Name = "Water";
    s.calc.iCalcTyp = 1;
    s.calc.nProtSpalten = 23;
    s.calc.sProtDatei = "LOG.CSV";
    s.opt.sProtTrenner = ";";
    s.dist.aProtMatrix.Dim(0, 23, 0, 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 23; ++c) s.dist.aProtMatrix(c, r) = static_cast<float>(c == 0 ? r : 100 * r + c);
    s.calc.nProtZeilen = 2;
    s.calc.bProtOffen = kTrue;
}

// Opening a database makes its folder current; a test's temporary folder must not stay current once it
// is gone. Declared after the folder, it goes back first.
struct Arbeitsordner {
    std::filesystem::path vorher = std::filesystem::current_path();
    ~Arbeitsordner() {
        std::error_code ec;
        std::filesystem::current_path(vorher, ec);
    }
};

// The fields of a log line, the empty one after its last separator left out.
size_t Felder(const std::string& line) {
    size_t n = 0;
    for (char c : line) n += c == ';';
    return n;
}

// Rows of the result log belong to the mixture they were recorded for. Rows whose writing failed are
// settled before another mixture comes, on every way to one: written when the log can take them now,
// else let go only on the user's word. "No" keeps the mixture, the database and the rows. (Before, the
// rows went unasked into the next mixture, and the exit wrote them under an empty substance list and a
// header of ten columns.)
TEST(MixtureChange, UnwrittenLogRowsAreSettledFirst) {
    namespace fs = std::filesystem;
    struct Weg {
        const char* name;
        void (*waehle)(test::FakeProgram&, const std::string& ordner);
    };
    const Weg wege[] = {
        {"Open database *.Z07",
         [](test::FakeProgram& p, const std::string& ordner) {
             p.files.answers = {ordner + "/SAMPLE50.Z07"};
             mnuOpenBank_Click(p.s, 0);
         }},
        {"New project",
         [](test::FakeProgram& p, const std::string& ordner) {
             p.files.answers = {ordner + "/SAMPLE50.Z07"};
             NeuesProjekt(p.s);
         }},
        {"Substance selection",
         [](test::FakeProgram& p, const std::string&) {
             Flag bFehlt = kFalse, BErr = kFalse;
             LadeBank(p.s, 7, "SAMPLE50.Z07", bFehlt, BErr);
             p.s.bank.iAktBankTyp = 7;
             p.s.bank.sBankZ07 = p.s.app.sAppPfad + "/SAMPLE50.Z07";
             StoffwahlController c(p.s, nullptr);
             c.Form_Load();
             c.lstSelected_Click(0);
             c.cmdLeftOne_Click();
             c.StoffListe_Click(4);  // 2-Propanol in place of the first component
             c.cmdRightOne_Click();
             c.cmdGemischOK_Click();
         }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        test::TempDir dir;
        const Arbeitsordner zurueck;
        fs::copy_file(kSample, dir.path() / "SAMPLE50.Z07");
        FakeProgram p(dir.str());
        ZweiFlashZeilen(p.s);
        p.s.mix.aKompIndex = {0, 3, 1};
        fs::create_directory(dir.path() / "LOG.CSV");  // the log cannot be written
        p.shell.loaded.insert("frmVCalcOut");

        p.msg.answers = {MsgAnswer::No};
        w.waehle(p, dir.str());
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].text.rfind("2 recorded rows of the result log could not be written to", 0),
                  0u)
            << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
        // The result window went first: its close writes the rows it recorded while the mixture is theirs.
        EXPECT_EQ(p.shell.unloaded.at(0), "frmVCalcOut");
        EXPECT_EQ(p.s.mix.nKomp, 2);
        EXPECT_EQ(p.s.mix.aKompIndex, (std::vector<int16_t>{0, 3, 1}));
        EXPECT_EQ(Trim(p.s.mix.aStoff[1].Name), "Ethanol");
        EXPECT_EQ(p.s.calc.nProtZeilen, 2);
        EXPECT_EQ(p.s.calc.bProtOffen, kTrue);
        EXPECT_EQ(std::count(p.shell.shown.begin(), p.shell.shown.end(), "frmStoffwahl"), 0);
        EXPECT_EQ(std::count(p.shell.shown.begin(), p.shell.shown.end(), "frmVModell"), 0);

        // The log can be written again: the rows go to it under their own mixture, and the change goes on.
        fs::remove(dir.path() / "LOG.CSV");
        p.msg.boxes.clear();
        w.waehle(p, dir.str());
        EXPECT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;
        EXPECT_EQ(p.s.calc.nProtZeilen, 0);
        EXPECT_EQ(p.s.calc.bProtOffen, kFalse);
        EXPECT_NE(p.s.calc.sProtDatei, "LOG.CSV");
        std::string text;
        ASSERT_TRUE(ReadTextFile((dir.path() / "LOG.CSV").string(), text));
        const std::vector<std::string> zeilen = SplitLines(text);
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "1;Ethanol;0"), zeilen.end()) << text;
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "2;Water;0"), zeilen.end()) << text;
        const auto kopf = std::find_if(zeilen.begin(), zeilen.end(),
                                       [](const std::string& z) { return z.rfind("Line#;", 0) == 0; });
        ASSERT_NE(kopf, zeilen.end());
        ASSERT_GE(zeilen.end() - kopf, 3);
        EXPECT_EQ(Felder(*kopf), 24u);
        EXPECT_EQ(Felder(*(kopf + 1)), 24u);
        EXPECT_EQ(Felder(*(kopf + 2)), 24u);
    }

    // "Yes" lets the rows go, and the database opens.
    test::TempDir dir;
    const Arbeitsordner zurueck;
    fs::copy_file(kSample, dir.path() / "SAMPLE50.Z07");
    FakeProgram p(dir.str());
    ZweiFlashZeilen(p.s);
    fs::create_directory(dir.path() / "LOG.CSV");
    p.msg.answers = {MsgAnswer::Yes};
    p.files.answers = {dir.str() + "/SAMPLE50.Z07"};
    mnuOpenBank_Click(p.s, 0);
    EXPECT_EQ(p.s.calc.nProtZeilen, 0);
    EXPECT_EQ(p.s.calc.bProtOffen, kFalse);
    EXPECT_EQ(p.s.mix.nKomp, 0);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmStoffwahl"});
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

// Typed points that were never saved: "New project" asks as the exit does, once the database it opens was
// read whole, and drops them only when the new project really starts with it. (Before, it asked before the
// database dialog.)
TEST(NewProject, UnsavedPointsAreAskedForAndDroppedOnlyWhenTheProjectStarts) {
    FakeProgram p(MIXTHERM_APP_DIR);
    UngesicherteArbeitAnmelden(p.s);
    DimKomponentenArrays(p.s, 2);
    p.s.exp.aExpPunkte.resize(3);
    p.s.exp.aExpPunkte[1].T = 350;
    p.s.exp.aExpPunkte[2].T = 360;
    p.s.exp.nExpPunkte = 2;
    p.s.exp.bExpGeaendert = kTrue;
    p.s.proj.sProjektPfad = "/data/old.NU7";

    p.files.answers = {""};  // the database dialog cancelled: nothing asked, nothing changes
    NeuesProjekt(p.s);
    EXPECT_EQ(p.files.requests.size(), 1u);
    EXPECT_TRUE(p.msg.boxes.empty());
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);

    p.msg.answers = {MsgAnswer::Cancel};  // "Save now?" cancelled: nothing happens
    p.files.answers = {kSample};
    NeuesProjekt(p.s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Save now?");
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);  // still unsaved: the exit asks again
    EXPECT_EQ(p.s.bank.bBankGeladen, kFalse);
    EXPECT_EQ(p.s.proj.sProjektPfad, "/data/old.NU7");
    EXPECT_TRUE(p.shell.shown.empty());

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

    EXPECT_TRUE(p.s.wache().OffeneStaende().empty());  // declined: no record taken

    p.msg.answers = {MsgAnswer::Yes};
    p.s.exp.bFitOK = kTrue;
    EXPECT_TRUE(mnuFit_Click(p.s));
    const std::vector<Zustandswache::Stand> staende = p.s.wache().OffeneStaende();
    ASSERT_EQ(staende.size(), 1u);
    EXPECT_EQ(p.s.wache().Fenster(staende[0]), "frmFitting");
    {
        const Zustandswache::Im fenster(p.s.wache(), staende[0]);
        p.s.model.iGEModell = 1;  // the window's own choice
    }
    p.s.wache().Zurueckgeben(staende[0]);
    EXPECT_EQ(p.s.model.iGEModell, 2);
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmFitting"});
    // The fitting window comes last, in front of the models window.
    EXPECT_EQ(p.shell.shown, (std::vector<std::string>{"frmVModell", "frmFitting"}));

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
        EXPECT_EQ(p.shell.shown, c.ok ? std::vector<std::string>{"frmFitting"} : std::vector<std::string>{});
        EXPECT_EQ(p.s.exp.bKonsistenzTest, ToFlag(c.ok));
        EXPECT_EQ(p.msg.boxes.size(), c.ok ? 0u : 1u);
        // The test's mode and model are the fitting window's own work: what its record gives back is
        // the model before the test, and no consistency mode.
        const std::vector<Zustandswache::Stand> staende = p.s.wache().OffeneStaende();
        ASSERT_EQ(staende.size(), c.ok ? 1u : 0u);
        if (c.ok) {
            p.s.wache().Zurueckgeben(staende[0]);
            EXPECT_EQ(p.s.model.iGEModell, 2);
            EXPECT_EQ(p.s.exp.bKonsistenzTest, kFalse);
        }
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
