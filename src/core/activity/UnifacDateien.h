// The UNIFAC parameter files of the program folder.
#pragma once
#include "base/ProgramState.h"

namespace mixtherm {

// The file name of a UNIFAC variant none of whose parameter files is there.
inline constexpr const char* kUnifacDateiFehlt = "(not found)";

// Probes the program folder for the UNIFAC parameter files of both families, in their fixed order;
// the last file found of each family becomes its current file, else "(not found)".
void SucheUnifacDateien(ProgramState& s);

}  // namespace mixtherm
