#include "app/diagram/LinienKappen.h"

#include <cmath>
#include <utility>

namespace mixtherm {

namespace {

// Liang-Barsky: narrows [t0, t1] of the segment a + t (b - a) to the frame; false when nothing is left.
bool Kappe(const LinienPunkt& a, const LinienPunkt& b, const LinienRahmen& r, double& t0, double& t1) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    t0 = 0;
    t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    return true;
}

LinienPunkt Auf(const LinienPunkt& a, const LinienPunkt& b, double t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace

std::vector<std::vector<LinienPunkt>> KappeLinie(const std::vector<LinienPunkt>& punkte,
                                                 const LinienRahmen& rahmen) {
    std::vector<std::vector<LinienPunkt>> teile;
    bool offen = false;  // the last part ends at the previous point
    const LinienPunkt* vorher = nullptr;
    for (const LinienPunkt& p : punkte) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!vorher) {
            vorher = &p;
            if (rahmen.Enthaelt(p)) {
                teile.push_back({p});
                offen = true;
            }
            continue;
        }
        double t0 = 0, t1 = 1;
        if (!Kappe(*vorher, p, rahmen, t0, t1)) {
            offen = false;
        } else {
            if (!offen || t0 > 0) teile.push_back({Auf(*vorher, p, t0)});
            teile.back().push_back(Auf(*vorher, p, t1));
            offen = t1 == 1;
        }
        vorher = &p;
    }
    // A part that is one point only (a single point inside, between missing ones) draws no line.
    std::erase_if(teile, [](const std::vector<LinienPunkt>& t) { return t.size() < 2; });
    return teile;
}

std::vector<std::vector<LinienPunkt>> KappeLinie(const std::vector<LinienPunkt>& punkte,
                                                 const std::vector<bool>& bruch, const LinienRahmen& rahmen) {
    std::vector<std::vector<LinienPunkt>> teile;
    std::vector<LinienPunkt> zug;
    for (size_t k = 0; k <= punkte.size(); ++k) {
        if (k < punkte.size() && !(k < bruch.size() && bruch[k])) {
            zug.push_back(punkte[k]);
            continue;
        }
        for (std::vector<LinienPunkt>& t : KappeLinie(zug, rahmen)) teile.push_back(std::move(t));
        zug.clear();
    }
    return teile;
}

}  // namespace mixtherm
