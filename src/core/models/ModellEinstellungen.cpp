/*
 * Turns the model settings into display names, parameter-set numbers and checks, and applies them
 * to the program state. ModelleAnwenden is the centre: it tests the data, sets the concept flag,
 * renews the equation-of-state constants and then refreshes diagnosis, traffic light and menus.
 * ParSetFuerEinstellungen and UniquacImEinsatz branch first on bPhiPhiKonzept, so that flag must
 * be current before they are asked. ModelldatenFolgen ties the same constants step to later
 * changes of the data.
 */
#include "core/models/ModellEinstellungen.h"

#include <algorithm>
#include <string>

#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/eos/BinaryTerms.h"
#include "core/eos/ZUSTPar.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/DatenDiagnose.h"

namespace mixtherm {

namespace {

const char* const kMeldungOhneKritDaten =
    "Without (T(cr) and/or p(cr)) no calculation possible using the fugacity-coeff. concept.\r\n\r\n"
    "(The data can be completed under \"Data/Database Editor\".)";
const char* const kMeldungOhneRQ =
    "R, Q data are not completely available;\r\nUNIQUAC calculation not possible.\r\n\r\n"
    "Do choose a different model or complete the R, Q parameters.\r\n"
    "(under \"Data/Database editor for xxx\", => single values)";
const char* const kMeldungEOSKonstanten =
    "Error when calculating the EOS parameters\r\n(call from CalcEOSConst)";

// The 2D-diagram items of the main menu and what they need: vapour pressures of every component, the
// activity-coefficient concept, or the fugacity-coefficient concept.
constexpr int kDiagrammeMitDampfdruck[] = {0, 1, 3, 4, 8};
constexpr int kDiagrammeGammaPhi[] = {6, 10, 11, 12, 13, 14, 19, 21, 23, 24, 25, 27};
constexpr int kDiagrammeImmer[] = {16, 17};
constexpr int kDiagrammePhiPhi[] = {29, 30, 31};

std::string Graf(int index) {
    return "graf_" + std::to_string(index);
}

// kDiagrammeGammaPhi and kDiagrammePhiPhi share no index and are switched by opposite values, so
// graf_6 is off exactly when graf_29 is on. The flags are read as they stand at the call; a later
// change of concept or data state needs another call.
void SetzeDiagrammMenue(ProgramState& s) {
    ShellView& sh = *s.ui.shell;
    const bool phiPhi = s.model.bPhiPhiKonzept != kFalse;
    for (int g : kDiagrammeMitDampfdruck) sh.SetEnabled(Graf(g), s.lage.bDampfdruckOK != kFalse);
    for (int g : kDiagrammeGammaPhi) sh.SetEnabled(Graf(g), !phiPhi);
    for (int g : kDiagrammeImmer) sh.SetEnabled(Graf(g), true);
    for (int g : kDiagrammePhiPhi) sh.SetEnabled(Graf(g), phiPhi);
    const bool rechnen = s.lage.bRechnenErlaubt != kFalse;
    sh.SetEnabled("mnuGraph2D", rechnen);
    sh.SetVisible("mnuCalc", rechnen);
    sh.SetVisible("mnuDest", rechnen);
}

}  // namespace

std::string EOSName(int iCEOS) {
    // Code 4 gives entry 2, Soave/Redlich/Kwong; the range test keeps codes such as 2 or 6 away
    // from the subtraction.
    return iCEOS >= 3 && iCEOS <= 5 ? aEOSName[static_cast<size_t>(iCEOS - 2)] : aEOSName[0];
}

std::string MixRuleName(int iMixRule) {
    switch (iMixRule) {
        case 1:
            return aMixRuleName[0];
        case 2:
            return aMixRuleName[1];
        case 5:
        case 6:
            return aMixRuleName[2];
        default:
            return {};
    }
}

std::string GEMixRuleName(int iGEMixRuleModell) {
    switch (iGEMixRuleModell) {
        case 1:
            return aGEMixRuleName[0];
        case 2:
            return aGEMixRuleName[1];
        case 9:
            return aGEMixRuleName[2];
        default:
            return {};
    }
}

std::string GEMixRuleZusatz(const ModelData& m) {
    // iGEMixRuleModell can hold a model while another mixing rule is chosen, so the rule is tested
    // first: rule 2 with model 2 gives no text.
    if (m.iMixRule != 5 && m.iMixRule != 6) return {};
    const std::string ge = GEMixRuleName(m.iGEMixRuleModell);
    return ge.empty() ? std::string() : ", " + ge;
}

int ParSetFuerEinstellungen(const ModelData& m) {
    if (m.bPhiPhiKonzept == kFalse) return ParSetFuerGEModell(m.iGEModell);
    if (m.iMixRule == 2) return ParSetFuerCEOS(m.iCEOS);
    if (m.iMixRule == 5 || m.iMixRule == 6) return ParSetFuerGEMixRule(m.iGEMixRuleModell);
    return 0;
}

int16_t CEOSAusParSetInfo(const ProgramState& s) {
    const ModelData& m = s.model;
    const Array2D<float>& info = m.aParSetInfo;
    if (m.iParSet < info.LBound1() || m.iParSet > info.UBound1() || info.UBound2() < 4) return m.iCEOS;
    int16_t code = m.iCEOS;
    return RoundToInt16(info(m.iParSet, 4), code) ? code : m.iCEOS;
}

bool UniquacImEinsatz(const ModelData& m) {
    if (m.bPhiPhiKonzept == kFalse) return m.iGEModell == kGEUNIQUAC;
    return (m.iMixRule == 5 || m.iMixRule == 6) && m.iGEMixRuleModell == kGEUNIQUAC;
}

bool UniquacRQVollstaendig(const ProgramState& s) {
    float P = 1;
    // Components start at index 1, so an array of size 3 serves at most two; an empty array gives
    // -1 and the loop does not run.
    const int n = std::min<int>(s.mix.nKomp, static_cast<int>(s.mix.aStoff.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const StoffRec& r = s.mix.aStoff[static_cast<size_t>(i)];
        // One value stored as 0 makes the whole product 0: 2.1 * 1.97 * 0.92 * 0 fails, while 1.4
        // as the last factor gives about 5.33 and passes. Without components P stays 1 and passes.
        P = P * r.UniquacR * r.UniquacQ;
    }
    return !(P < 1e-6f);
}

ModellAnwendung ModelleAnwenden(ProgramState& s, bool phiPhiSeite) {
    ModelData& m = s.model;
    s.lage.bModellAnwendungAbgelehnt = kFalse;
    // A refused application changes nothing; the command that asked for it stops.
    if (phiPhiSeite && s.lage.bKritDatenOK == kFalse) {
        s.ui.msg->Error(kMeldungOhneKritDaten);
        s.lage.bModellAnwendungAbgelehnt = kTrue;
        return ModellAnwendung::OhneKritDaten;
    }
    // The concept must be set before the UNIQUAC check, because UniquacImEinsatz reads it to
    // choose between iGEModell and iGEMixRuleModell. It stays set when that check fails, and
    // bModellAnwendungAbgelehnt stays 0 on that way out.
    m.bPhiPhiKonzept = ToFlag(phiPhiSeite);
    if (UniquacImEinsatz(m) && !UniquacRQVollstaendig(s)) {
        s.ui.msg->Error(kMeldungOhneRQ);
        // The model that falls back is the one in use: the activity-coefficient model, or the model
        // inside the GE mixing rule (Wilson, its start value); the user's choice on the other page stays.
        if (phiPhiSeite)
            m.iGEMixRuleModell = kGEMixWilson;
        else
            m.iGEModell = kGEIdeal;
        return ModellAnwendung::OhneUniquacRQ;
    }
    if (!phiPhiSeite) s.diag.bPunktSortierungY = kFalse;

    int16_t err = 0;
    EosKonstantenInKraft(s, err);
    // An error is only reported: the steps below still run and the result is Angewendet.
    if (err > 0) s.ui.msg->Error(kMeldungEOSKonstanten);

    if (s.ui.shell->IsFormLoaded("frmVCalcOut")) s.ui.shell->UnloadForm("frmVCalcOut");
    DatenDiagnose(s);
    ZeigeAmpel(s);
    SetzeDiagrammMenue(s);
    return ModellAnwendung::Angewendet;
}

// The registered function holds a reference to s, so s must outlive the registration. Its error
// code is dropped, so a failed renewal shows no message from here.
void ModelldatenFolgen(ProgramState& s) {
    s.wache().Ableitung([&s] {
        int16_t err = 0;
        EosKonstantenInKraft(s, err);
    });
}

}  // namespace mixtherm
