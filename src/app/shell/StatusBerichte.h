// The two plain-text reports on the state of the work: the substance-data diagnosis, which explains the
// traffic light line by line, and the project status (project, database, mixture, UNIFAC files,
// experimental data, comment). Both texts break their lines with CR LF.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ProgramState.h"
#include "base/TextForms.h"  // iZeilen

namespace mixtherm {

// The numbers of the components 1..nKomp whose flag is set, as "1, 3"; empty when none is.
std::string KomponentenListe(const std::vector<Flag>& flags, int nKomp);

// The data-diagnosis text from the flags as they stand (DatenDiagnose must have run).
std::string DatenDiagnoseText(const ProgramState& s);

// The title of the data-diagnosis box.
inline const char* const kTitleDatenLage = "Data situation (\"Traffic lights\")";

// Runs the data diagnosis and shows its text in an information box; the traffic light keeps its colour.
void mnuDatenStatus_Click(ProgramState& s);

// What the project status needs from the windows.
struct ProjektStatusUmgebung {
    // The main window's 2D-diagram menu is enabled (an unnamed project is then a new one).
    bool bGraph2DAktiv = false;
    // The date and time of last change of a file in the locale's form; empty when unknown.
    std::function<std::string(const std::string& path)> DateiZeit;
};

// The project status text. It runs the UNIFAC availability check and, for a loaded data file, its
// preview and the classification of the loaded points, as the report has always done; the loaded
// set itself (its points and their order, its kind, its "without x(V)" flag) is left as it is.
std::string ProjektStatusText(ProgramState& s, const ProjektStatusUmgebung& env);

}  // namespace mixtherm
