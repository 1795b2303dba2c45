// The units of the open diagram kept in step with the options: each curve converted at its own
// condition, and a diagram that cannot be converted asks before curves in other units join it.
#include "app/diagram/DiagrammEinheiten.h"

#include <gtest/gtest.h>

#include "app/diagram/Graph2DFixture.h"
#include "base/Zustandswache.h"
#include "support/Testgrundlagen.h"

namespace mixtherm::test {
namespace {

using test::kR;

class Einheiten : public Zeichnen {
  protected:
    // A curve of constant height y drawn at the temperature T into the next free slot.
    int Kurve(DiagrammEinheiten& e, double T, float y) {
        b.prog.s.diag.dSystemT = T;
        int16_t n = 0;
        e.Zeichnen([&] {
            Graph2DKontext k = K();
            int16_t fail = 0, aussen = 0;
            const std::vector<KurvenPunktRec> l = Liste(5, 0.1f, 0.1f, y);
            GetFreeCurveNumber(k, n, l, fail);
            DrawCurve(k, n, l, aussen);
        });
        return n;
    }
    // A change of the options as an event of the user makes it.
    template <typename F>
    void Ereignis(F aendere) {
        Zustandswache& w = b.prog.s.wache();
        w.Abgleich();
        w.Beginn(0);
        aendere(b.prog.s.opt);
        w.Ende();
    }
    double Y(int n) { return chart.Series(1, n).y.at(0); }
};

// Energies per R T: each curve by the temperature it was drawn at, not by the one in force.
TEST_F(Einheiten, EachCurveIsConvertedAtItsOwnTemperature) {
    ProgramState& s = b.prog.s;
    s.diag.iDiagrammTyp = 110;
    DiagrammEinheiten e(K());
    const int n1 = Kurve(e, 300, 1000), n2 = Kurve(e, 400, 1000);
    Ereignis([](auto& o) { o.iFuEinheit = 2; });
    EXPECT_NEAR(Y(n1), 1000 / (kR * 300), 1e-6);
    EXPECT_NEAR(Y(n2), 1000 / (kR * 400), 1e-6);
    EXPECT_EQ(e.Einheiten().fu, 2);
    EXPECT_EQ(chart.yAxis.title, "gE/(R T)");
    // Curves can be added without a question.
    EXPECT_TRUE(e.VorDemZeichnen());
    EXPECT_TRUE(b.prog.msg.boxes.empty());
}

// Mass fractions need the molar masses: without them nothing is converted, and the next drawing asks
// to begin the diagram anew.
TEST_F(Einheiten, ADiagramThatCannotBeConvertedAsksBeforeItIsAddedTo) {
    ProgramState& s = b.prog.s;
    s.mix.aMolMasse[1] = 0;
    s.mix.aMolMasse[2] = 18;
    s.diag.sXAchsenTitel = chart.xAxis.title = "mole fraction x(L), x(V)";
    DiagrammEinheiten e(K());
    const int n = Kurve(e, 350, 50);
    const ChartSeries vorher = chart.Series(1, n);
    Ereignis([](auto& o) { o.iKonzEinheit = 1; });
    EXPECT_EQ(chart.Series(1, n), vorher);
    EXPECT_EQ(chart.xAxis.title, "mole fraction x(L), x(V)");

    b.prog.msg.answers = {MsgAnswer::No};
    EXPECT_FALSE(e.VorDemZeichnen());
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_NE(b.prog.msg.boxes[0].text.find("does not mix units"), std::string::npos);
    EXPECT_EQ(s.diag.nKurven, 1);

    b.prog.msg.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(e.VorDemZeichnen());
    EXPECT_EQ(s.diag.nKurven, 0);
    EXPECT_EQ(chart.xAxis.title, "mass fraction ksi(L), ksi(V)");
    EXPECT_EQ(e.Einheiten().konz, 1);
}

// Temperatures shift: curves, the range, texts and the markers placed at coordinates.
TEST_F(Einheiten, TemperaturesShiftWithEverythingThatShowsThem) {
    ProgramState& s = b.prog.s;
    s.diag.iDiagrammTyp = 4;
    s.diag.fYMin = 300;
    s.diag.fYMax = 400;
    chart.yAxis.min = 300;
    chart.yAxis.max = 400;
    DiagrammEinheiten e(K());
    const int n = Kurve(e, 350, 351.5f);
    chart.SetSeriesLabel(1, n, "C.1  (L), p =  101.325 kPa ");
    ChartLabel& l = chart.Label(chart.AddLabel());
    l.attachedToPoint = false;
    l.x = 0.5;
    l.y = 373.15;
    l.text = "T(cr)";
    s.diag.aKurvenInfo2[static_cast<size_t>(n)] = "T0,1/K = 351.44";
    Ereignis([](auto& o) { o.dTAnzeigeOffset = o.dTOffsetEingabe = 273.15; });
    EXPECT_NEAR(Y(n), 78.35, 1e-4);
    EXPECT_NEAR(l.y, 100, 1e-9);
    EXPECT_EQ(l.x, 0.5);
    EXPECT_NEAR(chart.yAxis.min, 26.85, 1e-9);
    EXPECT_FLOAT_EQ(s.diag.fYMax, 126.85f);
    EXPECT_EQ(s.diag.sYAchsenTitel,
              "t/\xC2\xB0"
              "C ");
    EXPECT_EQ(s.diag.aKurvenInfo2[static_cast<size_t>(n)],
              "T0,1/\xC2\xB0"
              "C = 78.29");
    EXPECT_EQ(chart.SeriesLabel(1, n), "C.1  (L), p =  101.325 kPa ");
}

}  // namespace
}  // namespace mixtherm::test
