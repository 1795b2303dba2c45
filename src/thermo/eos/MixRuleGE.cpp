/*
 * Answers each call with NaN and shows the error only while bGEMixRuleGemeldet is clear, then sets
 * that flag.
 */
#include "thermo/eos/MixRuleGE.h"

#include <limits>

namespace mixtherm {

double ApplyMixRuleGE(ProgramState& s, int, int, const Array2D<double>&, int, int, double, int, double, int,
                      int) {
    if (s.eos.bGEMixRuleGemeldet == kFalse) {
        s.eos.bGEMixRuleGemeldet = kTrue;
        s.ui.msg->Error(kGEMixRuleRefused);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace mixtherm
