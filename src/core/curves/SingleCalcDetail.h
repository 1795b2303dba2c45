// The working data of one single-point evaluation, shared by its phase-equilibrium branches
// (SingleCalc.cpp) and its caloric branches with their tangents (SingleCalcExzess.cpp).
#pragma once
#include <cstdint>
#include <vector>

#include "core/curves/SingleCalc.h"

namespace mixtherm::singlecalc {

struct Punkt {
    ProgramState& s;
    int16_t iTyp;
    double dX, dT, dP;
    int i, j;               // the diagram's components 1 and 2 in the mixture
    std::vector<double> x;  // 0..nKomp; x(j) the point's composition, x(i) = 1 - x(j)
    bool insideGap;         // the point lies on the straight two-phase segment of the current curve
    SinglePointRec& r;
    const TangentLink& tangent;
};

// Types 15, 16, 17, 110-116 and 120-126.
void CalcCaloricPoint(Punkt& c);

// The straight two-phase segment of the current curve at the mole fraction x2 of mixture component 2,
// and its slope with respect to x2.
double SegmentY(const DiagramData& d, double x2);
double SegmentSlope(const DiagramData& d);

}  // namespace mixtherm::singlecalc
