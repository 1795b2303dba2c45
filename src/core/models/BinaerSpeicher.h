// The binary parameter store: where each of a pair's 24 logical values lives in ParBinaer, the binary
// sub-systems and their labels, the parameter set belonging to each model, and the choice of the unit
// the energy parameters of a set and sub-system are held in (with the conversion of the shown values).
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Parameter sets.
inline constexpr int kSetWilson = 1, kSetNRTL = 2, kSetRedlichKister = 3, kSetUNIQUAC = 4;
inline constexpr int kSetGEMixWilson = 5, kSetGEMixNRTL = 6, kSetGEMixRedlichKister = 7, kSetGEMixUNIQUAC = 8;
inline constexpr int kSetKijRK = 9, kSetKijSRK = 10, kSetKijPR = 11;

// Unit codes of aParEinheit.
inline constexpr int kEinheitJMol = 0, kEinheitCalMol = 1, kEinheitDimensionslos = 2, kEinheitK = 3;

// The factor that turns an energy parameter held in unit `einheit` (J/mol, cal/mol or K) into E/R in K;
// 1 for any other code.
double KelvinFaktor(int einheit);

// The place of logical value v (1..24) of the pair i < j: ParBinaer(set, number, first, second).
struct ParBinaerStelle {
    int number, first, second;
};
ParBinaerStelle ParBinaerPosition(int v, int i, int j);

// Logical value v of the pair i < j in parameter set `set`.
double ParBinaerWert(const BinaryParams& P, int set, int v, int i, int j);
void SetzeParBinaerWert(BinaryParams& P, int set, int v, int i, int j, double value);

// Sub-system k (1..n(n-1)/2) is the k-th pair i < j in the order (1,2), (1,3), ..., (1,n), (2,3), ...
int BinaerPaarIndex(int n, int i, int j);
// The pair of sub-system k; false (i, j untouched) when k is no sub-system of n components.
bool BinaerPaar(int n, int k, int& i, int& j);
// "i - j", the numbers as decimal integers.
std::string SubSystemLabel(int i, int j);

// The set of an activity-coefficient model code (1 Wilson, 2 NRTL, 4 Redlich-Kister, 9 UNIQUAC), of a
// model inside a GE mixing rule (1, 2, 9) and of the k(ij) of an equation of state (3, 4, 5); 0 when the
// code has no set.
int ParSetFuerGEModell(int iGEModell);
int ParSetFuerGEMixRule(int iGEMixRuleModell);
int ParSetFuerCEOS(int iCEOS);

// The set whose values 13 to 16 hold the k(ij) of the virial vapour-phase correction. Normally the
// active set, which belongs to the activity-coefficient model. The models without binary parameters
// (ideal mixture, UNIFAC) keep the set active before, which may be a set whose values 13 to 16 mean
// something else (the covolume and c corrections of the van der Waals rule): their virial k(ij) live in
// set 7, which no model reads.
int VirialKijSatz(const ModelData& m);

// The GE-parameter editor's choice of the active set when it opens. Sets iParSet (a code without a set
// leaves it) and returns the editor's model code: iGEMixRuleModell in the fugacity-coefficient concept,
// iGEModell otherwise. With the van der Waals rule the set of the equation of state replaces that of
// the GE model.
int16_t WaehleParSetEditor(ProgramState& s);

// Deletes numbers 1..12 of every ordered pair of components 1..nKomp in parameter set `set`, and the
// fitting quality recorded for the set.
void LoescheParameterSatz(ProgramState& s, int set);

// The conversion temperature when the editor opens: the temperature of the one isotherm of the loaded
// experimental data, else the kept value, else the diagram temperature, else 298.15 K.
void SetzeTParEinheit(ProgramState& s);

// The editor's part of a unit choice: its current unit (-1 while it opens), whether it is stepping to
// another sub-system, and its model code.
struct EinheitEditor {
    int16_t iEinheitAktuell = -1;
    bool bSubSystemWechsel = false;
    int16_t iEditorModell = 0;
    bool bAbgelehnt = false;  // the last choice could not convert the values: the unit stayed
};

// The user chose unit `neu` for the active set and the current sub-system iSubSystem. Records the unit
// and converts the values of the pair as the unit rules say; every converted value passes through the
// editor's box (7 significant digits). The dimensionless form holds only the constants: a pair that
// becomes dimensionless keeps its temperature coefficients and records their unit in
// aParEinheitTKoeff, and leaving the dimensionless form converts them from that unit. When the values cannot
// be converted (a run-time fault, a dimensionless value not greater than 0, Wilson volumes missing) the
// reason is reported titled "Message from SUB opt_parEinheit", every value and the unit stay as they were and
// ed.bAbgelehnt is set. Returns true when values of the store were changed.
bool ParEinheitWahl(ProgramState& s, int neu, EinheitEditor& ed);

// A number as the editor's box holds it after a value was written into it as a single-precision number.
// False when the value does not fit a single-precision number.
bool AlsBoxWert(double v, double& out);

}  // namespace mixtherm
