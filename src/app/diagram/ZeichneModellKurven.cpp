/*
 * Computes the curves of the current diagram type from the chosen model and puts them into the
 * chart. cmdDraw_Click is the main path: it checks the input, sets the menus, lets CalcCurve fill
 * up to two point lists, then finds a slot, writes the texts and draws for each curve. Tie line,
 * binodal curve, diagonal and marker lines follow, depending on the type. Settings, mixing-gap
 * results and the texts kept for each slot live in the shared diagram data, so the order of these
 * steps matters. The tangent is drawn separately into a fixed series of its own.
 */
#include "app/diagram/ZeichneModellKurven.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/diagram/KonnodeBinodale.h"
#include "app/shell/DiagrammMenue.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/kurven.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

namespace {

const char* const kKeineKurve =
    "Message from Sub cmdDraw_Click\r\nNo curve drawed.\r\n\r\nChange your T or p parameters or the "
    "calculation model\r\n";
const char* const kAusserhalb =
    "curve outside range of diagram coordinates\r\n\r\nenlarge range of coordinates\r\n(right-click on the "
    "diagram or button \"coord. range\")";

constexpr int16_t kBinodalDiagramm = 41;

bool Phi(const ProgramState& s) {
    return s.model.bPhiPhiKonzept != kFalse;
}

// Step 5: the menus that make sense for the type.
void SetzeMenues(Graph2DKontext& k, int16_t typ) {
    const ProgramState& s = k.s;
    const std::string& kl = s.diag.sAchsenKlasse;
    Graph2DView& v = k.view;
    v.SetEnabled("mnuAddPunkte", ErlaubtExpPunkte(typ) && s.exp.nExpPunkte > 0);
    const bool hatT = kl.find('T') != std::string::npos;
    v.SetEnabled("mnuMarkTcr", hatT);
    v.SetEnabled("mnuMarkTSL", hatT);
    v.SetEnabled("mnuMarkML", !kl.empty() && kl.back() == 'x' && !Phi(s) && !IstBinodalTyp(typ));
    v.SetEnabled("mnuAddKonnode", IstRelativeFluechtigkeit(typ) || (!Phi(s) && s.diag.bMixGapTyp != kFalse));
    v.SetEnabled("mnuAddLLBinodale", kl == "Tx" && !Phi(s));
    const bool hatP = kl.find('p') != std::string::npos;
    v.SetEnabled("mnuMarkPnp", hatP);
    v.SetEnabled("mnuMarkPcr", hatP);
    const bool xy = IstGleichgewichtskurve(typ);
    v.SetEnabled("mnuMarky1", !xy);
    v.SetEnabled("mnuMarky0", !xy);
    v.SetEnabled("mnuMark3PhasePoint", IstPhasendiagramm(typ) && !Phi(s) && s.lage.bDampfdruckOK != kFalse);
    v.SetVisible("mnuAddDiagonale", xy);
    v.SetEnabled("mnuTangente", ErlaubtTangente(typ));
    v.SetVisible("txtFarbeStatusbar1", true);
    if (OhneKomponententausch(typ)) v.SetEnabled("cmdTausch12", false);
}

// What else tells curves of one equation of state apart: the model inside a GE mixing rule, or the
// k(ij) of the van der Waals rule when it is not 0 (a + b t + c t^2 of the active set, t in degC).
std::string EosUnterschied(const ProgramState& s) {
    const ModelData& m = s.model;
    // GE mixing rules are told apart by their inner model, so they return before any k(ij) is
    // read. For rules other than 1 and 2 there is no addition.
    if (m.iMixRule == 5 || m.iMixRule == 6) return GEMixRuleZusatz(m);
    if (m.iMixRule != 1 && m.iMixRule != 2) return {};
    if (m.ParBinaer.UBoundKomp() < 2 || m.iParSet < 1 || m.iParSet > BinaryParams::kSets) return {};
    // The pair is read with the smaller index first, so showing components 2 and 1 gives the same
    // k(ij) text as 1 and 2. Equal or out-of-range indices give no text.
    const int i = std::min(s.diag.iDiagKomp1, s.diag.iDiagKomp2),
              j = std::max(s.diag.iDiagKomp1, s.diag.iDiagKomp2);
    if (i < 1 || j > m.ParBinaer.UBoundKomp() || i == j) return {};
    const float a = static_cast<float>(ParBinaerWert(m.ParBinaer, m.iParSet, 1, i, j));
    const float b = static_cast<float>(ParBinaerWert(m.ParBinaer, m.iParSet, 2, i, j));
    const float c = static_cast<float>(ParBinaerWert(m.ParBinaer, m.iParSet, 3, i, j));
    if (a == 0 && b == 0 && c == 0) return {};
    std::string k = ", k(ij) = " + PlainZahl(s, a);
    // Writes the sign as an operator and the amount without sign, and leaves out zero terms: a =
    // 0.1, b = -0.002, c = 0 reads as 0.1 - 0.002 t.
    const auto glied = [&s](float v, const char* t) {
        return v == 0 ? std::string() : (v < 0 ? " - " : " + ") + PlainZahl(s, std::fabs(v)) + t;
    };
    return k + glied(b, " t") + glied(c, " t^2");
}

// Without an extra text the curve is announced as "K." and its number, with one as "C.", the
// number and the extra. Evaporation enthalpy returns early, as its curve is that of an ideal
// mixture whatever model is set.
std::string StatusPanel1(const ProgramState& s, int16_t typ, int n, const std::string& extra) {
    if (IstVerdampfungsenthalpie(typ)) return " ideal mixture";
    std::string p =
        extra.empty() ? "   K." + std::to_string(n) + " " : "   C." + std::to_string(n) + "," + extra + ", ";
    if (Phi(s)) {
        p += "    Fugacity coeff. Concept, ";
        if (s.model.iMixRule == 2) p += "vdW mixing rule, ";
        if (s.model.iMixRule == 5 || s.model.iMixRule == 6) p += std::string("GE mixing rule") + ", ";
        p += EosName(s.model.iCEOS) + EosUnterschied(s);
    } else {
        p += "    Activity coeff. Concept, " + s.diag.sModellLegende;
    }
    return p;
}

// Step 11.8: the model named after the legend.
void ModellZusatz(Graph2DKontext& k, int16_t typ, int n) {
    const ProgramState& s = k.s;
    std::string leg = k.chart.SeriesLabel(1, n);
    if (Phi(s)) {
        if (s.model.iMixRule == 2) leg += " (vdW-MR,";
        if (s.model.iMixRule == 5 || s.model.iMixRule == 6) leg += " (GE-MR,";
        leg += EosName(s.model.iCEOS) + EosUnterschied(s) + ") ";
    } else {
        leg += IstVerdampfungsenthalpie(typ) ? std::string("(ideal mixture)")
                                             : " (" + s.diag.sModellLegende + ") ";
    }
    k.chart.SetSeriesLabel(1, n, leg);
}

// The slot an extra was drawn into gets the texts of an automatic extra.
void AutomatischBeschriften(Graph2DKontext& k, int n, const std::string& legende, const std::string& info) {
    DiagramData& d = k.s.diag;
    const std::string ns = std::to_string(n);
    k.chart.SetSeriesLabel(1, n, "C." + ns + "  " + legende);
    const std::string p1 = "   C." + ns + ", " + info + ", " + d.sModellLegende;
    k.view.SetStatusText(1, p1);
    d.aKurvenInfo1[static_cast<size_t>(n)] = p1;
    d.aKurvenInfo2[static_cast<size_t>(n)] = d.sKurvenStatus;
    d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
}

// Steps 12 and 13: the tie line across a mixing gap and, for T-x at constant p, the binodal curve.
void AutomatischeExtras(Graph2DKontext& k, int16_t typ) {
    DiagramData& d = k.s.diag;
    // Extras need both the user's wish for the real curve and a gap found by the calculation;
    // without a gap the dMixGap values describe no tie line.
    if (d.bRealKurve == kFalse || d.bMixGap == kFalse) return;
    if (d.bMixGapTyp != kFalse) {
        const int16_t vorher = d.iAktKurve;
        const int n = zeichne_Konnode(k, d.dMixGapX1, d.dMixGapY1, d.dMixGapX2, d.dMixGapY2);
        // 0 means nothing was drawn. A number equal to the slot current before the call means no
        // separate slot was used, and labelling it would overwrite the texts of the model curve.
        if (n != 0 && n != vorher) {
            k.chart.Label(n).text = std::to_string(n);
            AutomatischBeschriften(k, n, "Tie line (automatic)", "Tie line (auto.)");
        }
    }
    if (IstPhasendiagrammTx(typ)) {
        // Read again, because drawing the tie line may have changed the current slot.
        const int16_t vorher = d.iAktKurve;
        // The binodal routine runs with the diagram type switched to the binodal one. The real
        // type must be restored right after it, so no return may be placed between these lines.
        d.iDiagrammTyp = kBinodalDiagramm;
        const int n = zeichne_Binodalkurve(k, d.dMixGapY1);
        d.iDiagrammTyp = typ;
        if (n != 0 && n != vorher)
            AutomatischBeschriften(k, n, "Binodal curve T - x (automatic)", "Binodal curve (auto.)");
    }
}

}  // namespace

// A legend text in the program state has priority; the built-in text is used when the entry is
// missing or empty.
std::string ModellText(const ProgramState& s) {
    const auto& a = s.diag.aModellLegende;
    const size_t m = static_cast<size_t>(ModellLegendeIndex(s.model.iGEModell));
    if (m < a.size() && !a[m].empty()) return a[m];
    return ModellLegendeText(static_cast<int>(m));
}

// Codes 2 to 5 map to entries 0 to 3, so code 4 reads entry 2. Other codes fall back to entry 0,
// which keeps the index inside the table.
std::string EosName(int16_t iCEOS) {
    return aEOSName[iCEOS >= 2 && iCEOS <= 5 ? static_cast<size_t>(iCEOS - 2) : 0];
}

void ZeichneDiagonale(Graph2DKontext& k) {
    ChartSeries& d = k.chart.Series(1, kSerieDiagonale);
    k.chart.SetPointCount(1, kSerieDiagonale, 2);
    d.x = {0, 1};
    d.y = {0, 1};
    d.display = kAnzeigeSichtbar;
    d.lineColor = d.symbolColor = k.s.diag.iFarbVorwahl;
    d.linePattern = kLinieVoll;
    k.view.SetEnabled("mnuDelDiagonale", true);
}

// Returns false, after a message, when y lies outside the axis range, and then leaves the series
// unchanged. Zero has its own series and any other y shares the second one, so a new marker there
// replaces the previous one.
bool ZeichneMarkerY(Graph2DKontext& k, double y) {
    const DiagramData& d = k.s.diag;
    // The limits are held in single precision, so y is rounded the same way; otherwise a value
    // equal to a limit could fail the comparison by a rounding difference.
    if (static_cast<float>(y) < d.fYMin || static_cast<float>(y) > d.fYMax) {
        k.s.ui.msg->Box("marker outside diagram", "Note", MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    k.view.SetEnabled("mnuDelTotal", true);
    const int serie = y == 0 ? kSerieY0 : kSerieY1;
    ChartSeries& m = k.chart.Series(1, serie);
    m.x = {0, 1};
    m.y = {y, y};
    m.display = kAnzeigeSichtbar;
    m.lineColor = m.symbolColor = k.s.diag.iFarbVorwahl;
    m.linePattern = kLinieVoll;
    k.view.SetEnabled(y == 0 ? "mnuDely0" : "mnuDely1", true);
    k.chart.Label(serie).visible = false;
    return true;
}

void cmdTangente_Click(Graph2DKontext& k) {
    DiagramData& d = k.s.diag;
    ChartSeries& t = k.chart.Series(1, kSerieTangente);
    const double a = d.dTangenteY0, b = d.dTangenteSteigung, x = d.dTangenteX;
    // The slope -9999 is the mark for "no tangent" and is compared exactly. The series is hidden
    // and its delete entry disabled.
    if (b == -9999) {
        t.display = kAnzeigeVersteckt;
        d.bTangente = kFalse;
        k.view.SetEnabled("mnuDelTangente", false);
        return;
    }
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled("mnuDelTangente", true);
    d.bTangente = kTrue;
    const double xAnzeige = AnzeigeAbszisse(k.s, x);
    // a is the height at x = 0 and a + b the height at x = 1. With a = 0.2, b = 0.5 and x = 0.4
    // the heights are 0.2, 0.7 and 0.4; the third point is placed at the abscissa as displayed.
    t.x = {0, 1, xAnzeige};
    t.y = {a, a + b, a + b * x};
    t.linePattern = kLinieVoll;
    t.symbolSize = 3;
    t.symbolShape = kSymbolPunkt;
    t.lineColor = t.symbolColor = d.iFarbVorwahl;
    t.display = kAnzeigeSichtbar;
    k.chart.Label(kSerieTangente).visible = false;
}

void cmdDraw_Click(Graph2DKontext& k) {
    ProgramState& s = k.s;
    DiagramData& d = s.diag;
    std::vector<KurvenPunktRec> liste1 = NeueKurve(), liste2 = NeueKurve();
    // Components count from 1, so one more element than components is needed: a binary mixture
    // gives three, and fewer than two components still give three.
    std::vector<double> aXKurve(static_cast<size_t>(std::max<int16_t>(s.mix.nKomp, 2)) + 1, 0.0);
    if (s.dist.bBatchModus != kFalse) return;
    // Disabled before the check, so that it stays off if the calculation cannot run; SetzeMenues
    // enables it again when the type and the measured points allow.
    k.view.SetEnabled("mnuAddPunkte", false);
    // The curves are computed from what the models window shows, checked as a new diagram is.
    if (!DiagrammRechnenMoeglich(s)) return;
    const int16_t typ = d.iDiagrammTyp;
    SetzeMenues(k, typ);
    // Must be set before the labels and panel texts are built, since those read it from the
    // diagram data.
    d.sModellLegende = ModellText(s);

    // A generator that returns before it starts (no type, an empty range) leaves this set: nothing is
    // drawn and no slot is taken.
    Flag bOutside = kFalse, bFailed = kFalse, bAbort = kTrue;
    {
        // The block ends the hourglass object's lifetime before any message box below can open.
        Sanduhr hourglass(s);
        // The upper y limit is passed with the display offset added: a limit of 100 with an offset
        // of 273.15 arrives as 373.15. The mixing-gap values and the status text come back through
        // d and are used further down.
        CalcCurve(s, typ, d.dSystemT, d.dSystemP, d.fSystemX2, liste1, liste2, aXKurve, s.res.aP0,
                  d.iDiagKomp1, d.iDiagKomp2, bOutside, bFailed, d.bRealKurve,
                  d.fYMax + s.opt.dTAnzeigeOffset, d.dMixGapX1, d.dMixGapY1, d.dMixGapX2, d.dMixGapY2,
                  d.dMixGapXV, d.sKurvenStatus, bAbort);
    }
    k.view.SetStatusColor(d.iFarbVorwahl);
    // Tested before bFailed, so an aborted calculation ends silently with no slot taken, while a
    // failed one is reported.
    if (bAbort != kFalse) return;
    if (bFailed != kFalse) {
        // What the calculation found out about the curve (where its stretches end) is shown all the same.
        if (!d.sKurvenStatus.empty()) k.view.SetStatusText(2, d.sKurvenStatus);
        s.ui.msg->Error(kKeineKurve);
        return;
    }
    // Only a warning: the curve is still drawn and keeps its slot, so it can appear once the range
    // is enlarged.
    if (bOutside != kFalse) s.ui.msg->Warning(kAusserhalb);
    k.view.SetEnabled("mnuDelKurv", true);
    k.view.SetEnabled("mnuSubDelKurv_0", true);

    for (int i = 1; i <= d.nCalcCurves; ++i) {
        const std::vector<KurvenPunktRec>& liste = i == 2 ? liste2 : liste1;
        int16_t n = 0, fail = 0;
        GetFreeCurveNumber(k, n, liste, fail);
        // Without a free slot the whole routine ends, including the extras and marker lines. A
        // first curve already drawn stays in the chart.
        if (fail != 0 || n < 1) return;
        d.iAktKurve = n;
        k.view.SetStatusText(2, d.sKurvenStatus);
        k.view.KurvenTabZeigen(n);
        const KurvenTexte t = KurvenTexteFuer(s, typ, i, n);
        k.chart.SetSeriesLabel(1, n, "C." + std::to_string(n) + "  " + t.legende);
        ChartLabel& label = k.chart.Label(n);
        // A text supplied for the curve wins; otherwise an existing label is kept, and the slot
        // number fills in only when the label is empty.
        if (!t.label.empty()) label.text = t.label;
        if (label.text.empty()) label.text = std::to_string(n);
        ModellZusatz(k, typ, n);
        int16_t aussen = 0;
        DrawCurve(k, n, liste, aussen);
        if (label.visible) k.view.SetEnabled("mnuDelLabels", true);
        k.view.ClearStatusColorText();
        const std::string p1 = StatusPanel1(s, typ, n, t.extra);
        k.view.SetStatusText(1, p1);
        d.aKurvenInfo1[static_cast<size_t>(n)] = p1;
        d.aKurvenInfo2[static_cast<size_t>(n)] = d.sKurvenStatus;
        d.aKurvenFarbe[static_cast<size_t>(n)] = d.iFarbVorwahl;
    }
    // Runs after the loop because it compares new slots with iAktKurve, which by then holds the
    // last model curve.
    AutomatischeExtras(k, typ);
    if (IstGleichgewichtskurve(typ)) ZeichneDiagonale(k);
    if (IstKonsistenzTyp(typ)) ZeichneMarkerY(k, 0);
    if (ZeigtLinieBeiEins(typ)) ZeichneMarkerY(k, 1);
}

}  // namespace mixtherm
