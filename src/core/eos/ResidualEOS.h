// Residual functions of a fluid from the cubic equation of state of the fugacity-coefficient concept
// (model settings iCEOS, iMixRule, iGEMixRuleModell): the derivatives of the p-v-T surface, ln phi of the
// fluid with its temperature derivatives at constant pressure, and the residual entropy, enthalpy and
// Gibbs energy of the pure components and the mixture for the excess-function diagrams.
//
// Every procedure returns 0, or -1 when it has no result: the mixture parameters fail, the volume lies
// on the covolume (v = b), a root search fails, a table does not hold the slot, or a result is not a
// finite number. Nothing reports success with the entries of an earlier call.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// ln phi of the fluid of composition x with the parameters a, b, c, d at (T, p, v), and its first and
// second T-derivative at constant p, into lnphi(i, col, 0..2). pvt and pvt2 are re-dimensioned and hold
// the p-v-T derivatives of this call afterwards, in slot i and column col: pvt entries 1 (dp/dv)_T,
// 2 (dp/dT)_v, 3 (dv/dp)_T, 4 (dv/dT)_p, 5 (dT/dv)_p, 6 (dT/dp)_v; pvt2 entries 0 (d2p/dv2)_T,
// 1 (d2v/dT2)_p, 2 (d2T/dv2)_p, 3 and 4 the T-derivatives of (dp/dT)_v and (dp/dv)_T along the isobar.
// The temperature derivatives of the parameters are those of the mixture of composition x (for a pure
// component its own).
int16_t CalcLnPhiEOS(ProgramState& s, int i, int col, double T, double p, double v,
                     const std::vector<double>& x, double a, double b, double c, double d, EosPhaseTable& pvt,
                     EosPhaseTable& pvt2, EosPhaseTable& lnphi);

// At (T, p) on the smallest volume root, residual functions S (J/(mol K)), H and G (J/mol) of every pure
// component and of the mixture x: r = sum x_i S_mix, s = r - sum x_i S_pure (the excess entropy the
// diagrams plot), g = sum x_i G_mix, h = sum x_i H_mix - sum x_i H_pure (the excess enthalpy).
// On failure r, s, g and h keep their values.
int16_t CalcEOSExcessFunctions(ProgramState& s, double T, double p, const std::vector<double>& x, double& r,
                               double& sExcess, double& g, double& h);

// The excess Gibbs energy (J/mol) of the liquid x at (T, p) from the residual functions: g of
// CalcEOSExcessFunctions for x less the mole-fraction sum of its g for each pure component, on the
// smallest volume root. It equals R T sum x_i ln gamma_i of CalcEOSLnGamma. On failure GE keeps its value.
int16_t CalcEOSExcessGibbs(ProgramState& s, double T, double p, const std::vector<double>& x, double& GE);

// ln gamma_i = ln phi_i(mixture x) - ln phi_i(pure i) at (T, p), both on the smallest volume root: the
// activity coefficients the equation of state implies for the liquid, into lnGamma (slots 1..nKomp).
// On failure lnGamma keeps its values.
int16_t CalcEOSLnGamma(ProgramState& s, double T, double p, const std::vector<double>& x,
                       std::vector<double>& lnGamma);

// Whether a pure component with the parameters a, b, c, d at T has a liquid volume root at (T, p). pSat is
// its saturation pressure at T (CalcSatPressureEOS); 0 above its critical temperature, where its one root
// is the fluid and serves as the liquid. Above pSat the one or smallest root is the liquid; below it the
// liquid is metastable and exists only while the isotherm still has three roots. kSearchFailed: the
// search for the volume roots itself failed, so whether the liquid exists is not known.
enum class LiquidRoot { kFound, kNone, kSearchFailed };
LiquidRoot PureLiquidRoot(double T, double p, double a, double b, double c, double d, double pSat);

}  // namespace mixtherm
