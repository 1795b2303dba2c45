// What the kernels of the curve generator share with its frame: the call's arguments, the step sizes,
// the mixing gap found by the pre-step, and the appending of points. Internal to the generator.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/ProgramState.h"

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

    float dX = 0, dY = 0;          // axis width / points per curve
    double xA = 0, xB = 0;         // the gap's liquids (fractions of j) from the pre-step
    double xLow = 0, xHigh = 0;    // the smaller and the larger of them
    int16_t n1 = 0, n2 = 0;        // point counters of the two lists

    bool MitLuecke() const { return s.diag.bMixGap != kFalse; }
    bool RealeLuecke() const { return bRealKurve != kFalse && MitLuecke(); }
    bool PhiPhi() const { return s.model.bPhiPhiKonzept != kFalse; }

    // The working composition with x(j) = xj and x(i) = 1 - xj.
    void SetzeX(double xj);
    // The shared vapour start with y(j) = yj and y(i) = 1 - yj.
    void SetzeY(double yj);
    // A fraction of j as the abscissa shows it: the mass fraction when compositions are shown so.
    float Abszisse(double xj) const;
    // Appends a point to list 1 or 2, growing it to elements 0..n.
    void Speichere(int liste, float X, float Y, float Z, float W = 0);
    // Writes both headers: counts and kind codes.
    void Koepfe(float zArt, float wArt);
    // Writes the header of the first list only (the types with one curve).
    void Kopf1(float zArt, float wArt);
    // Clears bOutside when the point lies inside the coordinate range.
    void PruefeBereich(bool innen);
};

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
// Enthalpy of vaporization of the ideal mixture (130 to 133).
void KurveVerdampfung(Kontext& k);
// Densities of the boiling liquid and its vapour: over x at T (181) or at p (182), over T at x2 (183).
void KurveDichte(Kontext& k);
// Bubble pressure over T at a fixed liquid composition (type 7).
void KurveDampfdruckGemisch(Kontext& k);

}  // namespace mixtherm::kurven
