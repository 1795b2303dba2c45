// The model settings every calculation reads (concept, activity-coefficient model, vapour-phase model,
// equation of state, mixing rule, parameter set), their display names, and the application step of the
// models window ("Models O.K."), which checks the data, computes the equation-of-state constants, runs
// the data diagnosis and sets the traffic light and the calculation menus.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Activity-coefficient models (iGEModell).
inline constexpr int kGEKeinModell = -1, kGEIdeal = 0, kGEWilson = 1, kGENRTL = 2, kGERedlichKister = 4,
                     kGEUNIQUAC = 9, kGEModUNIFAC = 20, kGEOrigUNIFAC = 21;

// The activity-coefficient model list in its order, and the model code of each entry.
inline constexpr std::array<const char*, 7> aGEModellName = {
    "ideal mixture", "Modified UNIFAC (DO)", "Original UNIFAC", "Wilson", "NRTL",
    "UNIQUAC",       "Redlich/Kister"};
inline constexpr std::array<int16_t, 7> kGEModellCode = {0, 20, 21, 1, 2, 9, 4};

// Vapour-phase models by iDampfKorrektur; the models window lists entries 0 to 3.
inline constexpr std::array<const char*, 6> aDampfKorrName = {
    "ideal-gas equation", "virial equation without kij input", "virial equation with kij input",
    "CEOS Redlich/Kwong", "CEOS Soave/Redlich/Kwong",          "CEOS Peng/Robinson"};

inline constexpr std::array<const char*, 4> aEOSName = {
    "CEOS = v.d.Waals", "CEOS = Redlich / Kwong", "CEOS = Soave/Redlich/Kwong", "CEOS = Peng / Robinson"};

// Mixing rules: entry 0 code 1, entry 1 code 2, entry 2 codes 5 and 6.
inline constexpr std::array<const char*, 3> aMixRuleName = {"v.d.Waals (arithm. Mittel) 'nicht in benutzung",
                                                            "v.d.Waals mixing rule", "GE mixing rule"};

// Models inside a GE mixing rule: entries for the codes 1, 2, 9.
inline constexpr std::array<const char*, 3> aGEMixRuleName = {"GE model: Wilson(+Porter)", "GE model: NRTL",
                                                              "GE model: UNIQUAC"};

// The display name of equation-of-state code c: entry c - 2 for 3..5, entry 0 (van der Waals) otherwise.
std::string EOSName(int iCEOS);
// The display name of mixing-rule code c; empty for a code without one.
std::string MixRuleName(int iMixRule);
// The display name of the model inside a GE mixing rule; empty for a code without one.
std::string GEMixRuleName(int iGEMixRuleModell);
// What names the model inside a GE mixing rule after the equation of state in the texts of a result (a
// diagram's legend and status line, the flash result's status bar): ", GE model: NRTL" under a GE mixing
// rule with a model inside, empty otherwise.
std::string GEMixRuleZusatz(const ModelData& m);

// The parameter set the models window keeps for the current settings; 0 when the settings leave iParSet
// as it is (the ideal mixture and the UNIFAC models have no binary parameters).
int ParSetFuerEinstellungen(const ModelData& m);

// iCEOS as stored with the active parameter set (column 4 of aParSetInfo, rounded half to even); the
// current iCEOS when the column cannot be read or does not fit.
int16_t CEOSAusParSetInfo(const ProgramState& s);

// UNIQUAC is the model in use: iGEModell 9 in the activity-coefficient concept, a GE mixing rule with
// UNIQUAC inside in the fugacity-coefficient concept.
bool UniquacImEinsatz(const ModelData& m);
// The product of UNIQUAC r and q over the components, in single precision, reaches 1E-6.
bool UniquacRQVollstaendig(const ProgramState& s);

// How the application step ended.
enum class ModellAnwendung {
    Angewendet,     // settings applied
    OhneKritDaten,  // fugacity-coefficient concept without critical data: nothing applied or changed
    OhneUniquacRQ,  // UNIQUAC without r, q: the model in use fell back (iGEModell 0 on the activity-
                    // coefficient page, iGEMixRuleModell 1 on the other); the window selects it
};

// The application step of the models window. `phiPhiSeite`: the fugacity-coefficient page is shown.
// Shows the messages of a failed check itself (titled "Execution not possible") and records a refusal
// in bModellAnwendungAbgelehnt. On OhneUniquacRQ the models window selects the model that fell back
// (the ideal mixture with its parameter button disabled, or Wilson inside the GE mixing rule), whose
// handling applies the settings again.
ModellAnwendung ModelleAnwenden(ProgramState& s, bool phiPhiSeite);

// From now on the data the models derive from the settings and the substances' data (the constants of the
// equation of state) follow every change of them at once, whichever window made it: a calculation reads
// them as the settings in force give them, before or without an application of the models. What the
// application adds (its checks and messages, the data diagnosis, the light and the menus) stays its own.
void ModelldatenFolgen(ProgramState& s);

}  // namespace mixtherm
