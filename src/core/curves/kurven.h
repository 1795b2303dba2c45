// The curve generator: the points of the model curves of one binary diagram at one fixed condition,
// returned as point lists of KurvenPunktRec (element 0 the header: X the count, Z and W the kind codes
// of the auxiliary values). It knows nothing of the chart; the diagram window draws the lists.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// Kind codes of the auxiliary values Z and W in a list header.
inline constexpr float kArtNichts = 0;
inline constexpr float kArtTemperatur = -1;  // T in K
inline constexpr float kArtDruck = -2;       // p in kPa
inline constexpr float kArtVolumen = -3;     // molar volume
inline constexpr float kArtDampf = -4;       // vapour composition y(V)
inline constexpr float kArtFluessig = -5;    // liquid mole fraction x(2)

// The largest count a point list can hold (its counters are 16-bit).
inline constexpr int16_t kMaxKurvenPunkte = 32767;

// A point list may hold stretches of a curve that are not to be joined, where the compositions between them
// have no equilibrium: a record whose X and Y are not numbers stands between two such stretches. It counts
// as a point of the list; the chart draws no line across it.
inline KurvenPunktRec KurvenBruch() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return KurvenPunktRec{nan, nan, 0, 0};
}

// A fresh point list as the callers hand it in: elements 0 and 1, all fields 0.
inline std::vector<KurvenPunktRec> NeueKurve() {
    return std::vector<KurvenPunktRec>(2);
}

// Computes the curves of diagram type iTyp at the condition (dT, dP, vX2) into aKurve1 and aKurve2.
// aXKurve is the work composition (1..nKomp), aP0 the pure vapour pressures at T (the caller passes
// aP0 of the state, which the pure-property step fills). i = iKomp1 and j = iKomp2 are the diagram's
// components; abscissas are fractions of j. bOutside -1: no point lies inside the coordinate range;
// bFailed -1: the calculation failed (fewer than three points in both lists, or a fault); bAbort -1:
// the caller draws nothing and shows nothing further. Without a type or a coordinate range it returns
// at once and leaves every flag as the caller set it. The gap ends and the three-phase vapour are in
// and out (the callers pass the shared dMixGap... variables); sStatus is the curve's status text.
void CalcCurve(ProgramState& s, int16_t iTyp, double dT, double dP, float vX2,
               std::vector<KurvenPunktRec>& aKurve1, std::vector<KurvenPunktRec>& aKurve2,
               std::vector<double>& aXKurve, const std::vector<float>& aP0, int16_t iKomp1, int16_t iKomp2,
               Flag& bOutside, Flag& bFailed, Flag bRealKurve, double dTBinodalMax, double& dMixGapX1,
               double& dMixGapY1, double& dMixGapX2, double& dMixGapY2, double& dMixGapXV,
               std::string& sStatus, Flag& bAbort);

// Status text of isothermal diagrams: the pure vapour pressures (of aP0) at T.
void BuildP0Subtitle(ProgramState& s, double T, std::string& text);
// Status text of isobaric diagrams: the pure boiling temperatures at p.
void BuildT0Subtitle(ProgramState& s, double p, std::string& text);
// The smaller and larger critical temperature and pressure of mixture components 1 and 2; advises the
// T(cr) marker when the lower critical temperature lies on the temperature axis of an isobaric T-x
// diagram.
void GetTcPcRange(ProgramState& s, double& TcMin, double& TcMax, double& PcMin, double& PcMax);
// Sorts points 1..n ascending by X; points with equal X keep their order.
void SortCurvePunkte(int16_t n, std::vector<KurvenPunktRec>& curve);

// The two coexisting liquids of the binary at the diagram's condition (mode 1 at dSystemT, mode 2 at
// dSystemP). xs1, xs2: mole fractions of mixture component 2 (start in, result out); x1, x2 and X1, X2:
// the same as fractions of diagram component j; Y1, Y2: the ordinates at the two ends for the types
// 3, 6, 10 and 11. err = 1 when a pure boiling temperature of the isobaric window fails.
void CalcMixingGapEnds(ProgramState& s, int16_t mode, Flag& bGap, int16_t i, int16_t j, double& xs1,
                       double& xs2, double& x1, double& x2, double& X1, double& X2, double& Y1, double& Y2,
                       int16_t& err);

}  // namespace mixtherm
