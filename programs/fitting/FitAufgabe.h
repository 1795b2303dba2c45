// One fitting task as the two fitting programs receive it: the parameter rows with their start values,
// limits and fixed flags, the kind of data, the measured points and a calculation state of the binary
// mixture (components 1 and 2, the model and its parameter set) on which the core's thermodynamics run.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::fit {

// A fault of the input file: what is wrong and where. The programs report it and write no result.
class EingabeFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Konzept {
    Aktivitaet,  // activity coefficients with a vapour-phase model (TO_FIT.DAT)
    Zustand      // a cubic equation of state with its mixing rule (TO_FITZ.DAT)
};

// One parameter row: logical value k + 1 of the pair.
struct Zeile {
    double start = 0, min = 0, max = 0;
    bool fest = false;
};

// One measured point; x2 and y2 are mole fractions of component 2, y2 < 0 when not measured.
struct Punkt {
    double T = 0, p = 0, x2 = 0, y2 = -1;
};

// Fit types of the window.
inline constexpr int kFitArtTpx = 0, kFitArtTpxy = 1, kFitArtTxy = 2;

struct Aufgabe {
    Konzept konzept = Konzept::Aktivitaet;
    std::vector<Zeile> zeilen;  // 12 (activity coefficients) or 24 (equation of state) rows
    // Values 13 to 16 of the activity-coefficient file (the virial k(ij)), passed through unchanged.
    std::vector<double> durchgereicht;
    int fitArt = kFitArtTpx;
    std::vector<Punkt> punkte;
    // The mixture with the model; the parameter set `parSet` of the pair (1, 2) receives the row values.
    std::unique_ptr<ProgramState> s;
    int parSet = 0;
    // Rows the model reads; the others are handed back as given.
    std::vector<bool> genutzt;

    // Number of values of the result file: 20 or 24.
    int ErgebnisWerte() const { return konzept == Konzept::Aktivitaet ? 20 : 24; }
};

}  // namespace mixtherm::fit
