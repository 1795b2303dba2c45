#include "app/distillation/DestMenue.h"

#include <gtest/gtest.h>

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

    // A cancelled dialog opens nothing, yet the log matrix is made anew.
    abbrechen = true;
    p.shell.shown.clear();
    s.dist.nDistProtSpalten = 0;
    mnuThiele_Click(s, diagramm, dialog);
    EXPECT_TRUE(p.shell.shown.empty());
    EXPECT_FALSE(diagramm.geladen);
    EXPECT_EQ(s.dist.nDistProtSpalten, 10);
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

}  // namespace
}  // namespace mixtherm
