// One fit: the free rows the model reads are varied within their limits by a bounded Levenberg-Marquardt
// least-squares method (Ceres Solver) until the objective of FitZiel.h stops falling; every other row
// keeps its start value. The result is what the result file carries. When the points that have a bubble
// point at the start values are fewer than those at values nearer 0 (no interaction), the fit starts there
// and says so; when no point has one, or the distinct points cannot determine the free rows, there is no
// result.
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
    // What the user must be told besides the numbers: why there is no result, points left out, a start
    // moved (empty when nothing).
    std::string meldung;
    bool begruendet = false;  // `meldung` says why there is no result
    // What the method did that the numbers show themselves (rows held, a limit of iterations reached).
    std::string protokoll;
};

Ergebnis Anpassen(Aufgabe& a, const Grenzen& g = {});

// What a run says when no row is left to vary: its figure is the objective at the given values.
extern const char* const kKeineFreieZeile;

// The text of FROM_FIT.DAT or FROM_FITZ.DAT: the values four to a line separated by ", ", then the
// iteration count and the objective, each on its own line; CR LF line ends, "." decimal separators.
std::string ErgebnisText(const Ergebnis& e);

}  // namespace mixtherm::fit
