/*
 * Holds the rules behind the axis settings of a diagram: range limits, step widths, grid style and
 * logarithmic scaling. The functions work directly on the chart model or the diagram data and keep
 * no state of their own. Range checks and the taking over of a range are separate calls, so the
 * caller has to check first. After a range change LogNachBereich has to run, since a range that
 * reaches 0 or below cannot stay logarithmic.
 */
#include "app/diagram/GestaltungAchsen.h"

#include <cmath>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

// As many intervals as the chart aims at for an axis of ordinary size.
constexpr int kZielIntervalle = 10;

// A step that is automatic, not positive or NaN is replaced by one computed from the axis range.
double Schritt(const ChartAxis& a, bool automatisch, double step) {
    return automatisch || !(step > 0) ? NiceStep(a.min, a.max, kZielIntervalle) : step;
}

bool LogTauglich(double min, double max) {
    return min > 0 && max > 0;
}

}  // namespace

bool BereichGueltig(const Bereich& b) {
    return b.xMin < b.xMax && b.yMin < b.yMax;
}

std::array<ZahlBox, 4> BereichBoxen(const ProgramState& s) {
    static const char* const kNamen[] = {"x(min)", "x(max)", "y(min)", "y(max)"};
    const bool temperatur[] = {XAchseIstTemperatur(s.diag.iDiagrammTyp),
                               YAchseIstTemperatur(s.diag.iDiagrammTyp)};
    std::array<ZahlBox, 4> boxen;
    for (size_t i = 0; i < 4; ++i) {
        // A coordinate as the axis shows it; a temperature axis in the unit shown.
        boxen[i] = ZahlBox::Single(kNamen[i]);
        // Boxes 0 and 1 belong to X, 2 and 3 to Y, hence i / 2.
        if (temperatur[i / 2]) boxen[i].Als(Groesse::TAchse, 1, s.opt.dTAnzeigeOffset);
    }
    return boxen;
}

// X is tested first, so with both ranges wrong the user is sent to x(min).
int BereichGrenzeFalsch(const Bereich& b) {
    if (!(b.xMin < b.xMax)) return 0;
    if (!(b.yMin < b.yMax)) return 2;
    return -1;
}

std::array<std::string, 4> BereichTexte(const DiagramData& d) {
    return {GenSingle(d.fXMin), GenSingle(d.fXMax), GenSingle(d.fYMin), GenSingle(d.fYMax)};
}

void BereichUebernehmen(DiagramData& d, const Bereich& b) {
    d.fXMin = b.xMin, d.fXMax = b.xMax, d.fYMin = b.yMin, d.fYMax = b.yMax;
}

std::array<ZahlBox, 6> AbstandBoxen() {
    static const char* const kAchsen[] = {"X-axis ", "Y-axis "};
    static const char* const kArten[] = {"GridSpacing value", "TickSpacing value", "NumSpacing value"};
    std::array<ZahlBox, 6> boxen;
    // The boxes run axis by axis: i = 4 gives 4 / 3 = 1 and 4 % 3 = 1, the tick box of the Y axis.
    for (size_t i = 0; i < 6; ++i)
        // An empty box leaves the step to the chart; a step of 0 or below draws no lines at all.
        boxen[i] =
            ZahlBox::Double(std::string(kAchsen[i / 3]) + kArten[i % 3]).Als(Groesse::Schritt).LeerHeisst(0);
    return boxen;
}

// Grouped by kind, not by axis as in AbstandBoxen: index 3 is the Y tick here but the Y grid
// there, so the two must not be paired by index.
Abstaende AktuelleAbstaende(const ChartModel& c) {
    const ChartAxis &x = c.xAxis, &y = c.yAxis;
    return {Schritt(x, x.autoGrid, x.gridStep),      Schritt(y, y.autoGrid, y.gridStep),
            Schritt(x, x.autoTick, x.tickStep),      Schritt(y, y.autoTick, y.tickStep),
            Schritt(x, x.autoSpacing, x.numberStep), Schritt(y, y.autoSpacing, y.numberStep)};
}

void SkalierungAutomatisch(ChartModel& c) {
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) a->autoGrid = a->autoTick = a->autoSpacing = true;
}

void SkalierungManuell(ChartModel& c, double xGrid, double yGrid) {
    for (ChartAxis* a : {&c.xAxis, &c.yAxis}) a->autoGrid = a->autoTick = false;
    c.xAxis.gridStep = xGrid;
    c.yAxis.gridStep = yGrid;
}

// Stores the step even while the chart chooses its own; for grid and tick the automatic flags are
// not touched here.
void AbstandSetzen(ChartAxis& a, AbstandArt art, double wert) {
    switch (art) {
        case AbstandArt::Gitter:
            a.gridStep = wert;
            break;
        case AbstandArt::Strich:
            a.tickStep = wert;
            break;
        case AbstandArt::Ziffer:
            a.numberStep = wert;
            // A fixed number step only while the scaling is manual; "automat." leaves the choice to the
            // chart.
            if (!a.autoGrid) a.autoSpacing = false;
            break;
    }
}

// Replaces the high byte only: 0x0304 with choice 1 becomes 0x0104, the line pattern 4 being kept.
int16_t GitterStilMitWahl(int16_t stil, int wahl) {
    return static_cast<int16_t>((stil & 0xFF) | ((wahl & 0xFF) << 8));
}

int16_t GitterStilMitLinie(int16_t stil, int linienIndex) {
    return static_cast<int16_t>((stil & 0xFF00) | (linienIndex == 1 ? kLinieVoll : kLinieGepunktet));
}

// Splits the style again: 0x0304 gives choice 3 and pattern 4, so both axes get grid lines of that
// pattern.
void GitterAnwenden(ChartModel& c, int16_t stil) {
    const int wahl = (stil >> 8) & 0xFF, muster = stil & 0xFF;
    auto setze = [muster](ChartAxis& a, bool an) {
        // The pattern "none" switches the grid off even on a chosen axis.
        a.grid = an && muster != kLinieKeine;
        a.gridPattern = an ? muster : kLinieKeine;
    };
    setze(c.xAxis, wahl == 2 || wahl == 3);
    setze(c.yAxis, wahl == 1 || wahl == 3);
}

// Any index other than 1 or 2 counts as the minimum.
int PositionsCode(int optionIndex) {
    return optionIndex == 1 ? kUrsprungBeiNull : optionIndex == 2 ? kUrsprungImMaximum : kUrsprungImMinimum;
}

// Quoting the lower limit is enough for a rising range: if the upper limit is 0 or less, the lower
// one is too.
std::string LogBereichMeldung(const std::string& name, double min, double max) {
    if (LogTauglich(min, max)) return std::string();
    const std::string klein = name == "X" ? "x" : "y";
    return "A logarithmic " + name + "-axis needs a range above 0, but " + klein +
           "(min) = " + GenSingle(static_cast<float>(min)) + ".\r\nThe " + name + "-axis stays linear.";
}

std::string LogUmschalten(ChartModel& c, char achse) {
    ChartAxis& a = achse == 'X' ? c.xAxis : c.yAxis;
    const std::string name(1, achse == 'X' ? 'X' : 'Y');
    // Only switching on is checked, and a refusal returns before either Y axis is changed.
    if (!a.logarithmic) {
        std::string m = LogBereichMeldung(name, a.min, a.max);
        if (!m.empty()) return m;
    }
    a.logarithmic = !a.logarithmic;
    if (achse != 'X') {
        ChartAxis& y2 = c.y2Axis;
        // Y2 flips from its own state and without a message: with a range of 0 to 5 it stays
        // linear while Y becomes logarithmic.
        y2.logarithmic = !y2.logarithmic && LogTauglich(y2.min, y2.max);
    }
    return std::string();
}

std::string LogNachBereich(ChartModel& c) {
    std::string m;
    auto pruefe = [&m](ChartAxis& a, const std::string& name) {
        if (!a.logarithmic) return;
        const std::string t = LogBereichMeldung(name, a.min, a.max);
        if (t.empty()) return;
        a.logarithmic = false;
        // When both axes fall back, their messages are joined by a line break; an empty result
        // means neither X nor Y was changed.
        m += (m.empty() ? "" : "\r\n") + t;
    };
    pruefe(c.xAxis, "X");
    pruefe(c.yAxis, "Y");
    // Y2 goes back to linear silently.
    if (c.y2Axis.logarithmic && !LogTauglich(c.y2Axis.min, c.y2Axis.max)) c.y2Axis.logarithmic = false;
    return m;
}

}  // namespace mixtherm
