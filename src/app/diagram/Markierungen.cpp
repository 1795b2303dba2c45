/*
 * Draws the reference lines and special points of the diagram as series 26 to 39 of chart group 1
 * and takes them off again. Plain markers go through MarkerEinfuegen, which tests the value
 * against the axis range, draws with Linie and Beschriften, and then enables the matching delete
 * item. The mixing gap, the tie line and the three-phase point first run CalcMixingGapEnds, whose
 * results stay in the diagram data, and draw only when the search succeeded. A marker's label
 * carries the same number as its series, so MarkerLoeschen clears both from the one list in
 * MarkerSerien.
 */
#include "app/diagram/Markierungen.h"

#include <cmath>
#include <vector>

#include "app/diagram/KonnodeBinodale.h"
#include "app/diagram/ZeichneModellKurven.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogLegende.h"
#include "core/curves/kurven.h"
#include "core/distillation/McCabeThiele.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/Siedepunkt.h"

namespace mixtherm {

namespace {

const char* const kMarkeCrLf = "\r\n";
const char* const kNote = "Note";

// A negative number turns into a huge index here, so it fails the size tests in Wert and
// Schmelzpunkt just as an index past the end does.
size_t U(int n) {
    return static_cast<size_t>(n);
}

float F(double v) {
    return static_cast<float>(v);
}

// A marker line: two points, no symbols, pattern 5 (2 for the consistency band), in the preselected colour.
void Linie(Graph2DKontext& k, int serie, double x0, double y0, double x1, double y1,
           int muster = kLinieMarker) {
    // Linie hides the label of its series at the end, so a caller that wants a text must call
    // Beschriften after it, not before.
    ChartSeries& s = k.chart.Series(1, serie);
    k.chart.SetPointCount(1, serie, 2);
    s.x = {x0, x1};
    s.y = {y0, y1};
    s.linePattern = muster;
    s.symbolSize = 0;
    s.symbolShape = kSymbolKeins;
    s.lineColor = k.s.diag.iFarbVorwahl;
    s.display = kAnzeigeSichtbar;
    k.chart.Label(serie).visible = false;
}

// Sets the label as free text at data coordinates instead of tying it to a point of the series.
// That is why deleting the points alone would not take the text away, and MarkerLoeschen hides the
// label itself.
void Beschriften(Graph2DKontext& k, int serie, const std::string& text, double x, double y, int anker,
                 bool senkrecht) {
    ChartLabel& l = k.chart.Label(serie);
    l.attachedToPoint = false;
    l.visible = true;
    l.text = text;
    l.x = x;
    l.y = y;
    l.anchor = anker;
    l.rotation = senkrecht ? 2 : 1;
}

// The limits count as inside, so a marker lying exactly on the axis end is still drawn.
bool Ausserhalb(float v, float lo, float hi) {
    return v < lo || v > hi;
}

void Hinweis(ProgramState& s, const std::string& text) {
    s.ui.msg->Box(text, kNote, MsgIcon::Exclamation, MsgButtons::Ok);
}

// A component without an entry reads as 0, so the range tests and lines of the callers then work
// with 0. The index is the component number, starting at 1.
float Wert(const std::vector<float>& v, int i) {
    return U(i) < v.size() ? v[U(i)] : 0.0f;
}

float Schmelzpunkt(const ProgramState& s, int i) {
    return U(i) < s.mix.aStoff.size() ? s.mix.aStoff[U(i)].Tm : 0.0f;
}

// Critical or melting temperatures: horizontal lines in T-x diagrams, vertical ones where T is the abscissa.
bool Temperaturen(Graph2DKontext& k, float t1, float t2, int s1, int s2, const char* l1, const char* l2,
                  const std::string& meldungY, const std::string& meldungX) {
    const DiagramData& d = k.s.diag;
    const double off = k.s.opt.dTAnzeigeOffset;
    const int16_t typ = d.iDiagrammTyp;
    // The axis limits are in the displayed unit while t1 and t2 are in kelvin, so the offset is
    // added for the comparison and subtracted again for drawing. With an offset of 273.15, an axis
    // from 0 to 100 is compared as 273.15 to 373.15.
    const float lo = F(d.fYMin + off), hi = F(d.fYMax + off);
    if (typ == 4 || typ == 41) {
        // One temperature in range is enough. Both lines are then set, and the one outside simply
        // lies beyond the visible ordinate.
        if (Ausserhalb(t1, lo, hi) && Ausserhalb(t2, lo, hi)) {
            Hinweis(k.s, meldungY);
            return false;
        }
        k.chart.RepaintLockOn();
        // The text starts one seventh of the width in from the left edge: on an abscissa from 0 to
        // 0.7 that is 0.1.
        const double xl = d.fXMin + (d.fXMax - d.fXMin) / 7;
        Linie(k, s1, 0, t1 - off, 1, t1 - off);
        Linie(k, s2, 0, t2 - off, 1, t2 - off);
        Beschriften(k, s1, l1, xl, t1 - off, 32, false);
        Beschriften(k, s2, l2, xl, t2 - off, 32, false);
        k.chart.RepaintLockOff();
        return true;
    }
    if (typ == 7 || typ == 132 || typ == 183) {
        const float xlo = F(d.fXMin + off), xhi = F(d.fXMax + off);
        if ((t1 < xlo && t2 < xlo) || (t1 > xhi && t2 > xhi)) {
            Hinweis(k.s, meldungX);
            return false;
        }
        k.chart.RepaintLockOn();
        const double yl = d.fYMin + (d.fYMax - d.fYMin) / 7;
        // The vertical lines run from 0 to 1000000 so that they cross the ordinate whatever
        // pressure range is shown.
        Linie(k, s1, t1 - off, 0, t1 - off, 1000000);
        Linie(k, s2, t2 - off, 0, t2 - off, 1000000);
        Beschriften(k, s1, l1, t1 - off, yl, 2, true);
        Beschriften(k, s2, l2, t2 - off, yl, 2, true);
        k.chart.RepaintLockOff();
        return true;
    }
    // Other diagram types have no temperature axis handled here. They return false without a
    // message, and the caller then leaves the delete items as they were.
    return false;
}

// The numbers must agree with those passed to Linie and Beschriften in the insertion code. A
// series missing here would stay on the chart after its marker was deleted.
std::vector<int> MarkerSerien(Marker m) {
    switch (m) {
        case Marker::Diagonale:
            return {26};
        case Marker::Y1:
            return {27};
        case Marker::Y0:
            return {28};
        case Marker::NormalP:
            return {29};
        case Marker::PKrit:
            return {30, 37};
        case Marker::TKrit:
            return {31, 36};
        case Marker::TSL:
            return {38, 39};
        case Marker::DreiPhasen:
            return {32};
        case Marker::Mischungsluecke:
            return {33, 34};
        case Marker::Tangente:
            return {35};
    }
    return {};
}

double Anzeige(const ProgramState& s, double x) {
    return MolZuAnzeige(s, x);
}

}  // namespace

// Insertion enables the item and deletion disables it by the same name, so both must get it from
// here.
const char* MarkerLoeschMenue(Marker m) {
    switch (m) {
        case Marker::Diagonale:
            return "mnuDelDiagonale";
        case Marker::Y1:
            return "mnuDely1";
        case Marker::Y0:
            return "mnuDely0";
        case Marker::NormalP:
            return "mnuDelPnd";
        case Marker::PKrit:
            return "mnuDelpCr";
        case Marker::TKrit:
            return "mnuDelTcr";
        case Marker::TSL:
            return "mnuDelTSL";
        case Marker::DreiPhasen:
            return "mnuDel3PhasePoint";
        case Marker::Mischungsluecke:
            return "mnuDelML";
        case Marker::Tangente:
            return "mnuDelTangente";
    }
    return "";
}

// A refusal returns before anything is drawn or enabled. A drawn marker leaves the switch with
// gezeichnet still true; for the temperature markers Temperaturen supplies that value, as it can
// refuse on its own.
void MarkerEinfuegen(Graph2DKontext& k, Marker m) {
    ProgramState& s = k.s;
    const DiagramData& d = s.diag;
    bool gezeichnet = true;
    switch (m) {
        case Marker::Diagonale:
            k.chart.RepaintLockOn();
            Linie(k, 26, 0, 0, 1, 1);
            k.chart.RepaintLockOff();
            break;
        case Marker::Y1:
        case Marker::Y0: {
            // The two horizontal lines differ only in height and series number. They run from 0 to
            // 1, the full width of a composition abscissa.
            const float y = m == Marker::Y1 ? 1.0f : 0.0f;
            if (Ausserhalb(y, d.fYMin, d.fYMax)) {
                Hinweis(s, "marker outside diagram");
                return;
            }
            k.chart.RepaintLockOn();
            Linie(k, m == Marker::Y1 ? 27 : 28, 0, y, 1, y);
            k.chart.RepaintLockOff();
            break;
        }
        case Marker::NormalP: {
            if (Ausserhalb(101.325f, d.fYMin, d.fYMax)) {
                Hinweis(s, "normal pressure outside diagram range");
                return;
            }
            k.chart.RepaintLockOn();
            // The ends lie far outside on both sides, so the line crosses a composition abscissa
            // as well as a temperature abscissa in either unit.
            Linie(k, 29, -300, 101.325, 10000, 101.325);
            Beschriften(k, 29, "normal-p", d.fXMin + (d.fXMax - d.fXMin) / 7, 101.325, 16, false);
            k.chart.RepaintLockOff();
            break;
        }
        case Marker::PKrit: {
            const float pc1 = Wert(s.mix.aPc, 1), pc2 = Wert(s.mix.aPc, 2);
            // Refused only when neither critical pressure is in range. If one fits, both lines and
            // both texts are set, and the other one lies outside the visible part.
            if (Ausserhalb(pc1, d.fYMin, d.fYMax) && Ausserhalb(pc2, d.fYMin, d.fYMax)) {
                Hinweis(s, "both p(crit) outside diagram range");
                return;
            }
            k.chart.RepaintLockOn();
            const double xl = d.fXMin + (d.fXMax - d.fXMin) / 7;
            Linie(k, 30, -300, pc1, 10000, pc1);
            Linie(k, 37, -300, pc2, 10000, pc2);
            Beschriften(k, 30, "pcr(1)", xl, pc1, 32, false);
            Beschriften(k, 37, "pcr(2)", xl, pc2, 32, false);
            k.chart.RepaintLockOff();
            break;
        }
        case Marker::TKrit:
            gezeichnet = Temperaturen(k, Wert(s.mix.aTc, 1), Wert(s.mix.aTc, 2), 31, 36, "Tcr (1)", "Tcr (2)",
                                      "both T(crit) outside diagram range (see databank editor)",
                                      "both T(crit) outside diagram range (cf. databank editor)");
            break;
        case Marker::TSL:
            gezeichnet = Temperaturen(k, Schmelzpunkt(s, 1), Schmelzpunkt(s, 2), 38, 39, "T_SL(1)", "T_SL(2)",
                                      "both T(melt) outside y-coordinate range (see database editor)",
                                      "both T(melt) outside x-coordinate range (see database editor)");
            break;
        // The three-phase point, the mixing gap and the tangent need a calculation and are not
        // drawn from here, so no menu item may change for them either.
        default:
            return;
    }
    if (!gezeichnet) return;
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled(MarkerLoeschMenue(m), true);
}

void MarkerLoeschen(Graph2DKontext& k, Marker m) {
    // The tangent also has a flag in the diagram data, which has to fall together with its series.
    if (m == Marker::Tangente) k.s.diag.bTangente = kFalse;
    k.view.SetEnabled(MarkerLoeschMenue(m), false);
    k.chart.RepaintLockOn();
    for (int serie : MarkerSerien(m)) {
        k.chart.Label(serie).visible = false;
        k.chart.SetPointCount(1, serie, 0);
    }
    k.chart.RepaintLockOff();
}

void mnuMarky0_Click(Graph2DKontext& k) {
    MarkerEinfuegen(k, Marker::Y0);
}

// The band is two solid lines at +0.01 and -0.01 over the abscissa from 0 to 1. It draws on series
// 29 and 30, which the normal pressure and pcr(1) use too, so it takes the place of those lines,
// and Linie hides their labels.
void Marky_Konsistenz(Graph2DKontext& k) {
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled("mnuDely0", true);
    k.chart.RepaintLockOn();
    Linie(k, 29, 0, 0.01, 1, 0.01, kLinieVoll);
    Linie(k, 30, 0, -0.01, 1, -0.01, kLinieVoll);
    k.chart.RepaintLockOff();
}

// Works through refusals first, then the search, then the drawing. Each failed step reports and
// returns, so the lines and the status text appear only for a gap that passed every test.
void mnuMarkML_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    if (s.model.bPhiPhiKonzept != kFalse) {
        s.ui.msg->Error("With NUV is no mixing gap calculation possible using the fugacity coeff. model");
        return;
    }
    if (s.model.iGEModell == 1) {
        s.ui.msg->Error("In principle, the WILSON model does not calculates a mixing gap.");
        return;
    }
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled("mnuDelML", true);
    // In this mode a separate test at the system temperature comes first. The failures it
    // collected are shown before its verdict is looked at, so the user also sees them when a gap
    // was found.
    if (d.iIsoModus == 1) {
        StatusList failures;
        const Flag gap = IsMixingGap_T(s, d.dSystemT, failures);
        ShowStatus(*s.ui.msg, failures);
        if (gap == kFalse) {
            s.ui.msg->Error("No mixing gap calculated");
            return;
        }
    }
    double xs1 = 0, xs2 = 0, x1 = 0, x2 = 0;
    int16_t err = 0;
    CalcMixingGapEnds(s, d.iIsoModus, d.bMixGap, d.iDiagKomp1, d.iDiagKomp2, xs1, xs2, x1, x2, d.dMixGapX1,
                      d.dMixGapX2, d.dMixGapY1, d.dMixGapY2, err);
    if (d.bMixGap == kFalse) {
        s.ui.msg->Error("No mixing gap calculated!");
        return;
    }
    // Ends closer than 0.001 mean that the search ran into the same solution twice: 0.3000 and
    // 0.3005 are refused, 0.300 and 0.302 pass. The test uses the values as calculated, before
    // they are converted for display.
    if (std::fabs(d.dMixGapX1 - d.dMixGapX2) < 0.001) {
        s.ui.msg->Error(std::string("No correct solution for the mixing gap found") + kMarkeCrLf +
                        "(double solution x(2)1 = x(2)2)");
        return;
    }
    if (err == 1) {
        s.ui.msg->Error(std::string("Error during vapor pressure calculation;") + kMarkeCrLf +
                        "you should change the vapor phase equation.");
        return;
    }
    // The lines and the status text use the concentration unit of the diagram, while the diagram
    // data keep the unconverted ends.
    const double a1 = Anzeige(s, d.dMixGapX1), a2 = Anzeige(s, d.dMixGapX2);
    k.chart.RepaintLockOn();
    Linie(k, 33, a1, 1e8, a1, -1e8);
    Linie(k, 34, a2, 1e8, a2, -1e8);
    k.chart.RepaintLockOff();
    const bool ksi = s.opt.iKonzEinheit == 1;
    const std::string w = ksi ? " ksi(" : " x(";
    std::string text;
    // With component 1 as the first diagram component the ends are given as fractions of component
    // 2. Otherwise they are fractions of component 1, and the second end is named first.
    if (d.iDiagKomp1 == 1)
        text = "mixing gap" + w + "2)1 = " + StrSingle(F(a1)) + "," + w + "2)2 = " + StrSingle(F(a2));
    else
        text = "mixing gap" + w + "1)2 = " + StrSingle(F(a2)) + "," + w + "1)1 = " + StrSingle(F(a1));
    k.view.SetStatusText(2, text + "   ");
}

// Runs the gap search anew on each call, so the tie line fits the model and conditions now in
// force, not the ends left by an earlier marker. The error of the vapor pressure calculation is
// tested before the gap flag, so that its more specific message is the one shown.
void mnuAddKonnode_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    if (KeineLueckeImFugazitaetsKonzept(s)) return;
    double xs1 = 0, xs2 = 0, x1 = 0, x2 = 0;
    int16_t err = 0;
    CalcMixingGapEnds(s, d.iIsoModus, d.bMixGap, d.iDiagKomp1, d.iDiagKomp2, xs1, xs2, x1, x2, d.dMixGapX1,
                      d.dMixGapX2, d.dMixGapY1, d.dMixGapY2, err);
    if (err == 1) {
        s.ui.msg->Error(std::string("Error during vapor pressure calculation; ") + kMarkeCrLf +
                        "possibly change the vapor pressure equation.");
        return;
    }
    if (d.bMixGap != kFalse)
        zeichne_Konnode(k, d.dMixGapX1, d.dMixGapY1, d.dMixGapX2, d.dMixGapY2);
    else
        s.ui.msg->Error("No mixing gap was calculated!");
}

// Needs a gap that was already found: without the flag from an earlier search it refuses at once.
// The ends are then calculated again, and the flag is tested a second time because the search is
// handed that flag as well.
void MarkThreePhasePoint(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    if (s.model.bPhiPhiKonzept != kFalse) {
        s.ui.msg->Error(
            "With NUV no mixing gap calculation is possible using the fugacity coefficient concept.");
        return;
    }
    if (d.bMixGap == kFalse) {
        s.ui.msg->Error("No mixing gap was calculated");
        return;
    }
    double xs1 = 0, xs2 = 0, x1 = 0, x2 = 0;
    int16_t err = 0;
    CalcMixingGapEnds(s, d.iIsoModus, d.bMixGap, d.iDiagKomp1, d.iDiagKomp2, xs1, xs2, x1, x2, d.dMixGapX1,
                      d.dMixGapX2, d.dMixGapY1, d.dMixGapY2, err);
    // A failed search leaves no liquid to start the bubble point from.
    if (err == 1) {
        s.ui.msg->Error(std::string("Error during vapor pressure calculation; ") + kMarkeCrLf +
                        "possibly change the vapor pressure equation.");
        return;
    }
    if (d.bMixGap == kFalse) {
        s.ui.msg->Error("No mixing gap was calculated");
        return;
    }
    // The solver vectors are indexed by component number with slot 0 unused. At least two
    // components are allowed for, so that the indices 1 and 2 exist.
    const int nk = std::max<int>(s.mix.nKomp, 2);
    std::vector<double> x(U(nk + 1), 0.0), K(U(nk + 1), 0.0), y0(U(nk + 1), 0.0);
    // One end of the gap is enough as the liquid, because two liquids in equilibrium share the
    // same bubble point and the same vapor. The stored end is the fraction of the second diagram
    // component: 0.2 gives 0.2 for that one and 0.8 for the first.
    x[U(d.iDiagKomp2)] = d.dMixGapX1;
    x[U(d.iDiagKomp1)] = 1 - d.dMixGapX1;
    double vL = 0, vV = 0;
    const int16_t typ = d.iDiagrammTyp;
    // Type 1 has the pressure as ordinate and solves at the system temperature. The other types
    // solve for the temperature at the system pressure. Either result replaces the ordinate that
    // the gap search left in dMixGapY1.
    if (typ == 1) {
        int16_t e = 0;
        d.dMixGapY1 = CalcBubblePointPressure(s, d.dSystemT, x, 0, y0, K, vL, vV, e);
    } else {
        double TStart = 0;
        int16_t dev = 0;
        d.dMixGapY1 = CalcBubblePointTemperature(s, d.dSystemP, x, TStart, y0, dev, K, vL, vV);
    }
    // The vapor fraction follows from y = K * x: a K of 1.5 at x = 0.2 gives 0.3. If the solver
    // returned too few K values, the fraction becomes 0 instead of reading past the end.
    d.dMixGapXV = (U(d.iDiagKomp2) < K.size() ? K[U(d.iDiagKomp2)] : 0.0) * x[U(d.iDiagKomp2)];
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled("mnuDel3PhasePoint", true);
    k.chart.RepaintLockOn();
    ChartSeries& p = k.chart.Series(1, 32);
    k.chart.SetPointCount(1, 32, 1);
    p.symbolShape = kSymbolPunkt;
    p.symbolSize = 9;
    p.symbolColor = d.iFarbVorwahl;
    p.display = kAnzeigeSichtbar;
    k.chart.Label(32).visible = false;
    p.x = {Anzeige(s, d.dMixGapXV)};
    p.y = {d.dMixGapY1 - (typ == 4 ? s.opt.dTAnzeigeOffset : 0.0)};
    k.chart.RepaintLockOff();
    // The degree sign is written as its two UTF-8 bytes, and the literal is split after it because
    // the following C would otherwise be read as another hexadecimal digit of the escape.
    k.view.SetStatusText(2, "3-phase point: x" + std::to_string(d.iDiagKomp2) +
                                "(V) = " + StrSingle(F(d.dMixGapXV)) +
                                (typ == 1 ? ", p/kPa = " + StrSingle(F(d.dMixGapY1))
                                          : (s.opt.dTAnzeigeOffset == 0 ? ", T/K = "
                                                                        : ", t/\xC2\xB0"
                                                                          "C = ") +
                                                StrSingle(TAnzeigeWert(s, d.dMixGapY1))) +
                                "   ");
}

}  // namespace mixtherm
