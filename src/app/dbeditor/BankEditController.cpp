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
constexpr int kHLVBoxVersatz = BankEditController::kHLVBoxVersatz;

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

// The taken pairs (count, subgroup number), sorted by subgroup number, largest first, as the group
// string of the substance record; the take made sure that every cell fits.
void SpeichereGruppen(const std::array<double, BankEditController::kGruppen + 1>& werte,
                      std::string& gruppen) {
    UnifacZellen count{}, sub{};
    for (size_t c = 1; c <= kUnifacZellen; ++c) {
        RoundToInt16(werte[2 * c - 1], count[c]);
        RoundToInt16(werte[2 * c], sub[c]);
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
    if (FormatUnifacGroups(count, sub, neu)) gruppen = neu;
}

bool Fehlt(const std::string& text) {
    const std::string t = Trim(text);
    return t.empty() || t == "<>";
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
        const double Tc = BoxZahl(pp[7]), pc = BoxZahl(pp[8]), Tb = BoxZahl(pp[11]);
        if (Tc * pc * Tb > 1e-6)
            August(static_cast<float>(Tc), static_cast<float>(pc), static_cast<float>(Tb));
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

// The button takes the three boxes it reads; nothing is stored.
void BankEditController::cmdCorrelateAUGUST_Click() {
    double Tc = 0, pc = 0, Tb = 0;
    if (!NimmBox(BoxArt::pp, 7, Tc) || !NimmBox(BoxArt::pp, 8, pc) || !NimmBox(BoxArt::pp, 11, Tb)) return;
    view_->Genommen(BoxArt::pp, 7, Tc);
    view_->Genommen(BoxArt::pp, 8, pc);
    view_->Genommen(BoxArt::pp, 11, Tb);
    August(static_cast<float>(Tc), static_cast<float>(pc), static_cast<float>(Tb));
}

void BankEditController::August(float Tc, float pc, float Tb) {
    float A = 0, B = 0;
    if (!AugustKoeffizienten(Tc, pc, Tb, A, B)) s_.ui.msg->Error(kAugustFehlt);
    SetzeBox(61, GenSingle(A));
    SetzeBox(62, GenSingle(B));
}

bool BankEditController::Ablehnen(BoxArt art, int i, const std::string& text) {
    view_->LehneBoxAb(art, i, text, *s_.ui.msg);
    return false;
}

const std::string& BankEditController::Text(BoxArt art, int i) const {
    const size_t k = static_cast<size_t>(i);
    return art == BoxArt::pp ? pp[k] : art == BoxArt::pu ? pu[k] : po[k];
}

bool BankEditController::NimmBox(BoxArt art, int i, double& v) {
    // "<>" is how a missing value shows: it reads as an empty box does.
    const std::string& text = Text(art, i);
    const std::string grund = ZahlBoxFehler(Erklaerung(art, i), Fehlt(text) ? std::string() : text, v);
    return grund.empty() || Ablehnen(art, i, grund);
}

// A critical temperature at or below the normal boiling (or melting) point leaves no liquid range.
bool BankEditController::Nehmen(Werte& w) {
    for (int i = 1; i < kBoxen; ++i) {
        if (!IstZahlBox(i)) continue;
        if (!NimmBox(BoxArt::pp, i, w.pp[static_cast<size_t>(i)])) return false;
        w.fehlt[static_cast<size_t>(i)] = Fehlt(pp[static_cast<size_t>(i)]);
    }
    for (const BoxArt art : {BoxArt::pu, BoxArt::po})
        for (int i = 1; i <= kGruppen; ++i)
            if (!NimmBox(art, i, (art == BoxArt::pu ? w.pu : w.po)[static_cast<size_t>(i)])) return false;

    const double Tc = w.pp[7];
    const std::string gelesen = " (read: " + Trim(pp[7]) + ")";
    for (const int grenze : {11, 63}) {
        const double T = w.pp[static_cast<size_t>(grenze)];
        if (Tc > 0 && T > 0 && Tc <= T)
            return Ablehnen(BoxArt::pp, 7,
                            Erklaerung(BoxArt::pp, 7).name +
                                ": the critical temperature must lie above the " +
                                (grenze == 11 ? "normal boiling" : "melting") + " temperature (" +
                                Trim(pp[static_cast<size_t>(grenze)]) + " K)" + gelesen);
    }
    for (const BoxArt art : {BoxArt::pu, BoxArt::po}) {
        const auto& g = art == BoxArt::pu ? w.pu : w.po;
        for (size_t c = 1; c <= kUnifacZellen; ++c)
            if (g[2 * c - 1] * 1000 + g[2 * c] > 32767) {
                const int i = static_cast<int>(2 * c - 1);
                return Ablehnen(art, i,
                                Erklaerung(art, i).name + ": " + Trim(Text(art, i)) + " times group # " +
                                    Trim(Text(art, i + 1)) +
                                    " cannot be stored: count x 1000 + group # must not exceed 32767");
            }
    }
    // Taken only now: a refusal takes nothing.
    for (int i = 1; i < kBoxen; ++i)
        if (IstZahlBox(i)) view_->Genommen(BoxArt::pp, i, w.pp[static_cast<size_t>(i)]);
    for (int i = 1; i <= kGruppen; ++i) {
        view_->Genommen(BoxArt::pu, i, w.pu[static_cast<size_t>(i)]);
        view_->Genommen(BoxArt::po, i, w.po[static_cast<size_t>(i)]);
    }
    return true;
}

void BankEditController::cmdApply_Click() {
    Werte w;
    if (!Nehmen(w)) return;
    const double Tc = w.pp[7], pc = w.pp[8], Tb = w.pp[11];
    if (Tc * pc * Tb > 0 && (w.pp[61] == 0 || w.pp[62] == 0)) {
        // The user checks the new coefficients and applies again.
        August(static_cast<float>(Tc), static_cast<float>(pc), static_cast<float>(Tb));
        view_->Anzeigen();
        return;
    }
    // The boxes belong to the component loaded; an opener may have moved iEditKomp meanwhile.
    const int16_t komp = iKomp;
    Uebernehmen(w);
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

void BankEditController::SpeichereBoxen(const Werte& w) {
    MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    StoffRec& st = m.aStoff[k];
    st.Name = FixedText(pp[0], StoffRec::kName);
    st.Formel = FixedText(pp[64], StoffRec::kFormel);
    st.CASRN = FixedText(pp[65], StoffRec::kCASRN);
    st.Struktur = FixedText(pp[66], StoffRec::kStruktur);
    for (int i = 1; i < kBoxen; ++i) {
        if (!IstZahlBox(i)) continue;
        const FeldRef f = Feld(m, k, i);
        const double v = w.pp[static_cast<size_t>(i)];
        if (f.f) *f.f = static_cast<float>(v);
        if (f.n) RoundToInt16(v, *f.n);
    }
    RoundToInt16(m.aTb[k], m.aP0ParAUG[k].TLo);
    RoundToInt16(m.aTc[k], m.aP0ParAUG[k].THi);
    SpeichereGruppen(w.pu, st.ModUnifGruppen);
    SpeichereGruppen(w.po, st.OUnifGruppen);
}

bool BankEditController::UebernehmeAenderungen() {
    Werte w;
    if (!Nehmen(w)) return false;
    Uebernehmen(w);
    return true;
}

// Boxes 1 to 63 keep "no value" (stored 0) apart from a genuine zero (stored 1E-37); an
// enthalpy-of-vaporization box stores 0 either way.
void BankEditController::Uebernehmen(Werte w) {
    s_.mix.bDatenGeaendert = kTrue;
    s_.model.iGEModell = -1;
    for (int i = 1; i <= 63; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!IstZahlBox(i)) continue;
        if (w.fehlt[k])
            w.pp[k] = 0;
        else if (w.pp[k] == 0)
            w.pp[k] = kEchteNull;
    }
    if (KompGueltig()) SpeichereBoxen(w);
    for (int i = 1; i <= 63; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!IstZahlBox(i)) continue;
        if (w.fehlt[k] && Trim(pp[k]) != "<>")
            SetzeBox(i, "<>");
        else if (!w.fehlt[k] && w.pp[k] == kEchteNull)
            SetzeBox(i, " 0");
    }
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
