// The T-p-x editor's window state: loading, the table as shown and the input line with its units.
#include "app/expdata/TpxEditor.h"

#include <algorithm>
#include <cmath>

#include "app/expdata/PunktEingabe.h"
#include "app/expdata/TpxEditorIntern.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"

namespace mixtherm {

using tpx_intern::kLeereListe;
using tpx_intern::kMaxPunkte;

namespace {
constexpr double kTorr = 101.325 / 760;
constexpr double kAtm = 101.325;

constexpr PunktFeld kBoxFeld[4] = {PunktFeld::T, PunktFeld::p, PunktFeld::xL, PunktFeld::xV};

// Half up to three decimals, as the temperature boxes show a value.
double Drei(double v) {
    return std::floor(v * 1000 + 0.5) / 1000;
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

TpxEditor::TpxEditor(ProgramState& s, Graph2DTpx* graph, XYDrucker* drucker)
    : s_(s), graph_(graph), drucker_(drucker) {
    // The table's units, named as the headings over the columns read: K, kPa, mole fractions of (2).
    SpalteErklaeren(2, ZahlBox::Single("T/K").Als(Groesse::Temperatur));
    SpalteErklaeren(3, ZahlBox::Single("p/kPa").Als(Groesse::Druck));
    SpalteErklaeren(4, ZahlBox::Double("xL(2)").Als(Groesse::Anteil));
    SpalteErklaeren(5, ZahlBox::Double("xV(2)").Als(Groesse::Anteil));
    // A line typed into the input boxes goes with the points only when this editor reads a file into them
    // (its boxes then show the file's points); points replaced elsewhere leave the line in its boxes.
    eingabe_ = s.eingaben().Anmelden(FelderVon({"exp.aExpPunkte", "exp.nExpPunkte"}),
                                     [this] { return !liestDatei_ || Nachgezeigt(EingabeZeileFragen()); });
}

ZahlBox TpxEditor::EingabeBox(int index) const {
    // Named as the labels over the boxes read, with the unit or the component chosen.
    switch (index) {
        case 0:
            return ZahlBox::Single(U_T).Als(Groesse::Temperatur, 1, optTEinheit == 1 ? 273.15 : 0);
        case 1:
            return ZahlBox::Single(U_p).Als(Groesse::Druck, optPEinheit == 1   ? kAtm
                                                            : optPEinheit == 2 ? kTorr
                                                                               : 1);
        case 2:
            return ZahlBox::Double(U_xL).Als(Groesse::Anteil);
        default:
            return ZahlBox::Double(U_xV).Als(Groesse::Anteil);
    }
}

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
    laden_ = true;
    optTEinheit_Click(std::clamp<int>(e.iTpxTEinheit, 0, 1));
    optPEinheit_Click(std::clamp<int>(e.iTpxPEinheit, 0, 2));
    optXKomp_Click(std::clamp<int>(e.iTpxXKomp, 0, 1));
    laden_ = false;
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

namespace {

// The fit button's caption and tip for the models in force; left as they are where the models ask for
// no fit of their own.
void FitKnopf(const ModelData& m, std::string& caption, std::string& tip) {
    if (m.bPhiPhiKonzept == kFalse) {
        caption = "GE Fitting";
        tip = " fitting of activity-coefficient parameters on these exper. data";
    } else if (m.iMixRule == 2) {
        caption = "k(ij) fitting for the vdW mixing rule";
        tip = " fugacity-coeffizient concept: Fitting of k(ij) parameters on these exper. data ";
    } else if (m.iMixRule >= 3) {
        caption = "GE fitting for mixing rule";
        tip = " fugacity-coeffizient concept: Fitting of GE-model parameters on these exper. data ";
    }
}

}  // namespace

void TpxEditor::Form_Activate() {
    FitKnopf(s_.model, cmdFitCaption, cmdFitToolTip);
}

bool TpxEditor::FitKnopfVeraltet() const {
    std::string caption = cmdFitCaption, tip = cmdFitToolTip;
    FitKnopf(s_.model, caption, tip);
    return caption != cmdFitCaption || tip != cmdFitToolTip;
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

// Before a unit switch: true when box `box`'s text reads a number in the unit still in force (the
// declaration's reading, its type's limits), that number then being the working value the switch shows
// in the new unit. A text that reads no number is kept as typed, for "OK" to refuse by name: converted,
// it would show a number nobody typed. The opening fills every box from the working values.
bool TpxEditor::LiestZahl(int box) {
    if (laden_) return true;
    double v = 0;
    if (!ZahlBoxZahl(EingabeBox(box), yText[box], v)) return false;
    Arbeitswert(box, v);
    return true;
}

// Box `box` shows its working value in the unit now chosen.
void TpxEditor::ZeigeInEinheit(int box) {
    const bool komma = s_.opt.bDezimalKomma != kFalse;
    switch (box) {
        case 0:
            SchreibeBox(0, TpxZahlText(Drei(optTEinheit == 1 ? dInputT - 273.15 : dInputT), 10, komma));
            break;
        case 1:
            SchreibeBox(1, Zahl(optPEinheit == 1   ? dInputP / kAtm
                                : optPEinheit == 2 ? dInputP / kTorr
                                                   : dInputP));
            break;
        case 2:
            SchreibeBox(2, Zahl(optXKomp == 1 ? 1 - dInputX2L : dInputX2L));
            break;
        default:
            SchreibeBox(3, Zahl(optXKomp == 1 ? 1 - dInputX2V : dInputX2V));
            break;
    }
}

// What is typed stays text until the line is taken (EingabePruefen) or a unit switch reads it.
void TpxEditor::y_Change(int index, const std::string& text) {
    if (index < 0 || index > 3) return;
    yText[index] = text;
}

void TpxEditor::Arbeitswert(int index, double v) {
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
    // What else a box lets through is its declaration's business.
    if (key != 13) return true;
    const int letzte = chkNoY ? 2 : 3;
    if (index >= letzte) {
        OKinput_Click();  // puts the focus into the T box, or into the box it refused
    } else {
        focus = "y_" + std::to_string(index + 1);
    }
    return false;
}

void TpxEditor::OKinput_Click() {
    ExpData& e = s_.exp;
    e.bOhneXV = chkNoY ? kTrue : kFalse;
    if (!EingabePruefen()) return;
    const bool warLeer = n() == 0;
    const bool bearbeiten = bEditZeile && n() > 0;
    if (!bearbeiten && n() >= kMaxPunkte) {
        s_.ui.shell->Beep();
        focus = "y_0";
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
    for (int i = 0; i < 4; ++i) geschrieben_[i] = yText[i];
    PunkteGeaendert();
}

// Box `index` reads 0 (in the unit its declaration has now): a box the list left behind emptied.
bool TpxEditor::HaeltNull(int index) const {
    double v = 0;
    return ZahlBoxZahl(EingabeBox(index), yText[index], v) && v == 0;
}

bool TpxEditor::EingabeOffen() const {
    const int boxen = chkNoY ? 3 : 4;
    bool anders = false, leer = true;
    for (int i = 0; i < boxen; ++i) {
        anders = anders || Trim(yText[i]) != Trim(geschrieben_[i]);
        // Empty, "<>" (x(V) not measured) or a zero.
        const bool nichts = Trim(yText[i]).empty() || Trim(yText[i]) == "<>" || HaeltNull(i);
        leer = leer && nichts;
    }
    // Boxes emptied or set to 0 hold nothing the list could take.
    return anders && !leer;
}

bool TpxEditor::EingabeZeileFragen() {
    if (!EingabeOffen()) return true;
    const MsgAnswer a =
        s_.ui.msg->Box("The input line has not yet been put into the list.\r\n\r\nPut it into the list now?",
                       kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) return false;
    if (a == MsgAnswer::Yes) {
        OKinput_Click();
        return !EingabeOffen();  // a refused line keeps the window, with its box named
    }
    for (int i = 0; i < 4; ++i) geschrieben_[i] = yText[i];  // let go: not asked about again
    return true;
}

bool TpxEditor::EingabePruefen() {
    const bool ohneXV = s_.exp.bOhneXV != kFalse;
    const int boxen = ohneXV ? 3 : 4;  // the x(V) box is not read while the set has no x(V)
    // A line of zeros (as the boxes read once the list was emptied) is refused as any line is, by the
    // box that cannot hold its 0: a beep alone would leave the user guessing why nothing was stored.
    std::vector<double> gelesen;
    if (!EingabeNehmen(boxen, yText, gelesen)) return false;
    // The point takes the numbers just taken.
    for (int i = 0; i < boxen; ++i) Arbeitswert(i, gelesen[static_cast<size_t>(i)]);
    // The point as it is stored (in K and kPa, single precision), as the file reader takes it back.
    const double werte[4] = {dInputT, dInputP, dInputX2L, dInputX2V};
    for (int i = 0; i < boxen; ++i) {
        const std::string grund = FeldFehler(kBoxFeld[i], werte[i]);
        if (!grund.empty()) return BoxAblehnen(*s_.ui.msg, i, grund);
    }
    return true;
}

void TpxEditor::PunkteGeaendert() {
    s_.exp.bExpGeaendert = kTrue;
    s_.ui.shell->SetEnabled("mnuExpEdit", true);
    s_.ui.shell->SetEnabled("Toolbar1_16", n() > 0);
    s_.ui.shell->SetEnabled("Toolbar1_14", true);
    EnableTpxButtons();
    const std::string titel = TitelMitAnzahl(caption, n());
    if (titel != caption) SetCaption(titel);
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
    const bool liest = LiestZahl(0);
    optTEinheit = index;
    s_.exp.iTpxTEinheit = static_cast<int16_t>(index);
    U_T = index == 1 ? "t/°C" : "T/K";
    if (liest) ZeigeInEinheit(0);
}

void TpxEditor::optPEinheit_Click(int index) {
    const bool liest = LiestZahl(1);
    optPEinheit = index;
    s_.exp.iTpxPEinheit = static_cast<int16_t>(index);
    U_p = index == 1 ? "p/atm" : index == 2 ? "p/Torr" : "p/kPa";
    if (liest) ZeigeInEinheit(1);
}

void TpxEditor::optXKomp_Click(int index) {
    const bool liestL = LiestZahl(2);
    const bool liestV = s_.exp.bOhneXV == kFalse && LiestZahl(3);
    optXKomp = index;
    s_.exp.iTpxXKomp = static_cast<int16_t>(index);
    U_xL = index == 1 ? "xL(1)" : "xL(2)";
    U_xV = index == 1 ? "xV(1)" : "xV(2)";
    if (liestL) ZeigeInEinheit(2);
    if (liestV) ZeigeInEinheit(3);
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
    // Typed here, and shown as it is typed: the editor's own change, not one to follow.
    (index == 0 ? gezeigt_.kommentar1 : gezeigt_.kommentar2) = text;
}

}  // namespace mixtherm
