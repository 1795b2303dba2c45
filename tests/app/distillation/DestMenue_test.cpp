#include "app/distillation/DestMenue.h"

#include <gtest/gtest.h>

#include "base/Zustandsausnahmen.h"
#include "support/ActivityMix.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;

struct Menue : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    test::DestDiagrammFake diagramm{s};
    // The parameter dialog: records what the state held when it opened, and answers as told.
    int16_t typBeimDialog = -1, modusBeimDialog = -1;
    bool abbrechen = false;
    TpxInputDialog dialog = [this](ProgramState& st) {
        typBeimDialog = st.diag.iDiagrammTyp;
        modusBeimDialog = st.diag.iIsoModus;
        st.diag.dSystemP = 50;
        st.diag.bTpxInputCancel = ToFlag(abbrechen);
    };
};

TEST_F(Menue, McCabeThieleOnlyForBinariesAndOpensDiagramThenWindow) {
    Mischung(s, 3);
    mnuThiele_Click(s, diagramm, dialog);
    EXPECT_EQ(p.msg.boxes.back().text, "McCabe-Thiele design method only for binary systems!");
    EXPECT_EQ(typBeimDialog, -1);

    Mischung(s, 2);
    p.shell.loaded = {"frmThieleMcCabe", "frmDistProtokoll", "frmCalcInput"};
    s.dist.bBatchModus = kTrue;
    mnuThiele_Click(s, diagramm, dialog);
    EXPECT_EQ(typBeimDialog, 6);
    EXPECT_EQ(modusBeimDialog, 2);
    EXPECT_EQ(s.dist.bBatchModus, kFalse);
    EXPECT_EQ(s.dist.bThieleMcCabe, kTrue);
    EXPECT_TRUE(diagramm.geladen);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmThieleMcCabe"});
    EXPECT_EQ(p.shell.loaded, (std::set<std::string>{"frmThieleMcCabe"}));
    EXPECT_EQ(s.dist.nDistProtSpalten, 10);
    EXPECT_EQ(s.dist.aProtMatrix.UBound1(), 10);
    EXPECT_EQ(s.dist.aProtMatrix.UBound2(), 1);

    // A cancelled dialog opens nothing and leaves the program as the command found it: the mode, its
    // diagram type and the log's row length go back.
    abbrechen = true;
    p.shell.shown.clear();
    p.shell.loaded.clear();
    s.dist.nDistProtSpalten = 0;
    s.dist.bThieleMcCabe = kFalse;
    s.diag.iDiagrammTyp = 1;
    s.diag.iIsoModus = 1;
    const ProgrammThemen vorher = s;
    mnuThiele_Click(s, diagramm, dialog);
    EXPECT_EQ(typBeimDialog, 6);
    EXPECT_TRUE(p.shell.shown.empty());
    EXPECT_FALSE(diagramm.geladen);
    const Feldmenge ohne = AusgenommeneFelder("frmThieleMcCabe");
    EXPECT_EQ(UnterschiedeText(vorher, s, &ohne), "");
}

TEST_F(Menue, BatchRefusesRedlichKisterAndSizesTheLogByFractions) {
    Mischung(s, 3);
    s.model.iGEModell = 4;
    mnuBatchDist_Click(s, diagramm, dialog);
    EXPECT_EQ(p.msg.boxes.back().text,
              "For the batch distillation the activity-coefficient model\r\nof REDLICH-KISTER is not "
              "implemented.\r\nSelect a different model in the window \"Models\".");
    EXPECT_EQ(typBeimDialog, -1);

    s.model.iGEModell = 2;
    s.dist.nDestFraktionen = 2;
    mnuBatchDist_Click(s, diagramm, dialog);
    EXPECT_EQ(s.dist.bBatchModus, kTrue);
    EXPECT_EQ(modusBeimDialog, 2);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmBatchDist"});
    EXPECT_EQ(s.dist.nDistProtSpalten, 3 + 8 * 2 + 2);
}

// Rows of the result log whose writing failed share the buffer the distillation menus make anew: they
// are neither dropped without a question nor left behind as a row of zeros for the exit to write.
TEST_F(Menue, UnwrittenResultRowsAreKeptUnlessTheUserLetsThemGo) {
    Mischung(s, 2);
    s.calc.iCalcTyp = 1;
    s.calc.nProtSpalten = 3;
    s.calc.sProtDatei = "no-such-folder/24031501.CSV";  // cannot be written
    s.dist.aProtMatrix.Dim(0, 3, 0, 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c) s.dist.aProtMatrix(c, r) = static_cast<float>(10 * r + c);
    s.calc.nProtZeilen = 2;
    s.calc.bProtOffen = kTrue;

    // "No": the rows stay as recorded and the distillation does not start.
    p.msg.answers = {MsgAnswer::No};
    mnuThiele_Click(s, diagramm, dialog);
    ASSERT_FALSE(p.msg.boxes.empty());
    EXPECT_NE(p.msg.boxes.back().text.find("2 recorded rows of the result log could not be written"),
              std::string::npos);
    EXPECT_EQ(typBeimDialog, -1);
    EXPECT_EQ(s.calc.nProtZeilen, 2);
    EXPECT_EQ(s.calc.bProtOffen, kTrue);
    ASSERT_EQ(s.dist.aProtMatrix.UBound1(), 3);
    ASSERT_EQ(s.dist.aProtMatrix.UBound2(), 2);
    EXPECT_EQ(s.dist.aProtMatrix(3, 2), 23.f);
    p.msg.answers = {MsgAnswer::No};
    mnuBatchDist_Click(s, diagramm, dialog);
    EXPECT_EQ(typBeimDialog, -1);
    EXPECT_EQ(s.calc.nProtZeilen, 2);

    // "Yes": the user lets them go; nothing is left for the exit to write.
    p.msg.answers = {MsgAnswer::Yes};
    mnuThiele_Click(s, diagramm, dialog);
    EXPECT_EQ(typBeimDialog, 6);
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_EQ(s.calc.bProtOffen, kFalse);
}

}  // namespace
}  // namespace mixtherm
