// The data-situation diagnosis ("traffic lights"): what the loaded substance data and parameters allow.
#pragma once
#include <cstdint>

#include "shell/ProgramState.h"

namespace mixtherm {

// Checks every component's data, asks the UNIFAC availability check, looks for binary parameters, and
// sets iDatenLage, bRechnenErlaubt and the enabled state of the calculation menus. The three flags
// (the shared ones, or a loader's own) are set to -1 and cleared by a component that lacks critical
// data, a vapour-pressure or an enthalpy-of-vaporization equation.
void DatenDiagnose(ProgramState& s, Flag& bKritDatenOK, Flag& bDampfdruckOK, Flag& bDeltaHvOK);

// The same on the shared flags.
inline void DatenDiagnose(ProgramState& s) {
    DatenDiagnose(s, s.lage.bKritDatenOK, s.lage.bDampfdruckOK, s.lage.bDeltaHvOK);
}

// The traffic-light colour (0x00BBGGRR) of a level; level 0 and unknown levels: the button face.
int32_t AmpelFarbe(int16_t iDatenLage);

// Colours the main window's traffic light by iDatenLage.
void ZeigeAmpel(ProgramState& s);

}  // namespace mixtherm
