// The run of a fitting program: read the input file of its concept from the working folder, fit, write
// the result file there. Input faults go to stderr with exit code 1 and leave no result file; a result
// file that cannot be written gives exit code 2. A program that is still running after `notAus`
// seconds ends itself with exit code 3 and no result, so that it never outlives the caller's wait. A fit
// without a usable result (no point can be computed, the points cannot determine the free rows, the
// method fails) gives its reason on stderr, exit code 4 and no result file. What the user must know of a
// usable result (points left out, a start moved) goes to stderr with exit code 0; notes on how the
// method went (rows held at their start values, a limit reached) go to stdout. The fitting window shows
// both beside the result.
#pragma once

#include "FitAufgabe.h"
#include "FitLauf.h"

namespace mixtherm::fit {

inline constexpr unsigned kNotAusSekunden = 40;
inline constexpr int kExitEingabe = 1, kExitSchreiben = 2, kExitZeit = 3, kExitKeinErgebnis = 4;

int FitProgramm(Konzept k, const Grenzen& g = {}, unsigned notAus = kNotAusSekunden);

}  // namespace mixtherm::fit
