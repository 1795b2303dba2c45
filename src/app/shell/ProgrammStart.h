// The start-up and the exit of the program, as far as they concern the shared state and the files.
// The main window runs these and adds what only a window can do (placing controls, help windows).
#pragma once
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

struct StartInfo {
    std::string appPath;             // the program folder
    std::string localeFormatted075;  // 0.75 in the locale's default number format
    std::string commandLine;         // the program's command-line text
    int screenWidthTwips = 19200;
    int screenHeightTwips = 14400;
};

// Steps 1-12 of the start-up (everything up to showing the placeholder window).
void ProgrammStart(ProgramState& s, const StartInfo& info);

// Step 14: a project named on the command line; returns true when one was named.
bool ProjektAusKommandozeile(ProgramState& s, const std::string& commandLine);

// Steps 1-5 of the exit: the windows still open give back what they changed without their take, then
// the last-session save, pending result log, empty result log removed.
void ProgrammEnde(ProgramState& s);

}  // namespace mixtherm
