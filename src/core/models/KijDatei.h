// The k(ij) literature files of the program folder (KIJ_RKS.DAT for Soave-Redlich-Kwong, KIJ_PR.DAT for
// Peng-Robinson) and their search for a binary pair.
//
// A file is a sequence of two-line records in the free format of comma-separated items (an item may be
// enclosed in double quotes, leading blanks are skipped):
//   line 1: CAS number of substance A, CAS number of substance B, anything else (not read)
//   line 2: k(ij) of the pair A-B (dimensionless, constant), anything else (not read)
// A record serves the pair in either order; the first matching record of the file wins.
#pragma once
#include <string>
#include <vector>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

struct KijSatz {
    std::string casA, casB;
    float kij = 0;
    std::string bezeichnung;  // rest of line 1 (the substance names), for the reader of the file
    std::string bemerkung;    // rest of line 2 (range of validity, source page)
};

// The file of equation-of-state code iCEOS: 4 "KIJ_RKS.DAT", 5 "KIJ_PR.DAT", otherwise empty.
std::string KijDateiName(int iCEOS);

// Writes the records (Windows-1252, CR LF) through a temporary file; false when it could not be written.
bool SchreibeKijDatei(const std::string& path, const std::vector<KijSatz>& saetze);

// Reads every record; false with the error description in `fehler` (the records before the fault stay
// in `saetze`).
bool LeseKijDatei(const std::string& path, std::vector<KijSatz>& saetze, std::string& fehler);
// The same; a fault names the file and its line.
Lesung KijEinlesen(const std::string& path, std::vector<KijSatz>& saetze);

enum class KijSuchStatus { Gefunden, NichtGefunden, Lesefehler };
struct KijSuchErgebnis {
    KijSuchStatus status = KijSuchStatus::NichtGefunden;
    float kij = 0;
    std::string fehler;  // the error description of a read error
};

// Searches the file of iCEOS in the program folder for the pair of components i and j by the CAS
// numbers of their substance records (blanks around them do not count), the whole file read first: a
// fault anywhere in it is a read error. Changes nothing.
KijSuchErgebnis SucheKij(const ProgramState& s, int i, int j);

// The search button of the GE-parameter editor, for the current sub-system iSubSystem: sets iBinKomp1,
// iBinKomp2 to its pair; a match in a file read whole enters k(ij) as value 1 and 0 as values 2 and 3 of the
// active set (a constant k(ij)). Shows the found, not-found or read-error message.
KijSuchErgebnis SucheKijGEParameter(ProgramState& s);

// The search button of the k(ij) window for the pair i < j it shows: sets iBinKomp1, iBinKomp2; a match
// enters k(ij) as value 13 (the constant term a of the virial k(ij)) of the active set; b, c, d stay.
// Shows the window's messages.
KijSuchErgebnis SucheKijVirial(ProgramState& s, int i, int j);

// The box text of a found k(ij): the digits a single-precision number carries, "." as decimal point.
std::string KijBoxText(float kij);
// The k(ij) as the store takes it: the value its box text shows.
double KijBoxWert(float kij);

// The tip on where k(ij) values come from.
void ZeigeKijTipp(ProgramState& s);

}  // namespace mixtherm
