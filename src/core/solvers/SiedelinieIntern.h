// What the bubble line's single point takes from its trace to the mixture critical point. Internal to
// the solvers.
#pragma once
#include "core/solvers/Siedelinie.h"

namespace mixtherm::siedelinie {

// The bubble point at xj (a fraction of j) between `vorher`, the last point of a stretch in x, and the
// critical point its trace `ende` (fractions of j) reached: the state of the trace's own kind, at a fixed
// distance from the critical point, whose liquid is xj, found between the trace's states on either side
// (or the last one and the critical point). At a given liquid Newton's method is too ill-conditioned there
// to settle, and may fall onto the trivial solution of both phases alike; at a given distance it is
// neither. False where xj lies outside the trace or no such state is found.
bool AmKritischenEnde(ProgramState& s, const SiedeBedingung& b, const SiedePunkt& vorher,
                      const KritischesEnde& ende, double xj, SiedePunkt& punkt);

}  // namespace mixtherm::siedelinie
