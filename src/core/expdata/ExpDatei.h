// The experimental-data file (*.EX5): one measured data set of a binary system, its two substances,
// two comment lines and the points T, p, x2(L), x2(V), written and read item by item.
#pragma once
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// The trimmed name and CAS number of component k of the mixture; empty when there is no such component.
std::string NameOhneBlanks(const ProgramState& s, int k);
std::string CasOhneBlanks(const ProgramState& s, int k);
// A component label above the data table: " (" & index & ") " & name.
std::string KompLabel(int index, const std::string& name);

// The file text of the loaded data set, lines ending with CR LF: the current pair's substances
// (exchanged when bExpKompGetauscht), the comments, the header, the count and every point. With
// bOhneXV set, every x2(V) becomes -1, in memory too. False (text empty) when the pair's substance
// records do not exist.
bool Ex5Text(ProgramState& s, std::string& text);

// Asks for a file name in the main window's save dialog and writes the loaded data set there.
// ok = 0 when written, -1 when the dialog was cancelled or the file could not be written.
void SaveExpFile(ProgramState& s, Flag& ok);

// Reads an *.EX5 file into the loaded data set, replacing it (bAnhaengen 0) or appending to it.
// bOhnePruefung = -1 skips the substance check against the current pair and the order question.
// ok = -1 when the points were read. A file that cannot be read completely changes nothing of the
// loaded data set: its fault is shown in a box.
void LoadExpFile(ProgramState& s, Flag bOhnePruefung, Flag bAnhaengen, Flag& ok, const std::string& path);

}  // namespace mixtherm
