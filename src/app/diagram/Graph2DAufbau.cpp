/*
 * Brings the chart of the diagram window into its starting state and later fits it to the
 * coordinate range, the window size and the chosen components. ChartEinrichten runs at load and
 * calls the helpers in an order that matters, because the colours in the diagram data must be
 * settled before header and footer copy them. ChartBereichAnordnen computes the chart area that
 * FussMitKomponenten then measures the footer by. Values that outlive the window, such as colours,
 * grid style and legend position, are kept in the program state and read from there at the next
 * load.
 */
#include "app/diagram/Graph2DAufbau.h"

#include <algorithm>
#include <cmath>

#include "app/diagram/Farbkontrast.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogLegende.h"

namespace mixtherm {

namespace {

constexpr int32_t kAufbauWeiss = Rgb(255, 255, 255), kAufbauSchwarz = 0;

// Components count from 1, so index 0 gives an empty name just as one past the end does. What
// follows a semicolon is dropped: "Ethanol;abs" becomes "Ethanol".
std::string KompName(const ProgramState& s, int i) {
    if (i < 1 || static_cast<size_t>(i) >= s.mix.aStoff.size()) return std::string();
    std::string n = Trim(s.mix.aStoff[static_cast<size_t>(i)].Name);
    const size_t semi = n.find(';');
    return semi == std::string::npos ? n : n.substr(0, semi);
}

// Empties each curve slot and point set and gives it its default look. Curve slot n draws with
// series n of group 1, and the series 15 places above it is hidden at the start; point sets use
// group 2.
void KurvenUndPunkteEinrichten(Graph2DKontext& k) {
    ChartModel& c = k.chart;
    DiagramData& d = k.s.diag;
    // The series are created before the loop, which reaches up to series n + 15 for slot n.
    c.SetSeriesCount(1, 39);
    for (int n = 1; n <= kKurvenSlots; ++n) {
        k.view.SetEnabled("mnuSubDelKurv_" + std::to_string(n), false);
        k.view.SetVisible("mnuSubDelKurv_" + std::to_string(n), true);
        c.SetPointCount(1, n, 0);
        c.Series(1, n + 15).display = kAnzeigeVersteckt;
        c.AddSeriesLabel(1, std::string());
        ChartSeries& ser = c.Series(1, n);
        ser.lineColor = ser.symbolColor = d.iFarbVorwahl;
        ser.symbolSize = 1;
        ser.symbolShape = kSymbolKeins;
        ser.linePattern = kLinieVoll;
        d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
    }
    c.SetSeriesCount(2, kPunktSets);
    // Symbol codes indexed by point set. Sets count from 1, so the entry at index 0 is not used:
    // set 1 takes code 2 and set 7 code 9. The table reaches to set 12; more sets need more
    // entries.
    static constexpr int kFormen[] = {0, 2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16};
    for (int n = 1; n <= kPunktSets; ++n) {
        k.view.SetEnabled("mnusubDelPoints_" + std::to_string(n), false);
        c.SetPointCount(2, n, 0);
        c.AddSeriesLabel(2, std::string());
        ChartSeries& ser = c.Series(2, n);
        ser.linePattern = kLinieKeine;
        ser.symbolSize = 6;
        ser.symbolShape = kFormen[n];
        ser.symbolColor = ser.lineColor = d.iFarbVorwahl;
    }
}

void LabelsEinrichten(ChartModel& c, bool klein) {
    for (int n = 1; n <= kKurvenSlots; ++n) {
        ChartLabel& l = c.Label(n);
        // Assigning a fresh label first removes text, position and font settings left from an
        // earlier diagram; only the fields set below differ from the defaults.
        l = ChartLabel{};
        l.attachedToPoint = true;
        l.series = n;
        l.text = std::to_string(n);
        l.offset = 10;
        l.fontSize = klein ? 8 : 9;
        l.visible = true;  // the design dialog's visibility box is ticked at load
    }
}

// Label 25 is only reset, while 26 to 39 also get their anchor and font. They stay without text
// here.
void MarkenLabelsEinrichten(ChartModel& c, bool klein) {
    c.Label(25) = ChartLabel{};
    for (int n = 26; n <= 39; ++n) {
        ChartLabel& l = c.Label(n);
        l = ChartLabel{};
        l.anchor = 2;
        l.offset = 3;
        l.fontSize = klein ? 8 : 9;
        l.bold = l.italic = true;
    }
}

void KopfFussLegendeEinrichten(const DiagramData& d, ChartModel& c, bool klein) {
    c.legend.borderWidth = 1;
    c.legend.fontSize = 8;
    c.legend.vertical = true;
    c.legend.visible = true;  // the design default "visible"
    c.footer.fontSize = klein ? 9 : 10;
    c.footer.autoLeft = false;
    c.footer.left = 5;
    c.footer.borderWidth = 1;
    c.footer.foreColor = d.iFooterFColor;
    c.footer.backColor = d.iFooterBColor;
    c.footer.text = d.sZusatzzeile;
    c.header.fontSize = klein ? 10 : 11;
    c.header.foreColor = d.iHeaderFColor;
    c.header.backColor = d.iHeaderBColor;
    c.header.borderWidth = 1;
    c.plotFramed = true;
}

}  // namespace

void ChartEinrichten(Graph2DKontext& k, bool klein) {
    ChartModel& c = k.chart;
    DiagramData& d = k.s.diag;
    c.header.autoLeft = true;
    c.header.autoTop = false;
    c.header.top = 5;
    c.header.text = d.sDiagrammTitel;
    KurvenUndPunkteEinrichten(k);
    c.y2Axis.visible = false;
    c.xAxis.visible = c.yAxis.visible = true;
    // This has to run before KopfFussLegendeEinrichten, which copies the header and footer colours
    // from `d`: on a first load those are filled in by this call.
    DiagrammFarben(d, c);
    // Above the plot only the header and the top number: a window on a low screen keeps its height for
    // the plot.
    c.marginTop = 20;
    c.marginLeft = c.marginRight = c.marginBottom = -1;
    // Only the low byte, the line pattern, is replaced by dotted; the high byte of the style is
    // kept. The axis loop below reads the pattern back from here, and so does MusterAnwenden
    // later.
    d.iGitterStil = static_cast<int16_t>((d.iGitterStil & 0xFF00) | kLinieGepunktet);
    const int zahl = klein ? 9 : 10;
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) {
        a->numberPosition = 2;
        a->fontSize = zahl;
        a->grid = true;  // the design default "Full grid", dotted
        a->gridPattern = d.iGitterStil & 0xFF;
    }
    c.yAxis.titleOrientation = 2;
    c.xAxis.title = d.sXAchsenTitel;
    c.yAxis.title = d.sYAchsenTitel;
    LabelsEinrichten(c, klein);
    k.view.SetEnabled("mnuDelLabels", true);
    MarkenLabelsEinrichten(c, klein);
    KopfFussLegendeEinrichten(d, c, klein);
    for (const char* m : {"mnuDelDiagonale", "mnuDely1", "mnuDely0", "mnuDelPnd", "mnuDelpCr", "mnuDelML",
                          "mnuDelTcr", "mnuDelTSL", "mnuDel3PhasePoint", "mnuDelTangente", "mnuPunktDesign"})
        k.view.SetEnabled(m, false);
    k.view.SetEnabled("mnuDelLegend", true);
    k.view.SetEnabled("mnuDelLegendZeile", true);
}

void DiagrammFarben(DiagramData& d, ChartModel& c) {
    // The flag works once: the default scheme is written and the flag cleared, so colours chosen
    // afterwards survive further calls. To get the defaults back, set the flag before calling.
    if (d.bDiaFarbenInit != kFalse) {
        d.iColorPlotArea = Rgb(251, 251, 251);
        d.iRandColOut = d.iRandColIn = d.iRandColInF = d.iLegBColor = kAufbauWeiss;
        d.iLegFColor = kAufbauSchwarz;
        d.iHeaderBColor = d.iFooterBColor = kAufbauWeiss;
        d.iHeaderFColor = d.iFooterFColor = kAufbauSchwarz;
        d.iGitterFarbe = Rgb(128, 128, 128);
        d.bDiaFarbenInit = kFalse;
    }
    c.sheetColor = d.iRandColOut;
    c.chartAreaColor = d.iRandColIn;
    // Axes, their numbers and titles show on the area they are drawn on, a black sheet included.
    c.chartAreaForeColor = LesbarAuf(d.iRandColInF, d.iRandColIn);
    c.plotAreaColor = d.iColorPlotArea;
    c.xAxis.gridColor = c.yAxis.gridColor = d.iGitterFarbe;
    c.legend.backColor = d.iLegBColor;
    c.legend.foreColor = d.iLegFColor;
}

// The second Y axis gets the same range as the first, so series drawn against either one lie at
// the same height.
void KoordinatenBereichSetzen(const DiagramData& d, ChartModel& c) {
    c.xAxis.min = d.fXMin;
    c.xAxis.max = d.fXMax;
    c.yAxis.min = d.fYMin;
    c.yAxis.max = d.fYMax;
    c.y2Axis.min = d.fYMin;
    c.y2Axis.max = d.fYMax;
    // Batch mode brackets the whole rebuilding of the group and is ended in the last line; an
    // early return added in between would leave it switched on.
    c.Group(1).batch = true;
    // A series keeps the points it holds (a three-phase point has one, a staircase many); only the
    // series raised here get their two points, hidden until something is drawn into them.
    const int vorher = c.SeriesCount(1);
    // The old count is taken before this call, since afterwards new and existing series could not
    // be told apart. With 39 series before, those from 40 on count as new and get two points; on a
    // second call none is new and the points stay.
    c.SetSeriesCount(1, kGruppe1Serien);
    for (int n = kSerieRahmen; n <= kGruppe1Serien; ++n) {
        ChartSeries& ser = c.Series(1, n);
        if (n > vorher) {
            c.SetPointCount(1, n, 2);
            ser.display = kAnzeigeVersteckt;
        }
        // Series from 40 on are hidden at each call, even when they keep their points, so whoever
        // draws into them must show them again. Existing series below 40 keep their display state,
        // apart from the frame series.
        if (n >= 40) ser.display = kAnzeigeVersteckt;
    }
    ChartSeries& rahmen = c.Series(1, kSerieRahmen);
    rahmen.display = kAnzeigeVersteckt;
    // The two points are opposite corners of the range, (XMin, YMin) and (XMax, YMax). Both
    // vectors are replaced as a whole so that their lengths agree.
    rahmen.x = {d.fXMin, d.fXMax};
    rahmen.y = {d.fYMin, d.fYMax};
    c.Group(1).batch = false;
}

void ChartBereichAnordnen(const DiagramData& d, ChartModel& c, int breite, int hoehe) {
    // The chart area fills the control below the header line, so no empty band is left at its right
    // and bottom edges; the legend keeps its place 220 pixels from the area's right edge.
    c.chartArea = {5, 16, std::max(0.0, breite - 10.0), std::max(0.0, hoehe - 21.0)};
    // A stored 0 means "no position kept", decided separately for left and top. For a control of
    // 800 by 600 the area is 790 by 579, so the legend goes to left 570 and top 116 (115.8
    // rounded). `gesetzt` is true as soon as one of the two was stored.
    c.legend.left = d.iLegLeft != 0 ? d.iLegLeft : static_cast<int>(c.chartArea.width) - 220;
    c.legend.top = d.iLegTop != 0 ? d.iLegTop : static_cast<int>(std::round(c.chartArea.height / 5));
    c.legend.gesetzt = d.iLegLeft != 0 || d.iLegTop != 0;
    c.footer.autoTop = false;
    // The footer lies on the area's bottom edge: the axis numbers and title above it keep their room.
    c.footer.top = static_cast<int>(c.chartArea.height);
}

// Needs the chart area and plot rectangle of the current layout, so it belongs after
// ChartBereichAnordnen.
bool FussMitKomponenten(const ProgramState& s, ChartModel& c) {
    const DiagramData& d = s.diag;
    if (!HatKomponentenFuss(d.iDiagrammTyp)) {
        c.footer.text.clear();
        return false;
    }
    const std::string links = "(" + std::to_string(d.iDiagKomp1) + ") " + KompName(s, d.iDiagKomp1);
    const std::string rechts = "(" + std::to_string(d.iDiagKomp2) + ") " + KompName(s, d.iDiagKomp2);
    // Blanks push the second name to the right edge, counting 4.6 pixels per character. An area
    // 790 wide holds about 171.7 characters; with names of 11 and 9 characters 152 blanks remain.
    // The lower limit of 0 matters because a negative count would turn into a huge size in the
    // string constructor.
    const long blanks = std::max(0L, std::lround(c.chartArea.width / 4.6 - static_cast<double>(links.size()) -
                                                 static_cast<double>(rechts.size())));
    c.footer.text = !d.sZusatzzeile.empty() ? d.sZusatzzeile
                                            : links + std::string(static_cast<size_t>(blanks), ' ') + rechts;
    // Half the distance from the left edge of the chart area to that of the plot.
    c.footer.left = static_cast<int>(c.plotRect.left - c.chartArea.left) / 2;
    return true;
}

std::optional<std::string> ParameterKnopfText(const ProgramState& s) {
    const DiagramData& d = s.diag;
    // The leading blank is part of the caption. Temperatures are stored in kelvin and shown less
    // the display offset: 298.15 with an offset of 273.15 gives 25.00.
    std::string t;
    switch (d.iIsoModus) {
        case 1:
            // The unit of the diagram's other labels, whatever unit the value was typed in.
            t = " T = " + FormatMask(d.dSystemT - s.opt.dTAnzeigeOffset, "0.00#") + " " + TAnzeigeEinheit(s);
            break;
        case 2:
            t = " p = " + FormatMask(d.dSystemP, "0.0##") + " kPa";
            break;
        case 3:
            t = " x2(L) = " + FormatMask(d.fSystemX2, "0.00#");
            break;
        default:
            return std::nullopt;
    }
    // The caption has a decimal point even where the formatting produced a comma.
    return ReplaceAll(t, ",", ".");
}

// Unit 1 divides by R, unit 2 by RT, and any other leaves energies unchanged. At 298.15 K, RT is
// about 2479 J/mol, so the factor for unit 2 is about 0.000403. The temperature in `s.diag` must
// therefore be set beforehand and must not be 0. Outside isothermal mode the factor keeps its
// former value.
void EnergieFaktorSetzen(ProgramState& s) {
    if (s.diag.iIsoModus != 1) return;
    constexpr double R = 8.314462618;
    const int16_t e = s.opt.iFuEinheit;
    s.diag.fEnergieFaktor = static_cast<float>(e == 1 ? 1 / R : e == 2 ? 1 / (R * s.diag.dSystemT) : 1.0);
}

void FensterLageMerken(ProgramState& s, const ChartModel& c, int l, int t, int b, int h) {
    DiagramData& d = s.diag;
    WindowPositions& w = s.win;
    // The window has two remembered frames, and the rectangle setting decides which one is
    // overwritten; the other stays as it was.
    if (d.iGraph2DRechteck != 0) {
        w.iGraph2DEditorLeft = l, w.iGraph2DEditorTop = t, w.iGraph2DEditorWidth = b,
        w.iGraph2DEditorHeight = h;
    } else {
        w.iGraph2DLeft = l, w.iGraph2DTop = t, w.iGraph2DWidth = b, w.iGraph2DHeight = h;
    }
    // The position is stored whether or not the user moved the legend, so the next
    // ChartBereichAnordnen takes it over unless it is 0.
    d.iLegLeft = static_cast<int16_t>(c.legend.left);
    d.iLegTop = static_cast<int16_t>(c.legend.top);
}

}  // namespace mixtherm
