// Opening a substance database and reading its index.
#pragma once
#include <string>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

// Opens `path` (a name without a folder is looked up in the program folder) as the database of type
// iBankTyp (6: *.Z06, 7: *.Z07) and reads the index of its nBankStoffe substances. The file stays open.
// bFehlt = -1: the file does not exist or its header counts no substance; BErr = -1: it could not be
// opened or read (also when it holds fewer records than its header counts). In every failure the
// database open before stays open with its index. Shows no message.
void LadeBank(ProgramState& s, int16_t iBankTyp, const std::string& path, Flag& bFehlt, Flag& BErr);
// The same, with the fault and the record it lies in ("database not found or empty", "database cannot be
// read in record 3") returned to be shown.
Lesung BankEinlesen(ProgramState& s, int16_t iBankTyp, const std::string& path);

// The 1-based position in the index whose CAS number, trimmed, equals the trimmed `cas`; 0 when none
// or when `cas` is blank.
int16_t FindStoffVonCAS(const DatabaseData& bank, const std::string& cas);
inline int16_t FindStoffVonCAS(const ProgramState& s, const std::string& cas) {
    return FindStoffVonCAS(s.bank, cas);
}

}  // namespace mixtherm
