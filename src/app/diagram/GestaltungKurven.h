// The curve and point-set pages of the diagram design dialog as far as they are not Qt: the entries of
// the style lists and what they set on a series, the slot behind a tab caption, the two hints, and the
// curve points handed out as clipboard text or as an X-Y file.
#pragma once
#include <array>
#include <string>

#include "app/diagram/ChartModel.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"

namespace mixtherm {

struct KurvenStil {
    const char* text;
    int muster;  // line pattern
};
inline constexpr std::array<KurvenStil, 5> kKurvenStile{{{"no curve (single points)", kLinieKeine},
                                                         {"curve solid", kLinieVoll},
                                                         {"curve dotted", kLinieGepunktet},
                                                         {"curve dashed", kLinieGestrichelt},
                                                         {"curve dash-dotted", kLinieStrichPunkt}}};
// A curve without line becomes small dots; a line drops the symbols and keeps their size.
void KurvenStilSetzen(ChartSeries& s, int eintrag);
// The list entry that shows a series' line pattern (patterns not offered show as single points).
int KurvenStilEintrag(int linePattern);

struct SymbolForm {
    const char* text;
    int code;
};
inline constexpr std::array<SymbolForm, 13> kSymbolFormen{
    {{"dot", kSymbolPunkt},
     {"box", kSymbolKasten},
     {"triangle", kSymbolDreieck},
     {"diamond", kSymbolRaute},
     {"star", kSymbolStern},
     {"cross", kSymbolKreuz},
     {"circle", kSymbolKreis},
     {"square", kSymbolQuadrat},
     {"inverted triangle", kSymbolDreieckUnten},
     {"open triangle", kSymbolDreieckOffen},
     {"open diamond", kSymbolRauteOffen},
     {"open inverted triangle", kSymbolDreieckUntenOffen},
     {"hide points", kSymbolKeins}}};
int SymbolEintrag(int shape);

// The line width of curve slot n and the symbol size of point set n: whole numbers in the range the
// chart draws; an empty box is refused (the width or size stays as it is drawn).
ZahlBox LinienbreiteBox(int n);
ZahlBox PunktgroesseBox(int n);

// The slot of a tab captioned "C.7" or "P. 12": the caption without its first two characters, read as
// a number and rounded; 0 for an empty caption.
int SlotAusTitel(const std::string& caption);

// The hints of the two pages on deleting single points: {title, text}.
std::array<std::string, 2> HinweisKurvenpunkt();
std::array<std::string, 2> HinweisMesspunkt();

// The points of a series for other programs: "x<TAB>y" CR LF per point, general single-precision form
// with `dezimal` as the decimal separator; empty for a series without points.
std::string KurvenZwischenablage(const ChartSeries& s, char dezimal);
// Line 1 of the X-Y file of a curve: what X is and the two diagram components.
std::string XYKopfzeile(const ProgramState& s);
// The whole X-Y file of a curve in the format the X-Y editor reads.
std::string KurvenXYText(const ProgramState& s, const ChartSeries& serie);

}  // namespace mixtherm
