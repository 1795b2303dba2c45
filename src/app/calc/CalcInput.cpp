#include "app/calc/CalcInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/shell/FensterAnfrage.h"
#include "base/Ergebnisse.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {

namespace {

constexpr int kMaxZeilen = 10;

const char* const kTempZeile[] = {"lblTemperatur", "lblTheta", "lblTpInput", "txtT", "fraTUnit"};
const char* const kDruckZeile[] = {"lblDruck", "txtp"};
const char* const kEtaZeile[] = {"lblEta", "txtetaV", "Label1"};

template <size_t N>
void Zeile(FormAnzeige& v, const char* const (&names)[N], bool on) {
    for (const char* c : names) v.visible[c] = on;
}

std::string N0(const std::string& a, int i) {
    return FormAnzeige::Name(a, i);
}

// The amounts are in force as they are typed, in a member the watch of the state does not follow (the
// results of the calculations live beside them): the results calculated from them are told here.
void MengenGeaendert(ProgramState& s) {
    Zustandsfeld f = 0;
    if (FeldNachName("res.aN0", f)) s.ergebnisse().Geaendert({f});
}

}  // namespace

int16_t ProtokollSpalten(const ProgramState& s) {
    const int n = s.mix.nKomp;
    switch (s.calc.iCalcTyp) {
        case 1:
            return static_cast<int16_t>(7 * n + 9);
        case 2:
            return static_cast<int16_t>(3 * n + 6);
        case 3:
            if (s.calc.iEnthalpieVariante == 0) return static_cast<int16_t>(4 * n + 4);
            if (s.calc.iEnthalpieVariante == 1) return static_cast<int16_t>(3 * n + 3);
            if (s.calc.iEnthalpieVariante == 2) return static_cast<int16_t>(2 * n + 3);
            break;
        default:
            break;
    }
    return s.calc.nProtSpalten;
}

int RechenHilfeThema(const ProgramState& s) {
    const int kind = s.calc.iCalcTyp;
    return kind == 1 ? 17000 : kind == 2 ? 17500 : 34701;
}

std::string EingabeFehler(const ProgramState& s) {
    std::string feld;
    return EingabeFehler(s, feld);
}

namespace {

// Which of the temperature and the pressure the calculation kind takes from its boxes.
void MitTundP(const ProgramState& s, bool& mitT, bool& mitP) {
    const int kind = s.calc.iCalcTyp, vorgabe = s.calc.iFlashVorgabe, variante = s.calc.iEnthalpieVariante;
    mitT = (kind == 1 && vorgabe != 1) || kind == 2 || (kind == 3 && variante == 2);
    mitP = (kind == 1 && vorgabe != 0) || (kind == 3 && (variante == 0 || variante == 1));
}

}  // namespace

std::string EingabeFehler(const ProgramState& s, std::string& feld) {
    bool mitT = false, mitP = false;
    MitTundP(s, mitT, mitP);
    feld = "txtT";
    if (mitT && !(s.calc.dCalcT > 0)) return "The temperature must be above 0 K.";
    feld = "txtp";
    if (mitP && !(s.calc.dCalcP > 0)) return "The pressure must be above 0 kPa.";
    feld.clear();
    return {};
}

namespace {
const char* const kMengenGetippt =
    "The feed amounts were changed in the input window since \"Calculation\":\npress \"Calculation\" "
    "there to calculate with them.";
}  // namespace

std::string GetippteMengen(const Ergebnis& e) {
    std::string warum;
    return !e.Vorhanden() && !e.Gilt(&warum) && warum == kMengenGetippt ? warum : std::string();
}

std::string FeedFehler(const ProgramState& s) {
    const int n = std::min<int>(s.mix.nKomp, kMaxZeilen);
    if (n < 1 || s.res.aN0.size() <= static_cast<size_t>(n) || s.res.aZFeed.size() <= static_cast<size_t>(n))
        return {};
    double total = 0;
    for (int i = 1; i <= n; ++i) total += s.res.aN0[static_cast<size_t>(i)];
    // Amounts rewritten from their boxes (another input unit) keep the feed up to single precision.
    bool gleich = total > 0;
    for (int i = 1; i <= n && gleich; ++i) {
        const double z = s.res.aN0[static_cast<size_t>(i)] / total;
        gleich = std::fabs(z - s.res.aZFeed[static_cast<size_t>(i)]) <= 1e-6;
    }
    if (gleich) return {};
    return kMengenGetippt;
}

bool calc_Click(ProgramState& s, int index) {
    int16_t kind = 0;
    if (index == 1) {
        kind = 1;
    } else if (index == 3) {
        if (s.model.bPhiPhiKonzept != kFalse) {
            s.ui.msg->Error(
                "not possible using fugacity-coeff. concept\r\n(setting \"activity-coeff. concept\" under "
                "\"Models\") ");
            return false;
        }
        kind = 2;
    } else if (index == 5) {
        kind = 3;
    } else {
        return false;
    }
    if (kind == 3 && s.lage.bDeltaHvOK == kFalse) {
        s.ui.msg->Error(
            "Not for all substances an equation for the\r\nEnthalpy of vaporization delta(LV)h = f(T) is "
            "available.\r\n(see button \"data diagnosis\" or window \"Models\")");
        return false;
    }
    s.dist.bThieleMcCabe = kFalse;
    s.dist.bBatchModus = kFalse;
    // The result window writes its pending rows as it closes, under the headings of the kind they were
    // calculated in: the new kind is set after it.
    for (const char* f : {"frmBatchDist", "frmThieleMcCabe", "frmDistProtokoll", "frmTpxInput",
                          "frmCalcInput", "frmVCalcOut"})
        s.ui.shell->UnloadForm(f);
    // The kind is the input window's request: left without a calculation, the kind goes back with
    // everything else it changed.
    ZeigeMitAnfrage(s, "frmCalcInput", [&] { s.calc.iCalcTyp = kind; });
    return true;
}

int CalcInputController::N() const {
    const int n = std::min<int>(s_.mix.nKomp, kMaxZeilen);
    return std::min<int>(n, static_cast<int>(s_.res.aN0.size()) - 1);
}

double CalcInputController::SummeN0() const {
    double sum = 0;
    for (int i = 1; i <= N(); ++i) sum += s_.res.aN0[static_cast<size_t>(i)];
    return sum;
}

void CalcInputController::Form_Load() {
    const int kind = s_.calc.iCalcTyp;
    const bool batch = s_.dist.bBatchModus != kFalse;
    v_.text["fraConcInput"] =
        std::string("Given composition of the mixture") + (kind == 2 || kind == 3 ? " (Liquid) " : "");
    v_.text["fraVariante"] = "Specifying of quantities";
    v_.text["optVorgabe_0"] = "T and eta(V)";
    v_.text["optVorgabe_1"] = "p and eta(V)";
    v_.text["optVorgabe_2"] = "p and T";
    v_.text["fraEnthalpie"] = "Vapotization variant";
    v_.text["optEnthalpie_0"] = "equilibrium \nvaporization";
    v_.text["optEnthalpie_1"] = "isobaric total \nvaporization";
    v_.text["optEnthalpie_2"] = "isothermal total \nvaporization";
    v_.text["fraTpEta"] = "";
    v_.text["lblTemperatur"] = "temperature";
    v_.text["lblDruck"] = "pressure      p/kPa";
    v_.text["lblEta"] = "vapor fraction eta(V) ";
    v_.text["Label1"] = "(0 ... 1)";

    v_.visible["fraVariante"] = false;
    v_.visible["fraEnthalpie"] = false;
    v_.visible["cmdHLVHilfe"] = false;
    if (batch) {
        v_.caption = "Initial filling of the stillpot";
        for (const char* c : {"cmdWeiter", "cmdCancel", "fraVariante", "fraTpEta"}) v_.visible[c] = false;
    } else if (kind == 1) {
        v_.caption = "Preparation: Flash calculation";
        v_.visible["fraVariante"] = true;
        optVorgabe_Click(s_.calc.iFlashVorgabe);
    } else if (kind == 2) {
        v_.caption = "Preparation: Calc. activity coefficients";
        Zeile(v_, kTempZeile, true);
        Zeile(v_, kDruckZeile, false);
        Zeile(v_, kEtaZeile, false);
    } else if (kind == 3) {
        v_.caption = "Preparation: Enthalpy of vaporization for the mixture";
        v_.visible["fraEnthalpie"] = true;
        v_.visible["cmdHLVHilfe"] = true;
        Zeile(v_, kEtaZeile, false);
        ApplyEnthalpie();
    }

    for (int i = 1; i <= kMaxZeilen; ++i) {
        const bool on = i <= N();
        for (const char* a : {"labNum", "txtCInput", "nam"}) v_.visible[N0(a, i)] = on;
        if (!on) continue;
        v_.text[N0("labNum", i)] = std::to_string(i);
        v_.text[N0("nam", i)] = Trim(s_.mix.aStoff[static_cast<size_t>(i)].Name);
    }
    EinheitZeigen(s_.calc.iMengenEinheit == 1 ? 1 : 0);
    float summe = 0;
    for (int k = 1; k <= N(); ++k) {
        FillAmount(k);
        const size_t m = static_cast<size_t>(k);
        summe += s_.calc.iMengenEinheit == 1 ? s_.mix.aMolMasse[m] * s_.res.aN0[m] : s_.res.aN0[m];
    }
    if (summe > 0) fSumme_ = summe;
    fNSumme_ = static_cast<float>(SummeN0());
    SummeZeigen();
    ApplySumLock();
    v_.text["txtp"] = StrSingle(static_cast<float>(s_.calc.dCalcP));
    v_.text["txtetaV"] = StrSingle(static_cast<float>(s_.calc.dCalcEtaV));
    TEinheitZeigen();
}

void CalcInputController::ApplyVorgabe() {
    const int i = s_.calc.iFlashVorgabe;
    for (int k = 0; k <= 2; ++k) v_.checked[N0("optVorgabe", k)] = k == i;
    Zeile(v_, kTempZeile, i != 1);
    Zeile(v_, kDruckZeile, i != 0);
    Zeile(v_, kEtaZeile, i != 2);
}

void CalcInputController::optVorgabe_Click(int i) {
    if (i < 0 || i > 2) return;
    s_.calc.iFlashVorgabe = static_cast<int16_t>(i);
    ApplyVorgabe();
    s_.ui.shell->UnloadForm("frmVCalcOut");
}

void CalcInputController::ApplyEnthalpie() {
    const int i = s_.calc.iEnthalpieVariante;
    for (int k = 0; k <= 2; ++k) v_.checked[N0("optEnthalpie", k)] = k == i;
    Zeile(v_, kDruckZeile, i == 0 || i == 1);
    Zeile(v_, kTempZeile, i == 2);
}

void CalcInputController::optEnthalpie_Click(int i) {
    if (i < 0 || i > 2) return;
    // The result window writes its pending rows as it closes, under the headings of the variant they
    // were calculated in. The variant says which condition is fixed; the fixed condition of the
    // diagram (iIsoModus) stays the open diagram's.
    s_.ui.shell->UnloadForm("frmVCalcOut");
    s_.calc.iEnthalpieVariante = static_cast<int16_t>(i);
    ApplyEnthalpie();
}

std::string CalcInputController::MengenText(int i) const {
    const size_t k = static_cast<size_t>(i);
    const float n0 = s_.res.aN0[k];
    return StrSingle(s_.calc.iMengenEinheit == 1 ? s_.mix.aMolMasse[k] * n0 : n0);
}

void CalcInputController::FillAmount(int i) {
    v_.text[N0("txtCInput", i)] = MengenText(i);
}

void CalcInputController::ShowSum(float sum) {
    const std::string t = StrSingle(sum);
    v_.text["lblSumN0"] = s_.calc.iMengenEinheit == 1 ? kSummeMasseText : kSummeMolText;
    v_.text["txtSumN0"] = t;
}

// The sum box shows the sum of the amounts as the boxes read now (a box that reads no amount adds
// nothing); what is in force changes only when the amounts are taken.
void CalcInputController::SummeZeigen() {
    double sum = 0;
    for (int j = 1; j <= N(); ++j) {
        const std::string box = N0("txtCInput", j);
        double w = 0;
        if (ZahlBoxFehler(Box(box), v_.text[box], w).empty()) sum += w;
    }
    ShowSum(static_cast<float>(std::floor(sum * 10000.0 + 0.5) / 10000.0));
}

void CalcInputController::txtCInput_Change(int i, const std::string& text) {
    if (i < 1 || i > N()) return;
    v_.text[N0("txtCInput", i)] = text;
    SummeZeigen();
    // A typed amount is in force only once "Calculation" takes it, but the result shown beside it is no
    // longer that of the amounts the user sees: it goes, saying what to press.
    for (Ergebnis* e : s_.ergebnisse().Von("frmVCalcOut")) {
        if (!e->Vorhanden()) continue;
        e->Verwerfen(kMengenGetippt);
        if (e->beiVeraltet) e->beiVeraltet();
    }
}

void CalcInputController::MengenNehmen(const std::vector<double>& werte) {
    const bool masse = s_.calc.iMengenEinheit == 1;
    for (int i = 1; i <= N() && static_cast<size_t>(i) <= werte.size(); ++i) {
        const size_t k = static_cast<size_t>(i);
        const double wert = werte[k - 1];
        // A box that shows the amount in force keeps it: its text is rounded to single precision, and in
        // the mass unit divided by the molar mass again, which would move the feed in its last digits.
        double gezeigt = 0;
        if (ZahlBoxFehler(Box(N0("txtCInput", i)), MengenText(i), gezeigt).empty() && gezeigt == wert)
            continue;
        // A component without a molar mass has no amount to derive from a mass.
        if (!masse)
            s_.res.aN0[k] = static_cast<float>(wert);
        else if (s_.mix.aMolMasse[k] > 0)
            s_.res.aN0[k] = static_cast<float>(wert / s_.mix.aMolMasse[k]);
    }
    float sum = 0;
    for (int i = 1; i <= N(); ++i) {
        const size_t k = static_cast<size_t>(i);
        sum += masse ? s_.mix.aMolMasse[k] * s_.res.aN0[k] : s_.res.aN0[k];
    }
    if (sum > 0) fSumme_ = sum;
    fNSumme_ = static_cast<float>(SummeN0());
    MengenGeaendert(s_);
    // Taken: the result may be calculated again, from the amounts now in force.
    for (Ergebnis* e : s_.ergebnisse().Von("frmVCalcOut"))
        if (!GetippteMengen(*e).empty()) e->Verwerfen();
}

void CalcInputController::EinheitZeigen(int i) {
    v_.checked["optInput_Unit_0"] = i == 0;
    v_.checked["optInput_Unit_1"] = i == 1;
    v_.bold["optInput_Unit_0"] = i == 0;
    v_.bold["optInput_Unit_1"] = i == 1;
    v_.text["optInput_Unit_0"] = "Amount of subst. n(i,o)/kmol";
    v_.text["optInput_Unit_1"] = "Mass m(i,0)/kg";
    v_.text["fraInput_Unit"] = "Select the desired input quantity  ";
    s_.calc.iMengenEinheit = static_cast<int16_t>(i);
}

// The same amounts in the other unit: a box whose text reads an amount shows it converted; a text that
// reads none stays as typed, for "Calculation" to refuse by name.
void CalcInputController::optInput_Unit_Click(int i) {
    if (i < 0 || i > 1) return;
    const int alt = s_.calc.iMengenEinheit == 1 ? 1 : 0;
    std::vector<std::optional<double>> kmol(static_cast<size_t>(N()) + 1);
    // A box that shows the amount in force shows it in the new unit, not its rounded text converted.
    std::vector<bool> inKraft(static_cast<size_t>(N()) + 1, false);
    for (int k = 1; k <= N(); ++k) {
        const size_t m = static_cast<size_t>(k);
        const std::string box = N0("txtCInput", k);
        inKraft[m] = v_.text[box] == MengenText(k);
        double w = 0;
        if (!ZahlBoxFehler(Box(box), v_.text[box], w).empty()) continue;
        if (alt == 1 && !(s_.mix.aMolMasse[m] > 0)) continue;
        kmol[m] = alt == 1 ? w / s_.mix.aMolMasse[m] : w;
    }
    EinheitZeigen(i);
    if (i != alt)
        for (int k = 1; k <= N(); ++k) {
            const size_t m = static_cast<size_t>(k);
            if (inKraft[m]) {
                FillAmount(k);
                continue;
            }
            if (!kmol[m] || (i == 1 && !(s_.mix.aMolMasse[m] > 0))) continue;
            v_.text[N0("txtCInput", k)] =
                StrSingle(static_cast<float>(i == 1 ? *kmol[m] * s_.mix.aMolMasse[m] : *kmol[m]));
        }
    SummeZeigen();
}

void CalcInputController::ApplySumLock() {
    v_.text["chkSumIsVariable"] = "sum adjustable";
    v_.checked["chkSumIsVariable"] = bSummeVariabel_;
    for (int i = 1; i <= N(); ++i) {
        v_.locked[N0("txtCInput", i)] = bSummeVariabel_;
        v_.backColor[N0("txtCInput", i)] = bSummeVariabel_ ? kFarbeMengeGesperrt : kFarbeFenster;
    }
    v_.locked["txtSumN0"] = !bSummeVariabel_;
    v_.backColor["txtSumN0"] = bSummeVariabel_ ? kFarbeFenster : kFarbeSummeGesperrt;
}

void CalcInputController::chkSumIsVariable_Click(bool checked) {
    bSummeVariabel_ = checked;
    ApplySumLock();
}

bool CalcInputController::txtSumN0_Enter(float sum) {
    if (fNSumme_ <= 0) {
        s_.ui.msg->Error("no mixture composition specified");
        return false;
    }
    if (sum <= 0 || fSumme_ <= 0) return true;
    const float factor = sum / fSumme_;
    for (int i = 1; i <= N(); ++i) s_.res.aN0[static_cast<size_t>(i)] *= factor;
    for (int i = 1; i <= N(); ++i) FillAmount(i);
    fSumme_ = sum;
    fNSumme_ = static_cast<float>(SummeN0());
    ShowSum(sum);
    MengenGeaendert(s_);
    return true;
}

void CalcInputController::optTUnit_Click(int i) {
    if (i < 0 || i > 1) return;
    s_.opt.dTOffsetEingabe = i == 0 ? 0 : 273.15;
    TEinheitZeigen();
}

void CalcInputController::TEinheitZeigen() {
    const bool kelvin = s_.opt.dTOffsetEingabe == 0;
    v_.checked["optTUnit_0"] = kelvin;
    v_.checked["optTUnit_1"] = !kelvin;
    v_.text["optTUnit_0"] = "K";
    v_.text["optTUnit_1"] =
        "\xC2\xB0"
        "C";
    v_.text["lblTheta"] = kelvin ? "T" : "\xCF\x91";  // a theta for Celsius
    v_.text["lblTpInput"] = kelvin ? "/K   ="
                                   : "/\xC2\xB0"
                                     "C =";
    dTOffsetBox_ = s_.opt.dTOffsetEingabe;
    // The temperature in the box stays the same temperature: the text typed (or shown at the opening)
    // is converted from the unit it was typed in, so that going back shows it as it was typed; a text
    // that is no number stays as it is, for "Calculation" to refuse.
    if (!bTGetippt_) {
        sTGetippt_ = ReplaceAll(FormatMask(s_.calc.dCalcT - dTOffsetBox_, "####0.####"), ",", ".");
        dTGetipptOffset_ = dTOffsetBox_;
        bTGetippt_ = true;
    }
    // The text read as the box was declared in the unit it was typed in.
    double getippt = 0;
    if (dTOffsetBox_ == dTGetipptOffset_ || !ZahlBoxZahl(TBox(dTGetipptOffset_), sTGetippt_, getippt)) {
        v_.text["txtT"] = sTGetippt_;
        return;
    }
    v_.text["txtT"] =
        ReplaceAll(FormatMask(getippt + dTGetipptOffset_ - dTOffsetBox_, "####0.####"), ",", ".");
}

bool CalcInputController::TEinheitGeaendert() const {
    return s_.opt.dTOffsetEingabe != dTOffsetBox_;
}

void CalcInputController::txtT_Change(const std::string& text) {
    v_.text["txtT"] = text;
    sTGetippt_ = text;
    dTGetipptOffset_ = dTOffsetBox_;
    bTGetippt_ = true;
}

void CalcInputController::txtp_Change(const std::string& text) {
    v_.text["txtp"] = text;
}

void CalcInputController::txtetaV_Change(const std::string& text) {
    v_.text["txtetaV"] = text;
}

void CalcInputController::BedingungNehmen(const std::string& box, double wert) {
    if (box == "txtT") s_.calc.dCalcT = wert + s_.opt.dTOffsetEingabe;
    if (box == "txtp") s_.calc.dCalcP = wert;
    if (box == "txtetaV") s_.calc.dCalcEtaV = wert;
}

ZahlBox CalcInputController::Box(const std::string& box) const {
    const bool masse = s_.calc.iMengenEinheit == 1;
    if (box.rfind("txtCInput_", 0) == 0)
        return ZahlBox::Single((masse ? "m(" : "n(") + box.substr(10) + ",0)" + (masse ? " / kg" : " / kmol"))
            .Als(Groesse::Menge);
    // An empty still pot runs nothing.
    if (box == "txtSumN0")
        return ZahlBox::Single(masse ? "sum m(i,0) / kg" : "sum n(i,0) / kmol").Als(Groesse::Menge).Ueber(0);
    if (box == "txtT") return TBox(s_.opt.dTOffsetEingabe);
    if (box == "txtp") return ZahlBox::Double("p / kPa").Als(Groesse::Druck);
    return ZahlBox::Double("eta(V)").Als(Groesse::Anteil);
}

ZahlBox CalcInputController::TBox(double offset) {
    return ZahlBox::Double(offset != 0 ? "T / \xC2\xB0"
                                         "C"
                                       : "T / K")
        .Als(Groesse::Temperatur, 1, offset);
}

bool CalcInputController::TcrCheck() {
    int16_t err = 0, dev = 0;
    CalcPureProperties(s_, s_.calc.dCalcT, err, dev);
    const float T = static_cast<float>(s_.calc.dCalcT);
    std::string list;
    for (int i = 1; i <= s_.mix.nKomp; ++i) {
        const float tc = s_.mix.aTc[static_cast<size_t>(i)];
        if (tc > 0 && tc < T) list += (list.empty() ? "" : ", ") + std::to_string(i);
    }
    if (list.empty()) return true;
    std::string text = "For the component(s) " + list + " is T > T(cr).\r\n\r\n";
    if (s_.model.bPhiPhiKonzept != kFalse) {
        s_.ui.msg->Info("Note", text);
        return true;
    }
    if (s_.opt.bTcrStopAus == kFalse) {
        s_.ui.msg->Error(
            text +
            "Further calculation with the Raoult concept.not possible!\r\n\r\nHowever, you can remove "
            "this lock \r\nto experiment with a suitable vapor pressure equation\r\n(not WAGNER!) in "
            "the supercritical region. (=> \"Options\")");
        return false;
    }
    s_.ui.msg->Info("Note",
                    text +
                        "The lock was canceled.\r\nYou can now experiment on a trial basis\r\nwith suitable "
                        "vapor pressure equations.");
    return true;
}

bool CalcInputController::cmdWeiter_Click() {
    // Rows kept after a failed writing stay in the buffer rather than being dropped with the layout.
    if (!s_.ui.shell->IsFormLoaded("frmVCalcOut") && s_.calc.nProtZeilen <= 0) {
        s_.calc.nProtSpalten = ProtokollSpalten(s_);
        NeuesProtokollLayout(s_);
    }
    feldImFehler_.clear();
    const double total = SummeN0();
    if (total <= 0) {
        feldImFehler_ = N0("txtCInput", 1);
        s_.ui.msg->Error("no composition of the mixture specified");
        return false;
    }
    if (const std::string fehler = EingabeFehler(s_, feldImFehler_); !fehler.empty()) {
        s_.ui.msg->Error(fehler);
        return false;
    }
    if (s_.res.aZFeed.size() < s_.res.aN0.size()) s_.res.aZFeed.resize(s_.res.aN0.size());
    for (int i = 1; i <= N(); ++i)
        s_.res.aZFeed[static_cast<size_t>(i)] = s_.res.aN0[static_cast<size_t>(i)] / total;
    if (s_.calc.iFlashVorgabe == 0 || s_.calc.iFlashVorgabe == 2) {
        if (!TcrCheck()) {
            feldImFehler_ = "txtT";
            return false;
        }
    }
    // Asked anew: a calculation that fails again says so again.
    for (Ergebnis* e : s_.ergebnisse().Von("frmVCalcOut"))
        if (!e->Vorhanden()) e->Verwerfen();
    s_.ui.shell->ShowForm("frmVCalcOut");
    return true;
}

void CalcInputController::cmdCancel_Click() {
    s_.ui.shell->UnloadForm("frmVCalcOut");
}

void CalcInputController::F1_Hilfe() {
    constexpr int kBatchHilfe = 40082;    // the batch distillation window's topic
    constexpr int kEingabeHilfe = 11122;  // this window's topic: the feed and its sum
    s_.ui.shell->ShowHelp(s_.dist.bBatchModus != kFalse ? kBatchHilfe : kEingabeHilfe);
}

void CalcInputController::nam_Click(int i) {
    if (i < 1 || i > N()) return;
    // The substance data editor works for itself, not for this window: what it is asked for and what it
    // does stays when this window is left without a calculation.
    const Zustandswache::Im niemand(s_.wache(), 0);
    s_.mix.iEditKomp = static_cast<int16_t>(i);
    s_.ui.shell->ShowForm("frmBankEdit");
}

}  // namespace mixtherm
