#include "app/distillation/ThieleMcCabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/Zustandswache.h"
#include "core/distillation/McCabeThiele.h"
#include "support/ActivityMix.h"
#include "support/DestBinaer.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::SetzePaar;

const char* const kZuKlein = "The entered reflux ratio RR must be greater than the minimum RR!";
const char* const kHinweis = "Note:\r\n- 0 < x2 <1\r\n- x2(bottom) <= x2(feed) < x2(top)";

// The design window's logic on an ideal binary of relative volatility 2.5 (component 2 the lighter).
struct Fenster : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    test::DestDiagrammFake diagramm{s};
    ThieleMcCabeLogik f{s, diagramm};

    void SetUp() override {
        test::IdealBinaer(s, 2.5);
        diagramm.OpenDiagram(6);
    }
    void Laden(bool batch) {
        s.dist.bMcCabeBatch = ToFlag(batch);
        f.Form_Load();
        f.Form_Activate();
    }
    void Tippen(int box, const std::string& text) {
        f.v.txtX[static_cast<size_t>(box)] = text;
        f.txtX_Change(box, text);
    }
    std::string LetzteMeldung() const { return p.msg.boxes.empty() ? "" : p.msg.boxes.back().text; }
    // "Calculate and Draw" as the window does it: the shown boxes taken, a refused one named, then the
    // calculation with the values taken. `abgelehnt`: the box refused, -1 for none.
    int abgelehnt = -1;
    void Rechnen() {
        abgelehnt = -1;
        std::array<float, 4> x{};
        for (int i = 0; i < 4; ++i) {
            if (i == 1 && f.v.iOption == 1) continue;
            double w = 0;
            const std::string grund =
                ZahlBoxFehler(McCabeBoxen()[static_cast<size_t>(i)], f.v.txtX[static_cast<size_t>(i)], w);
            if (!grund.empty()) {
                p.msg.Error(grund);
                abgelehnt = i;
                return;
            }
            x[static_cast<size_t>(i)] = static_cast<float>(w);
        }
        f.cmdCalc_Click(x);
    }
};

TEST_F(Fenster, DefaultsInContinuousOperationGiveTheTotalRefluxDesign) {
    Laden(false);
    EXPECT_EQ(f.v.txtX[0], "0.95");
    EXPECT_EQ(f.v.txtX[1], "0.50");
    EXPECT_EQ(f.v.txtX[3], " 1E+10");
    EXPECT_FLOAT_EQ(s.dist.fRuecklauf, 1e10f);
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    Rechnen();
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    // alpha = 2.5 from 0.95 to below 0.051: seven stages, three of them above the feed stage.
    EXPECT_EQ(f.v.lblX[8], " 3 theor. plates (UC)");
    EXPECT_EQ(f.v.lblX[9], " 4 theor. plates (LC)");
    EXPECT_EQ(f.v.lblX[5], " 1.1");
    EXPECT_EQ(f.v.lblX[7].substr(0, 9), "(2) = 0.0");
    EXPECT_TRUE(f.v.cmdProtokollAktiv);
    const std::vector<float>& z = s.dist.aProtZeile;
    EXPECT_FLOAT_EQ(z[1], 1e10f);
    EXPECT_FLOAT_EQ(z[2], 7);
    EXPECT_FLOAT_EQ(z[3], 0.5f);
    EXPECT_FLOAT_EQ(z[4], 0.5f);
    EXPECT_FLOAT_EQ(z[6], s.dist.fXSumpfErreicht);
    EXPECT_FLOAT_EQ(z[7], 1 - 0.95f);
    EXPECT_FLOAT_EQ(z[8], 0.95f);
    // The bottom boils hotter than the top, both shown in kelvin.
    EXPECT_GT(z[9], z[10]);
    EXPECT_EQ(f.v.lblX[12].substr(f.v.lblX[12].size() - 2), " K");
}

// With mass fractions the staircase and the row are in mass fractions, each equilibrium step and both
// temperatures in mole fractions: for the ideal binary the bubble point has the closed form
// t = B / (A1 - log10(p / (x1 + alpha x2))) - C.
// The window's activation shows, it does not fill in: an emptied feed box is refused by name.
TEST_F(Fenster, AnEmptiedFeedStaysEmptyWhenTheWindowIsActivated) {
    Laden(false);
    Tippen(1, "");
    f.Form_Activate();
    EXPECT_EQ(f.v.txtX[1], "");
    Rechnen();
    EXPECT_EQ(abgelehnt, 1);
    EXPECT_EQ(LetzteMeldung(), "Feed is empty: a number is expected");
}

TEST_F(Fenster, MassFractionsStepInMassAndBoilInMoles) {
    s.opt.iKonzEinheit = 1;
    s.mix.aMolMasse[1] = 18.015f;
    s.mix.aMolMasse[2] = 32.042f;
    Laden(false);
    Tippen(3, "5");
    Rechnen();
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    const double alpha = std::pow(10.0, static_cast<double>(s.mix.aP0ParALP[2].A) - s.mix.aP0ParALP[1].A);
    auto siede = [&](double xi2) {
        const double x2 = MasseZuMol(s, xi2);
        const double t = 1600 / (s.mix.aP0ParALP[1].A - std::log10(101.325 / (1 - x2 + alpha * x2))) - 230;
        return t + 273.15;
    };
    const std::vector<float>& z = s.dist.aProtZeile;
    EXPECT_FLOAT_EQ(z[8], 0.95f);
    EXPECT_NEAR(z[10], siede(0.95), 2e-3);
    EXPECT_NEAR(z[9], siede(s.dist.fXSumpfErreicht), 2e-3);
    const auto& t = s.dist.aMcCabeSerien[28].aPunkte;
    ASSERT_GE(t.size(), 3u);
    for (size_t k = 1; k < t.size(); k += 3) {
        const double x = MasseZuMol(s, t[k].X), y = MasseZuMol(s, t[k].Y);
        EXPECT_NEAR(y, alpha * x / (1 + (alpha - 1) * x), 3e-5) << k;
    }
}

TEST_F(Fenster, RefluxIsCutToTwoDecimalsAndMustExceedTheRoundedMinimum) {
    Laden(false);
    Tippen(3, "1.239");
    EXPECT_EQ(f.v.txtX[3], "1.239");  // typing stores and rewrites nothing
    EXPECT_FLOAT_EQ(s.dist.fRuecklauf, 1e10f);
    Rechnen();
    EXPECT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    EXPECT_EQ(f.v.txtX[3], " 1.23");
    EXPECT_FLOAT_EQ(s.dist.fRuecklauf, 1.23f);

    Tippen(3, "1.1");  // the minimum reflux ratio itself
    Rechnen();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(LetzteMeldung(), kZuKlein);
    EXPECT_EQ(p.msg.boxes.back().title, "Execution not possible");
    // Refused: the design in force keeps its ratio, the box shows the one taken.
    EXPECT_FLOAT_EQ(s.dist.fRuecklauf, 1.23f);
    EXPECT_EQ(f.v.txtX[3], " 1.1");

    // The cut takes decimals only: a number with an exponent stays whole.
    const struct {
        const char* text;
        float wert;
    } ganz[] = {{"2.5E3", 2500}, {"1.2345e2", 123.45f}, {" 1.234568E+07", 1.234568e7f}};
    for (const auto& g : ganz) {
        p.msg.boxes.clear();
        Tippen(3, g.text);
        Rechnen();
        EXPECT_EQ(abgelehnt, -1) << g.text;
        EXPECT_FLOAT_EQ(s.dist.fRuecklauf, g.wert) << g.text;
    }
}

TEST_F(Fenster, InconsistentCompositionsAreRefusedInTheirOrder) {
    struct Fall {
        const char *kopf, *feed, *sumpf;
        const char* meldung;
        int box;  // the box the window is to show: 0 top, 1 feed, 2 bottom
    } faelle[] = {
        {"0.95", "1.5", "0.05", "Feed: 1.5 is out of range: greater than 0 and less than 1 is expected", 1},
        {"0.95", "0.3", "0.4", kHinweis, 2},
        {"0.95", "0.95", "0.05", kHinweis, 1},
        {"0.5", "0.4", "0.6", kHinweis, 2},
        {"0.95", "0.4", "0.4", nullptr, -1},  // a feed at the bottom composition is accepted
    };
    Laden(false);
    for (const Fall& c : faelle) {
        p.msg.boxes.clear();
        f.v.fehlerBox = -1;
        Tippen(0, c.kopf), Tippen(1, c.feed), Tippen(2, c.sumpf), Tippen(3, "5");
        Rechnen();
        if (c.meldung)
            EXPECT_EQ(LetzteMeldung(), c.meldung) << c.feed;
        else
            EXPECT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
        EXPECT_EQ(abgelehnt >= 0 ? abgelehnt : f.v.fehlerBox, c.box)
            << c.kopf << " " << c.feed << " " << c.sumpf;
    }
    p.msg.boxes.clear();
    Tippen(2, "0.05"), Tippen(1, "0.5"), Tippen(3, "0");
    Rechnen();
    EXPECT_EQ(LetzteMeldung(), "reflux ratio RR: 0 is out of range: greater than 0 is expected");
    // A ratio above 0 that its two decimals cut to 0: refused by the box's declaration, by name.
    p.msg.boxes.clear();
    Tippen(3, "0.001");
    Rechnen();
    EXPECT_EQ(LetzteMeldung(),
              "reflux ratio RR: 0.001 (2 decimals kept: 0.00) is out of range: greater than 0 is expected");
    EXPECT_EQ(abgelehnt, 3);
}

TEST_F(Fenster, BatchHidesTheFeedAndRecordsTheUpperColumnAlone) {
    Laden(true);
    EXPECT_FALSE(f.v.txtX1Sichtbar);
    EXPECT_TRUE(f.v.lblXSichtbar[15]);
    EXPECT_TRUE(f.v.chkHLV);
    EXPECT_FLOAT_EQ(s.dist.fXFeed, 0);
    f.chkHLV_Click(false);
    Tippen(1, "7");  // hidden and not checked
    // The minimum reflux ratio is taken at the still content: about 12.579 here.
    Tippen(3, "12.5");
    Rechnen();
    EXPECT_EQ(LetzteMeldung(), kZuKlein);
    EXPECT_EQ(f.v.lblX[5], " 12.579");
    p.msg.boxes.clear();
    Tippen(3, "20");
    Rechnen();
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    EXPECT_EQ(f.v.lblX[8].find(" theor. plates"), f.v.lblX[8].size() - 14);
    const std::vector<float>& z = s.dist.aProtZeile;
    EXPECT_FLOAT_EQ(z[2], s.dist.nBoedenUC);
    EXPECT_FLOAT_EQ(z[3], 1);
    EXPECT_FLOAT_EQ(z[4], 0);
    EXPECT_FALSE(s.dist.aMcCabeSerien[27].aPunkte.empty());
}

TEST_F(Fenster, SwitchingToBatchAndBackRestoresTheFeed) {
    Laden(false);
    Tippen(1, "0.3");
    f.OptKontDest_Click(1);
    EXPECT_FLOAT_EQ(s.dist.fXFeed, 0);
    EXPECT_EQ(s.dist.bMitHLV, kTrue);
    f.OptKontDest_Click(0);
    EXPECT_EQ(f.v.txtX[1], "0.3");  // what was typed is still there, to be taken by the calculation
    EXPECT_EQ(s.dist.bMitHLV, kFalse);
    Tippen(3, "5");
    Rechnen();
    EXPECT_FLOAT_EQ(s.dist.fXFeed, 0.3f);
    f.OptKontDest_Click(1);
    f.OptKontDest_Click(0);
    EXPECT_FLOAT_EQ(s.dist.fXFeed, 0.3f);
    EXPECT_EQ(f.v.txtX[1], "0.3");
}

TEST_F(Fenster, TheHeavierComponentOnTheRightIsRefused) {
    // Loading puts the more volatile component on the right by the swap button.
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    Laden(false);
    EXPECT_EQ(s.diag.iDiagKomp2, 2);
    s.diag.iDiagKomp1 = 2;
    s.diag.iDiagKomp2 = 1;
    Rechnen();
    EXPECT_EQ(LetzteMeldung(),
              "The more volatile component must be on the right.\r\nSwap the components using Button 1<=>2.");
}

// Ethanol (2) and water (1), NRTL: the minimum-boiling azeotrope near x2 = 0.89 lies below xD = 0.95.
TEST_F(Fenster, ATopBeyondAPressureMaximumAzeotropeIsRefusedWithItsComposition) {
    Mischung(s, 2);
    s.model.iGEModell = 2;
    SetzePaar(s, 1, 1, 2, 624.8658, -29.1666, 0.2937);
    s.mix.aP0ParALP[1] = test::Antoine(7.1168704f, 1687.53809f, 230.169998f);
    s.mix.aP0ParALP[2] = test::Antoine(7.33775282f, 1648.22144f, 230.917999f);
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
    s.mix.aTc[1] = s.mix.aTc[2] = 1000;
    Laden(false);
    Tippen(3, "5");
    Rechnen();
    const std::string m = LetzteMeldung();
    EXPECT_EQ(m.substr(0, 8), "Rules:\r\n");
    EXPECT_NE(m.find("- overhead and bottom concentration x2  must be LESS than"), std::string::npos);
    EXPECT_NE(m.find("\r\nPressure-maximum azeotrope,\r\nazeotropic concentration x2(az) =  .8"),
              std::string::npos)
        << m;
    EXPECT_TRUE(m.ends_with("point,\r\nswap the components (Button 1<=>2).")) << m;
}

// A design holds for what it was computed from. Each change, made as a user makes it (another window's
// at the boundary of its event, the window's own inputs by its handlers), takes it away at once: the
// labels go back to their empty state, "Record results" is disabled, the staircase leaves the diagram,
// and what would record it says why in the user's words.
TEST_F(Fenster, ADesignHoldsOnlyForWhatItWasComputedFrom) {
    Laden(false);
    int gezeigt = 0;
    f.beiAnsichtGeaendert = [&] { ++gezeigt; };
    auto ereignis = [this](const std::function<void()>& tun) {
        s.wache().Beginn(0);
        tun();
        s.wache().Ende();
    };
    const struct {
        const char* fall;
        std::function<void()> aendern;
        bool vonAussen;   // the window hears of it from the register
        const char* was;  // the words for what changed; nullptr: the design holds
    } faelle[] = {
        {"diagram temperature", [&] { ereignis([this] { s.diag.dSystemT = 350; }); }, true, nullptr},
        {"model", [&] { ereignis([this] { s.model.iGEModell = 1; }); }, true, "the model settings"},
        {"parameters", [&] { ereignis([this] { s.model.ParBinaer(1, 1, 1, 2) = 0.3; }); }, true,
         "the binary parameters"},
        {"1<=>2", [&] { ereignis([this] { diagramm.cmdTausch12(); }); }, true,
         "the order of the components (1<=>2)"},
        {"temperature unit", [&] { ereignis([this] { s.opt.dTAnzeigeOffset = 273.15; }); }, true,
         "the temperature unit (Options)"},
        {"composition unit", [&] { ereignis([this] { s.opt.iKonzEinheit = 1; }); }, true,
         "the composition unit (Options)"},
        {"pressure", [&] { ereignis([this] { s.diag.dSystemP = 90; }); }, true, "the pressure"},
        {"vapour pressure", [&] { ereignis([this] { s.mix.aP0ParALP[2].A += 0.1f; }); }, true,
         "the components"},
        {"top retyped", [this] { Tippen(0, "0.9"); }, false, "the inputs of this window"},
        {"reflux retyped", [this] { Tippen(3, "2"); }, false, "the inputs of this window"},
    };
    const ProgrammThemen anfang = s;
    const std::array<std::string, 4> texte = f.v.txtX;
    for (const auto& z : faelle) {
        static_cast<ProgrammThemen&>(s) = anfang;  // each change alone
        for (int i = 0; i < 4; ++i) Tippen(i, texte[static_cast<size_t>(i)]);
        p.msg.boxes.clear();
        Rechnen();
        ASSERT_TRUE(p.msg.boxes.empty()) << z.fall << ": " << LetzteMeldung();
        ASSERT_EQ(f.v.lblX[7].substr(0, 6), "(2) = ") << z.fall;
        ASSERT_FALSE(s.dist.aMcCabeSerien[28].aPunkte.empty()) << z.fall;
        gezeigt = 0;
        z.aendern();
        std::string warum;
        if (!z.was) {
            EXPECT_TRUE(f.Entwurf().Gilt(f.Eigene())) << z.fall;
            EXPECT_TRUE(f.v.cmdProtokollAktiv) << z.fall;
            continue;
        }
        // Told at once when the change came from elsewhere (a change of the order or the units also
        // relabels the boxes, which is news of its own); never for its own inputs.
        if (z.vonAussen)
            EXPECT_GE(gezeigt, 1) << z.fall;
        else
            EXPECT_EQ(gezeigt, 0) << z.fall;
        EXPECT_FALSE(f.Entwurf().Gilt(&warum)) << z.fall;
        EXPECT_EQ(warum, std::string("The result no longer holds: ") + z.was +
                             " changed since it was calculated.\r\nCalculate again.")
            << z.fall;
        EXPECT_EQ(f.v.lblX[8], "0 theor. plates (UC)") << z.fall;
        EXPECT_EQ(f.v.lblX[9], "0 theor. plates (LC)") << z.fall;
        EXPECT_EQ(f.v.lblX[7], "") << z.fall;
        EXPECT_EQ(f.v.lblX[12], "") << z.fall;
        EXPECT_EQ(f.v.lblX[13], "") << z.fall;
        EXPECT_EQ(f.v.lblX[5], " ?") << z.fall;
        EXPECT_FALSE(f.v.cmdProtokollAktiv) << z.fall;
        EXPECT_TRUE(s.dist.aMcCabeSerien[28].aPunkte.empty()) << z.fall;
        // The component labels follow the order in force.
        EXPECT_EQ(f.v.lblX[0], " (" + std::to_string(s.diag.iDiagKomp2) + ") =") << z.fall;
        f.cmdProtokoll_Click();
        ASSERT_EQ(p.msg.boxes.size(), 1u) << z.fall;
        EXPECT_EQ(LetzteMeldung(), warum) << z.fall;
        EXPECT_TRUE(p.shell.shown.empty()) << z.fall;
    }
}

}  // namespace
}  // namespace mixtherm
