#include "app/diagram/LabelAbstand.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <queue>
#include <set>
#include <tuple>
#include <utility>

namespace mixtherm {

namespace {

bool Innen(const PixelRect& r, const PixelRect& bereich) {
    if (bereich.width <= 0 || bereich.height <= 0) return true;
    return r.left >= bereich.left && r.top >= bereich.top && r.Right() <= bereich.Right() &&
           r.Bottom() <= bereich.Bottom();
}

PixelRect Verschoben(const PixelRect& r, double left, double top) {
    return {left, top, r.width, r.height};
}

// Every box is tried only so often; a crowd that leaves no free place keeps the last box where it was.
constexpr int kVersuche = 400;
constexpr double kAussen = 1e6;  // a place outside the area counts as this far off

// The box moved the shortest way inside the area, where it fits there; a text that runs past the plot would
// lie over the title or the axis numbers, or be cut at the chart's edge.
PixelRect Hinein(const PixelRect& b, const PixelRect& bereich) {
    if (bereich.width <= 0 || bereich.height <= 0) return b;
    auto rein = [](double lage, double laenge, double von, double bis) {
        if (laenge > bis - von) return lage;
        return std::clamp(lage, von, bis - laenge);
    };
    return Verschoben(b, rein(b.left, b.width, bereich.left, bereich.Right()),
                      rein(b.top, b.height, bereich.top, bereich.Bottom()));
}

PixelRect FreierPlatz(const PixelRect& roh, const std::vector<PixelRect>& gesetzt, const PixelRect& bereich,
                      double abstand) {
    const PixelRect b = Hinein(roh, bereich);
    // Cost, then the order offered (of equal ways, below before above and right before left).
    using Kandidat = std::tuple<double, int, double, double>;
    std::priority_queue<Kandidat, std::vector<Kandidat>, std::greater<>> offen;
    std::set<std::pair<long long, long long>> gesehen;
    int folge = 0;
    auto anbieten = [&](double left, double top) {
        if (!gesehen.insert({std::llround(left * 8), std::llround(top * 8)}).second) return;
        const PixelRect r = Verschoben(b, left, top);
        const double kosten = std::hypot(left - b.left, top - b.top) + (Innen(r, bereich) ? 0 : kAussen);
        offen.emplace(kosten, folge++, left, top);
    };
    anbieten(b.left, b.top);
    for (int n = 0; n < kVersuche && !offen.empty(); ++n) {
        const double left = std::get<2>(offen.top()), top = std::get<3>(offen.top());
        offen.pop();
        const PixelRect r = Verschoben(b, left, top);
        bool frei = true;
        for (const PixelRect& p : gesetzt) {
            if (!r.Overlaps(p)) continue;
            frei = false;
            anbieten(left, p.Bottom() + abstand);
            anbieten(left, p.top - abstand - b.height);
            anbieten(p.Right() + abstand, top);
            anbieten(p.left - abstand - b.width, top);
        }
        if (frei) return r;
    }
    return b;
}

}  // namespace

std::vector<PixelRect> LabelsAuseinander(const std::vector<PixelRect>& boxen, const PixelRect& bereich,
                                         const std::vector<PixelRect>& belegt, double abstand) {
    std::vector<PixelRect> gesetzt;
    gesetzt.reserve(belegt.size() + boxen.size());
    for (const PixelRect& b : belegt)
        if (b.width > 0 && b.height > 0) gesetzt.push_back(b);
    const size_t erste = gesetzt.size();
    for (const PixelRect& b : boxen) gesetzt.push_back(FreierPlatz(b, gesetzt, bereich, abstand));
    return {gesetzt.begin() + static_cast<std::ptrdiff_t>(erste), gesetzt.end()};
}

}  // namespace mixtherm
