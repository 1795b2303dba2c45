#include "app/models/ModellSicherung.h"

#include <gtest/gtest.h>

#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// A binary with NRTL (set 2), the virial equation with k(ij), the GE mixing rule for p -> 0, fits with
// temperature dependence, and virial k(ij) values in every set that may hold them.
struct Sicherung : ::testing::Test {
    test::FakeProgram p;
    ProgramState& s = p.s;
    ModelData& m = s.model;

    void SetUp() override {
        test::Mischung(s, 2);
        m.iGEModell = 2;
        m.iParSet = 2;
        m.iGEMixRuleModell = 1;
        m.iDampfKorrektur = 2;
        m.iMixRule = 6;
        m.iPGrenzfall = 0;
        m.bFitOhneTAbh = kFalse;
        for (int set = 1; set <= 8; ++set) {
            m.ParBinaer(set, 7, 1, 2) = 0.01 * set;
            m.ParBinaer(set, 8, 2, 1) = -0.02 * set;
        }
    }

    // What a fitting window does for its work: Wilson (set 1) without temperature dependence, the
    // virial equation without k(ij) (every virial k(ij) zeroed), the GE mixing rule for p -> oo.
    void EigeneArbeit() {
        m.iGEModell = 1;
        m.iParSet = 1;
        m.bFitOhneTAbh = kTrue;
        m.iDampfKorrektur = 1;
        m.iMixRule = 5;
        m.iPGrenzfall = 1;
        for (int set = 1; set <= 8; ++set) m.ParBinaer(set, 7, 1, 2) = m.ParBinaer(set, 8, 2, 1) = 0;
        ModellSicherung(s).EigeneNotieren();
    }
};

TEST_F(Sicherung, EverySettingTheWindowChangedGoesBack) {
    ModellSicherung sicherung(s);
    sicherung.Aufnehmen();
    const ModellStand vorher = sicherung.Jetzt();
    EigeneArbeit();
    sicherung.Zurueckgeben();
    const ModellStand nachher = sicherung.Jetzt();
    EXPECT_EQ(nachher.iGEModell, 2);
    EXPECT_EQ(nachher.iParSet, 2);
    EXPECT_EQ(nachher.iDampfKorrektur, 2);
    EXPECT_EQ(nachher.iMixRule, 6);
    EXPECT_EQ(nachher.iPGrenzfall, 0);
    EXPECT_EQ(nachher.bFitOhneTAbh, kFalse);
    EXPECT_EQ(nachher.kij, vorher.kij);
    EXPECT_DOUBLE_EQ(m.ParBinaer(5, 7, 1, 2), 0.05);
    EXPECT_FALSE(sicherung.Gehalten());
    // Nothing is held any more: a second leave changes nothing.
    m.iGEModell = 9;
    sicherung.Zurueckgeben();
    EXPECT_EQ(m.iGEModell, 9);
}

// What another window chose while the record was held stays, setting by setting: a changed value, and
// a value named as chosen even when it equals the one the fitting had set.
TEST_F(Sicherung, WhatAnotherWindowChoseStays) {
    ModellSicherung sicherung(s);
    sicherung.Aufnehmen();
    EigeneArbeit();
    // The models window: the vapour-phase model changed, Wilson chosen again (the same code), one
    // k(ij) value typed.
    m.iDampfKorrektur = 0;
    m.ParBinaer(3, 7, 1, 2) = 0.5;
    int tiefe = 0;
    {
        const Modellwahl wahl(s, tiefe, {Einstellung::GEModell, Einstellung::ParSet});
        m.iGEModell = 1;
    }
    EXPECT_EQ(tiefe, 0);
    sicherung.Zurueckgeben();
    EXPECT_EQ(m.iGEModell, 1);
    EXPECT_EQ(m.iParSet, 1);
    EXPECT_EQ(m.iDampfKorrektur, 0);
    EXPECT_DOUBLE_EQ(m.ParBinaer(3, 7, 1, 2), 0.5);
    // What nobody else touched goes back.
    EXPECT_EQ(m.bFitOhneTAbh, kFalse);
    EXPECT_EQ(m.iMixRule, 6);
    EXPECT_EQ(m.iPGrenzfall, 0);
    EXPECT_DOUBLE_EQ(m.ParBinaer(3, 8, 2, 1), -0.06);
    EXPECT_DOUBLE_EQ(m.ParBinaer(4, 7, 1, 2), 0.04);
}

// A choice made in code inside another (a list entry a handler selects, the window's load) names
// nothing: only the user's own choice does.
TEST_F(Sicherung, OnlyTheOutermostChoiceNamesItsSettings) {
    ModellSicherung sicherung(s);
    sicherung.Aufnehmen();
    EigeneArbeit();
    int tiefe = 0;
    {
        const Modellwahl laden(s, tiefe, {});
        const Modellwahl innen(s, tiefe, {Einstellung::GEModell, Einstellung::DampfKorrektur});
        EXPECT_EQ(tiefe, 2);
    }
    sicherung.Zurueckgeben();
    EXPECT_EQ(m.iGEModell, 2);
    EXPECT_EQ(m.iDampfKorrektur, 2);
}

// After an unusable fit the settings of before are in force while the window stays open; its next run
// puts its own back, and a choice made meanwhile elsewhere stays through both.
TEST_F(Sicherung, SetAsideAndResumed) {
    ModellSicherung sicherung(s);
    sicherung.Aufnehmen();
    EigeneArbeit();
    sicherung.Aussetzen();
    EXPECT_EQ(m.iGEModell, 2);
    EXPECT_EQ(m.iDampfKorrektur, 2);
    EXPECT_DOUBLE_EQ(m.ParBinaer(1, 7, 1, 2), 0.01);
    // Own changes are not noted while set aside.
    sicherung.EigeneNotieren();
    m.iPGrenzfall = 1;  // another window
    sicherung.Fortsetzen();
    EXPECT_EQ(m.iGEModell, 1);
    EXPECT_EQ(m.iDampfKorrektur, 1);
    EXPECT_EQ(m.iPGrenzfall, 1);
    EXPECT_DOUBLE_EQ(m.ParBinaer(1, 7, 1, 2), 0);
    sicherung.Zurueckgeben();
    EXPECT_EQ(m.iGEModell, 2);
    EXPECT_EQ(m.iPGrenzfall, 1);
}

// Another mixture size: the k(ij) values of before belong to no pair of it and are not written.
TEST_F(Sicherung, KijOfAnotherMixtureSizeAreNotWritten) {
    ModellSicherung sicherung(s);
    sicherung.Aufnehmen();
    EigeneArbeit();
    test::Mischung(s, 3);
    m.ParBinaer(1, 7, 1, 3) = 0.3;
    sicherung.Zurueckgeben();
    EXPECT_DOUBLE_EQ(m.ParBinaer(1, 7, 1, 3), 0.3);
    EXPECT_DOUBLE_EQ(m.ParBinaer(1, 7, 1, 2), 0);
    EXPECT_EQ(m.bFitOhneTAbh, kFalse);
}

}  // namespace
}  // namespace mixtherm
