#include "app/expdata/TpxEditor.h"

#include <algorithm>
#include <cmath>

#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {
constexpr int kMaxPunkte = 32767;
const char* const kLeereListe = "empty list";
constexpr double kTorr = 101.325 / 760;
constexpr double kAtm = 101.325;

// Half up to three decimals, as the temperature boxes show a value.
double Drei(double v) {
    return std::floor(v * 1000 + 0.5) / 1000;
}

std::string Spalte(std::string z, int col) {
    if (static_cast<int>(z.size()) < col - 1)
        z.resize(static_cast<size_t>(col - 1), ' ');
    else
        z += ' ';
    return z;
}
}  // namespace

std::string TpxZahlText(double v, int digits, bool dezimalKomma) {
    std::string t = GeneralNumber(v, digits);
    if (t.rfind(".", 0) == 0)
        t = "0" + t;
    else if (t.rfind("-.", 0) == 0)
        t = "-0" + t.substr(1);
    return dezimalKomma ? ReplaceAll(t, ".", ",") : t;
}

void AskSaveExpData(ProgramState& s, Flag& cancel) {
    cancel = kFalse;
    if (s.exp.nExpPunkte <= 0 || s.exp.bExpGeaendert == kFalse) return;
    const MsgAnswer a = s.ui.msg->Box("Save now?", " Experimental data are not yet saved ",
                                      MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) {
        cancel = kTrue;
    } else if (a == MsgAnswer::Yes) {
        SaveExpFile(s, cancel);
        // A written file holds the changes, so ending the program need not ask again.
        if (cancel == kFalse) s.exp.bExpGeaendert = kFalse;
    }
}

std::vector<std::string> TpxDruckListe(const ProgramState& s) {
    const bool komma = s.opt.bDezimalKomma != kFalse;
    const std::string strich = std::string(11, ' ') + std::string(80, '-');
    std::vector<std::string> z(3, "");
    z.push_back(strich);
    std::string kopf = Spalte("", 19) + "T/K";
    kopf = Spalte(kopf, 35) + "p/kPa";
    kopf = Spalte(kopf, 51) + "x2(L)";
    z.push_back(Spalte(kopf, 67) + "x2(V)");
    z.push_back(strich);
    auto zahl = [komma](double v) {
        const float f = static_cast<float>(v);
        const std::string t = (f < 0 ? "" : " ") + GenSingle(f);
        return komma ? ReplaceAll(t, ".", ",") : t;
    };
    const int n = std::min<int>(s.exp.nExpPunkte, static_cast<int>(s.exp.aExpPunkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        std::string zeile = Spalte("", 12) + std::to_string(k);
        zeile = Spalte(zeile, 18) + zahl(p.T);
        zeile = Spalte(zeile, 34) + zahl(p.p);
        zeile = Spalte(zeile, 50) + zahl(p.xL2);
        z.push_back(Spalte(zeile, 66) + zahl(p.xV2));
    }
    z.push_back(strich);
    return z;
}

namespace {

// The active points as a point list: X the liquid or vapour composition, Y the pressure of isothermal
// kinds and the temperature of isobaric ones (0 for a mixed set).
void ExternListe(ProgramState& s, bool dampf, int16_t kind) {
    std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    ext.assign(1, KurvenPunktRec{});
    const int n = std::min<int>(s.exp.nExpPunkte, static_cast<int>(s.exp.aExpPunkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        if (p.bInaktiv == kTrue) continue;
        KurvenPunktRec e;
        e.X = static_cast<float>(dampf ? p.xV2 : p.xL2);
        if (kind == 1 || kind == 11) e.Y = static_cast<float>(p.p);
        if (kind == 2 || kind == 22) e.Y = static_cast<float>(p.T);
        ext.push_back(e);
    }
    ext[0].X = static_cast<float>(ext.size() - 1);
}

void ZeigeNichtZeichenbar(ProgramState& s) {
    s.ui.msg->Error(
        "this is not an isothermal or isobaric data set\r\ncontaining only ONE temperatur or ONE pressure"
        "\r\n\r\nDrawing of all these experimental\r\npoints is not possible in a 2D diagram");
}

constexpr int32_t kRot = 0x0000FF, kGruen = 0x00FF00;

void InsOffeneDiagramm(ProgramState& s, Graph2DTpx& graph, int16_t kind) {
    s.exp.iExternQuelle = 2;
    graph.cmdExternPoints_Click();
    int a = graph.iAktPunktSet();
    if (a > 0) graph.SetLegendePunkte(a, "P." + std::to_string(a) + "   (via T-p-x-Editor)");
    if (s.exp.bOhneXV == kFalse) {
        graph.SetPunktSetSymbolFarbe(1, kRot);
        graph.SetPunktFarbe(2, kGruen, true);
        graph.SetPunktFarbe(1, kRot, true);
        ExternListe(s, true, kind);
        graph.cmdExternPoints_Click();
    }
    a = graph.iAktPunktSet();
    if (a > 0) {
        graph.SetLegendePunkte(a, "P." + std::to_string(a) + "   (via T-p-x-Editor) ");
        graph.ZeigePunktAnzahl(a);
    }
    graph.SetFocus();
}

void InsNeueDiagramm(ProgramState& s, Graph2DTpx& graph, int16_t kind) {
    DiagramData& d = s.diag;
    d.iGraph2DRechteck = kTrue;
    d.iDiagrammTyp = 0;
    float ymin = 1e37f, ymax = -1e37f;
    const std::vector<KurvenPunktRec>& ext = s.exp.aExternPunkte;
    for (size_t k = 1; k < ext.size(); ++k) {
        ymin = std::min(ymin, ext[k].Y);
        ymax = std::max(ymax, ext[k].Y);
    }
    d.fYMax = ymax + 0.05f * (ymax - ymin);
    d.fYMin = ymin - 0.05f * (ymax - ymin);
    if (d.fYMin == d.fYMax) {
        if (d.fYMin == 0) {
            d.fYMin = -1;
            d.fYMax = 1;
        } else {
            d.fYMin -= 0.05f * std::fabs(d.fYMin);
            d.fYMax += 0.05f * std::fabs(d.fYMax);
        }
    }
    if (d.fXMax == d.fXMin) {
        d.fXMin = 0;
        d.fXMax = 1;
    }
    d.sDiagrammTitel = std::string("experimental points") + (kind == 1 ? "(isothermal)" : "(isobaric)");
    d.sYAchsenTitel = kind == 1 ? "p/kPa" : "T/K";
    d.sXAchsenTitel = "x(L), x(V)";
    graph.LadeFuerTpxEditor();
    s.exp.iExternQuelle = 2;
    graph.cmdExternPoints_Click();
    if (s.exp.bOhneXV == kFalse) {
        graph.SetPunktSetSymbolFarbe(1, kRot);
        graph.SetPunktFarbe(2, kGruen, false);
        graph.SetPunktFarbe(1, kRot, false);
        ExternListe(s, true, kind);
        graph.cmdExternPoints_Click();
    }
    graph.SetFocus();
}

}  // namespace

void TpxZeichnen(ProgramState& s, Graph2DTpx& graph) {
    s.exp.aExternPunkte.assign(2, KurvenPunktRec{});
    s.exp.iExternQuelle = 2;
    int16_t kind = s.exp.iExpDatenTyp;
    ClassifyExpData(s, kind, s.exp.aExpDatenSaetze);
    s.exp.iExpDatenTyp = kind;
    if (s.exp.nExpPunkte <= 0) {
        s.ui.msg->Error("empty data list");
        return;
    }
    ExternListe(s, false, kind);
    // Every point switched off leaves nothing to draw and no range to take.
    if (s.exp.aExternPunkte.size() < 2) {
        s.ui.msg->Error("empty data list");
        return;
    }
    // A mixed set has neither a pressure nor a temperature axis: its points would all lie at y = 0.
    const bool zeichenbar = kind == 1 || kind == 2 || (graph.IsLoaded() && (kind == 11 || kind == 22));
    if (!zeichenbar) {
        ZeigeNichtZeichenbar(s);
        return;
    }
    if (graph.IsLoaded())
        InsOffeneDiagramm(s, graph, kind);
    else
        InsNeueDiagramm(s, graph, kind);
}

TpxEditor::TpxEditor(ProgramState& s, Graph2DTpx* graph, XYDrucker* drucker)
    : s_(s), graph_(graph), drucker_(drucker) {}

std::string TpxEditor::Zahl(double v) const {
    return TpxZahlText(static_cast<float>(v), 7, s_.opt.bDezimalKomma != kFalse);
}

void TpxEditor::SetCaption(std::string text) {
    caption = std::move(text);
    ++captionVersion;
}

void TpxEditor::LeereListeZeile() {
    grid.assign(1, TpxGridZeile{});
    grid[0].zelle[2] = kLeereListe;
    gridRow = 0;
    gridCol = 2;
    Grid_SetSelection(0, 2, 0, 2);
    ++gridVersion;
}

TpxGridZeile TpxEditor::Zeile(int k) const {
    const ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(k)];
    TpxGridZeile z;
    z.zelle = {std::to_string(k), "",          Zahl(p.T),
               Zahl(p.p),         Zahl(p.xL2), s_.exp.bOhneXV != kFalse ? "<>" : Zahl(p.xV2)};
    z.aus = p.bInaktiv == kTrue;
    return z;
}

void TpxEditor::Form_Load() {
    ExpData& e = s_.exp;
    SetCaption("Manual input of exper. data | Loading from a file *.EX5");
    iAktZeile = 1;
    // Points from outside (a project, a file) are never more than the array holds.
    e.nExpPunkte =
        static_cast<int16_t>(std::clamp<int>(e.nExpPunkte, 0, static_cast<int>(e.aExpPunkte.size()) - 1));
    // Opening onto a changed set keeps its mark, so the changes are still asked about before they go.
    if (n() == 0) e.bExpGeaendert = kFalse;
    optTEinheit_Click(std::clamp<int>(e.iTpxTEinheit, 0, 1));
    optPEinheit_Click(std::clamp<int>(e.iTpxPEinheit, 0, 2));
    optXKomp_Click(std::clamp<int>(e.iTpxXKomp, 0, 1));
    if (n() > 0 && e.aExpPunkte[1].T == 0) e.aExpPunkte[1].T = 273.15f;
    e.bExpNeuEingabe = n() == 0 ? kTrue : kFalse;
    if (n() > 0) {
        bEditZeile = true;
        optInputMode = 1;
        R1 = "Edit line " + std::to_string(1);
        txtKommentar[0] = e.sExpKommentar1;
        txtKommentar[1] = e.sExpKommentar2;
        if (chkNoY != (e.bOhneXV != kFalse)) chkNoY_Click(e.bOhneXV != kFalse);
        FillExpGrid();
    } else {
        bEditZeile = false;
        e.nExpPunkte = 0;
        const int k1 = s_.mix.iBinKomp1, k2 = s_.mix.iBinKomp2;
        e.sExpCAS1 = CasOhneBlanks(s_, k1);
        e.sExpCAS2 = CasOhneBlanks(s_, k2);
        optInputMode = 0;
        e.sExpKompLabel1 = "needed: (" + std::to_string(k1) + ") " + NameOhneBlanks(s_, k1);
        e.sExpKompLabel2 = "needed (" + std::to_string(k2) + ") " + NameOhneBlanks(s_, k2);
        txtKommentar_Change(0, "");
        txtKommentar_Change(1, "");
        LeereListeZeile();
        R1 = "Add line 1";
        lblZeile = "Line 1";
    }
    cmdChangeComp12Farbe = e.bExpKompGetauscht != kFalse ? kFarbeGetauscht : kColorButtonFace;
    EnableTpxButtons();
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
    visible = true;
    Form_Activate();
}

void TpxEditor::Form_Activate() {
    const ModelData& m = s_.model;
    if (m.bPhiPhiKonzept == kFalse) {
        cmdFitCaption = "GE Fitting";
        cmdFitToolTip = " fitting of activity-coefficient parameters on these exper. data";
    } else if (m.iMixRule == 2) {
        cmdFitCaption = "k(ij) fitting for the vdW mixing rule";
        cmdFitToolTip = " fugacity-coeffizient concept: Fitting of k(ij) parameters on these exper. data ";
    } else if (m.iMixRule >= 3) {
        cmdFitCaption = "GE fitting for mixing rule";
        cmdFitToolTip = " fugacity-coeffizient concept: Fitting of GE-model parameters on these exper. data ";
    }
}

void TpxEditor::EnableTpxButtons() {
    const bool eins = n() > 0, zwei = n() > 1;
    for (const char* c : {"cmdTSort", "cmdpSort", "cmdx2Sort", "cmdFit", "Picture1", "cmdAus"})
        enabled[c] = zwei;
    for (const char* c : {"cmdErase", "cmdSave", "cmdDrawPoints", "cmdChangeConc12", "cmdPrintTpx"})
        enabled[c] = eins;
    enabled["cmdKonsTest"] = eins && s_.model.bPhiPhiKonzept == kFalse;
}

void TpxEditor::FillExpGrid() {
    grid.clear();
    for (int k = 1; k <= n(); ++k) grid.push_back(Zeile(k));
    ++gridVersion;
    if (n() > 0) {
        Grid_SetSelection(0, 2, 0, 2);
        Grid_Click(0, 2);
    }
}

void TpxEditor::ModusTexte() {
    if (bEditZeile) {
        R1 = "Edit line " + std::to_string(iAktZeile);
        lblZeile = "Line " + std::to_string(iAktZeile);
    } else {
        R1 = "Add line " + std::to_string(n() + 1);
        lblZeile = "Line " + std::to_string(n() + 1);
    }
}

void TpxEditor::Grid_Click(int row, int col) {
    if (n() == 0 || row < 0) return;
    gridRow = std::min(row, n() - 1);
    gridCol = std::clamp(col, 0, 5);
    iAktZeile = gridRow + 1;
    ZeigeZeile();
    visible = true;
    if (bEditZeile) {
        R1 = "Edit line " + std::to_string(iAktZeile);
        lblZeile = "Line " + std::to_string(iAktZeile);
    } else {
        lblZeile = "Line " + std::to_string(n() + 1);
    }
}

void TpxEditor::ZeigeZeile() {
    if (iAktZeile < 1 || iAktZeile > n()) return;
    const ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(iAktZeile)];
    const bool komma = s_.opt.bDezimalKomma != kFalse;
    SchreibeBox(0, optTEinheit == 1 ? TpxZahlText(Drei(p.T - 273.15), 10, komma) : Zahl(p.T));
    const double pe = optPEinheit == 1 ? p.p / kAtm : optPEinheit == 2 ? p.p / kTorr : p.p;
    SchreibeBox(1, Zahl(pe));
    SchreibeBox(2, Zahl(optXKomp == 1 ? 1 - p.xL2 : p.xL2));
    SchreibeBox(3, s_.exp.bOhneXV != kFalse ? "<>" : Zahl(optXKomp == 1 ? 1 - p.xV2 : p.xV2));
}

void TpxEditor::ShowInputInUnit(int which) {
    const bool komma = s_.opt.bDezimalKomma != kFalse;
    if (which == 0) {
        SchreibeBox(0, TpxZahlText(Drei(optTEinheit == 1 ? dInputT - 273.15 : dInputT), 10, komma));
    } else if (which == 1) {
        SchreibeBox(1, Zahl(optPEinheit == 1   ? dInputP / kAtm
                            : optPEinheit == 2 ? dInputP / kTorr
                                               : dInputP));
    } else {
        const double xl = dInputX2L, xv = dInputX2V;
        SchreibeBox(2, Zahl(optXKomp == 1 ? 1 - xl : xl));
        if (s_.exp.bOhneXV == kFalse) SchreibeBox(3, Zahl(optXKomp == 1 ? 1 - xv : xv));
    }
}

void TpxEditor::y_Change(int index, const std::string& text) {
    if (index < 0 || index > 3) return;
    yText[index] = text;
    const double v = ValComma(text);
    switch (index) {
        case 0:
            dInputT = optTEinheit == 1 ? v + 273.15 : v;
            break;
        case 1:
            dInputP = optPEinheit == 1 ? v * kAtm : optPEinheit == 2 ? v * kTorr : v;
            break;
        case 2:
            dInputX2L = optXKomp == 1 ? 1 - v : v;
            break;
        default:
            dInputX2V = optXKomp == 1 ? 1 - v : v;
            break;
    }
}

bool TpxEditor::y_KeyPress(int index, int& key) {
    if (key == 3 || key == 22) return true;
    if (key == '+') {
        OKinput_Click();
        return false;
    }
    if (IsNumericKey(key) == kFalse) return false;
    if (key != 13) return true;
    const int letzte = chkNoY ? 2 : 3;
    if (index >= letzte) {
        OKinput_Click();
        focus = "y_0";
    } else {
        focus = "y_" + std::to_string(index + 1);
    }
    return false;
}

void TpxEditor::OKinput_Click() {
    ExpData& e = s_.exp;
    e.bOhneXV = chkNoY ? kTrue : kFalse;
    double summe = 0;
    for (const std::string& t : yText) summe += ValComma(t);
    if (summe == 0) {
        s_.ui.shell->Beep();
        return;
    }
    for (int i : {2, 3}) {
        const float x = static_cast<float>(ValComma(yText[i]));
        if (x < 0 || x > 1) {
            s_.ui.msg->Error("mole fraction not in the valid range (0 <= x <= 1)");
            return;
        }
    }
    const bool warLeer = n() == 0;
    const bool bearbeiten = bEditZeile && n() > 0;
    if (!bearbeiten && n() >= kMaxPunkte) {
        s_.ui.shell->Beep();
        return;
    }
    const int k = bearbeiten ? std::clamp(iAktZeile, 1, n()) : n() + 1;
    if (!bearbeiten) {
        e.aExpPunkte.resize(static_cast<size_t>(k + 1));
        e.aExpPunkte[static_cast<size_t>(k)] = ExpPunktRec{};
        iAktZeile = k;
    }
    ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
    p.T = static_cast<float>(dInputT);
    p.p = static_cast<float>(dInputP);
    p.xL2 = dInputX2L;
    p.xV2 = e.bOhneXV != kFalse ? -1 : dInputX2V;
    if (warLeer) grid.clear();
    if (bearbeiten) {
        grid[static_cast<size_t>(k - 1)] = Zeile(k);
    } else {
        e.nExpPunkte = static_cast<int16_t>(k);
        grid.push_back(Zeile(k));
        R1 = "Add line " + std::to_string(n() + 1);
        gridRow = n() - 1;
        Grid_SetSelection(gridRow, 2, gridRow, 2);
        lblZeile = "Line " + std::to_string(n() + 1);
    }
    ++gridVersion;
    gridCol = 2;
    focus = "y_0";
    e.bExpGeaendert = kTrue;
    s_.ui.shell->SetEnabled("mnuExpEdit", true);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
    s_.ui.shell->SetEnabled("Toolbar1_14", true);
    EnableTpxButtons();
}

void TpxEditor::optInputMode_Click(int index) {
    if (n() == 0) index = 0;
    optInputMode = index;
    bEditZeile = index == 1;
    if (bEditZeile) {
        iAktZeile = std::clamp(iAktZeile, 1, n());
        ZeigeZeile();
        focus = "y_0";
    } else if (visible) {
        focus = "y_0";
    }
    ModusTexte();
}

void TpxEditor::optTEinheit_Click(int index) {
    optTEinheit = index;
    s_.exp.iTpxTEinheit = static_cast<int16_t>(index);
    U_T = index == 1 ? "t/°C" : "T/K";
    ShowInputInUnit(0);
}

void TpxEditor::optPEinheit_Click(int index) {
    optPEinheit = index;
    s_.exp.iTpxPEinheit = static_cast<int16_t>(index);
    U_p = index == 1 ? "p/atm" : index == 2 ? "p/Torr" : "p/kPa";
    ShowInputInUnit(1);
}

void TpxEditor::optXKomp_Click(int index) {
    optXKomp = index;
    s_.exp.iTpxXKomp = static_cast<int16_t>(index);
    U_xL = index == 1 ? "xL(1)" : "xL(2)";
    U_xV = index == 1 ? "xV(1)" : "xV(2)";
    ShowInputInUnit(2);
}

void TpxEditor::chkNoY_Click(bool checked) {
    chkNoY = checked;
    s_.exp.bOhneXV = checked ? kTrue : kFalse;
    yXVEnabled = !checked;
    U_xVVisible = !checked;
    if (n() > 0)
        FillExpGrid();
    else
        LeereListeZeile();
    SchreibeBox(3, "<>");
}

void TpxEditor::txtKommentar_Change(int index, const std::string& text) {
    txtKommentar[index & 1] = text;
    (index == 0 ? s_.exp.sExpKommentar1 : s_.exp.sExpKommentar2) = text;
}

bool TpxEditor::Grid_KeyPressEdit(int row, int /*col*/, int& key) {
    if (IsNumericKey(key) == kFalse || n() == 0 || key == 13) return false;
    if (key == '.') key = s_.opt.bDezimalKomma != kFalse ? ',' : '.';
    s_.exp.bExpGeaendert = kTrue;
    lblZeile = "Line " + std::to_string(row + 1);
    return true;
}

void TpxEditor::Grid_EnterInCell(int row, int col, const std::string& text) {
    if (row < 0 || row >= n() || col < 2 || col > 5) return;
    const int k = row + 1;
    ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(k)];
    const double v = ValComma(text);
    if (col == 2) p.T = static_cast<float>(v);
    if (col == 3) p.p = static_cast<float>(v);
    if (col == 4) p.xL2 = v;
    if (col == 5) p.xV2 = v;
    grid[static_cast<size_t>(row)].zelle[static_cast<size_t>(col)] = text;
    // The input box of that column follows the stored value; the others keep what they show.
    const std::string alt[4] = {yText[0], yText[1], yText[2], yText[3]};
    const int merk = iAktZeile;
    iAktZeile = k;
    ZeigeZeile();
    iAktZeile = merk;
    for (int i = 0; i < 4; ++i)
        if (i != col - 2) y_Change(i, alt[i]);
    // A stored cell is a change even when it was pasted into the cell editor rather than typed.
    s_.exp.bExpGeaendert = kTrue;
    lblZeile = "Line " + std::to_string(k);
    ++gridVersion;
}

void TpxEditor::Grid_CheckChanged(int row, bool checked) {
    if (row < 0 || row >= n()) return;
    iAktZeile = row + 1;
    s_.exp.aExpPunkte[static_cast<size_t>(row + 1)].bInaktiv = checked ? kTrue : kFalse;
    grid[static_cast<size_t>(row)].aus = checked;
}

void TpxEditor::cmdAus_Click() {
    if (n() == 0) {
        s_.ui.shell->Beep();
        return;
    }
    const int k = std::clamp(iAktZeile, 1, n());
    ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(k)];
    p.bInaktiv = p.bInaktiv == kTrue ? kFalse : kTrue;
    grid[static_cast<size_t>(k - 1)].aus = p.bInaktiv == kTrue;
    ++gridVersion;
}

std::string TpxEditor::CopyGridToClipboard() const {
    if (selR1 < 0 || selR2 < 0) return {};
    const int r1 = std::min(selR1, selR2), r2 = std::max(selR1, selR2);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(5, std::max(selC1, selC2));
    std::string text;
    for (int r = r1; r <= r2 && r < static_cast<int>(grid.size()); ++r) {
        if (r > r1) text += "\r\n";
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) text += '\t';
            text += grid[static_cast<size_t>(r)].zelle[static_cast<size_t>(c)];
        }
    }
    return text;
}

namespace {
// An x(V) cell that stands for "not measured": the "<>" the table shows for it, or, in a set without
// x(V), a cell the paste left empty. Read as a number either would become a measured 0.
bool NichtGemessen(const std::string& zelle, bool ohneXV) {
    const std::string t = Trim(zelle);
    return t == "<>" || (ohneXV && t.empty());
}
}  // namespace

int TpxEditor::SchreibeInZellen(const std::string& clip, int start) {
    const std::vector<std::string> zeilen = SplitPastedLines(clip);
    const int L = static_cast<int>(zeilen.size());
    // The empty line after a final line break is no row of cells.
    const int schreiben = L > 1 && zeilen.back().empty() ? L - 1 : L;
    for (int j = 0; j < schreiben && start + j < static_cast<int>(grid.size()); ++j) {
        TpxGridZeile& z = grid[static_cast<size_t>(start + j)];
        const std::vector<std::string> felder = SplitTabs(zeilen[static_cast<size_t>(j)]);
        int c = std::max(gridCol, 0);
        for (size_t k = 0; k < felder.size() && c <= 5; ++k, ++c)
            if (c != 1) z.zelle[static_cast<size_t>(c)] = felder[k];
    }
    ++gridVersion;
    return L;
}

void TpxEditor::Grid_Paste(const std::string& clipboardText) {
    if (clipboardText.empty() || grid.empty()) return;
    SchreibeInZellen(clipboardText, std::clamp(gridRow, 0, static_cast<int>(grid.size()) - 1));
}

void TpxEditor::cmdClipEinfuegen_Click(const std::string& clipboardText) {
    if (clipboardText.empty()) return;
    ExpData& e = s_.exp;
    const int r = n() == 0 ? 0 : std::clamp(gridRow, 0, n() - 1);
    const int L = static_cast<int>(SplitPastedLines(clipboardText).size());
    const int m = std::min(r + L, kMaxPunkte);
    if (m > n()) {
        e.aExpPunkte.resize(static_cast<size_t>(m + 1));
        for (int k = n() + 1; k <= m; ++k) e.aExpPunkte[static_cast<size_t>(k)] = ExpPunktRec{};
        e.nExpPunkte = static_cast<int16_t>(m);
    }
    focus = "Grid";
    grid.resize(static_cast<size_t>(n()));
    Grid_SetSelection(r, gridCol, n() - 1, 5);
    SchreibeInZellen(clipboardText, r);
    if (n() > 1) {
        const TpxGridZeile& z = grid.back();
        double summe = 0;
        for (int c = 2; c <= 5; ++c) summe += ValComma(z.zelle[static_cast<size_t>(c)]);
        if (summe == 0) {
            grid.pop_back();
            e.nExpPunkte = static_cast<int16_t>(n() - 1);
            e.aExpPunkte.resize(static_cast<size_t>(n() + 1));
        }
    }
    for (int k = 1; k <= n(); ++k) {
        TpxGridZeile& z = grid[static_cast<size_t>(k - 1)];
        z.zelle[0] = std::to_string(k);
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
        p.T = static_cast<float>(ValComma(z.zelle[2]));
        p.p = static_cast<float>(ValComma(z.zelle[3]));
        p.xL2 = ValComma(z.zelle[4]);
        p.xV2 = NichtGemessen(z.zelle[5], e.bOhneXV != kFalse) ? -1 : ValComma(z.zelle[5]);
    }
    gridRow = 0;
    gridCol = 2;
    iAktZeile = 1;
    Grid_SetSelection(0, 2, 0, 2);
    optInputMode_Click(1);
    if (!grid.empty() && grid[0].zelle[2] == kLeereListe) grid[0].zelle[2].clear();
    ++gridVersion;
    EnableTpxButtons();
}

void TpxEditor::cmdErase_Click() {
    ExpData& e = s_.exp;
    if (n() == 0) {
        s_.ui.shell->Beep();
        EnableTpxButtons();
        return;
    }
    const int r1 = std::min(selR1, selR2), r2 = std::min(std::max(selR1, selR2), n() - 1);
    if (r1 < 0 || r2 < 0 || r1 > r2) {
        s_.ui.msg->Error("No marked item!");
    } else {
        const int first = r1 + 1, last = r2 + 1;
        const std::string frage = first == last ? "Line " + std::to_string(first) + " really remove?"
                                                : "Lines " + std::to_string(first) + " to " +
                                                      std::to_string(last) + " really remove?";
        if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        e.aExpPunkte.erase(e.aExpPunkte.begin() + first, e.aExpPunkte.begin() + last + 1);
        e.nExpPunkte = static_cast<int16_t>(n() - (last - first + 1));
        if (!bEditZeile) {
            R1 = "Add line " + std::to_string(n() + 1);
            lblZeile = "Line " + std::to_string(n() + 1);
            focus = "y_0";
        }
        e.aExpPunkte.resize(static_cast<size_t>(n() + 1));
        SetCaption("Edit data of " + KuerzePfad(e.sExpDateiTitel, 55) + " (" + std::to_string(n()) +
                   " data lines)");
        e.bExpGeaendert = kTrue;
    }
    FillExpGrid();
    if (n() == 0) {
        LeereListeZeile();
        for (int i = 0; i < 4; ++i) SchreibeBox(i, "0");
        optInputMode_Click(0);
        lblZeile.clear();
    }
    EnableTpxButtons();
}

void TpxEditor::ClearSelectedCells() {
    // The "empty list" row holds no point to write into.
    if (n() == 0 || selR1 < 0 || selR2 < 0) return;
    const int r1 = std::min(selR1, selR2), r2 = std::min(std::max(selR1, selR2), n() - 1);
    const int c1 = std::max(0, std::min(selC1, selC2)), c2 = std::min(5, std::max(selC1, selC2));
    for (int r = r1; r <= r2; ++r) {
        ExpPunktRec& p = s_.exp.aExpPunkte[static_cast<size_t>(r + 1)];
        for (int c = c1; c <= c2; ++c) {
            grid[static_cast<size_t>(r)].zelle[static_cast<size_t>(c)] = " 0";
            if (c == 2) p.T = 0;
            if (c == 3) p.p = 0;
            if (c == 4) p.xL2 = 0;
            if (c == 5) p.xV2 = 0;
        }
    }
    FillExpGrid();
}

void TpxEditor::Sortiere(const char* key) {
    SortExpData(s_, key);
    if (n() > 0) FillExpGrid();
}

void TpxEditor::SwapExpComponents(int mode) {
    ExpData& e = s_.exp;
    if (e.aExpKompOrdnung.size() < 3) e.aExpKompOrdnung.resize(3);
    std::vector<int16_t>& o = e.aExpKompOrdnung;
    const int16_t k1 = s_.mix.iBinKomp1, k2 = s_.mix.iBinKomp2;
    if (mode == 2) {
        if (o[1] == k1) {
            o[1] = k2;
            o[2] = k1;
            e.bExpKompGetauscht = kTrue;
            cmdChangeComp12Farbe = kFarbeGetauscht;
        } else {
            o[1] = k1;
            o[2] = k2;
            e.bExpKompGetauscht = kFalse;
            cmdChangeComp12Farbe = kColorButtonFace;
        }
    }
    if (o[1] == k1)
        o[2] = k2;
    else if (o[1] == k2)
        o[2] = k1;
    for (int k = 1; k <= n(); ++k) {
        ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
        p.xL2 = 1 - p.xL2;
        if (e.bOhneXV == kFalse) p.xV2 = 1 - p.xV2;
    }
    if (n() > 0) FillExpGrid();
    e.sExpKompLabel1 = KompLabel(k1, NameOhneBlanks(s_, o[1]));
    e.sExpKompLabel2 = KompLabel(k2, NameOhneBlanks(s_, o[2]));
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
}

void TpxEditor::cmdLoad_Click() {
    ExpData& e = s_.exp;
    Flag ok = kFalse, cancel = kFalse;
    LoadExpFileDialog(s_, kFalse, e.nExpPunkte, ok, cancel);
    if (cancel != kFalse) return;
    SetCaption(" experimentelal data from file  " + KuerzePfad(e.sExpDatei, 50) + " (" + std::to_string(n()) +
               " data lines)");
    lblCompName1 = e.sExpKompLabel1;
    lblCompName2 = e.sExpKompLabel2;
    txtKommentar[0] = e.sExpKommentar1;
    txtKommentar[1] = e.sExpKommentar2;
    s_.ui.shell->SetEnabled("mnuExpEdit", true);
    s_.ui.shell->SetEnabled("Toolbar1_14", true);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
    if (chkNoY != (e.bOhneXV != kFalse)) chkNoY_Click(e.bOhneXV != kFalse);
    if (n() > 0)
        FillExpGrid();
    else
        LeereListeZeile();
    e.bExpGeaendert = kFalse;
    optInputMode_Click(n() == 0 ? 0 : 1);
    e.bExpKompGetauscht = kFalse;
    cmdChangeComp12Farbe = kColorButtonFace;
    EnableTpxButtons();
}

void TpxEditor::cmdAdd_Click() {
    Flag ok = kFalse, cancel = kFalse;
    LoadExpFileDialog(s_, kTrue, s_.exp.nExpPunkte, ok, cancel);
    if (cancel != kFalse || ok == kFalse) return;
    optInputMode_Click(1);
    if (n() > 0) FillExpGrid();
}

void TpxEditor::cmdSave_Click() {
    ExpData& e = s_.exp;
    if (e.bExpKompGetauscht != kFalse) {
        const MsgAnswer a = s_.ui.msg->Box(
            "Saving a data file with swapped component\r\nindexing is not useful.\r\n\r\n"
            "mixtherm always offers to change an inappropriate \r\ncomponent indexing when loading the data "
            "file.\r\n\r\n\r\nSave data file anyway?",
            "Warning", MsgIcon::Exclamation, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes) return;
    }
    Flag cancel = kFalse;
    SaveExpFile(s_, cancel);
    if (cancel != kFalse) return;
    e.bExpGeaendert = kFalse;
    SetCaption("Edit data of " + KuerzePfad(e.sExpDateiTitel, 55) + " (" + std::to_string(n()) +
               " data lines)");
}

void TpxEditor::cmdPrintTpx_Click() {
    // A printout that fails is skipped without a message.
    if (drucker_) drucker_->Drucke(TpxDruckListe(s_), "COURIER", 10);
}

void TpxEditor::cmdDrawPoints_Click() {
    if (graph_) TpxZeichnen(s_, *graph_);
    if (n() > 0) FillExpGrid();
}

bool TpxEditor::cmdFit_Click() {
    if (s_.mix.nKomp == 2) {
        ModelData& m = s_.model;
        m.iGEMixRuleModellVorFit = m.iGEMixRuleModell;
        m.iGEModellVorFit = m.iGEModell;
        mnuFit_Click(s_);
        return true;
    }
    s_.ui.msg->Error(
        "In the case of a multicomponent system it is\r\nnot clear, which binary system has to be fitted.\r\n"
        "\r\nFollow these steps:\r\n1. Close this dsat editor (optional)\r\n2. Go (again) to the window "
        "\"Models/ \r\n   parameter input\"\r\n3. After the setting of the correct sub-system\r\n"
        "   do start the fitting procedure");
    return false;
}

void TpxEditor::cmdKonsTest_Click() {
    mnuKonsTest_Click(s_);
}

bool TpxEditor::cmdEsc_Click() {
    Flag cancel = kFalse;
    AskSaveExpData(s_, cancel);
    if (graph_ && graph_->IsLoaded() && n() > 0) s_.ui.shell->SetEnabled("frmGraph2D.mnuAddPunkte", true);
    if (cancel != kFalse) return false;
    visible = false;
    return true;
}

void TpxEditor::Form_Unload() {
    s_.ui.shell->SetEnabled("mnuExpEdit", n() > 0);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
}

bool TpxEditor::ConfirmExit() {
    Flag cancel = kFalse;
    AskSaveExpData(s_, cancel);
    return cancel == kFalse;
}

}  // namespace mixtherm
