// The single-point calculator's handlers on an ethanol (1) / water (2) NRTL binary: the ordinates and
// their validity marks, the tie line and the mixing gap, mass fractions, and the partial molar
// quantities read off the tangent of the GE diagram. References: the bubble-point solver and
// R T ln gamma_i of the activity-coefficient model at the same state.
#include "app/diagram/GraphCalcController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/diagram/ChartModel.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Siedepunkt.h"
#include "support/Fakes.h"
#include "support/RaoultMix.h"

namespace mixtherm {
namespace {

using test::X;

class RecordingGraphCalcView : public GraphCalcView {
  public:
    void SetText(const std::string& c, const std::string& t) override { text[c] = t; }
    void SetVisible(const std::string& c, bool on) override { visible[c] = on; }
    void SetEnabled(const std::string& c, bool on) override { enabled[c] = on; }
    void SetBackColor(const std::string& c, int32_t rgb) override { color[c] = rgb; }
    std::map<std::string, std::string> text;
    std::map<std::string, bool> visible, enabled;
    std::map<std::string, int32_t> color;
};

constexpr int32_t kRot = Rgb(255, 0, 0), kPfirsich = Rgb(255, 224, 192);

class GraphCalc : public ::testing::Test {
  protected:
    void SetUp() override {
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        s.lage.bDampfdruckOK = kTrue;
        DiagramData& d = s.diag;
        d.iDiagKomp1 = 1;
        d.iDiagKomp2 = 2;
        d.iIsoModus = 1;
        d.dSystemT = 350;
        d.dSystemP = 101.325;
        d.fSystemX2 = 0.4f;
        d.fEnergieFaktor = 1;
        link.press = [this] { ++presses; };
        ctl.Form_Load();
    }
    void Typ(int typ) {
        s.diag.iDiagrammTyp = static_cast<int16_t>(typ);
        ctl.Form_Activate(link.wantTangent);
    }
    void Rechne(const std::string& eingabe) {
        ctl.txtX_Change(eingabe);
        ctl.cmdGraphCalcExec_Click(Val(eingabe), link);
    }
    // An event of another window, as the platform reports it to the watch over the state.
    template <class F>
    void Ereignis(F tun) {
        s.wache().Beginn(0);
        tun();
        s.wache().Ende();
    }
    void Gap(double x1, double x2, double xv) {
        s.diag.bRealKurve = s.diag.bMixGap = s.diag.bMixGapTyp = kTrue;
        s.diag.dMixGapX1 = x1, s.diag.dMixGapX2 = x2;
        s.diag.dMixGapY1 = s.diag.dMixGapY2 = 77.7;
        s.diag.dMixGapXV = xv;
    }
    // The bubble pressure of the liquid x2; k gets the K factors.
    double BubblePressure(double x2, std::vector<double>& k) {
        double vL = 0, vV = 0;
        int16_t err = 0;
        k.assign(3, 0.0);
        const double p =
            CalcBubblePointPressure(s, s.diag.dSystemT, X({1 - x2, x2}), 0, X({0, 0}), k, vL, vV, err);
        EXPECT_EQ(err, 0);
        return p;
    }
    double BubblePressure(double x2) {
        std::vector<double> k;
        return BubblePressure(x2, k);
    }
    std::vector<double> RTlnGamma(double T, double x2) {
        std::vector<double> x = X({1 - x2, x2}), g(3, 0.0);
        int16_t err = 0;
        CalcActivityCoefficients(s, T, x, g, err);
        EXPECT_EQ(err, 0);
        return {0, kR * T * std::log(g[1]), kR * T * std::log(g[2])};
    }

    test::FakeProgram prog;
    ProgramState& s = prog.s;
    RecordingGraphCalcView v;
    GraphCalcController ctl{s, v};
    TangentLink link{false, {}};
    int presses = 0;
};

TEST_F(GraphCalc, LoadAndLayoutFollowTheDiagramType) {
    EXPECT_EQ(v.text["txtX"], "0");
    EXPECT_EQ(v.text["lblResult_5"], "");
    EXPECT_FALSE(v.visible["Line5"]);
    EXPECT_FALSE(v.visible["lblResult_1"]);
    EXPECT_EQ(v.text["Label7"], "calculation of L-L tie lines\r\n temperature given in K");

    Typ(1);
    EXPECT_EQ(v.text["lblXEingabe"], " x(2) =");
    EXPECT_EQ(v.text["lbl1_1"], "xL1(2)     Tie line ");
    EXPECT_TRUE(v.visible["lblResult_2"]);
    EXPECT_FALSE(v.visible["lblResult_6"]);
    EXPECT_FALSE(v.visible["chkTangente"]);
    EXPECT_FALSE(v.visible["Label7"]);

    s.opt.dTAnzeigeOffset = 273.15;
    s.opt.iKonzEinheit = 1;
    Typ(7);
    EXPECT_EQ(v.text["lblXEingabe"],
              " t/\xC2\xB0"
              "C =");
    EXPECT_FALSE(v.visible["lblResult_2"]);
    Typ(41);
    EXPECT_TRUE(v.visible["Label7"]);
    EXPECT_TRUE(v.visible["lblResult_6"]);
    EXPECT_FALSE(v.visible["lblResult_0"]);
    EXPECT_FALSE(v.visible["lbl1_0"]);
    s.diag.iDiagKomp1 = 2, s.diag.iDiagKomp2 = 1;
    Typ(110);
    EXPECT_EQ(v.text["lblXEingabe"], "ksi(1) =");
    EXPECT_EQ(v.text["Label1_0"], "z(2) =");
    EXPECT_EQ(v.text["lbl1_0"], "ksiV(1)");
    EXPECT_TRUE(v.visible["chkTangente"]);
    EXPECT_FALSE(v.visible["lblResult_3"]);
    ctl.chkTangente_Click(true);
    EXPECT_TRUE(v.visible["lblResult_3"]);
    EXPECT_TRUE(v.visible["Line5"]);
}

TEST_F(GraphCalc, PxPointShowsTheBubblePressureAndTheTieLine) {
    Typ(1);
    Rechne("0.3");
    std::vector<double> k;
    const double p = BubblePressure(0.3, k);
    EXPECT_NEAR(Val(v.text["lblResult_0"]), p, p * 1e-6);
    EXPECT_EQ(v.text["lblResult_0"][0], ' ');
    EXPECT_EQ(v.color["lblResult_0"], kPfirsich);
    EXPECT_EQ(v.text["lblResult_5"], "0.30000");
    // The vapour of the tie line, y2 = K2 x2: poorer in water, the less volatile component.
    const double y2 = Val(v.text["lblResult_2"]);
    EXPECT_GT(y2, 0);
    EXPECT_LT(y2, 0.3);
    EXPECT_NEAR(y2, 0.3 * k[2], 1e-6);
    EXPECT_TRUE(v.visible["lblResult_1"]);  // the dew pressure of y = x is the second ordinate
    EXPECT_TRUE(prog.msg.boxes.empty());
}

// A marked ordinate has no tie line beside it: neither the vapour of a valid point computed before nor
// the entry itself as its liquid.
TEST_F(GraphCalc, InvalidEntriesAreMarkedWithNoCompositionBeside) {
    Typ(4);
    for (const char* e : {"1.2", "-0.1"}) {
        Rechne("0.3");
        EXPECT_EQ(v.text["lblResult_5"], "0.30000");
        Rechne(e);
        EXPECT_EQ(v.text["lblResult_0"], "  !  ") << e;
        EXPECT_EQ(v.color["lblResult_0"], kRot);
        EXPECT_EQ(v.text["lblResult_1"], "  !  ");
        EXPECT_EQ(v.color["lblResult_1"], kRot);
        EXPECT_EQ(v.text["lblResult_2"], "") << e;
        EXPECT_EQ(v.text["lblResult_5"], "") << e;
    }
    // An abscissa of 0: pure component 1 at its boiling point.
    Rechne("0");
    EXPECT_EQ(v.color["lblResult_0"], kPfirsich);
    EXPECT_EQ(v.text["lblResult_5"], "0.00000");

    // No mixing gap at 350 K: the binodal boxes stay empty beside the refusal.
    Typ(41);
    Rechne("350");
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].text, "at this temperature no mixing gap was calculated");
    EXPECT_EQ(v.text["lblResult_5"], "");
    EXPECT_EQ(v.text["lblResult_6"], "");
}

// What the boxes show belongs to the diagram and the entry in force: a change of the diagram's
// condition in another window, or another abscissa typed, empties them; a change the evaluation does
// not read, or the same abscissa typed again, does not.
TEST_F(GraphCalc, TheBoxesAreEmptiedWhenWhatThePointWasComputedFromChanges) {
    Typ(1);
    const auto gezeigt = [this] { return v.text["lblResult_0"] + "|" + v.text["lblResult_2"]; };
    Ereignis([&] { Rechne("0.3"); });
    const std::string punkt = gezeigt();
    ASSERT_NE(punkt, "|");
    Ereignis([&] { s.diag.sZusatzzeile = "footer"; });
    EXPECT_EQ(gezeigt(), punkt);
    Ereignis([&] { ctl.txtX_Change("0.3"); });
    EXPECT_EQ(gezeigt(), punkt);
    Ereignis([&] { s.diag.dSystemT = 340; });
    EXPECT_EQ(gezeigt(), "|");
    Ereignis([&] { Rechne("0.3"); });
    EXPECT_NE(gezeigt(), punkt);
    EXPECT_NE(gezeigt(), "|");
    Ereignis([&] { ctl.txtX_Change("0.35"); });
    EXPECT_EQ(gezeigt(), "|");
}

TEST_F(GraphCalc, InsideAndOutsideAMixingGap) {
    Typ(1);
    Gap(0.2, 0.6, 0.45);
    Rechne("0.3");
    EXPECT_EQ(v.text["lblResult_5"], "0.20000");
    EXPECT_EQ(v.text["lblResult_6"], "0.60000");
    EXPECT_EQ(v.text["lblResult_2"], "0.45000");
    EXPECT_TRUE(v.enabled["lblResult_6"]);
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].title, "Mixing gap");
    EXPECT_EQ(prog.msg.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(prog.msg.boxes[0].text,
              "Your input concentration is inside a mixing gap!\r\n"
              "There are two coexisting liquids and a vapor phase x2(V) =  .45.\r\n\r\n"
              "You can mark/calulate the 3-phase point and the mixing gap\r\n"
              "(via graph menu \"Insert\")");
    EXPECT_NEAR(Val(v.text["lblResult_0"]), 77.7, 1e-4);

    Rechne("0.7");
    EXPECT_EQ(v.text["lblResult_5"], "0.70000");
    EXPECT_EQ(v.text["lblResult_6"], "");
    EXPECT_FALSE(v.enabled["lblResult_6"]);
    EXPECT_NEAR(Val(v.text["lblResult_0"]), BubblePressure(0.7), 1e-3);
    EXPECT_EQ(prog.msg.boxes.size(), 1u);
}

// With mass fractions the gap is judged on the mole fraction of the entry, and every composition is
// shown as a mass fraction: M1 = 46.068, M2 = 18.015.
TEST_F(GraphCalc, MassFractionsAreConvertedBothWays) {
    s.mix.aMolMasse[1] = 46.068f, s.mix.aMolMasse[2] = 18.015f;
    s.opt.iKonzEinheit = 1;
    Typ(1);
    Gap(0.2, 0.6, 0.45);
    const double m1 = s.mix.aMolMasse[1], m2 = s.mix.aMolMasse[2];  // as stored, in single precision
    auto ksi = [&](double x) { return x * m2 / (x * m2 + (1 - x) * m1); };
    Rechne("0.2");  // mole fraction 0.39: inside
    EXPECT_EQ(v.text["lblResult_5"], FormatMask(ksi(0.2), "0.00000####"));
    EXPECT_EQ(v.text["lblResult_6"], FormatMask(ksi(0.6), "0.00000####"));
    EXPECT_EQ(v.text["lblResult_2"], FormatMask(ksi(0.45), "0.00000####"));
    EXPECT_EQ(prog.msg.boxes.size(), 1u);

    Rechne("0.05");  // mole fraction 0.119: outside, the bubble point of that liquid
    EXPECT_EQ(v.text["lblResult_5"], "0.05000");
    EXPECT_NEAR(Val(v.text["lblResult_0"]), BubblePressure(0.05 / (0.05 + (m2 / m1) * 0.95)), 1e-3);
    EXPECT_EQ(prog.msg.boxes.size(), 1u);
}

TEST_F(GraphCalc, GibbsExcessTangentGivesRTlnGamma) {
    link.wantTangent = true;
    Typ(110);
    ctl.chkTangente_Click(true);
    for (double x2 : {0.25, 0.6}) {
        presses = 0;
        Rechne(StrDouble(x2));
        const std::vector<double> mu = RTlnGamma(350, x2);
        EXPECT_EQ(presses, 1);
        EXPECT_NEAR(Val(v.text["lblResult_3"]), mu[1], 1e-3 * std::fabs(mu[1]) + 1e-3);
        EXPECT_NEAR(Val(v.text["lblResult_4"]), mu[2], 1e-3 * std::fabs(mu[2]) + 1e-3);
        EXPECT_EQ(v.color["lblResult_3"], kPfirsich);
    }
    // Outside 0..1 no tangent is drawn and the earlier intercepts give way to the marks.
    presses = 0;
    Rechne("1.5");
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(v.text["lblResult_3"], "  !  ");
    EXPECT_EQ(v.text["lblResult_4"], "  !  ");
}

TEST_F(GraphCalc, MixingGibbsTangentAtThePureEndsIsInfinite) {
    link.wantTangent = true;
    Typ(120);
    Rechne("0");
    EXPECT_EQ(v.text["lblResult_3"], " 0");
    EXPECT_EQ(v.text["lblResult_4"], "- infinite");
    Rechne("1");
    EXPECT_EQ(v.text["lblResult_3"], "- infinite");
    EXPECT_EQ(v.text["lblResult_4"], " 0");
}

TEST_F(GraphCalc, TemperatureEntryIsPassedUnconverted) {
    s.opt.iKonzEinheit = 1;
    s.mix.aMolMasse[1] = 46.068f, s.mix.aMolMasse[2] = 18.015f;
    s.opt.dTAnzeigeOffset = 273.15;
    Typ(7);
    Rechne("60");
    EXPECT_EQ(v.color["lblResult_0"], kPfirsich);
    const std::string bei60 = v.text["lblResult_0"];
    s.opt.iKonzEinheit = 0;
    Rechne("60");
    EXPECT_EQ(v.text["lblResult_0"], bei60);
}

TEST_F(GraphCalc, ClosingStoresThePlaceAndTheFugacityWarning) {
    ctl.Form_QueryUnload(1234.6, 99.4);
    EXPECT_EQ(s.win.iGraphCalcTop, 1235);
    EXPECT_EQ(s.win.iGraphCalcLeft, 99);
    GraphCalcPhiPhiWarnung(s);
    EXPECT_TRUE(prog.msg.boxes.empty());
    s.model.bPhiPhiKonzept = kTrue;
    GraphCalcPhiPhiWarnung(s);
    ASSERT_EQ(prog.msg.boxes.size(), 1u);
    EXPECT_EQ(prog.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(prog.msg.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prog.msg.boxes[0].text.substr(0, 28), "Single point calculatios and");
    EXPECT_EQ(prog.msg.boxes[0].text.substr(prog.msg.boxes[0].text.size() - 2), "\r\n");
}

}  // namespace
}  // namespace mixtherm
