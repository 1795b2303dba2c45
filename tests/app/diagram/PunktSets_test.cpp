// Point sets of the diagram window on a chart model: external point sets and curves, measured points
// converted per diagram type with the model-free activity coefficients, and their deletion.
#include "app/diagram/PunktSets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/curves/KurvenFixture.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm {
namespace {

class PunktSets : public ::testing::Test {
  protected:
    PunktSets() {
        s.diag.iFarbVorwahl = Rgb(10, 20, 30);
        SlotsFreigeben(s.diag);
    }
    Graph2DKontext K() { return {s, chart, view}; }
    void Extern(std::initializer_list<std::pair<float, float>> punkte, int16_t quelle = 1) {
        std::vector<KurvenPunktRec>& e = s.exp.aExternPunkte;
        e.assign(1, KurvenPunktRec{});
        for (auto [x, y] : punkte) e.push_back({y, x, 0, 0});
        e[0].X = static_cast<float>(e.size() - 1);
        s.exp.iExternQuelle = quelle;
    }
    // Measured points T/K, p/kPa, x2(L), x2(V).
    void Messung(std::initializer_list<ExpPunktRec> punkte, int16_t art) {
        s.exp.aExpPunkte.assign(1, ExpPunktRec{});
        s.exp.aExpPunkte.insert(s.exp.aExpPunkte.end(), punkte);
        s.exp.nExpPunkte = static_cast<int16_t>(punkte.size());
        s.exp.iExpDatenTyp = art;
    }
    std::string Meldung() const { return b.prog.msg.boxes.empty() ? "" : b.prog.msg.boxes.back().text; }

    test::KurvenBinaer b;
    ProgramState& s = b.prog.s;
    ChartModel chart;
    test::AnsichtAttrappe view;
};

TEST_F(PunktSets, ExternalSetsTakeTheLowestFreeSlotAndTheThirteenthIsRefused) {
    Graph2DKontext k = K();
    for (int n = 1; n <= 12; ++n) {
        Extern({{0.1f * static_cast<float>(n), 5}});
        ASSERT_EQ(cmdExternPoints_Click(k), n);
    }
    EXPECT_EQ(chart.SeriesLabel(2, 3), "P.3   from XY editor ");
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    Extern({{0.9f, 9}});
    EXPECT_EQ(cmdExternPoints_Click(k), 0);
    EXPECT_EQ(
        Meldung(),
        "A maximum of 12 sets of experimental points can be loaded.\r\nIf necessary, delete the existing "
        "measuring points.");
    EXPECT_EQ(s.diag.nPunktSets, 12);
    EXPECT_FLOAT_EQ(chart.Series(2, 12).x[0], 1.2f);

    // A freed slot is taken again; deleting the only point of a set removes the set.
    mnuSubDelPoints_Click(k, 4);
    EXPECT_EQ(s.diag.nPunktSets, 11);
    Extern({{0.5f, 1}});
    ASSERT_EQ(cmdExternPoints_Click(k), 4);
    b.prog.msg.answers = {MsgAnswer::Yes};
    DeleteSingleMeasuringPoint(k, 4, 1);
    EXPECT_EQ(chart.Series(2, 4).Count(), 0);
    EXPECT_EQ(s.diag.aPunktSetFrei[3], kTrue);
    EXPECT_EQ(s.diag.nPunktSets, 11);
    EXPECT_NE(Meldung().find("This set of measuring points contains 1 point."), std::string::npos);
}

// The point-set page shows a tab per set; the last set deleted closes the design dialog.
TEST_F(PunktSets, DeletingTheLastSetHidesItsTabAndClosesTheDesignDialog) {
    Graph2DKontext k = K();
    Extern({{0.2f, 5}});
    ASSERT_EQ(cmdExternPoints_Click(k), 1);
    EXPECT_TRUE(view.punktTabs[1]);
    mnuSubDelPoints_Click(k, 1);
    EXPECT_FALSE(view.punktTabs[1]);
    EXPECT_EQ(view.gestaltungZu, 1);
}

TEST_F(PunktSets, EditorPointsFollowTheTemperatureUnitOnlyOnATemperatureAxis) {
    s.opt.dTAnzeigeOffset = 273.15;
    s.diag.sAchsenKlasse = "Tx";
    Graph2DKontext k = K();
    Extern({{0.3f, 373.15f}}, 2);
    ASSERT_EQ(cmdExternPoints_Click(k), 1);
    EXPECT_NEAR(chart.Series(2, 1).y[0], 100, 1e-4);
    EXPECT_EQ(chart.SeriesLabel(2, 1), "P.1   from editor for exper. data");
    s.diag.sAchsenKlasse = "px";
    Extern({{0.3f, 80}}, 2);
    ASSERT_EQ(cmdExternPoints_Click(k), 2);
    EXPECT_FLOAT_EQ(chart.Series(2, 2).y[0], 80);
}

TEST_F(PunktSets, TheConsistencyTestBoxWritesAPointWhateverTheLocale) {
    EXPECT_EQ(KonsistenzText(0.01234f, -0.005f), " mean value delta(y) = 0.0123  \nBias = -0.0050  ");
    s.exp.bKonsistenzTest = kTrue;
    s.exp.fMittlAbw = 0.01234f;
    s.diag.fYMin = -0.05f;
    s.diag.fYMax = 0.05f;
    Graph2DKontext k = K();
    Extern({{0.5f, 0.002f}}, 0);
    cmdExternPoints_Click(k);
    EXPECT_TRUE(chart.Label(1).visible);
    EXPECT_NEAR(chart.Label(1).x, 0.2, 1e-6);
    EXPECT_NEAR(chart.Label(1).y, 0.045, 1e-6);
    EXPECT_EQ(chart.SeriesLabel(2, 1), "1");  // no source text
}

TEST_F(PunktSets, AnExternalCurveKeepsItsAuxiliaryValuesAndHidesItsLabel) {
    Graph2DKontext k = K();
    Extern({{0.1f, 1}, {0.2f, 2}, {0.3f, 3}});
    s.exp.aExternPunkte[2].Z = 351;
    cmdExternKurve_Click(k);
    EXPECT_EQ(s.diag.nKurven, 1);
    EXPECT_EQ(chart.Series(1, 1).Count(), 3);
    EXPECT_EQ(s.diag.aCurveStore(1, 2, 0), 351.0f);
    EXPECT_FALSE(chart.Label(1).visible);
    EXPECT_TRUE(view.kurvenTabs[1]);
    EXPECT_EQ(chart.SeriesLabel(1, 1), "C.1   from XY editor ");
}

TEST_F(PunktSets, ModelFreeActivityCoefficientsAgreeWithRaoultsLawByHand) {
    // Modified Raoult's law with an ideal-gas vapour and the Poynting factor of the liquid volume vL:
    // gamma1 = y1 p P1 / (p01 (1 - xL)), gamma2 = y2 p P2 / (xL p02), Pi = exp(-(p - p0i) vLi / (R T)),
    // with the fixture's p0 = exp(A + B/T) at 350 K.
    s.diag.iDiagrammTyp = 8;
    s.diag.dSystemT = 350;
    Messung({{kFalse, 350, 80, 0.4, 0.6}, {kTrue, 350, 90, 0.5, 0.5}, {kFalse, 360, 80, 0.4, 0.6}}, 1);
    Graph2DKontext k = K();
    mnuAddPunkte_Click(k);
    const double p01 = b.p01.P(350), p02 = b.p02.P(350), RT = 8.314462618 * 350;
    const double P1 = std::exp(-(80 - p01) * s.res.aVL[1] / RT),
                 P2 = std::exp(-(80 - p02) * s.res.aVL[2] / RT);
    ASSERT_GT(s.res.aVL[1], 0);
    const double g1 = 0.4 * 80 * P1 / (p01 * 0.6), g2 = 0.6 * 80 * P2 / (0.4 * p02);
    ASSERT_EQ(Meldung(), "");
    const ChartSeries& p = chart.Series(2, 1);
    ASSERT_EQ(p.Count(), 2);  // the inactive point and the one at 360 K are left out
    EXPECT_FLOAT_EQ(p.x[0], 0.4f);
    EXPECT_NEAR(p.y[0], g2, 1e-5 * g2);
    EXPECT_NEAR(p.y[1], g1, 1e-5 * g1);
    EXPECT_EQ(chart.SeriesLabel(2, 1), "P.1 \"Insert\" experimental data ");
    EXPECT_EQ(s.diag.nPunktSets, 1);

    // The Gibbs energies, each ending with the pure components.
    chart.Series(2, 2).x.clear();
    s.diag.iDiagrammTyp = 120;
    mnuAddPunkte_Click(k);
    const ChartSeries& g = chart.Series(2, 2);
    ASSERT_EQ(g.Count(), 3);
    const double ge = RT * (0.6 * std::log(g1) + 0.4 * std::log(g2));
    EXPECT_NEAR(g.y[0], ge + RT * (0.6 * std::log(0.6) + 0.4 * std::log(0.4)), 1e-6 * RT);
    EXPECT_EQ(g.x[2], 1.0);
    EXPECT_EQ(g.y[2], 0.0);
}

TEST_F(PunktSets, RefusalsLeaveTheSlotsAsTheyWere) {
    Graph2DKontext k = K();
    // Isothermal data in a T-x diagram.
    s.diag.iDiagrammTyp = 4;
    Messung({{kFalse, 350, 80, 0.4, 0.6}}, 1);
    mnuAddPunkte_Click(k);
    EXPECT_EQ(Meldung().substr(0, 47), "In principle, this diagram type is not suitable");
    // No vapour compositions for the model-free coefficients.
    s.diag.iDiagrammTyp = 8;
    s.exp.bOhneXV = kTrue;
    mnuAddPunkte_Click(k);
    EXPECT_EQ(Meldung().substr(0, 47), "For the model-free calculation of activity coef");
    // A p-x diagram 0.1 % away from the measured temperature.
    s.exp.bOhneXV = kFalse;
    s.diag.iDiagrammTyp = 1;
    s.diag.dSystemT = 350.4;
    mnuAddPunkte_Click(k);
    EXPECT_EQ(Meldung().substr(0, 38), "The loaded experimental points do not\r");
    EXPECT_EQ(s.diag.nPunktSets, 0);
    EXPECT_EQ(s.diag.aPunktSetFrei[0], kTrue);
    // At 350.3 K the point is used, liquid then vapour.
    s.diag.dSystemT = 350.3;
    mnuAddPunkte_Click(k);
    ASSERT_EQ(chart.Series(2, 1).Count(), 2);
    EXPECT_FLOAT_EQ(chart.Series(2, 1).x[1], 0.6f);
    EXPECT_FLOAT_EQ(chart.Series(2, 1).y[1], 80);
}

}  // namespace
}  // namespace mixtherm
