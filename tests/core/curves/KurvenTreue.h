// How far the drawn boiling and dew curves of the fugacity-coefficient concept stray from the true bubble
// line between their points, in pixels of the default diagram: a plot area of 850 x 500 pixels (the
// diagram window opens at 947 x 627) over the diagram's axis ranges. The true line between two drawn
// points is the bubble point halfway between them, converged by Newton's method from the segment's middle:
// at the middle liquid (LoeseSiedepunkt), and where that is too ill-conditioned, next to the mixture
// critical point, at the middle distance from it, ln K1 - ln K2 (LoeseBeiAbstand), as the trace to that
// point takes its states.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ProgramState.h"
#include "core/solvers/KritischesEnde.h"

namespace mixtherm::test {

struct Treue {
    double groesste = 0;               // the largest distance of a segment's middle from it, pixels
    int geprueft = 0, ungeprueft = 0;  // segments whose middle was solved, and not
};

namespace treue {

struct P {
    double x2, y2, u;
};

// The distance of (a, b) from the segment (a0, b0)-(a1, b1), all in pixels.
inline double Abstand(double a, double b, double a0, double b0, double a1, double b1) {
    const double da = a1 - a0, db = b1 - b0, l2 = da * da + db * db;
    const double t = l2 > 0 ? std::clamp(((a - a0) * da + (b - b0) * db) / l2, 0.0, 1.0) : 0;
    return std::hypot(a - a0 - t * da, b - b0 - t * db);
}

inline double LnKs(const P& q) {
    return std::log((1 - q.y2) / (1 - q.x2)) - std::log(q.y2 / q.x2);
}

}  // namespace treue

// The curve of type 1 (isothermal, u = p) or 4 (u = T in K, the display offset 0) with the lists k1, k2 as
// the generator drew them for the diagram's component j; the axes are those of s.diag.
inline Treue TreueDerKurve(ProgramState& s, bool isotherm, double fest, int16_t j,
                           const std::vector<KurvenPunktRec>& k1, const std::vector<KurvenPunktRec>& k2) {
    using treue::P;
    const DiagramData& d = s.diag;
    const double sx = 850.0 / (d.fXMax - d.fXMin), su = 500.0 / (d.fYMax - d.fYMin);
    const auto komp2 = [j](double v) { return j == 2 ? v : 1 - v; };
    Treue t;
    P vor{0, 0, 0};
    bool hatVor = false;
    for (int n = 1; n <= static_cast<int>(k1[0].X); ++n) {
        const KurvenPunktRec &a = k1[static_cast<size_t>(n)], &b = k2[static_cast<size_t>(n)];
        if (std::isnan(a.X)) {
            hatVor = false;
            continue;
        }
        const P q{komp2(a.X), komp2(b.X), a.Y};
        if (hatVor && q.x2 > 0 && q.x2 < 1 && vor.x2 > 0 && vor.x2 < 1 && q.x2 != vor.x2) {
            ZweiphasenZustand z{isotherm ? fest : 0.5 * (q.u + vor.u), isotherm ? 0.5 * (q.u + vor.u) : fest,
                                0.5 * (q.x2 + vor.x2), 0.5 * (q.y2 + vor.y2)};
            double vL = 0, vV = 0;
            bool ok = LoeseSiedepunkt(s, isotherm, fest, z.x2, z, vL, vV);
            const double sq = treue::LnKs(q), sv = treue::LnKs(vor);
            if (!ok && sq * sv > 0) {
                z = {isotherm ? fest : 0.5 * (q.u + vor.u), isotherm ? 0.5 * (q.u + vor.u) : fest,
                     0.5 * (q.x2 + vor.x2), 0.5 * (q.y2 + vor.y2)};
                ok = LoeseBeiAbstand(s, isotherm, fest, 0.5 * (sq + sv), z, vL, vV);
            }
            if (ok) {
                const double u = isotherm ? z.p : z.T;
                const double xa = komp2(vor.x2) * sx, xb = komp2(q.x2) * sx, ya = komp2(vor.y2) * sx,
                             yb = komp2(q.y2) * sx, ua = vor.u * su, ub = q.u * su;
                const double siede = treue::Abstand(komp2(z.x2) * sx, u * su, xa, ua, xb, ub);
                const double tau = treue::Abstand(komp2(z.y2) * sx, u * su, ya, ua, yb, ub);
                t.groesste = std::max({t.groesste, siede, tau});
                ++t.geprueft;
            } else {
                ++t.ungeprueft;
            }
        }
        vor = q;
        hatVor = true;
    }
    return t;
}

}  // namespace mixtherm::test
