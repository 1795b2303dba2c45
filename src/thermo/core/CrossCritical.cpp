// STAND-IN until the virial coefficients are built (see CrossCritical.h).
#include "thermo/core/CrossCritical.h"

namespace mixtherm {

void CalcCrossCriticalData(ProgramState&, int16_t, PairArray<double>&, PairArray<double>&, PairArray<double>&,
                           Flag& err) {
    err = kTrue;
}

}  // namespace mixtherm
