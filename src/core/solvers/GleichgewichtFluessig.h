// The liquid in equilibrium with a given vapour of the diagram's binary (one McCabe-Thiele stage).
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

struct FluessigErgebnis {
    float x = 0;                     // liquid mole fraction of component j
    float yUngueltig = 0;            // set to 0 for an invalid vapour
    Flag bUeberTcMax = kFalse;       // the bubble point lies at or above dTcMax
    Flag bBerechnet = kFalse;        // set on every call
};

// The liquid-liquid gap of the binary as x2' and x2''; when active, a liquid that falls into it is put
// on its far edge.
struct GapEdges {
    bool active = false;
    double x1 = 0, x2 = 0;
};

// Liquid whose bubble-point vapour at p has the mole fraction y of component j (i the other one).
// err = -1 when the iteration does not settle or a bubble point fails.
void CalcEquilibriumLiquid(ProgramState& s, double y, double p, int i, int j, const GapEdges& gap,
                           FluessigErgebnis& result, int16_t& err);

}  // namespace mixtherm
