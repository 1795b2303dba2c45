// The run of a fitting program: read the input file of its concept from the working folder, fit, write
// the result file there. Input faults go to stderr with exit code 1 and leave no result file; a result
// file that cannot be written gives exit code 2. A program that is still running after `notAus`
// seconds ends itself with exit code 3 and no result, so that it never outlives the caller's wait.
#pragma once

#include "FitAufgabe.h"
#include "FitLauf.h"

namespace mixtherm::fit {

inline constexpr unsigned kNotAusSekunden = 40;

int FitProgramm(Konzept k, const Grenzen& g = {}, unsigned notAus = kNotAusSekunden);

}  // namespace mixtherm::fit
