// The unit converter: a separate program in the program folder that the main window only starts.
#pragma once
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// The converter's file name: the English one when bEnglisch is set.
std::string UmrechnerDatei(const ProgramState& s);

// Starts the converter from the program folder without waiting for it (through the state's process
// runner); says so when it is missing or does not start.
void mnuUmrex_Click(ProgramState& s);

}  // namespace mixtherm
