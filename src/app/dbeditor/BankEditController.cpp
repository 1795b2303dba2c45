#include "app/dbeditor/BankEditController.h"

#include <cfloat>
#include <cmath>
#include <utility>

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

constexpr double kEchteNull = 1e-37;  // how a genuine zero is stored; a stored 0 means "no value"
constexpr int kHLVBoxVersatz = 30;    // pp(67) holds E(97): the enthalpy-of-vaporization block

// The working-data field behind a value box: a single-precision value or a 16-bit temperature limit.
struct FeldRef {
    float* f = nullptr;
    int16_t* n = nullptr;
};

template <typename Rec, std::size_t N>
bool GruppenFeld(Rec& r, const Koeffizientengruppe<Rec, N>& g, int nr, FeldRef& out) {
    if (nr >= g.erster && nr < g.erster + static_cast<int>(N)) {
        out.f = &(r.*g.koeff[static_cast<size_t>(nr - g.erster)]);
        return true;
    }
    if (nr == g.grenzen) out.n = &r.TLo;
    if (nr == g.grenzen + 1) out.n = &r.THi;
    return out.n != nullptr;
}

// Box numbers 14 to 60 are the database's value numbers; 67 to 75 are value numbers 97 to 105.
FeldRef Feld(MixtureData& m, size_t k, int i) {
    FeldRef r;
    StoffRec& st = m.aStoff[k];
    switch (i) {
        case 1:
            r.f = &m.aMolMasse[k];
            return r;
        case 2:
            r.f = &st.WilsonV;
            return r;
        case 3:
            r.f = &st.UniquacR;
            return r;
        case 4:
            r.f = &st.UniquacQ;
            return r;
        case 7:
            r.f = &m.aTc[k];
            return r;
        case 8:
            r.f = &m.aPc[k];
            return r;
        case 9:
            r.f = &m.aRhoc[k];
            return r;
        case 10:
            r.f = &m.aOmega[k];
            return r;
        case 11:
            r.f = &st.Tb;
            return r;
        case 61:
            r.f = &m.aP0ParAUG[k].A;
            return r;
        case 62:
            r.f = &m.aP0ParAUG[k].B;
            return r;
        case 63:
            r.f = &st.Tm;
            return r;
        default:
            break;
    }
    if (GruppenFeld(m.aRhoLPar[k], kRhoLWerte, i, r) || GruppenFeld(m.aP0ParFRO[k], kFrostWerte, i, r) ||
        GruppenFeld(m.aP0ParALP[k], kAntoineNiederdruckWerte, i, r) ||
        GruppenFeld(m.aP0ParAHP[k], kAntoineHochdruckWerte, i, r) ||
        GruppenFeld(m.aP0ParWAG[k], kWagnerWerte, i, r) ||
        GruppenFeld(m.aDeltaHvPar[k], kVerdampfungWerte, i + kHLVBoxVersatz, r))
        return r;
    return FeldRef{};
}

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

std::string GruppenZahl(int16_t v) {
    return BankEditController::ZahlText(static_cast<float>(v));
}

}  // namespace

BankEditController::BankEditController(ProgramState& s, BankEditView* view)
    : s_(s), view_(view ? view : &ownView_) {}

bool BankEditController::HatBox(int i) {
    if (i < 0 || i >= kBoxen) return false;
    return i != 5 && i != 6 && i != 12 && i != 13 && i != 24 && i != 36 && i != 48;
}

std::string BankEditController::TabFokus(int tab) {
    static const char* const kFokus[kTabs] = {"pp_1", "pp_25", "pp_14", "pu_1", "po_1", "pp_67"};
    return tab >= 0 && tab < kTabs ? kFokus[tab] : std::string();
}

int BankEditController::HilfeThema(const std::string& button) {
    static const std::pair<const char*, int> kThemen[] = {
        {"cmdHelp", 18870},     {"cmdHelpCrit", 11119},    {"cmdP0Help", 32440},       {"cmdRhoHelp", 3333},
        {"cmdHLVHilfe", 34700}, {"cmdUnifacHilfe", 32920}, {"cmdOUnifacHilfe", 32920},
    };
    for (const auto& [name, thema] : kThemen)
        if (button == name) return thema;
    return 0;
}

void BankEditController::KeyPress(int group, int index, int& key) {
    if (key == 22 || key == 3) return;  // Ctrl+V, Ctrl+C
    if (group == 2) return;             // the original-UNIFAC boxes take every key
    if (group == 0 && IstTextBox(index)) return;
    if (IsNumericKey(key) == kFalse) key = 0;
}

double BankEditController::BoxZahl(const std::string& text) {
    return Val(text);
}

std::string BankEditController::ZahlText(float v) {
    return StrSingle(v);
}

bool BankEditController::AugustKoeffizienten(float Tc, float pc, float Tb, float& A, float& B) {
    A = 0;
    B = 0;
    const float produkt = Tc * pc * Tb;
    if (!(produkt > 1e-6f)) return false;
    // A boiling point at the critical point or a non-positive pressure has no line through both points.
    const double b = static_cast<double>(Tc) * Tb * std::log(pc / 101.325) / (static_cast<double>(Tb) - Tc);
    const double a = std::log(static_cast<double>(pc)) - b / Tc;
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > FLT_MAX || std::fabs(b) > FLT_MAX)
        return false;
    A = static_cast<float>(a);
    B = static_cast<float>(b);
    return true;
}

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

void BankEditController::FuelleBoxen() {
    MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    const StoffRec& st = m.aStoff[k];
    pp[0] = Trim(st.Name);
    pp[64] = Trim(st.Formel);
    pp[65] = Trim(st.CASRN);
    pp[66] = Trim(st.Struktur);
    for (int i = 1; i < kBoxen; ++i) {
        if (!HatBox(i) || IstTextBox(i) || i == 61 || i == 62 || i == 63) continue;
        const FeldRef f = Feld(m, k, i);
        if (f.f) pp[static_cast<size_t>(i)] = ZahlText(*f.f);
        if (f.n) pp[static_cast<size_t>(i)] = ZahlText(static_cast<float>(*f.n));
    }
}

void BankEditController::Form_Load() {
    iKomp = s_.mix.iEditKomp;
    const bool gueltig = KompGueltig();
    for (int i = 0; i < kBoxen; ++i) pp[static_cast<size_t>(i)] = HatBox(i) && !IstTextBox(i) ? "0" : "";
    for (int i = 1; i <= kGruppen; ++i) pu[static_cast<size_t>(i)] = po[static_cast<size_t>(i)] = "0";

    const std::string name = gueltig ? Trim(s_.mix.aStoff[static_cast<size_t>(iKomp)].Name) : std::string();
    Caption = "Data of Substances " + name + " (" + std::to_string(iKomp) + ")";
    cmdHelpCrit = "Hilfe\r\nCrit. pure subst. data";
    strukturSichtbar = s_.bank.iAktBankTyp > 6;
    Label42 = "Note:\r\n\"<>\" = No value present";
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
        if (BoxZahl(pp[7]) * BoxZahl(pp[8]) * BoxZahl(pp[11]) > 1e-6) cmdCorrelateAUGUST_Click();
        pp[63] = ZahlText(s_.mix.aStoff[k].Tm);
    }
    for (int i = 1; i < kBoxen; ++i) {
        if (!HatBox(i) || IstTextBox(i)) continue;
        std::string& t = pp[static_cast<size_t>(i)];
        const double v = BoxZahl(t);
        if (v == 0)
            t = "<>";
        else if (v == kEchteNull)
            t = " 0";
    }
    if (gueltig) {
        const StoffRec& st = s_.mix.aStoff[k];
        for (int variante = 0; variante < 2; ++variante) {
            UnifacZellen count{}, sub{};
            ParseUnifacGroups(variante == 0 ? st.ModUnifGruppen : st.OUnifGruppen, count, sub);
            auto& boxen = variante == 0 ? pu : po;
            for (size_t c = 1; c <= kUnifacZellen; ++c) {
                boxen[2 * c - 1] = GruppenZahl(count[c]);
                boxen[2 * c] = GruppenZahl(sub[c]);
            }
        }
    }
    escToolTip = vorschau ? "" : kEscToolTip;
    bWerteGeaendert = kFalse;
}

void BankEditController::Form_Activate() {
    cmdCorrelateAUGUSTEnabled = true;
    const size_t k = static_cast<size_t>(iKomp);
    markierterRahmen = 0;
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

void BankEditController::cmdCorrelateAUGUST_Click() {
    const float Tc = static_cast<float>(BoxZahl(pp[7]));
    const float pc = static_cast<float>(BoxZahl(pp[8]));
    const float Tb = static_cast<float>(BoxZahl(pp[11]));
    float A = 0, B = 0;
    if (!AugustKoeffizienten(Tc, pc, Tb, A, B)) s_.ui.msg->Error(kAugustFehlt);
    SetzeBox(61, GenSingle(A));
    SetzeBox(62, GenSingle(B));
}

bool BankEditController::Ablehnen(int box, const std::string& text) {
    view_->LehneBoxAb(box, text, *s_.ui.msg);
    return false;
}

// The calculations take the critical point from these boxes as it stands: a negative temperature or
// pressure has no vapour-pressure curve and sends the saturation solvers astray, and a critical
// temperature at or below the normal boiling (or melting) point leaves no liquid range. T(cr) also
// becomes the upper limit of the AUGUST equation, kept as a whole number. So such values are refused
// before anything is stored, as are numbers their fields cannot hold.
bool BankEditController::WerteMoeglich() {
    const bool gueltig = KompGueltig();
    for (int i = 1; i < kBoxen; ++i) {
        if (!HatBox(i) || IstTextBox(i)) continue;
        const bool ganz = gueltig && Feld(s_.mix, static_cast<size_t>(iKomp), i).n != nullptr;
        double v = 0;
        const std::string grund = ValChecked(pp[static_cast<size_t>(i)], v)
                                      ? Wertefehler(v, ganz ? Zahltyp::Int16 : Zahltyp::Single)
                                      : Wertefehler(HUGE_VAL, Zahltyp::Double);
        if (!grund.empty()) return Ablehnen(i, view_->BoxName(i) + ": " + grund);
    }
    const double Tc = BoxZahl(pp[7]), pc = BoxZahl(pp[8]);
    if (Tc < 0 || pc < 0) return Ablehnen(Tc < 0 ? 7 : 8, kKritischNegativ);
    if (Tc <= 0) return true;  // no value: nothing to compare
    const std::string gelesen = " (read: " + Trim(pp[7]) + ")";
    if (Tc >= 32767.5)
        return Ablehnen(
            7, view_->BoxName(7) + ": a critical temperature above 32767 K cannot be stored" + gelesen);
    for (const int grenze : {11, 63}) {
        const double T = BoxZahl(pp[static_cast<size_t>(grenze)]);
        if (T > 0 && Tc <= T)
            return Ablehnen(7, view_->BoxName(7) + ": the critical temperature must lie above the " +
                                   (grenze == 11 ? "normal boiling" : "melting") + " temperature (" +
                                   Trim(pp[static_cast<size_t>(grenze)]) + " K)" + gelesen);
    }
    return true;
}

void BankEditController::cmdApply_Click() {
    if (!WerteMoeglich()) return;
    const double Tc = BoxZahl(pp[7]), pc = BoxZahl(pp[8]), Tb = BoxZahl(pp[11]);
    const double A = BoxZahl(pp[61]), B = BoxZahl(pp[62]);
    if (Tc * pc * Tb > 0 && (A == 0 || B == 0)) {
        cmdCorrelateAUGUST_Click();  // the user checks the new coefficients and applies again
        view_->Anzeigen();
        return;
    }
    // The boxes belong to the component loaded; an opener may have moved iEditKomp meanwhile.
    const int16_t komp = iKomp;
    UebernehmeAenderungen();
    AktualisiereModellFenster();
    s_.mix.iEditKomp = komp;
    Neuladen();
}

void BankEditController::Neuladen() {
    int top = s_.win.iBankEditTop, left = s_.win.iBankEditLeft;
    view_->Position(top, left);
    Form_QueryUnload(top, left);
    Form_Load();
    Form_Activate();
    view_->Anzeigen();
}

void BankEditController::SpeichereGruppen(const std::array<std::string, kGruppen + 1>& boxen,
                                          std::string& gruppen) {
    UnifacZellen count{}, sub{};
    bool ok = true;
    for (size_t c = 1; c <= kUnifacZellen; ++c) {
        ok = RoundToInt16(BoxZahl(boxen[2 * c - 1]), count[c]) && ok;
        ok = RoundToInt16(BoxZahl(boxen[2 * c]), sub[c]) && ok;
        // A cell is count * 1000 + subgroup: anything else would read back as different groups.
        if (count[c] < 0 || sub[c] < 0 || sub[c] > 999) ok = false;
    }
    for (int letzter = kUnifacZellen - 1; letzter >= 1; --letzter) {
        bool getauscht = false;
        for (size_t j = 1; j <= static_cast<size_t>(letzter); ++j) {
            if (sub[j] < sub[j + 1]) {
                std::swap(sub[j], sub[j + 1]);
                std::swap(count[j], count[j + 1]);
                getauscht = true;
            }
        }
        if (!getauscht) break;
    }
    std::string neu;
    if (ok && FormatUnifacGroups(count, sub, neu)) gruppen = neu;
}

void BankEditController::SpeichereBoxen() {
    MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    StoffRec& st = m.aStoff[k];
    st.Name = FixedText(pp[0], StoffRec::kName);
    st.Formel = FixedText(pp[64], StoffRec::kFormel);
    st.CASRN = FixedText(pp[65], StoffRec::kCASRN);
    st.Struktur = FixedText(pp[66], StoffRec::kStruktur);
    for (int i = 1; i < kBoxen; ++i) {
        if (!HatBox(i) || IstTextBox(i)) continue;
        const FeldRef f = Feld(m, k, i);
        const double v = BoxZahl(pp[static_cast<size_t>(i)]);
        // A value that does not fit its field leaves the field as it was.
        if (f.f && std::isfinite(v) && std::fabs(v) <= FLT_MAX) *f.f = static_cast<float>(v);
        if (f.n) RoundToInt16(v, *f.n);
    }
    RoundToInt16(m.aTb[k], m.aP0ParAUG[k].TLo);
    RoundToInt16(m.aTc[k], m.aP0ParAUG[k].THi);
    SpeichereGruppen(pu, st.ModUnifGruppen);
    SpeichereGruppen(po, st.OUnifGruppen);
}

void BankEditController::UebernehmeAenderungen() {
    s_.mix.bDatenGeaendert = kTrue;
    s_.model.iGEModell = -1;
    for (int i = 1; i <= 63; ++i) {
        if (!HatBox(i)) continue;
        const std::string& t = pp[static_cast<size_t>(i)];
        if (t.empty())
            SetzeBox(i, "<>");
        else if (Trim(t) != "<>" && BoxZahl(t) == 0)
            SetzeBox(i, "1E-37");
    }
    if (KompGueltig()) SpeichereBoxen();
    for (int i = 1; i <= 63; ++i)
        if (HatBox(i) && BoxZahl(pp[static_cast<size_t>(i)]) == kEchteNull) SetzeBox(i, " 0");
    bWerteGeaendert = kFalse;
    DatenDiagnose(s_);
    ZeigeAmpel(s_);
}

void BankEditController::AktualisiereModellFenster() {
    if (IsFormLoaded(s_, "frmVModell") == kFalse) return;
    const int n = s_.mix.nKomp;
    txtHLVFlagFarbe.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n && static_cast<size_t>(i) < s_.mix.aDeltaHvPar.size(); ++i)
        txtHLVFlagFarbe[static_cast<size_t>(i)] =
            s_.mix.aDeltaHvPar[static_cast<size_t>(i)].TLo > 0 ? kHLVGruen : kHLVRot;
    view_->AktualisiereModellFenster();
}

void BankEditController::txtWriteDatabaseZ_Click() {
    if (!WerteMoeglich()) return;
    UebernehmeAenderungen();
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
    if (bWerteGeaendert != kFalse && iKomp > 0) {
        if (s_.ui.msg->Box(kSchliessenFrage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
            return;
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
    int16_t& k = s_.mix.iEditKomp;
    k = static_cast<int16_t>(iKomp - 1);
    if (k <= 0) {
        view_->Beep();
        k = 1;
    }
    NachbarLaden();
}

void BankEditController::cmdDown_Click() {
    int16_t& k = s_.mix.iEditKomp;
    k = static_cast<int16_t>(iKomp + 1);
    if (k > s_.mix.nKomp) {
        view_->Beep();
        k = s_.mix.nKomp;
    }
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
    if (bWerteGeaendert == kFalse || iKomp <= 0) return true;
    return s_.ui.msg->Box(kSchliessenFrage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

}  // namespace mixtherm
