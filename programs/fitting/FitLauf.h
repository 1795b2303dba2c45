// One fit: the free rows the model reads are varied within their limits by a bounded Levenberg-Marquardt
// least-squares method (Ceres Solver) until the objective of FitZiel.h stops falling; every other row
// keeps its start value. The result is what the result file carries.
#pragma once
#include <string>
#include <vector>

#include "FitAufgabe.h"

namespace mixtherm::fit {

// The count the main program takes for "possibly no minimum yet": reported when the method stopped at a
// limit of iterations or time rather than at a minimum, so that the user is asked to run it again.
inline constexpr int kIterationenOhneMinimum = 20000;

struct Grenzen {
    double sekunden = 20;  // the method stops itself after this time (the caller waits at most 50 s)
    int iterationen = 500;
};

struct Ergebnis {
    std::vector<double> werte;  // the 20 or 24 values of the result file
    int iterationen = 0;
    double ziel = 0;  // 0 only when there is no usable result
    bool nutzbar = false;
    std::string meldung;  // what the user should know besides the numbers (empty when nothing)
};

Ergebnis Anpassen(Aufgabe& a, const Grenzen& g = {});

// The text of FROM_FIT.DAT or FROM_FITZ.DAT: the values four to a line separated by ", ", then the
// iteration count and the objective, each on its own line; CR LF line ends, "." decimal separators.
std::string ErgebnisText(const Ergebnis& e);

}  // namespace mixtherm::fit
