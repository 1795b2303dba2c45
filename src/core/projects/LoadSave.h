// Project files and the last-session file: saving, loading, the load command with its dialog, and the
// check whether loaded experimental data belong to the current pair.
#pragma once
#include <functional>
#include <string>

#include "base/Ladung.h"
#include "base/ProgramState.h"
#include "core/projects/ProjektDatei.h"

namespace mixtherm {

inline constexpr const char* kLetzteSitzungDatei = "REZUDAZIZEZERA2.NU7";

// The help page of saving a project: its file dialog's and its comment box's.
constexpr int kHilfeProjektSpeichern = 9876;

// Writes the project file sDatei. Nothing is written without a database path or with nKomp outside
// 2..10. A name ending in the last-session name is written without asking, a bare name into the program
// folder; otherwise the comment is asked for first. The file is replaced only when it was written completely.
void SaveProject(ProgramState& s, const std::string& sDatei);

// Reads a project file and opens its database; ok = -1 on success (also when the last-session file does
// not exist yet, which changes nothing). A project that is refused or cannot be read leaves the state as
// it was, the open database included; the reasons are shown in boxes.
void LoadProject(ProgramState& s, const std::string& sDatei, Flag& ok);
// The same, the fault of the file itself (with its line) returned to be shown, not shown.
Lesung ProjektEinlesen(ProgramState& s, const std::string& sDatei);

// The components of a project just read: the diagram pair 1 and 2, and every component's data loaded and
// diagnosed. False when they allow no calculation (neither critical data nor vapour-pressure equations).
bool ProjektKomponentenLaden(ProgramState& s);
// The project's experimental-data file, when it names an *.EX5 one, read in place of the loaded points
// (compared with the pair's substances unless bOhnePruefung); false when it names none.
bool ProjektMessdatenLaden(ProgramState& s, Flag bOhnePruefung);

// The command "Load a project": the file dialog with preview, then the project, its components' data and
// its experimental data, read into a copy and taken over as InKopieLaden (base/Zustandskopie.h) does. ok = -1
// when a project was taken over; a cancel, a file of another type, a project that cannot be read and
// components whose data allow no calculation leave the state as it was.
void LoadProjectDialog(ProgramState& s, Flag& ok, const std::function<bool()>& vorUebernahme = {});

// -1 when no experimental points are loaded or both components of the current pair occur among the
// data's CAS keys, else 0.
void CheckExpDataMatch(const ProgramState& s, Flag& result);

}  // namespace mixtherm
