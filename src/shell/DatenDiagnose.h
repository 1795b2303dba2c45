// The data-situation diagnosis ("traffic light").
//
// STAND-IN until the diagnosis is built in full: it does the per-component checks (critical data,
// acentric factor, vapour-pressure and enthalpy-of-vaporization equations, UNIQUAC r and q), looks for
// binary GE parameters of the pair (1, 2) and derives iDatenLage and bRechnenErlaubt from them and from
// the UNIFAC flags as they stand. It does not run the UNIFAC availability check and switches no menus.
#pragma once
#include "shell/ProgramState.h"

namespace mixtherm {

// bKritDatenOK, bDampfdruckOK: set to -1, then cleared when a component lacks critical data / a
// vapour-pressure equation. bDeltaHvOK: only ever cleared (the caller sets it beforehand).
void DatenDiagnose(ProgramState& s, Flag& bKritDatenOK, Flag& bDampfdruckOK, Flag& bDeltaHvOK);

}  // namespace mixtherm
