// The activity-coefficient models with binary interaction parameters: Wilson, NRTL, Redlich-Kister and
// UNIQUAC. Each has a parameter step (the pair matrices at T from the active parameter set) and a gamma
// step (gamma(1..nKomp) at x from those matrices); the NRTL gamma step is CalcNrtlGamma in ModUNIF.
// Matrices are indexed 1..nKomp in both indices; a parameter step re-dimensions a matrix that is too small.
#pragma once
#include <cstdint>
#include <vector>

#include "core/models/BinaerSpeicher.h"
#include "base/ProgramState.h"

namespace mixtherm {

// Value v (1..12, in the order of the parameter editor's boxes) of the pair i < j in parameter set `set`.
double ParBinaerWert(const ProgramState& s, int set, int v, int i, int j);

// Whether the active parameter set and the unit codes can be read for every pair of the current mixture.
bool BinaerParameterLesbar(const ProgramState& s);

void CalcWilsonLambda(ProgramState& s, double T, PairArray<double>& lambda, int16_t& err);
void CalcWilsonGamma(ProgramState& s, double T, const std::vector<double>& x, const PairArray<double>& lambda,
                     std::vector<double>& gamma, int16_t& err);

void CalcNrtlTauG(ProgramState& s, double T, PairArray<double>& tau, PairArray<double>& G,
                  PairArray<double>& alpha);

// CD holds C of the pair i < j in (i, j) and D in (j, i). err is set to -1 for T < 1e-10 and not cleared.
void CalcRedlichKisterPar(ProgramState& s, double T, PairArray<double>& A, PairArray<double>& B,
                          PairArray<double>& CD, int16_t& err);
// err is only set (-1) when a gamma is no finite number; then every gamma is 1.
void CalcRedlichKisterGamma(ProgramState& s, double T, const std::vector<double>& x,
                            const PairArray<double>& A, const PairArray<double>& B,
                            const PairArray<double>& CD, std::vector<double>& gamma, int16_t& err);

void CalcUniquacTau(ProgramState& s, double T, PairArray<double>& tau);
void CalcUniquacGamma(ProgramState& s, double T, const std::vector<double>& x, const PairArray<double>& tau,
                      std::vector<double>& gamma, int16_t& err);

}  // namespace mixtherm
