// The model window's state: loading, its commands and the internal procedures the handlers share.
#include "app/models/VModellController.h"

#include <algorithm>

#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "core/eos/BinaryTerms.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/DampfdruckWahl.h"
#include "core/models/DatenDiagnose.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

namespace {

constexpr int32_t kHellgruen = 0xC0FFC0;

}  // namespace

VModellController::VModellController(ProgramState& s, VModellView* view)
    : s_(s), view_(view ? view : &noView_) {}

bool VModellController::SignalGruen() const {
    const SignalAnzeige& sig = tabModellKonzept == 1 ? txtSignal_phi : txtSignal_Raoult;
    return sig.farbe == kSignalGruen;
}

void VModellController::DrueckeOKModell() {
    cmdOKModell_Click();
}

void VModellController::SetzeParInfo(int spalte, double wert) {
    ModelData& m = s_.model;
    const Array2D<float>& info = m.aParSetInfo;
    // With no valid active set, or a column beyond the table, nothing is written.
    if (m.iParSet < info.LBound1() || m.iParSet > info.UBound1() || spalte > info.UBound2()) return;
    m.aParSetInfo(m.iParSet, spalte) = static_cast<float>(wert);
}

// ---- selections made in code ----

void VModellController::WaehleGEKombi(int index) {
    // Selections made in code run the same click handler as the user's choice, so whatever the
    // handler does happens here too.
    GEKombi_Click(index);
}

void VModellController::WaehleDampfKombi(int index) {
    DampfKombi_Click(index);
}

void VModellController::WaehleCEOS(int index) {
    cmbCEOS_Click(index);
}

void VModellController::WaehleGEMixRule(int index) {
    cmbGEMixRule_Click(index);
}

void VModellController::WaehleOptPGrenzfall(int index) {
    // An option already on does not run its handler again; aktualisiereOptPGrenzfall switches both
    // off first to get past this.
    if (optPGrenzfall[static_cast<size_t>(index)]) return;
    optPGrenzfall_Click(index);
}

// ---- loading ----

void VModellController::Form_Load() {
    ModelData& m = s_.model;
    if (s_.mix.nKomp < 2) return;

    optMixRuleVisible = {true, true};
    cmbGEMixRule.visible = Frame1Visible = true;
    optPGrenzfallVisible = {true, true};

    txtSignal_Raoult.visible = Picture2Visible = GEParButton.enabled;
    txtSignal_phi.visible = Picture1Visible = cmdEOS_GEPar.enabled;
    SetParButtonCaption();
    aktualisiereOptPGrenzfall();

    BaueP0Zeilen(true);

    // Showing the page does not run the page switch: the lists are not filled yet.
    tabModellKonzept = m.bPhiPhiKonzept != kFalse ? 1 : 0;

    // An unset equation of state becomes code 5. The list has code 4 at entry 0 and code 5 at
    // entry 1.
    if (m.iCEOS == 0) m.iCEOS = 5;
    cmbCEOS.items = {aEOSName[2], aEOSName[3]};
    if (m.iCEOS == 4) WaehleCEOS(0);
    if (m.iCEOS == 5) WaehleCEOS(1);

    // Rule 2 is the first option and hides the list of GE mixing rules; rules 5 and 6 share the
    // second option and are told apart by optPGrenzfall.
    if (m.iMixRule == 2) {
        optMixRule = {true, false};
        optMixRule_Click(0);
        cmbGEMixRule.visible = false;
    } else if (m.iMixRule == 5 || m.iMixRule == 6) {
        optMixRule = {false, true};
        optMixRule_Click(1);
        cmbGEMixRule.visible = Frame1Visible = true;
    }

    // Codes 1, 2 and 9 are entries 0, 1 and 2; any other code selects nothing.
    cmbGEMixRule.items.assign(aGEMixRuleName.begin(), aGEMixRuleName.end());
    if (m.iGEMixRuleModell == 1) WaehleGEMixRule(0);
    if (m.iGEMixRuleModell == 2) WaehleGEMixRule(1);
    if (m.iGEMixRuleModell == 9) WaehleGEMixRule(2);

    Caption = "Models";
    const bool modUnif = m.bModUnifOK != kFalse, oUnif = m.bOUnifOK != kFalse;
    // The list starts with the ideal entry, followed by the UNIFAC models that are available. An
    // unavailable one that was in use falls back to ideal here, so the switch below does not
    // select a missing entry.
    GEKombi.items = {aGEModellName[0]};
    if (modUnif)
        GEKombi.items.emplace_back(aGEModellName[1]);
    else if (m.iGEModell == kGEModUNIFAC)
        m.iGEModell = kGEIdeal;
    if (oUnif)
        GEKombi.items.emplace_back(aGEModellName[2]);
    else if (m.iGEModell == kGEOrigUNIFAC)
        m.iGEModell = kGEIdeal;
    for (size_t k = 3; k < aGEModellName.size(); ++k) GEKombi.items.emplace_back(aGEModellName[k]);
    // u counts the UNIFAC entries that push the others down: Wilson is entry 3 with both listed, 2
    // with one and 1 with none.
    const int u = (modUnif ? 1 : 0) + (oUnif ? 1 : 0);
    switch (m.iGEModell) {
        case kGEWilson:
            WaehleGEKombi(1 + u);
            break;
        case kGENRTL:
            WaehleGEKombi(2 + u);
            break;
        case kGEUNIQUAC:
            WaehleGEKombi(3 + u);
            break;
        case kGERedlichKister:
            WaehleGEKombi(4 + u);
            break;
        case kGEModUNIFAC:
            WaehleGEKombi(1);
            break;
        case kGEOrigUNIFAC:
            // Original UNIFAC comes after modified UNIFAC if that is listed, as entry 2, otherwise
            // it is entry 1.
            WaehleGEKombi((modUnif ? 1 : 0) + 1);
            break;
        case kGEKeinModell:
            // With no model chosen, the first UNIFAC entry is selected, or the ideal one when
            // there is none.
            WaehleGEKombi(u > 0 ? 1 : 0);
            break;
        case kGEIdeal:
            WaehleGEKombi(0);
            break;
        default:
            break;
    }
    // A position stored with more UNIFAC entries than are listed now is not selected.
    if (m.iGEModell == kGEIdeal && m.iGEKombiIndex > 0 &&
        m.iGEKombiIndex < static_cast<int>(GEKombi.items.size()))
        WaehleGEKombi(m.iGEKombiIndex);

    DampfKombi.items.assign(aDampfKorrName.begin(), aDampfKorrName.begin() + 4);
    // A cubic vapour-phase model from a project file (codes 4, 5) has no entry; it is kept, none shown.
    if (m.iDampfKorrektur >= 0 && m.iDampfKorrektur <= 3) WaehleDampfKombi(m.iDampfKorrektur);

    if (m.iMixRule > 2) aktualisiereOptPGrenzfall();
    if (m.iMixRule == 0 || m.iCEOS == 0) {
        cmbCEOS_Click(cmbCEOS.index);
        optMixRule_Click(0);
    }

    fraWieWeiterVisible = true;
    ZeigeWieWeiter();

    // Comes last because the status is worked out from the program state, which the selections and
    // fallbacks above may have changed; for the phi-phi concept it also replaces the button
    // caption set earlier.
    ZeigeParameterStatus();
}

void VModellController::cmdOKModell_Click() {
    // The page shown decides which concept is applied. Only the result OhneUniquacRQ leads to a
    // change of model here.
    const ModellAnwendung r = ModelleAnwenden(s_, tabModellKonzept == 1);
    if (r != ModellAnwendung::OhneUniquacRQ) return;
    UniquacRueckfall();
}

void VModellController::UniquacRueckfall() {
    if (tabModellKonzept == 1) {
        // Inside the GE mixing rule: Wilson, the rule's start model; the activity-coefficient model of
        // the other page is not in use and stays.
        s_.model.iGEMixRuleModell = kGEMixWilson;
        WaehleGEMixRule(0);
        return;
    }
    // Entry 0 is the ideal model whether or not UNIFAC entries are listed, so the index below
    // holds for every list Form_Load builds.
    s_.model.iGEModell = kGEIdeal;
    GEParButton.enabled = false;
    txtSignal_Raoult.visible = Picture2Visible = false;
    WaehleGEKombi(0);
}

void VModellController::cmdEsc_Click() {
    // Leaving by this command applies the models too; it does not discard the choices.
    DrueckeOKModell();
    view_->HideWindow();
}

void VModellController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iVModellTop = topTwips;
    s_.win.iVModellLeft = leftTwips;
    // An empty selection is stored as 0; Form_Load uses the position only when it is above 0 and
    // the model is ideal.
    s_.model.iGEKombiIndex = static_cast<int16_t>(std::max(GEKombi.index, 0));
}

void VModellController::GEParameter_Click() {
    s_.ui.shell->ShowForm("frmGEInput");
}

void VModellController::kParButton_Click() {
    view_->ShowKijInputModal();
}

// Buttons with a fixed topic are looked up first. cmdGEHelp depends on the model: Wilson gives
// 80020 and both UNIFAC models 32920. An unknown button or model gives 0.
int VModellController::HilfeThema(const std::string& button, int iGEModell) {
    struct Thema {
        const char* button;
        int topic;
    };
    static constexpr Thema kThemen[] = {{"cmdModelHelp", 66554},      {"cmdConceptHelpRaoult", 12301},
                                        {"cmdConceptHelpPhi", 12302}, {"cmdHelpEOS", 12305},
                                        {"cmdHelpMixRule", 12345},    {"cmdHelpVCorr", 31120},
                                        {"cmdp0Hilfe", 32440},        {"cmdHLVHilfe", 34700}};
    for (const Thema& t : kThemen)
        if (button == t.button) return t.topic;
    if (button != "cmdGEHelp") return 0;
    switch (iGEModell) {
        case kGEIdeal:
            return 80010;
        case kGEWilson:
            return 80020;
        case kGENRTL:
            return 80030;
        case kGERedlichKister:
            return 80040;
        case kGEUNIQUAC:
            return 80050;
        case kGEModUNIFAC:
        case kGEOrigUNIFAC:
            return 32920;
        default:
            return 0;
    }
}

void VModellController::Hilfe_Click(const std::string& button) {
    s_.ui.shell->ShowHelp(HilfeThema(button, s_.model.iGEModell));
}

// ---- internal procedures ----

void VModellController::aktualisiereOptPGrenzfall() {
    const int16_t regel = s_.model.iMixRule;
    // Only rules 5 and 6 set this choice: 6 is option 0, 5 is option 1. Below 5 the options stay
    // as they are.
    if (regel < 5) return;
    optPGrenzfall = {false, false};
    if (regel == 6) WaehleOptPGrenzfall(0);
    if (regel == 5) WaehleOptPGrenzfall(1);
}

void VModellController::LoadEOSFromParSet() {
    ModelData& m = s_.model;
    if (m.iParSet < m.aParSetInfo.LBound1() || m.iParSet > m.aParSetInfo.UBound1()) return;
    int16_t eos = m.iCEOS;
    // Column 4 of the set information holds the code of the equation of state. A value that does
    // not convert leaves the current one in force.
    if (!RoundToInt16(m.aParSetInfo(m.iParSet, 4), eos)) return;
    m.iCEOS = eos;
    if (eos == 4) WaehleCEOS(0);
    if (eos == 5) WaehleCEOS(1);
}

void VModellController::SelectVapourCorrection() {
    const int16_t code = s_.model.iDampfKorrektur;
    if (code >= 0 && code <= 2) WaehleDampfKombi(code);
}

void VModellController::SetParButtonCaption() {
    const ModelData& m = s_.model;
    // The caption speaks of k(ij) only for codes 4 and 5 under mixing rule 2; every other
    // combination gets the GE wording.
    cmdEOS_GEPar.caption = (m.iCEOS == 4 || m.iCEOS == 5) && m.iMixRule == 2
                               ? "k(ij) parameters\r\nsearch|input|fitting"
                               : "GE parameter\r\ninput/view/fitting";
}

void VModellController::ZeigeParameterStatus() {
    // The qualified name reaches the free function; without it the call would find this method,
    // which takes no argument, and not compile. Only the controls of the concept in use are
    // updated.
    const ParameterStatus st = mixtherm::ZeigeParameterStatus(s_);
    if (st.phiPhi) {
        txtSignal_phi.farbe = st.signalFarbe;
        cmdEOS_GEPar.toolTip = st.buttonToolTip;
        cmdEOS_GEPar.caption = st.buttonCaption;
    } else {
        txtSignal_Raoult.farbe = st.signalFarbe;
        txtSignal_Raoult.toolTip = st.signalToolTip;
        GEParButton.toolTip = st.buttonToolTip;
        GEParButton.caption = st.buttonCaption;
    }
}

void VModellController::ZeigeWieWeiter() {
    // Distillation works with activity coefficients only.
    lblWieWeiter = "via the main menu ltems\r\n - 2D Diagrams\r\n - Calculations\r\n";
    if (s_.model.bPhiPhiKonzept == kFalse) lblWieWeiter += " - Distillation";
}

void VModellController::LoescheAktivenSatz() {
    LoescheParameterSatz(s_, s_.model.iParSet);
}

void VModellController::BatchFensterAuffrischen() {
    // With the window not loaded there is no button to colour, so the call ends here.
    if (!s_.ui.shell->IsFormLoaded("frmBatchDist")) return;
    s_.ui.shell->SetBackColor("frmBatchDist.cmdCalc", kHellgruen);
}

}  // namespace mixtherm
