// The data-situation diagnosis: levels, traffic-light colours, menus and the presence tests.
#include "core/models/DatenDiagnose.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

// Red lies in the lowest byte, then green, then blue: orange (255, 200, 0) is 255 + 200 * 256 =
// 51455.
constexpr int32_t RgbFarbe(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// n components with every datum present, Wilson parameters for the pair (1, 2), no UNIFAC files.
void Vollstaendig(ProgramState& s, int n) {
    // The arrays are dimensioned first, since everything below writes into them by component
    // number from 1.
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    s.mix.nKomp = static_cast<int16_t>(n);
    // No UNIFAC file may stand in for the binary parameters here, so clearing the single Wilson
    // value leaves the mixture without a model.
    s.model.sModUnifDatei = s.model.sOUnifDatei = "(not found)";
    s.model.iParSet = 1;
    for (int i = 1; i <= n; ++i) {
        s.mix.aTc[i] = 500, s.mix.aPc[i] = 5000, s.mix.aOmega[i] = 0.3f;
        s.mix.aP0ParALP[i].TLo = 250, s.mix.aP0ParALP[i].THi = 450;
        s.mix.aDeltaHvPar[i].TLo = 250;
        s.mix.aStoff[i].UniquacR = 2, s.mix.aStoff[i].UniquacQ = 2;
    }
    // Value 1 of set 1 for the pair (1, 2) is the only parameter. With three components the other
    // pairs are still empty, and a test that needs them has to fill them itself.
    s.model.ParBinaer(1, 1, 1, 2) = 100;
}

// One row of the level test: aendere spoils or alters a complete mixture of two components, and
// lage and farbe are the level and colour expected afterwards.
struct DiagnoseFall {
    const char* was;
    std::function<void(ProgramState&)> aendere;
    int16_t lage;
    int32_t farbe;
};

TEST(DatenDiagnose, LevelsColoursAndMenus) {
    const int32_t gruen = RgbFarbe(50, 255, 50), gelb = RgbFarbe(255, 255, 0), orange = RgbFarbe(255, 200, 0),
                  rot = RgbFarbe(255, 0, 0);
    // These two are shared by several rows, which hold them by reference; they have to live as
    // long as the table does.
    auto ohneGE = [](ProgramState& s) { s.model.ParBinaer(1, 1, 1, 2) = 0; };
    // Taking the equation from component 2 alone is enough to lose the vapour pressures of the
    // mixture. THi stays at 450, so it is the lower limit that decides.
    auto ohneP0 = [](ProgramState& s) { s.mix.aP0ParALP[2].TLo = 0; };
    const DiagnoseFall faelle[] = {
        {"everything", [](ProgramState&) {}, 1, gruen},
        {"r and q missing are slight", [](ProgramState& s) { s.mix.aStoff[1].UniquacQ = 0; }, 1, gruen},
        {"an acentric factor of 0", [](ProgramState& s) { s.mix.aOmega[2] = 0; }, 3, orange},
        {"no critical data", [](ProgramState& s) { s.mix.aPc[1] = 1e-7f; }, 2, gelb},
        {"no vapour pressure", ohneP0, 3, orange},
        {"no model", ohneGE, 3, orange},
        {"critical data only",
         [&](ProgramState& s) {
             ohneGE(s);
             ohneP0(s);
         },
         0, kColorButtonFace},
        {"nothing",
         [&](ProgramState& s) {
             ohneGE(s);
             ohneP0(s);
             s.mix.aTc[2] = 0;
         },
         4, rot},
        {"AUGUST with A B = 0 is no equation",
         [&](ProgramState& s) {
             ohneP0(s);
             s.mix.aP0ParAUG[2].A = 12;
         },
         3, orange},
        {"AUGUST with A B != 0 is one",
         [&](ProgramState& s) {
             ohneP0(s);
             s.mix.aP0ParAUG[2].A = 12, s.mix.aP0ParAUG[2].B = -3000;
         },
         1, gruen},
        // Values of different models never cancel: +100 (Wilson) and -100 (NRTL) are parameters.
        {"parameters of opposite sign", [](ProgramState& s) { s.model.ParBinaer(2, 1, 1, 2) = -100; }, 1,
         gruen},
        {"the NRTL set active",
         [](ProgramState& s) {
             s.model.ParBinaer(1, 1, 1, 2) = 0;
             s.model.ParBinaer(2, 1, 1, 2) = -100;
             s.model.iParSet = 2;
         },
         1, gruen},
        {"parameters of the Wilson set while NRTL is active", [](ProgramState& s) { s.model.iParSet = 2; }, 3,
         orange},
    };
    for (const DiagnoseFall& f : faelle) {
        // A fresh program for each row keeps the changes of one row out of the next.
        FakeProgram p;
        Vollstaendig(p.s, 2);
        f.aendere(p.s);
        // The diagnosis has to run before the display: it sets iDatenLage, from which the traffic
        // light takes its colour.
        DatenDiagnose(p.s);
        ZeigeAmpel(p.s);
        EXPECT_EQ(p.s.lage.iDatenLage, f.lage) << f.was;
        EXPECT_EQ(p.shell.backColor.at("txtAmpel"), f.farbe) << f.was;
        EXPECT_EQ(AmpelFarbe(f.lage), f.farbe) << f.was;
        // Only level 4 forbids calculating. Level 0, with critical data and nothing else, shows no
        // signal colour but still allows it.
        EXPECT_EQ(p.s.lage.bRechnenErlaubt, ToFlag(f.lage != 4)) << f.was;
        EXPECT_EQ(p.shell.enabled.at("mnuGraph2D"), f.lage != 4) << f.was;
        // This menu entry follows the vapour pressure flag and not the level, because level 3
        // stands for a missing model as well as for missing vapour pressures.
        EXPECT_EQ(p.shell.enabled.at("calc_1"), p.s.lage.bDampfdruckOK != kFalse) << f.was;
    }
}

TEST(DatenDiagnose, FlagsOfTheComponents) {
    FakeProgram p;
    Vollstaendig(p.s, 3);
    // One empty pair is enough to set bKeineGEPar, even though the other two pairs have values.
    p.s.model.ParBinaer(1, 1, 1, 2) = 0;
    p.s.model.ParBinaer(1, 1, 1, 3) = 50;  // only the pairs (1, 3) and (2, 3) have parameters
    p.s.model.ParBinaer(1, 1, 2, 3) = 50;
    p.s.mix.aTc[3] = 0;
    p.s.mix.aDeltaHvPar[2].TLo = 0;  // an enthalpy-of-vaporization equation from 0 K counts as absent
    // The coefficient shows that the lower limit decides: A = 40000 with TLo = 0 is still no
    // equation.
    p.s.mix.aDeltaHvPar[2].A = 40000;
    p.s.mix.aStoff[1].UniquacR = 0;
    DatenDiagnose(p.s);
    const MixtureData& m = p.s.mix;
    EXPECT_EQ(p.s.model.bKeineGEPar, kTrue);
    EXPECT_EQ(m.aFehltKritDaten[3], kTrue);
    EXPECT_EQ(m.aFehltKritDaten[1], kFalse);
    EXPECT_EQ(m.aFehltDeltaHv[2], kTrue);
    EXPECT_EQ(m.aFehltRQ[1], kTrue);
    // The flags of the whole mixture need every component: the gap in component 2 alone clears
    // bDeltaHvOK, that in component 1 clears bUniquacRQOK.
    EXPECT_EQ(p.s.lage.bDeltaHvOK, kFalse);
    EXPECT_EQ(p.s.lage.bUniquacRQOK, kFalse);
    EXPECT_EQ(p.s.lage.bKritDatenOK, kFalse);
    // The missing critical data of component 3 alone would give level 2; the missing model is the
    // graver fault and sets the level.
    EXPECT_EQ(p.s.lage.iDatenLage, 3);  // vapour pressures but no model

    // Repaired data lift the restriction at the next diagnosis: bDeltaHvOK comes from the data.
    p.s.mix.aDeltaHvPar[2].TLo = 200;
    DatenDiagnose(p.s);
    EXPECT_EQ(p.s.lage.bDeltaHvOK, kTrue);
    EXPECT_EQ(m.aFehltDeltaHv[2], kFalse);
}

TEST(DatenDiagnose, NoComponents) {
    FakeProgram p;
    // Without components nothing can be found missing, so the flags of the mixture come out true
    // and the level is 1.
    DimKomponentenArrays(p.s, 0);
    p.s.mix.nKomp = 0;
    p.s.model.bModUnifOK = kTrue;
    DatenDiagnose(p.s);
    EXPECT_EQ(p.s.lage.bKritDatenOK, kTrue);
    EXPECT_EQ(p.s.lage.bDampfdruckOK, kTrue);
    EXPECT_EQ(p.s.model.bModUnifOK, kTrue);  // the availability check leaves it
    EXPECT_EQ(p.s.lage.iDatenLage, 1);
}

// The parameter signal of the models window: colour, tool tips and the two-line button caption by
// concept, mixing rule and equation of state; a set number outside the store has no parameters.
TEST(ParameterSignal, CaptionsFollowConceptRuleAndEquationOfState) {
    // This local type hides the DiagnoseFall of the level test. The concept, set, rule and
    // equation of state are the inputs, and wert becomes value 1 of the pair (1, 2).
    struct DiagnoseFall {
        Flag phiPhi;
        int16_t set, rule, ceos;
        double wert;
        int32_t farbe;
        const char* caption;
    } faelle[] = {
        {kFalse, 2, 2, 5, 0, kSignalRot, "GE parameters\r\ninput | fitting"},
        {kFalse, 2, 2, 5, 500, kSignalGruen, "GE parameters\r\nviewing|fitting|conversion"},
        {kTrue, 11, 2, 5, 0, kSignalRot, "k(ij) parameters\r\nSearch|Input|Fitting"},
        {kTrue, 9, 2, 3, 0, kSignalRot, "k(ij) parameters\r\nInput | Fitting"},
        {kTrue, 6, 6, 5, 0, kSignalRot, "GE parameters\r\nInput | Fitting"},
        {kTrue, 10, 2, 4, 0.01, kSignalGruen, "k(ij) parameters\r\nViewing | Fitting"},
        {kTrue, 8, 5, 4, 300, kSignalGruen, "GE parameters\r\nViewing|Fitting|Conversion"},
        {kFalse, 40, 2, 5, 0, kSignalRot, "GE parameters\r\ninput | fitting"},  // damaged project file
    };
    for (const DiagnoseFall& f : faelle) {
        SCOPED_TRACE(f.set);
        FakeProgram p;
        DimKomponentenArrays(p.s, 2);
        ModelData& m = p.s.model;
        m.bPhiPhiKonzept = f.phiPhi;
        m.iParSet = f.set;
        m.iMixRule = f.rule;
        m.iCEOS = f.ceos;
        // Set 40 lies beyond the store, so nothing may be written for it; the status must then
        // report missing parameters without reading there.
        if (f.set <= BinaryParams::kSets) m.ParBinaer(f.set, 1, 1, 2) = f.wert;
        const ParameterStatus st = ZeigeParameterStatus(p.s);
        EXPECT_EQ(st.phiPhi, f.phiPhi != kFalse);
        EXPECT_EQ(st.signalFarbe, f.farbe);
        // With the phi-phi concept on, rule 2 asks for k(ij) parameters, rules 5 and 6 for GE
        // parameters. For an empty k(ij) set the equation of state matters too: 5 offers a search,
        // 3 does not.
        EXPECT_EQ(st.buttonCaption, f.caption);
        // The call also records its result in the model data, so the flag has to agree with the
        // colour returned.
        EXPECT_EQ(m.bKeineParameter, ToFlag(f.farbe == kSignalRot));
        // The signal has a tool tip only while the phi-phi concept is off.
        EXPECT_EQ(st.signalToolTip.empty(), f.phiPhi != kFalse);
    }
}

}  // namespace
}  // namespace mixtherm
