// STAND-IN until the equations of state exist (see EosSaturation.h).
#include "thermo/eos/EosSaturation.h"

namespace mixtherm {

void CalcEOSParamsAtT(ProgramState& s, double T) {
    if (T < 1e-6) return;
    if (s.model.aEOSPar.UBound1() < s.mix.nKomp || s.model.aEOSPar.UBound2() < 4)
        s.model.aEOSPar.Dim(0, s.mix.nKomp, 0, 4);
}

double CalcSatPressureEOS(ProgramState&, int16_t, double, double, double&, double&, double&, double&,
                          double& residual) {
    residual = 0;
    return 0;
}

}  // namespace mixtherm
