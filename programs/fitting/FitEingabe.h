// Reading the input files of the fitting programs into a task: TO_FIT.DAT (activity coefficients) and
// TO_FITZ.DAT (equation of state), in the layouts the main program's writers give them. Every fault of
// the file (a missing line, a value that is no number, an unknown model, a component without the data
// its model needs) throws EingabeFehler naming the line; nothing is guessed.
#pragma once
#include <string>

#include "FitAufgabe.h"

namespace mixtherm::fit {

Aufgabe LiesToFit(const std::string& text);
Aufgabe LiesToFitZ(const std::string& text);

// The number of a line of these files: optional blanks, sign, digits with one "." (a leading "." is
// allowed), optional exponent; nothing else may follow but blanks. False when the text is no such
// finite number.
bool LiesZahl(const std::string& text, double& v);

}  // namespace mixtherm::fit
