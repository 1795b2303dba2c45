// Mixtures for the equation-of-state tests: pure-component data set into the state and the model
// settings applied as the models window applies them.
#pragma once
#include <vector>

#include "base/ProgramState.h"
#include "support/EosMischung.h"
#include "support/RaoultMix.h"

namespace mixtherm::test {

inline constexpr Substance kPropane{369.83f, 4248.0f, 0.1523f, 44.0956f};
inline constexpr Substance kMethane{190.56f, 4599.0f, 0.0115f, 16.043f};
inline constexpr Substance kButane{425.12f, 3796.0f, 0.2002f, 58.123f};
// The critical data and molar mass of a substance of support/RaoultMix.h (acetone and water there: Perry
// 8th ed. T2-141 as in /work/shared/data/substances.csv); their UNIQUAC r and q below.
inline constexpr Substance Kritisch(const RaoultStoff& st) {
    return {st.Tc, st.pc, st.omega, st.M};
}
inline constexpr float kAcetoneR = 2.5735f, kAcetoneQ = 2.336f, kWaterR = 0.92f, kWaterQ = 1.4f;

// The three temperature polynomials (A, B, C of A + B t + C t^2, t = T - 273.15) of a pair i < j inside a
// GE mixing rule: the energy parameters u_ij and u_ji (K) and the third quantity (NRTL alpha, Wilson's
// Porter coefficient). SetGEPair records the unit K for the pair.
struct GEPair {
    double uij[3], uji[3], third[3];
};
void SetGEPair(ProgramState& s, int set, int i, int j, const GEPair& p);

// Acetone (1) / water (2) with their UNIQUAC r and q, constants of equation iEOS applied.
int16_t SetupAcetoneWater(ProgramState& s, int iEOS);

// Methane and n-butane with the constants of the critical-point references of the curve tests.
inline constexpr Substance kMethaneRef{190.564f, 4599.2f, 0.0115f, 16.043f};
inline constexpr Substance kButaneRef{425.12f, 3796.0f, 0.2002f, 58.123f};
// n-Pentane as the substance database has it (Perry 8th ed. T2-141).
inline constexpr Substance kPentaneRef{469.7f, 3370.0f, 0.2515f, 72.149f};
// Carbon dioxide as the substance database has it (Perry 8th ed. T2-141).
inline constexpr Substance kCO2Ref{304.21f, 7383.0f, 0.2236f, 44.01f};

// Sets the composition column `column` of aXPhase.
void SetPhase(ProgramState& s, int column, const std::vector<double>& x);

// The mole fractions x as column `column` of a composition matrix (rows 1..n, columns 0 and 1).
inline Array2D<double> Composition(const std::vector<double>& x, int column = 0) {
    Array2D<double> X(0, static_cast<int>(x.size()), 0, 1);
    for (size_t i = 0; i < x.size(); ++i) X(static_cast<int>(i) + 1, column) = x[i];
    return X;
}

}  // namespace mixtherm::test
