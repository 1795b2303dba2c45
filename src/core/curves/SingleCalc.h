// The quantity of a binary diagram at one abscissa value: the calculation behind the single-point
// calculator of the diagram window, the consistency test (type 250) and the McCabe-Thiele design.
#pragma once
#include <cstdint>
#include <functional>

#include "base/ProgramState.h"

namespace mixtherm {

// The result of one evaluation. Callers pass both flags 0; a type that does not judge a value leaves its
// flag as passed.
struct SinglePointRec {
    float fY1 = 0;                 // the first ordinate
    float fY2 = 0;                 // the second ordinate of two-curve types
    int16_t bErrY1 = 0;            // -1: fY1 is not valid
    int16_t bErrY2 = 0;            // -1: fY2 is not valid
    int16_t iPartialInfinite = 0;  // type 120 at a pure end: -1 at x = 0, -2 at x = 1
};

// What the evaluation needs of the windows for the tangent of the caloric types (15, 16, 17, 110,
// 120): whether the single-point window asks for partial molar quantities (its check box
// chkTangente), and the diagram window's hidden button cmdTangente, pressed after dTangenteY0,
// dTangenteSteigung and dTangenteX were written. The diagram window wires both; without them no
// tangent is computed.
struct TangentLink {
    bool wantTangent = false;
    std::function<void()> press;
};

// Evaluates diagram type iTyp at the abscissa dX for the diagram's components i = iKomp1 and
// j = iKomp2: dX is the mole fraction of j, or for types 7, 41, 132 and 183 a temperature in display
// units (composition dX2), or 1/T for type 87. dT (K) and dP (kPa) are the diagram's condition. The
// gap ends fGapLo, fGapHi, the three-phase vapour fGapYV and the two-phase ordinate fGapY of the x-y
// types come back in the diagram's terms when the current curve has a mixing gap (type 41: the two
// liquids at the temperature dX); fYV is the equilibrium vapour fraction of j (types 1 and 4). Results
// also stay in the shared result arrays as the solvers leave them. Shows the vapour-pressure range
// warning, and refuses type 41 without a mixing gap and type 130 above an enthalpy equation's Tcr with
// an error box.
void CalcSinglePoint(ProgramState& s, int16_t iTyp, double dX, double dT, double dP, double dX2,
                     float& fGapLo, float& fGapHi, float& fGapYV, float& fGapY, int16_t iKomp1,
                     int16_t iKomp2, float& fYV, SinglePointRec& rErg, const TangentLink& tangent = {});

}  // namespace mixtherm
