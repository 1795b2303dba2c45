// What an external program (a fitting program, the batch simulator) has to tell the user, as its window
// shows it.
#pragma once
#include <string>

namespace mixtherm {

// The program's output (its reasons and notes) as the text of a message box: the program's name in front
// of a line ("QELMAR.EXE: ") left out, CR LF line ends, no trailing line end. When the program failed
// (`exitCode` not 0) without a word, the text says that it ended with that code.
std::string ProgrammMeldung(const std::string& programm, const std::string& ausgabe, int exitCode);

}  // namespace mixtherm
