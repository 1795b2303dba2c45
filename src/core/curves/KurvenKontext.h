// What the kernels of the curve generator share with its frame: the call's arguments, the step sizes,
// the mixing gap found by the pre-step, and the appending of points. Internal to the generator.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::kurven {

// A fault inside a kernel that ends the computation on the trapped-error path; what() is the text the
// message box shows.
class KurvenFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Kontext {
    ProgramState& s;
    int16_t iTyp;
    double dT, dP;
    float vX2;
    std::vector<KurvenPunktRec>& aKurve1;
    std::vector<KurvenPunktRec>& aKurve2;
    std::vector<double>& aXKurve;
    const std::vector<float>& aP0;
    int i, j;  // diagram components 1 and 2
    Flag& bOutside;
    Flag bRealKurve;
    double dTBinodalMax;
    double& dMixGapX1;
    double& dMixGapY1;
    double& dMixGapX2;
    double& dMixGapY2;
    double& dMixGapXV;
    std::string& sStatus;
    Flag& bAbort;

    float dX = 0, dY = 0;        // axis width / points per curve
    double xA = 0, xB = 0;       // the gap's liquids (fractions of j) from the pre-step
    double xLow = 0, xHigh = 0;  // the smaller and the larger of them
    int16_t n1 = 0, n2 = 0;      // point counters of the two lists

    float Tc(int komp) const { return s.mix.aTc.at(static_cast<size_t>(komp)); }
    float Pc(int komp) const { return s.mix.aPc.at(static_cast<size_t>(komp)); }
    double K(int komp) const { return s.res.aK.at(static_cast<size_t>(komp)); }
    bool MitLuecke() const { return s.diag.bMixGap != kFalse; }
    bool RealeLuecke() const { return bRealKurve != kFalse && MitLuecke(); }
    bool PhiPhi() const { return s.model.bPhiPhiKonzept != kFalse; }

    // The working composition with x(j) = xj and x(i) = 1 - xj.
    void SetzeX(double xj);
    // The shared vapour start with y(j) = yj and y(i) = 1 - yj.
    void SetzeY(double yj);
    // The bubble pressure at dT of the working composition from the shared vapour start; err is the
    // solver's flag; vL and vV the phase volumes it returns.
    double BubbleP(double pStart, int16_t& err);
    double vL = 0, vV = 0;
    // The sweep's first solver call at its pure start component, without a start pressure.
    double Vorlauf(float x0);
    // Across a gap in real-curve mode a value between its ends moves to the sweep's jump target.
    float Springe(float x, double sprungZiel) const {
        return RealeLuecke() && xLow <= x && x <= xHigh ? static_cast<float>(sprungZiel) : x;
    }
    // A fraction of j as the abscissa shows it: the mass fraction when compositions are shown so.
    float Abszisse(double xj) const;
    // Appends a point to list 1 or 2, growing it to elements 0..n.
    void Speichere(int liste, float X, float Y, float Z, float W = 0);
    // Appends the break between two stretches of a curve to list 1 or 2.
    void Bruch(int liste);
    // Writes both headers: counts and kind codes.
    void Koepfe(float zArt, float wArt);
    // Writes the header of the first list only (the types with one curve).
    void Kopf1(float zArt, float wArt);
    // Clears bOutside when the point lies inside the coordinate range.
    void PruefeBereich(bool innen);
};

// How many passes a loop from `von` past `bis` in steps of `schritt` takes (plus two for the rounding of
// the last step), at most one more than a point list holds: a step below the resolution of the running
// value (a far-off or very narrow axis) would otherwise never reach the end.
int Durchlaeufe(double von, double bis, double schritt);
// A step of `betrag`, widened where needed so that a sweep over `spanne` fits the point lists.
float BreitSchritt(float betrag, double spanne);

// The direction of a sweep over the liquid fraction of j, from the pure component at x0 to the one at
// xEnd (iEnd), with the far end of a mixing gap in the sweep's direction as its jump target.
struct Lauf {
    float x0 = 0, xEnd = 0, vorzeichen = 0;
    double sprungZiel = 0;
    int iEnd = 0;
    bool Weiter(float x) const { return vorzeichen > 0 ? x <= xEnd : x >= xEnd; }
    // The signed step of `betrag` in the sweep's direction. A narrow axis makes dX tiny while the sweep
    // still crosses the whole composition range: a step finer than the point lists can hold over that
    // range is widened to the finest they hold.
    float Schritt(float betrag) const;
    // How many passes a sweep with `step` takes from x0 past xEnd. The loop ends after them also where
    // x is moved inside it (snapped to the pure end, or not moved at all by a step below float resolution).
    int Durchlaeufe(float step) const;
};
// Which values of a sweep over the whole composition range an abscissa narrower than that range needs:
// every value the axis shows and the one beyond either border, so the drawn curve keeps its points up to
// the border; elsewhere only every m-th value, m the ratio of the step over the whole axis to this sweep's
// step, which carries the solver's continuation from the pure start as a sweep over the whole axis does.
// With the whole axis shown (m = 1), or while `alle` is set, every value is computed.
class Ausschnitt {
  public:
    Ausschnitt(const Kontext& k, float step, bool alle);
    bool Rechnen(int pass, float x) const;

  private:
    bool Zeigt(float x) const;
    const Kontext& k_;
    float step_;
    int m_ = 1;
};

// From pure j (x = 1) down to pure i, and the reverse.
Lauf LaufAbwaerts(const Kontext& k);
Lauf LaufAufwaerts(const Kontext& k);
// At fixed T: from the less volatile component (activity-coefficient concept, or both components
// subcritical); above a critical temperature under the equation of state, from the higher Tc.
Lauf LaufIsotherm(const Kontext& k);
// At fixed p: from the component with the higher critical pressure. TcMax: the larger Tc.
Lauf LaufIsobar(Kontext& k, double& TcMax);

// How many values a sweep over the abscissa from x(min) to x(max) in steps of `schritt` takes, both ends
// included; value m is x(min) + m * schritt. Sweeps count their values, so that they end even where an
// added step no longer changes a huge value. 0 for a range without steps.
long AchsenSchritte(const ProgramState& s, double schritt);

// A number of a status text by a pattern ("####.00"), with the user's decimal separator.
std::string AnzeigeZahl(const ProgramState& s, double v, const char* mask);

// The kernels of the boiling and dew curves.
void KurveSiedeDruck(Kontext& k);       // type 1, p-x at T
void KurveSiedeTemperatur(Kontext& k);  // type 4, T-x at p
// The liquid-liquid binodal, type 41.
void KurveBinodal(Kontext& k);
// The equilibrium curves y over x: type 3 at T, type 6 at p.
void KurveXYIsotherm(Kontext& k);
void KurveXYIsobar(Kontext& k);
// K-factors (types 5 at T, 51 at p) and the relative volatility (10 at T, 11 at p).
void KurveKIsotherm(Kontext& k);
void KurveKIsobar(Kontext& k);
void KurveAlphaIsotherm(Kontext& k);
void KurveAlphaIsobar(Kontext& k);
// Activity coefficients and activities (types 8, 81 to 86), ln(f(j)/f(i)) (type 9) and the limiting
// activity coefficient over 1/T (type 87).
void KurveAktivitaet(Kontext& k);
void KurveLnVerhaeltnis(Kontext& k);
void KurveGrenzaktivitaet(Kontext& k);
// Excess functions HE, T SE (15, 16), CpE (17), GE and its derivatives (110 to 116), the Gibbs energy of
// mixing and its derivatives (120 to 126).
void KurveHETSE(Kontext& k);
void KurveCpE(Kontext& k);
void KurveGibbs(Kontext& k);
void KurveGibbsEOS(Kontext& k);  // types 110 to 126 under the fugacity-coefficient concept
// Enthalpy of vaporization of the ideal mixture (130 to 133).
void KurveVerdampfung(Kontext& k);
// Densities of the boiling liquid and its vapour: over x at T (181) or at p (182), over T at x2 (183).
void KurveDichte(Kontext& k);
// Bubble pressure over T at a fixed liquid composition (type 7).
void KurveDampfdruckGemisch(Kontext& k);

}  // namespace mixtherm::kurven
