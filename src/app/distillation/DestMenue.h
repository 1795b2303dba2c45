// The entries of the main window's Distillation menu: the McCabe-Thiele design of a binary and the batch
// distillation of the mixture. Both ask for the column pressure in the diagram parameter dialog first.
#pragma once
#include <functional>

#include "app/distillation/DestDiagramm.h"
#include "base/ProgramState.h"

namespace mixtherm {

// Shows the diagram parameter dialog modally; it leaves the pressure in dSystemP and sets
// bTpxInputCancel when it was cancelled or refused.
using TpxInputDialog = std::function<void(ProgramState&)>;

void mnuThiele_Click(ProgramState& s, DestDiagramm& diagramm, const TpxInputDialog& tpxInput);
void mnuBatchDist_Click(ProgramState& s, DestDiagramm& diagramm, const TpxInputDialog& tpxInput);

}  // namespace mixtherm
