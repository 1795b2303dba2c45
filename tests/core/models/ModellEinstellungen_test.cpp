/*
 * Checks how the model settings are turned into names, a parameter set and an applied state of the
 * program. The small tests call the lookup functions with codes. The Application tests start from
 * a complete propane and n-butane mixture, change settings or take data away, and call
 * ModelleAnwenden with the wanted concept. That step first checks that the data the models need
 * are there, and may stop with a message; otherwise it handles the equation-of-state constants,
 * rates the data, colours the light and switches the menus. The fake shell and message recorder
 * show which of this happened.
 */
#include "core/models/ModellEinstellungen.h"

#include <gtest/gtest.h>

#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// Red is in the lowest byte, then green, then blue: 50 + 255 * 256 + 50 * 65536 = 3342130. In the
// same layout a plain 255 is pure red.
constexpr int32_t kGruen = 50 | (255 << 8) | (50 << 16);
constexpr int32_t kFarbeRot = 255;

TEST(ModelNames, EquationOfStateNamesByCode) {
    EXPECT_EQ(EOSName(3), "CEOS = Redlich / Kwong");
    EXPECT_EQ(EOSName(4), "CEOS = Soave/Redlich/Kwong");
    EXPECT_EQ(EOSName(5), "CEOS = Peng / Robinson");
    EXPECT_EQ(EOSName(6), "CEOS = v.d.Waals");
    // A code without a name of its own, such as 0, gets the van der Waals name, the same as code
    // 6.
    EXPECT_EQ(EOSName(0), "CEOS = v.d.Waals");
    EXPECT_EQ(MixRuleName(5), MixRuleName(6));
    EXPECT_EQ(MixRuleName(2), "v.d.Waals mixing rule");
    EXPECT_EQ(GEMixRuleName(9), "GE model: UNIQUAC");
    // Code 4 is a valid activity-coefficient model but has no name inside a GE mixing rule, so the
    // result is empty.
    EXPECT_EQ(GEMixRuleName(4), "");
    EXPECT_EQ(aGEModellName[6], std::string("Redlich/Kister"));
    // The position in the list and the model code are different numbers: Redlich/Kister stands at
    // position 6 and has code 4. Using one for the other selects the wrong model.
    EXPECT_EQ(kGEModellCode[6], 4);
}

TEST(ModelSettings, ParameterSetBelongingToTheSettings) {
    // In gamma-phi the set follows from the activity-coefficient model alone: 1, 2, 4 and 9 give
    // sets 1 to 4, and 0, 20 and 21 give 0, no set. In phi-phi, rules 5 and 6 choose by the model
    // inside the rule (1 gives 5, 2 gives 6, 9 gives 8), and rule 2 chooses by the equation of
    // state (4 gives 10, 5 gives 11).
    struct Fall {
        Flag phiPhi;
        int ge, rule, geMix, ceos, set;
    } faelle[] = {{kFalse, 1, 2, 1, 5, 1},  {kFalse, 2, 2, 1, 5, 2}, {kFalse, 4, 2, 1, 5, 3},
                  {kFalse, 9, 2, 1, 5, 4},  {kFalse, 0, 2, 1, 5, 0}, {kFalse, 20, 2, 1, 5, 0},
                  {kFalse, 21, 2, 1, 5, 0}, {kTrue, 1, 5, 1, 5, 5},  {kTrue, 1, 6, 2, 5, 6},
                  {kTrue, 1, 6, 9, 4, 8},   {kTrue, 9, 2, 9, 4, 10}, {kTrue, 9, 2, 9, 5, 11}};
    for (const Fall& f : faelle) {
        ModelData m;
        m.bPhiPhiKonzept = f.phiPhi;
        m.iGEModell = static_cast<int16_t>(f.ge);
        m.iMixRule = static_cast<int16_t>(f.rule);
        m.iGEMixRuleModell = static_cast<int16_t>(f.geMix);
        m.iCEOS = static_cast<int16_t>(f.ceos);
        EXPECT_EQ(ParSetFuerEinstellungen(m), f.set) << "GE " << f.ge << " rule " << f.rule;
    }
}

TEST(ModelSettings, EquationOfStateStoredWithTheActiveSetRoundsHalfToEven) {
    ProgramState s;
    DimKomponentenArrays(s, 2);
    s.model.iParSet = 11;
    // The setting differs from the stored values, so the result shows which source was used.
    s.model.iCEOS = 5;
    // 4.5 lies between two codes. Rounding half to even gives 4, while rounding half up would give
    // 5 and another equation of state.
    s.model.aParSetInfo(11, 4) = 4.5f;
    EXPECT_EQ(CEOSAusParSetInfo(s), 4);
    s.model.aParSetInfo(11, 4) = 3.6f;
    EXPECT_EQ(CEOSAusParSetInfo(s), 4);
    // With no active set there is no stored entry to read, and the setting iCEOS itself is
    // returned.
    s.model.iParSet = 0;
    EXPECT_EQ(CEOSAusParSetInfo(s), 5);
}

// Propane and n-butane with critical data, vapour-pressure equations and UNIQUAC r, q, the results of
// a first diagnosis, and the EOS constant of component 1 marked so that a skipped recomputation shows.
struct Application : ::testing::Test {
    test::FakeProgram p;
    ProgramState& s = p.s;
    static constexpr double kMarke = 12345;
    void SetUp() override {
        // SetupEos comes first, and the lines below then add to or change the state it leaves.
        test::SetupEos(s, {test::kPropane, test::kButane}, 5);
        for (int i = 1; i <= 2; ++i) {
            // A lower temperature limit above 0 stands for an equation that is present. Later
            // tests set it to 0 to take the vapour-pressure equation away.
            s.mix.aP0ParFRO[static_cast<size_t>(i)].TLo = 150;
            s.mix.aDeltaHvPar[static_cast<size_t>(i)].TLo = 150;
            s.mix.aStoff[static_cast<size_t>(i)].UniquacR = 2.5f;
            s.mix.aStoff[static_cast<size_t>(i)].UniquacQ = 2.2f;
        }
        s.model.ParBinaer(1, 1, 1, 2) = 100;  // Wilson parameters exist
        s.model.iParSet = 1;
        s.model.iCEOS = 5;
        s.model.iMixRule = 2;
        s.model.iGEMixRuleModell = 1;
        s.lage.bKritDatenOK = kTrue;
        // Set to true because a gamma-phi application turns it off and a phi-phi application
        // leaves it, so both outcomes can be told apart.
        s.diag.bPunktSortierungY = kTrue;
        s.model.aEosA[1] = kMarke;
    }
};

// Each case: the settings, a fault in the data, and what the step leaves.
TEST_F(Application, ChecksStopOrPassAsTheModelInUseRequires) {
    enum Fehler { Keiner, OhneKritDaten, OhneR };
    struct Fall {
        const char* name;
        bool phiPhi;
        int ge, rule, geMix, dampf;
        Fehler fehler;
        ModellAnwendung ergebnis;
        const char* meldung;  // start of the one message, or nullptr
        int geNachher, geMixNachher;
        bool eosNeu;  // the constants were computed anew (otherwise cleared, or kept on a stop)
    } faelle[] = {
        {"phi-phi without critical data", true, 1, 2, 1, 0, OhneKritDaten, ModellAnwendung::OhneKritDaten,
         "Without (T(cr) and/or p(cr))", 1, 1, false},
        {"gamma-phi UNIQUAC without r", false, 9, 2, 1, 0, OhneR, ModellAnwendung::OhneUniquacRQ,
         "R, Q data are not completely available;", 0, 1, false},
        // The model inside the rule falls back; the activity-coefficient model of the other page stays.
        {"phi-phi GE rule with UNIQUAC without r", true, 9, 6, 9, 0, OhneR, ModellAnwendung::OhneUniquacRQ,
         "R, Q data are not completely available;", 9, 1, false},
        {"phi-phi GE rule with Wilson, UNIQUAC chosen on the other page", true, 9, 5, 1, 0, OhneR,
         ModellAnwendung::Angewendet, nullptr, 9, 1, true},
        {"phi-phi vdW rule, UNIQUAC inside the unused GE rule", true, 1, 2, 9, 0, OhneR,
         ModellAnwendung::Angewendet, nullptr, 1, 9, true},
        {"gamma-phi Wilson without r", false, 1, 2, 1, 0, OhneR, ModellAnwendung::Angewendet, nullptr, 1, 1,
         false},
        {"gamma-phi without critical data", false, 1, 2, 1, 0, OhneKritDaten, ModellAnwendung::Angewendet,
         nullptr, 1, 1, false},
        {"gamma-phi Peng-Robinson vapour", false, 1, 2, 1, 5, Keiner, ModellAnwendung::Angewendet, nullptr, 1,
         1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The framework calls SetUp once per test, not once per case. Calling it again brings back
        // the data and settings that the previous case changed.
        SetUp();
        // SetUp does not empty the records of the fakes, so messages and colours of the previous
        // case must be cleared separately.
        p.msg.boxes.clear();
        p.shell.backColor.clear();
        s.model.iGEModell = static_cast<int16_t>(f.ge);
        s.model.iMixRule = static_cast<int16_t>(f.rule);
        s.model.iGEMixRuleModell = static_cast<int16_t>(f.geMix);
        s.model.iDampfKorrektur = static_cast<int16_t>(f.dampf);
        if (f.fehler == OhneKritDaten) s.lage.bKritDatenOK = kFalse;
        // One component without r is enough to make UNIQUAC unusable; component 1 keeps its
        // values.
        if (f.fehler == OhneR) s.mix.aStoff[2].UniquacR = 0;
        // The previous concept is the opposite of the requested one, so whether the step changed
        // it can be seen.
        s.model.bPhiPhiKonzept = ToFlag(!f.phiPhi);  // the concept of the last application

        EXPECT_EQ(ModelleAnwenden(s, f.phiPhi), f.ergebnis);
        // Only missing critical data count as a refusal. Missing r, q also stop the step, but the
        // new concept is kept and the model is replaced: by 0 in gamma-phi, by 1 inside a GE rule.
        const bool abgelehnt = f.ergebnis == ModellAnwendung::OhneKritDaten;
        // A refused application changes nothing, the concept included, and says so.
        EXPECT_EQ(s.model.bPhiPhiKonzept, ToFlag(abgelehnt ? !f.phiPhi : f.phiPhi));
        EXPECT_EQ(s.lage.bModellAnwendungAbgelehnt, ToFlag(abgelehnt));
        EXPECT_EQ(s.model.iGEModell, f.geNachher);
        EXPECT_EQ(s.model.iGEMixRuleModell, f.geMixNachher);
        if (f.meldung) {
            ASSERT_EQ(p.msg.boxes.size(), 1u);
            EXPECT_EQ(p.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[0].text;
            EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
            EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
            // A stop applies nothing: constants, light and menus stay as they were.
            EXPECT_EQ(s.model.aEosA[1], kMarke);
            EXPECT_TRUE(p.shell.backColor.empty());
            EXPECT_EQ(s.diag.bPunktSortierungY, kTrue);
        } else {
            EXPECT_TRUE(p.msg.boxes.empty());
            // An applied step does not leave the marker. The constants are computed for phi-phi,
            // and for gamma-phi when the vapour correction uses an equation of state; otherwise
            // they are cleared and the value is not above 0.
            EXPECT_NE(s.model.aEosA[1], kMarke);
            EXPECT_EQ(s.model.aEosA[1] > 0, f.eosNeu);
            EXPECT_EQ(p.shell.backColor.count("txtAmpel"), 1u);
            EXPECT_EQ(s.diag.bPunktSortierungY, f.phiPhi ? kTrue : kFalse);
        }
    }
}

TEST_F(Application, FullDataLightGreenAndTheMenusOfTheConcept) {
    // Both concepts run on the same program, so the second pass starts with the menu items as
    // gamma-phi left them and has to switch them over.
    for (bool phiPhi : {false, true}) {
        SCOPED_TRACE(phiPhi ? "phi-phi" : "gamma-phi");
        ASSERT_EQ(ModelleAnwenden(s, phiPhi), ModellAnwendung::Angewendet);
        EXPECT_EQ(s.lage.iDatenLage, 1);
        EXPECT_EQ(p.shell.backColor["txtAmpel"], kGruen);
        for (int g : {0, 1, 3, 4, 8, 16, 17}) EXPECT_TRUE(p.shell.enabled["graf_" + std::to_string(g)]) << g;
        for (int g : {6, 10, 11, 12, 13, 14, 19, 21, 23, 24, 25, 27})
            EXPECT_EQ(p.shell.enabled["graf_" + std::to_string(g)], !phiPhi) << g;
        for (int g : {29, 30, 31}) EXPECT_EQ(p.shell.enabled["graf_" + std::to_string(g)], phiPhi) << g;
        // count looks without creating an entry, so this tells an item that was left alone from
        // one that was disabled.
        EXPECT_EQ(p.shell.enabled.count("graf_2"), 0u);  // items the step does not govern
        EXPECT_TRUE(p.shell.enabled["mnuGraph2D"]);
        EXPECT_TRUE(p.shell.visible["mnuCalc"]);
        EXPECT_TRUE(p.shell.visible["mnuDest"]);
    }
}

TEST_F(Application, NoDataLevelFourHidesCalculationsAndDisablesDiagrams) {
    // The level is 4 although the flag bKritDatenOK from SetUp is still set: what changes here is
    // pc itself, next to the vapour-pressure equations and the Wilson parameter.
    for (int i = 1; i <= 2; ++i) {
        s.mix.aP0ParFRO[static_cast<size_t>(i)].TLo = 0;
        s.mix.aPc[static_cast<size_t>(i)] = 0;
    }
    s.model.ParBinaer(1, 1, 1, 2) = 0;
    ASSERT_EQ(ModelleAnwenden(s, false), ModellAnwendung::Angewendet);
    EXPECT_EQ(s.lage.iDatenLage, 4);
    EXPECT_EQ(p.shell.backColor["txtAmpel"], kFarbeRot);
    EXPECT_FALSE(p.shell.enabled["mnuGraph2D"]);
    EXPECT_FALSE(p.shell.visible["mnuCalc"]);
    EXPECT_FALSE(p.shell.visible["mnuDest"]);
    EXPECT_FALSE(p.shell.enabled["graf_0"]);
    // Diagram 16 stays available even at the lowest data level.
    EXPECT_TRUE(p.shell.enabled["graf_16"]);
}

TEST_F(Application, CriticalDataAloneShowTheButtonFace) {
    // The critical data stay, which makes the difference to the test before: level 0 with a
    // neutral colour, not level 4 with red.
    for (int i = 1; i <= 2; ++i) s.mix.aP0ParFRO[static_cast<size_t>(i)].TLo = 0;
    s.model.ParBinaer(1, 1, 1, 2) = 0;
    ModelleAnwenden(s, false);
    EXPECT_EQ(s.lage.iDatenLage, 0);
    EXPECT_EQ(p.shell.backColor["txtAmpel"], kColorButtonFace);
}

TEST_F(Application, FailingConstantsAreReportedAndTheStepGoesOn) {
    s.mix.aPc[2] = 0;
    // With this correction the gamma-phi step needs the equation-of-state constants as well.
    // Without it the missing pc would not be noticed here.
    s.model.iDampfKorrektur = 4;
    ASSERT_EQ(ModelleAnwenden(s, false), ModellAnwendung::Angewendet);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Error when calculating the EOS parameters\r\n(call from CalcEOSConst)");
    EXPECT_GT(s.model.aEosA[1], 0);  // the component before the fault has its constants
    EXPECT_EQ(p.shell.backColor.count("txtAmpel"), 1u);
}

TEST_F(Application, ClosesTheResultWindowSoItRecomputesWhenShownAgain) {
    p.shell.loaded.insert("frmVCalcOut");
    p.shell.loaded.insert("frmBankEdit");
    ModelleAnwenden(s, false);
    // The list must hold this one name, so no window other than the result window may be closed.
    EXPECT_EQ(p.shell.unloaded, std::vector<std::string>{"frmVCalcOut"});
    EXPECT_EQ(p.shell.loaded.count("frmBankEdit"), 1u);
}

}  // namespace
}  // namespace mixtherm
