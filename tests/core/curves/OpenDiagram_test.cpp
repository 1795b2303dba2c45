// The dispatcher: keeping or closing the open diagram window, the range and texts it writes, and what it
// asks the window to do.
#include "core/curves/OpenDiagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

// Stands in for the diagram window and logs each command in call order. The tests compare the
// whole list, so a missing, extra or reordered call fails. IsLoaded is a query and leaves no
// entry.
class FensterAttrappe : public DiagramWindowPort {
  public:
    bool IsLoaded() const override { return loaded; }
    void Unload() override {
        // The flag follows Unload and Show, so a later request in the same test meets the window
        // as the earlier one left it.
        loaded = false;
        calls.push_back("Unload");
    }
    void Show() override {
        loaded = true;
        calls.push_back("Show");
    }
    void PressDraw() override { calls.push_back("Draw"); }
    void MouseMoveAtOrigin() override { calls.push_back("Mouse"); }
    void SetStatusColorBoxButtonFace() override { calls.push_back("Grey"); }
    bool loaded = false;
    std::vector<std::string> calls;
};

// googletest builds a new fixture for each test, so state and call log start fresh there. Within
// one test they carry over from one Anfrage to the next.
class Dispatcher : public ::testing::Test {
  protected:
    // Whether the dispatcher took the request.
    bool Anfrage(int16_t code, int16_t iso, const std::string& klasse) {
        // The requested class goes into sAchsenKlasse, while the class of the open diagram stays
        // in sAchsenKlasseAlt, which each test sets itself where it matters.
        ProgramState& s = b.prog.s;
        s.diag.iDiagrammTyp = code;
        s.diag.iIsoModus = iso;
        s.diag.sAchsenKlasse = klasse;
        return OpenDiagram(s, s.diag.iDiagrammTyp, w);
    }
    test::KurvenBinaer b;
    FensterAttrappe w;
};

TEST_F(Dispatcher, DefaultOptionClosesTheOpenDiagramSilently) {
    ProgramState& s = b.prog.s;
    s.diag.dSystemT = 350;
    s.diag.bDrawCurveNow = kTrue;
    w.loaded = true;
    // The open class Tx differs from the requested px, yet no box may appear, because this test
    // leaves bKurvenMischen unset.
    s.diag.sAchsenKlasseAlt = "Tx";
    Anfrage(1, 1, "px");
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Unload", "Show", "Mouse"}));
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    EXPECT_EQ(s.diag.sDiagrammTitel, "Isothermal phase diagram p - x(L) - x(V)");
    EXPECT_EQ(s.diag.nCalcCurves, 2);
    EXPECT_EQ(s.diag.fXMin, 0.0f);
    EXPECT_EQ(s.diag.fXMax, 1.0f);
    // y from slot 2: the pure vapour pressures with 3 % margins.
    const double p1 = b.p01.P(350), p2 = b.p02.P(350), d = p1 - p2;
    EXPECT_FLOAT_EQ(s.diag.fYMin, static_cast<float>(p2 - 0.03 * d));
    EXPECT_FLOAT_EQ(s.diag.fYMax, static_cast<float>(p1 + 0.03 * d));
    EXPECT_EQ(s.diag.sModellLegende, "ideal mixture");
}

TEST_F(Dispatcher, KeepOptionAsksWhenTheAxisClassDiffers) {
    ProgramState& s = b.prog.s;
    s.opt.bKurvenMischen = kTrue;
    s.diag.dSystemT = 350;
    w.loaded = true;
    s.diag.sAchsenKlasseAlt = "Tx";
    s.diag.sDiagrammTitel = "old";
    // The answer has to be queued before the request, since the box is answered while OpenDiagram
    // runs.
    b.prog.msg.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(Anfrage(1, 1, "px"));  // the requester gives back what it set
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "The units of the diagram axes do not fit together.\r\n\r\nDelete the existing diagram?");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(b.prog.msg.boxes[0].buttons, MsgButtons::YesNo);
    // Anfrage had already written px here, so Tx shows that a refusal puts the open diagram's
    // class back.
    EXPECT_EQ(s.diag.sAchsenKlasse, "Tx");
    EXPECT_EQ(s.diag.sDiagrammTitel, "old");
    EXPECT_TRUE(w.calls.empty());

    // Yes deletes the open diagram and draws the requested one in its place, at once.
    b.prog.msg.answers.push_back(MsgAnswer::Yes);
    s.diag.bDrawCurveNow = kTrue;
    EXPECT_TRUE(Anfrage(1, 1, "px"));
    // Boxes accumulate over both requests, one each. The call log was still empty after the No, so
    // the next list belongs to the second request alone.
    EXPECT_EQ(b.prog.msg.boxes.size(), 2u);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Unload", "Show", "Mouse"}));
    EXPECT_EQ(s.diag.sAchsenKlasse, "px");
    EXPECT_EQ(s.diag.sDiagrammTitel, "Isothermal phase diagram p - x(L) - x(V)");
}

TEST_F(Dispatcher, FirstRequestNeverAsksAndAFittingClassAddsCurves) {
    ProgramState& s = b.prog.s;
    s.opt.bKurvenMischen = kTrue;
    s.diag.dSystemT = 350;
    w.loaded = true;
    // An empty old class counts as no earlier diagram: it differs from px too, but raises no
    // question even though the window is loaded.
    s.diag.sAchsenKlasseAlt = "";
    EXPECT_TRUE(Anfrage(1, 1, "px"));
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    EXPECT_EQ(w.calls, std::vector<std::string>{"Draw"});
    s.diag.sAchsenKlasseAlt = "px";
    Anfrage(1, 1, "px");
    EXPECT_TRUE(b.prog.msg.boxes.empty());
}

TEST_F(Dispatcher, BatchWindowKeepsTheBatchDiagramForEveryBatchCode) {
    ProgramState& s = b.prog.s;
    // The loaded batch form makes the dispatcher replace the px and 0 passed below with BB and 2.
    // The open window is also kept without bKurvenMischen being set.
    b.prog.shell.loaded.insert("frmBatchDist");
    w.loaded = true;
    s.diag.sAchsenKlasseAlt = "BB";
    for (int16_t c : {200, 201, 202}) {
        Anfrage(c, 0, "px");
        EXPECT_EQ(s.diag.sAchsenKlasse, "BB");
        EXPECT_EQ(s.diag.iIsoModus, 2);
    }
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Draw", "Draw", "Draw"}));
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    EXPECT_EQ(s.diag.nCalcCurves, 2);
    EXPECT_FLOAT_EQ(s.diag.fXMax, 100.0f);
}

// The batch window opens its first diagram while the diagram menu's last class is another one; its
// next diagrams have the class of the open one and are added without a question.
TEST_F(Dispatcher, BatchDiagramsAfterTheFirstAreNotAskedAbout) {
    ProgramState& s = b.prog.s;
    b.prog.shell.loaded.insert("frmBatchDist");
    s.diag.sAchsenKlasseAlt = "Tx";
    Anfrage(200, 0, "Tx");
    Anfrage(201, 0, "Tx");
    Anfrage(202, 0, "Tx");
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    // The window starts unloaded, so code 200 gives Show, Mouse and Grey. Show sets loaded, so 201
    // and 202 find an open window and add one Draw each.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Show", "Mouse", "Grey", "Draw", "Draw"}));
}

TEST_F(Dispatcher, ConsistencyTestKeepsTheClassAndHasNoModelCurve) {
    ProgramState& s = b.prog.s;
    s.exp.iExpDatenTyp = 22;
    Anfrage(250, 1, "xx");
    EXPECT_EQ(s.diag.sAchsenKlasse, "xx");
    EXPECT_EQ(s.diag.nCalcCurves, 0);
    // The 22 comes from iExpDatenTyp and replaces the 1 that Anfrage passed.
    EXPECT_EQ(s.diag.iIsoModus, 22);
    EXPECT_FLOAT_EQ(s.diag.fYMin, -0.051f);
}

TEST_F(Dispatcher, BinodalOpensWithoutCurvesGreysTheStatusAndShowsTheNote) {
    ProgramState& s = b.prog.s;
    // With this flag false, Grey follows Show and Mouse; the tests that set it true expect no
    // Grey.
    s.diag.bDrawCurveNow = kFalse;
    Anfrage(41, 0, "Tx");
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Show", "Mouse", "Grey"}));
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Note for binodal curves");
    EXPECT_EQ(
        b.prog.msg.boxes[0].text,
        "1) Choose the temperature range (y axis)\r\n   where a mixing gap L-L is assumed:\r\n   - menu "
        "\"Coordinates\" or\r\n   - right-click on the diagram area\r\n\r\n2) Click the button \"Draw "
        "curve\"\r\n");
    // The default range is in kelvin: 248.15 to 423.15 K is -25 to 150 °C.
    EXPECT_FLOAT_EQ(s.diag.fYMin, 248.15f);
    EXPECT_FLOAT_EQ(s.diag.fYMax, 423.15f);
}

TEST_F(Dispatcher, UnknownCodeKeepsTheYRange) {
    ProgramState& s = b.prog.s;
    // Start values unlike any default tell a reset from an untouched range: x goes from 5..6 to
    // 0..1, while y stays at -3..7.
    s.diag.fXMin = 5;
    s.diag.fXMax = 6;
    s.diag.fYMin = -3;
    s.diag.fYMax = 7;
    Anfrage(2, 1, "px");
    EXPECT_EQ(s.diag.sDiagrammTitel, "");
    EXPECT_EQ(s.diag.sXAchsenTitel, "mole fraction x(L)");
    EXPECT_EQ(s.diag.sYAchsenTitel, "");
    EXPECT_EQ(s.diag.nCalcCurves, 1);
    EXPECT_EQ(s.diag.fXMin, 0.0f);
    EXPECT_EQ(s.diag.fXMax, 1.0f);
    EXPECT_EQ(s.diag.fYMin, -3.0f);
    EXPECT_EQ(s.diag.fYMax, 7.0f);
}

}  // namespace
}  // namespace mixtherm
