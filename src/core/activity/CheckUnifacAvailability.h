// Whether the two UNIFAC variants can be used for the current mixture.
#pragma once
#include "base/ProgramState.h"
#include "base/Status.h"

namespace mixtherm {

// For each variant: the parameter file is present, every component has groups, and a trial calculation
// at an equimolar composition gives a product of activity coefficients other than 0 (modified UNIFAC at
// half the smallest critical temperature, original UNIFAC 10 K below it). The callers pass the shared
// flags of the same names. Nothing happens without components. Missing files come back in the
// status (a warning for the caller to show). The trial's gammas stay in aGamma and bDatenGeaendert is
// left set.
Status CheckUnifacAvailability(ProgramState& s, Flag& bModUnifOK, Flag& bOUnifOK, Flag& bOUnifGruppenOK,
                               Flag& bOUnifGammaOK, Flag& bModUnifGruppenOK, Flag& bModUnifGammaOK);

}  // namespace mixtherm
