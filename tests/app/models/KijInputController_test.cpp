/*
 * Checks the window that edits the k(ij) coefficients of one component pair at a time. A test
 * builds a mixture in ProgramState and calls Form_Load, which settles the parameter set and shows
 * the first pair. It then drives the click and change handlers and reads the outcome from the
 * controller's text fields, the recording view and ParBinaer. Loading has to come first, because
 * later edits go to the set and pair it has settled.
 */
#include "app/models/KijInputController.h"

#include <gtest/gtest.h>

#include "core/models/BinaerSpeicher.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// Beeps and closings are counted, while focus keeps just the last box asked for; 0 means that no
// box has been focused yet.
struct RecordingKijView : KijInputView {
    void Beep() override { ++beeps; }
    void FocusBox(int index) override { focus = index; }
    void CloseWindow() override { ++closed; }
    int beeps = 0, focus = 0, closed = 0;
};

struct KijWindow : ::testing::Test {
    // dir stays ahead of p: members are built in declaration order, and p takes the directory's
    // path.
    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    RecordingKijView view;

    // Components count from 1. The trailing blanks in Name show whether labels are trimmed, and
    // iParSet starts at 1 although the model is NRTL, so that a 2 after Form_Load proves that
    // loading chose the set.
    void Mischung(int n) {
        std::vector<test::Substance> stoffe(static_cast<size_t>(n), test::kPropane);
        test::SetupEos(s, stoffe, 5);
        for (int i = 1; i <= n; ++i) {
            s.mix.aStoff[static_cast<size_t>(i)].Name = "comp " + std::to_string(i) + "   ";
            s.mix.aStoff[static_cast<size_t>(i)].CASRN = "100-0" + std::to_string(i);
        }
        s.model.bPhiPhiKonzept = kFalse;
        s.model.iGEModell = kGENRTL;
        s.model.iDampfKorrektur = 2;
        s.model.iParSet = 1;
    }
};

TEST_F(KijWindow, TwoComponentsShowTheOnlyPair) {
    Mischung(2);
    // Numbers 13 to 16 are the coefficients a to d, shown in boxes 1 to 4: here a = 0.02 and d =
    // -1e-4, while b and c stay 0.
    test::SetParValue(s, 2, 13, 1, 2, 0.02);
    test::SetParValue(s, 2, 16, 1, 2, -1e-4);
    KijInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(s.model.iParSet, 2);
    EXPECT_EQ(c.vor_rueckEnabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(c.Rahmen, "System (1 - 2)");
    EXPECT_EQ(c.text3, "1 = comp 1");
    EXPECT_EQ(c.text4, "2 = comp 2");
    EXPECT_EQ(c.Formel, "k(ij) = a + b/T + c ln(T) + d (T - T(0))");
    // The zero before the point is dropped and a positive number keeps a blank in place of its
    // sign.
    EXPECT_EQ(c.k[1], " .02");
    EXPECT_EQ(c.k[2], " 0");
    EXPECT_EQ(c.k[4], "-.0001");
    EXPECT_FALSE(c.cmdSuchkij_2Visible);
    // The four values lie at numbers 7 and 8 of both orders of the pair.
    c.k_Change(2, "15");
    c.k_Change(3, "-0.5");
    // Box 2 is number 14, kept at number 8 of (1, 2); box 3 is number 15, kept at number 7 of the
    // reversed pair (2, 1).
    EXPECT_EQ(s.model.ParBinaer(2, 8, 1, 2), 15);
    EXPECT_EQ(s.model.ParBinaer(2, 7, 2, 1), -0.5);
    EXPECT_EQ(KijInputController::NaechsteBox(4), 1);
    c.OK_Click();
    EXPECT_EQ(view.closed, 1);
}

TEST_F(KijWindow, NavigationWalksThePairsAndBeepsAtTheEnds) {
    Mischung(3);
    KijInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.vor_rueckEnabled, (std::array<bool, 2>{true, true}));
    // Index 1 steps back and 0 steps forward through (1, 2), (1, 3), (2, 3); a step beyond either
    // end leaves the pair as it is.
    c.vor_rueck_Click(1);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(c.Rahmen, "System (1 - 2)");
    c.vor_rueck_Click(0);
    EXPECT_EQ(c.Rahmen, "System (1 - 3)");
    EXPECT_EQ(c.text4, "3 = comp 3");
    c.vor_rueck_Click(0);
    EXPECT_EQ(c.Rahmen, "System (2 - 3)");
    EXPECT_EQ(s.mix.iBinKomp1, 2);
    c.vor_rueck_Click(0);
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(c.Rahmen, "System (2 - 3)");
    EXPECT_EQ(view.focus, 1);
}

TEST_F(KijWindow, TenComponentsLastPairIsStoredForNineAndTen) {
    Mischung(10);
    KijInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(c.PaarLabels().size(), 45u);
    // Ten components give 10 * 9 / 2 = 45 pairs, so 44 steps lead from the first to the last.
    for (int k = 0; k < 44; ++k) c.vor_rueck_Click(0);
    EXPECT_EQ(c.Rahmen, "System (9 - 10)");
    c.k_Change(1, "0.031");
    EXPECT_EQ(s.model.ParBinaer(2, 7, 9, 10), 0.031);
    EXPECT_EQ(s.mix.iBinKomp2, 10);
}

TEST_F(KijWindow, TheSetFollowsTheModelInUse) {
    Mischung(2);
    s.model.iGEModell = kGEUNIQUAC;
    KijInputController(s, &view).Form_Load();
    EXPECT_EQ(s.model.iParSet, 4);
    // The ideal mixture brings no set of its own, so the 4 left by UNIQUAC stays in force.
    s.model.iGEModell = kGEIdeal;
    KijInputController(s, &view).Form_Load();
    EXPECT_EQ(s.model.iParSet, 4);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iGEMixRuleModell = 9;
    KijInputController(s, &view).Form_Load();
    EXPECT_EQ(s.model.iParSet, 8);
}

// With the ideal mixture after a visit to Peng-Robinson with the van der Waals rule the active set is
// 11, whose values 13 to 16 are the covolume and c corrections: the window neither shows nor changes
// them, its k(ij) go to set 7, which the virial correction reads for these models.
TEST_F(KijWindow, ModelsWithoutParametersEditASetNothingElseReads) {
    Mischung(2);
    s.model.iGEModell = kGEIdeal;
    s.model.iParSet = kSetKijPR;
    test::SetParValue(s, kSetKijPR, 13, 1, 2, 0.05);
    KijInputController c(s, &view);
    c.Form_Load();
    EXPECT_EQ(s.model.iParSet, kSetKijPR);
    // The 0.05 in set 11 does not show up here, since the box reads set 7, which is still empty.
    EXPECT_EQ(c.k[1], " 0");
    c.k_Change(1, "0.1");
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, kSetKijPR, 13, 1, 2), 0.05);
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, kSetGEMixRedlichKister, 13, 1, 2), 0.1);
    EXPECT_EQ(VirialKijSatz(s.model), kSetGEMixRedlichKister);
}

TEST_F(KijWindow, LiteratureSearchEntersTheConstantTerm) {
    Mischung(2);
    s.model.iDampfKorrektur = 4;
    s.model.iCEOS = 4;
    // The file lists the pair in the opposite order to the mixture, and it must still be found.
    ASSERT_TRUE(
        SchreibeKijDatei((dir.path() / "KIJ_RKS.DAT").string(), {{"100-02", "100-01", 0.045f, "", ""}}));
    test::SetParValue(s, 2, 14, 1, 2, 7);
    KijInputController c(s, &view);
    c.Form_Load();
    EXPECT_TRUE(c.cmdSuchkij_2Visible);
    c.cmdSuchkij_2_Click();
    EXPECT_EQ(c.k[1], ".045");
    // 0.045f widened to double differs from 0.045, so this exact comparison fails if the float is
    // stored unrounded.
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 2, 13, 1, 2), 0.045);
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 2, 14, 1, 2), 7);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Result");
}

}  // namespace
}  // namespace mixtherm
