// Regula falsi with the Illinois modification: a root of g in a bracket whose ends have values of
// opposite sign, where the end kept twice in a row counts half, so that one end never holds the
// iteration back.
#pragma once
#include <cmath>

namespace mixtherm {

// The bracket: its ends lo, hi and the values glo, ghi the iteration holds for them (halved ones too).
struct RegulaFalsiBracket {
    double lo = 0, glo = 0, hi = 0, ghi = 0;
};

// g(u, value) evaluates g at u, false when it cannot; it may read b, which holds the bracket around u.
// b starts with glo = g(lo), ghi = g(hi) of opposite signs (or one of them 0). The search ends at u with
// |g(u)| < tolG or a bracket narrower than tolU |u|; false when g fails or maxPasses do not end it.
// u is the last point evaluated.
template <class G>
bool RegulaFalsiIllinois(G g, RegulaFalsiBracket& b, double tolG, double tolU, int maxPasses, double& u) {
    if (b.glo == 0 || b.ghi == 0) {
        u = b.glo == 0 ? b.lo : b.hi;
        return true;
    }
    if ((b.glo < 0) == (b.ghi < 0)) return false;
    int side = 0;
    for (int pass = 0; pass < maxPasses; ++pass) {
        u = (b.lo * b.ghi - b.hi * b.glo) / (b.ghi - b.glo);
        double gu = 0;
        if (!g(u, gu)) return false;
        if (std::fabs(gu) < tolG || std::fabs(b.hi - b.lo) < tolU * std::fabs(u)) return true;
        if ((gu < 0) == (b.glo < 0)) {
            b.lo = u;
            b.glo = gu;
            if (side == -1) b.ghi /= 2;
            side = -1;
        } else {
            b.hi = u;
            b.ghi = gu;
            if (side == 1) b.glo /= 2;
            side = 1;
        }
    }
    return false;
}

}  // namespace mixtherm
