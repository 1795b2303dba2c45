/*
 * Grades what can be calculated from the loaded substance data and binary parameters, and shows
 * the grade in the main window. DatenDiagnose marks the gaps of each component, combines them with
 * the UNIFAC check and the GE parameters into iDatenLage, and enables the menus from the result.
 * ZeigeAmpel only colours the stored level, so the diagnosis has to run before it.
 * ZeigeParameterStatus does not use that level and looks at the active parameter set instead.
 */
#include "core/models/DatenDiagnose.h"

#include <cmath>

#include "core/activity/CheckUnifacAvailability.h"

namespace mixtherm {

namespace {

// Red sits in the low byte: Rgb(255, 200, 0) is 255 + 200 * 256 = 51455, or 0x00C8FF.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Binary parameters of the activity-coefficient models are present when parameter 1 of the pair (1, 2)
// is non-zero in the active set, value by value: values of different sets never cancel one another.
// Outside the sets of those models (1 to 4) each of them is looked at.
bool GEParameterVorhanden(const ProgramState& s) {
    if (s.model.ParBinaer.UBoundKomp() < 2) return false;
    const int set = s.model.iParSet;
    const bool geSet = set >= 1 && set <= 4;
    // With set 2 active only set 2 is looked at; with set 9 active the loop runs over sets 1 to 4.
    for (int k = geSet ? set : 1; k <= (geSet ? set : 4); ++k)
        if (s.model.ParBinaer(k, 1, 1, 2) != 0) return true;
    return false;
}

}  // namespace

void DatenDiagnose(ProgramState& s, Flag& bKritDatenOK, Flag& bDampfdruckOK, Flag& bDeltaHvOK) {
    MixtureData& m = s.mix;
    SituationData& l = s.lage;
    // The flags start as true and the loop only clears them, so one deficient component is enough
    // and a later complete one cannot restore them.
    bKritDatenOK = bDampfdruckOK = kTrue;
    l.bOmegaOK = l.bUniquacRQOK = kTrue;
    // Taken from the data on every run, so that a repaired component lifts the restriction again.
    bDeltaHvOK = kTrue;
    for (int i = 1; i <= m.nKomp; ++i) {
        m.aFehltKritDaten[i] = kFalse;
        m.aFehltDeltaHv[i] = kFalse;
        if (m.aTc[i] < 1e-6f || m.aPc[i] < 1e-6f) {
            m.aFehltKritDaten[i] = kTrue;
            bKritDatenOK = kFalse;
        }
        if (m.aOmega[i] == 0) l.bOmegaOK = kFalse;
        m.aFehltDampfdruck[i] = kFalse;
        const int limits = m.aP0ParALP[i].TLo + m.aP0ParAHP[i].TLo + m.aP0ParFRO[i].TLo + m.aP0ParWAG[i].TLo;
        const float ab = std::fabs(m.aP0ParAUG[i].A * m.aP0ParAUG[i].B);
        // The negated comparison makes a NaN product count as missing; written as ab < 1e-6f it
        // would pass as data.
        if (limits == 0 && !(ab >= 1e-6f)) {
            m.aFehltDampfdruck[i] = kTrue;
            bDampfdruckOK = kFalse;
        }
        if (!(m.aDeltaHvPar[i].TLo > 0)) {
            m.aFehltDeltaHv[i] = kTrue;
            bDeltaHvOK = kFalse;
        }
        m.aFehltRQ[i] = kFalse;
        if (m.aStoff[i].UniquacR == 0 || m.aStoff[i].UniquacQ == 0) {
            m.aFehltRQ[i] = kTrue;
            l.bUniquacRQOK = kFalse;
        }
    }
    ModelData& md = s.model;
    // This call has to stay ahead of G below, which reads two of the flags handed over here.
    ShowStatus(*s.ui.msg,
               CheckUnifacAvailability(s, md.bModUnifOK, md.bOUnifOK, md.bOUnifGruppenOK, md.bOUnifGammaOK,
                                       md.bModUnifGruppenOK, md.bModUnifGammaOK));
    md.bKeineGEPar = ToFlag(!GEParameterVorhanden(s));

    const bool G = md.bModUnifOK != kFalse || md.bOUnifOK != kFalse || md.bKeineGEPar == kFalse;
    const bool P = bDampfdruckOK != kFalse;
    const bool K = bKritDatenOK != kFalse;
    // G, P and K together give level 1, or 3 when an aOmega is 0; G and P without K give 2. With
    // just one of G and P the level is 3 whatever K says. With neither, K decides between 0 and 4.
    if (G && P && K) {
        l.iDatenLage = l.bOmegaOK != kFalse ? 1 : 3;
    } else if (G && P) {
        l.iDatenLage = 2;
    } else if (G || P) {
        l.iDatenLage = 3;
    } else {
        l.iDatenLage = K ? 0 : 4;
    }
    // Level 0 still permits calculation; only level 4, with G, P and K all absent, disables the
    // menus at the end.
    l.bRechnenErlaubt = ToFlag(l.iDatenLage != 4);

    ShellView& sh = *s.ui.shell;
    const bool destillation = s.model.bPhiPhiKonzept == kFalse && P;
    sh.SetEnabled("mnuThiele", destillation);
    sh.SetEnabled("mnuBatchDist", destillation);
    sh.SetEnabled("calc_1", P);
    sh.SetEnabled("calc_3", G);
    for (const char* c : {"mnuDest", "mnuCalc", "mnuGraph2D", "mnuOptions"})
        sh.SetEnabled(c, l.bRechnenErlaubt != kFalse);
}

int32_t AmpelFarbe(int16_t iDatenLage) {
    switch (iDatenLage) {
        case 1: return Rgb(50, 255, 50);
        case 2: return Rgb(255, 255, 0);
        case 3: return Rgb(255, 200, 0);
        case 4: return Rgb(255, 0, 0);
        default: return kColorButtonFace;
    }
}

// The order of the || terms matters: the set number and the store size are checked before
// ParBinaer is indexed. GEParameterVorhanden may look into other sets and this does not, so the
// two can differ: with set 9 active but empty and set 1 filled, there are GE parameters there and
// none here.
ParameterStatus ZeigeParameterStatus(ProgramState& s) {
    ModelData& m = s.model;
    const int set = m.iParSet;
    // A set number from a damaged project file has no parameters rather than an index fault.
    const bool keine = set < 1 || set > BinaryParams::kSets || m.ParBinaer.UBoundKomp() < 2 ||
                       m.ParBinaer(set, 1, 1, 2) == 0;
    m.bKeineParameter = ToFlag(keine);
    ParameterStatus st;
    st.phiPhi = m.bPhiPhiKonzept != kFalse;
    st.signalFarbe = keine ? kSignalRot : kSignalGruen;
    if (!st.phiPhi) {
        st.buttonToolTip = keine ? " parameters for this activ. coeff. model: no parameters available yet "
                                 : " parameters for activ. coeff. model (WILSON, NRTL,...): available ";
        st.signalToolTip = st.buttonToolTip;
        st.buttonCaption =
            keine ? "GE parameters\r\ninput | fitting" : "GE parameters\r\nviewing|fitting|conversion";
        return st;
    }
    const bool vdw = m.iMixRule == 2;
    if (keine) {
        st.buttonToolTip = " no parameters for mixing rule available; calculation is performed with k = 0 ";
        // KijDateiName has a data file for just these two codes, so only they offer the search.
        if (vdw && (m.iCEOS == 4 || m.iCEOS == 5))
            st.buttonCaption = "k(ij) parameters\r\nSearch|Input|Fitting";
        else if (vdw)
            st.buttonCaption = "k(ij) parameters\r\nInput | Fitting";
        else
            st.buttonCaption = "GE parameters\r\nInput | Fitting";
    } else {
        st.buttonToolTip = " fugacity-coeff. model: parameters for mixing rule available ";
        st.buttonCaption =
            vdw ? "k(ij) parameters\r\nViewing | Fitting" : "GE parameters\r\nViewing|Fitting|Conversion";
    }
    return st;
}

void ZeigeAmpel(ProgramState& s) { s.ui.shell->SetBackColor("txtAmpel", AmpelFarbe(s.lage.iDatenLage)); }

}  // namespace mixtherm
