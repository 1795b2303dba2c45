// Deleting curves, point sets and the whole drawing; the legend, label and marker-text entries; the
// clicks on the chart.
#include "app/diagram/KurvenMenues.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/diagram/Graph2DFixture.h"
#include "app/diagram/KlickAktionen.h"

namespace mixtherm {
namespace {

using test::Liste;

// Fixture for the delete, legend and label handlers. A test draws curves with Kurven, calls a menu
// handler, then compares three things that must agree: the bookkeeping in d(), the series and
// labels in chart, and what the recording window view was told.
class Menues : public test::Slots {
  protected:
    // Group 1 gets its series up front because tests read numbers past the curve slots, such as
    // series 40, without drawing there first.
    Menues() { chart.SetSeriesCount(1, kGruppe1Serien); }
    // Curves in the given slots (the slots below them are taken and deleted again), each with its own
    // colour and status texts.
    void Kurven(std::initializer_list<int> slots) {
        // Slots are handed out from the lowest free one, so slot 5 can only be reached by filling
        // 1 to 4 first. Kurven({1, 5}) takes 1..5 and then deletes 2, 3 and 4, leaving nKurven at
        // 2. Call it with no curves drawn, and with slots in 1..24: a refused curve leaves nKurven
        // unchanged and the loop would not end.
        const int bis = *std::max_element(slots.begin(), slots.end());
        int16_t fail = 0;
        while (d().nKurven < bis) {
            const int16_t n = Nimm(Liste(5), fail);
            int16_t aussen = 0;
            Graph2DKontext k = K();
            DrawCurve(k, n, Liste(5), aussen);
            // The slot number is written into the colour and both texts, so a test can tell from
            // the status bar alone which curve is shown.
            d().aKurvenFarbe[static_cast<size_t>(n)] = Rgb(n, 0, 0);
            d().aKurvenInfo1[static_cast<size_t>(n)] = "info1 " + std::to_string(n);
            d().aKurvenInfo2[static_cast<size_t>(n)] = "info2 " + std::to_string(n);
        }
        for (int n = 1; n <= bis; ++n)
            if (std::find(slots.begin(), slots.end(), n) == slots.end()) Loesche(n);
    }
    // Deletes through the menu handler, so the setup relies on the same code as the tests. n is a
    // slot from 1, and 0 stands for all curves.
    void Loesche(int n) {
        Graph2DKontext k = K();
        mnuSubDelKurv_Click(k, n);
    }
    DiagramData& d() { return b.prog.s.diag; }
};

TEST_F(Menues, DeletingACurveFreesItsSlotAndTheStatusBarShowsTheFirstCurveLeft) {
    Kurven({1, 5});
    ASSERT_EQ(d().nKurven, 2);
    // The suffix must go with the curve; only the bare slot number stays behind for the next
    // curve.
    chart.Label(1).text = "1   (L)";
    Loesche(1);
    EXPECT_EQ(d().nKurven, 1);
    // The free flags count from 0, so curve 1 is entry 0, while the colours, status texts, series
    // and labels are indexed by the slot number itself.
    EXPECT_EQ(d().aKurveFrei[0], kTrue);
    EXPECT_EQ(chart.Series(1, 1).Count(), 0);
    EXPECT_EQ(chart.Series(1, 1).display, kAnzeigeVersteckt);
    EXPECT_EQ(chart.Series(1, 40).display, kAnzeigeVersteckt);
    EXPECT_EQ(chart.Label(1).text, "1");
    EXPECT_FALSE(view.enabled["mnuSubDelKurv_1"]);
    EXPECT_EQ(view.farbe, Rgb(5, 0, 0));
    EXPECT_EQ(view.status[1], "info1 5");
    EXPECT_EQ(view.status[2], "info2 5");
    // The next curve takes the freed slot.
    int16_t fail = 0;
    EXPECT_EQ(Nimm(Liste(3), fail), 1);
    // Slot 1 was just taken again; it has to be emptied so that curve 5 really is the last one.
    Loesche(1);
    // The last curve: the status bar empties, the design dialog closes, "Curve" goes grey.
    Loesche(5);
    EXPECT_EQ(d().nKurven, 0);
    EXPECT_EQ(view.farbe, kColorButtonFace);
    EXPECT_EQ(view.status[1], "");
    EXPECT_GE(view.gestaltungZu, 1);
    EXPECT_FALSE(view.enabled["mnuDelKurv"]);
    EXPECT_FALSE(view.enabled["mnuDelLabels"]);
    // A free slot has nothing to delete and is not counted again.
    Kurven({1});
    Loesche(7);
    EXPECT_EQ(d().nKurven, 1);
}

TEST_F(Menues, AllCurvesGoAndTheDeleteMenuThenOffersOnlyAll) {
    Kurven({1, 2, 3});
    // Deleting all curves at once leaves the status text alone, unlike a single deletion, which
    // moves it on to the first curve left.
    view.status[1] = "kept";
    Loesche(0);
    EXPECT_EQ(d().nKurven, 0);
    for (int n = 1; n <= kKurvenSlots; ++n) {
        EXPECT_EQ(d().aKurveFrei[static_cast<size_t>(n - 1)], kTrue);
        EXPECT_EQ(chart.Series(1, n).Count(), 0);
        EXPECT_EQ(chart.Series(1, n).display, kAnzeigeVersteckt);
    }
    EXPECT_EQ(view.status[1], "kept");
    // Switched on beforehand, so the check below fails if opening the menu greys the entry for all
    // curves along with the numbered ones.
    view.enabled["mnuSubDelKurv_0"] = true;
    Graph2DKontext k = K();
    mnuDelete_Oeffnen(k);
    for (int n = 1; n <= kKurvenSlots; ++n) EXPECT_FALSE(view.enabled["mnuSubDelKurv_" + std::to_string(n)]);
    EXPECT_TRUE(view.enabled["mnuSubDelKurv_0"]);
    Kurven({1, 2});
    mnuDelete_Oeffnen(k);
    EXPECT_TRUE(view.enabled["mnuSubDelKurv_2"]);
    EXPECT_FALSE(view.enabled["mnuSubDelKurv_3"]);
}

TEST_F(Menues, TheWholeDrawingLeavesNoCurvePointSetOrMarker) {
    Kurven({1, 2});
    chart.SetSeriesCount(2, kPunktSets);
    // Point set 3 is built by hand: its point, its free flag at index 2 and the count of sets must
    // agree, as the deletion is checked on all three.
    chart.SetPoint(2, 3, 1, 0.5, 40);
    d().aPunktSetFrei[2] = kFalse;
    d().nPunktSets = 1;
    // Each series from kSerieDiagonale to 39 gets two points and a visible label, so one that the
    // deletion skips shows up by number.
    for (int serie = kSerieDiagonale; serie <= 39; ++serie) {
        chart.SetPoint(1, serie, 1, 0, 0);
        chart.SetPoint(1, serie, 2, 1, 1);
        chart.Label(serie).visible = true;
    }
    d().bTangente = kTrue;
    Graph2DKontext k = K();
    mnuDelTotal_click(k);
    EXPECT_EQ(d().nKurven, 0);
    EXPECT_EQ(d().nPunktSets, 0);
    EXPECT_EQ(d().aPunktSetFrei[2], kTrue);
    EXPECT_EQ(chart.Series(2, 3).Count(), 0);
    for (int serie = 1; serie <= 39; ++serie) EXPECT_EQ(chart.Series(1, serie).Count(), 0) << serie;
    for (int label = kSerieDiagonale; label <= 39; ++label) EXPECT_FALSE(chart.Label(label).visible);
    EXPECT_EQ(d().bTangente, kFalse);
    EXPECT_FALSE(view.enabled["mnuDelTangente"]);
    EXPECT_FALSE(view.visible["txtFarbeStatusbar1"]);
    EXPECT_EQ(view.status[2], "");
}

TEST_F(Menues, TheLegendNeedsACurveTextAndPointSetTextsDoNotCount) {
    chart.SetSeriesLabel(2, 1, "P.1  measured");
    EXPECT_TRUE(IsLegendEmpty(chart));
    Graph2DKontext k = K();
    EXPECT_FALSE(mnuAddLegend_Click(k));
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "No legend texts specified\r\n\r\n=> design curve\r\n=> designing experimental points");
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(b.prog.msg.boxes[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(chart.legend.visible);
    // The text alone decides: slot 7 holds no curve here, yet its label is enough for the legend
    // to be shown.
    chart.SetSeriesLabel(1, 7, "C.7  x");
    EXPECT_TRUE(mnuAddLegend_Click(k));
    EXPECT_TRUE(chart.legend.visible);
    EXPECT_TRUE(view.enabled["mnuDelLegend"]);
    mnuDelLegend_Click(k);
    EXPECT_FALSE(chart.legend.visible);
    mnuDelLegendZeile_Click(k);
    EXPECT_EQ(b.prog.msg.boxes.back().title, "Remark");
    // 44 is the length of the expected opening sentence and has to change with it.
    EXPECT_EQ(b.prog.msg.boxes.back().text.substr(0, 44), "How to remove a single line from the legend:");
}

TEST_F(Menues, CurveLabelsAndMarkerTextsAreHiddenSeparately) {
    // Labels 1 to 24 belong to the curves; 26 and 39 stand for the marker texts. Both kinds start
    // visible, so each command can be seen to spare the other kind.
    for (int n = 1; n <= 39; ++n) chart.Label(n).visible = true;
    Graph2DKontext k = K();
    mnuDelMarkLabels_Click(k);
    EXPECT_TRUE(chart.Label(24).visible);
    EXPECT_FALSE(chart.Label(26).visible);
    EXPECT_FALSE(chart.Label(39).visible);
    KurvenLabelsZeigen(k, false);
    EXPECT_FALSE(chart.Label(1).visible);
    EXPECT_FALSE(chart.Label(24).visible);
    EXPECT_FALSE(view.enabled["mnuDelLabels"]);
    EXPECT_TRUE(view.enabled["mnuAddLabels"]);
    // Label 24 returns although no curve is drawn, and the add and delete entries swap their
    // enabled state.
    KurvenLabelsZeigen(k, true);
    EXPECT_TRUE(chart.Label(24).visible);
    EXPECT_TRUE(view.enabled["mnuDelLabels"]);
    EXPECT_FALSE(view.enabled["mnuAddLabels"]);
}

// A chart laid out as the renderer would: plot area 100..500 x 50..350 pixels over 0..1 x 0..100.
class Klicks : public Menues {
  protected:
    Klicks() {
        chart.xAxis.min = 0, chart.xAxis.max = 1, chart.yAxis.min = 0, chart.yAxis.max = 100;
        // Rectangles are left, top, width, height. The data point (0.5, 50) therefore lies at
        // pixel (300, 200), and one pixel is worth 0.0025 in x. The legend covers 520..580 x
        // 60..100, the header 200..400 x 5..25 and the footer 200..400 x 370..390.
        chart.plotRect = {100, 50, 400, 300};
        chart.legendRect = {520, 60, 60, 40};
        chart.headerRect = {200, 5, 200, 20};
        chart.footerRect = {200, 370, 200, 20};
    }
    double Px(double x) const { return chart.XAbbildung().Pixel(x); }
    double Py(double y) const { return chart.YAbbildung().Pixel(y); }
};

TEST_F(Klicks, ARightClickOpensThePageOfWhatIsUnderTheMouse) {
    Kurven({24});
    chart.SetSeriesCount(2, kPunktSets);
    // The drawn points are replaced by a single one, so that only (0.5, 20) can be hit on this
    // curve.
    chart.Series(1, 24).x = {0.5};
    chart.Series(1, 24).y = {20};
    chart.SetPoint(2, 2, 1, 0.8, 80);
    auto ziel = [&](double px, double py) {
        const GestaltungsZiel z = RechtsklickZiel(chart, px, py);
        return std::make_pair(z.seite, z.tab);
    };
    // Tabs count from 0: curve 24 opens tab 23 of page 2, and point set 2 opens tab 1 of page 3.
    EXPECT_EQ(ziel(Px(0.5) + 4, Py(20)), std::make_pair(2, 23));  // 4 pixels away still hits
    EXPECT_EQ(ziel(Px(0.8), Py(80) + 3), std::make_pair(3, 1));
    EXPECT_EQ(ziel(Px(0.5), Py(90)), std::make_pair(1, 5));  // empty plot area
    chart.legend.visible = true;
    EXPECT_EQ(ziel(540, 80), std::make_pair(1, 4));   // legend
    EXPECT_EQ(ziel(300, 10), std::make_pair(4, 1));   // header
    EXPECT_EQ(ziel(300, 380), std::make_pair(4, 2));  // footer
}

TEST_F(Klicks, ALeftClickDeletesACurvePointAfterItsQuestionAndMovesTheStoreDown) {
    Kurven({1});
    Graph2DKontext k = K();
    SpeichereHilfswerte(d().aCurveStore, 1, Liste(5));
    const ChartSeries& s = chart.Series(1, 1);  // x = 0, 0.001, ..., y = 50
    // The single queued answer is still there after the click, which asks nothing, and is used up
    // by the first deletion. The second deletion gets the fake's default answer, which counts as
    // consent.
    b.prog.msg.answers = {MsgAnswer::No};
    Linksklick(k, Px(s.x[1]), Py(50) - 5);  // 5 pixels away: no point, the design dialog closes
    EXPECT_TRUE(b.prog.msg.boxes.empty());
    EXPECT_EQ(view.gestaltungZu, 2);
    // Neighbouring points are 0.001 apart, or 0.4 pixels, too close for a click to single one out,
    // so the point is named directly. Point 2 is s.x[1], because the series counts from 0.
    DeleteSingleCurvePoint(k, 1, 2);
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Delete a curve point");
    EXPECT_EQ(b.prog.msg.boxes[0].text,
              "(NOTE: RIGHT-click on a curve point\r\nopens window \"Diagram design - Curve\")\r\n\r\n\r\n"
              "point X = .001,  y = 50\r\n Really delete?\r\n\r\n");
    EXPECT_EQ(s.Count(), 5);  // answered No
    DeleteSingleCurvePoint(k, 1, 2);
    EXPECT_EQ(s.Count(), 4);
    EXPECT_FLOAT_EQ(static_cast<float>(s.x[1]), 0.002f);
    // The store counts points from 1, as entry 0 holds the kind code. Point k was stored with 300
    // + k, so 303 in place 2 shows that point 3 moved down together with its abscissa 0.002.
    EXPECT_EQ(d().aCurveStore(1, 2, 0), 303.0f);
}

TEST_F(Klicks, DeletingTheLastMeasuredPointDeletesItsSet) {
    chart.SetSeriesCount(2, kPunktSets);
    chart.SetPoint(2, 4, 1, 0.25, 30);
    // Set 4 has its flag at index 3. Flag and count are set by hand to match the one point drawn,
    // since removing that point must reset both.
    d().aPunktSetFrei[3] = kFalse;
    d().nPunktSets = 1;
    Graph2DKontext k = K();
    Linksklick(k, Px(0.25), Py(30));
    ASSERT_EQ(b.prog.msg.boxes.size(), 1u);
    EXPECT_EQ(b.prog.msg.boxes[0].title, "Delete a single measuring point");
    EXPECT_NE(
        b.prog.msg.boxes[0].text.find("This set of measuring points contains 1 point.\r\n\r\nPoint 1 of "
                                      "the measuring point set #4\r\nwith the coordinates x =  .25, y =  "
                                      "30 \r\n really delete?"),
        std::string::npos);
    EXPECT_EQ(chart.Series(2, 4).Count(), 0);
    EXPECT_EQ(d().aPunktSetFrei[3], kTrue);
    EXPECT_EQ(d().nPunktSets, 0);
}

}  // namespace
}  // namespace mixtherm
