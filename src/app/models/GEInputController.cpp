// The GE input window's state: the shared accessors and opening the window.
#include "app/models/GEInputController.h"

#include <algorithm>
#include <cmath>

#include "app/models/GEInputControllerIntern.h"
#include "app/shell/DatenMenue.h"
#include "base/TextForms.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"
#include "core/solvers/LiquidProperties.h"

namespace mixtherm {

using geinput_intern::IstWilsonSatz;

namespace {

Ergebnisart GueteArt() {
    // The figure is the fitting's; what it is shown for is the pair of the active set in the unit it is
    // kept in, with the record of the fit beside it.
    return {"fit quality",
            "frmGEInput",
            "cmdWeiter",
            {},
            {},
            Rechengrundlage({"model.aParSetInfo", "mix.iSubSystem"})};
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
    // Text the user typed and has not handed over yet stays as typed when the boxes are filled anew.
    if (par[static_cast<size_t>(v)] == text || getippt_[static_cast<size_t>(v)]) return;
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

// What the measured points loaded are, as the window names them.
std::string GEInputController::DatenText() const {
    const ExpData& e = s_.exp;
    if (e.nExpPunkte == 0 || e.aExpPunkte.size() <= 1) return " none ";
    switch (e.iExpDatenTyp) {
        case 1:
            return " 1x isotherm, T = " + FormatMask(e.aExpPunkte[1].T, "########.##") + " K";
        case 2:
            return " 1x isobar, p = " + FormatMask(e.aExpPunkte[1].p, "########.###") + " kPa";
        case 0:
            return " mixed";
        // Several isotherms or isobars: named as such rather than left blank.
        case 11:
            return " several isotherms";
        case 22:
            return " several isobars";
        default:
            return {};
    }
}

// ---- opening ----

void GEInputController::Form_Load(bool imSatzInKraft) {
    ModelData& m = s_.model;
    MixtureData& mix = s_.mix;
    // Opened anew (also on another set put in force while it is open): nothing of the set shown before
    // holds, what was typed there and not taken included.
    angezeigt_ = false;
    ed_ = EinheitEditor{};
    getippt_ = {};
    m.bSkipUmrechnung = kFalse;
    lblInputHinweisVisible = true;
    OK_GECaption = "back to \r\nwindow \"Models\"";
    // The unit options as a window opening anew has them: the unit of the set is chosen below.
    opt_parEinheit = {};
    opt_parEinheitBold = {};
    opt_parEinheitEnabled = {true, true, true, true};

    SubSystGrau = mix.nKomp == 2;

    Label2 = DatenText();

    // The editor names and writes the pair of iSubSystem from the start: the pair another window (the
    // k(ij) window) left in iBinKomp1/iBinKomp2 must not be loaded into its boxes. A sub-system kept
    // from a larger mixture does not exist in this one.
    if (mix.iSubSystem < 1 || mix.iSubSystem > mix.nBinaerPaare) mix.iSubSystem = 1;
    NennePaar();
    ed_.iEditorModell = !imSatzInKraft               ? WaehleParSetEditor(s_)
                        : m.bPhiPhiKonzept != kFalse ? m.iGEMixRuleModell
                                                     : m.iGEModell;
    if (m.bPhiPhiKonzept != kFalse && m.iMixRule == 2) WaehleEinheit(kEinheitDimensionslos);

    ZeigeGuete();
    if (SatzGueltig() && m.aParSetInfo.UBound2() >= 5) {
        m.aParSetInfo(m.iParSet, 1) = m.iDampfKorrektur;
        m.aParSetInfo(m.iParSet, 2) = m.iMixRule;
        m.aParSetInfo(m.iParSet, 3) = ed_.iEditorModell;
        m.aParSetInfo(m.iParSet, 4) = m.iCEOS;
        m.aParSetInfo(m.iParSet, 5) = m.iPGrenzfall;
    }

    aSubSystemLabel.assign(1, std::string());
    for (int k = 1; k <= mix.nBinaerPaare; ++k) {
        int i = 0, j = 0;
        BinaerPaar(mix.nKomp, k, i, j);
        aSubSystemLabel.push_back(SubSystemLabel(i, j));
    }

    ZeigeModellParameter(mix.iSubSystem);
    angezeigt_ = true;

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
    ZeigeGuete();
}

void GEInputController::ZeigeGuete() {
    txtFQS = GueteText();
    // Shown from the state as it is now: a result until that changes.
    if (txtFQS.empty()) {
        guete_.reset();
        return;
    }
    if (!guete_) {
        guete_ = std::make_unique<Ergebnis>(s_, GueteArt());
        guete_->beiVeraltet = [this] {
            txtFQS.clear();
            view_->GueteVeraltet();
        };
    }
    if (!guete_->Gilt()) guete_->Berechnet();
}

std::string GEInputController::GueteText() const {
    const ModelData& m = s_.model;
    // The quality of the set the boxes show: another set put in force elsewhere is not theirs.
    if (angezeigt_ && m.iParSet != gezeigterSatz_) return {};
    // The quality describes the fitted values: not beside a value typed otherwise, not yet taken (as a
    // value taken, a typed one counts as typed otherwise when single precision tells it apart).
    int i = 0, j = 0;
    if (BinaerPaar(s_.mix.nKomp, s_.mix.iSubSystem, i, j) && PaarImSpeicher(m.iParSet, i, j))
        for (int v = 1; v <= kBoxen; ++v) {
            // A typed text the box would refuse is no fitted value either.
            double getippt = 0;
            if (getippt_[static_cast<size_t>(v)] &&
                (!ZahlBoxFehler(Erklaerung(v), par[static_cast<size_t>(v)], getippt).empty() ||
                 static_cast<float>(getippt) !=
                     static_cast<float>(ParBinaerWert(m.ParBinaer, m.iParSet, v, i, j))))
                return {};
        }
    if (SatzGueltig() && m.aParSetInfo.UBound2() >= 6 && m.aParSetInfo(m.iParSet, 6) > 0)
        return StrSingle(m.aParSetInfo(m.iParSet, 6));
    return {};
}

void GEInputController::Form_Activate() {
    Anzeigen();
    view_->FocusBox(1);
}

void GEInputController::Anzeigen() {
    ZeigeModellParameter(s_.mix.iSubSystem);
    LadeSubSystem();
    s_.model.iCEOS = CEOSAusParSetInfo(s_);
    if (s_.model.bPhiPhiKonzept == kFalse) SetzeFitCaption();
    // The quality of what is shown now, the showing's own writes done.
    ZeigeGuete();
}

}  // namespace mixtherm
