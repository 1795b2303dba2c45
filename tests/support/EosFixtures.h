// Mixtures for the equation-of-state tests: pure-component data set into the state and the model
// settings applied as the models window applies them.
#pragma once
#include <vector>

#include "shell/ProgramState.h"

namespace mixtherm::test {

struct Substance {
    float Tc;     // K
    float pc;     // kPa
    float omega;  // acentric factor
    float M;      // kg/kmol
};

inline constexpr Substance kPropane{369.83f, 4248.0f, 0.1523f, 44.0956f};
inline constexpr Substance kMethane{190.56f, 4599.0f, 0.0115f, 16.043f};
inline constexpr Substance kButane{425.12f, 3796.0f, 0.2002f, 58.123f};

// Dimensions the state for the substances and computes the constants of equation iEOS after clearing
// the equation-of-state tables. Returns CalcEOSConst's error flag.
int16_t SetupEos(ProgramState& s, const std::vector<Substance>& substances, int iEOS);

// Writes logical value v (1..24) of the pair i < j of parameter set `set` where the binary store keeps it.
void SetParValue(ProgramState& s, int set, int v, int i, int j, double value);

// Sets the composition column `column` of aXPhase.
void SetPhase(ProgramState& s, int column, const std::vector<double>& x);

}  // namespace mixtherm::test
