// Loading all components of the mixture and the pure-component data derived from them.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

// Loads slots 1..nKomp from the open database (by iAktBankTyp), runs the data diagnosis, colours the
// traffic light, computes the critical cross data when every component has critical data, and, when
// every component has a vapour-pressure equation, the normal boiling temperatures and each component's
// AUGUST equation. The flags are -1 when every component has critical data / a vapour-pressure equation
// / an enthalpy-of-vaporization equation.
void LadeAlleKomp(ProgramState& s, Flag& bKrit, Flag& bDampfdruck, Flag& bDeltaHv);

// aTb(1..nKomp): the database value, else T(101.325 kPa) by the component's equation aP0Code, else 0.
void CalcNormalBoilingTemps(ProgramState& s);

// The AUGUST line ln(p/kPa) = A + B/(T/K) through (Tb, 101.325 kPa) and (Tc, pc), limits Tb and Tc.
// Without critical data (pc * Tc not above 1E-6) only A is cleared. When no line can be drawn (Tb not
// positive, Tb equal to Tc, a value that is not a number or a limit beyond 16 bits) A and B are cleared,
// which marks the equation as missing, and the limits are kept.
void BerechneAugust(AntoineRec& aug, float Tb, float Tc, float pc);

}  // namespace mixtherm
