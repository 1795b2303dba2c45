/*
 * Applies a colour pattern to the diagram and moves text between the design page and the header,
 * footer and axis titles. A pattern is written to three places that must agree: the chart being
 * drawn, the diagram data from which the chart is coloured again later, and the returned swatch
 * colours for the dialog. Texts are held in the chart with LF line breaks and handed to the page
 * with CR, so reading and writing a target each convert them. The target number selects the same
 * element in each of the text functions.
 */
#include "app/diagram/GestaltungRahmen.h"

#include "base/TextForms.h"

namespace mixtherm {

namespace {

constexpr int32_t kWeiss = Rgb(255, 255, 255), kSchwarz = 0, kGrau = Rgb(245, 245, 245);

void Titel(ChartText& t, int32_t text, int32_t hinten) {
    t.foreColor = text;
    t.backColor = hinten;
}

// Pattern and on/off flag are set together, so an axis never has a visible grid with the "no line"
// pattern.
void GitterLinien(ChartModel& c, int muster, int32_t farbe) {
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) {
        a->gridPattern = muster;
        a->grid = muster != kLinieKeine;
        a->gridColor = farbe;
    }
}

// Paints sheet, chart area and plot area in one colour and the axes, texts and grid in the
// opposite one. The same colours go into `d`, since DiagrammFarben rebuilds the chart from there
// and would otherwise bring back the former ones.
MusterFarben Blatt(ChartModel& c, DiagramData& d, bool schwarz) {
    const int32_t hinten = schwarz ? kSchwarz : kWeiss, vorne = schwarz ? kWeiss : kSchwarz;
    c.sheetColor = c.chartAreaColor = c.plotAreaColor = hinten;
    c.chartAreaForeColor = vorne;
    Titel(c.header, vorne, hinten);
    Titel(c.footer, vorne, hinten);
    // The low byte of the grid style is the line pattern; the rest is masked off here and left
    // unchanged in `d`. On a white sheet a solid grid stays solid and any other pattern becomes
    // dotted.
    const int linie = d.iGitterStil & 0xFF;
    GitterLinien(c, schwarz ? kLinieGepunktet : (linie == kLinieVoll ? kLinieVoll : kLinieGepunktet), vorne);
    d.iRandColOut = d.iRandColIn = d.iColorPlotArea = hinten;
    // The white sheet leaves the stored axis colour as it was; DiagrammFarben passes that colour
    // through LesbarAuf together with the background before using it.
    if (schwarz) d.iRandColInF = kWeiss;
    d.iGitterFarbe = vorne;
    d.iHeaderFColor = d.iFooterFColor = vorne;
    d.iHeaderBColor = d.iFooterBColor = hinten;
    MusterFarben f;
    f.plotArea = f.randAussen = f.randInnen = hinten;
    // With the black sheet the grid swatch stays -1, so the dialog keeps the one it shows.
    if (!schwarz) f.gitter = c.xAxis.gridColor;
    return f;
}

}  // namespace

MusterFarben MusterAnwenden(ChartModel& c, DiagramData& d, FarbMuster m) {
    MusterFarben f;
    switch (m) {
        case FarbMuster::BlattSchwarz:
        case FarbMuster::BlattWeiss:
            f = Blatt(c, d, m == FarbMuster::BlattSchwarz);
            break;
        // Grey surround with a white plot area. The grid is not touched, neither its pattern nor
        // its colour, and its swatch stays -1.
        case FarbMuster::RandGrau:
            c.sheetColor = c.chartAreaColor = kGrau;
            c.chartAreaForeColor = kSchwarz;
            Titel(c.header, kSchwarz, kGrau);
            Titel(c.footer, kSchwarz, kGrau);
            c.plotAreaColor = kWeiss;
            d.iColorPlotArea = kWeiss;
            d.iRandColIn = d.iRandColOut = kGrau;
            d.iRandColInF = kSchwarz;
            f.plotArea = kWeiss;
            f.randAussen = f.randInnen = kGrau;
            break;
        case FarbMuster::PlotHellgrau:
            // The white sheet comes first because it sets the plot area to white in the chart, in
            // `d` and in the swatches; the next line then replaces that white in all three.
            f = Blatt(c, d, false);
            c.plotAreaColor = d.iColorPlotArea = f.plotArea = Rgb(251, 251, 251);
            break;
    }
    // The legend is black on white for each pattern, the black sheet included, so these lines
    // stand after the switch.
    c.legend.foreColor = d.iLegFColor = kSchwarz;
    c.legend.backColor = d.iLegBColor = kWeiss;
    f.legendeText = kSchwarz;
    f.legendeHinten = kWeiss;
    return f;
}

std::string TextSeitenTitel(int ziel) {
    switch (ziel) {
        case kZielKopf:
            return "Design Header";
        case kZielFuss:
            return "Design Footer";
        case kZielXTitel:
            return "Design X-Axis labeling";
        case kZielYTitel:
            return "Design Y-Axis labeling";
        default:
            return std::string();
    }
}

// The result is null for an axis title or an unknown target, so callers must test it before use.
ChartText* ZielText(ChartModel& c, int ziel) {
    return ziel == kZielKopf ? &c.header : ziel == kZielFuss ? &c.footer : nullptr;
}

std::string TextDesZiels(const ChartModel& c, int ziel) {
    std::string t;
    if (ziel == kZielKopf) t = Trim(c.header.text);
    if (ziel == kZielFuss) t = Trim(c.footer.text);
    if (ziel == kZielXTitel) t = Trim(c.xAxis.title);
    if (ziel == kZielYTitel) t = c.yAxis.title;
    return ReplaceAll(t, "\n", "\r");
}

void TextSetzen(ChartModel& c, DiagramData& d, int ziel, const std::string& text) {
    // CR LF has to be replaced first: "a\r\nb" becomes "a\nb", whereas replacing the single CR
    // first would give "a\n\nb" with an extra blank line.
    const std::string zeilen = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    switch (ziel) {
        case kZielKopf:
            c.header.text = zeilen;
            break;
        case kZielFuss:
            c.footer.text = zeilen;
            // The text is stored as typed, without the line break conversion. FussMitKomponenten
            // prefers it to the component names, so storing an empty text lets the names appear
            // again.
            d.sZusatzzeile = text;
            break;
        case kZielXTitel:
            c.xAxis.title = zeilen;
            break;
        case kZielYTitel:
            c.yAxis.title = zeilen;
            break;
        default:
            break;
    }
}

}  // namespace mixtherm
