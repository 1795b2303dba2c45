// A chart model, a recording window and a binary of the curve tests: what the tests of the drawing
// procedures and of the diagram window's menus start from.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "app/diagram/ZeichneModellKurven.h"
#include "core/curves/KurvenFixture.h"
#include "core/curves/OpenDiagram.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm::test {

// A list of n points from x0 in steps dx at height y, with T = 300 + k as the first auxiliary value.
inline std::vector<KurvenPunktRec> Liste(int n, float x0 = 0, float dx = 0.001f, float y = 50) {
    std::vector<KurvenPunktRec> l(static_cast<size_t>(n) + 1);
    l[0].X = static_cast<float>(n);
    l[0].Z = -1;
    for (int k = 1; k <= n; ++k)
        l[static_cast<size_t>(k)] = {y, x0 + dx * static_cast<float>(k - 1), 300.0f + k, 0.5f};
    return l;
}

class Slots : public ::testing::Test {
  protected:
    Slots() {
        b.prog.s.diag.iFarbVorwahl = Rgb(10, 20, 30);
        SlotsFreigeben(b.prog.s.diag);
    }
    Graph2DKontext K() { return {b.prog.s, chart, view}; }
    int16_t Nimm(const std::vector<KurvenPunktRec>& l, int16_t& fail) {
        Graph2DKontext k = K();
        int16_t n = 0;
        GetFreeCurveNumber(k, n, l, fail);
        return n;
    }
    KurvenBinaer b;
    ChartModel chart;
    AnsichtAttrappe view;
};

class Zeichnen : public Slots {
  protected:
    Zeichnen() {
        DiagramData& d = b.prog.s.diag;
        d.iDiagrammTyp = 1;
        d.iIsoModus = 1;
        d.sAchsenKlasse = "px";
        d.dSystemT = 350;
        d.nCalcCurves = 2;
        FillModellLegende(b.prog.s);
    }
    void Draw() {
        Graph2DKontext k = K();
        cmdDraw_Click(k);
    }
};

}  // namespace mixtherm::test
