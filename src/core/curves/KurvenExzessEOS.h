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

// Where a curve stops because a pure component has no liquid root at the bubble pressure: that component
// (0: none stopped it) and the composition of the curve's point next to that place (fraction of j).
struct GibbsEOSGrenze {
    int komp = 0;
    double xj = 0;
    bool suchFehler = false;  // the search for its volume roots failed: whether it has a liquid is not known
};

// The points of Gibbs type `typ` at T (none for an order above 2), stepping the liquid fraction of j from
// `oben` down to `unten` by `schritt` (at most as many steps as fit between them). Only compositions whose
// liquid has a bubble pressure give a point: at fixed T the liquid exists over one interval of compositions,
// so the points are those of the first stretch where it exists; the stretch ends at the first composition
// without a liquid, and `unten` itself is computed when the stretch reaches it. A liquid whose pure
// components have no liquid root at its bubble pressure counts as none (below its critical temperature a
// pure component's smallest root is then its vapour); `grenze`, when given, tells where that cut the
// stretch. x is the working composition (1..nKomp), i and j the diagram's components.
std::vector<GibbsEOSPunkt> GibbsEOSKurve(ProgramState& s, int16_t typ, double T, int i, int j, float oben,
                                         float unten, float schritt, std::vector<double>& x,
                                         GibbsEOSGrenze* grenze = nullptr);

}  // namespace mixtherm
