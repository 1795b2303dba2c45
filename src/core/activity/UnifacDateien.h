// The UNIFAC parameter files of the program folder.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

// Probes the program folder for the UNIFAC parameter files of both families, in their fixed order;
// the last file found of each family becomes its current file, else "(not found)".
void SucheUnifacDateien(ProgramState& s);

}  // namespace mixtherm
