#include "app/calc/CalcOut.h"

#include "app/calc/CalcInput.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

namespace {

std::string ModellName(int code) {
    for (size_t k = 0; k < kGEModellCode.size(); ++k)
        if (kGEModellCode[k] == code) return aGEModellName[k];
    return aGEModellName[0];
}

}  // namespace

void CalcOutController::Laufzeitfehler(const std::string& text) {
    s_.ui.msg->Box(text, "Message from frmVCalcOut/Sub Activate", MsgIcon::Critical, MsgButtons::Ok);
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
    v_.visible["fraAktKoeff"] = false;
    v_.visible["fraEnthalpie"] = false;
    v_.visible["fraGlobal"] = false;
    v_.text["lblMLwarn"] = "";
    const int kind = s_.calc.iCalcTyp;
    v_.visible["StatusBar2"] = kind == 1 || kind == 2;
    if (s_.model.bPhiPhiKonzept != kFalse) {
        v_.text["StatusBar2"] = "Fugacity concept, " + EOSName(s_.model.iCEOS);
    } else {
        s_.calc.sModellLegende = ModellName(s_.model.iGEModell);
        v_.text["StatusBar2"] = "Activity Coeff. Concept, " + s_.calc.sModellLegende;
    }
    v_.text["lblProtText2"] = s_.calc.sProtDatei;
    // The display follows at most ten components; a state with fewer slots than components is not
    // calculated rather than read past its arrays.
    const size_t need = static_cast<size_t>(s_.mix.nKomp) + 1;
    bool ok = false;
    if (s_.mix.nKomp < 1 || s_.mix.nKomp > 10 || s_.res.aN0.size() < need || s_.res.aZFeed.size() < need ||
        s_.mix.aMolMasse.size() < need) {
        Laufzeitfehler("no mixture loaded");
    } else if (const std::string fehler = EingabeFehler(s_); !fehler.empty()) {
        // Conditions changed in the input window since its Calculation: nothing to calculate, and the
        // hidden frames show no result of other conditions.
        v_.text["lblMLwarn"] = fehler;
    } else if (kind == 1) {
        ok = Flash();
    } else if (kind == 2) {
        ok = AktKoeff();
    } else if (kind == 3) {
        ok = Enthalpie();
    }
    // A calculation that stopped leaves no row, so "Record results" cannot take an earlier one.
    if (!ok) s_.calc.aProtZeile.clear();
    v_.enabled["cmdProtokoll"] = ok;
}

void CalcOutController::cmdProtokoll_Click() {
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
