// The project file *.NU7 item by item: what the state holds in it, its text, and reading it back.
// Writing and reading go through ProjektInhalt, so a file can be checked completely before any of it
// reaches the state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ladung.h"
#include "base/ProgramState.h"
#include "base/TextFile.h"

namespace mixtherm {

// The format marker written by this program: the parameter-set information follows it.
inline constexpr int16_t kProjektFormat = 7;

struct ProjektInhalt {
    std::string sDatum, sKommentar;
    std::string sBank;      // item 3: the database path; its last character is the type digit
    std::string sExpDatei;  // item 4: the data file, " " for none
    int16_t nExpPunkte = 0, iExpDatenTyp = 0;
    Flag bPhiPhiKonzept = kFalse;
    int16_t nKomp = 0;
    std::vector<std::string> aCAS, aName;  // 1..n
    std::vector<float> aN0;                // 1..n
    double dSystemT = 0, dSystemP = 0;
    float fSystemX2 = 0;
    double dCalcT = 0, dCalcP = 0, dCalcEtaV = 0;
    int16_t iCalcTyp = 0, iFlashVorgabe = 0, iMengenEinheit = 0;
    Flag bMcCabeBatch = kFalse;
    double dTOffsetEingabe = 0, dTAnzeigeOffset = 0;
    int16_t iKonzEinheit = 0, iFuEinheit = 0, iPunkteProKurve = 0;
    float fBatchRR = 0, fDruckverlustBoden = 0;
    int16_t nTheorBoeden = 0, nDestFraktionen = 0, nZeitSchritte = 0;
    float fBatchEpsilon = 0, fBatchMaxIter = 0;
    int16_t iRestProzent = 0;
    float fBatchDauer = 0;
    int16_t iGEModellCode = 0;     // iGEMixRuleModell in the phi-phi concept, else iGEModell
    Array2D<int16_t> aParEinheit;  // sets 1..8 are stored, 1..11 kept
    // The energy unit of the temperature coefficients of each pair of sets 1..8 held dimensionless, -1
    // none. Stored after the binary parameters, and only when some pair has one: older files end before.
    Array2D<int16_t> aParEinheitTKoeff;
    int16_t iDampfKorrektur = 0;
    std::vector<std::string> aP0Code;  // 1..n, three characters each
    int16_t iOhnePfad = 0;
    int16_t iGEKombiIndex = -1;
    int16_t iCEOS = 0, iMixRule = 0;
    Flag bLnFi = kFalse, b3DKonnoden = kFalse, bTcrStopAus = kFalse;
    int16_t iFormat = kProjektFormat;
    Array2D<float> aParSetInfo;  // 1..11, 1..7
    BinaryParams ParBinaer;
};

// The items of the current state. `letzteSitzung` stores iGEKombiIndex (else -1); with iOhnePfad = 1 the
// database and data-file items hold file names only.
ProjektInhalt ProjektAusZustand(const ProgramState& s, bool letzteSitzung, const std::string& datum);

// The file text, one item a line, CR LF after every line.
std::string ProjektText(const ProjektInhalt& p);

// How far a project file could be read.
enum class ProjektLesen {
    Ok,
    Fehler,         // an item of 1..29 is missing or no number: the fault says which and where
    BankUngueltig,  // the database item names no *.Z06 / *.Z07 file
    KompUngueltig,  // component count 0 (or below)
    KompZuViele,    // more than ten components
};

// Reads the items of a project file's lines. Items 30 and 31 are read tolerantly (an unreadable or
// missing value stays 0). Reading stops at the first refusal.
ProjektLesen LiesProjekt(const std::vector<std::string>& lines, ProjektInhalt& p, Lesefehler& fehler);

// Puts the items into the state: the component arrays are dimensioned for the project's n and every
// stored item replaces its variable (the database, the data file and aKompIndex are the loader's).
void ProjektInZustand(ProgramState& s, const ProjektInhalt& p);

// True when a path item of a file can name a file: no control characters.
bool PfadZulaessig(const std::string& path);

}  // namespace mixtherm
