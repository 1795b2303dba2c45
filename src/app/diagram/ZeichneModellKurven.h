// The draw command of the diagram window: computes the model curves of the current diagram request and
// puts each into the next free curve slot with its auxiliary values, legend, curve label and status
// texts, then adds the type's automatic extras.
#pragma once
#include <cstdint>
#include <string>

#include "app/diagram/KurvenSlots.h"
#include "core/curves/DiagrammKatalogLegende.h"

namespace mixtherm {

// The model text of the current model (element of aModellLegende by iGEModell).
std::string ModellText(const ProgramState& s);
// The equation of state's display name ("CEOS = ...").
std::string EosName(int16_t iCEOS);

// The whole command "Draw curve".
void cmdDraw_Click(Graph2DKontext& k);

// The diagonal y = x (series 26) and the markers Y = 1 and Y = 0 (series 27, 28) in the preselected
// colour, each over the x range 0 to 1. A Y marker outside the diagram's Y range is refused with a
// note (false).
void ZeichneDiagonale(Graph2DKontext& k);
bool ZeichneMarkerY(Graph2DKontext& k, double y);

// The hidden button cmdTangente: draws the tangent of dTangenteY0, dTangenteSteigung at dTangenteX
// into series 35, or removes it when the slope is -9999 (no finite tangent).
void cmdTangente_Click(Graph2DKontext& k);

}  // namespace mixtherm
