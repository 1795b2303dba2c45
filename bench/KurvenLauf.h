// One run of the curve generator on the diagram pair 1, 2 into fresh lists, as the draw command runs it.
#pragma once
#include <string>
#include <vector>

#include "base/ProgramState.h"
#include "core/curves/kurven.h"

namespace mixtherm::bench {

// The first list after the run; false when the generator reported failure.
inline bool KurveEinmal(ProgramState& s, int16_t typ, double T, double p, std::vector<KurvenPunktRec>& k1) {
    std::vector<double> x(3, 0.0);
    k1 = NeueKurve();
    std::vector<KurvenPunktRec> k2 = NeueKurve();
    Flag out = 0, failed = 0, abort = 0;
    std::string status;
    CalcCurve(s, typ, T, p, 0.5f, k1, k2, x, s.res.aP0, 1, 2, out, failed, kFalse, 0, s.diag.dMixGapX1,
              s.diag.dMixGapY1, s.diag.dMixGapX2, s.diag.dMixGapY2, s.diag.dMixGapXV, status, abort);
    return failed == kFalse;
}

}  // namespace mixtherm::bench
