/*
 * Fills the editor's box texts from one component's working data in ProgramState and answers the
 * window's actions on them. Form_Load takes the component from iEditKomp, fills the boxes, then
 * clears bWerteGeaendert and lets MerkeGeladen remember the texts; both steps have to come last.
 * Typed text arrives through the _Change handlers, which keep it as text and set the flag, without
 * touching the working data. That flag decides whether closing, ending the program or moving to a
 * neighbour asks first. Component 0 is a preview: it has no navigation, and its edits are not
 * asked about.
 */
#include "app/dbeditor/BankEditController.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "app/dbeditor/BankEditFelder.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"
#include "core/dbeditor/BankWerte.h"
#include "core/dbeditor/SchreibPrivateBank.h"
#include "core/models/DatenDiagnose.h"
#include "core/substances/Synom.h"
#include "core/substances/UnifacGruppen.h"

namespace mixtherm {

namespace {

// One vapour-pressure equation: `code` is compared with the component's aP0Code, `name` and
// `formel` are what the labels then show.
struct Gleichung {
    const char* code;
    const char* name;
    const char* formel;
};

constexpr Gleichung kGleichungen[] = {
    {"ALP", "Antoine (low p)", "lg(p/kPa) = A - B/(C + t/°C)"},
    {"AHP", "Antoine (high p)", "lg(p/kPa) = A - B/(C + t/°C)"},
    {"FRO", "Frost/Kalkwarf/Miller", "lg(p/kPa) = A + B/(C + t/°C) + D lg(T) + E p/T^(2 + F) + G*T + H*T^I"},
    {"WAG", "Wagner", "ln(p/pcr) = [sum(i) Ai(ni) (1 - Tred)^ni]/Tred"},
    {"AUG", "August", "ln(p/kPa) = A + B/T"},
};

// The detour through float loses nothing, as a float holds each 16-bit integer exactly.
std::string GruppenZahl(int16_t v) {
    return BankEditController::ZahlText(static_cast<float>(v));
}

}  // namespace

BankEditController::BankEditController(ProgramState& s, BankEditView& view) : s_(s), view_(&view) {}

// Also the range check for pp: SetzeBox and the fill loops index the array only with numbers that
// pass here, so a negative number or one from kBoxen up must give false.
bool BankEditController::HatBox(int i) {
    if (i < 0 || i >= kBoxen) return false;
    return i != 5 && i != 6 && i != 12 && i != 13 && i != 24 && i != 36 && i != 48;
}

// The tabs do not follow the box numbers: tab 1 starts at pp_25, tab 2 at pp_14. A tab out of
// range gives an empty string.
std::string BankEditController::TabFokus(int tab) {
    static const char* const kFokus[kTabs] = {"pp_1", "pp_25", "pp_14", "pu_1", "po_1", "pp_67"};
    return tab >= 0 && tab < kTabs ? kFokus[tab] : std::string();
}

// The name must match exactly, case included. Both UNIFAC buttons lead to the same topic.
int BankEditController::HilfeThema(const std::string& button) {
    static const std::pair<const char*, int> kThemen[] = {
        {"cmdHelp", 18870},     {"cmdHelpCrit", 11119},    {"cmdP0Help", 32440},       {"cmdRhoHelp", 3333},
        {"cmdHLVHilfe", 34700}, {"cmdUnifacHilfe", 32920}, {"cmdOUnifacHilfe", 32920},
    };
    for (const auto& [name, thema] : kThemen)
        if (button == name) return thema;
    return 0;
}

// A plain 0 in the store means that no value is present, so a genuine zero is kept as the marker
// kEchteNull. That marker must be caught here, or the box would show the marker's own number.
std::string BankEditController::Markiert(float v, const std::string& zahl) {
    return v == 0 ? "<>" : v == static_cast<float>(bankedit::kEchteNull) ? " 0" : zahl;
}

std::string BankEditController::ZahlText(float v) {
    return StrSingle(v);
}

// Solves ln(p) = A + B/T for the line through (Tc, pc) and (Tb, 101.325 kPa), temperatures in K
// and pressures in kPa. With Tc = 600, pc = 10132.5 and Tb = 400, B = 600 * 400 * ln(100) / (400 -
// 600) = -5526.2 and A = ln(10132.5) + 5526.2 / 600 = 18.434.
bool BankEditController::AugustKoeffizienten(float Tc, float pc, float Tb, float& A, float& B) {
    A = 0;
    B = 0;
    const float produkt = Tc * pc * Tb;
    // A missing value is 0 and makes the product 0. Written as a negated comparison, the test
    // turns away NaN as well.
    if (!(produkt > 1e-6f)) return false;
    // A boiling point at the critical point or a non-positive pressure has no line through both points.
    const double b = static_cast<double>(Tc) * Tb * std::log(pc / 101.325) / (static_cast<double>(Tb) - Tc);
    const double a = std::log(static_cast<double>(pc)) - b / Tc;
    // Catches what the product test lets through: Tb equal to Tc divides by zero, and two negative
    // inputs give a positive product but may put a negative number into the logarithm. The FLT_MAX
    // limits keep the narrowing to float below within range.
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > FLT_MAX || std::fabs(b) > FLT_MAX)
        return false;
    A = static_cast<float>(a);
    B = static_cast<float>(b);
    return true;
}

// Has to hold before the component's arrays are indexed with iKomp. Component 0 passes whatever
// nKomp is, provided the arrays have an element 0. aP0Code and aP0Nr are not covered, so their
// users check those sizes themselves.
bool BankEditController::KompGueltig() const {
    const MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    if (iKomp < 0 || (iKomp > 0 && iKomp > m.nKomp)) return false;
    return k < m.aStoff.size() && k < m.aMolMasse.size() && k < m.aTc.size() && k < m.aPc.size() &&
           k < m.aRhoc.size() && k < m.aOmega.size() && k < m.aRhoLPar.size() && k < m.aP0ParFRO.size() &&
           k < m.aP0ParALP.size() && k < m.aP0ParAHP.size() && k < m.aP0ParWAG.size() &&
           k < m.aP0ParAUG.size() && k < m.aDeltaHvPar.size() && k < m.aTb.size();
}

void BankEditController::SetzeBox(int i, const std::string& text) {
    if (!HatBox(i) || pp[static_cast<size_t>(i)] == text) return;
    pp[static_cast<size_t>(i)] = text;
    bWerteGeaendert = kTrue;  // a changed text counts as an edit, whoever changed it
}

// Needs KompGueltig to hold. It writes pp directly instead of through SetzeBox, so filling does
// not count as an edit.
void BankEditController::FuelleBoxen() {
    MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    const StoffRec& st = m.aStoff[k];
    pp[0] = Trim(st.Name);
    pp[64] = Trim(st.Formel);
    pp[65] = Trim(st.CASRN);
    pp[66] = Trim(st.Struktur);
    for (int i = 1; i < kBoxen; ++i) {
        // Boxes 61 to 63 are left to Form_Load: the AUGUST coefficients are correlated there, and
        // the melting temperature is read from Tm.
        if (!HatBox(i) || IstTextBox(i) || i == 61 || i == 62 || i == 63) continue;
        const bankedit::FeldRef f = bankedit::Feld(m, k, i);
        const float v = f.f ? *f.f : f.n ? static_cast<float>(*f.n) : 0.0f;
        // Feld yields a float, a 16-bit integer or neither; with neither, the box keeps the text
        // Form_Load gave it.
        if (f.f || f.n) pp[static_cast<size_t>(i)] = Markiert(v, ZahlText(v));
    }
}

void BankEditController::Form_Load() {
    iKomp = s_.mix.iEditKomp;
    const bool gueltig = KompGueltig();
    // Starting texts, which stay if the component is not valid: "<>" in the number boxes, blank in
    // the text boxes and unused numbers.
    for (int i = 0; i < kBoxen; ++i) pp[static_cast<size_t>(i)] = HatBox(i) && !IstTextBox(i) ? "<>" : "";
    for (int i = 1; i <= kGruppen; ++i) pu[static_cast<size_t>(i)] = po[static_cast<size_t>(i)] = "0";

    const std::string name = gueltig ? Trim(s_.mix.aStoff[static_cast<size_t>(iKomp)].Name) : std::string();
    Caption = "Data of Substances " + name + " (" + std::to_string(iKomp) + ")";
    cmdHelpCrit = "Hilfe\r\nCrit. pure subst. data";
    strukturSichtbar = s_.bank.iAktBankTyp > 6;
    Label42 = "Note:\r\n\"<>\" = No value present";
    // The remembered tab is used only if it exists; otherwise the first one opens.
    SSTab1 = s_.win.iBankEditTab >= 0 && s_.win.iBankEditTab < kTabs ? s_.win.iBankEditTab : 0;

    Label5 = "Selected vapor pressure equation: ";
    lblGleichung.clear();
    const size_t k = static_cast<size_t>(iKomp);
    if (gueltig && k < s_.mix.aP0Code.size()) {
        for (const Gleichung& g : kGleichungen)
            if (s_.mix.aP0Code[k] == g.code) {
                Label5 += g.name;
                lblGleichung = g.formel;
            }
    }
    navigationEnabled = iKomp > 0;
    StatusBar3 = kStatusText;
    txtWriteDatabaseZ = kLinkText;
    vorschau = iKomp == 0;
    if (vorschau) StatusBar3 = kStatusVorschau;

    if (gueltig) {
        FuelleBoxen();
        const auto wert = [this, k](int i) {
            const bankedit::FeldRef f = bankedit::Feld(s_.mix, k, i);
            return f.f ? *f.f : 0.0f;
        };
        const float Tc = wert(7), pc = wert(8), Tb = wert(11);
        // Without all three values the correlation is skipped, so loading an incomplete substance
        // brings no error message and boxes 61 and 62 stay at "<>".
        if (static_cast<double>(Tc) * pc * Tb > 1e-6) August(Tc, pc, Tb, true);
        const float Tm = s_.mix.aStoff[k].Tm;
        pp[63] = Markiert(Tm, ZahlText(Tm));
    }
    if (gueltig) {
        const StoffRec& st = s_.mix.aStoff[k];
        for (int variante = 0; variante < 2; ++variante) {
            UnifacZellen count{}, sub{};
            ParseUnifacGroups(variante == 0 ? st.ModUnifGruppen : st.OUnifGruppen, count, sub);
            auto& boxen = variante == 0 ? pu : po;
            // Cell c fills two neighbouring boxes, the count in the odd one and the subgroup in
            // the even one: cell 3 goes to boxes 5 and 6.
            for (size_t c = 1; c <= kUnifacZellen; ++c) {
                boxen[2 * c - 1] = GruppenZahl(count[c]);
                boxen[2 * c] = GruppenZahl(sub[c]);
            }
        }
    }
    escToolTip = vorschau ? "" : kEscToolTip;
    // Cleared only now because August goes through SetzeBox, which sets the flag; earlier, a
    // freshly loaded component would already count as edited.
    bWerteGeaendert = kFalse;
    MerkeGeladen();
}

void BankEditController::MerkeGeladen() {
    ppGeladen_ = pp;
    puGeladen_ = pu;
    poGeladen_ = po;
    if (!KompGueltig()) return;
    // The AUGUST boxes show coefficients correlated at loading, not the stored ones: a take of edits
    // stores them unless they are what is stored.
    for (const int i : {61, 62}) {
        const bankedit::FeldRef f = bankedit::Feld(s_.mix, static_cast<size_t>(iKomp), i);
        const float v = f.f ? *f.f : 0.0f;
        ppGeladen_[static_cast<size_t>(i)] = Markiert(v, ZahlText(v));
    }
}

void BankEditController::Form_Activate() {
    cmdCorrelateAUGUSTEnabled = true;
    const size_t k = static_cast<size_t>(iKomp);
    markierterRahmen = 0;
    // A number outside 1 to 6 marks no frame, nor does the preview component 0.
    if (iKomp > 0 && k < s_.mix.aP0Nr.size() && s_.mix.aP0Nr[k] > 0 && s_.mix.aP0Nr[k] <= 6)
        markierterRahmen = s_.mix.aP0Nr[k];
}

void BankEditController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iBankEditTab = static_cast<int16_t>(SSTab1);
    s_.win.iBankEditTop = topTwips;
    s_.win.iBankEditLeft = leftTwips;
}

void BankEditController::pp_Change(int i, const std::string& text) {
    SetzeBox(i, text);
}

// Group boxes count as edits too: otherwise closing after changing only the groups would drop them
// without the question.
void BankEditController::pu_Change(int i, const std::string& text) {
    if (i < 1 || i > kGruppen || pu[static_cast<size_t>(i)] == text) return;
    pu[static_cast<size_t>(i)] = text;
    bWerteGeaendert = kTrue;
}

void BankEditController::po_Change(int i, const std::string& text) {
    if (i < 1 || i > kGruppen || po[static_cast<size_t>(i)] == text) return;
    po[static_cast<size_t>(i)] = text;
    bWerteGeaendert = kTrue;
}

void BankEditController::SSTab1_Click(int tab) {
    if (tab >= 0 && tab < kTabs) SSTab1 = tab;
}

// The button takes the three boxes it reads; nothing is stored.
void BankEditController::cmdCorrelateAUGUST_Click() {
    double Tc = 0, pc = 0, Tb = 0;
    // Stops at the first refused box. The accepted values are reported to the window only once all
    // three are good.
    if (!NimmBox(BoxArt::pp, 7, Tc) || !NimmBox(BoxArt::pp, 8, pc) || !NimmBox(BoxArt::pp, 11, Tb)) return;
    view_->Genommen(BoxArt::pp, 7, Tc);
    view_->Genommen(BoxArt::pp, 8, pc);
    view_->Genommen(BoxArt::pp, 11, Tb);
    August(static_cast<float>(Tc), static_cast<float>(pc), static_cast<float>(Tb));
}

// If no line can be formed, A and B are 0 and are still written to the boxes after the message.
// Outside loading, a changed text counts as an edit through SetzeBox.
void BankEditController::August(float Tc, float pc, float Tb, bool geladen) {
    float A = 0, B = 0;
    if (!AugustKoeffizienten(Tc, pc, Tb, A, B)) s_.ui.msg->Error(kAugustFehlt);
    SetzeBox(61, geladen ? Markiert(A, GenSingle(A)) : GenSingle(A));
    SetzeBox(62, geladen ? Markiert(B, GenSingle(B)) : GenSingle(B));
}

void BankEditController::AktualisiereModellFenster() {
    if (IsFormLoaded(s_, "frmVModell") == kFalse) return;
    const int n = s_.mix.nKomp;
    // One element more than there are components, so that component i has index i. An entry beyond
    // the end of aDeltaHvPar keeps colour 0.
    txtHLVFlagFarbe.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n && static_cast<size_t>(i) < s_.mix.aDeltaHvPar.size(); ++i)
        txtHLVFlagFarbe[static_cast<size_t>(i)] =
            s_.mix.aDeltaHvPar[static_cast<size_t>(i)].TLo > 0 ? kHLVGruen : kHLVRot;
    view_->AktualisiereModellFenster();
}

void BankEditController::txtWriteDatabaseZ_Click() {
    // The edits go into the working data before the file dialog opens. Cancelling the dialog
    // therefore writes no file but leaves them applied, while a refused box ends the action before
    // any dialog.
    if (!UebernehmeAenderungen()) return;
    view_->Anzeigen();
    GeheInAppPfad(s_);
    FileDialogRequest r;
    r.title = "Save a private file *.Z07 for the present mixture";
    r.helpTopic = 18870;
    r.folder = s_.app.sAppPfad;
    r.filter = "database (*.Z07)|*.Z07";
    r.defaultExt = ".Z07";
    r.save = true;
    std::string path;
    if (!s_.ui.files->Choose(r, path)) return;
    // A save that silently failed would leave the user believing the edits are kept.
    if (!SchreibPrivateBank(s_, 7, path)) s_.ui.msg->SubError("SchreibPrivateBank", kSchreibFehler + path);
}

void BankEditController::esc_Click() {
    ShellView& sh = *s_.ui.shell;
    // AenderungenAufgeben clears the flag on Yes, so a question asked while the window closes does
    // not come a second time. On No the editor stays open with its texts.
    if (bWerteGeaendert != kFalse && iKomp > 0) {
        if (!AenderungenAufgeben()) return;
        sh.ShowForm("frmVModell");
        view_->CloseWindow();
        return;
    }
    if (iKomp > 0) sh.ShowForm("frmVModell");
    sh.UnloadForm("frmTextEdit");
    view_->CloseWindow();
}

// The synonym list, when the text window shows one, follows the editor to the new component.
void BankEditController::NachbarLaden() {
    Neuladen();
    if (IsFormLoaded(s_, "frmTextEdit") != kFalse && s_.win.iTextEditModus == 0) cmdSynonyme_Click();
}

void BankEditController::cmdUp_Click() {
    Nachbar(iKomp - 1);
}

void BankEditController::cmdDown_Click() {
    Nachbar(iKomp + 1);
}

void BankEditController::Nachbar(int k) {
    // Beyond the first or last substance there is none to show: the one shown stays, edits and all.
    if (k < 1 || k > s_.mix.nKomp) {
        view_->Beep();
        return;
    }
    if (!AenderungenAufgeben(kWechselFrage)) return;
    // Form_Load gets its component from iEditKomp, so it is set before loading, and only once the
    // edits were let go; after a No the editor still belongs to the old substance.
    s_.mix.iEditKomp = static_cast<int16_t>(k);
    NachbarLaden();
}

void BankEditController::cmdSynonyme_Click() {
    Flag BErr = kFalse;
    CallSynomTabelle(s_, BErr);  // it shows its own messages
}

void BankEditController::Hilfe_Click(const std::string& button) {
    if (const int thema = HilfeThema(button)) s_.ui.shell->ShowHelp(thema);
}

void BankEditController::cmdUNIFTab_Click() {
    view_->ZeigeGruppenTabelle(true);
}

void BankEditController::cmdOUnifTab_Click() {
    view_->ZeigeGruppenTabelle(false);
}

bool BankEditController::ConfirmExit() {
    return AenderungenAufgeben();
}

// Only the flag is cleared on Yes. The edited texts stay in the boxes, so the caller has to close
// the window or load a component next.
bool BankEditController::AenderungenAufgeben(const char* frage) {
    if (bWerteGeaendert == kFalse || iKomp <= 0) return true;
    if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    bWerteGeaendert = kFalse;
    return true;
}

}  // namespace mixtherm
