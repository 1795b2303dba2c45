#include "support/EosFixtures.h"

#include "core/models/BinaerSpeicher.h"
#include "core/eos/ZUSTPar.h"

namespace mixtherm::test {

int16_t SetupEos(ProgramState& s, const std::vector<Substance>& substances, int iEOS) {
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

int16_t SetupPhiPhiPR(ProgramState& s, const Substance& a, const Substance& b, double k12) {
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

void SetParValue(ProgramState& s, int set, int v, int i, int j, double value) {
    SetzeParBinaerWert(s.model.ParBinaer, set, v, i, j, value);
}

void SetGEPair(ProgramState& s, int set, int i, int j, const GEPair& p) {
    for (int c = 0; c < 3; ++c) {
        SetParValue(s, set, 1 + c, i, j, p.uij[c]);
        SetParValue(s, set, 4 + c, i, j, p.uji[c]);
        SetParValue(s, set, 7 + c, i, j, p.third[c]);
    }
    s.model.aParEinheit(set, BinaerPaarIndex(s.mix.nKomp, i, j)) = kEinheitK;
}

int16_t SetupAcetoneWater(ProgramState& s, int iEOS) {
    const int16_t err = SetupEos(s, {kAcetone, kWater}, iEOS);
    s.mix.aStoff[1].UniquacR = kAcetoneR;
    s.mix.aStoff[1].UniquacQ = kAcetoneQ;
    s.mix.aStoff[2].UniquacR = kWaterR;
    s.mix.aStoff[2].UniquacQ = kWaterQ;
    return err;
}

void SetPhase(ProgramState& s, int column, const std::vector<double>& x) {
    for (size_t i = 0; i < x.size(); ++i) s.res.aXPhase(static_cast<int>(i) + 1, column) = x[i];
}

}  // namespace mixtherm::test
