// Stand-in until the equations of state are connected: every evaluation with a cubic equation of state
// reports a failure, so no calculation goes on with a phase taken as ideal.
#include "thermo/core/KFaktorenEOS.h"

namespace mixtherm {

void PhiSatEOS(ProgramState&, double, int16_t, std::vector<double>&, int16_t& err) { err = -1; }

void PhiVaporEOS(ProgramState&, double, double, int16_t, const std::vector<double>&, std::vector<double>&,
                 double&, int16_t& err) {
    err = 1;
}

bool EvaluatePhasesEOS(ProgramState&, double, double, const std::vector<double>&, const std::vector<double>&,
                       std::vector<double>&, std::vector<double>&, double&, double&) {
    return false;
}

double BubblePressureEOS(ProgramState&, double, const std::vector<double>&, double, const std::vector<double>&,
                         std::vector<double>&, double&, double&, int16_t& iErr) {
    iErr = -1;
    return 0;
}

double BubbleTemperatureEOS(ProgramState&, double, const std::vector<double>&, double&, const std::vector<double>&,
                            std::vector<double>&, double&, double&) {
    return 0;
}

}  // namespace mixtherm
