// The liquid-liquid tie line and the binodal curve T-x: both take a curve slot like a model curve.
#pragma once
#include <cstdint>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// The abscissa x2 as the diagram shows it: the mass fraction when the options ask for it.
double AnzeigeAbszisse(const ProgramState& s, double x);

// The straight tie line from (x1, y1) to (x2, y2) in the next free slot; returns the slot, or 0 when
// all 24 are taken (after its message).
int zeichne_Konnode(Graph2DKontext& k, double x1, double y1, double x2, double y2);

// The binodal curve up to the temperature dTBinodalMax (K) as a row of circles in the next free slot;
// the caller sets iDiagrammTyp to the binodal type before and restores it after. Returns the slot, or
// 0 when nothing was drawn.
int zeichne_Binodalkurve(Graph2DKontext& k, double dTBinodalMax);

// The menu "Binodal curve T-x (demixing L-L)".
void mnuAddLLBinodale_Click(Graph2DKontext& k);
// Under the fugacity-coefficient concept no mixing gap is computed: says so and returns true.
bool KeineLueckeImFugazitaetsKonzept(ProgramState& s);

}  // namespace mixtherm
