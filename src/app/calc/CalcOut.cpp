#include "app/calc/CalcOut.h"

#include <algorithm>
#include <iterator>

#include "app/calc/CalcInput.h"
#include "base/Zustandsbild.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

namespace {

std::string ModellName(int code) {
    for (size_t k = 0; k < kGEModellCode.size(); ++k)
        if (kGEModellCode[k] == code) return aGEModellName[k];
    return aGEModellName[0];
}

// What a single-point result is computed from beyond what every calculation reads: the options that
// change what the window shows, the switch-off of the critical-temperature stop, and the conditions and
// the feed the input window's "Calculation" took.
std::vector<std::string> Grundlagenfelder() {
    return Rechengrundlage({"opt.dTAnzeigeOffset", "opt.iKonzEinheit", "opt.iFuEinheit", "opt.bTcrStopAus",
                            "calc.iCalcTyp", "calc.dCalcT", "calc.dCalcP", "calc.dCalcEtaV",
                            "calc.iFlashVorgabe", "calc.iEnthalpieVariante", "res.aZFeed", "res.aN0"});
}

Ergebnisart ArtFuer(const ProgramState& s) {
    const int kind = s.calc.iCalcTyp;
    // Computed by every activation of the window, which the input window's "Calculation" brings about.
    return {kind == 1   ? "flash"
            : kind == 2 ? "activity coefficients"
                        : "enthalpy of vaporization",
            "frmVCalcOut",
            "cmdWeiter",
            {"cmdProtokoll"},
            {},
            Grundlagenfelder()};
}

// The status line: the model in force.
std::string ModellZeile(const ProgramState& s) {
    if (s.model.bPhiPhiKonzept != kFalse)
        return "Fugacity concept, " + EOSName(s.model.iCEOS) + GEMixRuleZusatz(s.model);
    return "Activity Coeff. Concept, " + ModellName(s.model.iGEModell);
}

constexpr const char* kOhneModell =
    "No model for the activity coefficients is chosen: the substance data changed.\nChoose the model in the "
    "Models window, then calculate again.";

constexpr const char* kVeraltet =
    "The result no longer holds: what it was calculated from has changed.\nIt is calculated again when you "
    "return to this window.";

}  // namespace

CalcOutController::CalcOutController(ProgramState& s) : s_(s), ergebnis_(s, ArtFuer(s)) {
    ergebnis_.beiVeraltet = [this] { Veraltet(); };
}

void CalcOutController::Fehlschlag(const std::string& satz) {
    LeereSeite();
    v_.text["lblMLwarn"] = satz;
    satz_ = satz;
}

bool CalcOutController::OhneModell() {
    // Changed substance data ask for the model again: nothing is calculated without one.
    if (s_.model.bPhiPhiKonzept != kFalse || s_.model.iGEModell >= 0) return false;
    Fehlschlag(kOhneModell);
    return true;
}

void CalcOutController::LeereSeite() {
    const auto leer = [this](const std::string& c) { v_.text[c].clear(); };
    switch (s_.calc.iCalcTyp) {
        case 1:
            for (int i = 1; i <= 10; ++i)
                for (const char* a : {"txtNres_V", "txtNres_Glob", "txtNres_L"})
                    leer(FormAnzeige::Name(a, i));
            for (const char* c : {"txtSumV", "txtSumGlob", "txtSumL", "txtMV", "txtMGlob", "txtML",
                                  "txtp_res", "txtT_res", "txtEtaV_res", "txtRhoL", "txtRhoV"})
                leer(c);
            v_.items["cmbDensity"].clear();
            v_.text["cmbDensity"].clear();
            v_.items["cmbP0"].clear();
            // The boxes look as before any result: no colour of an earlier value or failure.
            for (const char* c : {"txtp_res", "txtT_res", "txtRhoL", "txtRhoV"}) {
                v_.backColor[c] = kFarbeFenster;
                v_.foreColor.erase(c);
            }
            break;
        case 2:
            for (int i = 1; i <= 10; ++i)
                for (const char* a : {"txt_x", "txt_f"}) leer(FormAnzeige::Name(a, i));
            for (const char* c : {"txt_GE", "txt_GM", "txtAlpha12", "txtx2rel"}) leer(c);
            v_.text["fraAktKoeff"] = "Activity coefficients";
            break;
        case 3:
            leer("txtHLVmolar");
            leer("txtHLVextensiv");
            v_.items["cmbHLV"].clear();
            v_.text["cmbHLV"] = "pure-substance enthalpies of vaporization";
            break;
        default:
            break;
    }
}

void CalcOutController::Veraltet() {
    Fehlschlag(kVeraltet);
    // The status line names the model of the result shown: none now (the model in force may change again
    // before the window computes, a window that borrows one gives it back as it closes).
    v_.text["StatusBar2"].clear();
    if (s_.calc.iCalcTyp == 1) EinheitWaehlen(NaechsteEinheit());
    s_.calc.aProtZeile.clear();
    v_.enabled["cmdProtokoll"] = false;
    if (beiAnzeige) beiAnzeige();
}

void CalcOutController::Form_Load() {
    const bool phiPhi = s_.model.bPhiPhiKonzept != kFalse;
    v_.visible["fraRho"] = phiPhi;
    if (phiPhi) optp0_Click(0);
    v_.checked["optReinstoffDichte_0"] = true;
    v_.checked["optReinstoffDichte_1"] = false;
    iDichteWahl_ = 0;
    v_.visible["fraAlpha12"] = s_.calc.iCalcTyp == 2;
    v_.enabled["cmdOpenNew"] = s_.calc.bProtOffen != kFalse;
}

void CalcOutController::Form_Activate() {
    bSelbstEntladen_ = false;
    satz_.clear();
    meldung_.clear();
    const int kind = s_.calc.iCalcTyp;
    // The page of the kind keeps its place whatever the calculation gives: a failure empties its values
    // and says what could not be calculated.
    v_.visible["fraGlobal"] = kind == 1;
    v_.visible["fraAktKoeff"] = kind == 2;
    v_.visible["fraEnthalpie"] = kind == 3;
    v_.text["lblMLwarn"] = "";
    v_.visible["StatusBar2"] = kind == 1 || kind == 2;
    if (s_.model.bPhiPhiKonzept == kFalse) s_.calc.sModellLegende = ModellName(s_.model.iGEModell);
    v_.text["StatusBar2"] = ModellZeile(s_);
    v_.text["lblProtText2"] = s_.calc.sProtDatei;
    // Computed again from what it was computed from before, it is the same result: recorded once.
    const bool schonProtokolliert = ergebnis_.Protokolliert() && ergebnis_.Gilt();
    // The display follows at most ten components; a state with fewer slots than components is not
    // calculated rather than read past its arrays.
    const size_t need = static_cast<size_t>(s_.mix.nKomp) + 1;
    bool ok = false;
    if (s_.mix.nKomp < 1 || s_.mix.nKomp > 10 || s_.res.aN0.size() < need || s_.res.aZFeed.size() < need ||
        s_.mix.aMolMasse.size() < need) {
        Fehlschlag("There is no mixture to calculate: choose its components first.");
    } else if (const std::string fehler = EingabeFehler(s_); !fehler.empty()) {
        // Conditions changed in the input window since its Calculation: nothing to calculate, and the
        // page shows no result of other conditions.
        Fehlschlag(fehler);
    } else if (const std::string feed = FeedFehler(s_); !feed.empty()) {
        Fehlschlag(feed);
    } else if (const std::string getippt = GetippteMengen(ergebnis_); !getippt.empty()) {
        // Stays cleared for that reason until "Calculation" takes the amounts.
        Fehlschlag(getippt);
        s_.calc.aProtZeile.clear();
        v_.enabled["cmdProtokoll"] = false;
        return;
    } else if (kind == 1) {
        ok = Flash();
    } else if (kind == 2) {
        ok = AktKoeff();
    } else if (kind == 3) {
        ok = Enthalpie();
    }
    if (ok) {
        ergebnis_.Berechnet();
        if (schonProtokolliert) ergebnis_.Protokollieren();
    } else {
        // A calculation that stopped leaves no row, so "Record results" cannot take an earlier one. The
        // result keeps the sentence why, so that the next activation under it does not say it again.
        std::string vorher;
        const bool gesagt = !ergebnis_.Vorhanden() && !ergebnis_.Gilt(&vorher) && vorher == satz_;
        ergebnis_.Verwerfen(satz_);
        s_.calc.aProtZeile.clear();
        if (!gesagt && !bSelbstEntladen_) meldung_ = satz_;
    }
    v_.enabled["cmdProtokoll"] = ok && !ergebnis_.Protokolliert();
}

void CalcOutController::cmdProtokoll_Click() {
    // One row per computation, and only of a result that still holds.
    std::string warum;
    if (!ergebnis_.Protokollieren(&warum)) {
        v_.enabled["cmdProtokoll"] = false;
        s_.ui.msg->Box(warum, "Record results", MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    v_.enabled["cmdProtokoll"] = false;
    if (!ProtokollZeileAufnehmen(s_)) return;
    v_.enabled["cmdOpenNew"] = true;
    // The row goes to disk at once: a crash or a power cut must not take the recorded rows with it.
    if (!ProtokollSichern(s_))
        s_.ui.msg->SubError("SchreibRechenProtokoll", "The result log could not be written:\r\n" +
                                                          ResolveAppFile(s_, s_.calc.sProtDatei) +
                                                          "\r\n\r\nThe recorded rows are kept.");
}

bool CalcOutController::cmdOpenNew_Click(std::string& clipboardText) {
    const bool written = ProtokollAbschliessen(s_, clipboardText);
    if (written) v_.enabled["cmdOpenNew"] = false;
    v_.text["lblProtText2"] = s_.calc.sProtDatei;
    return written;
}

bool CalcOutController::Form_Unload(std::string& clipboardText) {
    clipboardText.clear();
    const auto it = v_.enabled.find("cmdOpenNew");
    if (it == v_.enabled.end() || !it->second) return false;
    return cmdOpenNew_Click(clipboardText);
}

void CalcOutController::ZeigeEntladeMeldung(ProgramState& s_) {
    std::string text = "With this T-p combination you are\r\nmaybe outside V-L phase equlibrium";
    if (s_.opt.bTcrStopAus != kFalse)
        text +=
            "\r\n\r\nIf you are working in the supercri. region of a substance i:\r\nMaybe the vapor-press "
            "equation ist not suited for T > T(cr).";
    if (s_.mix.nKomp == 2)
        text += "\r\nAdvice: You should get an overview of this situation using the p-x or T-x diagram.";
    s_.ui.msg->Box(text, "no solution possible", MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace mixtherm
