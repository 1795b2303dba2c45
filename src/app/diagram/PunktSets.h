// Point sets of the diagram window (chart group 2, sets 1..12) and curves handed over by other
// windows: the hidden buttons that show aExternPunkte, the measured points of the experimental data
// converted for the diagram type, and the deletion of point sets and single measured points.
#pragma once
#include <cstdint>
#include <vector>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// The hidden button cmdExternPoints: aExternPunkte as a new point set. Returns the set, 0 when all
// twelve are taken (after the message). With bKonsistenzTest, chart label 1 becomes the deviation box.
int cmdExternPoints_Click(Graph2DKontext& k);

// The hidden button cmdExternKurve: aExternPunkte as a new curve with its auxiliary values.
void cmdExternKurve_Click(Graph2DKontext& k);

// The text of the consistency test's deviation box (decimal point whatever the locale).
std::string KonsistenzText(float fMittlAbw, float fBias);

// Activity coefficients of a measured point without a model: modified Raoult's law with the vapour
// correction of the chosen vapour model. False when a vapour pressure is missing.
bool ModellfreieGamma(ProgramState& s, double T, double p, double xL, double xV, double& g1, double& g2);

// The menu item "Experimental Point set from Editor for exp. Data (with test)".
void mnuAddPunkte_Click(Graph2DKontext& k);

// Converts the measured points for the diagram type into point set n; found: a point suited.
void zeigeExpPunkte(Graph2DKontext& k, int n, double T, double p, bool& found);

// Deletes point set `index` (1..12), or all of them (0).
void mnuSubDelPoints_Click(Graph2DKontext& k, int index);

// Deletes point `punkt` (from 1) of point set `set` after asking; the set goes when it was the last.
void DeleteSingleMeasuringPoint(Graph2DKontext& k, int set, int punkt);

}  // namespace mixtherm
