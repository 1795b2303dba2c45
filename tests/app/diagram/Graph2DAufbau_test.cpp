// The diagram window's Qt-free set-up: the footer with the component names and the parameter button's
// caption.
#include "app/diagram/Graph2DAufbau.h"

#include <gtest/gtest.h>

#include "app/diagram/Farbkontrast.h"
#include "support/Graph2DAnsicht.h"

namespace mixtherm {
namespace {

// Feeds small hand-made states to the set-up functions and checks what they leave in the chart
// model or return as text. This helper supplies the two components for the footer test; the array
// has three entries because components are counted from 1, and the names carry stray blanks and a
// formula after ';' that must not reach the footer. The other tests need no components and set
// only the colours, condition, ranges or view they look at.
void ZweiStoffe(ProgramState& s) {
    s.mix.aStoff.resize(3);
    s.mix.aStoff[1].Name = "ethanol;C2H6O ";
    s.mix.aStoff[2].Name = " water";
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
}

TEST(Graph2DAufbau, FooterNamesBothComponentsOrNoneForTypesWithoutIt) {
    struct Fall {
        int16_t typ;
        bool fuss;
    } const faelle[] = {{1, true},    {4, true},    {250, true},  {7, false},   {87, false}, {183, false},
                        {200, false}, {249, false}, {251, false}, {499, false}, {500, true}};
    // Type 250 lies between two types without a footer, so a plain range check around it would not
    // give these results.
    for (const Fall& f : faelle) {
        ProgramState s;
        ZweiStoffe(s);
        s.diag.iDiagrammTyp = f.typ;
        ChartModel c;
        c.chartArea.width = 200;
        // The old text shows that a type without a footer clears it instead of leaving it
        // standing.
        c.footer.text = "old";
        EXPECT_EQ(FussMitKomponenten(s, c), f.fuss) << f.typ;
        // 200 / 4.6 = 43.5 columns: 11 + 9 characters of names leave 23 blanks; the name ends at ';'.
        EXPECT_EQ(c.footer.text, f.fuss ? "(1) ethanol" + std::string(23, ' ') + "(2) water" : "") << f.typ;
    }
    ProgramState s;
    ZweiStoffe(s);
    s.diag.iDiagrammTyp = 1;
    // A line of the user's own takes the place of the component names, even for a type that would
    // show them.
    s.diag.sZusatzzeile = "own line";
    ChartModel c;
    FussMitKomponenten(s, c);
    EXPECT_EQ(c.footer.text, "own line");
}

// The axes, their numbers and titles show on the chart area in use: a sheet made black by an earlier
// chart keeps white axes, the default white area black ones.
TEST(Graph2DAufbau, AxesShowOnTheSheetInUse) {
    constexpr int32_t weiss = Rgb(255, 255, 255), schwarz = 0, grau = Rgb(245, 245, 245);
    struct Fall {
        int32_t bereich, vorne, erwartet;
    } const faelle[] = {{schwarz, weiss, weiss},
                        {weiss, weiss, schwarz},
                        {grau, schwarz, schwarz},
                        {schwarz, schwarz, weiss},
                        {weiss, Rgb(0, 0, 255), Rgb(0, 0, 255)}};
    // A foreground that reads well is kept, as blue on white is; one that vanishes is replaced, so
    // white on white turns black and black on black turns white.
    for (const Fall& f : faelle) {
        DiagramData d;
        d.bDiaFarbenInit = kFalse;
        d.iRandColIn = d.iRandColOut = f.bereich;
        d.iRandColInF = f.vorne;
        ChartModel c;
        DiagrammFarben(d, c);
        EXPECT_EQ(c.chartAreaForeColor, f.erwartet) << f.bereich << " " << f.vorne;
        // Measured against the colour the chart really received, not against the one in the table.
        EXPECT_GE(Kontrast(c.chartAreaForeColor, c.chartAreaColor), kLesbarerKontrast);
    }
}

TEST(Graph2DAufbau, ParameterButtonShowsTheCondition) {
    ProgramState s;
    s.diag.dSystemT = 350;
    s.diag.dSystemP = 101.325;
    s.diag.fSystemX2 = 0.5f;
    // With no offset the temperature is shown in kelvin.
    s.opt.dTOffsetEingabe = 0;
    s.diag.iIsoModus = 1;
    EXPECT_EQ(ParameterKnopfText(s), " T = 350.00 K");
    s.diag.iIsoModus = 2;
    EXPECT_EQ(ParameterKnopfText(s), " p = 101.325 kPa");
    s.diag.iIsoModus = 3;
    EXPECT_EQ(ParameterKnopfText(s), " x2(L) = 0.50");
    s.diag.iIsoModus = 0;
    // Mode 0 has no condition to show, which is reported as an absent value and not as an empty
    // string.
    EXPECT_FALSE(ParameterKnopfText(s).has_value());
}

TEST(Graph2DAufbau, CoordinateRangeKeepsThePointsOfEverySeries) {
    DiagramData d;
    d.fXMin = 0, d.fXMax = 1, d.fYMin = 20, d.fYMax = 120;
    ChartModel c;
    // Starts below the 63 series expected afterwards, so the call has to add numbers 40 to 63
    // without touching the points already held.
    c.SetSeriesCount(1, 39);
    // A three-phase point, a staircase and a tangent.
    c.SetPoint(1, 32, 1, 0.4, 80);
    for (int k = 1; k <= 15; ++k) c.SetPoint(1, 28, k, 0.05 * k, 0.05 * k);
    // Setting point 3 alone makes the series three points long, hence the count of 3 below.
    c.SetPoint(1, 35, 3, 0.7, 90);
    c.Series(1, 32).display = kAnzeigeSichtbar;
    // The second pass starts with all 63 series in place and must change nothing, since the range
    // can be set again over a finished drawing.
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        KoordinatenBereichSetzen(d, c);
        ASSERT_EQ(c.SeriesCount(1), 63);
        EXPECT_EQ(c.Series(1, 32).Count(), 1) << durchgang;
        EXPECT_EQ(c.Series(1, 32).x[0], 0.4);
        EXPECT_EQ(c.Series(1, 32).display, kAnzeigeSichtbar);
        EXPECT_EQ(c.Series(1, 28).Count(), 15);
        EXPECT_EQ(c.Series(1, 35).Count(), 3);
        // Series 30 was there before but empty; it stays empty, unlike the newly added ones.
        EXPECT_EQ(c.Series(1, 30).Count(), 0);
        // The frame spans the range; the series raised to 63 have their two points and stay hidden.
        EXPECT_EQ(c.Series(1, kSerieRahmen).x, (std::vector<double>{0, 1}));
        EXPECT_EQ(c.Series(1, kSerieRahmen).y, (std::vector<double>{20, 120}));
        EXPECT_EQ(c.Series(1, kSerieRahmen).display, kAnzeigeVersteckt);
        for (int n = 40; n <= 63; ++n) {
            EXPECT_EQ(c.Series(1, n).Count(), 2) << n;
            EXPECT_EQ(c.Series(1, n).display, kAnzeigeVersteckt) << n;
        }
    }
    EXPECT_EQ(c.xAxis.max, 1);
    EXPECT_EQ(c.yAxis.min, 20);
}

TEST(Graph2DAufbau, SetUpEnablesTheLegendEntriesOfTheDeleteMenu) {
    ProgramState s;
    SlotsFreigeben(s.diag);
    ChartModel c;
    test::AnsichtAttrappe view;
    Graph2DKontext k{s, c, view};
    ChartEinrichten(k, false);
    EXPECT_TRUE(view.enabled["mnuDelLegend"]);
    EXPECT_TRUE(view.enabled["mnuDelLegendZeile"]);
    // Asks with count() because looking the name up with [] would itself create the entry.
    EXPECT_EQ(view.enabled.count("mnuDelLegendLines"), 0u);
}

}  // namespace
}  // namespace mixtherm
