/*
 * Turns choices on the curve and point-set pages into series settings, and series points into text
 * for other programs. The style and symbol lists are looked up in both directions: an entry sets a
 * code on the series, and a code is searched for to preselect its entry, with entry 0 when nothing
 * matches. Both text exports leave out the break markers between stretches of a curve, so a curve
 * in several pieces comes out as one run of points. Nothing here keeps state; the functions work
 * on the series or program state they are handed.
 */
#include "app/diagram/GestaltungKurven.h"

#include <cmath>

#include "base/TextForms.h"
#include "core/expdata/XYDatei.h"

namespace mixtherm {

void KurvenStilSetzen(ChartSeries& s, int eintrag) {
    // An index outside the list, such as the -1 of a list without a selection, leaves the series
    // as it is.
    if (eintrag < 0 || eintrag >= static_cast<int>(kKurvenStile.size())) return;
    s.linePattern = kKurvenStile[static_cast<size_t>(eintrag)].muster;
    if (s.linePattern == kLinieKeine) {
        s.symbolShape = kSymbolPunkt;
        s.symbolSize = 1;
    } else {
        s.symbolShape = kSymbolKeins;
    }
}

ZahlBox LinienbreiteBox(int n) {
    return ZahlBox::Int16("line width (C." + std::to_string(n) + ")").Als(Groesse::Laenge).Ab(1).Bis(5);
}

ZahlBox PunktgroesseBox(int n) {
    return ZahlBox::Int16("point size (P. " + std::to_string(n) + ")").Als(Groesse::Laenge).Ab(4).Bis(16);
}

int KurvenStilEintrag(int linePattern) {
    for (size_t i = 0; i < kKurvenStile.size(); ++i)
        if (kKurvenStile[i].muster == linePattern) return static_cast<int>(i);
    return 0;
}

// A code that is not in the list shows as entry 0, "dot", and not as "hide points", which is the
// last entry.
int SymbolEintrag(int shape) {
    for (size_t i = 0; i < kSymbolFormen.size(); ++i)
        if (kSymbolFormen[i].code == shape) return static_cast<int>(i);
    return 0;
}

int SlotAusTitel(const std::string& caption) {
    const std::string t = Trim(caption);
    if (t.empty()) return 0;
    // "C.7" gives "7" and so slot 7, "P. 12" gives " 12" and slot 12; a bare "C." has nothing
    // after the prefix and gives 0. The bound below is tested before the cast because converting a
    // double that does not fit an int is undefined.
    const double v = t.size() > 2 ? Val(t.substr(2)) : 0.0;
    return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(std::nearbyint(v)) : 0;
}

std::array<std::string, 2> HinweisKurvenpunkt() {
    return {"to delete a single curve point:",
            "1)switch the \"curve style\" of the curve in question\r\n"
            "     from \"solid curve\" to \"single points only\"\r\n"
            "\r\n"
            "2) then click with the LEFTmouse button\r\n"
            "      on the curve point to be deleted"};
}

std::array<std::string, 2> HinweisMesspunkt() {
    return {"To delete a single measuring point",
            "click with the LEFT mouse button\r\non the measuring point to be deleted"};
}

std::string KurvenZwischenablage(const ChartSeries& s, char dezimal) {
    // The value is narrowed to float before formatting, so the text carries single-precision
    // digits. The point is exchanged afterwards in the finished text: with ',' as `dezimal`, 0.5
    // is written as 0,5.
    auto zahl = [dezimal](double v) {
        std::string t = GenSingle(static_cast<float>(v));
        for (char& c : t)
            if (c == '.') c = dezimal;
        return t;
    };
    std::string text;
    // A break between two stretches of a curve is no point.
    for (int i = 0; i < s.Count(); ++i)
        if (!IstSerienBruch(s.x[static_cast<size_t>(i)], s.y[static_cast<size_t>(i)]))
            text += zahl(s.x[static_cast<size_t>(i)]) + "\t" + zahl(s.y[static_cast<size_t>(i)]) + "\r\n";
    return text;
}

std::string XYKopfzeile(const ProgramState& s) {
    const int i = s.diag.iDiagKomp1, j = s.diag.iDiagKomp2;
    // A component index outside the substance list gives an empty name, so the header line is
    // still written with the number alone.
    auto name = [&s](int k) {
        return k >= 0 && static_cast<size_t>(k) < s.mix.aStoff.size()
                   ? Trim(s.mix.aStoff[static_cast<size_t>(k)].Name)
                   : std::string();
    };
    const std::string si = std::to_string(i), sj = std::to_string(j);
    // For these two types X is the temperature; otherwise X is the fraction of the second
    // component. With components 1 and 2 the line then begins "curve points, X = x(2)".
    if (s.diag.iDiagrammTyp == 7 || s.diag.iDiagrammTyp == 183)
        return "curve points, X = T, " + name(i) + "(" + si + "),  " + name(j) + "(" + sj + ")";
    return "curve points, X = x(" + sj + "),  " + name(i) + " (" + si + "),   " + name(j) + " (" + sj + ")";
}

std::string KurvenXYText(const ProgramState& s, const ChartSeries& serie) {
    // The X-Y editor's own writer, so the file is exactly what it reads back.
    std::vector<KurvenPunktRec> punkte(1);
    for (int k = 1; k <= serie.Count(); ++k) {
        // `k` counts points from 1 while the series vectors count from 0. The record takes y
        // before x, so swapping the two in the call below would exchange the columns without a
        // compile error.
        const double x = serie.x[static_cast<size_t>(k - 1)], y = serie.y[static_cast<size_t>(k - 1)];
        // An X-Y file has no breaks: the stretches of a curve follow one another.
        if (!IstSerienBruch(x, y)) punkte.push_back({static_cast<float>(y), static_cast<float>(x), 0, 0});
    }
    // Record 0 is an empty placeholder, as the points start at index 1; the count passed is
    // therefore the size less one. Three points make four records and a count of 3, and a series
    // without points gives 0.
    return XYDateiText(XYKopfzeile(s), punkte, static_cast<int>(punkte.size()) - 1, s.opt.sXYTrenner);
}

}  // namespace mixtherm
