// The enthalpy-of-vaporization page of the single-point calculation on ethanol (1) / water (2): its
// variants, its log rows and the critical temperatures it stops at. Reference values:
// tools/reference/calc_results.py.
#include <gtest/gtest.h>

#include "app/calc/CalcOut.h"
#include "app/calc/RechenFixture.h"

namespace mixtherm {
namespace {

using test::HLVFixture;
using test::TempDir;

TEST_F(HLVFixture, IsobaricTotalVaporizationOfOneComponentFeed) {
    s.calc.iEnthalpieVariante = 1;
    // An isothermal diagram is open: its condition is not the calculation's, which the variant fixes.
    s.diag.iIsoModus = 1;
    Feed(2.0f, 0.0f, 3);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    // calc_results.py: ethanol boils at 351.35 K; dh = 32291 kJ/kmol.
    EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "32291");
    EXPECT_EQ(c.Anzeige().Text("txtHLVextensiv"), "64582");
    EXPECT_EQ(c.Anzeige().Text("Label19"), "total vaporization");
    EXPECT_EQ(c.Anzeige().Text("cmbHLV"), "molar mol. enthalpies of vaporization at p");
    ASSERT_EQ(c.Anzeige().items.at("cmbHLV").size(), 2u);
    EXPECT_EQ(c.Anzeige().items.at("cmbHLV")[0], "(1)  32291  kJ / kmol");
    const std::vector<float> row = s.calc.aProtZeile;
    ASSERT_EQ(row.size(), 10u);  // 3n + 3 values
    EXPECT_EQ(row[2], 32291.0f);
    EXPECT_EQ(row[3], 64582.0f);
    EXPECT_NEAR(row[6], 351.348701, 1e-3);  // T0(1) as computed
    EXPECT_EQ(row[8], 32291.0f);

    std::string zwischenablage;
    c.optEinheit_Click(1, zwischenablage);
    EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "700");
    EXPECT_EQ(c.Anzeige().Text("Label22"), "kJ/kg");
    EXPECT_EQ(c.Anzeige().Text("cmbHLV"), "specific pure-subst. enthalpies of vapor. at p");
    c.optEinheit_Click(0, zwischenablage);
    EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "32291");
    EXPECT_EQ(c.Anzeige().Text("txtHLVextensiv"), "64582");
    EXPECT_EQ(s.calc.aProtZeile, row);
}

// The log rows hold what was computed, at the single precision of the log, not the whole kJ/kmol shown
// nor temperatures rounded to 0.1 K; the enthalpy of the mixture in the unit shown. Feed 0.3 / 0.7 kmol
// at 101.325 kPa, calc_results.py.
TEST_F(HLVFixture, TheLogRowsHoldTheComputedValuesNotTheShownOnes) {
    s.calc.iEnthalpieVariante = 1;
    Feed(0.3f, 0.7f, 3);
    const auto& row = s.calc.aProtZeile;
    {
        const auto seite = Aktiviert();
        CalcOutController& c = *seite;
        EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "34934");
        EXPECT_EQ(c.Anzeige().Text("txtHLVextensiv"), "34934");
        ASSERT_EQ(row.size(), 10u);
        EXPECT_FLOAT_EQ(row[2], 34934.2f);
        EXPECT_FLOAT_EQ(row[3], 34934.2f);
        EXPECT_NEAR(row[6], 351.348701, 1e-3);  // T0(1)
        EXPECT_NEAR(row[7], 373.14774, 1e-3);   // T0(2)
        std::string zwischenablage;
        c.optEinheit_Click(1, zwischenablage);
        EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "1321");
        EXPECT_NEAR(row[2], 1321.71811, 1e-2);  // what "Record results" now takes is what is shown
        EXPECT_FLOAT_EQ(row[3], 34934.2f);
    }
    // The page closed, and opened again for the equilibrium vaporization.
    s.calc.iEnthalpieVariante = 0;
    s.calc.iHLVEinheit = 0;
    EXPECT_EQ(Aktiviert()->Anzeige().Text("txtHLVmolar"), "33842");
    ASSERT_EQ(row.size(), 13u);
    EXPECT_NEAR(row[3], 33842.0844, 5e-2);
    EXPECT_NEAR(row[4], 354.380889, 1e-3);             // T(LV)
    EXPECT_NEAR(row[4 + 2 * 2 + 2], 373.14774, 1e-3);  // T0(2)
}

// A log holds its enthalpies in the unit its headings name: rows recorded in one unit are written under
// its headings before the unit changes; the next row, in the new unit, starts the next file.
TEST_F(HLVFixture, RowsOfOneUnitAreWrittenBeforeTheUnitChanges) {
    const TempDir ordner;
    s.app.sAppPfad = ordner.str();
    s.calc.sProtDatei = "24031501.CSV";
    s.calc.iEnthalpieVariante = 1;
    Feed(0.3f, 0.7f, 3);
    const auto seite = Aktiviert();
    CalcOutController& c = *seite;
    const std::string datei = s.calc.sProtDatei;
    c.cmdProtokoll_Click();
    ASSERT_EQ(s.calc.nProtZeilen, 1);
    std::string zwischenablage;
    EXPECT_TRUE(c.optEinheit_Click(1, zwischenablage));
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_NE(zwischenablage.find("delta(LV)h(molar)"), std::string::npos) << zwischenablage;
    EXPECT_NE(zwischenablage.find("34934.2"), std::string::npos) << zwischenablage;
    EXPECT_NE(s.calc.sProtDatei, datei);
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    EXPECT_NEAR(s.dist.aProtMatrix(2, 1), 1321.71811, 1e-2);
}

TEST_F(HLVFixture, IsothermalAboveOneCriticalTemperatureGoesOnWithZero) {
    s.calc.iEnthalpieVariante = 2;
    s.mix.aDeltaHvPar[2].Tcr = 340;
    s.calc.dCalcT = 345;
    Feed(1.0f, 1.0f, 3);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "for component 2 is T > Tcr(2).\r\n");
    EXPECT_EQ(s.res.aDeltaHv[2], 0.0f);
    const double dh1 = std::round(50000 * std::pow(1 - 345.0 / 514.0, 0.38));
    EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), std::to_string(static_cast<long>(std::floor(dh1 * 0.5))));
}

TEST_F(HLVFixture, BoilingAboveTheCriticalTemperatureStops) {
    s.calc.iEnthalpieVariante = 0;
    s.mix.aDeltaHvPar[1].Tcr = 340;
    Feed(1.0f, 1.0f, 3);
    CalcOutController c(s);
    c.Form_Load();
    c.Form_Activate();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text,
              "for component 1 the boiling temperature is T > T(cr)1)\r\nChoose a smaller pressure.");
    EXPECT_EQ(c.Anzeige().Text("txtHLVmolar"), "");
    EXPECT_TRUE(s.calc.aProtZeile.empty());  // nothing for "Record results" to take
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));
}

}  // namespace
}  // namespace mixtherm
