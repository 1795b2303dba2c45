// A single bubble point of a binary under the equation of state where the bubble line passes: the path
// the curves take from the pure components to the liquid asked for.
#include <cmath>

#include "core/solvers/Siedelinie.h"
#include "core/solvers/SiedelinieIntern.h"
#include "core/solvers/Vektorpruefung.h"

namespace mixtherm {

namespace {

// The point of the stretch `z` at xj: its last point where it got there; from its trace where it ended at
// the mixture critical point before xj.
bool AufDemZweig(ProgramState& s, const SiedeBedingung& b, const SiedeVerfolger& v, const Zweig& z, double xj,
                 SiedePunkt& punkt) {
    if (z.punkte.size() < 2) return false;
    if (z.ende == SiedeEnde::Rein) {
        if (z.punkte.back().x != xj) return false;
        punkt = z.punkte.back();
        return true;
    }
    if (z.ende != SiedeEnde::Kritisch) return false;
    const SiedePunkt* vorher = nullptr;
    for (const SiedePunkt& q : z.punkte)
        if (!q.spur) vorher = &q;
    return vorher != nullptr && siedelinie::AmKritischenEnde(s, b, *vorher, v.Uebergabe(), xj, punkt);
}

}  // namespace

bool SiedepunktAufDerLinie(ProgramState& s, const SiedeBedingung& b, double xj, SiedePunkt& punkt) {
    if (s.mix.nKomp != 2 || !HaltenMischung(s) || !(xj > 0 && xj < 1)) return false;
    SiedeVerfolger v(s, b, StandardMassstab(s, b));
    const double anfang = v.Anfangsseite();
    bool gefunden = false;
    for (const double x0 : {anfang, 1 - anfang}) {
        const Zweig z = v.VomRand(x0, x0 == 0 ? 1 : -1, xj, nullptr);
        if ((gefunden = AufDemZweig(s, b, v, z, xj, punkt))) break;
    }
    // Between the stretches from the pure components: a point found at the liquid itself, as the curves
    // search there.
    if (!gefunden && !(gefunden = v.Keim(xj, punkt))) return false;
    s.res.aY.at(static_cast<size_t>(b.j)) = punkt.y;
    s.res.aY.at(static_cast<size_t>(b.i)) = 1 - punkt.y;
    s.res.aK.at(static_cast<size_t>(b.j)) = punkt.Kj;
    s.res.aK.at(static_cast<size_t>(b.i)) = punkt.Ki;
    return true;
}

}  // namespace mixtherm
