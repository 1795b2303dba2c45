// The data-situation diagnosis ("traffic lights"): what the loaded substance data and parameters allow.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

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

// What the models window shows of the active parameter set: the signal box of the concept's page (its
// colour, and in the activity-coefficient concept its tool tip) and the parameter button's tool tip and
// two-line caption.
struct ParameterStatus {
    // true: for txtSignal_phi and cmdEOS_GEPar; false: for txtSignal_Raoult and GEParButton
    bool phiPhi = false;
    int32_t signalFarbe = 0;    // 0x00BBGGRR, red or green
    std::string signalToolTip;  // empty in the fugacity-coefficient concept: the box keeps its tool tip
    std::string buttonToolTip, buttonCaption;
};
inline constexpr int32_t kSignalRot = 0x0000FF, kSignalGruen = 0x00FF00;

// Sets bKeineParameter (value 1 of the pair (1, 2) of the active set is 0, or there is no such set) and
// returns what the models window shows for it.
ParameterStatus ZeigeParameterStatus(ProgramState& s);

}  // namespace mixtherm
