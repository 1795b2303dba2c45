// The exchange files of the batch-distillation simulator in the program folder: TO_BATCH.DAT, the whole
// problem one value a line, and FROM_BATCH.DAT, the simulated course of the distillation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

inline constexpr const char* kToBatchDatei = "TO_BATCH.DAT";
inline constexpr const char* kFromBatchDatei = "from_Batch.dat";

// The results read back, owned by the batch window: element 0 of the step index stays 0; the
// compositions are indexed (component - 1, step), the temperatures are degC.
struct BatchErgebnisse {
    std::vector<float> aBatchZeit, aBatchTKopf, aBatchTSumpf;
    Array2D<float> aBatchXKopf, aBatchXSumpf;
};

// A number of the exchange files as one whole word: an optional sign, "." as the decimal separator, an
// exponent with E or D; false for anything else and for a value that is not finite.
bool ExchangeNumber(std::string word, double& v);

// The text of TO_BATCH.DAT (lines ended by CR LF) from the shared state and the temperature estimates
// (degC). Stores the amount left in the still pot in fRestMenge and sets fBatchMaxIter 0 to 500.
std::string ToBatchText(ProgramState& s, float fTKopfSchaetz, float fTSumpfSchaetz, float& fRestMenge);

// Writes TO_BATCH.DAT into the program folder; a failure is reported in a box and returns false (the
// file of an earlier run, if any, is left as it was).
bool schreib_to_Batch(ProgramState& s, float fTKopfSchaetz, float fTSumpfSchaetz, float& fRestMenge);

// Reads the simulator's result text: everything up to the line "$T" is skipped, then the numbers follow.
// Sets nBatchSchritte and the results; iErr = -1 when the text ends early, has no "$T" line, holds
// something that is no number or no single-precision number, or a distillate or still-pot composition
// outside 0..1 (what was read so far stays).
// `grund`, when given, says what failed and in which line.
void LiesBatchText(ProgramState& s, const std::string& text, BatchErgebnisse& erg, int16_t& iErr,
                   std::string* grund = nullptr);

// Reads FROM_BATCH.DAT of the program folder; a missing file is iErr = -1. `grund` as above, with the
// file's path.
void lies_from_Batch(ProgramState& s, BatchErgebnisse& erg, int16_t& iErr, std::string* grund = nullptr);

}  // namespace mixtherm
