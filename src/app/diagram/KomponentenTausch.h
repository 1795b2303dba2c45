// The swap button "1<=>2": the two components exchange their roles, and what is drawn is mirrored
// (compositions x -> 1 - x) so it stays true to the new order.
#pragma once
#include "app/diagram/KurvenSlots.h"

namespace mixtherm {

// Exchanges iDiagKomp1 and iDiagKomp2 and mirrors curves, composition markers and point sets; false
// for the types 7, 87 and 183, whose abscissa is no composition (nothing changes). In McCabe-Thiele
// mode the markers, and with them the lines of the construction, are deleted instead of mirrored.
bool cmdTausch12_Click(Graph2DKontext& k);

}  // namespace mixtherm
