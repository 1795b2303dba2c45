// Fuzz driver: parameter files of original UNIFAC, in their three layouts (OUNIF1.PAR, OUNIF6.PAR and
// every other name), read and then used for ethanol + water.
#include <string>
#include <vector>

#include "fuzz/FuzzUmgebung.h"
#include "core/activity/O_UNIFAC.h"

namespace {

void Rechne(const char* datei, const uint8_t* data, size_t size) {
    using namespace mixtherm;
    fuzz::Schreibe(datei, data, size);
    fuzz::Programm p;
    fuzz::EthanolWasserGruppen(p.s);
    p.s.model.sOUnifDatei = datei;
    const std::vector<std::string> gruppen{"", p.s.mix.aStoff[1].OUnifGruppen,
                                           p.s.mix.aStoff[2].OUnifGruppen};
    std::vector<double> x{0, 0.4, 0.6}, gamma;
    int16_t err = 0;
    CalcOUnifGamma(p.s, gruppen, 330, x, gamma, err);
    // A second call works on the tables of the first.
    p.s.mix.bDatenGeaendert = kFalse;
    if (err == 0) CalcOUnifGamma(p.s, gruppen, 280, x, gamma, err);
    fuzz::Entferne(datei);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rechne("OUNIF6BPLUS.PAR", data, size);
    Rechne("OUNIF6.PAR", data, size);
    Rechne("OUNIF1.PAR", data, size);
    return 0;
}
