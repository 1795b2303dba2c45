/*
 * Checks how the arrays of the program state are sized, refitted and cleared. DimKomponentenArrays
 * makes them anew for a given count, KomponentenArraysAngleichen fits them to mix.nKomp and keeps
 * what still has a place, and ResetModellAuswahl undoes the model choices and disables the menus.
 * Component arrays have one slot more than the count because numbering starts at 1.
 */
#include "base/ProgramState.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

TEST(DimKomponentenArrays, DimensionsEveryArrayAndCountsPairs) {
    struct Case {
        // The pair count is n(n - 1) / 2, each two components taken once: 10 * 9 / 2 = 45.
        int16_t n, pairs;
    } cases[] = {{2, 1}, {3, 3}, {10, 45}};
    for (const auto& c : cases) {
        ProgramState s;
        DimKomponentenArrays(s, c.n);
        EXPECT_EQ(s.mix.nBinaerPaare, c.pairs);
        const size_t slots = static_cast<size_t>(c.n) + 1;
        EXPECT_EQ(s.mix.aStoff.size(), slots);
        EXPECT_EQ(s.mix.aTc.size(), slots);
        EXPECT_EQ(s.mix.aP0Code.size(), slots);
        EXPECT_EQ(s.res.aGamma.size(), slots);
        EXPECT_EQ(s.res.aP0.size(), slots);
        EXPECT_EQ(s.model.aEosA.size(), slots);
        EXPECT_EQ(s.mix.aTcCross.UBound(), c.n);
        EXPECT_EQ(s.res.aXPhase.UBound1(), c.n);
        EXPECT_EQ(s.res.aXPhase.UBound2(), 1);
        EXPECT_EQ(s.model.ParBinaer.UBoundKomp(), c.n);
        EXPECT_EQ(s.model.aParEinheit.UBound1(), 11);
        EXPECT_EQ(s.model.aParEinheit.UBound2(), c.pairs);
        EXPECT_EQ(s.model.aParSetInfo.UBound2(), 7);
    }
}

TEST(DimKomponentenArrays, ClearsContentsAndLeavesTheSelectionAlone) {
    ProgramState s;
    s.mix.nKomp = 2;
    s.mix.aKompIndex = {0, 5, 7};
    DimKomponentenArrays(s, 2);
    // These values are planted after the first call so that the second has something to clear;
    // skipping the work because the count is unchanged would fail here.
    s.model.ParBinaer(11, 12, 2, 1) = 4.5;
    s.mix.aTc[2] = 500;
    s.mix.aStoff[1].Name = "water";
    DimKomponentenArrays(s, 2);
    EXPECT_EQ(s.model.ParBinaer(11, 12, 2, 1), 0.0);
    EXPECT_EQ(s.mix.aTc[2], 0.0f);
    EXPECT_TRUE(s.mix.aStoff[1].Name.empty());
    EXPECT_EQ(s.mix.nKomp, 2);
    EXPECT_EQ(s.mix.aKompIndex, (std::vector<int16_t>{0, 5, 7}));
}

// A count that changed without its arrays: every array comes to the count, the entries of the components
// that stay kept, the new ones as DimKomponentenArrays makes them.
TEST(KomponentenArraysAngleichen, BringsEveryArrayToTheCountAndKeepsWhatStays) {
    // Starting from three components, one round shrinks and the other grows. The values planted
    // below belong to components 1 and 2 or to pair 1, which exist at both counts, so they must
    // survive either way.
    for (const int16_t neu : {int16_t{2}, int16_t{4}}) {
        SCOPED_TRACE(neu);
        ProgramState s;
        s.mix.nKomp = 3;
        s.mix.aKompIndex = {0, 5, 7, 9};
        DimKomponentenArrays(s, 3);
        s.mix.aTc[2] = 500;
        s.mix.aP0Code[1] = "WAG";
        s.mix.aTcCross(1, 2) = 450;
        s.res.aXPhase(2, 1) = 0.25;
        s.model.ParBinaer(11, 12, 2, 1) = 4.5;
        s.model.aParEinheit(3, 1) = 2;
        // With two components pair 1 is also the last pair, so the final check of this test finds
        // this 1 again. With four the last pair is 6, which is new and comes as -1.
        s.model.aParEinheitTKoeff(3, 1) = 1;
        s.mix.nKomp = neu;
        // Only growth is checked here: arrays made for three cannot hold four. For two, the left
        // side is false and the function is not called.
        EXPECT_FALSE(neu > 3 && KomponentenArraysFassenMischung(s));
        KomponentenArraysAngleichen(s);

        ProgramState frisch;
        DimKomponentenArrays(frisch, neu);
        const size_t slots = static_cast<size_t>(neu) + 1;
        EXPECT_TRUE(KomponentenArraysFassenMischung(s));
        EXPECT_EQ(s.mix.nBinaerPaare, frisch.mix.nBinaerPaare);
        EXPECT_EQ(s.mix.aKompIndex.size(), slots);
        EXPECT_EQ(s.mix.aKompIndex[2], 7);
        EXPECT_EQ(s.mix.aStoff.size(), slots);
        EXPECT_EQ(s.res.aY.size(), slots);
        EXPECT_EQ(s.res.aN0.size(), slots);
        EXPECT_EQ(s.model.aEosTExpD.size(), slots);
        EXPECT_EQ(s.mix.aTc[2], 500.0f);
        EXPECT_EQ(s.mix.aP0Code[1], "WAG");
        EXPECT_EQ(s.mix.aP0Code[neu], "   ");
        EXPECT_EQ(s.mix.aTcCross.UBound(), neu);
        EXPECT_EQ(s.mix.aTcCross(1, 2), 450);
        EXPECT_EQ(s.res.aXPhase.UBound1(), neu);
        EXPECT_EQ(s.res.aXPhase.UBound2(), 1);
        EXPECT_EQ(s.res.aXPhase(2, 1), 0.25);
        EXPECT_EQ(s.model.ParBinaer.UBoundKomp(), neu);
        EXPECT_EQ(s.model.ParBinaer(11, 12, 2, 1), 4.5);
        EXPECT_EQ(s.model.aParEinheit.UBound2(), frisch.mix.nBinaerPaare);
        EXPECT_EQ(s.model.aParEinheit(3, 1), 2);
        EXPECT_EQ(s.model.aParEinheitTKoeff(3, 1), 1);
        // A new pair's coefficients come in no known unit, as DimKomponentenArrays has them.
        EXPECT_EQ(s.model.aParEinheitTKoeff(3, frisch.mix.nBinaerPaare), neu > 3 ? -1 : 1);
    }
}

TEST(DimDatenbankIndex, OneEntryPerSubstanceFromOne) {
    ProgramState s;
    // The count has to be set first, as the arrays take their size from it: 50 entries and slot 0
    // give 51.
    s.bank.nBankStoffe = 50;
    DimDatenbankIndex(s);
    EXPECT_EQ(s.bank.aBankName.size(), 51u);
    EXPECT_EQ(s.bank.aBankNr.size(), 51u);
    EXPECT_EQ(s.bank.aBankCAS.size(), 51u);
}

TEST(ResetModellAuswahl, ClearsModelChoicesAndDisablesTheMenus) {
    FakeProgram p;
    p.s.mix.nKomp = 3;
    p.s.mix.aKompIndex = {0, 4, 5, 6};
    DimKomponentenArrays(p.s, 3);
    p.s.model.iGEModell = 2;
    p.s.mix.aP0Code[2] = "WAG";
    p.s.mix.aP0Nr[2] = 5;
    p.s.model.ParBinaer(3, 2, 1, 3) = 1.5;
    p.s.model.aParEinheit(1, 2) = 3;
    p.shell.loaded = {"frmVModell"};
    ResetModellAuswahl(p.s);
    EXPECT_EQ(p.s.model.iGEModell, -1);
    EXPECT_EQ(p.s.mix.bDatenGeaendert, kTrue);
    EXPECT_EQ(p.s.mix.aP0Code[2], "   ");
    EXPECT_EQ(p.s.mix.aP0Nr[2], 0);
    EXPECT_EQ(p.s.mix.aKompIndex[3], 0);
    EXPECT_EQ(p.s.model.ParBinaer(3, 2, 1, 3), 0.0);
    EXPECT_EQ(p.s.model.aParEinheit(1, 2), 3);  // units keep their contents
    EXPECT_TRUE(p.shell.loaded.empty());
    // at() throws for a name without an entry, so the reset must have set each of these controls
    // itself.
    for (const char* c : {"mnuModell", "mnuCalc", "mnuOptions", "mnuGraph2D", "mnuDest", "cmdDatenDiagnose"})
        EXPECT_FALSE(p.shell.enabled.at(c)) << c;
    EXPECT_EQ(p.shell.backColor.at("txtAmpel"), kColorButtonFace);
}

TEST(ResetModellAuswahl, WithoutComponentsStillClosesWindowsAndDisablesMenus) {
    FakeProgram p;
    // The arrays exist but mix.nKomp is not set, so the clearing per component has nothing to go
    // through and the code planted for component 1 stays. Closing windows and disabling menus do
    // not depend on the count.
    DimKomponentenArrays(p.s, 2);
    p.s.mix.aP0Code[1] = "AUG";
    ResetModellAuswahl(p.s);
    EXPECT_EQ(p.s.mix.aP0Code[1], "AUG");
    EXPECT_EQ(p.shell.unloadCalls, 1);
    EXPECT_FALSE(p.shell.enabled.at("mnuGraph2D"));
}

}  // namespace
}  // namespace mixtherm
