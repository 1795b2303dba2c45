// Private substance databases: the components of the present mixture with their working data.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Writes the present mixture to `path` as a database of type iBankTyp (7: *.Z07, 6: *.Z06); the editor
// window asks for the name. Record 1 holds today's date and nKomp, then come the components in mixture
// order with SystNr 1..nKomp. Each record starts from the component's record in the open database (in
// that database's own layout, so a *.Z06 source also feeds a *.Z07 file; fields the source lacks stay
// blank) and takes over the working data; what the working data do not hold is carried over. A source
// record that cannot be read contributes nothing, never another component's fields. The file is written
// beside the target and renamed into place; false when it could not be written.
bool SchreibPrivateBank(ProgramState& s, int16_t iBankTyp, const std::string& path);

}  // namespace mixtherm
