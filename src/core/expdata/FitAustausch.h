// The exchange files of the external fitting programs: the input files TO_FIT.DAT (activity-coefficient
// concept) and TO_FITZ.DAT (equations of state), and the reading of their results FROM_FIT.DAT and
// FROM_FITZ.DAT. The programs themselves are not part of mixtherm; these layouts are all they rely on.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

inline constexpr const char* kToFitDatei = "TO_FIT.DAT";
inline constexpr const char* kToFitZDatei = "TO_FITZ.DAT";
inline constexpr const char* kFromFitDatei = "FROM_FIT.DAT";
inline constexpr const char* kFromFitZDatei = "FROM_FITZ.DAT";
inline constexpr const char* kFitProgrammRaoult = "QELMAR.EXE";
inline constexpr const char* kFitProgrammZust = "RUZUZOV.EXE";

// One measured point as the fitting programs read it: T, p, x2(L), x2(V) in the E form, each starting
// at the next print zone of 14 columns.
std::string FitPunktZeile(const ExpPunktRec& p);

// The texts of the two input files (lines joined by CR LF, a final CR LF) from the rows aFitFix,
// aFitStart, aFitMin, aFitMax, the fit type, the models, the active points and the substance data and
// virial k(ij) of the pair (iBinKomp1, iBinKomp2).
std::string ToFitRaoultText(const ProgramState& s);
std::string ToFitZustText(const ProgramState& s);

// Write the input file into the program folder; a failed write is reported titled
// "Message from Sub schreib_to_FitRaoult" / "... schreib_to_FitZust" and returns false (the file of an
// earlier run, if any, is left as it was).
bool schreib_to_FitRaoult(ProgramState& s);
bool schreib_to_FitZust(ProgramState& s);

// The parameter set a run fills: iParSet, except the k(ij) fit of the van der Waals rule, which uses the
// set of the equation of state (9, 10, 11 for iCEOS 3, 4, 5).
int FitParSet(const ProgramState& s);

// Reads the result file of the concept into `arbeit` (first a copy of ParBinaer): 20 (activity
// coefficients) or 24 (equations of state) logical values of the pair (iBinKomp1, iBinKomp2), then the
// iteration count (a whole number) and the objective value. Sets iParSet for the k(ij) fit. Returns 0
// on success and -1 when the file is missing, holds fewer or more numbers or a value that cannot be
// read (every value must fit single precision, as the start-value boxes hold it); `arbeit` then keeps
// the values read so far and `grund`, when given, says what and where ("... in line 3 (FROM_FIT.DAT)").
// Shows no message.
int16_t read_from_Fit(ProgramState& s, BinaryParams& arbeit, int16_t& iIterationen, float& fZielfunktion,
                      std::string* grund = nullptr);

}  // namespace mixtherm
