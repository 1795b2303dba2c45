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

// Three components with their Antoine equations and critical data, the model `model`, the ideal gas.
inline void DreiStoffe(ProgramState& s, const RaoultStoff& a, const RaoultStoff& b, const RaoultStoff& c,
                       int16_t model) {
    Mischung(s, 3);
    SetzeStoff(s, 1, a);
    SetzeStoff(s, 2, b);
    SetzeStoff(s, 3, c);
    s.model.iGEModell = model;
    s.model.iDampfKorrektur = 0;
}

// Acetone (1), methanol (2) and water (3) with NRTL for the first pair (DECHEMA, see RaoultMix.h) and
// the ideal mixture for the others.
inline void AcetonMethanolWasser(ProgramState& s) {
    DreiStoffe(s, kAcetone, kMethanol, kWater, 2);
    SetzePaar(s, 1, 1, 2, kNrtlAcetoneMethanol.A12, kNrtlAcetoneMethanol.A21, kNrtlAcetoneMethanol.alpha);
}

// Benzene (1), toluene (2) and o-xylene (3), ideal mixture and ideal gas. Antoine constants of
// ln(p/kPa) = A - B/(t/degC + C): Smith, Van Ness, Abbott, Introduction to Chemical Engineering
// Thermodynamics, 7th ed., Table B.2; critical data: Perry's Chemical Engineers' Handbook, 8th ed.,
// Table 2-141.
inline constexpr RaoultStoff kBenzene{13.7819, 2726.81, 217.572, 562.05f, 4895.0f, 0.2103f, 78.112f, 304.6f};
inline constexpr RaoultStoff kToluene{13.9320, 3056.96, 217.625, 591.75f, 4108.0f, 0.2640f, 92.138f, 291.6f};
inline constexpr RaoultStoff kOXylene{14.0415, 3358.79, 212.041, 630.3f, 3732.0f, 0.3120f, 106.165f, 286.9f};

inline void BenzolToluolXylol(ProgramState& s) { DreiStoffe(s, kBenzene, kToluene, kOXylene, 0); }

// Methanol (1) and water (2) in modified UNIFAC (groups CH3OH and H2O), the ideal gas.
inline void MethanolWasserUnifac(ProgramState& s) {
    NrtlBinaer(s, kMethanol, kWater, {0, 0, 0.3});
    s.model.iGEModell = 20;
    s.model.iDampfKorrektur = 0;
    s.mix.aStoff[1].ModUnifGruppen = Gruppen({{1, 15}});
    s.mix.aStoff[2].ModUnifGruppen = Gruppen({{1, 16}});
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
