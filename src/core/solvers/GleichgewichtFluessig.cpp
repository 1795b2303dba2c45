/*
 * Finds the liquid whose bubble-point vapour is the given y by repeated substitution: guess x,
 * take the K-factors at its bubble point, set x = y / K and start again. The K-factors come back
 * through s.res.aK, so a call overwrites what the state held there.
 */
#include "core/solvers/GleichgewichtFluessig.h"

#include <cmath>
#include <vector>

#include "core/solvers/Siedepunkt.h"

namespace mixtherm {

void CalcEquilibriumLiquid(ProgramState& s, double y, double p, int i, int j, const GapEdges& gap,
                           FluessigErgebnis& result, int16_t& err) {
    err = 0;
    if (y < 0 || y > 1) {
        result.x = 0;
        result.yUngueltig = 0;
        result.bUeberTcMax = kTrue;
        result.bBerechnet = kTrue;
        return;
    }
    result.bBerechnet = kTrue;
    std::vector<double> x(3, 0.0), ys(3, 0.0);
    x[j] = y;
    x[i] = 1 - y;
    const bool clamp = gap.active;
    // The edges become fractions of component j: with i = 2, edges 0.2 and 0.6 give lo 0.4 and hi
    // 0.8.
    const float lo = static_cast<float>(i == 1 ? gap.x1 : 1 - gap.x2);
    const float hi = static_cast<float>(i == 1 ? gap.x2 : 1 - gap.x1);

    double v = 0, xPrev = 0, xNew = 0, T = 0;
    for (int pass = 1;; ++pass) {
        ys[j] = v;
        ys[i] = 1 - v;
        double TStart = 0, vL = 0, vV = 0;
        int16_t dev = 0;
        T = CalcBubblePointTemperature(s, p, x, TStart, ys, dev, s.res.aK, vL, vV);
        // Without a bubble point the K-factors are those of some earlier state: no stage from them.
        if (!(T > 2e-6)) {
            err = -1;
            return;
        }
        // The vapour of the old x starts the next bubble point; it approaches y as x settles.
        v = s.res.aK[j] * x[j];
        xNew = y / s.res.aK[j];
        if (!std::isfinite(xNew)) {
            err = -1;
            return;
        }
        x[j] = xNew;
        x[i] = 1 - xNew;
        const bool converged = std::fabs(xNew - xPrev) < 2e-6;
        // Tested before the convergence exit, so settling in pass 2501 still fails.
        if (pass > 2500) {
            err = -1;
            return;
        }
        if (converged) break;
        xPrev = xNew;
    }
    if (!(T < s.mix.dTcMax)) {
        result.x = 0;
        result.bUeberTcMax = kTrue;
        return;
    }
    result.bUeberTcMax = kFalse;
    if (clamp && lo <= static_cast<float>(xNew) && static_cast<float>(xNew) <= hi) xNew = hi;
    result.x = static_cast<float>(xNew);
}

}  // namespace mixtherm
