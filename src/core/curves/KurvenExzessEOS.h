// The Gibbs-energy curves of the fugacity-coefficient concept (GE, delta(M)G and their first two
// composition derivatives from the equation of state), shared by the curve generator and by the
// automatic axis range, which takes its range from the curve itself.
#pragma once
#include <cstdint>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

struct GibbsEOSPunkt {
    double xj;  // liquid mole fraction of diagram component j
    double G;   // the ordinate in J/mol (before the unit factor)
    double p;   // the liquid's bubble pressure, kPa
};

// The points of Gibbs type `typ` at T (none for an order above 2), stepping the liquid fraction of j from
// `oben` down to `unten` by `schritt` (at most as many steps as fit between them). Only compositions whose
// liquid has a bubble pressure give a point: at fixed T the liquid exists over one interval of compositions,
// so the points are those of the first stretch where it exists; the stretch ends at the first composition
// without a liquid, and `unten` itself is computed when the stretch reaches it. x is the working
// composition (1..nKomp), i and j the diagram's components.
std::vector<GibbsEOSPunkt> GibbsEOSKurve(ProgramState& s, int16_t typ, double T, int i, int j, float oben,
                                         float unten, float schritt, std::vector<double>& x);

}  // namespace mixtherm
