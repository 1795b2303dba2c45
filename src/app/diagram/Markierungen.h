// Reference lines and special points of the diagram window: the markers of normal pressure, critical
// pressures and temperatures and melting temperatures, the consistency band, the mixing-gap lines, the
// liquid-liquid tie line and the three-phase point, each with its deletion.
#pragma once
#include <string>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// Which marker a menu item inserts or deletes.
enum class Marker { Diagonale, Y1, Y0, NormalP, PKrit, TKrit, TSL, DreiPhasen, Mischungsluecke, Tangente };

// The delete item of a marker.
const char* MarkerLoeschMenue(Marker m);

// The insertion handlers with their range refusals (mnuAddDiagonale, mnuMarky1, mnuMarky0, mnuMarkPnp,
// mnuMarkPcr, mnuMarkTcr, mnuMarkTSL).
void MarkerEinfuegen(Graph2DKontext& k, Marker m);
// The delete handlers: every series of the marker emptied, its labels hidden, its delete item off.
void MarkerLoeschen(Graph2DKontext& k, Marker m);

// The lines Y = 0 for the consistency test, then the band of +-0.01 around it.
void mnuMarky0_Click(Graph2DKontext& k);
void Marky_Konsistenz(Graph2DKontext& k);

// "Marker Mixing gap (+ calculation)".
void mnuMarkML_Click(Graph2DKontext& k);
// "Tie line L-L": computes the gap ends, then draws the tie line between them.
void mnuAddKonnode_Click(Graph2DKontext& k);
// "3-phase point VLL (+ calculation)".
void MarkThreePhasePoint(Graph2DKontext& k);

}  // namespace mixtherm
