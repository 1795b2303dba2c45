// The bubble line of a binary under the equation of state at a fixed T or p, traced in steps along the
// liquid composition from a pure component or from a bubble point found on its own. The curves of the
// diagrams draw its points, and the single bubble-point solvers follow the same path to the liquid they
// are asked for, so that where the equations have several solutions both give the one the line passes
// through. The steps follow the line's own bending: no segment between two points lies farther from the
// line than about half a pixel of the default diagram.
#pragma once
#include <vector>

#include "base/ProgramState.h"
#include "core/solvers/KritischesEnde.h"

namespace mixtherm {

// The fixed condition of the line and the component whose fractions it is traced in (i the other).
struct SiedeBedingung {
    bool isotherm = true;  // at fixed T, the free variable u is p; otherwise at fixed p, u is T
    double fest = 0;       // T/K or p/kPa
    int i = 1, j = 2;
};

// One bubble point: the liquid and vapour fractions of j, and u.
struct SiedePunkt {
    double x = 0, y = 0, u = 0;
    bool spur = false;  // a state of the trace to the mixture critical point
    // The K-factors of i and j, and the molar volumes of the liquid and the vapour (0 where the trace to
    // the critical point does not give them).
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

struct Zweig {
    std::vector<SiedePunkt> punkte;  // from its start in the direction it was traced
    SiedeEnde ende = SiedeEnde::Rein;
    bool getroffen = false;  // ran into the point `treffen` of another stretch: its last point is that one
};

// What one pixel of a diagram is in the line's terms: x and y (fractions) and u. Between xVon and xBis
// (a zoomed abscissa) x and y count with xFenster per pixel instead of x.
struct Massstab {
    double x = 1, y = 1, u = 1;
    double xVon = 0, xBis = 0, xFenster = 1;
};

// The default diagram: a plot area of 850 x 500 pixels (the diagram window opens at 14200 x 9400 twips,
// 947 x 627 pixels, of which the plot area takes less), compositions from 0 to 1, and u over the span
// between the pure components' saturation values (the critical value of one that does not boil), at
// least a fiftieth of the larger: an axis the diagram scales to the line is no narrower.
Massstab StandardMassstab(ProgramState& s, const SiedeBedingung& b);

// Under the fugacity-coefficient concept, with a component supercritical at the fixed T (or p), the line
// ends at the mixture critical point: the steps in x hand over to the trace of the critical end
// (KritischesEnde) once a bubble point comes near that point or lies beyond it. A stretch towards the
// mixture component `zu` (1 or 2) meets that point only when `zu` is the supercritical one; with `zu` 0
// either may be; with `zu` -1 it never hands over.
class KritischeUebergabe {
  public:
    KritischeUebergabe(const ProgramState& s, bool isotherm, double fest, double schrittX, int zu = 0);
    bool Aktiv() const { return aktiv_; }
    // Active with a recorded start: a bubble point that fails from here on may lie near the critical point
    // (or past it), where the trace to that point takes over.
    bool Bereit() const { return aktiv_ && hat_; }
    // True when the bubble point with the K-factors K1, K2 of the mixture components and the volumes vL,
    // vV lies near the critical point or past it. Always false while inactive.
    bool Uebernimmt(double K1, double K2, double vL, double vV);
    // Records a bubble point (fractions of mixture component 2) as the trace's start.
    void Merke(const ZweiphasenZustand& z);
    // The states from the last recorded point to the critical point (fractions of component 2); nothing
    // when inactive or no mixture point was recorded.
    KritischesEnde Verfolge(ProgramState& s) const;

  private:
    bool aktiv_ = false, isotherm_ = true, hat_ = false;
    double richtung_ = 0, schritt_ = 0;
    ZweiphasenZustand letzt_;
};

class SiedeVerfolger {
  public:
    // `kritisch`: near the mixture critical point a stretch hands over to the trace to that point; without,
    // it goes on by Newton's method as far as it can.
    SiedeVerfolger(ProgramState& s, const SiedeBedingung& b, const Massstab& m, bool kritisch = true);

    // The stretch from the pure component at x0 (0 or 1) in the direction of `vorzeichen` up to `bis`;
    // nothing when that component does not boil at the condition. Where it comes to `treffen`, an end of
    // another stretch, it is compared with it there once, and ends there when both are one line.
    Zweig VomRand(double x0, double vorzeichen, double bis, const SiedePunkt* treffen);
    // The stretch from the bubble point `keim` in the direction of `vorzeichen` up to `bis`, with
    // `treffen` as above.
    Zweig VomKeim(const SiedePunkt& keim, double vorzeichen, double bis, const SiedePunkt* treffen);
    // A bubble point at x found from starts at the liquid itself, as a point between stretches is searched.
    bool Keim(double x, SiedePunkt& keim);

    // The pure component at which the line starts at the condition, as a fraction of j (0 or 1): at fixed
    // T the less volatile (the higher critical temperature where one does not boil), at fixed p the one
    // with the higher critical pressure.
    double Anfangsseite() const;
    // The trace from the last point of a stretch that ended near the critical point to that point, with
    // the fractions of j: what the stretch handed over to (nothing when it did not).
    const KritischesEnde& Uebergabe() const { return uebergebenAussen_; }

  private:
    enum class Gang { Weiter, Ende };
    // The line is traced in fractions of mixture component 2 whichever component the caller counts in, so
    // that the diagrams of both orders and the single points pass the same points: these turn the
    // caller's fractions into those and back (each is its own inverse).
    double Aussen(double x) const { return jAussen_ == 2 ? x : 1 - x; }
    SiedePunkt Aussen(const SiedePunkt& q) const;
    Zweig Aussen(Zweig z) const;
    Zweig VomRandInnen(double x0, double vorzeichen, double bis, const SiedePunkt* treffen);
    Zweig VomKeimInnen(const SiedePunkt& keim, double vorzeichen, double bis, const SiedePunkt* treffen);
    double T(const SiedePunkt& q) const { return b_.isotherm ? b_.fest : q.u; }
    double P(const SiedePunkt& q) const { return b_.isotherm ? q.u : b_.fest; }
    ZweiphasenZustand Zustand(const SiedePunkt& q) const { return {T(q), P(q), q.x, q.y}; }
    void SetzeX(double xj);
    void SetzeY(double yj);
    double K(int komp) const;
    bool Anfang(double x0, Zweig& z);
    void Weiter(Zweig& z, KritischeUebergabe& kritisch, double vorzeichen, double bis,
                const SiedePunkt* treffen);
    Gang Gehe(double ziel, KritischeUebergabe& kritisch, Zweig& z);
    bool Uebergib(Zweig& z, const KritischeUebergabe& kritisch, bool immer);
    bool Loese(double x, SiedePunkt& neu, bool nurNewton);
    bool Korrigiere(double x, SiedePunkt& neu);
    ZweiphasenZustand Vorhersage(double x) const;
    double DampfStart(double x) const;
    bool Stetig(double u, double y) const;
    bool Fein(const SiedePunkt& neu) const;
    double Abweichung(const SiedePunkt& neu) const;
    double ErsterSchritt() const;
    SiedeEnde Warum();
    void Uebernehme(const SiedePunkt& q);
    SiedePunkt& MitGroessen(SiedePunkt& q) const;
    KritischeUebergabe Uebergabe(double vorzeichen) const;

    ProgramState& s_;
    SiedeBedingung b_;  // with j = 2
    int jAussen_;       // the caller's j
    Massstab m_;
    std::vector<double> x_;  // the working liquid (slots 0..2)
    double vL_ = 0, vV_ = 0;
    ZweiphasenZustand rand_;    // the pure start with its trace of the other component
    double x0_ = 0, kInf_ = 1;  // the pure start's abscissa, K of the other component there
    SiedePunkt letzt_, vor_;
    bool amRand_ = false, hatVor_ = false, kritisch_ = true;
    double h_ = 0;        // the step the line's bending allows next (0: none yet)
    int feinPunkte_ = 0;  // points the stretch gained by very short steps where it bends sharply
    KritischesEnde uebergeben_, uebergebenAussen_;
};

// The bubble point of the binary liquid with the fraction xj of j at the condition b as the line reaches
// it: the stretch from the pure component the line starts at, else the one from the other, else a point
// found at the liquid itself; near the mixture critical point, from the trace to that point. Leaves the
// point in `punkt` (K-factors, volumes), K and the vapour in aK and aY. False when none has a bubble point
// at xj with two distinct phases.
bool SiedepunktAufDerLinie(ProgramState& s, const SiedeBedingung& b, double xj, SiedePunkt& punkt);

}  // namespace mixtherm
