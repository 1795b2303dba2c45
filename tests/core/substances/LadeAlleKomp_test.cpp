/*
 * Checks the step that turns a mixture's database records into component data, and the AUGUST line
 * derived there from two points. The first tests call BerechneAugust directly with plain numbers.
 * The others go through LadeMischung, which writes records to a temporary database, opens it with
 * those records as the mixture and runs LadeAlleKomp on a fresh program. Records start as complete
 * ethanol and are spoiled one value at a time, so a changed flag or field can be traced to that
 * value.
 */
#include "core/substances/LadeAlleKomp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/dbeditor/BankWerte.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::EthanolSatz;
using test::FakeProgram;
using test::OeffneMitMischung;
using test::SchreibRoheBank;
using test::TempDir;

// The three results of LadeAlleKomp in the order of its parameters; the Omega and Wilson flags are
// read from the program state instead.
struct Flags {
    Flag krit = 0, dampf = 0, hv = 0;
};

// Loads the records as a mixture of a fresh *.Z07 database.
Flags LadeMischung(FakeProgram& p, const TempDir& dir, const std::vector<BankSatz>& saetze) {
    SchreibRoheBank(dir.str() + "/M.Z07", kZ07Rec, static_cast<int16_t>(saetze.size()), saetze);
    std::vector<int16_t> pos;
    // Positions count from 1 and follow the order of the records, so component i of the mixture is
    // the i-th record handed in.
    for (size_t k = 1; k <= saetze.size(); ++k) pos.push_back(static_cast<int16_t>(k));
    EXPECT_TRUE(OeffneMitMischung(p.s, 7, dir.str() + "/M.Z07", pos));
    Flags f;
    LadeAlleKomp(p.s, f.krit, f.dampf, f.hv);
    return f;
}

// Takes the record by value and returns the changed copy. A stored 0 stands for a value the
// database does not have.
BankSatz Ohne(BankSatz s, std::initializer_list<int> indices) {
    for (int k : indices) s.Werte[static_cast<size_t>(k)] = 0;
    return s;
}

// The line is ln p = A + B/T. Here B = (ln 101.325 - ln 5000) / (1/350 - 1/550) = -3.89886 /
// 0.00103896 = -3752.65, and A = 4.61833 + 3752.65/350 = 15.3402.
TEST(BerechneAugust, StraightLineThroughTheNormalBoilingAndTheCriticalPoint) {
    AntoineRec aug;
    BerechneAugust(aug, 350, 550, 5000);
    EXPECT_NEAR(aug.B, -3752.65, 0.005);
    EXPECT_NEAR(aug.A, 15.3402, 0.00005);
    EXPECT_EQ(aug.TLo, 350);
    EXPECT_EQ(aug.THi, 550);
    EXPECT_NEAR(aug.A + aug.B / 350, std::log(101.325), 1e-5);
    EXPECT_NEAR(aug.A + aug.B / 550, std::log(5000.0), 1e-5);
    BerechneAugust(aug, 350.5f, 551.5f, 5000);
    EXPECT_EQ(aug.TLo, 350);  // halves to even
    EXPECT_EQ(aug.THi, 552);
}

// A = 0 alone marks the equation as missing. B and the limits keep their former values, so they
// must not be taken as a sign that the equation exists.
TEST(BerechneAugust, WithoutCriticalDataOnlyAIsCleared) {
    AntoineRec aug{7, -3000, 0, 300, 500};
    BerechneAugust(aug, 350, 0, 5000);
    EXPECT_EQ(aug.A, 0.0f);
    EXPECT_EQ(aug.B, -3000.0f);
    EXPECT_EQ(aug.TLo, 300);
}

// Where no line can be drawn the equation is marked missing instead of dividing by zero.
TEST(BerechneAugust, NoLineMeansNoEquation) {
    // Tb equal to Tc makes 1/Tb - 1/Tc zero, and Tb = 0 has no reciprocal; a negative Tb and one
    // far above Tc give no usable line either. Unlike the case of missing critical data, B is
    // cleared too, while the limits stay.
    struct Case {
        float Tb, Tc, pc;
    } cases[] = {{550, 550, 5000}, {0, 550, 5000}, {-10, 550, 5000}, {40000, 550, 5000}};
    for (const auto& c : cases) {
        AntoineRec aug{7, -3000, 0, 300, 500};
        BerechneAugust(aug, c.Tb, c.Tc, c.pc);
        EXPECT_EQ(aug.A, 0.0f) << c.Tb;
        EXPECT_EQ(aug.B, 0.0f) << c.Tb;
        EXPECT_EQ(aug.TLo, 300) << c.Tb;
    }
}

TEST(LadeAlleKomp, CompleteDataGiveAllFlagsBoilingPointsAndAugust) {
    TempDir dir;
    FakeProgram p;
    // The first record keeps its stored boiling point and the second has to derive one, so both
    // sources are covered in one load.
    BankSatz ohneTb = Ohne(EthanolSatz("NoTb"), {BankWert::Tb});
    const Flags f = LadeMischung(p, dir, {EthanolSatz(), ohneTb});
    EXPECT_EQ(f.krit, kTrue);
    EXPECT_EQ(f.dampf, kTrue);
    EXPECT_EQ(f.hv, kTrue);
    EXPECT_EQ(p.s.lage.bOmegaOK, kTrue);
    EXPECT_EQ(p.s.mix.bWilsonVolOK, kTrue);
    const MixtureData& m = p.s.mix;
    EXPECT_EQ(m.aTb[1], 351.39f);  // the database value
    // Without one, T(101.325 kPa) by the chosen FROST equation (the sample table's check: 351.46 K).
    EXPECT_NEAR(m.aTb[2], 351.46, 0.01);
    // Both lines must run through the boiling point finally stored in aTb, so the derived one has
    // to be in place before AUGUST is calculated.
    for (int i = 1; i <= 2; ++i) {
        const AntoineRec& aug = m.aP0ParAUG[i];
        EXPECT_NEAR(aug.A + aug.B / m.aTb[i], std::log(101.325), 1e-4);
        EXPECT_NEAR(aug.A + aug.B / m.aTc[i], std::log(6137.0), 1e-4);
        EXPECT_EQ(aug.THi, 514);
    }
    EXPECT_EQ(m.aTcCross.UBound(), 2);
    EXPECT_EQ(p.shell.enabled["mnuDatenStatus"], true);
    EXPECT_EQ(p.shell.enabled["mnuEdit"], true);
    EXPECT_TRUE(p.shell.backColor.count("txtAmpel"));
    EXPECT_TRUE(p.msg.boxes.empty());
}

// One component without an equation stops the derivation for the whole mixture. Clearing the
// limits is enough to make an equation count as missing, whatever its coefficients hold.
TEST(LadeAlleKomp, WithoutAVapourPressureEquationNoBoilingPointsAreDerived) {
    TempDir dir;
    FakeProgram p;
    const BankSatz ohne =
        Ohne(EthanolSatz("Bare"), {kFrostWerte.grenzen, kWagnerWerte.grenzen,
                                   kAntoineNiederdruckWerte.grenzen, kAntoineHochdruckWerte.grenzen});
    const Flags f = LadeMischung(p, dir, {EthanolSatz(), ohne});
    EXPECT_EQ(f.dampf, kFalse);
    EXPECT_EQ(f.krit, kTrue);
    EXPECT_EQ(p.s.mix.aFehltDampfdruck[2], kTrue);
    EXPECT_EQ(p.s.mix.aP0Code[2], "<> ");
    // Component 1 is complete and has a database boiling point, yet its aTb and AUGUST line stay
    // at zero as well.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(p.s.mix.aTb[i], 0.0f);
        EXPECT_EQ(p.s.mix.aP0ParAUG[i].A, 0.0f);
    }
}

// Missing critical data affect their own component: the other one still gets its AUGUST line, and
// the vapour pressure flag stays set. The critical data flag, in contrast, speaks for the mixture
// as a whole.
TEST(LadeAlleKomp, MissingCriticalDataGiveAugustAZero) {
    TempDir dir;
    FakeProgram p;
    const Flags f = LadeMischung(p, dir, {EthanolSatz(), Ohne(EthanolSatz("NoPc"), {BankWert::Pc})});
    EXPECT_EQ(f.krit, kFalse);
    EXPECT_EQ(f.dampf, kTrue);
    EXPECT_EQ(p.s.mix.aFehltKritDaten[2], kTrue);
    EXPECT_EQ(p.s.mix.aP0ParAUG[2].A, 0.0f);
    EXPECT_NE(p.s.mix.aP0ParAUG[1].A, 0.0f);
}

TEST(LadeAlleKomp, OnlyAnExactlyZeroAcentricFactorClearsTheOmegaFlag) {
    // The tiny 1e-37 is a stored zero and counts as present, and a negative factor is valid. A
    // test for "greater than zero" or with a tolerance would fail here.
    struct Case {
        float omega;
        Flag ok;
    } cases[] = {{1e-37f, kTrue}, {0, kFalse}, {-0.216f, kTrue}};
    for (const auto& c : cases) {
        TempDir dir;
        FakeProgram p;
        BankSatz s = EthanolSatz();
        s.Werte[BankWert::Omega] = c.omega;
        LadeMischung(p, dir, {EthanolSatz(), s});
        EXPECT_EQ(p.s.lage.bOmegaOK, c.ok) << c.omega;
    }
}

TEST(LadeAlleKomp, ABoilingPointAtTheCriticalPointLeavesAugustMissing) {
    TempDir dir;
    FakeProgram p;
    BankSatz s = EthanolSatz("Odd");
    s.Werte[BankWert::Tb] = 514;
    LadeMischung(p, dir, {EthanolSatz(), s});
    EXPECT_EQ(p.s.mix.aP0ParAUG[2].A, 0.0f);
    EXPECT_EQ(p.s.mix.aP0ParAUG[2].B, 0.0f);
    EXPECT_NE(p.s.mix.aP0ParAUG[1].B, 0.0f);
}

// The stale maxima are larger than any value in the mixture, so a load that did not reset them
// first would keep them. The two new maxima come from different components: Tc from the second, pc
// from the first.
TEST(LadeAlleKomp, MaximaAreTheMixturesWhateverWasThereBefore) {
    TempDir dir;
    FakeProgram p;
    BankSatz s = EthanolSatz("Second");
    s.Werte[BankWert::Tc] = 600;
    s.Werte[BankWert::Pc] = 5000;
    p.s.mix.dTcMax = 9999;
    p.s.mix.dPcMax = 99999;
    LadeMischung(p, dir, {EthanolSatz(), s});
    EXPECT_EQ(p.s.mix.dTcMax, 600.0);
    EXPECT_EQ(p.s.mix.dPcMax, 6137.0);
}

// The flag holds for the mixture, so the complete first component does not make up for the second.
TEST(LadeAlleKomp, AComponentWithoutWilsonVolumeClearsTheWilsonFlag) {
    TempDir dir;
    FakeProgram p;
    BankSatz s = Ohne(EthanolSatz("Gas"), {BankWert::WilsonV});
    s.Werte[kRhoLWerte.erster + 7] = 190;  // supercritical at 298.15 K
    LadeMischung(p, dir, {EthanolSatz(), s});
    EXPECT_EQ(p.s.mix.bWilsonVolOK, kFalse);
}

}  // namespace
}  // namespace mixtherm
