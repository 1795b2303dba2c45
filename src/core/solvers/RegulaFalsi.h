// Regula falsi with the Illinois modification: a root of g in a bracket whose ends have values of
// opposite sign, where the end kept twice in a row counts half, so that one end never holds the
// iteration back.
#pragma once
#include <cmath>

namespace mixtherm {

// g(u, value) evaluates g at u, false when it cannot. lo, hi with glo = g(lo), ghi = g(hi) of opposite
// signs (or one of them 0). The search ends at u with |g(u)| < tolG or a bracket narrower than
// tolU |u|; false when g fails or maxPasses do not end it. u is the last point evaluated.
template <class G>
bool RegulaFalsiIllinois(G g, double lo, double glo, double hi, double ghi, double tolG, double tolU,
                         int maxPasses, double& u) {
    if (glo == 0 || ghi == 0) {
        u = glo == 0 ? lo : hi;
        return true;
    }
    if ((glo < 0) == (ghi < 0)) return false;
    int side = 0;
    for (int pass = 0; pass < maxPasses; ++pass) {
        u = (lo * ghi - hi * glo) / (ghi - glo);
        double gu = 0;
        if (!g(u, gu)) return false;
        if (std::fabs(gu) < tolG || std::fabs(hi - lo) < tolU * std::fabs(u)) return true;
        if ((gu < 0) == (glo < 0)) {
            lo = u;
            glo = gu;
            if (side == -1) ghi /= 2;
            side = -1;
        } else {
            hi = u;
            ghi = gu;
            if (side == 1) glo /= 2;
            side = 1;
        }
    }
    return false;
}

}  // namespace mixtherm
