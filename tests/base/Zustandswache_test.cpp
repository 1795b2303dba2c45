#include "base/Zustandswache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "base/Zustandsausnahmen.h"

namespace mixtherm {
namespace {

TEST(Zustandsbild, EveryMemberIsNamedAsTheCodeSpellsIt) {
    std::set<std::string> namen;
    for (size_t f = 0; f < Feldanzahl(); ++f) {
        const std::string& n = Feldname(static_cast<Zustandsfeld>(f));
        EXPECT_TRUE(namen.insert(n).second) << n << " twice";
        EXPECT_EQ(n.find('.'), n.rfind('.')) << n;
    }
    for (const char* n : {"mix.nKomp", "model.ParBinaer", "diag.iDiagrammTyp", "dist.aVerstaerkungsGerade",
                          "opt.dTAnzeigeOffset", "app.sAppPfad", "exp.iFitArt"})
        EXPECT_TRUE(namen.count(n)) << n;
}

TEST(Zustandsbild, DifferencesNameTheMemberAndShowWhatChanged) {
    ProgramState s;
    const ProgrammThemen vorher = s;
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.sZusatzzeile = "x";
    s.dist.aVerstaerkungsGerade[1] = 0.5f;
    const std::vector<Zustandsfeld> d = Unterschiede(vorher, s);
    ASSERT_EQ(d.size(), 3u);
    const std::string text = UnterschiedeText(vorher, s);
    EXPECT_NE(text.find("opt.dTAnzeigeOffset: 0 -> 273.15"), std::string::npos) << text;
    EXPECT_NE(text.find("diag.sZusatzzeile: \"\" -> \"x\""), std::string::npos) << text;
    EXPECT_NE(text.find("dist.aVerstaerkungsGerade: entry 1: 0 -> 0.5"), std::string::npos) << text;

    ProgrammThemen kopie = vorher;
    for (Zustandsfeld f : d) Uebertrage(kopie, s, f);
    EXPECT_TRUE(kopie == static_cast<const ProgrammThemen&>(s));
}

// A member differs when a value in it does: a NaN left as it was is no change (the watch compares
// around every event), 0 and -0 are one value, and a curve slot never written reads as zeros.
TEST(Zustandsbild, AMemberDiffersOnlyWhereAValueInItChanged) {
    ProgramState s;
    DimKomponentenArrays(s, 3);
    s.res.aGamma[2] = std::nan("");
    s.model.ParBinaer(4, 2, 1, 3) = std::nan("");
    s.diag.aCurveStore(7, 5, 1) = 0.0f;
    const ProgrammThemen vorher = s;
    EXPECT_TRUE(Unterschiede(vorher, s).empty());
    s.res.aGamma[1] = -0.0;
    s.diag.aCurveStore.Clear();
    EXPECT_TRUE(Unterschiede(vorher, s).empty()) << UnterschiedeText(vorher, s);

    s.model.ParBinaer(4, 2, 3, 1) = 1.5;
    s.diag.aCurveStore(3, 8000, 0) = 2.0f;
    s.res.aGamma[3] = 0.25;
    std::set<std::string> namen;
    for (Zustandsfeld f : Unterschiede(vorher, s)) namen.insert(Feldname(f));
    EXPECT_EQ(namen, (std::set<std::string>{"model.ParBinaer", "diag.aCurveStore", "res.aGamma"}));
    EXPECT_FLOAT_EQ(s.diag.aCurveStore(3, 8000, 0), 2.0f);
    EXPECT_FLOAT_EQ(s.diag.aCurveStore(4, 8000, 0), 0.0f);
    EXPECT_THROW(s.diag.aCurveStore(25, 0, 0), std::out_of_range);
    EXPECT_THROW(s.diag.aCurveStore(3, 8001, 0), std::out_of_range);
}

TEST(Zustandsausnahmen, EveryEntryNamesMembersOfTheStateAndSaysWhy) {
    for (const Zustandsausnahme& a : Zustandsausnahmen()) {
        EXPECT_FALSE(a.grund.empty()) << a.feld;
        if (a.feld.empty()) {
            // Everything a window changes: only ever for one window, and then said once, not member by
            // member as well.
            EXPECT_FALSE(a.fenster.empty()) << "everything kept for every window";
            for (const Zustandsausnahme& b : Zustandsausnahmen())
                EXPECT_TRUE(&a == &b || b.fenster != a.fenster) << a.fenster << ": " << b.feld << " twice";
            continue;
        }
        Zustandsfeld f = 0;
        const bool thema = a.feld.back() == '.';
        EXPECT_TRUE(thema ? !FelderMitPraefix(a.feld).empty() : FeldNachName(a.feld, f))
            << a.feld << " is no member of the state";
    }
}

TEST(Zustandsausnahmen, WhatAWindowWritesAsItOpensNamesAWindowAndMembersOfTheState) {
    for (const BeimOeffnen& b : BeimOeffnenGeschrieben()) {
        EXPECT_FALSE(b.grund.empty()) << b.feld;
        Zustandsfeld f = 0;
        ASSERT_TRUE(FeldNachName(b.feld, f)) << b.feld << " is no member of the state";
        ASSERT_FALSE(b.fenster.empty()) << b.feld;
        EXPECT_TRUE(BeimOeffnenGeschriebeneFelder(b.fenster).Enthaelt(f)) << b.feld;
        EXPECT_FALSE(BeimOeffnenGeschriebeneFelder("").Enthaelt(f)) << b.feld;
    }
}

TEST(Zustandsausnahmen, AWindowThatWorksLiveKeepsEveryMember) {
    ASSERT_TRUE(BehaeltAlles("frmVModell"));
    EXPECT_FALSE(BehaeltAlles("frmFitting"));
    EXPECT_FALSE(BehaeltAlles(""));
    const Feldmenge alles = AusgenommeneFelder("frmVModell");
    const Feldmenge eins = AusgenommeneFelder("frmFitting");
    Zustandsfeld f = 0;
    ASSERT_TRUE(FeldNachName("model.iGEModell", f));
    EXPECT_TRUE(alles.Enthaelt(f));
    EXPECT_FALSE(eins.Enthaelt(f));
    for (size_t k = 0; k < Feldanzahl(); ++k) EXPECT_TRUE(alles.Enthaelt(static_cast<Zustandsfeld>(k)));
}

// A window W holds a record; another window A changes the state meanwhile.
struct Wache : ::testing::Test {
    ProgramState s;
    Zustandswache& w = s.wache();
    static constexpr Zustandswache::Stand kAndere = 0;

    // An event of `wer` (0: a window without a record) that runs `tun`.
    template <class F>
    void Ereignis(Zustandswache::Stand wer, F tun) {
        w.Beginn(wer);
        tun();
        w.Ende();
    }
};

TEST_F(Wache, GivingBackRestoresWhatTheWindowChangedAndKeepsWhatOthersChanged) {
    s.opt.dTAnzeigeOffset = 0;
    s.diag.dSystemT = 300;
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] {
        s.opt.dTAnzeigeOffset = 273.15;  // the window's own
        s.diag.bRealKurve = kTrue;
    });
    Ereignis(kAndere, [&] {
        s.diag.dSystemT = 350;  // another window's
        s.opt.iKonzEinheit = 1;
    });
    Ereignis(stand, [&] { s.opt.iKonzEinheit = 0; });  // the window changes what another set
    EXPECT_EQ(w.Zurueckzugeben(stand).size(), 3u);
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 0);
    EXPECT_EQ(s.diag.bRealKurve, kFalse);
    EXPECT_EQ(s.diag.dSystemT, 350);
    EXPECT_EQ(s.opt.iKonzEinheit, 1);  // as the other window left it
    EXPECT_FALSE(w.Offen(stand));
}

TEST_F(Wache, GivenBackSubstanceDataAreReadAgainByTheUnifacModels) {
    // A calculation in the window built the group tables of the data it changed and cleared the note to
    // rebuild them, which is no member a record gives back; the data given back must be read again.
    s.mix.nKomp = 2;
    s.mix.aStoff.resize(3);
    s.mix.bDatenGeaendert = kFalse;
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] {
        s.mix.aStoff[1].ModUnifGruppen = "1 2";
        s.mix.bDatenGeaendert = kTrue;
    });
    Ereignis(stand, [&] { s.mix.bDatenGeaendert = kFalse; });
    w.Zurueckgeben(stand);
    EXPECT_TRUE(s.mix.aStoff[1].ModUnifGruppen.empty());
    EXPECT_EQ(s.mix.bDatenGeaendert, kTrue);

    // A window that changed nothing the tables are built from leaves the note alone.
    const auto andere = w.Oeffnen("frmTest");
    Ereignis(andere, [&] {
        s.diag.dSystemT = 320;
        s.mix.bDatenGeaendert = kFalse;
    });
    w.Zurueckgeben(andere);
    EXPECT_EQ(s.mix.bDatenGeaendert, kFalse);
}

TEST_F(Wache, TakingKeepsTheChangesAndTheRecordGoesOnFromThere) {
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] { s.diag.dSystemT = 320; });
    Ereignis(stand, [&] { w.Annehmen(stand); });
    Ereignis(stand, [&] { s.diag.dSystemT = 330; });
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.diag.dSystemT, 320);
}

TEST_F(Wache, AnEventWithoutARecordBelongsToTheEventAroundIt) {
    // A modal box or dialog of the window runs its loop inside the window's handler.
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] {
        s.diag.dSystemT = 310;
        Ereignis(kAndere, [&] { s.diag.dSystemP = 50; });
    });
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.diag.dSystemT, 0);
    EXPECT_EQ(s.diag.dSystemP, 0);
}

TEST_F(Wache, AWindowOpenedByAnotherWorksForItsOpener) {
    const auto aussen = w.Oeffnen("frmAussen");
    Zustandswache::Stand innen = 0;
    Ereignis(aussen, [&] {
        s.model.iGEModell = 2;
        innen = w.Oeffnen("frmInnen");
    });
    Ereignis(innen, [&] { s.model.iDampfKorrektur = 1; });
    Ereignis(innen, [&] { w.Annehmen(innen); });
    // Taken by the inner window, but the outer one is left without its take: both go.
    w.Zurueckgeben(aussen);
    EXPECT_EQ(s.model.iGEModell, -1);
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_FALSE(w.Offen(innen));
}

// A window that works live (the Models window) opens one with a take (the GE-parameter window): the
// live window gives nothing back, and the one it opened goes on giving back what it changed.
TEST_F(Wache, AWindowThatKeepsEverythingGivesNothingBackAndLeavesWhatItOpenedAlone) {
    const auto modelle = w.Oeffnen("frmVModell");
    Zustandswache::Stand ge = 0;
    Ereignis(modelle, [&] {
        s.model.iGEModell = 2;
        ge = w.Oeffnen("frmGEInput");
    });
    Ereignis(ge, [&] { s.model.iParSet = 3; });
    EXPECT_TRUE(w.Zurueckzugeben(modelle).empty());
    w.Zurueckgeben(modelle);
    EXPECT_EQ(s.model.iGEModell, 2);
    EXPECT_EQ(s.model.iParSet, 3);
    ASSERT_TRUE(w.Offen(ge));
    w.Zurueckgeben(ge);
    EXPECT_EQ(s.model.iParSet, 0);
    EXPECT_EQ(s.model.iGEModell, 2);
}

// The results window, opened by the calculation input's "Calculation", works live: the unit it shows
// the enthalpies in stays when the input is left by Esc afterwards, which gives back its own work. A
// window with a take opened by the input is the input's: its changes go with the input's.
TEST_F(Wache, WhatALiveWindowOpenedByAnotherDidTheOpenerDoesNotGiveBack) {
    const auto eingabe = w.Oeffnen("frmCalcInput");
    Zustandswache::Stand ergebnis = 0, dialog = 0;
    Ereignis(eingabe, [&] {
        s.diag.dSystemT = 320;
        w.Annehmen(eingabe);
        ergebnis = w.Oeffnen("frmVCalcOut");
    });
    Ereignis(ergebnis, [&] { s.calc.iHLVEinheit = 1; });
    Ereignis(eingabe, [&] {
        s.diag.dSystemP = 50;
        dialog = w.Oeffnen("frmTpxInput");
    });
    Ereignis(dialog, [&] {
        s.opt.iKonzEinheit = 1;
        s.diag.bTpxInputCancel = kTrue;  // kept by the dialog, not by the input that opened it
        w.Annehmen(dialog);
    });
    w.Zurueckgeben(eingabe);
    EXPECT_EQ(s.calc.iHLVEinheit, 1);
    EXPECT_EQ(s.diag.dSystemP, 0);
    EXPECT_EQ(s.opt.iKonzEinheit, 0);
    EXPECT_EQ(s.diag.bTpxInputCancel, kFalse);
    EXPECT_EQ(s.diag.dSystemT, 320);
    EXPECT_FALSE(w.Offen(dialog));
}

// Only records that can give something back keep the watch comparing: a listener that needs no news
// hears nothing while a window that keeps everything is open.
TEST_F(Wache, ARecordThatKeepsEverythingLetsTheWatchRest) {
    bool gehoert = false;
    const int id =
        w.Anmelden([&](const std::vector<Zustandsfeld>&) { gehoert = true; }, [] { return false; });
    const auto diagramm = w.Oeffnen("frmGraph2D");
    Ereignis(diagramm, [&] { s.diag.dSystemT = 330; });
    EXPECT_FALSE(gehoert);
    const auto fenster = w.Oeffnen("frmTest");
    Ereignis(fenster, [&] { s.diag.dSystemT = 340; });
    EXPECT_TRUE(gehoert);
    w.Abmelden(id);
}

// The program ends with windows open: what each changed without its take is given back, what a window
// that works live did stays, and no record is left open.
TEST_F(Wache, AtTheEndEveryOpenRecordIsGivenBack) {
    s.exp.iFitArt = 0;
    const auto modelle = w.Oeffnen("frmVModell");
    Ereignis(modelle, [&] { s.model.iGEModell = 2; });  // NRTL
    const auto fitting = w.Oeffnen("frmFitting");
    Ereignis(fitting, [&] {
        s.model.iGEModell = 9;  // UNIQUAC, chosen in the fitting window
        s.exp.iFitArt = 1;
    });
    w.AlleZurueckgeben();
    EXPECT_EQ(s.model.iGEModell, 2);
    EXPECT_EQ(s.exp.iFitArt, 0);
    EXPECT_TRUE(w.OffeneStaende().empty());
}

TEST_F(Wache, ALoadingScopeBelongsToTheNewRecord) {
    Zustandswache::Stand stand = 0;
    Ereignis(kAndere, [&] {
        s.dist.bThieleMcCabe = kFalse;
        stand = w.Oeffnen("frmTest");
        {
            Zustandswache::Im im(w, stand);
            s.dist.bThieleMcCabe = kTrue;
            s.diag.iDiagKomp1 = 2;
        }
        s.opt.bKurvenMischen = kTrue;  // the opener's own work after the window's loading
    });
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.dist.bThieleMcCabe, kFalse);
    EXPECT_EQ(s.diag.iDiagKomp1, 0);
    EXPECT_EQ(s.opt.bKurvenMischen, kTrue);
}

TEST_F(Wache, UnwatchedMembersStayAndListenersHearWhatChanged) {
    std::vector<Zustandsfeld> gehoert;
    const int id = w.Anmelden([&](const std::vector<Zustandsfeld>& f) { gehoert = f; });
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] {
        s.win.iOptionsLeft = 500;
        s.app.iSanduhrZaehler = 1;
        s.opt.dTAnzeigeOffset = 273.15;
    });
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(Feldname(gehoert[0]), "opt.dTAnzeigeOffset");
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.win.iOptionsLeft, 500);
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 0);
    ASSERT_EQ(gehoert.size(), 1u);  // the giving back is heard as well
    w.Abmelden(id);
}

// The window took another mixture for its work (a project of fewer components loaded under its record)
// and is left without its take: the count comes back, while the results, which are never given back,
// and the arrays another window made since keep the size of the mixture left behind. Every array is to
// follow the count again, keeping what the components that stay hold.
TEST_F(Wache, AMixtureCountGivenBackBringsEveryArrayOfTheMixtureToIt) {
    s.mix.nKomp = 3;
    DimKomponentenArrays(s, 3);
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] {
        DimKomponentenArrays(s, 2);
        s.mix.nKomp = 2;
    });
    Ereignis(kAndere, [&] {
        DimKomponentenArrays(s, 2);  // another window loads its own two components
        s.mix.aTc[2] = 562.0f;
        s.model.ParBinaer(1, 1, 1, 2) = 0.5;
    });
    w.Zurueckgeben(stand);
    ASSERT_EQ(s.mix.nKomp, 3);
    EXPECT_TRUE(KomponentenArraysFassenMischung(s));
    EXPECT_EQ(s.res.aY.size(), 4u);
    EXPECT_EQ(s.res.aXPhase.UBound1(), 3);
    EXPECT_EQ(s.mix.aTc.size(), 4u);
    EXPECT_EQ(s.mix.aTc[2], 562.0f);
    EXPECT_EQ(s.model.ParBinaer.UBoundKomp(), 3);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 0.5);
    EXPECT_EQ(s.mix.nBinaerPaare, 3);
    EXPECT_EQ(s.model.aParEinheit.UBound2(), 3);
}

// Nobody needs news: the watch rests, and a listener that wakes is told only what changes from then on.
TEST_F(Wache, AListenerThatNeedsNoNewsIsToldNothingAndWakesToWhatChangesFromThen) {
    std::vector<std::string> gehoert;
    bool wach = false;
    const int id = w.Anmelden(
        [&](const std::vector<Zustandsfeld>& f) {
            for (Zustandsfeld x : f) gehoert.push_back(Feldname(x));
        },
        [&] { return wach; });
    // The state's own listener needs no news either while no result is there.
    Ereignis(kAndere, [&] { s.opt.dTAnzeigeOffset = 273.15; });
    EXPECT_TRUE(gehoert.empty());
    wach = true;
    Ereignis(kAndere, [&] { s.diag.sZusatzzeile = "x"; });
    EXPECT_TRUE(gehoert.empty());  // what changed while it rested belongs to the time it rested
    Ereignis(kAndere, [&] { s.opt.dTAnzeigeOffset = 0; });
    EXPECT_EQ(gehoert, std::vector<std::string>{"opt.dTAnzeigeOffset"});
    wach = false;
    // A record opened while the watch rests still tells its window's changes from those of others.
    const auto stand = w.Oeffnen("frmTest");
    Ereignis(stand, [&] { s.opt.dTAnzeigeOffset = 1; });
    Ereignis(kAndere, [&] { s.diag.sZusatzzeile = "y"; });
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 0);
    EXPECT_EQ(s.diag.sZusatzzeile, "y");
    w.Abmelden(id);
}

// Derived data (here the footer text from the temperature unit) follow what they derive from at the end of
// the event that changed it, whether the watch rests or not; they belong to the window whose change they
// follow, so that giving it back gives them back too, and another record keeps them as the other window left.
TEST_F(Wache, DerivedDataFollowAtOnceAndGoWithTheChangeTheyFollow) {
    const auto folge = [this] { return s.opt.dTAnzeigeOffset != 0 ? std::string("degC") : std::string("K"); };
    const int id = w.Ableitung([&] {
        if (s.diag.sZusatzzeile != folge()) s.diag.sZusatzzeile = folge();
    });
    Ereignis(kAndere, [&] { s.opt.dTAnzeigeOffset = 273.15; });
    EXPECT_EQ(s.diag.sZusatzzeile, "degC");  // no record open, no listener: the watch rests

    const auto eigen = w.Oeffnen("frmEigen");
    const auto andere = w.Oeffnen("frmAndere");
    Ereignis(eigen, [&] { s.opt.dTAnzeigeOffset = 0; });
    EXPECT_EQ(s.diag.sZusatzzeile, "K");
    EXPECT_EQ(w.Zurueckzugeben(eigen).size(), 2u);  // the unit and what follows from it
    w.Zurueckgeben(eigen);
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 273.15);
    EXPECT_EQ(s.diag.sZusatzzeile, "degC");
    // The other window changed neither: its record gives back nothing.
    EXPECT_TRUE(w.Zurueckzugeben(andere).empty());
    w.AbleitungEnde(id);
    Ereignis(kAndere, [&] { s.opt.dTAnzeigeOffset = 0; });
    EXPECT_EQ(s.diag.sZusatzzeile, "degC");
}

// Qt sends a window's children their show, resize and focus events from inside the handler that shows
// them: such an event of the same window is told with the handler around it, once; one of another window,
// or one a nested event loop delivers (a modal box), is told at its own end, as before.
TEST_F(Wache, AnEventSentInsideOneOfTheSameWindowIsToldWithItOnceAndStillBelongsToIt) {
    std::vector<std::vector<Zustandsfeld>> gehoert;
    const int id = w.Anmelden([&](const std::vector<Zustandsfeld>& f) { gehoert.push_back(f); });
    const int ab = w.Ableitung([&] { s.diag.sZusatzzeile = s.diag.dSystemP > 0 ? "p" : ""; });
    const auto stand = w.Oeffnen("frmTest");
    const auto andere = w.Oeffnen("frmAndere");
    auto gesendet = [&](Zustandswache::Stand wer, auto tun) {
        w.Beginn(wer);
        tun();
        w.Ende(true);
    };
    w.Beginn(stand);
    s.diag.dSystemT = 310;
    gesendet(stand, [&] { s.diag.dSystemP = 50; });
    gesendet(kAndere, [&] {});  // a child without a record of its own belongs to the window too
    EXPECT_TRUE(gehoert.empty());
    EXPECT_EQ(s.diag.sZusatzzeile, "p");  // the derived data followed at its end all the same
    gesendet(andere, [&] { s.opt.iKonzEinheit = 1; });
    ASSERT_EQ(gehoert.size(), 2u);  // what the window did so far, then what the other did
    EXPECT_EQ(gehoert[1].size(), 1u);
    Ereignis(stand, [&] { s.opt.dTAnzeigeOffset = 273.15; });  // a modal box's loop: told at its end
    EXPECT_EQ(gehoert.size(), 3u);
    s.diag.bRealKurve = kTrue;
    w.Ende();
    EXPECT_EQ(gehoert.size(), 4u);
    w.Zurueckgeben(stand);
    EXPECT_EQ(s.diag.dSystemT, 0);
    EXPECT_EQ(s.diag.dSystemP, 0);
    EXPECT_EQ(s.diag.sZusatzzeile, "");
    EXPECT_EQ(s.opt.dTAnzeigeOffset, 0);
    EXPECT_EQ(s.diag.bRealKurve, kFalse);
    EXPECT_EQ(s.opt.iKonzEinheit, 1);  // the other window's change stays
    w.AbleitungEnde(ab);
    w.Abmelden(id);
}

}  // namespace
}  // namespace mixtherm
