/*
 * Runs the program start and end against temporary folders and checks what they leave in the
 * state, the menus and on disk. ProgrammStart takes a StartInfo with the folder and a locale
 * sample, looks for parameter files, sets start values and picks a log file name; ProgrammEnde
 * later decides whether that log file stays. The command line and log name functions are also
 * called directly, without a start.
 */
#include "app/shell/ProgrammStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/calc/ErgebnisProtokoll.h"
#include "base/Declare.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// ProgrammStart changes the current directory of the whole process to the program folder. The
// fixture saves and restores it, so a later test does not begin in a temporary folder of an
// earlier one.
class StartTest : public ::testing::Test {
  protected:
    void SetUp() override { cwd_ = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(cwd_); }
    // The second argument is 0.75 as the locale would print it; its decimal character is what
    // decides bDezimalKomma.
    StartInfo Info(const std::string& folder, const std::string& f075 = "0.75") {
        StartInfo i;
        i.appPath = folder;
        i.localeFormatted075 = f075;
        return i;
    }

  private:
    std::filesystem::path cwd_;
};

TEST_F(StartTest, UnifacFilesAreProbedInOrderAndTheLastFoundIsCurrent) {
    // The probe order is fixed and independent of the order of writing: in the third case
    // MODUNIF4A.PAR is written last, yet MODUNIF5PLUS.PAR is probed later and becomes current. The
    // lower-case ounif6.par is found too and stored in upper case.
    struct Case {
        std::vector<std::string> files;
        std::string mod, orig;
        int nMod, nOrig;
    } cases[] = {
        {{"MODUNIFPLUS_2018.PAR", "MODUNIF4.PAR", "MODUNIF4A.PAR", "MODUNIF4B.PAR", "MODUNIF5PLUS.PAR",
          "MODUNIF6PLUS.PAR", "OUNIF1.PAR", "OUNIF6.PAR", "OUNIF6PLUS.PAR", "OUNIF6APLUS.PAR",
          "OUNIF6BPLUS.PAR"},
         "MODUNIFPLUS_2018.PAR",
         "OUNIF6BPLUS.PAR",
         6,
         5},
        {{"MODUNIF4.PAR"}, "MODUNIF4.PAR", "(not found)", 1, 0},
        {{"ounif6.par", "MODUNIF5PLUS.PAR", "MODUNIF4A.PAR"}, "MODUNIF5PLUS.PAR", "OUNIF6.PAR", 2, 1},
        {{}, "(not found)", "(not found)", 0, 0},
    };
    for (const auto& c : cases) {
        // Folder and program are new for each case, so files or counts from one case cannot reach
        // the next.
        TempDir dir;
        for (const auto& f : c.files) dir.Write(f);
        FakeProgram p;
        ProgrammStart(p.s, Info(dir.str()));
        EXPECT_EQ(p.s.model.sModUnifDatei, c.mod);
        EXPECT_EQ(p.s.model.sOUnifDatei, c.orig);
        EXPECT_EQ(p.s.model.nModUnifDateien, c.nMod);
        EXPECT_EQ(p.s.model.nOUnifDateien, c.nOrig);
    }
    // The list itself follows the probe order and starts at index 1, although the files are
    // written here with MODUNIF6PLUS.PAR first.
    TempDir all;
    for (const char* f : {"MODUNIF6PLUS.PAR", "MODUNIF4.PAR", "MODUNIF4B.PAR"}) all.Write(f);
    FakeProgram p;
    ProgrammStart(p.s, Info(all.str()));
    EXPECT_EQ(p.s.model.aModUnifDateien[1], "MODUNIF4.PAR");
    EXPECT_EQ(p.s.model.aModUnifDateien[2], "MODUNIF4B.PAR");
    EXPECT_EQ(p.s.model.aModUnifDateien[3], "MODUNIF6PLUS.PAR");
}

TEST_F(StartTest, DecimalCommaFollowsTheLocaleForm) {
    TempDir dir;
    FakeProgram a, b;
    ProgrammStart(a.s, Info(dir.str(), "0,75"));
    ProgrammStart(b.s, Info(dir.str(), "0.75"));
    EXPECT_EQ(a.s.opt.bDezimalKomma, kTrue);
    EXPECT_EQ(b.s.opt.bDezimalKomma, kFalse);
}

TEST_F(StartTest, StartValuesAndMenus) {
    TempDir dir;
    FakeProgram p;
    ProgrammStart(p.s, Info(dir.str()));
    const ProgramState& s = p.s;
    EXPECT_EQ(s.mix.nKomp, 0);
    // The pair count starts at 1 even though there are no components yet.
    EXPECT_EQ(s.mix.nBinaerPaare, 1);
    // Three elements make indices 0 to 2 valid before any component has been entered.
    EXPECT_EQ(s.mix.aStoff.size(), 3u);
    EXPECT_EQ(s.mix.aKompIndex.size(), 3u);
    EXPECT_EQ(s.exp.aExpPunkte.size(), 2u);
    EXPECT_EQ(s.diag.iIsoModus, 1);
    EXPECT_EQ(s.diag.iDiagKomp1, 1);
    EXPECT_EQ(s.diag.iDiagKomp2, 2);
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_EQ(s.model.iCEOS, 5);
    EXPECT_EQ(s.model.iMixRule, 2);
    EXPECT_EQ(s.model.iGEMixRuleModell, 1);
    EXPECT_EQ(s.model.iGEModell, -1);
    EXPECT_EQ(s.model.bKeineParameter, kTrue);
    EXPECT_DOUBLE_EQ(s.diag.dSystemT, 298.15);
    EXPECT_DOUBLE_EQ(s.calc.dCalcP, 101.325);
    EXPECT_DOUBLE_EQ(s.opt.dTAnzeigeOffset, 273.15);
    EXPECT_EQ(s.opt.iKonzEinheit, 0);
    EXPECT_EQ(s.diag.iPunkteProKurve, 1200);
    EXPECT_EQ(s.opt.sProtTrenner, ";");
    EXPECT_EQ(s.opt.sXYTrenner, ";");
    EXPECT_EQ(s.opt.bEnglisch, kTrue);
    EXPECT_EQ(s.diag.iFarbVorwahl, 0x008000);
    EXPECT_EQ(s.lage.bRechnenErlaubt, kTrue);
    EXPECT_EQ(s.exp.aExpKompOrdnung[1], 1);
    EXPECT_EQ(s.proj.sProjektVerz, dir.str());
    EXPECT_EQ(s.win.iGraph2DWidth, 14200);
    // A third of 19200 is 6400, the left position for the options window until a user moves it.
    EXPECT_EQ(s.win.iOptionsLeft, 19200 / 3);
    EXPECT_EQ(s.win.iTpxInputLeft, s.win.iGraph2DLeft);
    // The name has eight characters of date and running number plus ".CSV", twelve in all, so the
    // extension begins at position 8.
    EXPECT_EQ(s.calc.sProtDatei.size(), 12u);
    EXPECT_EQ(s.calc.sProtDatei.substr(8), ".CSV");
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    // at() throws for a missing key, so these checks also fail if the start never set the control
    // at all.
    EXPECT_FALSE(p.shell.visible.at("mnuGraph3D"));
    EXPECT_FALSE(p.shell.enabled.at("graf1_4"));
    EXPECT_FALSE(p.shell.enabled.at("graf2_7"));
    for (const char* c : {"mnuEdit", "mnuSaveProject", "Toolbar1_8", "Toolbar1_14", "Toolbar1_16",
                          "Toolbar1_22", "cmdDatenDiagnose"})
        EXPECT_FALSE(p.shell.enabled.at(c)) << c;
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_20"));
    EXPECT_EQ(p.shell.backColor.at("txtAmpel"), kColorButtonFace);
}

TEST_F(StartTest, CommandLineQuotesAreRemoved) {
    TempDir dir;
    FakeProgram p(dir.str());
    EXPECT_FALSE(ProjektAusKommandozeile(p.s, ""));
    // A pair of quotes with nothing between them counts as no project: the result is false and no
    // message appears.
    EXPECT_FALSE(ProjektAusKommandozeile(p.s, "\"\""));
    EXPECT_TRUE(p.msg.boxes.empty());
    // The argument holds three quotes, one of them inside the path, and all three are removed; the
    // blank in the name stays.
    EXPECT_TRUE(ProjektAusKommandozeile(p.s, "\"/data/my \"project.NU7\""));
    EXPECT_EQ(p.s.proj.sProjektPfad, "/data/my project.NU7");
    ASSERT_EQ(p.msg.boxes.size(), 1u);  // loading is reported, not silently skipped
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub LoadProject");
}

TEST_F(StartTest, LogFileNameSkipsExistingNames) {
    TempDir dir;
    // Names are built as two-digit year, month, day and running number. For 12 December 2026,
    // numbers 01 and 02 are taken, the second by a lower-case name, so 03 is next; 5 January 2027
    // has no file and begins with 01.
    dir.Write("26121201.CSV");
    dir.Write("26121202.csv");
    FakeProgram p(dir.str());
    EXPECT_EQ(NeuerProtokollDateiname(p.s, 2026, 12, 12), "26121203.CSV");
    EXPECT_EQ(NeuerProtokollDateiname(p.s, 2027, 1, 5), "27010501.CSV");
}

TEST_F(StartTest, ExitRemovesAnEmptyLogAndKeepsAWrittenOne) {
    TempDir dir;
    {
        FakeProgram p;
        ProgrammStart(p.s, Info(dir.str()));
        // The file is created under the name the start chose, with no content, which is the case
        // ProgrammEnde has to clean up.
        dir.Write(p.s.calc.sProtDatei, "");
        ProgrammEnde(p.s);
        EXPECT_EQ(FileExists(p.s, p.s.calc.sProtDatei), kFalse);
        EXPECT_EQ(FileExists(p.s, "REZUDAZIZEZERA2.NU7"), kFalse);  // no database: no last session
    }
    {
        FakeProgram p;
        ProgrammStart(p.s, Info(dir.str()));
        dir.Write(p.s.calc.sProtDatei, "");
        p.s.calc.iCalcTyp = 2;
        p.s.calc.nProtSpalten = 6;
        // Seven elements make index 6 valid for a row of six columns.
        p.s.calc.aProtZeile.assign(7, 1.5f);
        // This accepted row is what separates the two runs: both begin with an empty file, and
        // only the one with a row keeps it.
        ASSERT_TRUE(ProtokollZeileAufnehmen(p.s));
        ProgrammEnde(p.s);
        EXPECT_EQ(FileExists(p.s, p.s.calc.sProtDatei), kTrue);
        // By the end of ProgrammEnde the row must be on disk and the log marked as closed, so the
        // size is checked after that call.
        EXPECT_GT(std::filesystem::file_size(dir.path() / p.s.calc.sProtDatei), 0u);
        EXPECT_EQ(p.s.calc.bProtOffen, kFalse);
    }
}

}  // namespace
}  // namespace mixtherm
