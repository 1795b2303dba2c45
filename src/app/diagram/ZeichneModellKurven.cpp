#include "app/diagram/ZeichneModellKurven.h"

#include <vector>

#include "core/curves/DiagrammKatalog.h"
#include "core/curves/kurven.h"
#include "core/models/ModellEinstellungen.h"
#include "base/Declare.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

const char* const kKeineParameter =
    "No parameters are available for the selected GE model.\r\n\r\nIf suitable experimental data is "
    "available, \r\nperform a fitting now.";
const char* const kKeineKurve =
    "Message from Sub cmdDraw_Click\r\nNo curve drawed.\r\n\r\nChange your T or p parameters or the "
    "calculation model\r\n";
const char* const kAusserhalb =
    "curve outside range of diagram coordinates\r\n\r\nenlarge range of coordinates\r\n(right-click on the "
    "diagram or button \"coord. range\")";

bool IstEiner(int16_t typ, std::initializer_list<int> codes) {
    for (int c : codes)
        if (typ == c) return true;
    return false;
}

bool Phi(const ProgramState& s) {
    return s.model.bPhiPhiKonzept != kFalse;
}

// Step 5: the menus that make sense for the type.
void SetzeMenues(Graph2DKontext& k, int16_t typ) {
    const ProgramState& s = k.s;
    const std::string& kl = s.diag.sAchsenKlasse;
    Graph2DView& v = k.view;
    v.SetEnabled("mnuAddPunkte",
                 IstEiner(typ, {1, 2, 3, 4, 6, 7, 8, 9, 81, 82, 83, 110, 120}) && s.exp.nExpPunkte > 0);
    const bool hatT = kl.find('T') != std::string::npos;
    v.SetEnabled("mnuMarkTcr", hatT);
    v.SetEnabled("mnuMarkTSL", hatT);
    v.SetEnabled("mnuMarkML", !kl.empty() && kl.back() == 'x' && !Phi(s) && typ != 41);
    v.SetEnabled("mnuAddKonnode", typ == 10 || typ == 11 || (!Phi(s) && s.diag.bMixGapTyp != kFalse));
    v.SetEnabled("mnuAddLLBinodale", kl == "Tx" && !Phi(s));
    const bool hatP = kl.find('p') != std::string::npos;
    v.SetEnabled("mnuMarkPnp", hatP);
    v.SetEnabled("mnuMarkPcr", hatP);
    const bool xy = typ == 3 || typ == 6;
    v.SetEnabled("mnuMarky1", !xy);
    v.SetEnabled("mnuMarky0", !xy);
    v.SetEnabled("mnuMark3PhasePoint", (typ == 1 || typ == 4) && !Phi(s) && s.lage.bDampfdruckOK != kFalse);
    v.SetVisible("mnuAddDiagonale", xy);
    v.SetEnabled("mnuTangente", IstEiner(typ, {15, 16, 17, 110, 120}));
    v.SetVisible("txtFarbeStatusbar1", true);
    if (IstEiner(typ, {7, 86, 87, 132, 183})) v.SetEnabled("cmdTausch12", false);
}

std::string StatusPanel1(const ProgramState& s, int16_t typ, int n, const std::string& extra) {
    if (typ >= 130 && typ <= 133) return " ideal mixture";
    std::string p =
        extra.empty() ? "   K." + std::to_string(n) + " " : "   C." + std::to_string(n) + "," + extra + ", ";
    if (Phi(s)) {
        p += "    Fugacity coeff. Concept, ";
        if (s.model.iMixRule == 2) p += "vdW mixing rule, ";
        if (s.model.iMixRule == 5 || s.model.iMixRule == 6) p += std::string("GE mixing rule") + ", ";
        p += EosName(s.model.iCEOS);
    } else {
        p += "    Activity coeff. Concept, " + s.diag.sModellLegende;
    }
    return p;
}

// Step 11.8: the model named after the legend.
void ModellZusatz(Graph2DKontext& k, int16_t typ, int n) {
    const ProgramState& s = k.s;
    std::string leg = k.gestaltung.kurve[static_cast<size_t>(n)].legende;
    if (Phi(s)) {
        if (s.model.iMixRule == 2) leg += " (vdW-MR,";
        if (s.model.iMixRule == 5 || s.model.iMixRule == 6) leg += " (GE-MR,";
        leg += EosName(s.model.iCEOS) + ") ";
    } else {
        leg +=
            typ >= 130 && typ <= 133 ? std::string("(ideal mixture)") : " (" + s.diag.sModellLegende + ") ";
    }
    k.gestaltung.SetzeLegende(k.chart, n, leg);
}

}  // namespace

std::string PlainZahl(const ProgramState& s, float v) {
    std::string t = GenSingle(v);
    if (t.rfind(".", 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return s.opt.bDezimalKomma != kFalse ? ReplaceAll(t, ".", ",") : t;
}

std::string BlankZahl(float v) {
    return StrSingle(v);
}

std::string ModellText(const ProgramState& s) {
    const auto& a = s.diag.aModellLegende;
    const size_t m = static_cast<size_t>(ModellLegendeIndex(s.model.iGEModell));
    if (m < a.size() && !a[m].empty()) return a[m];
    return ModellLegendeText(static_cast<int>(m));
}

std::string EosName(int16_t iCEOS) {
    return aEOSName[iCEOS >= 2 && iCEOS <= 5 ? static_cast<size_t>(iCEOS - 2) : 0];
}

KurvenTexte KurvenTexteFuer(const ProgramState& s, int16_t typ, int i, int n) {
    const DiagramData& d = s.diag;
    const float Tf = static_cast<float>(d.dSystemT), pf = static_cast<float>(d.dSystemP);
    const std::string T = PlainZahl(s, Tf), p = PlainZahl(s, pf), x2 = PlainZahl(s, d.fSystemX2);
    const std::string Tb = BlankZahl(Tf), pb = BlankZahl(pf);
    const bool zwei = i == 2;
    const std::string ns = std::to_string(n);
    const std::string c = std::to_string(zwei ? d.iDiagKomp1 : d.iDiagKomp2);
    const std::string phase = zwei ? "V" : "L";
    switch (typ) {
        case 1:
            return {"(" + phase + "), T = " + Tb + " K ", ns + "   (" + phase + ")",
                    zwei ? "  V-phase" : "  L-phase"};
        case 3:
            return {"x(V) - x(L), T = " + T + " K", "", ""};
        case 4:
            return {"(" + phase + "), p = " + pb + " kPa ", ns + "   (" + phase + ")",
                    zwei ? "  V-phase" : "  L-phase"};
        case 5:
            return {std::string(zwei ? "K2" : "K1") + ", T = " + Tb + " K ", "",
                    zwei ? " K-factor 2" : " K-factor 1"};
        case 51:
            return {std::string(zwei ? "K2" : "K1") + ", p =" + pb + " kPa ", "",
                    zwei ? "  K-factor 2" : "  K-factor 1"};
        case 6:
            return {"x(V) - x(L), p = " + p + " kPa", "", ""};
        case 7:
            return {"x(2) =" + BlankZahl(d.fSystemX2), "", ""};
        case 8:
            return {"f" + c + ", T = " + T + " K", "f" + c, "  f" + c};
        case 81:
            return {"ln(f" + c + "), T = " + T + " K ", "ln(f" + c + ")", "  ln(f" + c + ")"};
        case 82:
            return {"f" + c + ", p = " + p + " kPa", "f" + c, " f" + c};
        case 83:
            return {"ln(f" + c + "), p = " + p + " kPa ", "ln(f" + c + ")", "  ln(f" + c + ")"};
        case 84:
            return {"a" + c + ", T = " + T + " K ", "a" + c, "  a" + c};
        case 85:
            return {"a" + c + ", p = " + p + " kPa ", "a" + c, "  a" + c};
        case 86:
            return {"a2 vs. a1, T = " + T + " K", "", ""};
        case 87:
            return {"ln(f1, inf) vs.1/T ", "", ""};
        case 9:
            return {"ln(f2/f1), T = " + T + " K", "", ""};
        case 10:
            return {"alpha(1,2), T = " + T + " K", "", ""};
        case 11:
            return {"alpha(1,2), p = " + p + " kPa", "", ""};
        case 15:
            return {"HE, T = " + T + " K", "", ""};
        case 16:
            return {"T*SE, T = " + T + "K", "", ""};
        case 17:
            return {"cpE, T = " + T + " K", "", ""};
        case 41:
            return {"  T-x Binodal curve", "", ""};
        case 110:
            return {"GE, T = " + T + " K", "", ""};
        case 120:
            return {"delta(M)G, T = " + T + " K", "", ""};
        case 130:
            return {"delta(LV)h (total), T = " + T + " K", "", ""};
        case 131:
            return {"delta(V)h (total), p = " + p + " kPa", "", ""};
        case 132:
            return {"delta(V)h (total), x(2) = " + x2, "", ""};
        case 133:
            return {"delta(V)h (GG), p = " + p + " kPa", "", ""};
        case 181:
            return {"rho(" + phase + "), T = " + T + " K ", "", ""};
        case 182:
            return {"rho(" + phase + "), p = " + p + " kPa ", "", ""};
        case 183:
            return {"rho(" + phase + "), x(2) = " + x2, "", ""};
        default:
            break;
    }
    const std::string dd = std::to_string(typ % 10);
    if (typ >= 111 && typ <= 116) return {dd + ". deriv. of GE, T = " + T + " K", "", ""};
    if (typ >= 121 && typ <= 126) return {dd + ". deriv. of delta(M)G, T = " + T + " K", "", ""};
    return {ns, "", ""};  // no row: the legend keeps the slot number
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

void ZeichneMarkerY(Graph2DKontext& k, double y) {
    const int serie = y == 0 ? kSerieY0 : kSerieY1;
    ChartSeries& m = k.chart.Series(1, serie);
    m.x = {0, 1};
    m.y = {y, y};
    m.display = kAnzeigeSichtbar;
    m.lineColor = m.symbolColor = k.s.diag.iFarbVorwahl;
    m.linePattern = kLinieVoll;
    k.view.SetEnabled(y == 0 ? "mnuDelMarky0" : "mnuDelMarky1", true);
}

void cmdTangente_Click(Graph2DKontext& k) {
    DiagramData& d = k.s.diag;
    ChartSeries& t = k.chart.Series(1, kSerieTangente);
    const double a = d.dTangenteY0, b = d.dTangenteSteigung, x = d.dTangenteX;
    if (b == -9999) {
        t.display = kAnzeigeVersteckt;
        d.bTangente = kFalse;
        k.view.SetEnabled("mnuDelTangente", false);
        return;
    }
    k.view.SetEnabled("mnuDelTotal", true);
    k.view.SetEnabled("mnuDelTangente", true);
    d.bTangente = kTrue;
    double xAnzeige = x;
    if (k.s.opt.iKonzEinheit == 1) {
        const auto& M = k.s.mix.aMolMasse;
        const size_t i = static_cast<size_t>(d.iDiagKomp1), j = static_cast<size_t>(d.iDiagKomp2);
        if (i < M.size() && j < M.size() && M[j] > 0) xAnzeige = x / (x + (1 - x) * M[i] / M[j]);
    }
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
    std::vector<double> aXKurve(static_cast<size_t>(std::max<int16_t>(s.mix.nKomp, 2)) + 1, 0.0);
    if (s.dist.bBatchModus != kFalse) return;
    k.view.SetEnabled("mnuAddPunkte", false);
    if (!Phi(s) && s.model.iGEModell >= 1 && s.model.iGEModell <= 19 && s.model.ParBinaer.UBoundKomp() >= 2 &&
        s.model.ParBinaer(s.model.iParSet, 1, 1, 2) == 0) {
        s.ui.msg->Error(kKeineParameter);
        return;
    }
    const int16_t typ = d.iDiagrammTyp;
    SetzeMenues(k, typ);
    d.sModellLegende = ModellText(s);

    Flag bOutside = kFalse, bFailed = kFalse, bAbort = kFalse;
    {
        Sanduhr hourglass(s);
        CalcCurve(s, typ, d.dSystemT, d.dSystemP, d.fSystemX2, liste1, liste2, aXKurve, s.res.aP0,
                  d.iDiagKomp1, d.iDiagKomp2, bOutside, bFailed, d.bRealKurve,
                  d.fYMax + s.opt.dTAnzeigeOffset, d.dMixGapX1, d.dMixGapY1, d.dMixGapX2, d.dMixGapY2,
                  d.dMixGapXV, d.sKurvenStatus, bAbort);
    }
    k.view.SetStatusColor(d.iFarbVorwahl);
    if (bAbort != kFalse) return;
    if (bFailed != kFalse) {
        s.ui.msg->Error(kKeineKurve);
        return;
    }
    if (bOutside != kFalse) s.ui.msg->Warning(kAusserhalb);
    k.view.SetEnabled("mnuDelKurv", true);
    k.view.SetEnabled("mnuSubDelKurv_0", true);

    for (int i = 1; i <= d.nCalcCurves; ++i) {
        const std::vector<KurvenPunktRec>& liste = i == 2 ? liste2 : liste1;
        int16_t n = 0, fail = 0;
        GetFreeCurveNumber(k, n, liste, fail);
        if (fail != 0 || n < 1) return;
        d.iAktKurve = n;
        k.view.SetStatusText(2, d.sKurvenStatus);
        KurvenSeite& seite = k.gestaltung.kurve[static_cast<size_t>(n)];
        seite.tabSichtbar = true;
        seite.tabTitel = "C." + std::to_string(n);
        SpeichereHilfswerte(d.aCurveStore, n, liste);
        const KurvenTexte t = KurvenTexteFuer(s, typ, i, n);
        k.gestaltung.SetzeLegende(k.chart, n, "C." + std::to_string(n) + "  " + t.legende);
        ChartLabel& label = k.chart.Label(n);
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
    if (typ == 3 || typ == 6) ZeichneDiagonale(k);
    if (typ == 9) ZeichneMarkerY(k, 0);
    if (typ == 8) ZeichneMarkerY(k, 1);
}

}  // namespace mixtherm
