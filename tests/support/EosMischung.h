// A binary or multicomponent mixture under a cubic equation of state, set into the state as the models
// window sets it: pure-component data, the equation's constants and, for the fugacity-coefficient
// concept, the van der Waals rule with a constant k12. Header only, so that window tests can use it too.
#pragma once
#include <vector>

#include "base/ProgramState.h"
#include "core/eos/ZUSTPar.h"
#include "core/models/BinaerSpeicher.h"

namespace mixtherm::test {

struct Substance {
    float Tc;     // K
    float pc;     // kPa
    float omega;  // acentric factor
    float M;      // kg/kmol
};

// Dimensions the state for the substances and computes the constants of equation iEOS after clearing
// the equation-of-state tables. Returns CalcEOSConst's error flag.
inline int16_t SetupEos(ProgramState& s, const std::vector<Substance>& substances, int iEOS) {
    const auto n = static_cast<int16_t>(substances.size());
    s.mix.nKomp = n;
    DimKomponentenArrays(s, n);
    for (int i = 1; i <= n; ++i) {
        const Substance& c = substances[static_cast<size_t>(i - 1)];
        s.mix.aTc[i] = c.Tc;
        s.mix.aPc[i] = c.pc;
        s.mix.aOmega[i] = c.omega;
        s.mix.aMolMasse[i] = c.M;
    }
    DimEOSPureArrays(s);
    DimEOSBinaryArrays(s);
    int16_t iErr = 0;
    CalcEOSConst(s, iEOS, iErr);
    return iErr;
}

// Writes logical value v (1..24) of the pair i < j of parameter set `set` where the binary store keeps it.
inline void SetParValue(ProgramState& s, int set, int v, int i, int j, double value) {
    SetzeParBinaerWert(s.model.ParBinaer, set, v, i, j, value);
}

// A binary under the fugacity-coefficient concept: Peng-Robinson with the van der Waals rule and a
// constant k12 in parameter set 11, dTcMax set, aY dimensioned. Returns CalcEOSConst's error flag.
inline int16_t SetupPhiPhiPR(ProgramState& s, const Substance& a, const Substance& b, double k12) {
    const int16_t err = SetupEos(s, {a, b}, 5);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iParSet = 11;
    s.mix.dTcMax = a.Tc > b.Tc ? a.Tc : b.Tc;
    SetParValue(s, 11, 1, 1, 2, k12);
    s.res.aY.assign(3, 0.0);
    return err;
}

}  // namespace mixtherm::test
