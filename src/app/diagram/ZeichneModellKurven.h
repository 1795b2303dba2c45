// The draw command of the diagram window: computes the model curves of the current diagram request and
// puts each into the next free curve slot with its auxiliary values, legend, curve label and status
// texts, then adds the type's automatic extras.
#pragma once
#include <cstdint>
#include <string>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// Legend, curve label and status extra of curve i (1 or 2) of a diagram type; empty label or extra:
// the curve keeps its label, status panel 1 takes the short form.
struct KurvenTexte {
    std::string legende, label, extra;
};
KurvenTexte KurvenTexteFuer(const ProgramState& s, int16_t typ, int i, int n);

// Number forms of legends: plain (user's decimal separator, 0 before the point) and blank-signed
// ("." always, a blank for the sign of values >= 0, no 0 before the point).
std::string PlainZahl(const ProgramState& s, float v);
std::string BlankZahl(float v);

// The model text of the current model (element of aModellLegende by iGEModell).
std::string ModellText(const ProgramState& s);
// The equation of state's display name ("CEOS = ...").
std::string EosName(int16_t iCEOS);

// The whole command "Draw curve".
void cmdDraw_Click(Graph2DKontext& k);

// The diagonal y = x (series 26) and the markers Y = 1 and Y = 0 (series 27, 28) in the preselected
// colour, each over the x range 0 to 1.
void ZeichneDiagonale(Graph2DKontext& k);
void ZeichneMarkerY(Graph2DKontext& k, double y);

// The hidden button cmdTangente: draws the tangent of dTangenteY0, dTangenteSteigung at dTangenteX
// into series 35, or removes it when the slope is -9999 (no finite tangent).
void cmdTangente_Click(Graph2DKontext& k);

}  // namespace mixtherm
