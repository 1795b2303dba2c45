// The T-p-x editor's logic: the input line with its units and checks, the table, clipboard text in and
// out, removal, sorting, the two swaps, the file commands, the save question, printing and drawing.
#include "app/expdata/TpxEditor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "support/EingabeFensterFake.h"
#include "support/ExpPaar.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

class FakeTpxGraph : public Graph2DTpx {
  public:
    bool IsLoaded() const override { return loaded; }
    void cmdExternPoints_Click() override {
        ++sets;
        const auto& ext = s->exp.aExternPunkte;
        calls.push_back("points " + std::to_string(static_cast<int>(ext[0].X)));
        lists.push_back(ext);
    }
    int iAktPunktSet() const override { return sets; }
    void SetPunktSetSymbolFarbe(int set, int32_t rgb) override {
        calls.push_back("symbol " + std::to_string(set) + " " + std::to_string(rgb));
    }
    void SetPunktFarbe(int set, int32_t rgb, bool merken) override {
        calls.push_back("button " + std::to_string(set) + " " + std::to_string(rgb) +
                        (merken ? " kept" : ""));
    }
    void SetLegendePunkte(int set, const std::string& text) override { legend[set] = text; }
    void ZeigePunktAnzahl(int set) override { calls.push_back("count " + std::to_string(set)); }
    void LadeFuerTpxEditor() override {
        calls.push_back("load");
        loaded = true;
    }
    void SetFocus() override { calls.push_back("focus"); }
    ProgramState* s = nullptr;
    bool loaded = false;
    int sets = 0;
    std::vector<std::string> calls;
    std::vector<std::vector<KurvenPunktRec>> lists;
    std::map<int, std::string> legend;
};

class FakeTpxPrinter : public XYDrucker {
  public:
    bool Drucke(const std::vector<std::string>& z, const std::string& f, int size) override {
        zeilen = z;
        font = f + " " + std::to_string(size);
        return true;
    }
    std::vector<std::string> zeilen;
    std::string font;
};

void SetzeTpxPaar(ProgramState& s) {
    test::ExpPaar(s);
    s.exp.aExpPunkte.assign(2, ExpPunktRec{});
}

class TpxEditorTest : public ::testing::Test {
  protected:
    TpxEditorTest() : e(p.s, &graph, &printer) {
        SetzeTpxPaar(p.s);
        graph.s = &p.s;
        e.Form_Load();
    }
    void Tippe(const std::string& t, const std::string& pr, const std::string& xl, const std::string& xv) {
        e.y_Change(0, t);
        e.y_Change(1, pr);
        e.y_Change(2, xl);
        e.y_Change(3, xv);
        e.OKinput_Click();
    }
    // Points typed in K, kPa and for component (2).
    void Liste(std::initializer_list<std::array<double, 4>> punkte) {
        for (const auto& q : punkte)
            Tippe(GenDouble(q[0]), GenDouble(q[1]), GenDouble(q[2]), GenDouble(q[3]));
    }
    const ExpPunktRec& P(int k) const { return p.s.exp.aExpPunkte.at(static_cast<size_t>(k)); }
    int N() const { return p.s.exp.nExpPunkte; }
    FakeProgram p;
    FakeTpxGraph graph;
    FakeTpxPrinter printer;
    TpxEditor e;
    test::EingabeFensterFake fenster{e, p.msg};
};

TEST_F(TpxEditorTest, NewInputOpensEmptyInAddModeWithTheNeededSubstances) {
    EXPECT_EQ(e.caption, "Manual input of exper. data | Loading from a file *.EX5");
    ASSERT_EQ(e.grid.size(), 1u);
    EXPECT_EQ(e.grid[0].zelle[2], "empty list");
    EXPECT_EQ(e.optInputMode, 0);
    EXPECT_EQ(e.R1, "Add line 1");
    EXPECT_EQ(e.lblCompName1, "needed: (1) Ethanol");
    EXPECT_EQ(e.lblCompName2, "needed (2) Water");
    EXPECT_EQ(p.s.exp.sExpCAS2, "7732-18-5");
    EXPECT_EQ(p.s.exp.bExpNeuEingabe, kTrue);
    for (const auto& [name, on] : e.enabled) EXPECT_FALSE(on) << name;
    EXPECT_EQ(e.cmdFitCaption, "GE Fitting");
    // Edit mode needs a point.
    e.optInputMode_Click(1);
    EXPECT_EQ(e.optInputMode, 0);
}

// Points that change behind the open editor (a file read, a project opened): its table follows them
// before a command works on its rows (the window asks for that before every handler, as here), so that
// switching a line off, ticking it or typing into a cell touches only rows that exist.
TEST_F(TpxEditorTest, TheTableFollowsPointsChangedBehindTheEditor) {
    for (int k = 0; k < 3; ++k) {
        Tippe("350", "100", "0.2", "0.3");
        e.OKinput_Click();
    }
    const int vorher = e.n();
    ASSERT_GT(vorher, 0);
    ASSERT_EQ(e.grid.size(), static_cast<size_t>(vorher));
    ExpData& d = p.s.exp;
    const int jetzt = vorher + 2;  // two points more than the table shows
    d.aExpPunkte.resize(static_cast<size_t>(jetzt + 1), d.aExpPunkte[1]);
    d.nExpPunkte = static_cast<int16_t>(jetzt);
    e.iAktZeile = jetzt;
    e.TabelleAbgleichen();
    e.cmdAus_Click();
    ASSERT_EQ(e.grid.size(), static_cast<size_t>(jetzt));
    EXPECT_EQ(d.aExpPunkte[static_cast<size_t>(jetzt)].bInaktiv, kTrue);
    EXPECT_TRUE(e.grid[static_cast<size_t>(jetzt - 1)].aus);
    e.TabelleAbgleichen();
    e.Grid_CheckChanged(jetzt - 1, false);
    EXPECT_EQ(d.aExpPunkte[static_cast<size_t>(jetzt)].bInaktiv, kFalse);
    d.nExpPunkte = 1;  // one point left
    d.aExpPunkte.resize(2);
    e.TabelleAbgleichen();
    e.Grid_EnterInCell(0, 4, "0.4");  // x2(L)
    ASSERT_EQ(e.grid.size(), 1u);
    EXPECT_DOUBLE_EQ(d.aExpPunkte[1].xL2, 0.4);
    d.nExpPunkte = 0;  // none
    d.aExpPunkte.resize(1);
    e.TabelleAbgleichen();
    e.cmdAus_Click();
    ASSERT_EQ(e.grid.size(), 1u);  // the row that stands for an empty list
}

TEST_F(TpxEditorTest, StoringLinesAddsPointsAndKeepsTheBoxes) {
    Liste({{350, 101.325, 0.1, 0.3}, {355, 101.325, 0.2, 0.4}, {360, 101.325, 0.3, 0.5}});
    ASSERT_EQ(N(), 3);
    EXPECT_EQ(e.grid.size(), 3u);  // the "empty list" row went
    EXPECT_EQ(e.grid[2].zelle, (std::array<std::string, 6>{"3", "", "360", "101.325", "0.3", "0.5"}));
    EXPECT_EQ(e.R1, "Add line 4");
    EXPECT_EQ(e.lblZeile, "Line 4");
    EXPECT_EQ(e.yText[0], "360");  // the next point starts from the last one
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_TRUE(p.shell.enabled.at("mnuExpEdit"));
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_16"));
    EXPECT_TRUE(e.enabled.at("cmdTSort"));
    EXPECT_TRUE(e.enabled.at("cmdKonsTest"));
    EXPECT_EQ(e.focus, "y_0");

    // Edit mode overwrites the current point and keeps its inactive mark.
    e.Grid_Click(1, 2);
    e.cmdAus_Click();
    e.optInputMode_Click(1);
    EXPECT_EQ(e.R1, "Edit line 2");
    EXPECT_EQ(e.yText[0], "355");
    Tippe("356", "100", "0.25", "0.45");
    EXPECT_EQ(N(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 356.f);
    EXPECT_EQ(P(2).bInaktiv, kTrue);
    EXPECT_TRUE(e.grid[1].aus);
}

TEST_F(TpxEditorTest, InputChecksRefuseZeroLinesAndCompositionsOutsideZeroToOne) {
    Tippe("0", "0", "0", "0");
    EXPECT_EQ(p.msg.boxes.back().text, "T/K: a temperature must be above 0 K (read: 0)");
    EXPECT_EQ(p.shell.beeps, 0);
    EXPECT_EQ(N(), 0);
    struct Fall {
        const char *xl, *xv;
        bool ok;
    };
    for (const Fall& f : {Fall{"1", "0", true}, Fall{"0", "1", true}, Fall{"1.01", "0", false},
                          Fall{"-0.01", "0.5", false}, Fall{"0.5", "1.5", false}}) {
        const int vorher = N();
        p.msg.boxes.clear();
        Tippe("300", "50", f.xl, f.xv);
        EXPECT_EQ(N(), vorher + (f.ok ? 1 : 0)) << f.xl << " " << f.xv;
        if (!f.ok) {
            ASSERT_EQ(p.msg.boxes.size(), 1u);
            const bool xl = f.xl[0] == '-' || std::string(f.xl) == "1.01";
            // The boxes are named as the labels over them read.
            EXPECT_EQ(p.msg.boxes[0].text, std::string(xl ? "xL(2)" : "xV(2)") + ": " + (xl ? f.xl : f.xv) +
                                               " is out of range: from 0 to 1 is expected");
            EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
            EXPECT_EQ(e.yText[2], f.xl);  // the boxes keep their text
        }
    }
}

// Every typed field refuses what the file reader would refuse, naming the field and what it may hold,
// and stores nothing. (Before, T = 1e999 was stored as 0 K, T = -5 as -5 K, an empty p as 0 kPa, and
// the cells took T = 0, p = -5 and x2 = 1.7: the saved file then lost every point at the next load.)
// The expected reasons are the file reader's own (a temperature or pressure above 0 in single
// precision, mole fractions from 0 to 1).
TEST_F(TpxEditorTest, EveryTypedFieldRefusesWhatTheFileReaderRefuses) {
    struct Fall {
        int feld;  // 0..3: box y(i) of the input line; 12..15: the cell of table column 2..5 of point 1
        const char* text;
        const char* meldung;  // the start of the message
    };
    const Fall faelle[] = {
        {0, "1e999", "T/K: the value is too large for a number (at most "},
        {0, "-5", "T/K: a temperature must be above 0 K (read: -5)"},
        {0, "0", "T/K: a temperature must be above 0 K (read: 0)"},
        {0, "1e39", "T/K: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        {0, "1e-50", "T/K: a temperature must be above 0 K (read: 0)"},  // 0 in single precision
        {1, "", "p/kPa is empty: a number is expected"},
        {1, "0", "p/kPa: a pressure must be above 0 kPa (read: 0)"},
        {1, "-5", "p/kPa: a pressure must be above 0 kPa (read: -5)"},
        {1, "1e999", "p/kPa: the value is too large for a number"},
        {2, "1e999", "xL(2): the value is too large for a number"},
        {2, "1.7", "xL(2): 1.7 is out of range: from 0 to 1 is expected"},
        {2, "", "xL(2) is empty: a number is expected"},
        {2, "1.00000001", "xL(2): 1.00000001 is out of range: from 0 to 1 is expected"},
        {3, "1e999", "xV(2): the value is too large for a number"},
        {3, "-0.5", "xV(2): -0.5 is out of range: from 0 to 1 is expected"},
        {12, "0", "Line 1, T/K: a temperature must be above 0 K (read: 0)"},
        {12, "1e999", "Line 1, T/K: the value is too large for a number"},
        {13, "-5", "Line 1, p/kPa: a pressure must be above 0 kPa (read: -5)"},
        {13, "1e39", "Line 1, p/kPa: 1E+39 is too large for a single-precision number"},
        {14, "1.7", "Line 1, xL(2): 1.7 is out of range: from 0 to 1 is expected"},
        {15, "-0.5", "Line 1, xV(2): -0.5 is out of range: from 0 to 1 is expected"},
        {15, "1e999", "Line 1, xV(2): the value is too large for a number"},
    };
    Liste({{350, 100, 0.4, 0.6}});
    e.optInputMode_Click(0);
    for (const Fall& f : faelle) {
        p.msg.boxes.clear();
        e.Grid_Click(0, 2);
        if (f.feld < 4) {
            const char* gut[4] = {"350", "100", "0.4", "0.6"};
            gut[f.feld] = f.text;
            Tippe(gut[0], gut[1], gut[2], gut[3]);
        } else {
            e.Grid_EnterInCell(0, f.feld - 10, f.text);
        }
        ASSERT_EQ(p.msg.boxes.size(), 1u) << f.feld << " " << f.text;
        EXPECT_EQ(p.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
        if (f.feld < 4) {
            EXPECT_EQ(e.focus, "y_" + std::to_string(f.feld)) << f.text;  // the box at fault
        }
        ASSERT_EQ(N(), 1) << f.text;
        EXPECT_FLOAT_EQ(static_cast<float>(P(1).T), 350.f);
        EXPECT_FLOAT_EQ(static_cast<float>(P(1).p), 100.f);
        EXPECT_DOUBLE_EQ(P(1).xL2, 0.4);
        EXPECT_DOUBLE_EQ(P(1).xV2, 0.6);
        // The refused cell shows the stored value again.
        EXPECT_EQ(e.grid[0].zelle, (std::array<std::string, 6>{"1", "", "350", "100", "0.4", "0.6"}));
    }
    // In °C the box takes temperatures above absolute zero: -300 °C is below it.
    e.optTEinheit_Click(1);
    p.msg.boxes.clear();
    Tippe("-300", "100", "0.4", "0.6");
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "t/°C: -300 is out of range: greater than -273.15 is expected");
    EXPECT_EQ(N(), 1);
}

// What the fields take at the edges of their ranges is saved and read back as stored.
TEST_F(TpxEditorTest, ValuesAtTheEdgesOfTheRangesAreReadBackFromTheSavedFile) {
    TempDir dir;
    Liste({{1e-40, 3.4e38, 0, 1}, {350, 1e-3, 1, 0}});
    e.Grid_EnterInCell(1, 5, "<>");  // not measured
    e.Grid_EnterInCell(1, 2, "2,5e2");
    ASSERT_EQ(N(), 2);
    ASSERT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;
    const std::string pfad = (dir.path() / "R.EX5").string();
    p.files.answers.push_back(pfad);
    e.cmdSave_Click();
    Ex5Inhalt inhalt;
    std::string fehler;
    ASSERT_TRUE(LiesEx5(pfad, inhalt, fehler)) << fehler;
    ASSERT_EQ(inhalt.punkte.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(static_cast<float>(inhalt.punkte[static_cast<size_t>(k)].T), static_cast<float>(P(k).T))
            << k;
        EXPECT_EQ(static_cast<float>(inhalt.punkte[static_cast<size_t>(k)].p), static_cast<float>(P(k).p))
            << k;
        EXPECT_DOUBLE_EQ(inhalt.punkte[static_cast<size_t>(k)].xL2, P(k).xL2) << k;
        EXPECT_DOUBLE_EQ(inhalt.punkte[static_cast<size_t>(k)].xV2, P(k).xV2) << k;
    }
    EXPECT_FLOAT_EQ(static_cast<float>(inhalt.punkte[2].T), 250.f);
    EXPECT_EQ(inhalt.punkte[2].xV2, -1);
}

TEST_F(TpxEditorTest, UnitsConvertTypedValuesAndShowThemBack) {
    e.optTEinheit_Click(1);
    e.optPEinheit_Click(2);
    e.optXKomp_Click(1);
    EXPECT_EQ(e.U_T, "t/°C");
    EXPECT_EQ(e.U_p, "p/Torr");
    EXPECT_EQ(e.U_xL, "xL(1)");
    EXPECT_EQ(p.s.exp.iTpxPEinheit, 2);
    Tippe("25", "760", "0.3", "0.6");
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).T), 298.15f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).p), 101.325f);
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.7);
    EXPECT_DOUBLE_EQ(P(1).xV2, 0.4);
    EXPECT_EQ(e.grid[0].zelle[2], "298.15");
    EXPECT_EQ(e.grid[0].zelle[4], "0.7");
    e.Grid_Click(0, 2);
    EXPECT_EQ(e.yText[0], "25");
    EXPECT_EQ(e.yText[1], "760");
    EXPECT_EQ(e.yText[2], "0.3");
    // Switching back shows the working values in K and kPa.
    e.optTEinheit_Click(0);
    e.optPEinheit_Click(1);
    EXPECT_EQ(e.yText[0], "298.15");
    EXPECT_EQ(e.yText[1], "1");
}

TEST_F(TpxEditorTest, WithoutVapourDataEnterInTheLiquidBoxStoresMinusOne) {
    e.chkNoY_Click(true);
    EXPECT_FALSE(e.yXVEnabled);
    EXPECT_FALSE(e.U_xVVisible);
    EXPECT_EQ(e.yText[3], "<>");
    e.y_Change(0, "350");
    e.y_Change(1, "90");
    e.y_Change(2, "0.4");
    int enter = 13;
    EXPECT_FALSE(e.y_KeyPress(0, enter));
    EXPECT_EQ(e.focus, "y_1");
    EXPECT_FALSE(e.y_KeyPress(2, enter));
    ASSERT_EQ(N(), 1);
    EXPECT_EQ(P(1).xV2, -1);
    EXPECT_EQ(e.grid[0].zelle[5], "<>");
    e.chkNoY_Click(false);
    EXPECT_EQ(e.yText[3], "<>");
    EXPECT_EQ(e.dInputX2V, 0);
}

// "+" stores the line; every other key is the box's: it reaches the box as typed, and what the box may
// hold is its declaration's to say when the line is taken.
TEST_F(TpxEditorTest, KeysInTheBoxes) {
    int plus = '+';
    e.y_Change(0, "300");
    e.y_Change(1, "10");
    EXPECT_FALSE(e.y_KeyPress(1, plus));  // stores the line, never types a plus
    EXPECT_EQ(N(), 1);
    for (const int taste : {int{','}, int{'.'}, int{'a'}, int{'x'}, 3, 22}) {
        int key = taste;
        EXPECT_TRUE(e.y_KeyPress(1, key)) << taste;
        EXPECT_EQ(key, taste);
    }
    EXPECT_EQ(N(), 1);
    // Typing stores nothing; a decimal comma reads as a point when a unit switch reads the box.
    e.y_Change(1, "101,325");
    EXPECT_EQ(e.dInputP, 10);
    e.optPEinheit_Click(1);
    EXPECT_EQ(e.yText[1], "1");
    EXPECT_DOUBLE_EQ(e.dInputP, 101.325);
}

// Keys typed into a cell reach it as typed and mark the set changed; the text is taken through the
// column's declaration when the cell is left, which refuses what is no number by the column's name.
TEST_F(TpxEditorTest, CellEditingStoresOnEnterAndFollowsTheLocale) {
    Liste({{350, 100, 0.1, 0.2}, {360, 100, 0.3, 0.4}});
    p.s.exp.bExpGeaendert = kFalse;
    p.s.opt.bDezimalKomma = kTrue;
    for (const int taste : {'.', ',', 'x'}) {
        int key = taste;
        EXPECT_TRUE(e.Grid_KeyPressEdit(1, 3, key)) << taste;
        EXPECT_EQ(key, taste);
    }
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_EQ(e.lblZeile, "Line 2");
    e.Grid_EnterInCell(1, 3, "99,5");
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).p), 99.5f);
    EXPECT_EQ(e.yText[1], "99,5");
    e.Grid_EnterInCell(1, 3, "9x");
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Line 2, p/kPa: \"9x\" is no number");
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).p), 99.5f);
    // The table shows commas on a decimal-comma locale, and the boxes read them back.
    e.FillExpGrid();
    EXPECT_EQ(e.grid[1].zelle[3], "99,5");
}

TEST_F(TpxEditorTest, CopyGivesTheMarkedCellsWithTabsAndLineBreaks) {
    Liste({{350.5, 100, 0.1, 0.2}, {360, 101.3, 0.3, 0.4}});
    e.Grid_SetSelection(0, 2, 1, 5);
    EXPECT_EQ(e.CopyGridToClipboard(), "350.5\t100\t0.1\t0.2\r\n360\t101.3\t0.3\t0.4");
    p.s.opt.bDezimalKomma = kTrue;
    e.FillExpGrid();
    e.Grid_SetSelection(1, 0, 1, 3);
    EXPECT_EQ(e.CopyGridToClipboard(), "2\t\t360\t101,3");
    e.Grid_SetSelection(-1, -1, -1, -1);
    EXPECT_EQ(e.CopyGridToClipboard(), "");
}

// A paste is an edit, and the table shows what the points hold. (Before, the cells kept the text as
// pasted and the unsaved mark stayed clear, so closing discarded the paste without asking.)
TEST_F(TpxEditorTest, PasteIntoAnEmptyListIsAnEditAndTheTableShowsTheStoredValues) {
    p.s.exp.bExpGeaendert = kFalse;
    e.cmdClipEinfuegen_Click("25,5\t101,3\t0.1\t0.2\r\n26\t102\t0.3\t0.4\r\n27\t103\t0.5\t0.6\r\n");
    EXPECT_TRUE(p.msg.boxes.empty());  // nothing there to overwrite: no question
    ASSERT_EQ(N(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).T), 25.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).p), 101.3f);
    EXPECT_DOUBLE_EQ(P(3).xV2, 0.6);
    EXPECT_EQ(e.grid.size(), 3u);
    EXPECT_EQ(e.grid[0].zelle[2], "25.5");
    EXPECT_EQ(e.grid[2].zelle[0], "3");
    EXPECT_EQ(e.optInputMode, 1);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_TRUE(p.shell.enabled.at("mnuExpEdit"));
    EXPECT_TRUE(e.enabled.at("cmdTSort"));
    EXPECT_EQ(e.selR1, 0);
    EXPECT_EQ(e.selC1, 2);
    EXPECT_EQ(e.focus, "Grid");
    e.cmdClipEinfuegen_Click("");             // no text: nothing
    e.cmdClipEinfuegen_Click("\r\n \t\r\n");  // blank lines hold no point
    EXPECT_EQ(N(), 3);
    EXPECT_TRUE(p.msg.boxes.empty());
}

// Pasting over points asks first: Yes overwrites from the current row (a paste that ends inside the
// list never shortens it), No adds the lines after the last point, Cancel pastes nothing.
TEST_F(TpxEditorTest, PasteOverPointsAsksWhetherToOverwriteOrAdd) {
    for (int k = 1; k <= 10; ++k) Liste({{300.0 + k, 100, 0.05 * k, 0.06 * k}});
    const std::string text = "1\t2\t0.1\t0.2\r\n3\t4\t0.3\t0.4\r\n5\t6\t0.5\t0.6\r\n";
    e.Grid_Click(5, 2);
    p.msg.answers = {MsgAnswer::Cancel};
    e.cmdClipEinfuegen_Click(text);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(
        p.msg.boxes[0].text,
        "The pasted lines overwrite points 6 to 8.\r\n\r\nYes: overwrite them\r\nNo: add the lines after "
        "the last point\r\nCancel: paste nothing");
    EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(N(), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(P(6).T), 306.f);

    e.Grid_Click(5, 2);
    p.msg.answers = {MsgAnswer::Yes};
    e.cmdClipEinfuegen_Click(text);
    ASSERT_EQ(N(), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(P(5).T), 305.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(6).T), 1.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(8).T), 5.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(9).T), 309.f);

    e.Grid_Click(9, 2);
    p.msg.answers = {MsgAnswer::No};
    e.cmdClipEinfuegen_Click(text);
    EXPECT_EQ(p.msg.boxes.back().text.rfind("The pasted lines overwrite point 10.", 0), 0u);
    ASSERT_EQ(N(), 13);
    EXPECT_FLOAT_EQ(static_cast<float>(P(10).T), 310.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(11).T), 1.f);
    EXPECT_DOUBLE_EQ(P(13).xV2, 0.6);
    EXPECT_EQ(e.grid.size(), 13u);
}

// A line that is no point (text such as a copied result record, a value a file could not read back, a
// new point without all its values) is refused with its line number, and nothing changes. (Before,
// such lines became points of zeros.)
TEST_F(TpxEditorTest, PasteRefusesALineThatIsNoPointAndChangesNothing) {
    Liste({{350, 100, 0.1, 0.2}, {360, 110, 0.3, 0.4}});
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"0\t0\t0\t0",
         "Line 1 of the pasted text is no data point:\r\nT/K: a temperature must be above 0 K (read: 0)"},
        {"370\t120\t0.5\t0.6\r\nFlash calculation\tT = 350 K\r\n",
         "Line 2 of the pasted text is no data point:\r\nT/K: \"Flash calculation\" is no number"},
        {"350\t1e999\t0.1\t0.2",
         "Line 1 of the pasted text is no data point:\r\np/kPa: the value is too large"},
        {"350\t1e39\t0.1\t0.2", "Line 1 of the pasted text is no data point:\r\np/kPa: 1E+39 is too large"},
        {"\r\n350\t-5\t0.1\t0.2",
         "Line 2 of the pasted text is no data point:\r\np/kPa: a pressure must be above 0 kPa (read: -5)"},
        {"350\t100\t1.7\t0.2",
         "Line 1 of the pasted text is no data point:\r\nxL(2): 1.7 is out of range: from 0 to 1 is "
         "expected"},
        // An empty field is read as its column reads an empty cell, whichever column it is in.
        {"350\t\t0.1\t0.2",
         "Line 1 of the pasted text is no data point:\r\np/kPa is empty: a number is expected"},
        {"350\t100\t\t0.2",
         "Line 1 of the pasted text is no data point:\r\nxL(2) is empty: a number is expected"},
        {"350\t100\t0.1\t0.2\r\n360\t110\t \t0.4",
         "Line 2 of the pasted text is no data point:\r\nxL(2) is empty: a number is expected"},
        {"350\t100\t0.1", "Line 1 of the pasted text is no data point:\r\nxV(2): the line gives no value"},
        {"350\t100\t0.1\tabc", "Line 1 of the pasted text is no data point:\r\nxV(2): \"abc\" is no number"},
    };
    p.s.exp.bExpGeaendert = kFalse;
    const std::vector<ExpPunktRec> vorher = p.s.exp.aExpPunkte;
    for (const Fall& f : faelle) {
        p.msg.boxes.clear();
        p.msg.answers = {MsgAnswer::No};  // as new points after the last
        e.cmdClipEinfuegen_Click(f.text);
        ASSERT_EQ(p.msg.boxes.size(), 2u) << f.text;
        EXPECT_EQ(p.msg.boxes[1].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[1].text;
        EXPECT_NE(p.msg.boxes[1].text.find("Nothing was pasted."), std::string::npos);
        EXPECT_EQ(p.msg.boxes[1].title, "Execution not possible");
        ASSERT_EQ(N(), 2) << f.text;
        EXPECT_EQ(e.grid.size(), 2u);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(P(k).T, vorher[static_cast<size_t>(k)].T);
            EXPECT_EQ(P(k).p, vorher[static_cast<size_t>(k)].p);
        }
        EXPECT_EQ(p.s.exp.bExpGeaendert, kFalse);
    }
    // Over an existing point too an empty field is refused; a line pasted from a later column changes
    // only the fields it gives.
    p.msg.answers = {MsgAnswer::Yes};
    e.Grid_Click(1, 2);
    e.cmdClipEinfuegen_Click("\t115");
    EXPECT_EQ(p.msg.boxes.back().text.rfind(
                  "Line 1 of the pasted text is no data point:\r\nT/K is empty: a number is expected", 0),
              0u);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).p), 110.f);
    p.msg.answers = {MsgAnswer::Yes};
    e.Grid_Click(1, 3);
    e.cmdClipEinfuegen_Click("115");
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 360.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).p), 115.f);
}

// The count in the caption follows the points, whichever window wrote the caption.
TEST_F(TpxEditorTest, TheCaptionCountFollowsPastedAndTypedPoints) {
    Liste({{350, 100, 0.1, 0.2}});
    e.CaptionGesetzt("Edit data from A.EX5 (1 Data lines)");
    p.msg.answers = {MsgAnswer::No};
    e.cmdClipEinfuegen_Click("300\t1\t0.1\t0.2\n301\t2\t0.3\t0.4\n");
    EXPECT_EQ(e.caption, "Edit data from A.EX5 (3 Data lines)");
    e.optInputMode_Click(0);
    Tippe("302", "3", "0.5", "0.6");
    EXPECT_EQ(e.caption, "Edit data from A.EX5 (4 Data lines)");
}

// Pasting reads every row back; an x(V) the set does not have must not come back as a measured 0.
TEST_F(TpxEditorTest, PasteIntoASetWithoutVapourDataKeepsTheMissingMarks) {
    e.chkNoY_Click(true);
    Liste({{350, 100, 0.1, 0}, {360, 110, 0.3, 0}});
    e.Grid_Click(1, 2);
    e.cmdClipEinfuegen_Click("361\t111\r\n370\t120\t0.5\r\n");
    ASSERT_EQ(N(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 361.f);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(P(k).xV2, -1) << k;
    EXPECT_DOUBLE_EQ(P(3).xL2, 0.5);

    e.chkNoY_Click(false);  // a set with x(V): a pasted "<>" is still no measured value
    e.Grid_Click(0, 5);
    e.cmdClipEinfuegen_Click("0.25\r\n<>\r\n");
    EXPECT_DOUBLE_EQ(P(1).xV2, 0.25);
    EXPECT_EQ(P(2).xV2, -1);
}

// Ctrl+V in the table: what the table shows is what the points hold (saving and drawing use them),
// only the pasted cells change, and the paste is an unsaved change.
TEST_F(TpxEditorTest, CtrlVStoresThePastedCellsInThePoints) {
    Liste({{350, 100, 0.1, 0.2}, {360, 110, 0.3, 0.4}});
    p.s.exp.bExpGeaendert = kFalse;
    e.Grid_Click(0, 2);
    e.Grid_Paste("999\t888");
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).T), 999.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).p), 888.f);
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.1);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 360.f);
    EXPECT_EQ(ValComma(e.grid[0].zelle[2]), 999);
    EXPECT_EQ(ValComma(e.grid[0].zelle[3]), 888);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);

    // Text that is no number is refused, and nothing changes. (Before, it was stored as 0.)
    e.Grid_Click(1, 4);
    e.Grid_Paste("abc");
    EXPECT_EQ(
        p.msg.boxes.back().text.rfind("Line 1 of the pasted text is no data point:\r\nxL(2): \"abc\"", 0),
        0u);
    EXPECT_DOUBLE_EQ(P(2).xL2, 0.3);
    EXPECT_EQ(e.grid[1].zelle[4], "0.3");

    // Lines past the last point add points; the current cell stays where the user put it.
    e.Grid_Click(1, 2);
    e.Grid_Paste("361\t111\t0.3\t0.4\r\n370\t120\t0.5\t0.6");
    ASSERT_EQ(N(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(P(3).T), 370.f);
    EXPECT_EQ(e.gridRow, 1);
    EXPECT_EQ(e.grid.size(), 3u);
}

TEST_F(TpxEditorTest, RemovingMarkedLines) {
    for (int k = 1; k <= 6; ++k) Liste({{300.0 + k, 100, 0.1, 0.2}});
    p.s.exp.bExpGeaendert = kFalse;
    p.s.exp.sExpDateiTitel = "A.EX5";
    e.Grid_SetSelection(1, 2, 3, 2);
    p.msg.answers.push_back(MsgAnswer::No);
    e.cmdErase_Click();
    EXPECT_EQ(N(), 6);
    EXPECT_EQ(p.msg.boxes.back().text, "Lines 2 to 4 really remove?");
    e.Grid_SetSelection(1, 2, 3, 2);
    e.cmdErase_Click();
    ASSERT_EQ(N(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).T), 301.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 305.f);
    EXPECT_FLOAT_EQ(static_cast<float>(P(3).T), 306.f);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_EQ(e.caption, "Edit data of A.EX5 (3 data lines)");
    EXPECT_EQ(e.grid.size(), 3u);

    e.Grid_SetSelection(-1, -1, -1, -1);
    e.cmdErase_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "No marked item!");
    EXPECT_EQ(N(), 3);

    e.Grid_SetSelection(0, 2, 2, 5);
    e.cmdErase_Click();
    EXPECT_EQ(N(), 0);
    ASSERT_EQ(e.grid.size(), 1u);
    EXPECT_EQ(e.grid[0].zelle[2], "empty list");
    for (const std::string& t : e.yText) EXPECT_EQ(t, "0");
    EXPECT_EQ(e.optInputMode, 0);
    EXPECT_EQ(e.lblZeile, "");
    const int beeps = p.shell.beeps;
    e.cmdErase_Click();
    EXPECT_EQ(p.shell.beeps, beeps + 1);
}

// Cells to zero: compositions may be 0, a temperature or pressure may not (a file holding it could not
// be read back), so a range with T or p is refused whole. Zeroed cells are an edit. (Before, T and p
// became 0 and the unsaved mark stayed clear.)
TEST_F(TpxEditorTest, MarkedCellsToZeroWriteZerosButNotIntoTheEmptyListRow) {
    e.ClearSelectedCells();
    EXPECT_EQ(N(), 0);
    EXPECT_EQ(e.grid[0].zelle[2], "empty list");
    Liste({{350, 100, 0.1, 0.2}, {360, 110, 0.3, 0.4}});
    p.s.exp.bExpGeaendert = kFalse;
    e.Grid_SetSelection(0, 3, 1, 4);
    e.ClearSelectedCells();
    EXPECT_EQ(p.msg.boxes.back().text, "p/kPa: a pressure must be above 0 kPa (read: 0)");
    EXPECT_FLOAT_EQ(static_cast<float>(P(1).p), 100.f);
    EXPECT_DOUBLE_EQ(P(2).xL2, 0.3);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kFalse);

    e.Grid_SetSelection(0, 4, 1, 5);
    e.ClearSelectedCells();
    EXPECT_EQ(P(1).xL2, 0);
    EXPECT_EQ(P(2).xV2, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(P(2).T), 360.f);
    EXPECT_EQ(e.grid[1].zelle[4], "0");
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
}

TEST_F(TpxEditorTest, SortingAndSwapping) {
    Liste({{360, 90, 0.3, 0.5}, {350, 100, 0.1, 0.4}, {355, 95, 0.2, 0.45}});
    p.s.exp.bExpGeaendert = kFalse;
    e.cmdTSort_Click();
    EXPECT_EQ(e.grid[0].zelle[2], "350");
    EXPECT_EQ(e.grid[2].zelle[2], "360");
    e.cmdpSort_Click();
    EXPECT_EQ(e.grid[0].zelle[3], "90");

    e.cmdChangeConc12_Click();
    EXPECT_DOUBLE_EQ(P(1).xL2, 1 - 0.3);
    e.cmdChangeConc12_Click();
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.3);
    EXPECT_DOUBLE_EQ(P(1).xV2, 0.5);

    e.cmdChangeComp12_Click();
    EXPECT_EQ(e.cmdChangeComp12Farbe, kFarbeGetauscht);
    EXPECT_EQ(p.s.exp.bExpKompGetauscht, kTrue);
    EXPECT_EQ(e.lblCompName1, " (1) Water");
    EXPECT_EQ(e.lblCompName2, " (2) Ethanol");
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.7);
    e.cmdChangeComp12_Click();
    EXPECT_EQ(e.cmdChangeComp12Farbe, kColorButtonFace);
    EXPECT_EQ(e.lblCompName1, " (1) Ethanol");
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.3);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);  // each of these is an edit the file has to keep
}

// Sorting, the composition switch and the component swap change what the file holds, so each marks
// the set as unsaved; a sort that moves no point leaves the mark alone.
TEST_F(TpxEditorTest, CommandsThatChangeThePointsAreEdits) {
    Liste({{360, 90, 0.3, 0.5}, {350, 100, 0.1, 0.4}, {355, 95, 0.2, 0.45}});
    struct Fall {
        const char* befehl;
        void (TpxEditor::*klick)();
        bool geaendert;
        double T1;  // point 1 afterwards
    };
    const Fall faelle[] = {
        {"T", &TpxEditor::cmdTSort_Click, true, 350},
        {"T again", &TpxEditor::cmdTSort_Click, false, 350},
        {"p", &TpxEditor::cmdpSort_Click, true, 360},
        {"p again", &TpxEditor::cmdpSort_Click, false, 360},
        {"x2(L)", &TpxEditor::cmdx2Sort_Click, true, 350},
        {"x2(L) again", &TpxEditor::cmdx2Sort_Click, false, 350},
        {"x(2) = 1 - x(2)", &TpxEditor::cmdChangeConc12_Click, true, 350},
        {"(1) <=> (2)", &TpxEditor::cmdChangeComp12_Click, true, 350},
        {"(1) <=> (2) back", &TpxEditor::cmdChangeComp12_Click, true, 350},
    };
    for (const Fall& f : faelle) {
        p.s.exp.bExpGeaendert = kFalse;
        (e.*f.klick)();
        EXPECT_EQ(p.s.exp.bExpGeaendert, f.geaendert ? kTrue : kFalse) << f.befehl;
        EXPECT_EQ(P(1).T, f.T1) << f.befehl;
        EXPECT_EQ(N(), 3) << f.befehl;
    }
    // Closing now asks before the changed points are lost.
    p.msg.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(e.cmdEsc_Click());
    EXPECT_EQ(p.msg.boxes.back().text, "Save now?");
}

TEST_F(TpxEditorTest, SwappingWithoutVapourDataKeepsTheMissingMarks) {
    e.chkNoY_Click(true);
    Liste({{350, 100, 0.1, 0}});
    e.cmdChangeConc12_Click();
    EXPECT_EQ(P(1).xV2, -1);
    EXPECT_DOUBLE_EQ(P(1).xL2, 0.9);

    // A set with x(V) may hold single points without it ("<>" pasted): their mark stays too, where
    // 1 - (-1) = 2 would be a composition no file reader takes.
    e.chkNoY_Click(false);
    Liste({{360, 110, 0.3, 0.4}});
    e.Grid_Click(0, 5);
    e.Grid_Paste("<>");
    ASSERT_EQ(P(1).xV2, -1);
    e.cmdChangeConc12_Click();
    EXPECT_EQ(P(1).xV2, -1);
    EXPECT_DOUBLE_EQ(P(2).xV2, 0.6);
}

TEST_F(TpxEditorTest, SavingAndLoadingThroughTheFile) {
    TempDir dir;
    Liste({{350, 100, 0.1, 0.2}, {360, 110, 0.3, 0.4}});
    e.txtKommentar_Change(0, "authors");
    const std::string pfad = (dir.path() / "A.EX5").string();
    p.files.answers.push_back(pfad);
    e.cmdSave_Click();
    EXPECT_EQ(p.s.exp.bExpGeaendert, kFalse);
    EXPECT_EQ(e.caption, "Edit data of A.EX5 (2 data lines)");
    std::string text;
    ASSERT_TRUE(ReadTextFile(pfad, text));
    EXPECT_NE(text.find("authors"), std::string::npos);

    // A cancelled save dialog leaves the unsaved mark and the caption, whose count follows the point
    // just typed.
    Liste({{370, 120, 0.5, 0.6}});
    e.cmdSave_Click();
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_EQ(e.caption, "Edit data of A.EX5 (3 data lines)");

    // A swapped set asks first; No writes nothing.
    e.cmdChangeComp12_Click();
    p.msg.answers.push_back(MsgAnswer::No);
    const size_t dialoge = p.files.requests.size();
    e.cmdSave_Click();
    EXPECT_EQ(p.msg.boxes.back().title, "Warning");
    EXPECT_EQ(p.files.requests.size(), dialoge);

    p.files.answers.push_back(pfad);
    e.cmdLoad_Click();
    EXPECT_EQ(N(), 2);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kFalse);
    EXPECT_EQ(p.s.exp.bExpKompGetauscht, kFalse);
    EXPECT_EQ(e.cmdChangeComp12Farbe, kColorButtonFace);
    EXPECT_EQ(e.txtKommentar[0], "authors");
    EXPECT_EQ(e.optInputMode, 1);
    EXPECT_EQ(e.caption, " experimentelal data from file  " + KuerzePfad(pfad, 50) + " (2 data lines)");
    EXPECT_EQ(e.grid.size(), 2u);

    // The added file's points make a set no file holds: unsaved, and named by no file.
    p.files.answers.push_back(pfad);
    e.cmdAdd_Click();
    EXPECT_EQ(N(), 4);
    EXPECT_EQ(e.grid.size(), 4u);
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_TRUE(p.s.exp.sExpDatei.empty());
    EXPECT_EQ(e.caption, "Edit exper. data (noz yet saved) (4 data lines)");
}

TEST_F(TpxEditorTest, TheSaveQuestionOnClosing) {
    EXPECT_TRUE(e.cmdEsc_Click());  // nothing to ask without points
    EXPECT_TRUE(p.msg.boxes.empty());
    Liste({{350, 100, 0.1, 0.2}});
    p.msg.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(e.cmdEsc_Click());
    EXPECT_EQ(p.msg.boxes.back().text, "Save now?");
    EXPECT_EQ(p.msg.boxes.back().title, " Experimental data are not yet saved ");
    EXPECT_EQ(p.msg.boxes.back().buttons, MsgButtons::YesNoCancel);
    // Yes with a cancelled save dialog keeps the window open.
    p.msg.answers.push_back(MsgAnswer::Yes);
    EXPECT_FALSE(e.cmdEsc_Click());
    p.msg.answers.push_back(MsgAnswer::No);
    EXPECT_TRUE(e.cmdEsc_Click());
    // Ending the program asks again: the changes are still unsaved.
    p.msg.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(e.ConfirmExit());
    TempDir dir;
    p.msg.answers.push_back(MsgAnswer::Yes);
    p.files.answers.push_back((dir.path() / "B.EX5").string());
    EXPECT_TRUE(e.ConfirmExit());
    EXPECT_EQ(p.s.exp.bExpGeaendert, kFalse);
    const size_t boxen = p.msg.boxes.size();
    EXPECT_TRUE(e.ConfirmExit());
    EXPECT_EQ(p.msg.boxes.size(), boxen);
}

TEST_F(TpxEditorTest, ReopeningKeepsTheUnsavedMarkOfExistingPoints) {
    Liste({{350, 100, 0.1, 0.2}});
    TpxEditor wieder(p.s, &graph, &printer);
    wieder.Form_Load();
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
    EXPECT_EQ(wieder.optInputMode, 1);
    EXPECT_EQ(wieder.R1, "Edit line 1");
    EXPECT_EQ(wieder.yText[0], "350");
}

TEST_F(TpxEditorTest, OpeningOnAFirstPointWithoutTemperatureShowsTheIcePoint) {
    p.s.exp.aExpPunkte.assign(3, ExpPunktRec{});
    p.s.exp.aExpPunkte[1].p = 50;
    p.s.exp.aExpPunkte[2] = {kFalse, 300, 60, 0.5, 0.6};
    p.s.exp.nExpPunkte = 2;
    p.s.exp.bOhneXV = kTrue;
    TpxEditor w(p.s, &graph, &printer);
    w.Form_Load();
    EXPECT_EQ(w.grid[0].zelle[2], "273.15");
    EXPECT_TRUE(w.chkNoY);
    EXPECT_EQ(w.grid[1].zelle[5], "<>");
    EXPECT_EQ(p.s.exp.bExpNeuEingabe, kFalse);
}

TEST_F(TpxEditorTest, PrintedTableListsEveryPointUnderTheHeadings) {
    Liste({{350.5, 101.325, 0.1, 0.2}, {360, 110, 0.3, 0.4}});
    e.Grid_Click(1, 2);
    e.cmdAus_Click();
    e.cmdPrintTpx_Click();
    EXPECT_EQ(printer.font, "COURIER 10");
    const auto& z = printer.zeilen;
    ASSERT_EQ(z.size(), 3u + 3u + 2u + 1u);
    EXPECT_EQ(z[3], std::string(11, ' ') + std::string(80, '-'));
    EXPECT_EQ(z[4].find("T/K"), 18u);
    EXPECT_EQ(z[4].find("p/kPa"), 34u);
    EXPECT_EQ(z[4].find("x2(L)"), 50u);
    EXPECT_EQ(z[4].find("x2(V)"), 66u);
    EXPECT_EQ(z[6].substr(11, 1), "1");
    EXPECT_EQ(z[6].substr(18, 5), "350.5");
    EXPECT_EQ(z[6].substr(34, 7), "101.325");
    EXPECT_EQ(z[6].substr(50, 2), ".1");
    EXPECT_EQ(z[7].substr(11, 1), "2");  // the inactive point too
}

TEST_F(TpxEditorTest, DrawingIntoANewDiagramSkipsInactivePointsAndRangesAroundThem) {
    Liste({{350, 100, 0.1, 0.2},
           {350, 110, 0.2, 0.3},
           {350, 120, 0.3, 0.4},
           {350, 130, 0.4, 0.5},
           {350, 140, 0.5, 0.6}});
    for (int row : {0, 4}) {
        e.Grid_Click(row, 2);
        e.cmdAus_Click();
    }
    e.cmdDrawPoints_Click();
    EXPECT_EQ(p.s.exp.iExpDatenTyp, 1);
    ASSERT_EQ(graph.lists.size(), 2u);
    EXPECT_EQ(graph.lists[0][0].X, 3);
    EXPECT_FLOAT_EQ(graph.lists[0][1].X, 0.2f);
    EXPECT_FLOAT_EQ(graph.lists[0][1].Y, 110.f);
    EXPECT_FLOAT_EQ(graph.lists[1][1].X, 0.3f);
    EXPECT_FLOAT_EQ(p.s.diag.fYMin, 109.f);
    EXPECT_FLOAT_EQ(p.s.diag.fYMax, 131.f);
    EXPECT_EQ(p.s.diag.sDiagrammTitel, "experimental points(isothermal)");
    EXPECT_EQ(p.s.diag.sYAchsenTitel, "p/kPa");
    EXPECT_EQ(p.s.diag.iGraph2DRechteck, kTrue);
    EXPECT_EQ(p.s.exp.iExternQuelle, 2);
    EXPECT_EQ(graph.calls.front(), "load");
    EXPECT_EQ(graph.calls.back(), "focus");
    EXPECT_EQ(std::count(graph.calls.begin(), graph.calls.end(), "button 1 255"), 1);
}

TEST_F(TpxEditorTest, DrawingRangesForEqualValues) {
    Liste({{350, 100, 0.1, 0.2}, {350, 100, 0.3, 0.4}});
    e.cmdDrawPoints_Click();
    EXPECT_FLOAT_EQ(p.s.diag.fYMin, 95.f);
    EXPECT_FLOAT_EQ(p.s.diag.fYMax, 105.f);
}

TEST_F(TpxEditorTest, DrawingIntoAnOpenDiagramAddsTwoSetsWithTheirLegends) {
    graph.loaded = true;
    graph.sets = 2;
    Liste({{350, 100, 0.1, 0.2}, {350, 110, 0.3, 0.4}});
    e.cmdDrawPoints_Click();
    EXPECT_EQ(graph.legend.at(3), "P.3   (via T-p-x-Editor)");
    EXPECT_EQ(graph.legend.at(4), "P.4   (via T-p-x-Editor) ");
    EXPECT_NE(std::find(graph.calls.begin(), graph.calls.end(), "button 2 65280 kept"), graph.calls.end());
    EXPECT_NE(std::find(graph.calls.begin(), graph.calls.end(), "symbol 1 255"), graph.calls.end());
    EXPECT_EQ(graph.calls.back(), "focus");
}

TEST_F(TpxEditorTest, DrawingRefusals) {
    e.cmdDrawPoints_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "empty data list");
    // Neither one isotherm nor one isobar: refused, and the table shows the new order.
    e.chkNoY_Click(true);
    Liste({{360, 110, 0.1, 0}, {350, 100, 0.2, 0}, {371, 121, 0.3, 0}});
    e.cmdDrawPoints_Click();
    EXPECT_EQ(p.msg.boxes.back().text.rfind("this is not an isothermal or isobaric data set", 0), 0u);
    EXPECT_TRUE(graph.lists.empty());
    EXPECT_EQ(e.grid[0].zelle[2], "350");
    // Every point switched off: nothing to draw.
    for (int row = 0; row < 3; ++row) e.Grid_CheckChanged(row, true);
    e.cmdDrawPoints_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "empty data list");
}

TEST_F(TpxEditorTest, FittingHandsOverForBinaryMixturesOnly) {
    Liste({{350, 100, 0.1, 0.2}, {350, 110, 0.3, 0.4}});
    p.s.model.iGEModell = 3;
    EXPECT_TRUE(e.cmdFit_Click());
    // The fitting window holds a record of the state before it.
    ASSERT_EQ(p.s.wache().OffeneStaende().size(), 1u);
    EXPECT_EQ(p.s.wache().Fenster(p.s.wache().OffeneStaende()[0]), "frmFitting");
    EXPECT_EQ(p.shell.shown.back(), "frmFitting");
    p.s.mix.nKomp = 3;
    EXPECT_FALSE(e.cmdFit_Click());
    EXPECT_EQ(p.msg.boxes.back().text.rfind("In the case of a multicomponent system it is\r\n", 0), 0u);
    p.s.model.bPhiPhiKonzept = kTrue;
    p.s.model.iMixRule = 2;
    e.Form_Activate();
    EXPECT_EQ(e.cmdFitCaption, "k(ij) fitting for the vdW mixing rule");
    p.s.model.iMixRule = 1;
    e.Form_Activate();
    EXPECT_EQ(e.cmdFitCaption, "k(ij) fitting for the vdW mixing rule");  // other rules keep it
    e.EnableTpxButtons();
    EXPECT_FALSE(e.enabled.at("cmdKonsTest"));
}

TEST(TpxZahlText, LeadingZeroAndDecimalComma) {
    EXPECT_EQ(TpxZahlText(0.7f, 7, false), "0.7");
    EXPECT_EQ(TpxZahlText(-0.25, 7, true), "-0,25");
    EXPECT_EQ(TpxZahlText(101.325f, 7, false), "101.325");
}

}  // namespace
}  // namespace mixtherm
