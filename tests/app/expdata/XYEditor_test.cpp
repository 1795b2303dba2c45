// The X-Y editor's logic: input line, table, paste, removal, sorting, the unsaved mark, the
// recalculation, the printed list and the hand-over to the diagram window.
#include "app/expdata/XYEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/TextFile.h"
#include "core/expdata/XYDatei.h"
#include "support/EingabeFensterFake.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

class FakeXYGraph : public Graph2DExtern {
  public:
    bool IsLoaded() const override { return loaded; }
    void cmdExternKurve_Click() override { calls.push_back("curve"); }
    void cmdExternPoints_Click() override { calls.push_back("points"); }
    void LadeFuerXYEditor() override {
        calls.push_back("load");
        loaded = true;
    }
    void SetFocus() override { calls.push_back("focus"); }
    bool loaded = false;
    std::vector<std::string> calls;
};

class FakeXYPrinter : public XYDrucker {
  public:
    bool Drucke(const std::vector<std::string>& z, const std::string& f, int size) override {
        zeilen = z;
        font = f + " " + std::to_string(size);
        return true;
    }
    std::vector<std::string> zeilen;
    std::string font;
};

class XYEditorTest : public ::testing::Test {
  protected:
    XYEditorTest() : e(p.s, &graph, &printer) { e.Form_Load(); }
    void Tippe(double x, double y) {
        e.y_Change(0, std::to_string(x));
        e.y_Change(1, std::to_string(y));
        e.OKinput_Click();
    }
    void Liste(std::initializer_list<std::pair<double, double>> xy) {
        for (const auto& [x, y] : xy) Tippe(x, y);
    }
    float X(int k) const { return static_cast<float>(e.aXYPunkte.at(k).X); }
    float Y(int k) const { return static_cast<float>(e.aXYPunkte.at(k).Y); }
    FakeProgram p;
    FakeXYGraph graph;
    FakeXYPrinter printer;
    XYEditor e;
    test::EingabeFensterFake fenster{e, p.msg};
};

TEST_F(XYEditorTest, LoadingShowsAnEmptyListWithEverythingOff) {
    EXPECT_EQ(e.caption, "Points input/edit (X-Y Editor)");
    EXPECT_EQ(e.R1, "Add line  1");
    EXPECT_EQ(e.lblZeile, "Line 1");
    EXPECT_EQ(e.yText[0], " 0");
    EXPECT_EQ(e.txtW, " 1");
    ASSERT_EQ(e.grid.size(), 1u);
    EXPECT_EQ(e.grid[0].x, "empty list");
    for (const auto& [name, on] : e.enabled) EXPECT_FALSE(on) << name;
    EXPECT_FALSE(p.shell.enabled.at("mnuCopy2"));
    EXPECT_EQ(e.optIsPoints, 1);
    EXPECT_FALSE(e.txtWEnabled);
}

TEST_F(XYEditorTest, TransferAddsAndEditsPoints) {
    Tippe(1, 2);
    ASSERT_EQ(e.grid.size(), 1u);  // the "empty list" row went
    EXPECT_EQ(e.grid[0].x, "1");
    EXPECT_EQ(e.R1, "Add line  2");
    EXPECT_EQ(e.lblZeile, "Line  2");
    EXPECT_TRUE(e.bXYGeaendert);
    EXPECT_TRUE(e.enabled.at("cmdSave"));
    EXPECT_FALSE(e.enabled.at("XSort"));
    Liste({{3, 4}, {5, 6}});
    EXPECT_TRUE(e.enabled.at("XSort"));

    e.Grid_Click(2, 2);
    e.Grid_CheckChanged(2, true);
    e.optInputMode_Click(1);
    EXPECT_EQ(e.R1, "Edit line  3");
    EXPECT_EQ(e.yText[0], " 5");
    e.y_Change(0, "-.5");
    e.OKinput_Click();
    EXPECT_EQ(X(3), -0.5f);
    EXPECT_EQ(e.aXYPunkte[3].Z, -1);  // the flag is not touched
    EXPECT_EQ(e.R1, "Edit line 3");
    EXPECT_EQ(e.lblZeile, "Line  3");
    EXPECT_EQ(e.grid[2].x, "-.5");
    EXPECT_EQ(e.n(), 3);
}

// Enter moves on and stores, "+" stores; every other key is the box's and reaches it as typed.
TEST_F(XYEditorTest, InputBoxKeys) {
    for (const int taste : {int{','}, int{'.'}, int{'a'}, 3, 22}) {
        int key = taste;
        EXPECT_TRUE(e.y_KeyPress(0, key)) << taste;
        EXPECT_EQ(key, taste);
    }
    int key = 13;
    EXPECT_FALSE(e.y_KeyPress(0, key));
    EXPECT_EQ(e.focus, "y_1");
    e.y_Change(0, "1.5");
    e.y_Change(1, "2");
    key = 13;
    EXPECT_FALSE(e.y_KeyPress(1, key));
    EXPECT_EQ(e.n(), 1);
    EXPECT_EQ(e.focus, "y_0");
    key = '+';
    EXPECT_FALSE(e.y_KeyPress(0, key));
    EXPECT_EQ(e.n(), 2);
    EXPECT_FALSE(XYEditor::txtComment_KeyPress(13));
    EXPECT_FALSE(XYEditor::txtComment_KeyPress(10));
}

// Keys typed into a cell reach it as typed and mark the list changed; the cell's text is taken through
// its column's declaration, which refuses what is no number by the column's name.
TEST_F(XYEditorTest, EditingACellStoresOnEnter) {
    Liste({{1, 2}, {3, 4}});
    e.bXYGeaendert = false;
    p.s.opt.bDezimalKomma = kTrue;
    for (const int taste : {',', '.', 'x'}) {
        int key = taste;
        EXPECT_TRUE(e.Grid_KeyPressEdit(1, 3, key)) << taste;
        EXPECT_EQ(key, taste);
    }
    EXPECT_TRUE(e.bXYGeaendert);
    EXPECT_EQ(e.lblZeile, "Line 2");
    e.Grid_EnterInCell(1, 3, "7,25");
    EXPECT_EQ(Y(2), 7.25f);
    EXPECT_EQ(e.yText[1], "7.25");
    EXPECT_EQ(e.grid[1].y, "7,25");  // the stored value, in the locale's form
    e.Grid_EnterInCell(1, 3, "7x");
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Line 2, y: \"7x\" is no number");
    EXPECT_EQ(Y(2), 7.25f);
}

// A final line break is no row; a pasted point whose x + y is 0 is a point like any other, and a paste
// is an edit that closing asks about.
TEST_F(XYEditorTest, PasteGrowsTheListSkipsTheEmptyLineAfterTheLastBreakAndIsAnEdit) {
    e.cmdClipEinfuegen_Click("1\t2\r\n3\t4\r\n");
    ASSERT_EQ(e.n(), 2);
    EXPECT_EQ(Y(2), 4);
    EXPECT_EQ(e.optInputMode, 1);
    EXPECT_EQ(e.lblZeile, "Line 1");
    EXPECT_EQ(e.R1, "Edit line  1");
    EXPECT_TRUE(e.bXYGeaendert);
    EXPECT_TRUE(e.enabled.at("YSort"));

    FakeProgram q;
    XYEditor f(q.s);
    f.Form_Load();
    f.cmdClipEinfuegen_Click("1,5\t2\n2\t-2");
    ASSERT_EQ(f.n(), 2);
    EXPECT_EQ(f.aXYPunkte[1].X, 1.5f);
    EXPECT_EQ(f.aXYPunkte[2].X, 2.f);
    EXPECT_EQ(f.aXYPunkte[2].Y, -2.f);
}

// Only the pasted rows change: an untouched last point whose x + y is 0 stays.
TEST_F(XYEditorTest, PasteChangesOnlyThePastedRows) {
    Liste({{1, 1}, {2, 2}, {3, 3}, {4, -4}});
    e.bXYGeaendert = false;  // as after saving
    e.Grid_Click(0, 2);
    e.cmdClipEinfuegen_Click("10\t11\r\n");
    ASSERT_EQ(e.n(), 4);
    EXPECT_EQ(X(1), 10);
    EXPECT_EQ(Y(1), 11);
    EXPECT_EQ(X(2), 2);
    EXPECT_EQ(X(4), 4);
    EXPECT_EQ(Y(4), -4);
    EXPECT_EQ(e.grid.size(), 4u);
    EXPECT_TRUE(e.bXYGeaendert);
}

TEST_F(XYEditorTest, PasteAtTheThirdOfThreePointsKeepsTheFirstTwo) {
    Liste({{1, 1}, {2, 2}, {3, 3}});
    e.Grid_CheckChanged(0, true);
    e.Grid_Click(2, 2);
    e.cmdClipEinfuegen_Click("30\t31\r\n40\t41\r\n50\t51\r\n");
    ASSERT_EQ(e.n(), 5);
    EXPECT_EQ(X(1), 1);
    EXPECT_EQ(e.aXYPunkte[1].Z, -1);
    EXPECT_EQ(X(2), 2);
    EXPECT_EQ(X(3), 30);
    EXPECT_EQ(Y(5), 51);
    EXPECT_EQ(e.grid[4].nr, "5");
}

// Every typed field refuses what the file reader would refuse (a value beyond single precision, or a
// number too large for any type), naming the field and its range, and stores nothing. (Before, y = 1E39
// was stored as infinity, saved as "Inf" and dropped at the next load.)
TEST_F(XYEditorTest, EveryTypedFieldRefusesWhatTheFileReaderRefuses) {
    struct Fall {
        int feld;  // 0, 1: the input box x, y; 2, 3: the x or y cell of point 1
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {0, "1e39", "x: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        {1, "1E39", "y: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        {1, "-1e39", "y: -1E+39 is too large for a single-precision number"},
        {0, "1e999", "x: the value is too large for a number (at most "},
        {2, "1e39", "Line 1, x: 1E+39 is too large for a single-precision number"},
        {3, "-1e39", "Line 1, y: -1E+39 is too large for a single-precision number"},
        {3, "1e999", "Line 1, y: the value is too large for a number"},
    };
    Tippe(1, 2);
    e.bXYGeaendert = false;
    e.optInputMode_Click(0);
    for (const Fall& f : faelle) {
        p.msg.boxes.clear();
        if (f.feld < 2) {
            e.y_Change(0, " 1");
            e.y_Change(1, " 2");
            e.y_Change(f.feld, f.text);
            e.OKinput_Click();
        } else {
            e.Grid_EnterInCell(0, f.feld, f.text);
        }
        ASSERT_EQ(p.msg.boxes.size(), 1u) << f.text;
        EXPECT_EQ(p.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
        ASSERT_EQ(e.n(), 1);
        EXPECT_EQ(X(1), 1);
        EXPECT_EQ(Y(1), 2);
        EXPECT_EQ(e.grid[0].x, "1");  // a refused cell shows the stored value again
        EXPECT_EQ(e.grid[0].y, "2");
        EXPECT_FALSE(e.bXYGeaendert);
    }
}

// The largest values single precision holds are saved and read back as typed.
TEST_F(XYEditorTest, ValuesAtTheEdgeOfTheRangeAreReadBackFromTheSavedFile) {
    test::TempDir dir;
    p.s.opt.sXYTrenner = ";";
    e.y_Change(0, "3.4E38");
    e.y_Change(1, "-3.4E38");
    e.OKinput_Click();
    e.Grid_EnterInCell(0, 3, "-3,4e38");
    ASSERT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;
    const std::string pfad = (dir.path() / "R.XY").string();
    p.files.answers = {pfad};
    e.cmdSave_Click();
    ASSERT_FALSE(e.bXYGeaendert);
    std::string text, kommentar;
    ASSERT_TRUE(ReadTextFile(pfad, text));
    std::vector<KurvenPunktRec> punkte;
    const XYLesung lesung = LiesXYText(text, ";", kommentar, punkte);
    ASSERT_EQ(lesung.punkte, 1) << text;
    EXPECT_EQ(punkte[1].X, X(1));
    EXPECT_EQ(punkte[1].Y, Y(1));
    EXPECT_FLOAT_EQ(punkte[1].Y, -3.4e38f);
}

// Pasting over points asks first; a line that is no point is refused with its line number and nothing
// changes. (Before, text became points of zeros and 1E39 an infinite y.)
TEST_F(XYEditorTest, PasteAsksBeforeOverwritingAndRefusesLinesThatAreNoPoints) {
    Liste({{1, 1}, {2, 2}});
    e.bXYGeaendert = false;
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"3\t1e39",
         "Line 1 of the pasted text is no data point:\r\ny: 1E+39 is too large for a single-precision"},
        {"3\t4\r\nabc\t5", "Line 2 of the pasted text is no data point:\r\nx: \"abc\" is no number"},
        {"3", "Line 1 of the pasted text is no data point:\r\ny: the line gives no value"},
    };
    for (const Fall& f : faelle) {
        p.msg.boxes.clear();
        p.msg.answers = {MsgAnswer::No};
        e.cmdClipEinfuegen_Click(f.text);
        ASSERT_EQ(p.msg.boxes.size(), 2u) << f.text;
        EXPECT_EQ(p.msg.boxes[0].text.rfind("The pasted lines overwrite point 2.", 0), 0u)
            << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[1].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[1].text;
        ASSERT_EQ(e.n(), 2);
        EXPECT_EQ(e.grid.size(), 2u);
        EXPECT_EQ(X(2), 2);
        EXPECT_FALSE(e.bXYGeaendert);
    }
    p.msg.answers = {MsgAnswer::Cancel};
    e.cmdClipEinfuegen_Click("7\t8");
    EXPECT_EQ(X(1), 1);
    EXPECT_FALSE(e.bXYGeaendert);
    p.msg.answers = {MsgAnswer::No};  // add after the last point
    e.cmdClipEinfuegen_Click("7\t8\r\n");
    ASSERT_EQ(e.n(), 3);
    EXPECT_EQ(X(1), 1);
    EXPECT_EQ(Y(3), 8);
    EXPECT_TRUE(e.bXYGeaendert);
}

// Every command that changes the points is an edit, so closing asks before they are lost. (Before,
// recalculation, sorting, swapping x and y and clearing cells left the list unmarked.)
TEST_F(XYEditorTest, EveryCommandThatChangesThePointsIsAnEdit) {
    const struct {
        const char* name;
        std::function<void(XYEditor&)> befehl;
    } befehle[] = {
        {"y + 5",
         [](XYEditor& x) {
             x.optManip_Click(3);
             x.cmdExecManip_Click(5);
         }},
        {"x-Sort", [](XYEditor& x) { x.XSort_Click(); }},
        {"Y-Sort", [](XYEditor& x) { x.YSort_Click(); }},
        {"x <==> y", [](XYEditor& x) { x.cmdChangeXY_Click(); }},
        {"marked cell(s) => 0",
         [](XYEditor& x) {
             x.Grid_SetSelection(0, 3, 1, 3);
             x.ClearSelectedXYCells();
         }},
    };
    for (const auto& b : befehle) {
        FakeProgram q;
        XYEditor f(q.s);
        test::EingabeFensterFake fenster(f, q.msg);
        f.Form_Load();
        for (const char* t : {"3\t2", "1\t1"}) {
            f.y_Change(0, std::string(1, t[0]));
            f.y_Change(1, std::string(1, t[2]));
            f.OKinput_Click();
        }
        f.bXYGeaendert = false;  // as after saving
        b.befehl(f);
        EXPECT_TRUE(f.bXYGeaendert) << b.name;
        q.msg.answers = {MsgAnswer::Cancel};
        EXPECT_FALSE(f.cmdEsc_Click()) << b.name;
        ASSERT_FALSE(q.msg.boxes.empty()) << b.name;
        EXPECT_EQ(q.msg.boxes.back().text, "Data not yet saved\r\n\r\nSave now?") << b.name;
    }
}

TEST_F(XYEditorTest, RemovingLines) {
    Liste({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    p.s.xy.sXYDateiTitel = "DATA.XY";
    e.Grid_SetSelection(3, 2, 1, 3);
    p.msg.answers = {MsgAnswer::No};
    e.cmdErase_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "Lines 2 to 4 Really remove?");
    EXPECT_EQ(p.msg.boxes.back().icon, MsgIcon::Question);
    EXPECT_EQ(e.n(), 6);
    e.Grid_SetSelection(1, 2, 3, 3);
    e.cmdErase_Click();
    ASSERT_EQ(e.n(), 3);
    EXPECT_EQ(X(1), 1);
    EXPECT_EQ(X(2), 5);
    EXPECT_EQ(X(3), 6);
    EXPECT_EQ(e.caption, "loaded:DATA.XY (3 lines of data)");
    EXPECT_EQ(e.R1, "Add line 4");  // the refilled table's selection handler comes last

    e.Grid_SetSelection(-1, -1, -1, -1);
    e.cmdErase_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "No marked item!");
    EXPECT_EQ(p.msg.boxes.back().title, "Execution not possible");

    e.Grid_SetSelection(0, 0, 2, 3);
    e.cmdErase_Click();
    EXPECT_EQ(e.n(), 0);
    ASSERT_EQ(e.grid.size(), 1u);
    EXPECT_EQ(e.grid[0].x, "empty list");
    EXPECT_EQ(e.lblZeile, "Line 1");
    EXPECT_EQ(e.yText[0], "0");
    EXPECT_FALSE(e.bXYEditModus);
    EXPECT_FALSE(e.enabled.at("cmdSave"));
    e.cmdErase_Click();
    EXPECT_EQ(p.shell.beeps, 1);
}

TEST_F(XYEditorTest, SortingIsStableAndMovesTheFlag) {
    Liste({{3, 1}, {1, 2}, {3, 3}, {2, 4}});
    e.Grid_CheckChanged(2, true);  // (3, 3) off
    e.XSort_Click();
    const float x[] = {1, 2, 3, 3}, y[] = {2, 4, 1, 3};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(X(k), x[k - 1]);
        EXPECT_EQ(Y(k), y[k - 1]);
    }
    EXPECT_EQ(e.aXYPunkte[4].Z, -1);
    EXPECT_TRUE(e.grid[3].aus);
    e.cmdChangeXY_Click();
    EXPECT_EQ(X(1), 2);
    EXPECT_EQ(Y(1), 1);
    e.YSort_Click();
    EXPECT_EQ(Y(1), 1);
    EXPECT_EQ(Y(4), 3);
}

TEST_F(XYEditorTest, SwitchingAPointAndClickingItsCellKeepsItOff) {
    Liste({{1, 1}, {2, 2}});
    e.Grid_Click(1, 2);
    e.cmdAus_Click();
    EXPECT_EQ(e.aXYPunkte[2].Z, -1);
    EXPECT_TRUE(e.grid[1].aus);
    e.Grid_Click(1, 2);
    EXPECT_EQ(e.aXYPunkte[2].Z, -1);
    e.cmdAus_Click();
    EXPECT_EQ(e.aXYPunkte[2].Z, 0);
}

TEST_F(XYEditorTest, ClosingAsksOnlyAfterChanges) {
    EXPECT_TRUE(e.cmdEsc_Click());
    EXPECT_TRUE(p.msg.boxes.empty());
    // A paste is a change like typing.
    e.cmdClipEinfuegen_Click("1\t2");
    p.msg.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(e.cmdEsc_Click());
    EXPECT_EQ(p.msg.boxes.size(), 1u);
    Tippe(5, 5);
    p.msg.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(e.cmdEsc_Click());
    EXPECT_EQ(p.msg.boxes.back().text, "Data not yet saved\r\n\r\nSave now?");
    EXPECT_EQ(p.msg.boxes.back().buttons, MsgButtons::YesNoCancel);
    p.msg.answers = {MsgAnswer::Yes};  // Yes, but the save dialog is cancelled: stay open
    EXPECT_FALSE(e.cmdEsc_Click());
    e.cmdSave_Click();  // cancelled again: the mark stays
    EXPECT_TRUE(e.bXYGeaendert);
    p.msg.answers = {MsgAnswer::No};
    EXPECT_TRUE(e.cmdEsc_Click());
    EXPECT_FALSE(e.visible);
}

TEST_F(XYEditorTest, LoadFillsTheTableInEditMode) {
    test::TempDir dir;
    dir.Write("DATA.XY", "comment\r\n1;2\r\n3;4\r\n");
    Tippe(9, 9);
    p.files.answers = {(dir.path() / "DATA.XY").string()};
    p.msg.answers = {MsgAnswer::No};  // the typed point is not saved: let go
    e.cmdLoad_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "Data not yet saved\r\n\r\nSave now?");
    EXPECT_EQ(e.caption, "loaded:DATA.XY (2 lines of data)");
    EXPECT_EQ(e.txtComment, "comment");
    EXPECT_EQ(e.n(), 2);
    EXPECT_EQ(e.grid[1].y, "4");
    EXPECT_TRUE(e.bXYEditModus);
    EXPECT_EQ(e.lblZeile, "Line 1");
    EXPECT_FALSE(e.bXYGeaendert);
    EXPECT_EQ(e.yText[0], " 1");
}

TEST_F(XYEditorTest, RecalculationFormulas) {
    Liste({{0.25, 1}, {0.5, 0}, {0.75, 4}});
    e.Grid_CheckChanged(1, true);  // y = 0 is off
    const struct {
        int art;
        double W;  // as the window takes it from its box
        float y1, y3;
    } cases[] = {{2, 1, 1, 4}, {2, 1.5, 1.5f, 6}, {3, 0, 1.5f, 6}, {3, -1, 0.5f, 5}};
    for (const auto& c : cases) {
        e.optManip_Click(c.art);
        EXPECT_TRUE(e.txtWEnabled);
        e.cmdExecManip_Click(c.W);
        EXPECT_FLOAT_EQ(Y(1), c.y1) << c.W;
        EXPECT_FLOAT_EQ(Y(3), c.y3) << c.W;
        EXPECT_EQ(Y(2), 0);
    }
    e.optManip_Click(1);
    EXPECT_FALSE(e.txtWEnabled);
    e.cmdExecManip_Click(1);  // ln(0.5), ln(5): the inactive 0 stays
    EXPECT_FLOAT_EQ(Y(3), std::log(5.0f));
    EXPECT_TRUE(p.msg.boxes.empty());
    e.optManip_Click(5);
    e.cmdExecManip_Click(1);
    e.cmdExecManip_Click(1);
    EXPECT_FLOAT_EQ(X(1), 0.25f);
    EXPECT_FLOAT_EQ(X(2), 0.5f);

    e.Grid_CheckChanged(1, false);
    const float vorher = Y(1);
    for (int art : {1, 4}) {
        e.optManip_Click(art);
        e.cmdExecManip_Click(1);
        EXPECT_EQ(Y(1), vorher);  // the trial pass failed: nothing changed
    }
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(p.msg.boxes[1].text,
              "Division by zero\r\n\r\nAction is not possible using the available data\r\n(The problematic "
              "points can be set \"inactive\"  (=> Checkbox \"off\"\r\nor deleted.)");
    EXPECT_EQ(p.msg.boxes[1].title, "Execution not possible");
    e.optManip_Click(0);
    e.Grid_CheckChanged(1, false);
    e.y_Change(0, "1");
    e.y_Change(1, "200");
    e.optInputMode_Click(0);
    e.OKinput_Click();
    e.cmdExecManip_Click(1);  // exp(200) does not fit the list's single precision
    EXPECT_EQ(p.msg.boxes.back().text.substr(0, 8), "Overflow");
}

TEST_F(XYEditorTest, PrintedListOfTheActivePoints) {
    Liste({{1.5, -2}, {2, 3}, {10, 0.25}});
    e.Grid_CheckChanged(1, true);
    e.cmdPrint_Click();
    EXPECT_EQ(printer.font, "COURIER NEW 10");
    const auto& z = printer.zeilen;
    ASSERT_EQ(z.size(), 12u);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[3].substr(0, 22), "            List from ");
    EXPECT_NE(z[3].find(" o'clock"), std::string::npos);
    EXPECT_EQ(z[6], std::string(11, ' ') + std::string(35, '-'));
    EXPECT_EQ(z[7], std::string(20, ' ') + "X" + std::string(12, ' ') + "Y");
    EXPECT_EQ(z[9], "           1        1.5         -2");
    EXPECT_EQ(z[10], "           3        10           .25");
    EXPECT_EQ(z[11], z[6]);

    const auto mitDatei = XYDruckListe(e.aXYPunkte, 3, "/tmp/data.xy", "STAMP", true);
    EXPECT_EQ(mitDatei[3], "            List from XY-data file /tmp/data.xy");
    EXPECT_EQ(mitDatei[5], "            STAMP");
    EXPECT_EQ(mitDatei[10], "           1        1,5         -2");
    EXPECT_EQ(XYDruckStempel("", 0).size(), std::string("1970-01-01, 00:00 o'clock").size());
}

TEST_F(XYEditorTest, DrawingIntoANewDiagram) {
    Liste({{0, 0}, {10, 100}});
    e.optIsPoints = 0;
    e.cmdDrawXY_Click();
    EXPECT_EQ(graph.calls, (std::vector<std::string>{"load", "curve", "focus"}));
    const DiagramData& d = p.s.diag;
    EXPECT_FLOAT_EQ(d.fXMin, -0.5f);
    EXPECT_FLOAT_EQ(d.fXMax, 10.5f);
    EXPECT_FLOAT_EQ(d.fYMin, -5);
    EXPECT_FLOAT_EQ(d.fYMax, 105);
    EXPECT_EQ(d.iDiagrammTyp, 0);
    EXPECT_EQ(d.iGraph2DRechteck, kTrue);
    EXPECT_EQ(d.sDiagrammTitel, "Points x - y");
    EXPECT_EQ(d.sXAchsenTitel, "x");
    EXPECT_EQ(p.s.exp.iExternQuelle, 1);
    ASSERT_EQ(p.s.exp.aExternPunkte.size(), 3u);
    EXPECT_EQ(p.s.exp.aExternPunkte[0].X, 2);
    EXPECT_EQ(p.s.exp.aExternPunkte[2].Y, 100);

    // The open diagram only receives another point set.
    graph.calls.clear();
    e.optIsPoints = 1;
    e.cmdDrawXY_Click();
    EXPECT_EQ(graph.calls, std::vector<std::string>{"points"});
}

TEST_F(XYEditorTest, DrawingRangesAndRefusals) {
    e.cmdDrawXY_Click();
    EXPECT_EQ(p.msg.boxes.back().text, "empty list");
    Liste({{2, 0}, {2, 0}, {2, 5}});
    e.cmdDrawXY_Click();
    EXPECT_FLOAT_EQ(p.s.diag.fXMin, 1.9f);
    EXPECT_FLOAT_EQ(p.s.diag.fXMax, 2.1f);
    EXPECT_FLOAT_EQ(p.s.diag.fYMin, -0.25f);

    FakeProgram q;
    FakeXYGraph g;
    XYEditor f(q.s, &g);
    f.Form_Load();
    f.cmdClipEinfuegen_Click("0\t3\r\n0\t3");
    f.cmdClipEinfuegen_Click("0\t3\r\n0\t3");
    f.Grid_CheckChanged(1, true);
    f.optIsPoints = 0;
    f.cmdDrawXY_Click();  // one active point is drawn as a point
    EXPECT_EQ(f.optIsPoints, 1);
    EXPECT_EQ(g.calls.at(1), "points");
    EXPECT_FLOAT_EQ(q.s.diag.fXMin, -1);
    EXPECT_FLOAT_EQ(q.s.diag.fXMax, 1);
    f.Grid_CheckChanged(0, true);
    f.cmdDrawXY_Click();
    EXPECT_EQ(q.msg.boxes.back().text, " empty list !");
}

}  // namespace
}  // namespace mixtherm
