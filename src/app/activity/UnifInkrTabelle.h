// The subgroup listings of the current UNIFAC parameter files, which the group-table window shows so
// that the user can look up subgroup numbers while entering group strings.
#pragma once
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// The listing of the current original-UNIFAC file (sOUnifDatei): eight header lines, then one line per
// subgroup line of the file ("number", five blanks, the name of columns 7-17). Every line ends with
// CR LF. A missing file gives the header and the line "0     ".
std::string OUnifacTabelle(const ProgramState& s);

// The same for the current modified-UNIFAC file (sModUnifDatei), names from columns 7-18.
std::string MUnifacTabelle(const ProgramState& s);

}  // namespace mixtherm
