/*
 * Drives the options dialog without a window and checks how values travel from the program state
 * to the display struct and back. Form_Load copies state into the dialog, the click handlers or
 * direct writes to anzeige change only the dialog, and cmdOK_Click writes the result to the state.
 * The fake program records message boxes, loaded windows and help topics, so side effects can be
 * checked as well. Tests that build several dialogs reuse one state, so what an earlier dialog
 * confirmed is still there for the next.
 */
#include "app/shell/OptionenDialog.h"

#include <gtest/gtest.h>

#include "app/shell/ProgrammStart.h"
#include "core/activity/UnifacDateien.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// Compared as a whole with the recorded box text, so wording, quotes and each CR LF pair are part
// of the expected value.
const char* const kKommaFrage =
    "For the computer setting \"Germany\" (decimal character = comma)\r\n"
    "is \"comma\" not suited as a delimiter character for text files;\r\n"
    "clipboard content and CSV file are not Excel compatible in this case.\r\n\r\n"
    "Recommendation: Semicolon\r\n\r\n"
    "Semicolon?";

// The options as the start-up leaves them, with both shipped parameter files found.
struct Optionen : ::testing::Test {
    // p must stay declared before s: members are initialised in declaration order, and s binds to
    // the state inside p.
    FakeProgram p{MIXTHERM_APP_DIR};
    ProgramState& s = p.s;
    void SetUp() override {
        SucheUnifacDateien(s);
        SetzeStartwerte(s);
        // Set after SetzeStartwerte, so the separators and the window position have these values
        // whatever the start-up put there.
        s.opt.sProtTrenner = ";";
        s.opt.sXYTrenner = ";";
        s.win.iOptionsLeft = 6400;
        s.win.iOptionsTop = 640;
    }
};

TEST_F(Optionen, LoadingShowsTheStateAndTheFoundFiles) {
    // An offset of 273.15 selects option 1 of the temperature pair, and the bold marking follows
    // the selected option; an offset of 0 belongs to option 0.
    s.opt.dTAnzeigeOffset = 273.15;
    s.opt.iFuEinheit = 2;
    s.opt.iKonzEinheit = 1;
    s.opt.bKurvenMischen = kTrue;
    s.opt.bTcrStopAus = kTrue;
    // The separator list runs semicolon, comma, tab from index 0, so a tab shows as index 2 while
    // the log separator ";" set in SetUp shows as 0.
    s.opt.sXYTrenner = "\t";
    s.diag.iPunkteProKurve = 850;
    s.model.sModUnifDatei = "modunifplus_2018.par";  // the comparison is with the name in upper case
    OptionenDialog d(s);
    d.Form_Load();
    const OptionenAnzeige& a = d.anzeige;
    EXPECT_EQ(a.left, 6400);
    EXPECT_EQ(a.top, 640);
    EXPECT_EQ(a.OptTOut, 1);
    EXPECT_EQ(a.OptTOutFett, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(a.optFuUnit, 2);
    EXPECT_EQ(a.optConcUnit, 1);
    EXPECT_EQ(a.optOhnePfad, 1);  // the start-up value: without path
    EXPECT_EQ(a.optOhnePfadFett, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(a.optKurvenMischen, 1);
    // Option 1 carries this colour only while mixing is on; the OK test sees it return to
    // kColorButtonFace after a click on option 0.
    EXPECT_EQ(a.optKurvenMischen1Farbe, 0xC0C0FF);
    EXPECT_EQ(a.cmbSep, 0);
    EXPECT_EQ(a.cmbSepXY, 2);
    EXPECT_EQ(d.sXYTrennerWahl, "\t");
    EXPECT_EQ(a.Slider1_Punktdichte, 850);
    EXPECT_EQ(a.Label54, "850");
    EXPECT_FALSE(a.chkTcrStopOff);  // never taken from the state
    EXPECT_FALSE(a.fraPunktSortierungSichtbar);

    // There are eight option slots per file family, and a slot is visible only if a found file
    // stands behind it; here one file gives one visible slot.
    EXPECT_EQ(a.optMUFile.sichtbar,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(a.optMUFile.caption[0], "MODUNIFPLUS_2018.PAR");
    EXPECT_EQ(a.optMUFile.gewaehlt, 0);
    EXPECT_EQ(d.sModUnifWahl, "MODUNIFPLUS_2018.PAR");
    EXPECT_FALSE(a.optMUFile.labelSichtbar);
    // The caption is filled even when files were found, so labelSichtbar alone tells whether the
    // user sees it.
    EXPECT_EQ(a.optMUFile.labelCaption, "Nothing found");
    EXPECT_EQ(a.optOUFile.caption[0], "OUNIF6BPLUS.PAR");
    EXPECT_EQ(a.optOUFile.gewaehlt, 0);
}

TEST_F(Optionen, OkWritesEveryOptionAndTheHiddenBoxesClearTheirFlags) {
    // These three flags are set beforehand because Form_Load does not carry the stop flag into its
    // box; the unticked box is then written back by OK and the flag ends as kFalse.
    s.opt.bTcrStopAus = kTrue;
    s.diag.bPunktSortierungY = kTrue;
    s.diag.b3DKonnoden = kTrue;
    OptionenDialog d(s);
    d.Form_Load();
    d.OptTOut_Click(1);
    // The two unit groups are set straight in the display struct, which is where cmdOK_Click reads
    // them from.
    d.anzeige.optFuUnit = 1;
    d.anzeige.optConcUnit = 1;
    d.optOhnePfad_Click(0);
    d.optKurvenMischen_Click(1);
    d.cmbSep_Click(2);
    d.cmbSepXY_Click(1);
    d.Slider1_Punktdichte_Change(2400);
    d.cmdOK_Click();
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 273.15);
    EXPECT_EQ(s.opt.iFuEinheit, 1);
    EXPECT_EQ(s.opt.iKonzEinheit, 1);
    EXPECT_EQ(s.proj.iOhnePfad, 0);
    EXPECT_EQ(s.opt.bKurvenMischen, kTrue);
    EXPECT_EQ(s.opt.sProtTrenner, "\t");
    EXPECT_EQ(s.opt.sXYTrenner, ",");  // never questioned
    EXPECT_EQ(s.diag.iPunkteProKurve, 2400);
    EXPECT_EQ(s.opt.bTcrStopAus, kFalse);
    EXPECT_EQ(s.diag.bPunktSortierungY, kFalse);
    EXPECT_EQ(s.diag.b3DKonnoden, kFalse);
    // The concentration unit went from 0 to 1 without a message because no diagram window is
    // loaded in this test.
    EXPECT_TRUE(p.msg.boxes.empty());

    // A second dialog on the same state takes the opposite path: a ticked box must set the flag
    // again, and offset and mixing must go back to their off values.
    OptionenDialog e(s);
    e.Form_Load();
    e.anzeige.chkTcrStopOff = true;
    e.OptTOut_Click(0);
    e.optKurvenMischen_Click(0);
    EXPECT_EQ(e.anzeige.optKurvenMischen1Farbe, kColorButtonFace);
    e.cmdOK_Click();
    EXPECT_EQ(s.opt.bTcrStopAus, kTrue);
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 0);
    EXPECT_EQ(s.opt.bKurvenMischen, kFalse);
}

TEST_F(Optionen, CancelKeepsOnlyThePosition) {
    OptionenDialog d(s);
    d.Form_Load();
    d.Slider1_Punktdichte_Change(3000);
    d.cmbSep_Click(1);
    d.optMUFile_Click(0);
    // Leaving through Form_QueryUnload passes left and top, which are stored, while the slider,
    // separator and file choices are dropped; 1200 below is the start value.
    d.Form_QueryUnload(1234, 567);
    EXPECT_EQ(s.diag.iPunkteProKurve, 1200);
    EXPECT_EQ(s.opt.sProtTrenner, ";");
    EXPECT_EQ(s.win.iOptionsLeft, 1234);
    EXPECT_EQ(s.win.iOptionsTop, 567);
}

TEST_F(Optionen, CommaSeparatorIsQuestionedOnlyOnADecimalCommaLocale) {
    // With a decimal comma, Yes accepts the recommended semicolon and No keeps the comma. In the
    // third case an answer of Yes is queued but not asked for, so the comma stays.
    const struct {
        bool dezimalKomma;
        MsgAnswer antwort;
        const char* ergebnis;
        size_t fragen;
    } cases[] = {
        {true, MsgAnswer::Yes, ";", 1},
        {true, MsgAnswer::No, ",", 1},
        {false, MsgAnswer::Yes, ",", 0},
    };
    for (const auto& c : cases) {
        p.msg.boxes.clear();
        p.msg.answers = {c.antwort};
        s.opt.bDezimalKomma = ToFlag(c.dezimalKomma);
        s.opt.sProtTrenner = ",";
        OptionenDialog d(s);
        d.Form_Load();
        // The comma comes from the state and is not clicked, so the question has to arise when OK
        // is pressed on an untouched dialog.
        EXPECT_EQ(d.anzeige.cmbSep, 1);
        d.cmdOK_Click();
        EXPECT_EQ(s.opt.sProtTrenner, c.ergebnis);
        // An ASSERT, since boxes[0] must not be read when no box was recorded.
        ASSERT_EQ(p.msg.boxes.size(), c.fragen);
        if (c.fragen) {
            EXPECT_EQ(p.msg.boxes[0].text, kKommaFrage);
            EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
            EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::None);
            EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
        }
        // The third case leaves its answer unused; clearing removes it from the queue.
        p.msg.answers.clear();
    }
}

TEST_F(Optionen, ChangedConcentrationUnitWarnsOnlyForAnOpenConcentrationDiagram) {
    // Only type 1 of the types tried here warns, and only if the unit really changes: {true, 1, 0}
    // keeps unit 0, and {false, 1, 1} changes it with no diagram loaded.
    const struct {
        bool diagramm;
        int16_t typ;
        int neu;
        bool warnung;
    } cases[] = {
        {true, 1, 1, true},    {true, 7, 1, false}, {true, 183, 1, false}, {true, 200, 1, false},
        {true, 202, 1, false}, {true, 1, 0, false}, {false, 1, 1, false},
    };
    for (const auto& c : cases) {
        p.msg.boxes.clear();
        // Reset in each round, because the preceding case may have confirmed unit 1 and the next
        // would then see no change.
        s.opt.iKonzEinheit = 0;
        s.diag.iDiagrammTyp = c.typ;
        p.shell.loaded.clear();
        // The dialog learns that a diagram is open from the shell's set of loaded windows, so
        // inserting the name is enough.
        if (c.diagramm) p.shell.loaded.insert("frmGraph2D");
        OptionenDialog d(s);
        d.Form_Load();
        d.anzeige.optConcUnit = c.neu;
        d.cmdOK_Click();
        EXPECT_EQ(s.opt.iKonzEinheit, c.neu);  // the new unit holds in any case
        ASSERT_EQ(p.msg.boxes.size(), c.warnung ? 1u : 0u) << c.typ;
        if (c.warnung) {
            EXPECT_EQ(p.msg.boxes[0].text, "Attention! x-Axis now has a different concentration unit! ");
            EXPECT_EQ(p.msg.boxes[0].title, "WARNUNG");
            EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Exclamation);
        }
        // The warning leaves the diagram window open.
        EXPECT_TRUE(p.shell.unloaded.empty());
    }
}

TEST_F(Optionen, NoFileFoundKeepsTheCurrentName) {
    TempDir leer;
    s.app.sAppPfad = leer.str();
    // SetUp already found files in the program folder; this second search in an empty folder has
    // to replace that result.
    SucheUnifacDateien(s);
    ASSERT_EQ(s.model.sModUnifDatei, "(not found)");
    OptionenDialog d(s);
    d.Form_Load();
    EXPECT_TRUE(d.anzeige.optMUFile.labelSichtbar);
    EXPECT_TRUE(d.anzeige.optOUFile.labelSichtbar);
    EXPECT_EQ(d.anzeige.optMUFile.sichtbar, (std::array<bool, 8>{}));
    // -1 means no option is chosen, so OK has no list entry to take and leaves both names as they
    // are.
    EXPECT_EQ(d.anzeige.optMUFile.gewaehlt, -1);
    d.cmdOK_Click();
    EXPECT_EQ(s.model.sModUnifDatei, "(not found)");
    EXPECT_EQ(s.model.sOUnifDatei, "(not found)");
}

TEST_F(Optionen, ChoosingAnotherParameterFile) {
    // The list is filled by hand, bypassing the file search. The state counts files from 1 and the
    // options count from 0, so entry 3, the current name, shows as option 2.
    s.model.nModUnifDateien = 3;
    s.model.aModUnifDateien[1] = "MODUNIF4.PAR";
    s.model.aModUnifDateien[2] = "MODUNIF6PLUS.PAR";
    s.model.aModUnifDateien[3] = "MODUNIFPLUS_2018.PAR";
    s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
    OptionenDialog d(s);
    d.Form_Load();
    EXPECT_EQ(d.anzeige.optMUFile.gewaehlt, 2);
    EXPECT_EQ(d.anzeige.optMUFile.sichtbar,
              (std::array<bool, 8>{true, true, true, false, false, false, false, false}));
    // Option 1 stands for list entry 2, MODUNIF6PLUS.PAR, which is the name OK stores.
    d.optMUFile_Click(1);
    d.optMUFile_Click(9);  // no such option: nothing changes
    d.cmdOK_Click();
    EXPECT_EQ(s.model.sModUnifDatei, "MODUNIF6PLUS.PAR");
}

// The distillation log writes with a separator of its own: one confirmed here while the log is open is
// meant for it too; one confirmed while no log is open leaves the next log's ";" alone.
TEST_F(Optionen, AnOpenDistillationLogTakesTheSeparatorConfirmedHere) {
    // The closed case has to run first because the window name stays in the set. In the second
    // round the option already holds a tab from the first, so the log must receive the separator
    // even though the option itself does not change.
    for (const bool offen : {false, true}) {
        if (offen) p.shell.loaded.insert("frmDistProtokoll");
        s.dist.sDistProtTrenner = ";";
        OptionenDialog d(s);
        d.Form_Load();
        d.cmbSep_Click(2);
        d.cmdOK_Click();
        EXPECT_EQ(s.opt.sProtTrenner, "\t");
        EXPECT_EQ(s.dist.sDistProtTrenner, offen ? "\t" : ";") << offen;
    }
}

TEST_F(Optionen, SeparatorsAndPointsOutsideTheirLists) {
    s.opt.sProtTrenner = "|";
    s.diag.iPunkteProKurve = 9000;  // as a project file may bring
    OptionenDialog d(s);
    d.Form_Load();
    // An unknown separator falls back to index 0, and OK therefore replaces "|" with ";" in the
    // state.
    EXPECT_EQ(d.anzeige.cmbSep, 0);
    // The point count is held between 100 and 4000: 9000 loads as 4000, and a slider value of 20
    // becomes 100 in both label and state.
    EXPECT_EQ(d.anzeige.Slider1_Punktdichte, 4000);
    d.Slider1_Punktdichte_Change(20);
    EXPECT_EQ(d.anzeige.Label54, "100");
    d.cmdOK_Click();
    EXPECT_EQ(s.opt.sProtTrenner, ";");
    EXPECT_EQ(s.diag.iPunkteProKurve, 100);
    EXPECT_EQ(TrennerVonIndex(2), "\t");
    EXPECT_EQ(TrennerIndex("\t"), 2);
}

TEST_F(Optionen, HelpTopics) {
    // Help works without Form_Load; both separator buttons lead to the same topic, and the list
    // keeps the order of the clicks.
    OptionenDialog d(s);
    d.cmdHelpSep_Click();
    d.cmdHelpSepXY_Click();
    d.cmdSortHelp_Click();
    d.cmdHelpKurvenMischen_Click();
    EXPECT_EQ(p.shell.helpTopics, (std::vector<int>{2001, 2001, 1876, 12346}));
}

}  // namespace
}  // namespace mixtherm
