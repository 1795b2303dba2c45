// The bubble line of a binary under the equation of state, as the boiling and equilibrium curves draw it:
// traced from each pure component that boils at the diagram's condition towards the other, in stretches
// that end where the line cannot go on. Internal to the curve generator.
#pragma once
#include <string>
#include <vector>

#include "core/curves/KurvenKontext.h"
#include "core/solvers/Siedelinie.h"

namespace mixtherm::kurven {

using mixtherm::SiedeEnde;
using mixtherm::SiedePunkt;

// A stretch of the line without a break, its points in the order of the sweep; vorn and hinten say how it
// ends towards the sweep's start and towards its end.
struct SiedeTeil {
    std::vector<SiedePunkt> punkte;
    SiedeEnde vorn = SiedeEnde::Rein, hinten = SiedeEnde::Rein;
};

struct SiedeLinie {
    std::vector<SiedeTeil> teile;  // in the order of the sweep, each of at least two points
};

// The bubble line at the diagram's fixed T (`isotherm`) or p along the sweep `r`, in steps that follow its
// bending (Siedelinie): each step is started from the bubble point before it and, where that start does
// not reach a point on the same line, continued from it; a step that fails is halved, and where the line
// cannot go on the stretch ends. The stretch from the sweep's start is followed by the one from its end,
// unless the first reached it; the two join where they meet. A stretch near the mixture critical point
// hands over to its trace. On a zoomed abscissa the steps inside it are as fine as its pixels ask. Needs a
// binary.
SiedeLinie SiedelinieEOS(Kontext& k, bool isotherm, const Lauf& r);

// The diagram types whose curves under the equation of state are the stretches of the bubble line over the
// liquid composition: boiling and dew curves (1, 4), x-y curves (3, 6), K-factors (5, 51), the relative
// volatility (10, 11) and the densities (181, 182).
bool FolgtSiedelinie(int16_t typ);
// Stores the stretches of the line, `punkt` storing each point, with a break between two stretches in
// list 1 and, when `beide`, in list 2.
template <class F>
void SpeichereTeile(Kontext& k, const SiedeLinie& linie, bool beide, F punkt) {
    for (size_t t = 0; t < linie.teile.size(); ++t) {
        if (t > 0) {
            k.Bruch(1);
            if (beide) k.Bruch(2);
        }
        for (const SiedePunkt& q : linie.teile[t].punkte) punkt(q);
    }
}

// What the status text says of the line: where its stretches end short of a pure component, and why;
// empty when one stretch runs from pure component to pure component.
std::string SiedeHinweis(const Kontext& k, const Lauf& r, const SiedeLinie& linie);
// The curve's status text with that note in front of what it says already.
void SetzeHinweis(Kontext& k, const Lauf& r, const SiedeLinie& linie);

}  // namespace mixtherm::kurven
