// The diagram parameter dialog's logic on ethanol (1) + water (2) with NRTL and Antoine equations:
// Tc = 514 K and 647.096 K, pc = 6137 kPa and 22064 kPa (tests/support/RaoultMix.h).
#include "app/diagram/TpxInputController.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/Zustandswache.h"
#include "support/Fakes.h"
#include "support/RaoultMix.h"

namespace mixtherm {
namespace {

class TpxInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        s.mix.aStoff[1].Name = "  ethanol ";
        s.mix.aStoff[2].Name = "water";
        s.mix.dPcMax = 22064;
        s.ui.msg = &msg;
        s.diag.iDiagrammTyp = 1;
        s.diag.iIsoModus = 1;
        s.diag.sAchsenKlasse = "px";
    }
    // Opens the dialog with `typ` and `iso` and takes `text` from the value box as an accepting button
    // does (`fehler` its refusal, empty when taken). The window holds a
    // record of the state from its loading on, as the main window loads it, and what it does belongs
    // to it, as its events do.
    TpxInputController& Oeffnen(int16_t typ, int16_t iso, const char* text = nullptr) {
        s.diag.iDiagrammTyp = typ;
        s.diag.iIsoModus = iso;
        im.reset();
        stand = s.wache().Oeffnen("frmTpxInput");
        im.emplace(s.wache(), stand);
        c.Form_Load();
        fehler = text ? c.Nehmen(text) : "";
        return c;
    }
    // Cancel: the dialog's own answer, then its unloading gives back what it changed.
    void Abbrechen() {
        c.cmdEsc_Click();
        im.reset();
        s.wache().Zurueckgeben(stand);
    }
    std::string Text(const std::string& control) const { return c.Anzeige().Text(control); }

    ProgramState s;
    test::RecordingMessages msg;
    TpxInputController c{s};
    Zustandswache::Stand stand = 0;
    std::string fehler;
    std::optional<Zustandswache::Im> im;
};

TEST_F(TpxInputTest, UnsetConditionsOpenWithTheirDefaults) {
    s.opt.dTOffsetEingabe = 273.15;
    Oeffnen(1, 1);
    EXPECT_EQ(Text("txtpT"), "25");
    EXPECT_EQ(Text("lblTpInput"), "/\u00B0C =");
    EXPECT_FLOAT_EQ(c.EnteredT(), 298.15f);
    EXPECT_EQ(c.Anzeige().caption, " Temperature input");
    EXPECT_TRUE(c.Anzeige().IsVisible("fraTUnit"));
    EXPECT_FALSE(c.Anzeige().IsVisible("fraLog"));
    EXPECT_FALSE(c.Anzeige().enabled.at("OptIso_0"));
    EXPECT_EQ(s.diag.bTpxInputCancel, kFalse);

    s.opt.dTOffsetEingabe = 0;
    Oeffnen(1, 1);
    EXPECT_EQ(Text("txtpT"), "298.15");
    EXPECT_EQ(Text("lblTheta"), "T");

    Oeffnen(4, 2);
    EXPECT_EQ(Text("txtpT"), "101.325");
    EXPECT_EQ(Text("lblTpInput"), "p/kPa =");
    EXPECT_FALSE(c.Anzeige().IsVisible("fraTUnit"));
    EXPECT_EQ(c.Anzeige().caption, " Pressure input");

    Oeffnen(41, 3);
    EXPECT_EQ(Text("txtpT"), "0.5");
    EXPECT_EQ(Text("lblTpInput"), " x(2) =");
    EXPECT_EQ(c.Anzeige().caption, "input of mole fraction x2(L)");
}

TEST_F(TpxInputTest, CelsiusInputIsKelvinAndAUnitSwitchKeepsTheTemperature) {
    s.opt.dTOffsetEingabe = 0;
    Oeffnen(1, 1);
    c.optTUnit_Click(1);
    EXPECT_EQ(s.opt.dTOffsetEingabe, 273.15);
    const float vorher = c.EnteredT();
    c.txtpT_Change("76.85");
    EXPECT_FLOAT_EQ(c.EnteredT(), vorher);  // typed, not yet taken
    EXPECT_EQ(c.Nehmen("76.85"), "");
    EXPECT_FLOAT_EQ(c.EnteredT(), 350.0f);
    c.optTUnit_Click(0);
    EXPECT_EQ(Text("txtpT"), "350");  // re-expressed, not reinterpreted as 76.85 K
    EXPECT_FLOAT_EQ(c.EnteredT(), 350.0f);
    c.optTUnit_Click(1);
    EXPECT_EQ(Text("txtpT"), "76.85");
    EXPECT_EQ(Text("lblTheta"), "\u03D1");

    s.opt.iFuEinheit = 2;
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    EXPECT_NEAR(s.diag.dSystemT, 350, 1e-4);
    EXPECT_FLOAT_EQ(s.model.fTParEinheit, 350.0f);
    EXPECT_NEAR(s.diag.fEnergieFaktor, 1 / (8.314462618 * 350), 1e-9);
    EXPECT_EQ(s.diag.bDrawCurveNow, kTrue);
    EXPECT_TRUE(msg.boxes.empty());
}

TEST_F(TpxInputTest, ValuesOutsideTheirRangeKeepTheDialogOpen) {
    struct Fall {
        int16_t typ, iso;
        const char* text;
    } faelle[] = {{4, 2, ""}, {4, 2, "abc"}, {4, 2, "-5"}, {1, 1, "0.5"}, {41, 3, "1.5"}, {41, 3, "-0.1"}};
    for (const Fall& f : faelle) {
        s.diag.dSystemP = 50;
        s.diag.fSystemX2 = 0.3f;
        Oeffnen(f.typ, f.iso, f.text);
        EXPECT_EQ(fehler.rfind(c.Box().name, 0), 0u) << fehler;  // refused by the box's name
        EXPECT_TRUE(c.InputInvalid()) << f.text;
        EXPECT_FALSE(c.cmdOKAndDraw_Click()) << f.text;
        EXPECT_EQ(Text("pro"), "input outside valid range");
        EXPECT_EQ(c.Anzeige().foreColor.at("pro"), kFarbeDunkelrot);
        EXPECT_TRUE(c.Anzeige().bold.at("pro"));
        EXPECT_EQ(s.diag.dSystemP, 50) << f.text;  // nothing written
        EXPECT_EQ(s.diag.fSystemX2, 0.3f) << f.text;
    }
    EXPECT_TRUE(msg.boxes.empty());
    // A corrected value is taken.
    EXPECT_EQ(c.Nehmen("0.25"), "");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    EXPECT_EQ(s.diag.fSystemX2, 0.25f);
    EXPECT_EQ(c.Anzeige().foreColor.at("pro"), kFarbeSchwarz);
}

TEST_F(TpxInputTest, TemperatureAboveBothCriticalPointsIsRefusedThenEscCancels) {
    s.dist.bThieleMcCabe = kTrue;
    s.diag.dSystemT = 350;
    s.opt.iFuEinheit = 2;
    s.diag.fEnergieFaktor = 0.25f;
    Oeffnen(1, 1, "700");
    EXPECT_FALSE(c.cmdOKAndDraw_Click());
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(msg.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(
        msg.boxes[0].text,
        "the critical temperatures of both components are exceeded\r\nTcr(1)/K =514, Tcr(2)/K =647.096");
    EXPECT_EQ(s.diag.bTpxInputCancel, kTrue);
    EXPECT_NEAR(s.diag.dSystemT, 700, 1e-9);  // written before the check
    Abbrechen();
    EXPECT_EQ(s.diag.bTpxInputCancel, kTrue);
    // The mode is the command's, which ends it when it hears the answer.
    EXPECT_EQ(s.dist.bThieleMcCabe, kTrue);
    // Cancel leaves the condition as the dialog found it: the next drawing is not at the refused 700 K.
    EXPECT_EQ(s.diag.dSystemT, 350);
    EXPECT_EQ(s.diag.fEnergieFaktor, 0.25f);
}

TEST_F(TpxInputTest, CancelAfterARefusedPressureKeepsThePressure) {
    s.diag.dSystemP = 80;
    Oeffnen(4, 2, "30000");  // above both critical pressures
    EXPECT_FALSE(c.cmdOKAndDraw_Click());
    Abbrechen();
    EXPECT_EQ(s.diag.dSystemP, 80);
}

TEST_F(TpxInputTest, CriticalTemperatureMessagesFollowTheTypeCode) {
    const std::string m1 = "the critical temperature of ethanol is exceeded (T(cr) = 514 K).\r\n";
    const std::string rat = "\r\n\r\nIn this situation you better should use the fugacity-coeff. concept.";
    struct Fall {
        int16_t typ;
        const char* T;
        int art;  // 0 no message, 1 the warning, 2 the warning with the p(cr) advice
    } faelle[] = {
        // One component supercritical: the equation still gives a value; p-x adds the p(cr) advice.
        {1, "550", 2},
        {4, "550", 1},
        // Codes 8 to 10 never get the two-component refusal, only the single-component note.
        {9, "700", 1},
        // From 11 up nothing is judged.
        {15, "700", 0},
    };
    for (const Fall& f : faelle) {
        msg.boxes.clear();
        Oeffnen(f.typ, 1, f.T);
        EXPECT_TRUE(c.cmdOKAndDraw_Click()) << f.typ;
        if (f.art == 0) {
            EXPECT_TRUE(msg.boxes.empty()) << f.typ;
            continue;
        }
        ASSERT_EQ(msg.boxes.size(), 1u) << f.typ;
        EXPECT_EQ(msg.boxes[0].title, "WARNING");
        const std::string advice =
            f.art == 2 ? "\r\nAdvice: Add marker p(cr) to have a better orientation" : "";
        EXPECT_EQ(msg.boxes[0].text,
                  m1 + "Note: The vapor pressure equation is used for T > T(cr)!" + advice + rat)
            << f.typ;
    }
}

TEST_F(TpxInputTest, WagnerAboveItsCriticalPointIsRefusedWithItsHint) {
    s.mix.aP0Code[1] = "WAG";
    s.mix.aP0ParWAG[1].Tcrit = 514;
    s.mix.aP0ParWAG[1].pcrit = 6137;
    Oeffnen(1, 1, "550");
    EXPECT_FALSE(c.cmdOKAndDraw_Click());
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(msg.boxes[0].text,
              "the critical temperature of ethanol is exceeded (T(cr) = 514 K).\r\n"
              "The vapor pressure equation selected is not useable for the given temperature.\r\n"
              "(Do not use WAGNER's equation here)\r\n\r\n"
              "In this situation you better should use the fugacizy-coeff. concept.");
    EXPECT_EQ(s.diag.bTpxInputCancel, kTrue);

    // The fugacity-coefficient concept only notes it and goes on.
    msg.boxes.clear();
    s.model.bPhiPhiKonzept = kTrue;
    Oeffnen(1, 1, "550");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Note");
    EXPECT_EQ(s.diag.bTpxInputCancel, kFalse);
}

TEST_F(TpxInputTest, PressureChecks) {
    Oeffnen(1, 2, "30000");
    EXPECT_FALSE(c.cmdOKAndDraw_Click());
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(
        msg.boxes[0].text,
        "The critical pressures of both components are exceeded. \r\npcr(1)/kPa =6137, pcr(2)/kPa =22064");
    EXPECT_EQ(s.diag.dSystemP, 30000);

    msg.boxes.clear();
    Oeffnen(4, 2, "8000");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "WARNING");
    EXPECT_EQ(msg.boxes[0].text,
              "The critical pressure of ethanol is exceeded (p(cr) = 6137 kPa).\r\n"
              "Note: The vapor pressure equation is used for T > T(cr)!\r\n"
              "Advice: Add marker T(cr) to have a better orientation\r\n\r\n"
              "In this situation you better should use the fugacity-coeff. concept (=> \"Models\").");
    EXPECT_EQ(s.diag.dSystemP, 8000);
    EXPECT_EQ(s.diag.bDrawCurveNow, kTrue);

    msg.boxes.clear();
    Oeffnen(4, 2, "101.325");
    EXPECT_TRUE(c.cmdOK_Click());  // "Go to the diagram": no drawing yet
    EXPECT_TRUE(msg.boxes.empty());
    EXPECT_EQ(s.diag.bDrawCurveNow, kFalse);
}

TEST_F(TpxInputTest, PlaceholdersBecomeTheRealTypeCodes) {
    struct Fall {
        int16_t platzhalter;
        int optIso;
        Flag lnFi;
        int16_t typ, iso;
        const char* caption;
    } faelle[] = {
        {100, 0, kFalse, 10, 1, "Relative volatility"},
        {100, 1, kFalse, 11, 2, "Relative volatility"},
        {500, 0, kFalse, 5, 1, "K-factors"},
        {500, 1, kFalse, 51, 2, "K-factors"},
        {800, 0, kFalse, 8, 1, "Activity coefficients"},
        {800, 0, kTrue, 81, 1, "Activity coefficients"},
        {800, 1, kFalse, 82, 2, "Activity coefficients"},
        {800, 1, kTrue, 83, 2, "Activity coefficients"},
        {801, 0, kFalse, 84, 1, "Activities"},
        {801, 1, kTrue, 85, 2, "Activities"},
    };
    for (const Fall& f : faelle) {
        s.diag.dSystemT = 350;
        s.diag.dSystemP = 100;
        s.diag.bLnFi = kFalse;
        Oeffnen(f.platzhalter, 1);
        EXPECT_EQ(c.Anzeige().caption, f.caption);
        EXPECT_TRUE(c.Anzeige().enabled.at("OptIso_1"));
        EXPECT_EQ(c.Anzeige().IsVisible("fraLog"), f.platzhalter == 800);
        c.OptIso_Click(f.optIso);
        c.OptLog_Click(f.lnFi != kFalse ? 1 : 0);
        EXPECT_TRUE(c.cmdOKAndDraw_Click()) << f.platzhalter;
        EXPECT_EQ(s.diag.iDiagrammTyp, f.typ) << f.platzhalter << " " << f.optIso;
        EXPECT_EQ(s.diag.iIsoModus, f.iso);
        EXPECT_EQ(s.diag.sAchsenKlasse, "fx");
    }
    EXPECT_TRUE(msg.boxes.empty());
}

TEST_F(TpxInputTest, AChoiceChangedAfterARefusalStillReachesTheTypeCode) {
    // K-factors at 700 K: isothermal code 5 is below 8, so both critical temperatures refuse it.
    s.diag.dSystemP = 100;
    Oeffnen(500, 1, "700");
    EXPECT_FALSE(c.cmdOKAndDraw_Click());
    EXPECT_EQ(s.diag.iDiagrammTyp, 5);
    c.OptIso_Click(1);
    EXPECT_EQ(Text("txtpT"), "100");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    EXPECT_EQ(s.diag.iDiagrammTyp, 51);
    EXPECT_EQ(s.diag.iIsoModus, 2);
}

TEST_F(TpxInputTest, RealCurveBoxFollowsTheModel) {
    s.diag.bRealKurve = kTrue;
    s.diag.bMixGapTyp = kFalse;
    Oeffnen(1, 1);
    EXPECT_FALSE(c.Anzeige().enabled.at("chkRealKurve"));
    EXPECT_EQ(s.diag.bRealKurve, kTrue);  // kept

    s.diag.bMixGapTyp = kTrue;
    s.diag.bRealKurve = kFalse;
    Oeffnen(1, 1);  // NRTL
    EXPECT_TRUE(c.Anzeige().checked.at("chkRealKurve"));
    EXPECT_TRUE(c.Anzeige().enabled.at("chkRealKurve"));
    EXPECT_EQ(s.diag.bRealKurve, kTrue);
    c.chkRealKurve_Click(false);
    EXPECT_EQ(s.diag.bRealKurve, kFalse);

    s.model.iGEModell = 1;  // Wilson cannot demix
    Oeffnen(1, 1);
    EXPECT_FALSE(c.Anzeige().checked.at("chkRealKurve"));
    EXPECT_FALSE(c.Anzeige().enabled.at("chkRealKurve"));
    EXPECT_EQ(s.diag.bRealKurve, kFalse);
}

TEST_F(TpxInputTest, McCabeThieleModeAsksForTheTopPressure) {
    s.dist.bThieleMcCabe = kTrue;
    Oeffnen(6, 2);
    EXPECT_EQ(Text("pro"), "  Pressure on top of the column:");
    EXPECT_EQ(Text("cmdOKAndDraw"), "Continue >");
    EXPECT_FALSE(c.Anzeige().IsVisible("cmdOK"));
    // Ethanol + water does not demix between its boiling points.
    EXPECT_EQ(c.Nehmen("101.325"), "");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());
    EXPECT_EQ(s.dist.bThieleMcCabe, kTrue);
    EXPECT_EQ(s.diag.bTpxInputCancel, kFalse);
}

TEST_F(TpxInputTest, McCabeThieleRefusesAMixtureThatDemixesAndEndsTheMode) {
    // Symmetric NRTL with tau = 1500 K / T, about 4 near the boiling points, far inside the gap.
    test::SetzePaar(s, 2, 1, 2, 1500, 1500, 0.2);
    s.dist.bThieleMcCabe = kTrue;
    Oeffnen(6, 2, "101.325");
    EXPECT_TRUE(c.cmdOKAndDraw_Click());  // the dialog closes
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(
        msg.boxes[0].text,
        "mixing gap!\r\n\r\nDistillation calculations are carried out\r\nfor homogeneous systems only.");
    EXPECT_EQ(s.diag.bTpxInputCancel, kTrue);
    EXPECT_EQ(s.dist.bThieleMcCabe, kFalse);
}

}  // namespace
}  // namespace mixtherm
