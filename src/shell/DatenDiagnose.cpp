// STAND-IN until the diagnosis is built in full (see DatenDiagnose.h).
#include "shell/DatenDiagnose.h"

#include <algorithm>
#include <cmath>

namespace mixtherm {

namespace {

// Clears the caller's flags but does not set them, so they must be kTrue before the first
// component; one component without data then decides for the whole mixture. The per-component
// marks are rewritten on each call.
void PruefeKomponente(ProgramState& s, int i, Flag& bKrit, Flag& bDampfdruck, Flag& bDeltaHv) {
    MixtureData& m = s.mix;
    m.aFehltKritDaten[i] = kFalse;
    m.aFehltDeltaHv[i] = kFalse;
    if (m.aTc[i] < 1e-6f || m.aPc[i] < 1e-6f) {
        m.aFehltKritDaten[i] = kTrue;
        bKrit = kFalse;
    }
    if (m.aOmega[i] == 0) s.lage.bOmegaOK = kFalse;
    m.aFehltDampfdruck[i] = kFalse;
    const int limits = m.aP0ParALP[i].TLo + m.aP0ParAHP[i].TLo + m.aP0ParFRO[i].TLo + m.aP0ParWAG[i].TLo;
    const float aug = std::fabs(m.aP0ParAUG[i].A * m.aP0ParAUG[i].B);
    // The negated comparison also holds for NaN, so NaN coefficients count as no equation, just
    // like a product near 0.
    if (limits == 0 && !(aug >= 1e-6f)) {
        m.aFehltDampfdruck[i] = kTrue;
        bDampfdruck = kFalse;
    }
    if (m.aDeltaHvPar[i].TLo <= 0) {
        m.aFehltDeltaHv[i] = kTrue;
        bDeltaHv = kFalse;
    }
    m.aFehltRQ[i] = kFalse;
    if (m.aStoff[i].UniquacR == 0 || m.aStoff[i].UniquacQ == 0) {
        m.aFehltRQ[i] = kTrue;
        s.lage.bUniquacRQOK = kFalse;
    }
}

// Example: G and P with critical data but without omega give 3, the same level as only one of G
// and P. With neither, critical data alone still give 0; level 4 is the one that forbids
// calculating.
int16_t Lage(bool G, bool P, bool K, bool omegaOK) {
    if (G && P) return K ? (omegaOK ? 1 : 3) : 2;
    if (G || P) return 3;
    return K ? 0 : 4;
}

}  // namespace

void DatenDiagnose(ProgramState& s, Flag& bKritDatenOK, Flag& bDampfdruckOK, Flag& bDeltaHvOK) {
    bKritDatenOK = kTrue;
    s.lage.bOmegaOK = kTrue;
    bDampfdruckOK = kTrue;
    s.lage.bUniquacRQOK = kTrue;
    // Components count from 1, so the last valid index is size() - 1; an empty aTc gives -1 and
    // the loop does not run.
    const int n = std::min<int>(s.mix.nKomp, static_cast<int>(s.mix.aTc.size()) - 1);
    for (int i = 1; i <= n; ++i) PruefeKomponente(s, i, bKritDatenOK, bDampfdruckOK, bDeltaHvOK);

    float summe = 0;
    if (s.model.ParBinaer.UBoundKomp() >= 2)
        for (int slot = 1; slot <= 4; ++slot) summe += static_cast<float>(s.model.ParBinaer(slot, 1, 1, 2));
    // With fewer than two components in the array there is no pair (1, 2); the sum stays 0 and the
    // flag is set.
    s.model.bKeineGEPar = ToFlag(summe == 0);

    const bool G =
        s.model.bModUnifOK != kFalse || s.model.bOUnifOK != kFalse || s.model.bKeineGEPar == kFalse;
    s.lage.iDatenLage = Lage(G, bDampfdruckOK != kFalse, bKritDatenOK != kFalse, s.lage.bOmegaOK != kFalse);
    s.lage.bRechnenErlaubt = ToFlag(s.lage.iDatenLage != 4);
}

}  // namespace mixtherm
