// Project files and the last-session file.
#pragma once
#include <string>

#include "shell/ProgramState.h"

namespace mixtherm {

inline constexpr const char* kLetzteSitzungDatei = "REZUDAZIZEZERA2.NU7";

// Writes the project file sDatei. Writes nothing without a database path or with nKomp outside 2..10.
// Stand-in until the project-file format exists: it checks the preconditions and writes nothing.
void SaveProject(ProgramState& s, const std::string& sDatei);

// Loads a project file; ok = -1 on success. Stand-in: reports that projects cannot be loaded yet.
void LoadProject(ProgramState& s, const std::string& sDatei, Flag& ok);

}  // namespace mixtherm
