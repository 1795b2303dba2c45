// The two numerical kernels of every equation-of-state calculation: the molar-volume roots of the
// general cubic at (T, p), and the fugacity coefficient of one component in a phase of known volume.
// Both work only on the parameters handed to them and keep no state.
#pragma once
#include <cstdint>

#include "base/EosState.h"

namespace mixtherm {

// Real volume roots of p = R T/(v - b) - a/((v + c)(v + d)) at (T, p), m3/kmol.
// vStart > 0 is the first Newton start (else R T/p); 2b is the second. Results:
//   nRoots = 3: roots[1] < roots[2] < roots[3], liquid-like, middle, vapour-like;
//   nRoots = 1: the one root in roots[1] (when the smallest of three roots lies below b, the largest
//               root is copied there and roots[2], roots[3] keep the larger two).
// iErr = -1 when p = 0 (nothing written) or when both Newton starts fail (nRoots = 0); else 0.
void CalcEOSVolumeRoots(double T, double p, double vStart, double a, double b, double c, double d,
                        EosRoots& roots, int16_t& nRoots, int16_t& iErr);

// Fugacity coefficient of component k in a phase of volume v (one of its roots at T, p). a..d are the
// phase's parameters, aBar..dBar the component's partial quantities n (d theta/d n_k) from
// CalcMixEOSParams (all 0 for a pure fluid). iEOS 6 selects the form for c = d.
// iErr = -1 (result 0) when the coefficient is not a finite number: its exponent overflows, v <= b,
// c = d under another code, T = 0. A failed coefficient must fail the calculation that asked for it.
double CalcPhiKompEOS(double T, double p, double v, int iEOS, double a, double b, double c, double d,
                      double aBar, double bBar, double cBar, double dBar, int16_t& iErr);

}  // namespace mixtherm
