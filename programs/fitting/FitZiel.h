// The objective of both fitting programs, a sum of squares over the measured points:
//
//     F = sum over points of  [(p_calc - p_exp) / p_exp]^2   (fit types 0 and 1, points with p_exp > 0)
//                           + [y2_calc - y2_exp]^2          (fit types 1 and 2, points with x2(V) measured)
//
// p_calc and y2_calc are the bubble-point pressure and vapour composition that the model gives at the
// point's measured temperature and liquid composition. Relative pressure deviations and absolute
// vapour-composition deviations are of the same size for data of ordinary quality, so neither kind needs
// a weight. Isobaric data are fitted the same way (the bubble pressure at the measured temperature
// against the measured pressure), which avoids an inner temperature iteration.
#pragma once
#include <string>
#include <vector>

#include "FitAufgabe.h"

namespace mixtherm::fit {

class Ziel {
  public:
    explicit Ziel(Aufgabe& a);

    // Keeps the points that can be computed with `werte` (all rows) and that carry a value to fit;
    // returns a note on the points left out (empty when none was).
    std::string Auswahl(const std::vector<double>& werte);
    // The number of residuals of the points kept.
    int Anzahl() const { return anzahl_; }
    // The number of points kept, and of the points left out for want of a bubble point.
    int Punkte() const { return static_cast<int>(punkte_.size()); }
    int OhneErgebnis() const { return ohneErgebnis_; }
    // How many of the residuals can tell parameter values apart: those of distinct points of a mixture
    // (0 < x2 < 1; a pure component's bubble point does not depend on the pair's parameters), each kind
    // of value (pressure, vapour composition) counted once per temperature and composition.
    int Bestimmende() const;
    // Residuals of the points kept for the values of all rows; false when a point cannot be computed.
    bool Residuen(const std::vector<double>& werte, double* r);

    // The bubble point of one measured point with the values of all rows; false when there is none.
    bool Blasenpunkt(const std::vector<double>& werte, const Punkt& pt, double& p, double& y2);

  private:
    bool MitDruck(const Punkt& pt) const;
    bool MitDampf(const Punkt& pt) const;
    void Setze(const std::vector<double>& werte);
    bool Blase(const Punkt& pt, double& p, double& y2);

    Aufgabe& a_;
    std::vector<const Punkt*> punkte_;
    int anzahl_ = 0;
    int ohneErgebnis_ = 0;
};

}  // namespace mixtherm::fit
