// Vapour-phase non-ideality and K-factors of the activity-coefficient concept:
// K(i) = gamma(i) p0(i) / (Phi(i) p), Phi(i) = phiV(i) exp(-(p - p0(i)) v(i)/(R T)) / phiSat(i).
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

constexpr double kR = 8.314462618;  // J/(mol K) = kPa dm3/(mol K)

// Critical data of every pair (i <= j, mirrored); err = -1 at the first component without a critical
// density (the pairs not reached keep their values).
void CalcCrossCriticalData(ProgramState& s, int n, PairArray<double>& TcCross, PairArray<double>& PcCross,
                           PairArray<double>& OmegaCross, int16_t& err);

// Everything temperature-dependent of the pure components at T: aP0, aVL, aBVirial, aPhiSat.
// err: 0; -i when the vapour pressure of component i is 0; 3 when the saturation fugacity coefficients
// failed. `deviation` is handed to the vapour-pressure evaluation.
void CalcPureProperties(ProgramState& s, double T, int16_t& err, int16_t& deviation);

// Second virial coefficients (dm3/mol) of the virial vapour models; err is always 0.
void CalcVirialCoefficients(ProgramState& s, double T, PairArray<double>& B, int16_t& err);
void CalcVirialPitzerCurl(ProgramState& s, double T, const PairArray<double>& OmegaCross,
                          PairArray<double>& B);

// Fugacity coefficients of the saturated pure vapours into aPhiSat; err 0 or -1 (root search).
void CalcPhiSat(ProgramState& s, double T, const PairArray<double>& B, int16_t& err);

// Fugacity coefficients of the components in the vapour y at (T, p); vV the vapour volume of the
// cubic models; err 0 or 1 (root search). The cubic models 3 to 5 need the equations of state.
void CalcPhiVapor(ProgramState& s, double T, double p, const PairArray<double>& B,
                  const std::vector<double>& y, std::vector<double>& phiV, double& vV, int16_t& err);

// Phi(i) from phiV, aPhiSat, aP0 and aVL.
void CalcPhiFactors(ProgramState& s, const std::vector<double>& phiV, double T, double p,
                    std::vector<double>& Phi);

// gamma (aGamma), phiV (aPhiV), Phi (aPhi), K and y = K x at (T, p, x), iterating phiV over y.
// err -1 when x or a state's per-component array holds fewer components than the mixture, when the
// activity coefficients or the vapour's fugacity coefficients fail, when a vapour pressure is 0 in the
// real-vapour iteration, when ten passes did not converge, or on an arithmetic fault.
void CalcKValues(ProgramState& s, double T, double p, const std::vector<double>& x, std::vector<double>& K,
                 std::vector<double>& y, int16_t& err);

}  // namespace mixtherm
