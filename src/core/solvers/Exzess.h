// Excess and mixing functions of the liquid from the activity coefficients of the chosen model.
// Energies in J/mol, heat capacities in J/(mol K).
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// GE = R T sum x ln gamma; 0 with err = -1 when the coefficients fail or one is not positive.
double CalcGE(ProgramState& s, double T, std::vector<double>& x, int16_t& err);

// GM, HE (from the temperature derivative of GE/RT) and T SE at (T, x). err = -1 when GE fails at T or
// at any temperature of the finite difference; HE and T SE are then 0.
void CalcMixingFunctions(ProgramState& s, double T, std::vector<double>& x, double& GM, double& HE,
                         double& TSE, int16_t& err);

// CpE from the temperature derivative of HE; err = -1 and 0 when any HE fails.
double CalcCpE(ProgramState& s, double T, std::vector<double>& x, int16_t& err);

// Binary Gibbs energy of mixing split into its ideal and excess parts (mode 0), or their first (1) or
// second (2) derivative with respect to x2. x2 above 1 is set to 1. err is the flag of the last
// activity-coefficient call; an output whose arithmetic fails keeps its previous value.
void calc_GM_bin(ProgramState& s, double T, int16_t mode, double& x2, double& GMid, double& GE, double& GM,
                 int16_t& err);

}  // namespace mixtherm
