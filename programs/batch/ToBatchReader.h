// The batch simulator's side of TO_BATCH.DAT: the whole problem, one value a line, read back into a
// state the core's thermodynamics can work on, and the column and operating data beside it.
#pragma once
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::batch {

// The column and the operation of one run.
struct BatchTask {
    int n = 0;                // components
    double pTop = 0;          // kPa, at the top plate
    double dpPlate = 0;       // kPa, added by every plate below the top one and by the still pot
    int plates = 0;           // N(th); 0 is the still pot alone
    double refluxRatio = 0;   // L / D
    int steps = 0;            // result steps
    double duration = 0;      // time scale of the results: the whole run takes this long
    double tTopGuess = 0;     // degC
    double tBottomGuess = 0;  // degC
    double residue = 0;       // kmol left in the still pot at the end
    double epsilon = 0;       // accuracy of the column iteration
    int maxIter = 0;          // iteration limit of every iteration
    std::vector<double> n0;   // kmol, slots 1..n
    double Filling() const;   // sum of n0
};

// Reads the text of TO_BATCH.DAT. The mixture, the model and its parameters go into `s` (set up anew for
// n components, parameter set 1); the column and operating data into `task`. False with a message that
// names the line when the text ends early, a line holds no number where one belongs, a value is out of
// its range, or text follows the still-pot filling.
bool ReadToBatch(const std::string& text, ProgramState& s, BatchTask& task, std::string& error);

// The group string of the database ("01001,02002,00000,...", seven five-character cells) from a group
// line of the file ("2,01001,02002"); false when the line does not hold what its count says.
bool GroupStringFromLine(const std::string& line, std::string& groups);

}  // namespace mixtherm::batch
