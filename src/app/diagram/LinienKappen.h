// Series lines cut to the plot before they are drawn. A point far outside the plot (a value many decades
// beyond the axis) gives a segment hundreds of thousands of pixels long, and the antialiased stroke of
// such a polyline costs the painter minutes although almost nothing of it is visible.
#pragma once
#include <vector>

namespace mixtherm {

struct LinienPunkt {
    double x = 0, y = 0;
    bool operator==(const LinienPunkt&) const = default;
};

struct LinienRahmen {
    double left = 0, top = 0, right = 0, bottom = 0;  // left <= right, top <= bottom
    bool Enthaelt(const LinienPunkt& p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
};

// The parts of the polyline through `punkte` that lie inside `rahmen`, each a polyline of its own, in the
// order of the points; a segment that crosses the frame ends or starts its part on the frame. Points that
// are not finite are left out, as if they were missing.
std::vector<std::vector<LinienPunkt>> KappeLinie(const std::vector<LinienPunkt>& punkte,
                                                 const LinienRahmen& rahmen);

// The same for a series that breaks at the points marked in `bruch` (one flag per point): each stretch
// between two breaks is cut on its own, and no part joins points on either side of a break.
std::vector<std::vector<LinienPunkt>> KappeLinie(const std::vector<LinienPunkt>& punkte,
                                                 const std::vector<bool>& bruch, const LinienRahmen& rahmen);

}  // namespace mixtherm
