// The saturation temperature as a bracketed root: the fallback of every bubble- and dew-point iteration
// whose fast Newton or substitution steps do not settle. Such steps can miss a root that exists: a model
// evaluated in single precision makes the residual a staircase in T, on which Newton's steps cycle
// between two stairs; a slope that leaves out the activity coefficients' change overshoots.
// A bubble temperature lies between the lowest and the highest pure boiling temperature at its pressure,
// or a little outside them at an azeotrope; searching outwards from the last estimate in doubling steps
// finds the change of sign in a few evaluations, wherever it lies.
#pragma once
#include <algorithm>
#include <cmath>

#include "core/solvers/RegulaFalsi.h"

namespace mixtherm {

// g(T, value) evaluates the residual at T (false when it cannot); it rises through 0 at the root (a
// falling residual is passed negated). From the estimate T the search steps outwards by `step` K,
// doubling, until the sign changes (at most 60 steps, never below 1 K), then narrows the bracket by
// regula falsi (Illinois: the end kept twice counts half, so a step in g narrows it as well) until it is
// narrower than about tolT or |g| < tolG. T is the last point evaluated. False when g fails, no change
// of sign is found or maxPasses do not end the search.
template <class G>
bool BracketedSaturationTemperature(G g, double& T, double tolT, double tolG, int maxPasses,
                                    double step = 1.0) {
    double g0 = 0;
    if (!(T > 1) || !std::isfinite(T) || !g(T, g0)) return false;
    if (std::fabs(g0) < tolG) return true;
    const double dir = g0 > 0 ? -1.0 : 1.0;  // towards the root of a rising residual
    double near = T, gNear = g0, far = T, gFar = g0;
    for (int k = 0;; ++k, step *= 2) {
        if (k >= 60 || near <= 1.0 + 1e-9) return false;
        far = std::max(near + dir * step, 0.5 * (near + 1.0));
        if (!g(far, gFar)) return false;
        if ((gFar > 0) != (g0 > 0) || gFar == 0) break;
        near = far, gNear = gFar;
    }
    if (gFar == 0) {
        T = far;
        return true;
    }
    RegulaFalsiBracket b =
        near < far ? RegulaFalsiBracket{near, gNear, far, gFar} : RegulaFalsiBracket{far, gFar, near, gNear};
    bool failed = false;
    const auto eval = [&](double u, double& gu) { return (failed = !g(u, gu)) == false; };
    double u = T;
    if (!RegulaFalsiIllinois(eval, b, tolG, tolT / std::max(b.hi, 1.0), maxPasses, u) || failed) return false;
    T = u;
    return true;
}

}  // namespace mixtherm
