// Binaries for the distillation tests: an ideal mixture of constant relative volatility and the x-y
// diagram state of a McCabe-Thiele design at normal pressure.
#pragma once
#include <cmath>

#include "base/ProgramState.h"
#include "support/ActivityMix.h"

namespace mixtherm::test {

// Antoine constants (log10 p/kPa, t/degC) as the program stores them, 32-bit floats.
inline AntoineRec Antoine(float A, float B, float C) {
    AntoineRec a;
    a.A = A, a.B = B, a.C = C, a.TLo = 200, a.THi = 600;
    return a;
}

// The isobaric x-y diagram of components 1 and 2 at 101.325 kPa in McCabe-Thiele mode; both components
// use their ANTOINE equation and count as far below their critical temperature.
inline void McCabeDiagramm(ProgramState& s) {
    s.mix.aP0Code[1] = s.mix.aP0Code[2] = "ALP";
    s.mix.aTc[1] = s.mix.aTc[2] = 1000;
    s.mix.dTcMax = 1000;
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.dSystemP = 101.325;
    s.diag.iDiagrammTyp = 6;
    s.diag.iIsoModus = 2;
    s.diag.fYMin = 0;
    s.diag.fYMax = 1;
    s.dist.bThieleMcCabe = kTrue;
}

// An ideal mixture whose components share B and C of their vapour-pressure equation, so that its
// relative volatility is 10^(A2 - A1) at every temperature, component 2 the lighter one. Returns that
// volatility as the stored single-precision constants give it.
inline double IdealBinaer(ProgramState& s, double alpha) {
    Mischung(s, 2);
    s.model.iGEModell = 0;
    const float A1 = 7.0f, A2 = static_cast<float>(7.0 + std::log10(alpha));
    s.mix.aP0ParALP[1] = Antoine(A1, 1600, 230);
    s.mix.aP0ParALP[2] = Antoine(A2, 1600, 230);
    McCabeDiagramm(s);
    return std::pow(10.0, static_cast<double>(A2) - static_cast<double>(A1));
}

}  // namespace mixtherm::test
