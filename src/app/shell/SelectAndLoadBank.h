// The main window's open-database command, after its file dialog.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Opens `chosenPath`, the name the file dialog returned (empty when the user cancelled), as the database
// of type iBankTyp. On failure it says so (a warning that the loaded database stays in use when one was
// loaded, else an error) and sets BErr = -1. On success: bBankGeladen = -1, the path is stored in sBankZ06
// or sBankZ07 with the folder it was chosen in (a bare name gets the program folder), and sBankVerz
// becomes that folder with its trailing separator, so the next dialog opens there.
void SelectAndLoadBank(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath, Flag& BErr);

}  // namespace mixtherm
