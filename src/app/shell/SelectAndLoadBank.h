// The main window's open-database command, after its file dialog.
#pragma once
#include <cstdint>
#include <string>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

// Opens `chosenPath`, the name the file dialog returned (empty when the user cancelled), as the database
// of type iBankTyp. On success: bBankGeladen = -1, the path is stored in sBankZ06 or sBankZ07 with the
// folder it was chosen in (a bare name gets the program folder), and sBankVerz becomes that folder with
// its trailing separator, so the next dialog opens there. A file that cannot be read changes nothing: its
// fault names the record it lies in and, when a database was open, says that it stays in use.
Lesung BankWahlEinlesen(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath);

// The same, a fault shown; BErr = -1 when no database was opened (also for a cancelled dialog, which says
// nothing).
void SelectAndLoadBank(ProgramState& s, int16_t iBankTyp, const std::string& chosenPath, Flag& BErr);

}  // namespace mixtherm
