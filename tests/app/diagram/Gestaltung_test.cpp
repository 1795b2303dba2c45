// The design dialog's logic without a display: range checks, grid style, log axes over ranges that
// cannot be logarithmic, curve styles, tab captions, colour patterns, texts and the curve export.
#include <gtest/gtest.h>

#include <limits>

#include "app/diagram/GestaltungAchsen.h"
#include "app/diagram/GestaltungKurven.h"
#include "app/diagram/GestaltungRahmen.h"
#include "core/expdata/XYDatei.h"

namespace mixtherm {
namespace {

// The four boxes read through their declarations, in the order the window takes them: the first
// refusal, or empty with `b` holding the range.
std::string BereichFehler(const std::array<std::string, 4>& texte, const ProgramState& s, Bereich& b) {
    const std::array<ZahlBox, 4> boxen = BereichBoxen(s);
    float* const ziel[] = {&b.xMin, &b.xMax, &b.yMin, &b.yMax};
    for (size_t i = 0; i < 4; ++i) {
        double v = 0;
        const std::string grund = ZahlBoxFehler(boxen[i], texte[i], v);
        if (!grund.empty()) return grund;
        *ziel[i] = static_cast<float>(v);
    }
    return std::string();
}

// The box the user is sent back to: the faulty box, or for limits that do not rise the lower limit of
// that axis.
TEST(GestaltungBereich, TheRefusalNamesTheBoxAtFault) {
    ProgramState s;
    struct Fall {
        std::array<std::string, 4> texte;
        int grenze;  // the lower limit at fault when every box holds a number
        const char* grund;
    } faelle[] = {{{"0", "1", "50", "120"}, -1, ""},
                  {{"1", "1", "0", "1"}, 0, ""},
                  {{"0", "1", "5", "2"}, 2, ""},
                  {{"0", "", "5", "2"}, -1, "x(max) is empty: a number is expected"},
                  {{"0", "1", "0", "1e39"},
                   -1,
                   "y(max): 1E+39 is too large for a single-precision number (at most 3.402823E+38)"}};
    for (const Fall& f : faelle) {
        Bereich b;
        const std::string grund = BereichFehler(f.texte, s, b);
        EXPECT_EQ(grund, f.grund) << f.texte[3];
        if (grund.empty()) {
            EXPECT_EQ(BereichGrenzeFalsch(b), f.grenze) << f.texte[3];
        }
    }
}

TEST(GestaltungBereich, OnlyRangesWithLowerBelowUpperLimitPass) {
    ProgramState s;
    struct Fall {
        std::array<std::string, 4> texte;
        bool gueltig;
    } faelle[] = {{{"0", "1", "50", "120"}, true},
                  {{"0,5", "1", "0", "1e2"}, true},
                  {{"1", "1", "0", "1"}, false},   // x min = x max
                  {{"2", "1", "0", "1"}, false},   // reversed
                  {{"0", "1", "5", "5"}, false}};  // y min = y max
    for (const Fall& f : faelle) {
        Bereich b;
        EXPECT_EQ(BereichFehler(f.texte, s, b), "") << f.texte[0];
        EXPECT_EQ(BereichGueltig(b), f.gueltig) << f.texte[0];
    }
    Bereich b;
    EXPECT_EQ(BereichFehler({"0,5", " 1 ", "-2", "1e2"}, s, b), "");
    EXPECT_FLOAT_EQ(b.xMin, 0.5f);
    EXPECT_FLOAT_EQ(b.xMax, 1.0f);
    EXPECT_FLOAT_EQ(b.yMin, -2.0f);
    EXPECT_FLOAT_EQ(b.yMax, 100.0f);
    DiagramData d;
    BereichUebernehmen(d, {0.25f, 1, 101.325f, 1e6f});
    EXPECT_EQ(BereichTexte(d), (std::array<std::string, 4>{".25", "1", "101.325", "1000000"}));
}

// A box that holds no number, or one no single-precision value holds, is refused with its name and the
// reason; so is a temperature axis below 0 K in the unit it shows (-273.15 in degrees Celsius). Before, every
// such box read 0 (or the leading number) and a range like "abc" .. 1 was taken as 0 .. 1.
TEST(GestaltungBereich, BoxesWithoutANumberOrBeyondTheirQuantityAreRefused) {
    struct Fall {
        int16_t typ;
        double offset;  // 0: kelvin, 273.15: degrees Celsius
        std::array<std::string, 4> texte;
        const char* grund;
    } faelle[] = {
        {1, 0, {"abc", "1", "0", "1"}, "x(min): \"abc\" is no number"},
        {1, 0, {"0", "", "0", "1"}, "x(max) is empty: a number is expected"},
        {1, 0, {"0", "1", "-", "1"}, "y(min): \"-\" is no number"},
        {1, 0, {"0", "1", "0", "5e"}, "y(max): \"5e\" is no number"},
        {1, 0, {"0", "1.5.2", "0", "1"}, "x(max): \"1.5.2\" is no number"},
        {1,
         0,
         {"0", "1", "0", "1E39"},
         "y(max): 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        {1,
         0,
         {"0", "1", "0", "1E400"},
         "y(max): the value is too large for a number (at most 1.79769313486232E+308)"},
        // T-x(L)-x(V): y is the temperature.
        {4, 273.15, {"0", "1", "-1e9", "100"}, "y(min): -1e9 is out of range: at least -273.15 is expected"},
        {4, 273.15, {"0", "1", "-273.15", "100"}, ""},  // single precision: just above 0 K
        {4, 273.15, {"0", "1", "-280", "-274"}, "y(min): -280 is out of range: at least -273.15 is expected"},
        {4, 0, {"0", "1", "-0.5", "400"}, "y(min): -0.5 is out of range: at least 0 is expected"},
        {4, 0, {"0", "1", "0", "400"}, ""},  // the axis scaling itself may start at 0 K
        {4,
         273.15,
         {"0", "1", "-273.16", "100"},
         "y(min): -273.16 is out of range: at least -273.15 is expected"},
        {4, 0, {"-5", "1", "250", "400"}, ""},  // x is a composition there: any number
        {41, 0, {"0", "1", "-3", "400"}, "y(min): -3 is out of range: at least 0 is expected"},
        {202,
         273.15,
         {"0", "1", "-300", "100"},
         "y(min): -300 is out of range: at least -273.15 is expected"},
        // p-T, enthalpy of vaporization and density over T: x is the temperature.
        {7, 0, {"-10", "500", "0", "100"}, "x(min): -10 is out of range: at least 0 is expected"},
        {132,
         273.15,
         {"-300", "100", "0", "100"},
         "x(min): -300 is out of range: at least -273.15 is expected"},
        {183, 0, {"200", "500", "-10", "1000"}, ""},
        // Far-off temperature abscissas that once swept for minutes before drawing nothing.
        {7,
         0,
         {"-1.26e30", "-1.2599999e30", "0", "1"},
         "x(min): -1.26e30 is out of range: at least 0 is expected"},
        {7, 0, {"-1e9", "-999999900", "0", "1"}, "x(min): -1e9 is out of range: at least 0 is expected"},
        {183,
         273.15,
         {"-274", "100", "0", "1"},
         "x(min): -274 is out of range: at least -273.15 is expected"},
        {183, 273.15, {"-273.0", "100", "0", "1"}, ""},
    };
    for (const Fall& f : faelle) {
        ProgramState s;
        s.diag.iDiagrammTyp = f.typ;
        s.opt.dTAnzeigeOffset = f.offset;
        Bereich b;
        EXPECT_EQ(BereichFehler(f.texte, s, b), f.grund) << f.typ << " " << f.texte[0] << f.texte[2];
    }
}

TEST(GestaltungGitter, ChoiceAndLineStyleReachOnlyTheGridsSwitchedOn) {
    ChartModel c;
    int16_t stil = GitterStilMitLinie(GitterStilMitWahl(0, 3), 0);
    GitterAnwenden(c, stil);
    EXPECT_TRUE(c.xAxis.grid && c.yAxis.grid);
    EXPECT_EQ(c.xAxis.gridPattern, kLinieGepunktet);
    // "Y-Grid only", then "solid line".
    stil = GitterStilMitLinie(GitterStilMitWahl(stil, 1), 1);
    GitterAnwenden(c, stil);
    EXPECT_FALSE(c.xAxis.grid);
    EXPECT_EQ(c.xAxis.gridPattern, kLinieKeine);
    EXPECT_TRUE(c.yAxis.grid);
    EXPECT_EQ(c.yAxis.gridPattern, kLinieVoll);
    GitterAnwenden(c, GitterStilMitWahl(stil, 0));
    EXPECT_FALSE(c.xAxis.grid || c.yAxis.grid);
}

TEST(GestaltungSkalierung, AutomaticShowsTheChartsChoiceAndManualFixesGridAndTicks) {
    ChartModel c;
    c.xAxis.min = 0, c.xAxis.max = 1, c.yAxis.min = 300, c.yAxis.max = 400;
    SkalierungManuell(c, 0.25, 20);
    EXPECT_FALSE(c.xAxis.autoGrid || c.xAxis.autoTick);
    EXPECT_TRUE(c.xAxis.autoSpacing);  // the number spacing keeps its setting
    AbstandSetzen(c.yAxis, AbstandArt::Ziffer, 25);
    EXPECT_FALSE(c.yAxis.autoSpacing);
    Abstaende a = AktuelleAbstaende(c);
    EXPECT_DOUBLE_EQ(a[0], 0.25);
    EXPECT_DOUBLE_EQ(a[1], 20);
    EXPECT_DOUBLE_EQ(a[5], 25);
    SkalierungAutomatisch(c);
    a = AktuelleAbstaende(c);
    EXPECT_DOUBLE_EQ(a[1], NiceStep(300, 400, 10));
    EXPECT_DOUBLE_EQ(a[5], NiceStep(300, 400, 10));
    EXPECT_EQ(PositionsCode(0), kUrsprungImMinimum);
    EXPECT_EQ(PositionsCode(1), kUrsprungBeiNull);
    EXPECT_EQ(PositionsCode(2), kUrsprungImMaximum);
}

TEST(GestaltungLog, AnAxisOverZeroOrLessStaysLinearWithAMessage) {
    ChartModel c;
    c.xAxis.min = 0, c.xAxis.max = 1;
    c.yAxis.min = 1, c.yAxis.max = 1000;
    c.y2Axis.min = 1, c.y2Axis.max = 10;
    const std::string m = LogUmschalten(c, 'X');
    EXPECT_NE(m.find("logarithmic X-axis needs a range above 0"), std::string::npos) << m;
    EXPECT_FALSE(c.xAxis.logarithmic);
    EXPECT_EQ(LogUmschalten(c, 'Y'), "");
    EXPECT_TRUE(c.yAxis.logarithmic);
    EXPECT_TRUE(c.y2Axis.logarithmic);  // Y2 to the opposite of its own state
    // A new range down to -5 takes the Y axis back to linear.
    c.yAxis.min = -5;
    const std::string n = LogNachBereich(c);
    EXPECT_NE(n.find("Y-axis stays linear"), std::string::npos) << n;
    EXPECT_FALSE(c.yAxis.logarithmic);
    EXPECT_EQ(LogNachBereich(c), "");
    // Switching off never asks.
    c.xAxis.min = 0.1;
    EXPECT_EQ(LogUmschalten(c, 'X'), "");
    c.xAxis.min = -1;
    EXPECT_EQ(LogUmschalten(c, 'X'), "");
    EXPECT_FALSE(c.xAxis.logarithmic);
}

TEST(GestaltungKurven, StylesShapesAndTabCaptions) {
    ChartSeries s;
    s.symbolSize = 6;
    KurvenStilSetzen(s, 0);  // single points
    EXPECT_EQ(s.linePattern, kLinieKeine);
    EXPECT_EQ(s.symbolShape, kSymbolPunkt);
    KurvenStilSetzen(s, 1);
    EXPECT_EQ(s.linePattern, kLinieVoll);
    EXPECT_EQ(s.symbolShape, kSymbolKeins);
    EXPECT_EQ(s.symbolSize, 1);
    KurvenStilSetzen(s, 3);
    EXPECT_EQ(s.linePattern, kLinieGestrichelt);
    const int eintrag[][2] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {7, 4}, {5, 0}, {6, 0}};
    for (const auto& e : eintrag) EXPECT_EQ(KurvenStilEintrag(e[0]), e[1]) << e[0];
    EXPECT_EQ(SymbolEintrag(kSymbolDreieckUntenOffen), 11);
    EXPECT_EQ(kSymbolFormen[12].code, kSymbolKeins);
    const std::pair<const char*, int> titel[] = {{"C.7", 7},    {"C.12", 12}, {"P. 3", 3},
                                                 {"P. 12", 12}, {"", 0},      {"   ", 0}};
    for (const auto& [t, n] : titel) EXPECT_EQ(SlotAusTitel(t), n) << t;
}

TEST(GestaltungExport, XYFileReadsBackWithTheXYReaderAndClipboardUsesTheLocaleSeparator) {
    ProgramState s;
    s.opt.sXYTrenner = ";";
    s.mix.aStoff.resize(3);
    s.mix.aStoff[1].Name = " water ";
    s.mix.aStoff[2].Name = "ethanol";
    s.diag.iDiagKomp1 = 1, s.diag.iDiagKomp2 = 2;
    s.diag.iDiagrammTyp = 1;
    EXPECT_EQ(XYKopfzeile(s), "curve points, X = x(2),  water (1),   ethanol (2)");
    s.diag.iDiagrammTyp = 7;
    EXPECT_EQ(XYKopfzeile(s), "curve points, X = T, water(1),  ethanol(2)");

    ChartSeries serie;
    serie.x = {0.5, 1.5, -0.002, 0};
    serie.y = {101.325, 2, 3e-7, 12345678};
    const std::string text = KurvenXYText(s, serie);
    EXPECT_NE(text.find("\r\n.5000000E+00;.1013250E+03\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("-.2000000E-02;"), std::string::npos);
    std::string kommentar;
    std::vector<KurvenPunktRec> punkte;
    const XYLesung l = LiesXYText(text, XYTrennerAusZeile(".5000000E+00;.1013250E+03"), kommentar, punkte);
    ASSERT_EQ(l.punkte, 4);
    EXPECT_EQ(kommentar, XYKopfzeile(s));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(punkte[static_cast<size_t>(k)].X,
                        static_cast<float>(serie.x[static_cast<size_t>(k - 1)]));
        EXPECT_FLOAT_EQ(punkte[static_cast<size_t>(k)].Y,
                        static_cast<float>(serie.y[static_cast<size_t>(k - 1)]));
    }
    EXPECT_EQ(KurvenXYText(s, ChartSeries{}), XYKopfzeile(s) + "\r\n");

    ChartSeries zwei;
    zwei.x = {0.5, 2};
    zwei.y = {101.325, 1e-9};
    EXPECT_EQ(KurvenZwischenablage(zwei, ','), ",5\t101,325\r\n2\t1E-09\r\n");
    EXPECT_EQ(KurvenZwischenablage(ChartSeries{}, '.'), "");

    // A curve drawn in two stretches: the break between them is no point of the file or the clipboard.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ChartSeries teile;
    teile.x = {0.5, nan, 2};
    teile.y = {101.325, nan, 1e-9};
    EXPECT_EQ(KurvenZwischenablage(teile, ','), ",5\t101,325\r\n2\t1E-09\r\n");
    punkte.clear();
    const XYLesung t = LiesXYText(KurvenXYText(s, teile), ";", kommentar, punkte);
    ASSERT_EQ(t.punkte, 2);
    EXPECT_FLOAT_EQ(punkte[2].X, 2.0f);
}

TEST(GestaltungRahmen, PatternsSetChartAndSharedColours) {
    ChartModel c;
    DiagramData d;
    d.iGitterStil = GitterStilMitWahl(GitterStilMitLinie(0, 1), 0);  // solid, "without grid"
    MusterAnwenden(c, d, FarbMuster::BlattSchwarz);
    EXPECT_EQ(c.sheetColor, 0);
    EXPECT_EQ(c.chartAreaForeColor, Rgb(255, 255, 255));
    EXPECT_EQ(c.xAxis.gridPattern, kLinieGepunktet);
    EXPECT_EQ(d.iGitterFarbe, Rgb(255, 255, 255));
    EXPECT_EQ(d.iHeaderBColor, 0);
    EXPECT_EQ(c.legend.backColor, Rgb(255, 255, 255));
    const MusterFarben f = MusterAnwenden(c, d, FarbMuster::BlattWeiss);
    EXPECT_EQ(c.yAxis.gridPattern, kLinieVoll);  // the grid tab's style, even without grid chosen
    EXPECT_EQ(f.gitter, 0);
    MusterAnwenden(c, d, FarbMuster::PlotHellgrau);
    EXPECT_EQ(c.plotAreaColor, Rgb(251, 251, 251));
    EXPECT_EQ(d.iColorPlotArea, Rgb(251, 251, 251));
    EXPECT_EQ(c.sheetColor, Rgb(255, 255, 255));
    d.iHeaderFColor = 7;
    MusterAnwenden(c, d, FarbMuster::RandGrau);
    EXPECT_EQ(c.sheetColor, Rgb(245, 245, 245));
    EXPECT_EQ(d.iHeaderFColor, 7);  // header and footer state unchanged
}

TEST(GestaltungText, OnlyTheFooterWritesTheUsersFooterLine) {
    ChartModel c;
    DiagramData d;
    TextSetzen(c, d, kZielKopf, "Line 1\rLine 2");
    EXPECT_EQ(c.header.text, "Line 1\nLine 2");
    EXPECT_EQ(d.sZusatzzeile, "");
    TextSetzen(c, d, kZielFuss, "water      ethanol");
    EXPECT_EQ(d.sZusatzzeile, "water      ethanol");
    TextSetzen(c, d, kZielYTitel, " T / K");
    EXPECT_EQ(TextDesZiels(c, kZielYTitel), " T / K");  // the Y title is shown unchanged
    TextSetzen(c, d, kZielXTitel, " x2 ");
    EXPECT_EQ(TextDesZiels(c, kZielXTitel), "x2");
    EXPECT_EQ(TextDesZiels(c, kZielKopf), "Line 1\rLine 2");
    EXPECT_EQ(TextSeitenTitel(kZielYTitel), "Design Y-Axis labeling");
    TextSetzen(c, d, 9, "nothing");
    EXPECT_EQ(d.sZusatzzeile, "water      ethanol");
}

}  // namespace
}  // namespace mixtherm
