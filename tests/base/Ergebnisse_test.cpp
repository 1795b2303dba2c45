#include "base/Ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandswache.h"

namespace mixtherm {
namespace {

struct Ergebnisse : ::testing::Test {
    ProgramState s;
    Ergebnis e{s, {"design", "frmTest", "cmdCalc", {"cmdProtokoll"}, {}, {"model.", "opt.dTAnzeigeOffset"}}};
    // An event of a window without a record, as the platform reports it.
    template <class F>
    void Ereignis(F tun) {
        s.wache().Beginn(0);
        tun();
        s.wache().Ende();
    }
};

TEST_F(Ergebnisse, AResultHoldsWhileItsBasisAndTheWindowsInputsAreAsWhenComputed) {
    std::string warum;
    EXPECT_FALSE(e.Gilt("0.95", &warum));
    EXPECT_EQ(warum, "There is no result yet: calculate first.");
    e.Berechnet("0.95");
    EXPECT_TRUE(e.Gilt("0.95"));
    s.diag.dSystemT = 350;  // not part of its basis
    EXPECT_TRUE(e.Gilt("0.95"));
    EXPECT_FALSE(e.Gilt("0.9", &warum));
    EXPECT_EQ(warum,
              "The result no longer holds: the inputs of this window changed since it was calculated.\r\n"
              "Calculate again.");
    s.model.iGEModell = 2;
    s.opt.dTAnzeigeOffset = 273.15;
    EXPECT_FALSE(e.Gilt("0.9", &warum));
    EXPECT_EQ(warum,
              "The result no longer holds: the model settings, the temperature unit (Options) and the inputs "
              "of this window changed since it was calculated.\r\nCalculate again.");
}

TEST_F(Ergebnisse, ARowIsRecordedOncePerComputation) {
    std::string warum;
    EXPECT_FALSE(e.Protokollieren("x", &warum));
    e.Berechnet("x");
    EXPECT_TRUE(e.Protokollieren("x"));
    EXPECT_FALSE(e.Protokollieren("x", &warum));
    EXPECT_EQ(warum, "This result is recorded already: calculate again to record a new row.");
    e.Berechnet("x");
    EXPECT_TRUE(e.Protokollieren("x"));
    e.Verwerfen();  // a failed run
    EXPECT_FALSE(e.Protokollieren("x"));
}

TEST_F(Ergebnisse, AChangeOfItsBasisClearsItAtOnceAndTellsTheWindow) {
    int gesagt = 0;
    e.beiVeraltet = [&] { ++gesagt; };
    Ereignis([&] { e.Berechnet(); });
    Ereignis([&] { s.diag.dSystemT = 350; });
    EXPECT_TRUE(e.Vorhanden());
    Ereignis([&] { s.model.iDampfKorrektur = 1; });
    EXPECT_FALSE(e.Vorhanden());
    EXPECT_EQ(gesagt, 1);
    // A command that meets it afterwards says why it is gone, not that there never was one.
    std::string warum;
    EXPECT_FALSE(e.Protokollieren(&warum));
    EXPECT_EQ(warum,
              "The result no longer holds: the model settings changed since it was calculated.\r\n"
              "Calculate again.");
    Ereignis([&] { e.Berechnet(); });
    e.Verwerfen();  // cleared by its window, say a failed computation
    EXPECT_FALSE(e.Gilt(&warum));
    EXPECT_EQ(warum, "There is no result yet: calculate first.");
    EXPECT_EQ(s.ergebnisse().Von("frmTest"), std::vector<Ergebnis*>{&e});
}

// A window checking its own inputs: only a result there that no longer holds is cleared, and a command
// that meets it then says why.
TEST_F(Ergebnisse, ReconcilingClearsOnlyAResultThatNoLongerHolds) {
    EXPECT_FALSE(e.Abgleichen("0.95"));  // none there
    e.Berechnet("0.95");
    EXPECT_FALSE(e.Abgleichen("0.95"));
    EXPECT_TRUE(e.Vorhanden());
    EXPECT_TRUE(e.Abgleichen("0.9"));
    EXPECT_FALSE(e.Vorhanden());
    EXPECT_FALSE(e.Abgleichen("0.9"));  // cleared once
    std::string warum;
    EXPECT_FALSE(e.Protokollieren("0.95", &warum));
    EXPECT_EQ(warum,
              "The result no longer holds: the inputs of this window changed since it was calculated.\r\n"
              "Calculate again.");
}

// The one rule for a basis: what every calculation reads and the result's own members. A member that
// only says what an editor shows leaves it standing; one a calculation reads takes it.
TEST_F(Ergebnisse, ABasisByTheRuleIgnoresWhatOnlyAnEditorShows) {
    Ergebnis punkt{s, {"point", "frmTest", "cmdCalc", {}, {}, Rechengrundlage({"diag.dSystemT"})}};
    Ereignis([&] { punkt.Berechnet(); });
    Ereignis([&] {
        s.mix.iEditKomp = 2;
        s.mix.iStoffwahlPos = 7;
        s.model.iGEKombiIndex = 3;
        s.model.aParSetInfo.Dim(1, 11, 1, 7);
        s.model.aParSetInfo(1, 6) = 0.5f;  // the quality of a fit
        s.diag.sZusatzzeile = "footer";
    });
    EXPECT_TRUE(punkt.Vorhanden());
    const struct {
        const char* wort;
        std::function<void()> aendern;
    } faelle[] = {
        {"the components", [&] { s.mix.aTc.assign(3, 500.0f); }},
        {"the binary parameters", [&] { s.model.ParBinaer.Dim(s.model.ParBinaer.UBoundKomp() + 2); }},
        {"the available data", [&] { s.lage.bDampfdruckOK = kTrue; }},
        {"the temperature", [&] { s.diag.dSystemT = 300; }},
    };
    for (const auto& f : faelle) {
        Ereignis([&] { punkt.Berechnet(); });
        Ereignis(f.aendern);
        std::string warum;
        EXPECT_FALSE(punkt.Vorhanden()) << f.wort;
        EXPECT_FALSE(punkt.Gilt(&warum));
        EXPECT_NE(warum.find(f.wort), std::string::npos) << warum;
    }
}

TEST(Rechengrundlage, EveryMemberNoCalculationReadsIsAMemberOfTheStateAndSaysWhy) {
    const std::vector<std::string> basis = Rechengrundlage();
    for (const NichtGerechnet& n : NichtGerechneteFelder()) {
        EXPECT_FALSE(n.grund.empty()) << n.feld;
        Zustandsfeld f = 0;
        EXPECT_TRUE(FeldNachName(n.feld, f)) << n.feld << " is no member of the state";
        EXPECT_EQ(std::count(basis.begin(), basis.end(), n.feld), 0) << n.feld;
    }
}

}  // namespace
}  // namespace mixtherm
