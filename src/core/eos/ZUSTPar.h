// Pure-component constants of the cubic equations of state and their parameters at a temperature.
//
// Every equation is the general cubic p = R T/(v - b) - a(T)/((v + c)(v + d)) with T in K, p in kPa,
// v in m3/kmol; a in kPa m6/kmol2, b, c, d in m3/kmol. Codes: 3 Redlich-Kwong, 4 Soave-Redlich-Kwong,
// 5 Peng-Robinson, 6 van der Waals; every other code (0..2 are the ideal-gas and virial vapour models)
// has no constants.
#pragma once
#include <cstdint>
#include <limits>

#include "base/ProgramState.h"

namespace mixtherm {

// kPa m3/(kmol K), numerically J/(mol K).
inline constexpr double kRGas = 8.314462618;

// What a function of the equations returns where it has no value.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equation-of-state codes.
inline constexpr int kEosRK = 3, kEosSRK = 4, kEosPR = 5, kEosVdW = 6;
inline bool IsCubicEosCode(double code) {
    return code == kEosRK || code == kEosSRK || code == kEosPR || code == kEosVdW;
}

// Re-creates aEosA..aEosD, aEosM (0..nKomp) and aEOSPar, aEOSParDT, aEOSParDT2 (0..nKomp, 0..4), all 0.
// aVcEOS and aRhocEOS are left alone.
void DimEOSPureArrays(ProgramState& s);

// Re-creates every binary matrix of the equation of state (0..nKomp, 0..nKomp), all 0.
void DimEOSBinaryArrays(ProgramState& s);

// The constants of equation iEOS for components 1..nKomp from aTc, aPc, aOmega: aEosA..aEosD, aEosM,
// iAlphaForm, aVcEOS and (when aVcEOS > 1e-6) aRhocEOS. A code outside 3..6 computes nothing and is no
// error. iErr = 0 on success, 1 when a component's data give no finite constants (pc = 0, for
// instance): that component and the later ones keep what they had.
void CalcEOSConst(ProgramState& s, int iEOS, int16_t& iErr);

// The constants of the equation of state in force for the mixture's data, as the application of the
// models leaves them: the tables made anew for nKomp, then CalcEOSConst with iCEOS in the fugacity-
// coefficient concept, with the vapour-phase model's code in the other. Brought about only where the state
// holds others (a setting or a substance's data changed since): the tables of the equations' work at a
// temperature stay as long as the constants do. iErr as CalcEOSConst gives it.
void EosKonstantenInKraft(ProgramState& s, int16_t& iErr);

// Critical molar volume Tc Zc R/pc of component i.
double CalcEOSCritVolume(const ProgramState& s, int i, double Zc);

// aEOSPar(i, 1..4) = a(T), b, c, d for i = 1..nKomp. T < 1e-6 (or not a number) changes nothing.
void CalcEOSParamsAtT(ProgramState& s, double T);

// aEOSParDT(i, 1..4) and aEOSParDT2(i, 1..4): first and second T-derivatives of a(T), b, c, d, from the
// aEOSPar of the same T.
void CalcEOSParamsDerivT(ProgramState& s, double T);

// True when the per-component tables of the equation of state hold components 1..n.
bool EosPureArraysHold(const ProgramState& s, int n);
// True when the binary matrices hold components 1..n.
bool EosBinaryArraysHold(const ProgramState& s, int n);

}  // namespace mixtherm
