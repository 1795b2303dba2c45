/*
 * Checks the models window, where the user picks the activity-coefficient model, vapour-phase
 * correction, equation of state, mixing rule and vapour pressure equations. Tests prepare
 * ProgramState, call Form_Load and then the click handlers, and compare three things that must
 * agree: the model settings, the list positions and signals on display, and the parameter sets in
 * ParBinaer. Message boxes are scripted through a queue of answers and recorded, so a test can
 * tell a refusal from a question. The last tests go through the main menus, which apply this
 * window's settings before they calculate.
 */
#include "app/models/VModellController.h"

#include <gtest/gtest.h>

#include "core/models/BinaerSpeicher.h"
#include "core/models/ModellEinstellungen.h"
#include "core/models/DatenDiagnose.h"
#include "app/shell/DatenMenue.h"
#include "app/shell/DiagrammMenue.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// Records what the controller asks of its window; bankPages keeps the order of the editor pages
// opened, so a test can look at the latest one.
struct RecordingVModellView : VModellView {
    void HideWindow() override { ++hidden; }
    void ShowKijInputModal() override { ++kijShown; }
    void ShowBankEditor(int seite) override { bankPages.push_back(seite); }
    int hidden = 0, kijShown = 0;
    std::vector<int> bankPages;
};

// Propane and n-butane with critical data, FROST vapour pressures, enthalpy-of-vaporization equations
// and UNIQUAC r, q; Wilson chosen in the activity-coefficient concept with Peng-Robinson and the van
// der Waals rule on the other page.
struct ModelsWindow : ::testing::Test {
    // The order of these members matters: s refers into p, and c is built from s and the address
    // of view.
    test::FakeProgram p;
    ProgramState& s = p.s;
    RecordingVModellView view;
    VModellController c{s, &view};

    void SetUp() override {
        test::SetupEos(s, {test::kPropane, test::kButane}, 5);
        const char* namen[] = {"", "propane; R290", "n-butane"};
        // Components count from 1, which is why namen starts with an empty entry.
        for (int i = 1; i <= 2; ++i) {
            const auto n = static_cast<size_t>(i);
            s.mix.aStoff[n].Name = namen[i];
            s.mix.aP0ParFRO[n].TLo = 150;
            s.mix.aDeltaHvPar[n].TLo = 150;
            s.mix.aStoff[n].UniquacR = 2.5f;
            s.mix.aStoff[n].UniquacQ = 2.2f;
            s.mix.aP0Code[n] = "FRO";
        }
        s.mix.bKritOK = kTrue;
        s.lage.bKritDatenOK = s.lage.bOmegaOK = kTrue;
        ModelData& m = s.model;
        m.bPhiPhiKonzept = kFalse;
        m.iGEModell = kGEWilson;
        m.iParSet = 1;
        m.iCEOS = 5;
        m.iMixRule = 2;
        m.iGEMixRuleModell = 1;
    }
    // Replaces the whole queue, so an answer left over from an earlier step cannot reach the next
    // question.
    int Antworten(std::initializer_list<MsgAnswer> a) {
        p.msg.answers.assign(a.begin(), a.end());
        return 0;
    }
    // Counts the Yes/No boxes alone, so plain messages do not pass for questions. The count runs
    // since boxes was last cleared, which is why the tests clear it between steps.
    size_t Fragen() const {
        size_t n = 0;
        for (const auto& b : p.msg.boxes) n += b.buttons == MsgButtons::YesNo;
        return n;
    }
    // Looks an entry up by its text, since positions shift with the UNIFAC variants on the list;
    // -1 when it is not there.
    int Index(const ListeAnzeige& l, const std::string& text) const {
        for (size_t k = 0; k < l.items.size(); ++k)
            if (l.items[k] == text) return static_cast<int>(k);
        return -1;
    }
};

TEST_F(ModelsWindow, LoadingShowsRowsListsAndAppliesTheSettings) {
    c.Form_Load();
    EXPECT_EQ(c.Caption, "Models");
    EXPECT_TRUE(c.zeilen[1].visible);
    EXPECT_TRUE(c.zeilen[2].visible);
    // The mixture has two components, so row 3 stays hidden.
    EXPECT_FALSE(c.zeilen[3].visible);
    EXPECT_EQ(c.zeilen[1].nam, "propane");  // the part before the semicolon
    EXPECT_EQ(c.zeilen[1].nr, "(1)");
    EXPECT_EQ(c.zeilen[1].cmbP0.items, std::vector<std::string>{"FROST/KALKWARF"});
    EXPECT_EQ(c.zeilen[2].hlvFarbe, 0x00B400);
    EXPECT_EQ(c.GEKombi.items,
              (std::vector<std::string>{"ideal mixture", "Wilson", "NRTL", "UNIQUAC", "Redlich/Kister"}));
    EXPECT_EQ(c.GEKombi.Text(), "Wilson");
    EXPECT_EQ(c.DampfKombi.items.size(), 4u);
    EXPECT_EQ(c.DampfKombi.index, 0);
    EXPECT_EQ(c.cmbCEOS.Text(), "CEOS = Peng / Robinson");
    EXPECT_EQ(s.model.iParSet, 1);
    EXPECT_EQ(c.tabModellKonzept, 0);
    EXPECT_NE(c.lblWieWeiter.find(" - Distillation"), std::string::npos);
    // Wilson is chosen but its set holds no parameters yet, hence the red signal.
    EXPECT_EQ(c.txtSignal_Raoult.farbe, kSignalRot);
    EXPECT_EQ(c.GEParButton.caption, "GE parameters\r\ninput | fitting");
    EXPECT_EQ(p.shell.backColor.count("txtAmpel"), 1u);  // "Models O.K." ran
    EXPECT_TRUE(p.msg.boxes.empty());
}

// Each case gives the stored model code, the two UNIFAC flags, the entry expected in the list and
// the code expected afterwards. A variant that is not usable gives way to the ideal mixture even
// if the other one is usable, as with code 20. Code -1 takes Modified UNIFAC when it is available
// and the ideal mixture when neither variant is.
TEST_F(ModelsWindow, ModelListPositionFollowsTheUsableUnifacVariants) {
    struct Fall {
        int16_t modell;
        bool modUnif, oUnif;
        const char* gewaehlt;
        int16_t modellNachher;
    } faelle[] = {{9, true, true, "UNIQUAC", 9},          {9, false, false, "UNIQUAC", 9},
                  {20, false, true, "ideal mixture", 0},  {-1, true, true, "Modified UNIFAC (DO)", 20},
                  {-1, false, false, "ideal mixture", 0}, {21, true, true, "Original UNIFAC", 21},
                  {4, false, true, "Redlich/Kister", 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modell);
        // A program of its own for each case, because loading writes the model code back and would
        // carry it into the next case.
        test::FakeProgram q;
        q.s.mix.nKomp = 0;
        ProgramState& t = q.s;
        test::SetupEos(t, {test::kPropane, test::kButane}, 5);
        for (size_t i = 1; i <= 2; ++i) {
            t.mix.aStoff[i].UniquacR = t.mix.aStoff[i].UniquacQ = 1;
            t.mix.aP0ParFRO[i].TLo = 150;
        }
        t.model.iGEModell = f.modell;
        t.model.bModUnifOK = ToFlag(f.modUnif);
        t.model.bOUnifOK = ToFlag(f.oUnif);
        t.model.iCEOS = 5;
        t.model.iMixRule = 2;
        VModellController d(t);
        d.Form_Load();
        EXPECT_EQ(d.GEKombi.Text(), f.gewaehlt);
        EXPECT_EQ(t.model.iGEModell, f.modellNachher);
        if (f.modUnif && f.oUnif && f.modell == 9) {
            // Both UNIFAC entries stand ahead of UNIQUAC and move it from position 3 to 5.
            EXPECT_EQ(d.GEKombi.index, 5);
        }
        if (!f.modUnif && !f.oUnif && f.modell == 9) {
            EXPECT_EQ(d.GEKombi.index, 3);
        }
    }
}

TEST_F(ModelsWindow, UniquacWithoutRQFallsBackToTheIdealMixtureWithOneMessage) {
    c.Form_Load();
    s.model.iDampfKorrektur = 1;
    c.DampfKombi_Click(1);
    // A q of 0 counts as missing, and one component without it is enough to rule UNIQUAC out.
    s.mix.aStoff[2].UniquacQ = 0;
    p.msg.boxes.clear();
    c.GEKombi_Click(Index(c.GEKombi, "UNIQUAC"));
    // The fallback selects another list entry in code; that must not bring up a second message.
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("R, Q data are not completely available;", 0), 0u);
    EXPECT_EQ(s.model.iGEModell, kGEIdeal);
    EXPECT_EQ(c.GEKombi.Text(), "ideal mixture");
    // The ideal mixture needs no parameters, so the button is disabled and the signal disappears.
    EXPECT_FALSE(c.GEParButton.enabled);
    EXPECT_FALSE(c.txtSignal_Raoult.visible);
    EXPECT_FALSE(c.Picture2Visible);
    // The ideal mixture takes the ideal gas with it.
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_EQ(c.DampfKombi.index, 0);
}

TEST_F(ModelsWindow, ChoosingAModelSetsItsParameterSetAndRecordsTheVapourModel) {
    c.Form_Load();
    c.DampfKombi_Click(1);
    c.GEKombi_Click(Index(c.GEKombi, "NRTL"));
    EXPECT_EQ(s.model.iGEModell, kGENRTL);
    EXPECT_EQ(s.model.iParSet, 2);
    // Field 1 of the set's info holds the vapour-phase model it goes with, here the 1 chosen just
    // before.
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(2, 1), 1);
    EXPECT_EQ(c.GEKombi.toolTip, "...parameters required ");
    c.GEKombi_Click(0);
    EXPECT_EQ(s.model.iGEModell, kGEIdeal);
    EXPECT_EQ(s.model.iParSet, 2);  // the ideal mixture has no set of its own
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_FALSE(c.GEParButton.enabled);
    EXPECT_EQ(c.GEKombi.toolTip, "");
}

// A vapour-phase change while the Wilson set holds parameters (green signal) asks before it deletes
// them; with a red signal nothing is asked or deleted.
TEST_F(ModelsWindow, VapourModelChangeInvalidatesAFittedSetOnlyWhenConfirmed) {
    s.model.ParBinaer(1, 1, 1, 2) = 150;
    s.model.ParBinaer(1, 2, 1, 2) = 3;
    c.Form_Load();
    ASSERT_TRUE(c.SignalGruen());

    // On No the handler has to undo both halves of the change, the model setting and the list
    // position, or the window would show a model that is not in force.
    Antworten({MsgAnswer::No});
    c.DampfKombi_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.msg.boxes[0].text.substr(p.msg.boxes[0].text.size() - 7), "Delete?");
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_EQ(c.DampfKombi.index, 0);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 150);

    // Without this the question from the first round would be counted again.
    p.msg.boxes.clear();
    Antworten({MsgAnswer::Yes});
    c.DampfKombi_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(s.model.iDampfKorrektur, 1);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 0);
    EXPECT_EQ(s.model.ParBinaer(1, 2, 1, 2), 0);
    EXPECT_EQ(c.txtSignal_Raoult.farbe, kSignalRot);

    // The set is now empty and its signal red, so there is nothing to lose: the same kind of
    // change goes through without a question. Entry 2 uses k(ij), which brings up the button for
    // them.
    p.msg.boxes.clear();
    c.DampfKombi_Click(2);
    EXPECT_EQ(Fragen(), 0u);
    EXPECT_EQ(s.model.iDampfKorrektur, 2);
    EXPECT_TRUE(c.kParButton.visible);
    EXPECT_EQ(c.kParButton.caption, "k(ij) parameter\r\ninput | view");
}

// In the table, omega and krit say which data are present for the entry tried. Entry 3 is refused
// although both are there, with a message about the equation of state itself. A refusal shows one
// message and puts setting and list back to the ideal gas.
TEST_F(ModelsWindow, VapourModelsTheDataDoNotCarryFallBackToTheIdealGas) {
    c.Form_Load();
    struct Fall {
        int entry;
        bool omega, krit;
        const char* meldung;
    } faelle[] = {{1, false, true, "Not all acentric factors are available"},
                  {2, true, false, "not all crical data available"},
                  {3, true, true, "The vapor phase correction with EOS Redlich/Kwong"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.entry);
        s.mix.aOmega[2] = f.omega ? test::kButane.omega : 0;
        s.mix.bKritOK = ToFlag(f.krit);
        // Starts each case from the ideal gas, so that the click below is a real change.
        c.DampfKombi_Click(0);
        s.lage.bOmegaOK = ToFlag(f.omega);
        p.msg.boxes.clear();
        c.DampfKombi_Click(f.entry);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        // rfind with position 0 returns 0 exactly when the text begins with the given words, so
        // the rest of the message is left open.
        EXPECT_EQ(p.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
        EXPECT_EQ(s.model.iDampfKorrektur, 0);
        EXPECT_EQ(c.DampfKombi.index, 0);
        EXPECT_FALSE(c.kParButton.visible);
    }
}

// The data check comes before the question: a fitted set is not deleted for a change that is refused.
TEST_F(ModelsWindow, ARefusedVirialModelCostsNoFittedParameters) {
    s.model.ParBinaer(1, 1, 1, 2) = 150;
    c.Form_Load();
    ASSERT_TRUE(c.SignalGruen());
    // Clearing this flag alone is enough for the refusal; the acentric factors themselves stay as
    // they were.
    s.lage.bOmegaOK = kFalse;
    p.msg.boxes.clear();
    c.DampfKombi_Click(1);
    // No answer is queued either, since no question may come up before the refusal.
    EXPECT_EQ(Fragen(), 0u);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("Not all acentric factors are available", 0), 0u);
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 150);
    EXPECT_TRUE(c.SignalGruen());
}

// The same mixture with the other page in force. The base SetUp has to run first, because it
// chooses the activity-coefficient concept and set 1, which are then overwritten. Under the van
// der Waals rule, equation 4 goes with set 10 and equation 5 with set 11.
struct FugacityPage : ModelsWindow {
    void SetUp() override {
        ModelsWindow::SetUp();
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = 4;
        s.model.iParSet = 10;
    }
};

// With the van der Waals rule each equation of state keeps its own k(ij) set: a change selects the
// other set and deletes nothing. Under a GE mixing rule the one set was fitted with the old equation:
// the question is about it, and Yes deletes it.
TEST_F(FugacityPage, EquationOfStateChangeDeletesOnlyTheSetItInvalidates) {
    // Different values in the two sets show which of them was touched.
    s.model.ParBinaer(10, 1, 1, 2) = 0.05;
    s.model.ParBinaer(11, 1, 1, 2) = 0.07;
    c.Form_Load();
    ASSERT_EQ(c.tabModellKonzept, 1);
    ASSERT_TRUE(c.SignalGruen());
    EXPECT_EQ(c.cmdEOS_GEPar.caption, "k(ij) parameters\r\nViewing | Fitting");

    // List position and code differ by 4: entry 1 is equation 5, entry 0 is equation 4.
    c.cmbCEOS_Click(1);
    EXPECT_EQ(Fragen(), 0u);
    EXPECT_EQ(s.model.iCEOS, 5);
    EXPECT_EQ(s.model.iParSet, 11);
    // Field 4 of the set's info holds the equation of state the set goes with.
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(11, 4), 5);
    EXPECT_TRUE(c.SignalGruen());
    c.cmbCEOS_Click(0);
    EXPECT_EQ(Fragen(), 0u);
    EXPECT_EQ(s.model.iParSet, 10);
    EXPECT_EQ(s.model.ParBinaer(10, 1, 1, 2), 0.05);
    EXPECT_EQ(s.model.ParBinaer(11, 1, 1, 2), 0.07);

    s.model.iMixRule = 6;
    s.model.iGEMixRuleModell = 2;
    s.model.ParBinaer(6, 1, 1, 2) = 400;
    // The rule was changed directly in the model, so the window has to load again to take it up.
    // Model 2 inside the GE rule uses set 6, for either equation of state.
    c.Form_Load();
    ASSERT_EQ(s.model.iParSet, 6);
    ASSERT_TRUE(c.SignalGruen());
    Antworten({MsgAnswer::No});
    c.cmbCEOS_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("Another EOS was selected.", 0), 0u);
    EXPECT_EQ(s.model.iCEOS, 4);
    EXPECT_EQ(c.cmbCEOS.index, 0);
    EXPECT_EQ(s.model.ParBinaer(6, 1, 1, 2), 400);

    p.msg.boxes.clear();
    Antworten({MsgAnswer::Yes});
    c.cmbCEOS_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(s.model.iCEOS, 5);
    EXPECT_EQ(s.model.iParSet, 6);
    EXPECT_EQ(s.model.ParBinaer(6, 1, 1, 2), 0);
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(6, 4), 5);
    EXPECT_EQ(c.txtSignal_phi.farbe, kSignalRot);
    // Deleting set 6 must leave the van der Waals sets alone, as they remain valid for their own
    // equations.
    EXPECT_EQ(s.model.ParBinaer(10, 1, 1, 2), 0.05);
    EXPECT_EQ(s.model.ParBinaer(11, 1, 1, 2), 0.07);
}

// Missing k(ij) do not block the calculation: it runs with k = 0, and bKeineParameter notes it.
// The button then offers a search instead of a view of the values.
TEST_F(FugacityPage, NoKijForPengRobinsonOffersTheSearch) {
    s.model.iCEOS = 5;
    s.model.iParSet = 11;
    c.Form_Load();
    EXPECT_EQ(c.txtSignal_phi.farbe, kSignalRot);
    EXPECT_EQ(c.cmdEOS_GEPar.caption, "k(ij) parameters\r\nSearch|Input|Fitting");
    EXPECT_EQ(c.cmdEOS_GEPar.toolTip,
              " no parameters for mixing rule available; calculation is performed with k = 0 ");
    EXPECT_EQ(s.model.bKeineParameter, kTrue);
}

// The limiting case and the mixing rule code change together: 6 with iPGrenzfall 0, 5 with
// iPGrenzfall 1. As the parameters belong to one limiting case, switching it empties the set, but
// only after a Yes.
TEST_F(FugacityPage, GEMixingRuleChoosesItsSetAndTheLimitingCaseChangeIsConfirmed) {
    s.model.iMixRule = 6;
    s.model.iPGrenzfall = 0;
    s.model.iGEMixRuleModell = 2;
    s.model.ParBinaer(6, 1, 1, 2) = 400;
    c.Form_Load();
    EXPECT_EQ(s.model.iParSet, 6);
    EXPECT_TRUE(c.optMixRule[1]);
    EXPECT_TRUE(c.cmbGEMixRule.visible);
    EXPECT_TRUE(c.optPGrenzfall[0]);
    EXPECT_FALSE(c.optPGrenzfall[1]);
    EXPECT_TRUE(c.SignalGruen());
    EXPECT_EQ(c.cmdEOS_GEPar.caption, "GE parameters\r\nViewing|Fitting|Conversion");
    // Loading sets the option buttons in code, which must not be taken for a choice by the user
    // and raise the question.
    EXPECT_EQ(Fragen(), 0u);

    Antworten({MsgAnswer::No});
    c.optPGrenzfall_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(s.model.iMixRule, 6);
    EXPECT_EQ(s.model.iPGrenzfall, 0);
    EXPECT_TRUE(c.optPGrenzfall[0]);
    // Fields 2 and 5 of the set's info hold the mixing rule and the limiting case; after a No they
    // still describe the values kept.
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(6, 2), 6);
    EXPECT_FLOAT_EQ(s.model.aParSetInfo(6, 5), 0);

    p.msg.boxes.clear();
    Antworten({MsgAnswer::Yes});
    c.optPGrenzfall_Click(1);
    EXPECT_EQ(Fragen(), 1u);
    EXPECT_EQ(s.model.iMixRule, 5);
    EXPECT_EQ(s.model.iPGrenzfall, 1);
    EXPECT_EQ(s.model.ParBinaer(6, 1, 1, 2), 0);

    // Back to the van der Waals rule: the k(ij) set of the equation of state.
    c.optMixRule_Click(0);
    EXPECT_EQ(s.model.iMixRule, 2);
    EXPECT_EQ(s.model.iParSet, 10);
    EXPECT_FALSE(c.cmbGEMixRule.visible);
    EXPECT_FALSE(c.Frame1Visible);
    EXPECT_EQ(c.optMixRuleBold, (std::array<bool, 2>{true, false}));

    // And the GE mixing rule again: the set of the model inside it, as the window takes it when it opens,
    // with its light.
    c.optMixRule_Click(1);
    EXPECT_EQ(s.model.iParSet, 6);
    // Both are saved before loading, because Form_Load derives them afresh and would overwrite
    // what the click left.
    const int16_t gewaehlt = s.model.iParSet;
    const int32_t licht = c.txtSignal_phi.farbe;
    c.Form_Load();
    EXPECT_EQ(s.model.iParSet, gewaehlt);
    EXPECT_EQ(c.txtSignal_phi.farbe, licht);
}

// Switching pages changes the concept and the parameter set at once, even with critical data
// missing; the refusal comes when the models are applied. Equation 5 with the van der Waals rule
// gives set 11, and going back restores Wilson's set 1.
TEST_F(ModelsWindow, PageSwitchSetsTheConceptAndApplyingChecksCriticalData) {
    c.Form_Load();
    s.mix.aPc[2] = 0;
    s.lage.bKritDatenOK = kFalse;  // as the database editor's diagnosis leaves it
    c.tabModellKonzept_Click(1);
    EXPECT_EQ(s.model.bPhiPhiKonzept, kTrue);
    EXPECT_EQ(p.shell.caption["calc_1"], "Flash calculations (T, p, eta(V), xL(i), xV(i))  and Densities");
    EXPECT_EQ(s.model.iParSet, 11);
    p.msg.boxes.clear();
    c.cmdOKModell_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("Without (T(cr) and/or p(cr))", 0), 0u);
    c.tabModellKonzept_Click(0);
    EXPECT_EQ(s.model.bPhiPhiKonzept, kFalse);
    EXPECT_EQ(s.model.iParSet, 1);  // Wilson's set again
}

// A stored code without data behind it is replaced on loading: WAG becomes FRO. For component 2
// the list offers the equations that have data, and AUG is the third of them.
TEST_F(ModelsWindow, VapourPressureRowsFallBackAndStoreTheChoice) {
    s.mix.aP0Code[1] = "WAG";  // no WAGNER data
    s.mix.aP0ParALP[2].TLo = 200;
    s.mix.aP0ParAUG[2].A = 10;
    s.mix.aP0ParAUG[2].B = -2000;
    s.mix.aP0Code[2] = "AUG";
    c.Form_Load();
    EXPECT_EQ(s.mix.aP0Code[1], "FRO");
    EXPECT_EQ(c.zeilen[2].cmbP0.items,
              (std::vector<std::string>{"FROST/KALKWARF", "ANTOINE (low p)", "AUGUST  (correlated)"}));
    EXPECT_EQ(c.zeilen[2].cmbP0.index, 2);
    // Both windows are open, but the choice closes just the results window, whose figures were
    // calculated with the former equation; the editor stays open.
    p.shell.loaded = {"frmVCalcOut", "frmBankEdit"};
    // The arguments are the row and the list position, so this picks ANTOINE (low p) for component
    // 2. The handler also makes that component the one to edit and opens the editor for it.
    c.cmbP0_Click(2, 1);
    EXPECT_EQ(s.mix.aP0Code[2], "ALP");
    EXPECT_EQ(s.mix.aP0Nr[2], 1);
    EXPECT_EQ(s.mix.iEditKomp, 2);
    EXPECT_EQ(view.bankPages, std::vector<int>{1});
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmVCalcOut"});
    c.txtHLVFlag_Click(1);
    EXPECT_EQ(view.bankPages.back(), 5);
    EXPECT_EQ(s.mix.iEditKomp, 1);
}

// For cmdGEHelp the second argument is the model code: 9 is UNIQUAC, 21 Original UNIFAC, and an
// unknown one such as -1 gives topic 0.
TEST_F(ModelsWindow, HelpTopicsAndClosing) {
    EXPECT_EQ(VModellController::HilfeThema("cmdModelHelp", 0), 66554);
    EXPECT_EQ(VModellController::HilfeThema("cmdHLVHilfe", 0), 34700);
    EXPECT_EQ(VModellController::HilfeThema("cmdGEHelp", 9), 80050);
    EXPECT_EQ(VModellController::HilfeThema("cmdGEHelp", 21), 32920);
    EXPECT_EQ(VModellController::HilfeThema("cmdGEHelp", -1), 0);
    c.Form_Load();
    c.Form_QueryUnload(600, 300);
    EXPECT_EQ(s.win.iVModellTop, 600);
    EXPECT_EQ(s.win.iVModellLeft, 300);
    EXPECT_EQ(s.model.iGEKombiIndex, 1);
    // Loading has already coloured the light, so the record is cleared to prove that cmdEsc
    // applies the settings once more before the window is hidden.
    p.shell.backColor.clear();
    c.cmdEsc_Click();
    EXPECT_EQ(view.hidden, 1);
    EXPECT_EQ(p.shell.backColor.count("txtAmpel"), 1u);
}

// The main window's menus press "Models O.K." of this window.
struct PressingShell : test::RecordingShell {
    // Has to be set before the models button is pressed, since PressButton calls through it
    // without a check.
    VModellController* c = nullptr;
    void PressButton(const std::string& form, const std::string& button) override {
        // The base class keeps its record of the press; the forwarded click comes on top of it.
        RecordingShell::PressButton(form, button);
        if (form == "frmVModell" && button == "cmdOKModell") c->cmdOKModell_Click();
    }
};

// Without critical data the fugacity-coefficient concept is refused: the diagram and calculation menus
// stop after the message instead of calculating with constants that were never computed.
TEST_F(ModelsWindow, ARefusedApplicationStopsTheCalculationMenus) {
    PressingShell shell;
    shell.c = &c;
    // Listed as loaded, so the menus press the button of the controller built by the fixture.
    shell.loaded = {"frmVModell"};
    s.ui.shell = &shell;
    // Gives Wilson a parameter, so that in the second half no refusal can come from an empty set.
    s.model.ParBinaer(1, 1, 1, 2) = 150;
    c.Form_Load();
    s.lage.bKritDatenOK = kFalse;
    c.tabModellKonzept_Click(1);  // the van der Waals rule: the switch itself applies nothing
    p.msg.boxes.clear();
    EXPECT_FALSE(mnuGraph2D_Click(s));
    EXPECT_FALSE(mnuCalc_Click(s));
    // One message from each menu: both try to apply the models and both stop there.
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    for (const auto& b : p.msg.boxes) EXPECT_EQ(b.text.rfind("Without (T(cr) and/or p(cr))", 0), 0u);

    // The critical data are still marked as missing, but the activity-coefficient concept does
    // without them here, so both menus go ahead.
    c.tabModellKonzept_Click(0);
    p.msg.boxes.clear();
    EXPECT_TRUE(mnuGraph2D_Click(s));
    EXPECT_TRUE(mnuCalc_Click(s));
    EXPECT_TRUE(p.msg.boxes.empty());
}

// UNIQUAC inside the GE mixing rule without r, q: the rule's model falls back, not the activity-
// coefficient model of the other page.
TEST_F(FugacityPage, UniquacInsideTheGERuleWithoutRQFallsBackToWilson) {
    s.model.iMixRule = 6;
    s.model.iGEMixRuleModell = 9;
    // An r of 0 for one component is enough. The rule's model goes from 9 to 1 and the active set
    // follows it to 5.
    s.mix.aStoff[2].UniquacR = 0;
    c.Form_Load();
    EXPECT_EQ(s.model.iGEMixRuleModell, 1);
    EXPECT_EQ(c.cmbGEMixRule.Text(), "GE model: Wilson(+Porter)");
    EXPECT_EQ(s.model.iParSet, 5);
    EXPECT_EQ(s.model.iGEModell, kGEWilson);
    EXPECT_EQ(s.model.bPhiPhiKonzept, kTrue);
    ASSERT_GE(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text.rfind("R, Q data are not completely available;", 0), 0u);
}

TEST_F(ModelsWindow, StoredListPositionBeyondTheListIsNotSelected) {
    s.model.iGEModell = kGEIdeal;
    // With both variants the list has seven entries, 0 to 6; here it has five, so position 6 lies
    // outside and the ideal mixture is selected instead.
    s.model.iGEKombiIndex = 6;  // stored while both UNIFAC variants were listed
    c.Form_Load();
    EXPECT_EQ(c.GEKombi.index, 0);
    // A position inside the list is honoured while the stored model is the ideal mixture: 2
    // selects NRTL. It is set after the first load, and a new controller reads it.
    s.model.iGEKombiIndex = 2;
    VModellController d(s);
    d.Form_Load();
    EXPECT_EQ(d.GEKombi.Text(), "NRTL");
}

TEST(CalculationMenusApplyTheModels, TheModelsWindowIsLoadedAndItsButtonPressed) {
    test::FakeProgram p;
    DimKomponentenArrays(p.s, 2);
    // Code 20 is Modified UNIFAC, which the menu accepts without fitted parameters.
    p.s.model.iGEModell = 20;
    EXPECT_TRUE(mnuCalc_Click(p.s));
    EXPECT_EQ(p.shell.loaded.count("frmVModell"), 1u);
    EXPECT_EQ(p.shell.pressed, std::vector<std::string>{"frmVModell.cmdOKModell"});
    p.s.model.iGEModell = 1;  // Wilson without parameters: refused, nothing pressed
    EXPECT_FALSE(mnuDest_Click(p.s));
    // Still the single press from mnuCalc_Click: the refusal comes before the button is reached.
    EXPECT_EQ(p.shell.pressed.size(), 1u);
}

}  // namespace
}  // namespace mixtherm
