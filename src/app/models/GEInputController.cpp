#include "app/models/GEInputController.h"

#include <algorithm>
#include <cmath>

#include "core/expdata/ExpDatenSatz.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "core/solvers/LiquidProperties.h"

namespace mixtherm {

namespace {

const char* const kMeldungRQ =
    "R/Q parameters are not completely available;\r\nUNIFAC calculation is not possible.\r\n\r\n"
    "Select a different model or complete the R/Q parameters\r\n"
    "(=> Data/database editor for substance .../individ. values or use icon \"db\")";
const char* const kFrageOhneDaten =
    "No experimental data loaded; \r\nfitting not possible.\r\n\r\nLoad experimental data now?\r\n"
    "(top button in the following editor)\r\n";
const char* const kFrageAndereStoffe =
    "The substances still loaded in the editor of exper. data\r\nare not identical with those of the "
    "current project.\r\n\r\nDelete these experimental values and load new ones?";
const char* const kMeldungWilsonVolumen =
    "Wilson fitting not possible;\r\nnot all molar volumes are available.";

bool IstWilsonSatz(int set) {
    return set == kSetWilson || set == kSetGEMixWilson;
}
bool IstNRTLSatz(int set) {
    return set == kSetNRTL || set == kSetGEMixNRTL;
}
bool IstRKSatz(int set) {
    return set == kSetRedlichKister || set == kSetGEMixRedlichKister;
}
bool IstUniquacSatz(int set) {
    return set == kSetUNIQUAC || set == kSetGEMixUNIQUAC;
}
bool IstEnergieSatz(int set) {
    return IstWilsonSatz(set) || IstNRTLSatz(set) || IstUniquacSatz(set);
}

std::string Einheitssuffix(int u) {
    switch (u) {
        case kEinheitJMol:
            return "/J/mol";
        case kEinheitCalMol:
            return "/cal/mol";
        case kEinheitK:
            return "/K";
        default:
            return "";
    }
}

}  // namespace

GEInputController::GEInputController(ProgramState& s, GEInputView* view)
    : s_(s), view_(view ? view : &noView_) {}

bool GEInputController::SatzGueltig() const {
    return s_.model.iParSet >= 1 && s_.model.iParSet <= BinaryParams::kSets;
}

bool GEInputController::IstKijSatz() const {
    const int set = s_.model.iParSet;
    return set == kSetKijRK || set == kSetKijSRK || set == kSetKijPR;
}

int16_t GEInputController::EinheitDesSubSystems(int k) const {
    const Array2D<int16_t>& e = s_.model.aParEinheit;
    const int set = s_.model.iParSet;
    if (set < e.LBound1() || set > e.UBound1() || k < e.LBound2() || k > e.UBound2()) return 0;
    return e(set, k);
}

std::string GEInputController::Label(int k) const {
    return k >= 1 && k < static_cast<int>(aSubSystemLabel.size()) ? aSubSystemLabel[static_cast<size_t>(k)]
                                                                  : std::string();
}

void GEInputController::SetzeBox(int v, const std::string& text) {
    if (par[static_cast<size_t>(v)] == text) return;
    par_Change(v, text);
}

void GEInputController::WaehleEinheit(int index) {
    if (opt_parEinheit[static_cast<size_t>(index)]) return;
    opt_parEinheit_Click(index);
}

void GEInputController::WaehleVG(int index) {
    if (opt_VG[static_cast<size_t>(index)]) return;
    opt_VG_Click(index);
}

void GEInputController::AktualisiereParameterSperre() {
    for (int u = 0; u < 4; ++u)
        if (opt_parEinheit[static_cast<size_t>(u)]) ed_.iEinheitAktuell = static_cast<int16_t>(u);
}

void GEInputController::SetzeFitCaption() {
    cmdFitCaption = "Parameter Fitting\r\nbinary system (" + Label(s_.mix.iSubSystem) + ")";
}

// ---- opening ----

void GEInputController::Form_Load() {
    ModelData& m = s_.model;
    MixtureData& mix = s_.mix;
    ed_.iEinheitAktuell = -1;
    ed_.bSubSystemWechsel = false;
    m.bSkipUmrechnung = kFalse;
    lblInputHinweisVisible = true;
    OK_GECaption = "back to \r\nwindow \"Models\"";
    opt_parEinheitBold = {};

    SubSystGrau = mix.nKomp == 2;

    const ExpData& e = s_.exp;
    if (e.nExpPunkte != 0 && e.aExpPunkte.size() > 1) {
        switch (e.iExpDatenTyp) {
            case 1:
                Label2 = " 1x isotherm, T = " + FormatMask(e.aExpPunkte[1].T, "########.##") + " K";
                break;
            case 2:
                Label2 = " 1x isobar, p = " + FormatMask(e.aExpPunkte[1].p, "########.###") + " kPa";
                break;
            case 0:
                Label2 = " mixed";
                break;
            // Several isotherms or isobars: named as such rather than left blank.
            case 11:
                Label2 = " several isotherms";
                break;
            case 22:
                Label2 = " several isobars";
                break;
            default:
                break;
        }
    } else {
        Label2 = " none ";
    }

    ed_.iEditorModell = WaehleParSetEditor(s_);
    if (m.bPhiPhiKonzept != kFalse && m.iMixRule == 2) WaehleEinheit(kEinheitDimensionslos);

    txtFQS.clear();
    if (SatzGueltig() && m.aParSetInfo.UBound2() >= 6 && m.aParSetInfo(m.iParSet, 6) > 0)
        txtFQS = StrSingle(m.aParSetInfo(m.iParSet, 6));
    if (SatzGueltig() && m.aParSetInfo.UBound2() >= 5) {
        m.aParSetInfo(m.iParSet, 1) = m.iDampfKorrektur;
        m.aParSetInfo(m.iParSet, 2) = m.iMixRule;
        m.aParSetInfo(m.iParSet, 3) = ed_.iEditorModell;
        m.aParSetInfo(m.iParSet, 4) = m.iCEOS;
        m.aParSetInfo(m.iParSet, 5) = m.iPGrenzfall;
    }

    // A sub-system kept from a larger mixture does not exist in this one.
    if (mix.iSubSystem < 1 || mix.iSubSystem > mix.nBinaerPaare) mix.iSubSystem = 1;
    aSubSystemLabel.assign(1, std::string());
    for (int k = 1; k <= mix.nBinaerPaare; ++k) {
        int i = 0, j = 0;
        BinaerPaar(mix.nKomp, k, i, j);
        aSubSystemLabel.push_back(SubSystemLabel(i, j));
    }

    ZeigeModellParameter(mix.iSubSystem);

    if (m.bPhiPhiKonzept != kFalse && m.iMixRule == 2) {
        sEinheitSuffix_.clear();
        opt_parEinheitEnabled = {false, false, true, false};
        cmdSuchKIJVisible = m.iCEOS == 4 || m.iCEOS == 5;
        cmdTipKIJVisible = true;
    } else {
        cmdSuchKIJVisible = cmdTipKIJVisible = false;
        const int16_t u = EinheitDesSubSystems(mix.iSubSystem);
        if (u >= 0 && u <= 3) {
            opt_parEinheitBold = {};
            opt_parEinheitBold[static_cast<size_t>(u)] = true;
            ed_.iEinheitAktuell = u;
            WaehleEinheit(u);
        }
        WaehleVG(m.bWilsonVolFest != kFalse ? 1 : 0);
        fraWILSON_VGVisible = IstWilsonSatz(m.iParSet);
        const bool vol = mix.bWilsonVolOK != kFalse;
        fraWILSON_VGEnabled = vol;
        opt_VGEnabled = {vol, vol};
        if (!vol) WaehleVG(0);
    }

    if (mix.nKomp < 3) {
        text1.clear();
        text1Weiss = false;
    } else {
        text1 = "Input of  " + std::to_string(mix.nBinaerPaare) + " binary sub-systems are required";
        text1Weiss = true;
        SubSystEnabled = true;
    }
    SetzeFitCaption();
    AktualisiereParameterSperre();
    SetzeTParEinheit(s_);
    const int modell = m.bPhiPhiKonzept != kFalse ? m.iGEMixRuleModell : m.iGEModell;
    if (modell == 1) {
        std::vector<int16_t> grenzen;
        CalcLiquidDensities(s_, m.fTParEinheit, grenzen, s_.res.bMolVolOK);
    }
}

void GEInputController::Form_Activate() {
    ZeigeModellParameter(s_.mix.iSubSystem);
    LoadAL(s_.model.iParSet, s_.mix.iBinKomp1, s_.mix.iBinKomp2);
    s_.model.iCEOS = CEOSAusParSetInfo(s_);
    if (s_.model.bPhiPhiKonzept == kFalse) SetzeFitCaption();
    view_->FocusBox(1);
}

// ---- display of a sub-system ----

void GEInputController::ZeigeModellParameter(int k) {
    ModelData& m = s_.model;
    MixtureData& mix = s_.mix;
    int i = 0, j = 0;
    if (!BinaerPaar(mix.nKomp, k, i, j) || !SatzGueltig()) return;
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    const std::string label = Label(k);
    Ra1 = "System (" + label + ")";
    text3 = std::to_string(i) + " = " + Trim(mix.aStoff[static_cast<size_t>(i)].Name);
    text4 = std::to_string(j) + " = " + Trim(mix.aStoff[static_cast<size_t>(j)].Name);

    const int set = m.iParSet;
    fraWILSON_VGVisible = IstWilsonSatz(set);
    static constexpr const char* kABC[] = {"a =", "b =", "c ="};
    for (int v = 1; v <= kBoxen; ++v) {
        P[static_cast<size_t>(v)] = {kABC[(v - 1) % 3], false};
        parVisible[static_cast<size_t>(v)] = false;
    }
    lblDeltaVisible = false;
    text5 = kTFunktion;

    const int16_t u = EinheitDesSubSystems(k);
    sEinheitSuffix_ = Einheitssuffix(u);
    ed_.iEinheitAktuell = u;
    if (u >= 0 && u <= 3) WaehleEinheit(u);
    m.iCEOS = CEOSAusParSetInfo(s_);

    const auto zeige = [&](std::initializer_list<int> boxen) {
        for (int v : boxen) {
            P[static_cast<size_t>(v)].visible = true;
            parVisible[static_cast<size_t>(v)] = true;
        }
    };
    const auto kopf = [&](const std::string& prefix) { return prefix + label + ")"; };
    const auto kopfJI = [&](const std::string& prefix) {
        return prefix + std::to_string(j) + " - " + std::to_string(i) + ")";
    };
    const bool dimlos = u == kEinheitDimensionslos;
    for (GEBox& r : ra) r = {"", true};

    if (IstWilsonSatz(set)) {
        const bool porter = set == kSetGEMixWilson;
        if (dimlos) {
            zeige({1, 4});
            if (porter) zeige({7});
            nParBoxen_ = 3;
            text5 = kKeineTFunktion;
            ra[0].caption = kopf("LAMBDA(");
            ra[1].caption = kopfJI("LAMBDA(");
        } else {
            zeige({1, 2, 3, 4, 5, 6});
            if (porter) zeige({7, 8, 9});
            nParBoxen_ = porter ? 9 : 6;
            ra[0].caption = kopf("lambda(") + sEinheitSuffix_;
            ra[1].caption = kopfJI("lambda(") + sEinheitSuffix_;
            lblDeltaVisible = true;
        }
        ra[2] = {porter ? " Porter-A" : "", porter};
        ra[3].visible = false;
    } else if (IstNRTLSatz(set)) {
        if (dimlos) {
            zeige({1, 4, 7});
            nParBoxen_ = 3;
            text5 = kKeineTFunktion;
            ra[0].caption = kopf("tau(");
            ra[1].caption = kopfJI("tau(");
        } else {
            zeige({1, 2, 3, 4, 5, 6, 7, 8, 9});
            nParBoxen_ = 9;
            const Array2D<int16_t>& e = m.aParEinheit;
            const bool beideDimlos = k <= e.UBound2() && e(kSetNRTL, k) >= 2 && e(kSetGEMixNRTL, k) >= 2;
            const std::string name = beideDimlos ? "Par(" : "g(";
            ra[0].caption = kopf(name) + sEinheitSuffix_;
            ra[1].caption = kopfJI(name) + sEinheitSuffix_;
            lblDeltaVisible = true;
        }
        ra[2].caption = kopf("alpha(");
        ra[3].visible = false;
    } else if (IstRKSatz(set)) {
        zeige({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        nParBoxen_ = 12;
        text5 = kTFunktionRK;
        ra[0].caption = kopf("A(");
        ra[1].caption = kopf("B(");
        ra[2].caption = kopf("C(");
        ra[3].caption = kopf("D(");
        sEinheitSuffix_.clear();
        opt_parEinheitEnabled = {false, false, true, false};
    } else if (IstUniquacSatz(set)) {
        zeige({1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
        nParBoxen_ = 6;
        ra[0].caption = kopf("u(") + sEinheitSuffix_;
        ra[1].caption = kopfJI("u(") + sEinheitSuffix_;
        ra[2].caption = "Substance " + std::to_string(i);
        ra[3].caption = "Substance " + std::to_string(j);
        lblDeltaVisible = true;
        P[7].caption = P[10].caption = "R =";
        P[8].caption = P[11].caption = "Q =";
    } else {
        zeige({1, 2, 3});
        nParBoxen_ = 3;
        ra[0].caption = kopf("k(");
        sEinheitSuffix_.clear();
        WaehleEinheit(kEinheitDimensionslos);
    }

    std::string M = "k(ij) parameters for the v.d.Waals mixing rule";
    if (IstWilsonSatz(set)) M = " WILSON-";
    if (IstNRTLSatz(set)) M = " NRTL-";
    if (IstRKSatz(set)) M = " REDLICH/KISTER-";
    if (IstUniquacSatz(set)) M = " UNIQUAC-";
    if (m.bPhiPhiKonzept == kFalse)
        Caption = M + "parameters (activ. coeff. concept)";
    else if (m.iMixRule == 2)
        Caption = EOSName(m.iCEOS) + ", v.d.Waals mixing rule, k(ij) Param.";
    else
        Caption = EOSName(m.iCEOS) + ", GE mixing rule with " + M + "parameters";
}

// ---- the boxes ----

void GEInputController::LoadAL(int set, int i, int j) {
    const ModelData& m = s_.model;
    if (set < 1 || set > BinaryParams::kSets || i < 1 || j < 1 || i == j || i > s_.mix.nKomp ||
        j > s_.mix.nKomp || m.ParBinaer.UBoundKomp() < std::max(i, j))
        return;
    for (int v = 1; v <= kBoxen; ++v) SetzeBox(v, StrDouble(ParBinaerWert(m.ParBinaer, set, v, i, j)));
    if (ed_.iEditorModell == 9) {
        const StoffRec& a = s_.mix.aStoff[static_cast<size_t>(i)];
        const StoffRec& b = s_.mix.aStoff[static_cast<size_t>(j)];
        SetzeBox(7, StrSingle(a.UniquacR));
        SetzeBox(8, StrSingle(a.UniquacQ));
        SetzeBox(10, StrSingle(b.UniquacR));
        SetzeBox(11, StrSingle(b.UniquacQ));
    }
}

void GEInputController::par_Change(int v, const std::string& text) {
    if (v < 1 || v > kBoxen) return;
    par[static_cast<size_t>(v)] = text;
    MixtureData& mix = s_.mix;
    int i = 0, j = 0;
    if (!BinaerPaar(mix.nKomp, mix.iSubSystem, i, j)) return;
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    if (!SatzGueltig() || s_.model.ParBinaer.UBoundKomp() < j) return;
    SetzeParBinaerWert(s_.model.ParBinaer, s_.model.iParSet, v, i, j, Val(text));
}

int GEInputController::NaechsteBox(int v) const {
    const int von = v;
    if (v == nParBoxen_) v = 0;
    const bool dimlos = EinheitDesSubSystems(s_.mix.iSubSystem) == kEinheitDimensionslos;
    const int modell = ed_.iEditorModell;
    if (modell == 1 && dimlos) {
        if (v == 1) return 4;
        if (v == 4) return 1;
        return von;
    }
    if (modell == 2 && dimlos) return v == 7 ? 1 : v + 3;
    if (modell == 9) {
        if (v == 8) v = 9;
        if (v == 11) v = 6;
    }
    return v + 1;
}

// ---- units and volumes ----

void GEInputController::opt_parEinheit_Click(int index) {
    if (index < 0 || index > 3) return;
    opt_parEinheit = {};
    opt_parEinheit[static_cast<size_t>(index)] = true;
    opt_parEinheitBold = {};
    opt_parEinheitBold[static_cast<size_t>(index)] = true;
    ParEinheitWahl(s_, index, ed_);
    if (ed_.bAbgelehnt && ed_.iEinheitAktuell >= 0 && ed_.iEinheitAktuell <= 3) {
        // The values could not be converted and keep their unit: the options show that unit again.
        const auto alt = static_cast<size_t>(ed_.iEinheitAktuell);
        opt_parEinheit = {};
        opt_parEinheit[alt] = true;
        opt_parEinheitBold = {};
        opt_parEinheitBold[alt] = true;
    }
    LoadAL(s_.model.iParSet, s_.mix.iBinKomp1, s_.mix.iBinKomp2);
}

void GEInputController::opt_VG_Click(int index) {
    opt_VG = {index == 0, index == 1};
    s_.model.bWilsonVolFest = index == 1 ? kTrue : kFalse;
}

// ---- sub-systems ----

void GEInputController::SchritSubSystem(int richtung) {
    MixtureData& mix = s_.mix;
    ed_.bSubSystemWechsel = true;
    const int k = mix.iSubSystem + richtung;
    if (k > mix.nBinaerPaare || k < 1) {
        view_->Beep();
        ed_.bSubSystemWechsel = false;
        mix.iSubSystem = static_cast<int16_t>(richtung > 0 ? std::max<int>(mix.nBinaerPaare, 1) : 1);
        return;
    }
    mix.iSubSystem = static_cast<int16_t>(k);
    int i = 0, j = 0;
    BinaerPaar(mix.nKomp, k, i, j);
    mix.iBinKomp1 = static_cast<int16_t>(i);
    mix.iBinKomp2 = static_cast<int16_t>(j);
    Ra1 = "System (" + Label(k) + ")";

    AktualisiereParameterSperre();
    const int16_t u = EinheitDesSubSystems(k);
    if (u >= 0 && u <= 3) {
        if (ed_.iEinheitAktuell == u) ed_.bSubSystemWechsel = false;
        WaehleEinheit(u);
        ed_.iEinheitAktuell = u;
    }
    // The step is over: a unit chosen later is a conversion again.
    ed_.bSubSystemWechsel = false;

    LoadAL(s_.model.iParSet, i, j);
    view_->FocusBox(1);
    ZeigeModellParameter(k);
    SetzeFitCaption();
    if (IstKijSatz()) ra[1].caption.clear();
}

void GEInputController::SubSystVor_Click() {
    SchritSubSystem(+1);
}

void GEInputController::SubSystRueck_Click() {
    SchritSubSystem(-1);
}

// ---- leaving, fitting, search ----

void GEInputController::OK_GE_Click() {
    if (ed_.iEditorModell == 9 && !UniquacRQVollstaendig(s_)) {
        s_.ui.msg->Error(kMeldungRQ);
        view_->ModelsWindowIdealMixture();
    }
    view_->UnloadWindow();
    s_.ui.shell->UnloadForm("frmVModell");
    s_.ui.shell->ShowForm("frmVModell");
}

void GEInputController::AlsJMolVorFitting() {
    if (IstEnergieSatz(s_.model.iParSet)) WaehleEinheit(kEinheitJMol);
}

void GEInputController::cmdFit_Click() {
    ExpData& e = s_.exp;
    Messages& msg = *s_.ui.msg;
    const auto neueDaten = [&] {
        ClearExpData(s_);
        e.sExpDatei.clear();
        mnuExpInput_Click(s_);  // opens the empty editor itself
    };
    if (e.nExpPunkte == 0 &&
        msg.Box(kFrageOhneDaten, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes) {
        neueDaten();
        return;
    }
    const MixtureData& mix = s_.mix;
    const int i = mix.iBinKomp1, j = mix.iBinKomp2;
    if (i < 1 || j < 1 || std::max(i, j) >= static_cast<int>(mix.aStoff.size())) return;
    const std::string cas1 = Trim(mix.aStoff[static_cast<size_t>(i)].CASRN);
    const std::string cas2 = Trim(mix.aStoff[static_cast<size_t>(j)].CASRN);
    const std::string L = Trim(e.sExpCAS1 + " " + e.sExpCAS2);
    if ((L.find(cas1) == std::string::npos || L.find(cas2) == std::string::npos) &&
        msg.Box(kFrageAndereStoffe, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes) {
        neueDaten();
        return;
    }
    if (Trim(e.sExpCAS1) != cas1) {
        const std::string frage =
            "Data file of this project:\r\n" + e.sExpDatei +
            "\r\n\r\nThe indexing of the two substances in this data file\r\n"
            "does not match their indexing in the program.\r\n\r\n\r\nAlign the indexing now?";
        if (msg.Box(frage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes) {
            std::swap(e.sExpCAS1, e.sExpCAS2);
            for (int p = 1; p <= e.nExpPunkte && p < static_cast<int>(e.aExpPunkte.size()); ++p) {
                ExpPunktRec& pt = e.aExpPunkte[static_cast<size_t>(p)];
                pt.xL2 = 1 - pt.xL2;
                if (e.bOhneXV == kFalse) pt.xV2 = 1 - pt.xV2;
            }
            if (e.aExpKompOrdnung.size() < 3) e.aExpKompOrdnung.resize(3);
            e.aExpKompOrdnung[1] = 1;
            e.aExpKompOrdnung[2] = 2;
            e.sExpKompLabel1 =
                " (" + std::to_string(i) + ") " + Trim(mix.aStoff[static_cast<size_t>(i)].Name);
            e.sExpKompLabel2 =
                " (" + std::to_string(j) + ") " + Trim(mix.aStoff[static_cast<size_t>(j)].Name);
            if (s_.ui.shell->IsFormLoaded("frmTpxEdit")) {
                s_.ui.shell->SetVisible("frmTpxEdit", false);
                s_.ui.shell->SetCaption("frmTpxEdit.lblCompName1", e.sExpKompLabel1);
                s_.ui.shell->SetCaption("frmTpxEdit.lblCompName2", e.sExpKompLabel2);
            }
        }
    }
    AlsJMolVorFitting();
    if (IstWilsonSatz(s_.model.iParSet) && s_.res.bMolVolOK == kFalse && mix.bWilsonVolOK == kFalse) {
        msg.Box(kMeldungWilsonVolumen, kTitleWarning, MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    // The fitting window opens the fitting of the loaded data.
    s_.ui.shell->ShowForm("frmFitting");
}

void GEInputController::cmdSuchKIJ_Click() {
    const KijSuchErgebnis r = SucheKijGEParameter(s_);
    if (r.status != KijSuchStatus::Gefunden) return;
    SetzeBox(1, KijBoxText(r.kij));
    SetzeBox(2, "0");
    SetzeBox(3, "0");
}

void GEInputController::cmdTipKIJ_Click() {
    ZeigeKijTipp(s_);
}

void GEInputController::cmdWilVHelp_Click() {
    s_.ui.shell->ShowHelp(21252);
}

void GEInputController::lblFQS_Click() {
    s_.ui.shell->ShowHelp(11301);
}

void GEInputController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iGEInputTop = topTwips;
    s_.win.iGEInputLeft = leftTwips;
}

}  // namespace mixtherm
