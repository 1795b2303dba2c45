// The cubic equations of state as the property and equilibrium solvers use them: include this header.
//
// Applying the model settings (after every change of components, substance data or models):
//     DimEOSPureArrays(s); DimEOSBinaryArrays(s);
//     CalcEOSConst(s, s.model.bPhiPhiKonzept ? s.model.iCEOS : s.model.iDampfKorrektur, iErr);
// Every procedure below assumes this has happened; on tables that do not fit the mixture they fail.
//
// One phase of a mixture at (T, p), fugacity-coefficient concept:
//  1. s.res.aXPhase(i, column) = x_i, i = 1..nKomp (column 0 liquid, 1 vapour).
//  2. CalcMixEOSParams(s, 0, s.res.aXPhase, T, s.model.iCEOS, s.model.iMixRule, s.model.iGEMixRuleModell,
//                      s.mix.nKomp, column, a, b, c, d, PartA, PartB, PartC, PartD)
//     (PartA..PartD are the caller's tables, Array2D<double>(0, nKomp, 0, 1)); a result other than 0
//     fails the calculation (this includes a GE rule with no value for the state).
//  3. CalcEOSVolumeRoots(T, p, vStart, a, b, c, d, roots, nRoots, iErr) into the solver's own EosRoots
//     or s.eos.aEosRoots; iErr != 0 fails the calculation. The liquid volume is roots[1] (some solvers
//     take roots[2] when roots[1] is not positive), the vapour volume roots[3] with three roots, roots[1]
//     with one.
//  4. For k = 1..nKomp: phi_k = CalcPhiKompEOS(T, p, v, s.model.iCEOS, a, b, c, d, PartA(k, column),
//     PartB(k, column), PartC(k, column), PartD(k, column), iErr); iErr != 0 fails the calculation
//     (there is no phi = 1 for an overflowing coefficient).
// The cubic vapour-phase correction of the activity-coefficient concept runs the same steps for column 1
// with the code s.model.iDampfKorrektur, mixing rule 2 and GE model 0.
//
// Pure components (zero partial quantities):
//  - vapour pressures of the fugacity-coefficient concept: CalcEOSParamsAtT(s, T), then per component
//    p0 = CalcSatPressureEOS(s, i, T, 0, s.eos.aEOSPar(i, 1), ..(i, 2), ..(i, 3), ..(i, 4), F); 0 = none;
//  - saturation fugacity coefficients: CalcEOSParamsAtT(s, T), CalcEOSVolumeRoots(T, p0, 0,
//  aEOSPar(i, 1..4)),
//    CalcPhiKompEOS(T, p0, v, code, aEOSPar(i, 1..4), 0, 0, 0, 0, iErr);
//  - saturation temperatures: CalcSatTemperatureEOS(s, i, p, F, TStart); 0 = none;
//  - saturated densities: CalcSatVolumesEOS(s, i, T, pStart, roots, iErr), M/roots[1] and M/roots[3].
//
// Excess-function diagrams: CalcEOSExcessFunctions(s, T, pBubble, x, r, sE, g, h) with the model settings
// of the fugacity-coefficient concept; a result other than 0 means no point.
#pragma once

#include "core/eos/BinaryTerms.h"
#include "base/EosState.h"
#include "core/eos/GEMixModel.h"
#include "core/eos/MixEOSParams.h"
#include "core/eos/MixRuleGE.h"
#include "core/eos/MixRuleVdW.h"
#include "core/eos/ResidualEOS.h"
#include "core/eos/SatEOS.h"
#include "core/eos/ZUSTPar.h"
#include "core/eos/ZustCalc.h"
