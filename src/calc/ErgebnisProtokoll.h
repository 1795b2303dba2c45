// The CSV result log of the single-point calculations: its file name and its writing.
#pragma once
#include <string>

#include "shell/ProgramState.h"

namespace mixtherm {

// A log file name (no folder) that does not exist yet in the program folder: YYMMDD + two-digit
// counter + ".CSV", from today's date.
std::string NeuerProtokollDateiname(ProgramState& s);
// The same for a given date (year with four digits).
std::string NeuerProtokollDateiname(ProgramState& s, int year, int month, int day);

// Writes the recorded rows into sProtDatei in the program folder and clears bProtOffen.
// Stand-in until the result window exists: the rows are written as recorded, one per line.
void SchreibRechenProtokoll(ProgramState& s);

}  // namespace mixtherm
