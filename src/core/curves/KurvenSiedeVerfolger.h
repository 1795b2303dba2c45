// One stretch of a binary's bubble line under the equation of state, traced in steps along the liquid
// composition from a pure component or from a bubble point found on its own. Internal to the curve
// generator (KurvenSiedelinie).
#pragma once
#include <vector>

#include "core/curves/KurvenSiedelinie.h"

namespace mixtherm::kurven {

struct Zweig {
    std::vector<SiedePunkt> punkte;  // from its start in the direction it was traced
    SiedeEnde ende = SiedeEnde::Rein;
    bool getroffen = false;  // ran into the point `treffen` of another stretch: its last point is that one
};

class SiedeVerfolger {
  public:
    // `kritisch`: near the mixture critical point a stretch hands over to the trace to that point; without,
    // it goes on by Newton's method as far as it can.
    SiedeVerfolger(Kontext& k, bool isotherm, float step, const Ausschnitt* ausschnitt, bool kritisch = true);

    // The stretch from the pure component at x0 (0 or 1) in the direction of `vorzeichen` up to `bis`;
    // nothing when that component does not boil at the diagram's condition. Where it comes to `treffen`,
    // an end of another stretch, it is compared with it there once, and ends there when both are one line.
    Zweig VomRand(float x0, float vorzeichen, double bis, const SiedePunkt* treffen);
    // The stretch from the bubble point `keim` in the direction of `vorzeichen` up to `bis`, with
    // `treffen` as above.
    Zweig VomKeim(const SiedePunkt& keim, float vorzeichen, double bis, const SiedePunkt* treffen);
    // A bubble point at x found as the single point finds it, from starts at the liquid itself.
    bool Keim(double x, SiedePunkt& keim);

  private:
    enum class Gang { Weiter, Ende };
    double Fest() const { return isotherm_ ? k_.dT : k_.dP; }
    double T(const SiedePunkt& q) const { return isotherm_ ? k_.dT : q.u; }
    double P(const SiedePunkt& q) const { return isotherm_ ? q.u : k_.dP; }
    bool Anfang(double x0, Zweig& z);
    void Weiter(Zweig& z, KritischeUebergabe& kritisch, float vorzeichen, double bis, const SiedePunkt* treffen);
    Gang Gehe(double ziel, KritischeUebergabe& kritisch, Zweig& z);
    bool Uebergib(Zweig& z, const KritischeUebergabe& kritisch, bool immer);
    bool Loese(double x, SiedePunkt& neu, bool nurNewton);
    bool Korrigiere(double x, SiedePunkt& neu);
    ZweiphasenZustand Vorhersage(double x) const;
    double DampfStart(double x) const;
    bool Stetig(double u, double y) const;
    bool Fein(const SiedePunkt& neu) const;
    double KuerzerFuerY(const SiedePunkt& neu, double h) const;
    SiedeEnde Warum();
    void Uebernehme(const SiedePunkt& q);
    SiedePunkt& MitGroessen(SiedePunkt& q) const;
    KritischeUebergabe Uebergabe(float vorzeichen) const;

    Kontext& k_;
    bool isotherm_;
    float step_;
    const Ausschnitt* ausschnitt_;
    double hMin_;
    ZweiphasenZustand rand_;    // the pure start with its trace of the other component
    double x0_ = 0, kInf_ = 1;  // the pure start's abscissa, K of the other component there
    SiedePunkt letzt_, vor_;
    bool amRand_ = false, hatVor_ = false, kritisch_ = true;
    int feinPunkte_ = 0;  // points the stretch gained by shortening steps where y changes fast
};

}  // namespace mixtherm::kurven
