/*
 * Fills the mixture's component slots from the open database and derives the data that depend on
 * the whole set. Control runs in one fixed order: reset the shared mixture state, load each slot,
 * run the diagnosis, narrow three result flags, then compute only what those flags allow. The
 * boiling temperatures come before the AUGUST lines, which are drawn through them.
 */
#include "core/substances/LadeAlleKomp.h"

#include <algorithm>
#include <cmath>

#include "core/models/DatenDiagnose.h"
#include "base/TextForms.h"
#include "core/substances/LadeKomp.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/PureNumerics.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

int KompAnzahl(const ProgramState& s) {
    // Slot 0 is not a component, so an array of size 4 offers slots 1 to 3 even if nKomp is
    // larger.
    return std::min<int>(s.mix.nKomp, static_cast<int>(s.mix.aTc.size()) - 1);
}

}  // namespace

void BerechneAugust(AntoineRec& aug, float Tb, float Tc, float pc) {
    // The negated comparison also catches NaN, which would slip through a plain "<=" test.
    if (!(ToSingle(static_cast<double>(pc) * Tc) > 1e-6f)) {
        aug.A = 0;
        return;
    }
    // Subtracting the line's equations at its two points gives B. With Tb = 350, Tc = 500 and pc =
    // 4000, B is about -4288 and A about 16.87.
    const double B = static_cast<double>(Tb) * Tc * std::log(pc / kPNormal) / (static_cast<double>(Tb) - Tc);
    const float fB = SingleOrZero(B);
    const double A = std::log(static_cast<double>(pc)) - fB / static_cast<double>(Tc);
    int16_t lo = 0, hi = 0;
    const bool darstellbar = std::isfinite(B) && std::fabs(B) <= FLT_MAX && std::isfinite(A);
    if (!(Tb > 0) || Tb == Tc || !darstellbar || !RoundToInt16(Tb, lo) || !RoundToInt16(Tc, hi)) {
        aug.A = 0;
        aug.B = 0;
        return;
    }
    aug.B = fB;
    aug.A = ToSingle(A);
    aug.TLo = lo;
    aug.THi = hi;
}

void CalcNormalBoilingTemps(ProgramState& s) {
    const int n = std::min<int>(KompAnzahl(s), static_cast<int>(s.mix.aTb.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        int16_t deviation = 0;
        s.mix.aTb[i] = SingleOrZero(GetNormalBoilingTemperature(s, i, s.mix.aP0Code[i], deviation));
    }
}

void LadeAlleKomp(ProgramState& s, Flag& bKrit, Flag& bDampfdruck, Flag& bDeltaHv) {
    MixtureData& m = s.mix;
    bKrit = bDampfdruck = bDeltaHv = kTrue;
    // The loader only raises these maxima and only clears bWilsonVolOK, so both need resetting
    // before the first slot is loaded.
    m.dTcMax = m.dPcMax = 0;
    s.lage.bOmegaOK = kTrue;
    m.bWilsonVolOK = kTrue;
    const int n = KompAnzahl(s);
    for (int i = 1; i <= n; ++i) {
        if (s.bank.iAktBankTyp == 6) LadeKomp(s, static_cast<int16_t>(i), 0);
        if (s.bank.iAktBankTyp == 7) LadeKompZ07(s, static_cast<int16_t>(i), 0);
    }
    DatenDiagnose(s, bKrit, bDampfdruck, bDeltaHv);
    ZeigeAmpel(s);
    for (int i = 1; i <= n; ++i) {
        if (m.aFehltKritDaten[i] != kFalse) bKrit = kFalse;
        if (m.aOmega[i] == 0) s.lage.bOmegaOK = kFalse;
        if (m.aFehltDampfdruck[i] != kFalse) bDampfdruck = kFalse;
        if (m.aFehltDeltaHv[i] != kFalse) bDeltaHv = kFalse;
    }
    if (bKrit != kFalse) {
        Flag err = kFalse;
        CalcCrossCriticalData(s, m.nKomp, m.aTcCross, m.aPcCross, m.aOmegaCross, err);
        m.bKritOK = ToFlag(err == kFalse);
    }
    if (bDampfdruck != kFalse) {
        CalcNormalBoilingTemps(s);
        for (int i = 1; i <= n; ++i) BerechneAugust(m.aP0ParAUG[i], m.aTb[i], m.aTc[i], m.aPc[i]);
    }
    s.ui.shell->SetEnabled("mnuDatenStatus", true);
    s.ui.shell->SetEnabled("mnuEdit", true);
}

}  // namespace mixtherm
