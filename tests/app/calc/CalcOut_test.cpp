// The input and result controllers of the single-point calculations on ethanol (1) / water (2) with
// NRTL and Antoine vapour pressures. Reference values: tools/reference/calc_results.py and
// tools/reference/modified_raoult.py (same inputs as support/RaoultMix.h).
#include "app/calc/CalcOut.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/calc/CalcInput.h"
#include "app/calc/RechenFixture.h"
#include "base/TextForms.h"
#include "base/Zustandsbild.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/eos/ZUSTPar.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/CalcActivityCoefficients.h"

namespace mixtherm {
namespace {

using test::CalcFixture;
using test::kEthanol;
using test::SetzePaar;

// The flash of z1 = 0.4 at 355 K and 101.325 kPa, the vapour fraction sought.
class Flash355 : public CalcFixture {
  protected:
    void SetUp() override {
        CalcFixture::SetUp();
        s.calc.iFlashVorgabe = 2;
        s.calc.dCalcT = 355;
        Feed(0.4f, 0.6f, 1);
    }
    static void Zeige(CalcOutController& c) {
        c.Form_Load();
        c.Form_Activate();
    }
};

TEST_F(Flash355, FlashOfVapourFractionAgreesWithTheReference) {
    CalcOutController c(s);
    Zeige(c);
    // modified_raoult.py: flash ethanol/water z1 = 0.4, 355 K, 101.325 kPa.
    EXPECT_NEAR(c.FlashEta(), 0.465121866189, 2e-6);
    EXPECT_EQ(c.Anzeige().Text("txtEtaV_res"), FormatMask(c.FlashEta(), "0.00000"));
    EXPECT_NEAR(Num(c, "txtNres_L_1"), 0.252306283379, 2e-6);  // mole fractions by default
    EXPECT_NEAR(Num(c, "txtNres_V_1"), 0.569843959754, 2e-6);
    EXPECT_EQ(c.Anzeige().Text("txtSumV"), "1.000000");
    EXPECT_EQ(c.Anzeige().caption, "Results \"Flash\" (Activity coefficient concept)");
    EXPECT_EQ(c.Anzeige().Text("fraGlobal"), "Vapor fraction and composition for p/kPa = 101.325, T/K = 355");
    const auto& row = s.calc.aProtZeile;
    ASSERT_EQ(row.size(), 24u);  // 7n + 9 values
    EXPECT_EQ(row[1], 1.0f);
    EXPECT_EQ(row[2], 2.0f);
    EXPECT_EQ(row[5], 355.0f);
    EXPECT_EQ(row[7], c.FlashEta());
    EXPECT_EQ(row[8], 0.0f);
    EXPECT_FLOAT_EQ(row[9 + 2 * 2 + 1], 0.4f);              // n0(1)
    EXPECT_NEAR(row[9 + 4 * 2 + 1], 0.252306283379, 2e-6);  // xL(1)
    EXPECT_GT(row[9 + 6 * 2 + 1], 1.0f);                    // f(1) of the flash, not of the gap test
    // Amounts: the phases add up to the feed.
    c.optResUnit_Click(1);
    EXPECT_NEAR(Num(c, "txtNres_V_1") + Num(c, "txtNres_L_1"), 0.4, 1e-6);
}

// The results come in the Options' concentration unit (mole fractions, or mass fractions) until the user
// chooses a unit in the window, which it then keeps; after a change the result no longer holds under, the
// unit ticked is the one the next result comes in.
TEST_F(Flash355, TheResultsComeInTheOptionsUnitUntilTheUserChoosesOne) {
    CalcOutController c(s);
    Zeige(c);
    const auto angekreuzt = [&c] {
        for (int u = 1; u <= 4; ++u)
            if (c.Anzeige().checked.count("optResUnit_" + std::to_string(u)) &&
                c.Anzeige().checked.at("optResUnit_" + std::to_string(u)))
                return u;
        return 0;
    };
    Zustandsfeld einheit = 0;
    ASSERT_TRUE(FeldNachName("opt.iKonzEinheit", einheit));
    EXPECT_EQ(angekreuzt(), 2);
    s.opt.iKonzEinheit = 1;
    s.ergebnisse().Geaendert({einheit});
    EXPECT_EQ(angekreuzt(), 4);
    c.Form_Activate();
    EXPECT_EQ(angekreuzt(), 4);
    c.optResUnit_Click(1);
    s.opt.iKonzEinheit = 0;
    s.ergebnisse().Geaendert({einheit});
    c.Form_Activate();
    EXPECT_EQ(angekreuzt(), 1);
}

TEST_F(CalcFixture, BubblePointFlashLeavesTheVapourEmptyButShowsItsComposition) {
    s.calc.iFlashVorgabe = 0;
    s.calc.dCalcEtaV = 0;
    Feed(0.3f, 0.7f, 1);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_NEAR(c.FlashP(), 85.3173066, 85.3173066 * 1e-5);  // calc_results.py
    EXPECT_NEAR(Num(c, "txtp_res"), 85.3173066, 1e-3);
    EXPECT_NEAR(Num(c, "txtNres_V_1"), 0.590741633, 2e-6);
    c.optResUnit_Click(1);
    EXPECT_EQ(c.Anzeige().Text("txtNres_V_1"), "0");
    EXPECT_EQ(c.Anzeige().Text("txtNres_V_2"), "0");
    c.optResUnit_Click(4);
    EXPECT_EQ(c.Anzeige().Text("txtSumL"), "1.000000");
    EXPECT_GT(Num(c, "txtNres_V_1"), 0.5);
}

// With NRTL A12 = 300 K, A21 = 1500 K, alpha = 0.2 the liquid splits at 350 K (x2' = 0.0954, x2'' =
// 0.9929, tools/reference/gap_flash.py). Half of the feed z2 = 0.5 as vapour leaves liquids in the gap:
// no one-liquid pressure, and the page says why. Three fifths of z2 = 0.2 as vapour leave the liquid
// x2 = 0.0761 outside it at 124.978 kPa, with the warning that a gap exists at this temperature.
TEST_F(CalcFixture, FlashWhoseLiquidLiesInTheMixingGapShowsTheGapWarning) {
    SetzePaar(s, 2, 1, 2, 300, 1500, 0.2);
    const std::string warnung = "WARNING: Only for homogeniuous systems!\nTest if a mixing gap exists.";
    s.calc.iFlashVorgabe = 0;
    s.calc.dCalcEtaV = 0.5;
    Feed(0.5f, 0.5f, 1);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_EQ(c.Anzeige().Text("txtp_res"), "Error");
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), warnung);
    EXPECT_EQ(c.Anzeige().Text("txtNres_L_1"), "");

    s.calc.dCalcEtaV = 0.6;
    Feed(0.8f, 0.2f, 1);
    c.Form_Activate();
    EXPECT_NEAR(c.FlashP(), 124.977752798, 124.977752798 * 1e-6);
    EXPECT_NEAR(Num(c, "txtNres_L_2"), 0.0760896387813, 2e-6);
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), warnung);
}

TEST_F(CalcFixture, FeedWithoutAComponentShowsTheEFormInTheFeedColumn) {
    s.calc.iFlashVorgabe = 0;
    s.calc.dCalcEtaV = 0.5;
    Feed(1.0f, 0.0f, 1);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    for (int u = 1; u <= 4; ++u) {
        c.optResUnit_Click(u);
        EXPECT_EQ(c.Anzeige().Text("txtNres_Glob_2"), ".00000E+00") << u;
        EXPECT_EQ(c.Anzeige().Text("txtNres_V_2"), "0") << u;
    }
}

TEST_F(CalcFixture, SinglePhaseStateClosesTheWindowAndSaysWhy) {
    s.calc.iFlashVorgabe = 2;
    s.calc.dCalcT = 420;  // far above both boiling points: all vapour
    Feed(0.4f, 0.6f, 1);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_TRUE(c.SelbstEntladen());
    EXPECT_TRUE(p.msg.boxes.empty());  // the message follows the closing
    CalcOutController::ZeigeEntladeMeldung(s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "no solution possible");
    EXPECT_EQ(p.msg.boxes[0].text,
              "With this T-p combination you are\r\nmaybe outside V-L phase equlibrium\r\nAdvice: You should "
              "get an "
              "overview of this situation using the p-x or T-x diagram.");
    // A failed flash leaves no row to record.
    EXPECT_TRUE(s.calc.aProtZeile.empty());
}

TEST_F(CalcFixture, ActivityCoefficientPageAgreesWithTheReference) {
    Feed(0.3f, 0.7f, 2);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    // calc_results.py at 350 K, x1 = 0.3.
    EXPECT_NEAR(Num(c, "txt_f_1"), 1.74969716, 2e-6);
    EXPECT_NEAR(Num(c, "txt_f_2"), 1.19556986, 2e-6);
    EXPECT_NEAR(Num(c, "txt_GE"), 0.292868877, 1e-6);
    EXPECT_NEAR(Num(c, "txt_GM"), -0.317995425, 1e-6);
    EXPECT_NEAR(Num(c, "txtAlpha12"), 3.36803656, 1e-5);
    EXPECT_EQ(c.Anzeige().Text("txtx2rel"), ".7");
    EXPECT_EQ(c.Anzeige().Text("fraAktKoeff"), "Activity coefficients, T/K = 350");
    const auto& row = s.calc.aProtZeile;
    ASSERT_EQ(row.size(), 13u);
    EXPECT_EQ(row[2], 350.0f);
    // GE/RT and dMG/RT as the single-precision sums of their terms, not read back from the seven digits
    // shown (the gap test has since used aGamma: the coefficients at the page's T and x once more).
    std::vector<double> x = s.res.aZFeed, gamma;
    int16_t err = 0;
    CalcActivityCoefficients(s, 350, x, gamma, err);
    float ge = 0, gm = 0;
    for (size_t i = 1; i <= 2; ++i) {
        const double z = s.res.aZFeed[i], g = gamma[i];
        ge += static_cast<float>(z * std::log(g));
        gm += static_cast<float>(z * std::log(z * g));
    }
    EXPECT_EQ(row[3], ge);
    EXPECT_EQ(row[4], gm);
    EXPECT_FLOAT_EQ(row[5], 0.7f);
    EXPECT_NEAR(row[11], 96.01754, 1e-3);  // p0(1)
}

// The state the GE-parameter window leaves when it is closed on "dimensionless" for an NRTL pair with a
// temperature function in J/mol (g(1-2) = 500 - 12 t, g(2-1) = 4000 + 10 t): the activity page
// calculates as for any other pair, keeps its section and has a row to record.
TEST_F(CalcFixture, ActivityCoefficientsOfAPairLeftDimensionless) {
    s.model.aParEinheit(2, 1) = 0;
    for (const auto& [v, wert] : {std::pair{1, 500.0}, {2, -12.0}, {4, 4000.0}, {5, 10.0}, {7, 0.3}})
        SetzeParBinaerWert(s.model.ParBinaer, 2, v, 1, 2, wert);
    s.model.fTParEinheit = 298.15f;
    EinheitEditor ed;
    ed.iEditorModell = 2;
    ed.iEinheitAktuell = 0;
    ParEinheitWahl(s, 2, ed);
    ASSERT_FALSE(ed.bAbgelehnt);
    ASSERT_EQ(s.model.aParEinheit(2, 1), 2);
    s.calc.dCalcT = 353.15;
    Feed(0.3f, 0.7f, 2);
    const auto seite = Aktiviert();
    const CalcOutController& c = *seite;
    EXPECT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].title << ": " << p.msg.boxes[0].text;
    EXPECT_TRUE(c.Anzeige().visible.at("fraAktKoeff"));
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn").find("could not"), std::string::npos)
        << c.Anzeige().Text("lblMLwarn");
    const auto& row = s.calc.aProtZeile;
    ASSERT_EQ(row.size(), 13u);
    for (size_t k = 1; k < row.size(); ++k) EXPECT_TRUE(std::isfinite(row[k])) << k;
    EXPECT_GT(row[6 + 2 + 2], 1e-3f);  // f(2)
}

TEST_F(CalcFixture, IdealMixtureAndAMissingComponent) {
    s.model.iGEModell = 0;
    Feed(1.0f, 0.0f, 2);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_EQ(c.Anzeige().Text("txt_f_1"), "1");
    EXPECT_EQ(c.Anzeige().Text("txt_GE"), "0");
    EXPECT_EQ(c.Anzeige().Text("txtx2rel"), "0");
    // Only the 1e-10 term of the absent component: no logarithm of 0.
    EXPECT_NEAR(Num(c, "txt_GM"), 1e-10 * std::log(1e-10), 1e-12);
    EXPECT_NEAR(Num(c, "txtAlpha12"), s.res.aP0[1] / s.res.aP0[2], 1e-5);
}

TEST_F(CalcFixture, InputWindowSumAndUnits) {
    s.calc.iCalcTyp = 1;
    s.res.aN0[1] = 1;
    s.res.aN0[2] = 1;
    CalcInputController in(s);
    in.Form_Load();
    in.chkSumIsVariable_Click(true);
    in.txtSumN0_Enter(4);
    EXPECT_EQ(s.res.aN0[1], 2.0f);
    EXPECT_EQ(s.res.aN0[2], 2.0f);
    EXPECT_EQ(in.Anzeige().Text("txtCInput_1"), " 2");
    in.optInput_Unit_Click(1);
    EXPECT_EQ(in.Anzeige().Text("txtCInput_1"), StrSingle(2 * kEthanol.M));
    in.optInput_Unit_Click(0);
    EXPECT_FLOAT_EQ(s.res.aN0[1], 2.0f);
    EXPECT_FLOAT_EQ(s.res.aN0[2], 2.0f);

    // A temperature typed and not yet taken stays the same temperature in the other unit; typing
    // stores no condition, "Calculation" takes it.
    in.optTUnit_Click(1);
    in.txtT_Change("25");
    in.optTUnit_Click(0);
    EXPECT_EQ(in.Anzeige().Text("txtT"), "298.15");
    in.txtT_Change("abc");
    in.optTUnit_Click(1);
    EXPECT_EQ(in.Anzeige().Text("txtT"), "abc");
    in.BedingungNehmen("txtT", 25);
    EXPECT_DOUBLE_EQ(s.calc.dCalcT, 298.15);
    const double eta = s.calc.dCalcEtaV;
    in.txtetaV_Change("1.2");
    EXPECT_EQ(in.Anzeige().Text("txtetaV"), "1.2");  // as typed, for "Calculation" to refuse
    EXPECT_DOUBLE_EQ(s.calc.dCalcEtaV, eta);
    double v = 0;
    EXPECT_EQ(ZahlBoxFehler(in.Box("txtetaV"), "1.2", v),
              "eta(V): 1.2 is out of range: from 0 to 1 is expected");
    EXPECT_EQ(ZahlBoxFehler(in.Box("txtT"), "", v),
              "T / \xC2\xB0"
              "C is empty: a number is expected");
    EXPECT_EQ(ZahlBoxFehler(in.Box("txtT"), "-273.15", v),
              "T / \xC2\xB0"
              "C: -273.15 is out of range: greater than -273.15 is expected");
    in.BedingungNehmen("txtetaV", 0.25);
    EXPECT_DOUBLE_EQ(s.calc.dCalcEtaV, 0.25);
}

TEST_F(CalcFixture, CalculationRefusesAnEmptyFeedAndSupercriticalComponents) {
    s.calc.iCalcTyp = 1;
    CalcInputController in(s);
    in.Form_Load();
    EXPECT_FALSE(in.cmdWeiter_Click());
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "no composition of the mixture specified");
    EXPECT_TRUE(p.shell.shown.empty());

    in.MengenNehmen({1});
    s.calc.iFlashVorgabe = 0;
    s.calc.dCalcT = 600;  // above ethanol's 514 K, below water's 647 K
    EXPECT_FALSE(in.cmdWeiter_Click());
    EXPECT_EQ(p.msg.boxes.back().title, "Execution not possible");
    EXPECT_EQ(p.msg.boxes.back().text.substr(0, 50),
              "For the component(s) 1 is T > T(cr).\r\n\r\nFurther ca");
    s.opt.bTcrStopAus = kTrue;
    EXPECT_TRUE(in.cmdWeiter_Click());
    EXPECT_EQ(p.msg.boxes.back().title, "Note");
    s.mix.aTc[1] = 0;  // no critical data: never listed
    const size_t boxes = p.msg.boxes.size();
    EXPECT_TRUE(in.cmdWeiter_Click());
    EXPECT_EQ(p.msg.boxes.size(), boxes);
    s.mix.aTc[1] = kEthanol.Tc;
    s.opt.bTcrStopAus = kFalse;
    s.calc.iFlashVorgabe = 1;  // p and eta(V): no check
    EXPECT_TRUE(in.cmdWeiter_Click());
    EXPECT_EQ(p.shell.shown.back(), "frmVCalcOut");
    EXPECT_DOUBLE_EQ(s.res.aZFeed[1], 1.0);
}

TEST_F(CalcFixture, CalculationRefusesATemperatureOrPressureOfZeroOrLess) {
    s.res.aN0[1] = 1;
    struct Case {
        int kind, vorgabe, variante;
        double T, p;
        const char* message;  // nullptr: accepted
    };
    const char* const kT = "The temperature must be above 0 K.";
    const char* const kP = "The pressure must be above 0 kPa.";
    for (const Case& c :
         {Case{1, 0, 0, 0, 101.325, kT}, Case{1, 0, 0, 350, -1, nullptr}, Case{1, 1, 0, -5, 0, kP},
          Case{1, 2, 0, 350, 0, kP}, Case{1, 2, 0, -1, 100, kT}, Case{2, 0, 0, -273.15, 101.325, kT},
          Case{3, 0, 0, 350, 0, kP}, Case{3, 0, 1, 350, -3, kP}, Case{3, 0, 2, 0, 101.325, kT},
          Case{3, 0, 2, 350, 0, nullptr}}) {
        s.calc.iCalcTyp = static_cast<int16_t>(c.kind);
        s.calc.iFlashVorgabe = static_cast<int16_t>(c.vorgabe);
        s.calc.iEnthalpieVariante = static_cast<int16_t>(c.variante);
        s.calc.dCalcT = c.T;
        s.calc.dCalcP = c.p;
        p.msg.boxes.clear();
        p.shell.shown.clear();
        CalcInputController in(s);
        EXPECT_EQ(in.cmdWeiter_Click(), c.message == nullptr) << c.kind << "/" << c.vorgabe << c.variante;
        if (c.message) {
            ASSERT_EQ(p.msg.boxes.size(), 1u);
            EXPECT_EQ(p.msg.boxes[0].text, c.message);
            EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
            EXPECT_TRUE(p.shell.shown.empty());
        }
    }
}

TEST_F(CalcFixture, AFailedCalculationLeavesNoRowToRecord) {
    Feed(0.3f, 0.7f, 2);
    p.shell.loaded.insert("frmVCalcOut");
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    ASSERT_EQ(s.calc.nProtZeilen, 1);
    // A temperature of 0 K or less in the state, then the focus back in the result window.
    CalcInputController in(s);
    in.Form_Load();
    s.calc.dCalcT = -26.85;
    c.Form_Activate();
    EXPECT_TRUE(s.calc.aProtZeile.empty());
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));
    // No result of the earlier temperature; the page keeps its place.
    EXPECT_TRUE(c.Anzeige().visible.at("fraAktKoeff"));
    EXPECT_EQ(c.Anzeige().Text("txt_f_1"), "");
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), "The temperature must be above 0 K.");
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    // Back to a valid temperature: the row is there again.
    in.optTUnit_Click(1);
    in.BedingungNehmen("txtT", 80);
    c.Form_Activate();
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 2);
    EXPECT_FLOAT_EQ(s.dist.aProtMatrix(2, 2), 353.15f);
}

// A flash of the equation-of-state concept right after the mixture was chosen, before any activity-
// coefficient model: the mixing-gap test has no model to test, which is no error to show.
TEST_F(CalcFixture, EquationOfStateFlashWithoutActivityModelShowsNoBox) {
    s.model.iGEModell = -1;
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iParSet = 3;  // k(ij) = 0
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    int16_t err = 0;
    CalcEOSConst(s, 5, err);
    ASSERT_EQ(err, 0);
    s.calc.iFlashVorgabe = 0;
    s.calc.dCalcEtaV = 0.5;
    Feed(0.4f, 0.6f, 1);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    EXPECT_EQ(c.Anzeige().caption, "Results \"Flash\" (Fugacity coefficient concept)");
    EXPECT_GT(c.FlashP(), 0.0f);
    EXPECT_EQ(c.Anzeige().Text("txtp_res"), GenSingle(c.FlashP()));
    EXPECT_TRUE(p.msg.boxes.empty());
}

// The flash result's status bar names the model of the fugacity-coefficient concept as a diagram's
// legend does: the equation of state, and under a GE mixing rule the model inside it.
TEST_F(CalcFixture, TheFlashStatusBarNamesTheModelInsideAGEMixingRule) {
    struct Fall {
        int16_t mixRule, geModell;
        const char* text;
    };
    for (const Fall& f : {Fall{2, 2, "Fugacity concept, CEOS = Peng / Robinson"},
                          Fall{6, 2, "Fugacity concept, CEOS = Peng / Robinson, GE model: NRTL"},
                          Fall{5, 1, "Fugacity concept, CEOS = Peng / Robinson, GE model: Wilson(+Porter)"},
                          Fall{6, 9, "Fugacity concept, CEOS = Peng / Robinson, GE model: UNIQUAC"}}) {
        s.model.bPhiPhiKonzept = kTrue;
        s.model.iCEOS = 5;
        s.model.iMixRule = f.mixRule;
        s.model.iGEMixRuleModell = f.geModell;
        s.calc.iCalcTyp = 1;
        EXPECT_EQ(Aktiviert()->Anzeige().Text("StatusBar2"), f.text);
    }
}

TEST_F(CalcFixture, RecordingKeepsItsRowsWhileTheResultWindowIsOpen) {
    s.calc.iFlashVorgabe = 2;
    s.calc.dCalcT = 355;
    Feed(0.4f, 0.6f, 1);
    p.shell.loaded.insert("frmVCalcOut");
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    c.cmdProtokoll_Click();
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdOpenNew"));
    CalcInputController in(s);
    in.Form_Load();
    in.BedingungNehmen("txtT", 82);
    ASSERT_TRUE(in.cmdWeiter_Click());  // Calculation again with the window open, at another temperature
    c.Form_Activate();
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 2);
    EXPECT_EQ(s.dist.aProtMatrix(0, 2), 2.0f);
}

}  // namespace
}  // namespace mixtherm
