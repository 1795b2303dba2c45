// The McCabe-Thiele construction of a binary column in the isobaric x-y diagram: the operating lines,
// the staircase of theoretical plates and the minimum reflux ratio. All compositions are those of the
// diagram's component 2 (iDiagKomp2), in the diagram's unit: mole fractions, or mass fractions when
// iKonzEinheit is 1; every equilibrium step itself is evaluated in mole fractions.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// The most stages a staircase may take: 3 points per stage, at most 3000 points.
inline constexpr int kMcCabeMaxPunkte = 3000;

// Composition of the diagram's component 2 between mass fraction and mole fraction (molar masses of
// iDiagKomp1 and iDiagKomp2).
double MasseZuMol(const ProgramState& s, double xi);
double MolZuMasse(const ProgramState& s, double x);
// Converts when mass fractions are chosen, else returns the value unchanged.
double AnzeigeZuMol(const ProgramState& s, double x);
double MolZuAnzeige(const ProgramState& s, double x);

// The curved rectifying line (enthalpy of vaporization considered) at x for the reflux ratio R and
// C = fHLVParameter: y = [(R/(R+1) - xD/C) x + xD/(R+1)] / [1 - x/((R+1) C) - R xD/((R+1) C)].
// The construction rounds numerator and denominator to single precision before dividing.
double GekruemmteGerade(double x, double xD, double R, double C);
double GekruemmteGeradeSingle(float x, float xD, float R, float C);

// The operating line the staircase uses at x: the stripping line below the feed, else the curved or the
// straight rectifying line.
double Arbeitsgerade(const ProgramState& s, float x);

// The stage construction behind the diagram window's hidden button cmdDest: fills the series 2, 27..35
// of aMcCabeSerien (and aExternPunkte for a curved line) and leaves nBoedenUC, nBoedenLC and
// fXSumpfErreicht. Reads the inputs and operating lines as the design window leaves them.
void ThieleMcCabeKonstruktion(ProgramState& s);

// The minimum reflux ratio at the feed (continuous) or at the bottom composition (batch), rounded to three
// decimals. iErr = -1 when the equilibrium point or the curved-line iteration fails.
void BerechneMinRuecklauf(ProgramState& s, double& RRmin, int16_t& iErr);
// The same for inputs not (yet) in force: the abscissa xs (the feed, or the bottom composition in batch
// operation), the top composition xD, and the curved rectifying line of C = `fHLV` when `mitHLV`.
void BerechneMinRuecklauf(ProgramState& s, double xs, double xD, bool mitHLV, double fHLV, double& RRmin,
                          int16_t& iErr);

}  // namespace mixtherm
