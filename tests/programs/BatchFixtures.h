// Batch-distillation problems for the simulator's tests and benchmark, written by the core's own writer
// of TO_BATCH.DAT from a state as the batch window leaves it.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "core/distillation/BatchDateien.h"
#include "support/ActivityMix.h"
#include "support/RaoultMix.h"

namespace mixtherm::test {

// Two components whose ANTOINE equations differ only in A, so that their relative volatility is
// 10^(A1 - A2) = alpha at every temperature; ideal mixture, ideal gas; component 2 boils near 80 degC.
inline void KonstanteFluechtigkeit(ProgramState& s, double alpha) {
    Mischung(s, 2);
    s.model.iGEModell = 0;
    s.model.iDampfKorrektur = 0;
    const float B = 1500, C = 230;
    const double A2 = std::log10(101.325) + B / (80 + C);
    for (int i = 1; i <= 2; ++i) {
        AntoineRec& a = s.mix.aP0ParALP[static_cast<size_t>(i)];
        a.A = static_cast<float>(i == 1 ? A2 + std::log10(alpha) : A2);
        a.B = B, a.C = C;
        s.mix.aP0Code[static_cast<size_t>(i)] = "ALP";
        s.mix.aTc[static_cast<size_t>(i)] = 600, s.mix.aPc[static_cast<size_t>(i)] = 5000;
    }
}

// Acetone (1), methanol (2) and water (3) with NRTL for the first pair (DECHEMA, see RaoultMix.h) and
// the ideal mixture for the others.
inline void AcetonMethanolWasser(ProgramState& s) {
    Mischung(s, 3);
    SetzeStoff(s, 1, kAcetone);
    SetzeStoff(s, 2, kMethanol);
    SetzeStoff(s, 3, kWater);
    s.model.iGEModell = 2;
    s.model.iDampfKorrektur = 0;
    SetzePaar(s, 1, 1, 2, kNrtlAcetoneMethanol.A12, kNrtlAcetoneMethanol.A21, kNrtlAcetoneMethanol.alpha);
}

// The column and operation as the batch window stores them; returns the text of TO_BATCH.DAT.
inline std::string BatchAufgabe(ProgramState& s, int plates, float rr, int steps, std::vector<float> filling,
                                int16_t restPercent = 10, float dp = 0, float epsilon = 1e-9f) {
    s.diag.dSystemP = 101.325;
    DistillationData& d = s.dist;
    d.nTheorBoeden = static_cast<int16_t>(plates);
    d.fBatchRR = rr;
    d.nZeitSchritte = static_cast<int16_t>(steps);
    d.fDruckverlustBoden = dp;
    d.iRestProzent = restPercent;
    d.fBatchEpsilon = epsilon;
    d.fBatchMaxIter = 500;
    d.fBatchDauer = 0;
    for (size_t i = 0; i < filling.size(); ++i) s.res.aN0[i + 1] = filling[i];
    float rest = 0;
    return ToBatchText(s, 60, 90, rest);
}

}  // namespace mixtherm::test
