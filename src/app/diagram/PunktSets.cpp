/*
 * Keeps the sets of measured points in chart group 2: it takes a free set, fills it from the
 * external list or the experimental data, and deletes whole sets or single points. NimmPunktSet
 * hands out the set number, SchreibePunkte writes the coordinates, and mnuSubDelPoints_Click gives
 * the set back. The free flags, the colours and the counter nPunktSets in the diagram data must
 * change together with the chart and the menu items. For activity coefficient and excess energy
 * diagrams the measured values first pass through ModellfreieGamma.
 */
#include "app/diagram/PunktSets.h"

#include <algorithm>
#include <cmath>

#include "app/diagram/KonsistenzErgebnis.h"
#include "base/TextForms.h"
#include "core/distillation/McCabeThiele.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {

namespace {

const char* const kSatzCrLf = "\r\n";

size_t SetIdx(int n) {
    return static_cast<size_t>(n);
}

// The colour button of point set n on the point-set page.
void SetzePunktSetFarbe(DiagramData& d, int n, int32_t farbe) {
    // Colours are indexed by the set number itself, so the list needs one entry more than there
    // are sets; entry 0 is not used. MausLesen reads the colour by the same index.
    if (d.aPunktSetFarbe.size() <= SetIdx(n)) d.aPunktSetFarbe.resize(kPunktSets + 1);
    d.aPunktSetFarbe[SetIdx(n)] = farbe;
}

// The lowest free point set, taken; 0 when none is free.
int NimmPunktSet(DiagramData& d) {
    // Unlike the colours, the free flags count from 0: set 3 has flag 2 and colour 3. Flags that
    // do not exist yet are added as free.
    if (d.aPunktSetFrei.size() < kPunktSets) d.aPunktSetFrei.resize(kPunktSets, kTrue);
    for (int n = 1; n <= kPunktSets; ++n)
        if (d.aPunktSetFrei[SetIdx(n - 1)] != kFalse) {
            // Only the flag, the current set and its colour change here. The counter nPunktSets is
            // left to the callers, which raise it at different moments.
            d.aPunktSetFrei[SetIdx(n - 1)] = kFalse;
            d.iAktPunktSet = static_cast<int16_t>(n);
            if (d.aPunktSetFarbe.size() <= SetIdx(n)) d.aPunktSetFarbe.resize(kPunktSets + 1);
            d.aPunktSetFarbe[SetIdx(n)] = d.iFarbVorwahl;
            return n;
        }
    return 0;
}

void ZeigeTab(Graph2DKontext& k, int n) {
    k.view.PunktTabZeigen(n);
}

// Replaces all points of the set and gives it the preselected colour. A caller that wants to keep
// the old colour has to restore it afterwards, as DeleteSingleMeasuringPoint does.
void SchreibePunkte(Graph2DKontext& k, int n, const std::vector<std::pair<double, double>>& punkte) {
    ChartSeries& ser = k.chart.Series(2, n);
    ser.symbolColor = k.s.diag.iFarbVorwahl;
    SetzePunktSetFarbe(k.s.diag, n, k.s.diag.iFarbVorwahl);
    k.chart.RepaintLockOn();
    k.chart.Group(2).batch = true;
    // The point count comes first because it gives the coordinate arrays the length that the loop
    // below writes into.
    k.chart.SetPointCount(2, n, static_cast<int>(punkte.size()));
    for (size_t i = 0; i < punkte.size(); ++i) {
        ser.x[i] = punkte[i].first;
        ser.y[i] = punkte[i].second;
    }
    ser.display = kAnzeigeSichtbar;
    k.chart.Group(2).batch = false;
    k.chart.RepaintLockOff();
}

float SetWert(double v) {
    return static_cast<float>(v);
}

}  // namespace

std::string KonsistenzText(float fMittlAbw, float fBias) {
    return " mean value delta(y) = " + FormatMask(fMittlAbw, "0.0000") + "  \n" +
           "Bias = " + FormatMask(fBias, "0.0000") + "  ";
}

int cmdExternPoints_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    // The counter is raised before a set is taken, so each refusal has to undo it: here by setting
    // it back to the maximum, below by counting down when no set is free.
    if (++d.nPunktSets > kPunktSets) {
        d.nPunktSets = kPunktSets;
        s.ui.msg->Box(
            "A maximum of 12 sets of experimental points can be loaded.\r\nIf necessary, delete the "
            "existing measuring points.",
            kTitleError, MsgIcon::Critical, MsgButtons::Ok);
        return 0;
    }
    const int n = NimmPunktSet(d);
    if (n == 0) {
        --d.nPunktSets;
        return 0;
    }
    k.view.SetEnabled("mnuDelTotal", true);
    ZeigeTab(k, n);
    k.chart.SetSeriesLabel(2, n, std::to_string(n));
    // The second ordinate takes over the range of the first, so that the points lie on the same
    // scale as the curves.
    k.chart.y2Axis.min = k.chart.yAxis.min;
    k.chart.y2Axis.max = k.chart.yAxis.max;
    const int16_t quelle = s.exp.iExternQuelle;
    if (quelle == 1)
        k.chart.SetSeriesLabel(2, n, "P." + std::to_string(n) + "   from XY editor ");
    else if (quelle == 2)
        k.chart.SetSeriesLabel(2, n, "P." + std::to_string(n) + "   from editor for exper. data");
    // The list is read from index 1, and entry 0 is passed over.
    const std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    // Measured temperatures are kelvin; the axis may show degrees Celsius.
    const double versatz = d.sAchsenKlasse == "Tx" && quelle == 2 ? s.opt.dTAnzeigeOffset : 0.0;
    // With an offset of 273.15 a measured 353.15 K is plotted at 80. Values from the XY editor are
    // taken as entered.
    std::vector<std::pair<double, double>> punkte;
    const int c = ListenAnzahl(ext);
    for (int i = 1; i <= c; ++i) punkte.emplace_back(ext[SetIdx(i)].X, ext[SetIdx(i)].Y - versatz);
    SchreibePunkte(k, n, punkte);
    k.view.SetEnabled("mnuDelPoints", true);
    k.view.SetEnabled("mnusubDelPoints_" + std::to_string(n), true);
    k.view.SetEnabled("mnusubDelPoints_0", true);
    // A test that found too few points has no mean and no bias: no figures of an earlier test are shown.
    if (KonsistenzFiguren(s)) {
        ChartLabel& l = k.chart.Label(1);
        l.attachedToPoint = false;
        // The text box sits a fifth of the width from the left and a twentieth of the height below
        // the top. For an abscissa of 0 to 1 and an ordinate of -0.1 to 0.1 that is the point
        // (0.2, 0.09).
        l.x = d.fXMin + (d.fXMax - d.fXMin) / 5;
        l.y = d.fYMax - (d.fYMax - d.fYMin) / 20;
        l.borderWidth = 3;
        l.backColor = Rgb(255, 255, 255);
        l.visible = true;
        l.text = KonsistenzText(s.exp.fMittlAbw, s.exp.fBias);
    }
    return n;
}

void cmdExternKurve_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    const std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    int16_t n = 0, fail = 0;
    GetFreeCurveNumber(k, n, ext, fail);
    // Without a free curve number nothing is drawn and no tab is shown.
    if (fail != 0 || n < 1) return;
    int16_t aussen = 0;
    DrawCurve(k, n, ext, aussen);
    k.view.KurvenTabZeigen(n);
    k.chart.Label(n).visible = false;
    if (s.exp.iExternQuelle == 1)
        k.chart.SetSeriesLabel(1, n, "C." + std::to_string(n) + "   from XY editor ");
}

// Solves the equilibrium condition y * p * phi = x * gamma * p0 for both activity coefficients; xL
// and xV belong to component 2. The result counts only when true is returned, since g1 and g2 may
// already hold unusable numbers when it is false.
bool ModellfreieGamma(ProgramState& s, double T, double p, double xL, double xV, double& g1, double& g2) {
    // The pure-component values depend on T, so they are renewed for each measured point before
    // the vapor pressures are read. The error codes are not looked at here; the test of the vapor
    // pressures below decides.
    if (s.lage.bDampfdruckOK != kFalse) {
        int16_t err = 0, abw = 0;
        CalcPureProperties(s, T, err, abw);
    }
    // The vectors are indexed by component number, so slot 0 is only a filler.
    const std::vector<double> y = {0.0, 1 - xV, xV};
    std::vector<double> phiV(3, 1.0), phi(3, 1.0);
    double vV = 0;
    int16_t err = 0;
    CalcPhiVapor(s, T, p, s.res.aBVirial, y, phiV, vV, err);
    CalcPhiFactors(s, phiV, T, p, phi);
    const std::vector<float>& p0 = s.res.aP0;
    // Written as a negated comparison, so that a vapor pressure that is not a number is refused
    // along with zero and negative ones.
    if (p0.size() < 3 || phi.size() < 3 || !(p0[1] > 0) || !(p0[2] > 0)) return false;
    g1 = y[1] * p * phi[1] / (p0[1] * (1 - xL));
    // With phi = 1, p = 100, xV = 0.6, xL = 0.5 and p0 = 80 this gives 0.6 * 100 / (0.5 * 80) =
    // 1.5.
    g2 = y[2] * p * phi[2] / (xL * p0[2]);
    // A liquid fraction of exactly 0 or 1 divides by zero above, and the result that is not finite
    // is caught here.
    return std::isfinite(g1) && std::isfinite(g2);
}

namespace {

// These types need measurements at the diagram temperature: activity coefficients (8), their
// logarithms (81), the logarithm of their ratio (9), and the excess (110) and mixing (120)
// energies. Types 82 and 83 are the isobaric counterparts of 8 and 81.
bool IstIsothermerSatz(int16_t typ) {
    return typ == 8 || typ == 9 || typ == 81 || typ == 110 || typ == 120;
}

std::string UngeeignetText(bool isotherm) {
    if (isotherm)
        return std::string("In principle, this diagram type is not suitable") + kSatzCrLf +
               "for the existing (isothermal)measuring. points. " + kSatzCrLf + kSatzCrLf +
               "Select p-xL(i)-xV(i)or xV(i)-xL(i) (isotherm)" + kSatzCrLf +
               "or f(i), ln(f(i)), ln(f2/f1) (isothermal)" + kSatzCrLf + "as the appropriate diagram type.";
    return std::string("this diagram type is not suitable in principle.") + kSatzCrLf +
           "For the existing (isobaric) measuring points" + kSatzCrLf + kSatzCrLf +
           "Select T-xL(i)-xV(i) or xV(i)-xL(i) (isobaric" + kSatzCrLf + "or f(i) oder ln(f(i)) (isobaric)" +
           kSatzCrLf + "as the appropriate diagram type.";
}

// Sums of the measured compositions over all points, inactive ones included.
void Summen(const ExpData& e, float& SL, float& SV) {
    // The sums only serve to tell whether a column holds values at all; a sum of 0 is taken as an
    // empty column.
    SL = SV = 0;
    for (int i = 1; i <= e.nExpPunkte && SetIdx(i) < e.aExpPunkte.size(); ++i) {
        SL += SetWert(e.aExpPunkte[SetIdx(i)].xL2);
        SV += SetWert(e.aExpPunkte[SetIdx(i)].xV2);
    }
    // A column filled with -1 also counts as empty: five points with -1 add up to -5, which
    // becomes 0.
    if (SV == -static_cast<float>(e.nExpPunkte)) SV = 0;
}

}  // namespace

// Tests the number of sets, the needed columns and the kind of data before it takes a set, so that
// these refusals leave nothing to undo. Only a point that fits the diagram makes the set count.
void mnuAddPunkte_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    const ExpData& e = s.exp;
    const int16_t typ = d.iDiagrammTyp;
    if (d.nPunktSets >= kPunktSets) {
        s.ui.msg->Error("A maximum of12 point sets may be loaded.\r\nDelete some existing point sets.");
        return;
    }
    float SL = 0, SV = 0;
    Summen(e, SL, SV);
    if ((IstIsothermerSatz(typ) && typ != 120) || typ == 82 || typ == 83) {
        if (SL == 0 || SV == 0 || e.bOhneXV != kFalse) {
            s.ui.msg->Error(std::string("For the model-free calculation of activity coefficients from "
                                        "experimental data") +
                            kSatzCrLf + "both the xL(i)- column AND the xV(i)- column must contain values.," +
                            kSatzCrLf + kSatzCrLf +
                            "Check the measuring point table in the editor for exper. data (=> yellow icon)");
            return;
        }
    }
    // Types 1 and 11 are isothermal data, 2 and 22 isobaric ones. Each is admitted only to its own
    // diagram types; data of another kind pass on to the point-by-point test.
    const int16_t art = e.iExpDatenTyp;
    if (art == 1 || art == 11) {
        static const int16_t ok[] = {0, 1, 3, 8, 9, 81, 110, 120};
        if (std::find(std::begin(ok), std::end(ok), typ) == std::end(ok)) {
            s.ui.msg->Error(UngeeignetText(true));
            return;
        }
    } else if (art == 2 || art == 22) {
        static const int16_t ok[] = {4, 6, 82, 83};
        if (std::find(std::begin(ok), std::end(ok), typ) == std::end(ok)) {
            s.ui.msg->Error(UngeeignetText(false));
            return;
        }
    }
    const int n = NimmPunktSet(d);
    if (n == 0) return;
    bool found = false;
    zeigeExpPunkte(k, n, d.dSystemT, d.dSystemP, found);
    // The counter goes up only now, as before this it was open whether any measured point fits the
    // diagram.
    if (found) {
        ++d.nPunktSets;
        k.view.SetEnabled("mnuDelTotal", true);
        ZeigeTab(k, n);
        k.chart.SetSeriesLabel(2, n, "P." + std::to_string(n) + " \"Insert\" experimental data ");
        k.view.SetEnabled("mnuDelPoints", true);
        k.view.SetEnabled("mnusubDelPoints_" + std::to_string(n), true);
        k.view.SetEnabled("mnusubDelPoints_0", true);
        return;
    }
    if ((SV == 0 || e.bOhneXV != kFalse) && (typ == 3 || typ == 6))
        s.ui.msg->Error(std::string("No x(V) data available for an equilibrium diagram x(V) - x(L") +
                        kSatzCrLf + kSatzCrLf);
    else
        s.ui.msg->Error(std::string("The loaded experimental points do not") + kSatzCrLf +
                        "numerically fit this diagram." + kSatzCrLf + kSatzCrLf + "Note:" + kSatzCrLf +
                        "T or p  for isothermal or isobaric measuring points" + kSatzCrLf +
                        "must match the corresponding diagramm parameter." + kSatzCrLf +
                        "Check the data in the editor for this purpose (yellow icon #6).");
    // The set goes back to the free ones. Its series is already empty, because zeigeExpPunkte adds
    // coordinates only for points that it counts as found.
    d.aPunktSetFrei[SetIdx(n - 1)] = kTrue;
}

// Collects the coordinates that fit the diagram type and writes them in one go. Points measured at
// another temperature or pressure than the diagram's are left out for the types that depend on it,
// and found tells whether at least one point was used.
void zeigeExpPunkte(Graph2DKontext& k, int n, double T, double p, bool& found) {
    ProgramState& s = k.s;
    const ExpData& e = s.exp;
    const int16_t typ = s.diag.iDiagrammTyp;
    const double off = s.opt.dTAnzeigeOffset;
    found = false;
    k.chart.y2Axis.max = k.chart.yAxis.max;
    k.chart.y2Axis.min = k.chart.yAxis.min;
    float SL = 0, SV = 0;
    Summen(e, SL, SV);
    const bool ohneXV = e.bOhneXV != kFalse;
    std::vector<std::pair<double, double>> liste;
    auto add = [&](double x, double y) { liste.emplace_back(SetWert(x), SetWert(y)); };
    for (int i = 1; i <= e.nExpPunkte && SetIdx(i) < e.aExpPunkte.size(); ++i) {
        const ExpPunktRec& m = e.aExpPunkte[SetIdx(i)];
        // Inactive points are not drawn, although Summen counted them when judging whether a
        // column is filled.
        if (m.bInaktiv != kFalse) continue;
        const float Ti = SetWert(m.T), pi = SetWert(m.p), xL = SetWert(m.xL2), xV = SetWert(m.xV2);
        const double xLa = MolZuAnzeige(s, xL), xVa = MolZuAnzeige(s, xV);
        // The measured temperature may differ by 0.1 percent and the pressure by 0.5 percent: 300
        // K admits values between 299.7 and 300.3, 100 kPa values between 99.5 and 100.5.
        const bool beiT = 0.999 * T < Ti && Ti < 1.001 * T;
        const bool beiP = 0.995 * p < pi && pi < 1.005 * p;
        bool benutzt = false;
        if (typ == 1 || typ == 2) {
            if ((benutzt = beiT && pi > 1e-6)) {
                if (SL > 0) add(xLa, pi);
                if (SV > 0 && !ohneXV) add(xVa, pi);
            }
        } else if (typ == 3) {
            if ((benutzt = beiT && xVa >= 0 && !ohneXV)) add(xLa, xVa);
        } else if (typ == 4) {
            // A missing pressure is accepted here, as isobaric tables may carry only temperatures.
            // A pressure that is given has to match the diagram.
            if ((benutzt = Ti > 1e-6 && (pi < 1e-6 || beiP))) {
                if (SL > 0) add(xLa, Ti - off);
                if (SV > 0 && !ohneXV) add(xVa, Ti - off);
            }
        } else if (typ == 6) {
            if ((benutzt = beiP && xVa >= 0 && SV > 0 && !ohneXV)) add(xLa, xVa);
        } else if (typ == 7) {
            // This type plots pressure over temperature, so neither has to match a fixed diagram
            // parameter.
            if ((benutzt = Ti > 1e-6 && pi > 1e-6)) add(Ti - off, pi);
        } else if (IstIsothermerSatz(typ) || typ == 82 || typ == 83) {
            const bool iso = IstIsothermerSatz(typ);
            // Both compositions must lie strictly between 0 and 1, because the activity
            // coefficients divide by xL and 1 - xL, and the mixing term takes their logarithms.
            const bool passt =
                iso ? beiT && Ti > 1e-6 && pi > 1e-6 && 0 < xL && xL < 1 && 0 < xV && xV < 1
                    : beiP && Ti > 1e-6 && pi > 1e-6 && 1e-6 < xL && xL < 1 && 1e-6 < xV && xV < 1;
            double g1 = 0, g2 = 0;
            if (passt && ModellfreieGamma(s, Ti, pi, xL, xV, g1, g2)) {
                benutzt = true;
                const double RT = static_cast<double>(s.diag.fEnergieFaktor) * kR * Ti;
                // The excess energy is RT times the sum of x * ln(gamma). With xL = 0.5, g1 = 2
                // and g2 = 1.5 the sum is 0.5 * 0.693 + 0.5 * 0.405 = 0.549.
                const double GE = RT * ((1 - xL) * std::log(g1) + xL * std::log(g2));
                if (typ == 8 || typ == 82) {
                    // One measurement gives two points at the same abscissa, component 2 first. A
                    // point number in the chart is therefore not the number of the measurement.
                    add(xLa, g2);
                    add(xLa, g1);
                } else if (typ == 81 || typ == 83) {
                    add(xLa, std::log(g2));
                    add(xLa, std::log(g1));
                } else if (typ == 9) {
                    add(xLa, std::log(g2 / g1));
                } else if (typ == 110) {
                    add(xLa, GE);
                } else {
                    // The ideal mixing term is added to the excess energy. For xL = 0.5 it is
                    // -0.693 RT, which turns 0.549 RT into -0.144 RT.
                    add(xLa, GE + RT * ((1 - xL) * std::log(1 - xL) + xL * std::log(xL)));
                }
            }
        }
        found = found || benutzt;
    }
    // Both energies vanish for the pure components, so the two ends are added as points. This
    // happens only when a measurement was used, so that an unsuitable set stays empty.
    if (found && (typ == 110 || typ == 120)) {
        add(0, 0);
        add(1, 0);
    }
    SchreibePunkte(k, n, liste);
}

// An index from 1 up deletes that one set, 0 deletes all, and any other value changes nothing.
// Both paths use the same steps, so chart, free flag, tab and menu item stay in agreement.
void mnuSubDelPoints_Click(Graph2DKontext& k, int index) {
    DiagramData& d = k.s.diag;
    if (d.aPunktSetFrei.size() < kPunktSets) d.aPunktSetFrei.resize(kPunktSets, kTrue);
    k.chart.RepaintLockOn();
    auto leeren = [&](int j) {
        k.chart.SetPointCount(2, j, 0);
        k.chart.SetSeriesLabel(2, j, "");
        d.aPunktSetFrei[SetIdx(j - 1)] = kTrue;
        k.view.PunktTabVerbergen(j);
        k.view.SetEnabled("mnusubDelPoints_" + std::to_string(j), false);
    };
    if (index >= 1 && index <= kPunktSets) {
        // A set that is not shown is not counted.
        if (d.aPunktSetFrei[SetIdx(index - 1)] == kFalse && d.nPunktSets > 0) --d.nPunktSets;
        // With the last set gone there is nothing left to design or delete, so the dialog and the
        // common delete items go too.
        if (d.nPunktSets == 0) {
            k.view.HideDesignDialog();
            k.view.SetEnabled("mnuDelPoints", false);
            k.view.SetEnabled("mnusubDelPoints_0", false);
        }
        leeren(index);
    } else if (index == 0) {
        d.nPunktSets = 0;
        for (int j = 1; j <= kPunktSets; ++j) leeren(j);
        k.view.SetEnabled("mnuDelPoints", false);
        k.view.SetEnabled("mnusubDelPoints_0", false);
    }
    k.chart.RepaintLockOff();
}

// Takes one point out of the chart series after the user confirms. The experimental data in the
// program state are not touched, so inserting the set again brings the point back.
void DeleteSingleMeasuringPoint(Graph2DKontext& k, int set, int punkt) {
    if (set < 1 || set > kPunktSets || punkt < 1) return;
    ChartSeries& ser = k.chart.Series(2, set);
    const int m = ser.Count();
    if (punkt > m) return;
    const double x = ser.x[SetIdx(punkt - 1)], y = ser.y[SetIdx(punkt - 1)];
    const std::string text =
        std::string("(Note: RIGHT-click on measuring point") + kSatzCrLf +
        "opens the window \"Diagram design - Measuring point\")" + kSatzCrLf + kSatzCrLf + kSatzCrLf +
        (m == 1 ? std::string("This set of measuring points contains 1 point.")
                : "This set of measuring points contains " + std::to_string(m) + " points.") +
        kSatzCrLf + kSatzCrLf + "Point " + std::to_string(punkt) + " of the measuring point set #" +
        std::to_string(set) + kSatzCrLf + "with the coordinates x = " + StrSingle(SetWert(x)) +
        ", y = " + StrSingle(SetWert(y)) + " " + kSatzCrLf + " really delete?" + kSatzCrLf + kSatzCrLf;
    if (k.s.ui.msg->Box(text, "Delete a single measuring point", MsgIcon::Question, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return;
    // The remaining points are copied first, because SchreibePunkte resizes and overwrites the
    // series they come from.
    std::vector<std::pair<double, double>> rest;
    for (int i = 1; i <= m; ++i)
        if (i != punkt) rest.emplace_back(SetWert(ser.x[SetIdx(i - 1)]), SetWert(ser.y[SetIdx(i - 1)]));
    // SchreibePunkte would recolour the set with the preselected colour, so its own colour is
    // saved here and put back in the series and in the diagram data.
    const int32_t farbe = ser.symbolColor;
    SchreibePunkte(k, set, rest);
    ser.symbolColor = farbe;
    SetzePunktSetFarbe(k.s.diag, set, farbe);
    // An emptied set is deleted as a whole, which lowers the counter and makes its number
    // available again.
    if (rest.empty()) mnuSubDelPoints_Click(k, set);
}

}  // namespace mixtherm
