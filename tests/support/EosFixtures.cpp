/*
 * Fills a ProgramState for equation-of-state tests: pair parameters, an acetone/water mixture and
 * phase compositions, written into arrays that must already be dimensioned.
 */
#include "support/EosFixtures.h"

#include "core/eos/ZUSTPar.h"
#include "core/models/BinaerSpeicher.h"

namespace mixtherm::test {

void SetGEPair(ProgramState& s, int set, int i, int j, const GEPair& p) {
    // Coefficient c = 1 (B) goes to logical values 2, 5 and 8.
    for (int c = 0; c < 3; ++c) {
        SetParValue(s, set, 1 + c, i, j, p.uij[c]);
        SetParValue(s, set, 4 + c, i, j, p.uji[c]);
        SetParValue(s, set, 7 + c, i, j, p.third[c]);
    }
    s.model.aParEinheit(set, BinaerPaarIndex(s.mix.nKomp, i, j)) = kEinheitK;
}

int16_t SetupAcetoneWater(ProgramState& s, int iEOS) {
    const int16_t err = SetupEos(s, {Kritisch(kAcetone), Kritisch(kWater)}, iEOS);
    // Written after SetupEos, which dimensions the component arrays for two substances.
    s.mix.aStoff[1].UniquacR = kAcetoneR;
    s.mix.aStoff[1].UniquacQ = kAcetoneQ;
    s.mix.aStoff[2].UniquacR = kWaterR;
    s.mix.aStoff[2].UniquacQ = kWaterQ;
    return err;
}

void SetPhase(ProgramState& s, int column, const std::vector<double>& x) {
    // x[0] lands in row 1; rows beyond x.size() keep their old values.
    for (size_t i = 0; i < x.size(); ++i) s.res.aXPhase(static_cast<int>(i) + 1, column) = x[i];
}

}  // namespace mixtherm::test
