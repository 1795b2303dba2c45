// The bubble line of a binary under the equation of state, as the boiling and equilibrium curves draw it:
// traced from each pure component that boils at the diagram's condition towards the other, in stretches
// that end where the line cannot go on. Internal to the curve generator.
#pragma once
#include <string>
#include <vector>

#include "core/curves/KurvenKontext.h"

namespace mixtherm::kurven {

// One bubble point of the binary at the diagram's fixed T or p: the liquid and vapour fractions of j, and
// the free variable u (p at fixed T, T at fixed p).
struct SiedePunkt {
    double x = 0, y = 0, u = 0;
    bool spur = false;  // a state of the trace to the mixture critical point
    // The K-factors of the diagram's components i and j, and the molar volumes of the liquid and the vapour
    // (0 where the trace to the critical point does not give them).
    double Ki = 0, Kj = 0, vL = 0, vV = 0;
};

// How a stretch of the line ends.
enum class SiedeEnde {
    Rein,      // at a pure component, or where it runs into the next stretch
    Fehlt,     // the next bubble point was not found
    Fluessig,  // the liquid's volume root ends there
    Dampf,     // the vapour's volume root ends there
    Kritisch,  // at the mixture critical point, its last point
};

// A stretch of the line without a break, its points in the order of the sweep; vorn and hinten say how it
// ends towards the sweep's start and towards its end.
struct SiedeTeil {
    std::vector<SiedePunkt> punkte;
    SiedeEnde vorn = SiedeEnde::Rein, hinten = SiedeEnde::Rein;
};

struct SiedeLinie {
    std::vector<SiedeTeil> teile;  // in the order of the sweep, each of at least two points
};

// The bubble line at the diagram's fixed T (`isotherm`) or p along the sweep `r` in steps of `step`: each
// step is started from the bubble point before it and, where that start does not reach a point on the same
// line, continued from it; a step that fails is halved, and where the line cannot go on the stretch ends.
// The stretch from the sweep's start is followed by the one from its end, unless the first reached it;
// the two join where they meet. A stretch near the mixture critical point hands over to its trace. With
// `ausschnitt`, the steps a zoomed abscissa does not need are left out. Needs a binary.
SiedeLinie SiedelinieEOS(Kontext& k, bool isotherm, const Lauf& r, float step, const Ausschnitt* ausschnitt);

// The diagram types whose curves under the equation of state are the stretches of the bubble line over the
// liquid composition: boiling and dew curves (1, 4), x-y curves (3, 6), K-factors (5, 51), the relative
// volatility (10, 11) and the densities (181, 182).
bool FolgtSiedelinie(int16_t typ);
// The step of the sweep of such a type, as a multiple of dX: the p-x diagram 0.6, the T-x diagram 0.52,
// the densities 0.75 at fixed T and 0.4 at fixed p, the others 1.
float SiedeSchrittFaktor(int16_t typ);

// The bubble point of the liquid with the fraction xj of the diagram's component j at the condition of
// diagram type `typ` (1 and 3 at T, 4 and 6 at p), as the curve of that diagram reaches it from a pure
// component: the stretch from each pure component that boils there is traced up to xj with the curve's
// steps, the one with the higher critical temperature first. False when neither reaches xj. Leaves the
// pressure or temperature in u, K and the vapour in aK and aY, the phase volumes in vL and vV.
bool SiedepunktWieDieKurve(ProgramState& s, int16_t typ, double T, double p, int16_t i, int16_t j, double xj,
                           double& u, double& vL, double& vV);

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
