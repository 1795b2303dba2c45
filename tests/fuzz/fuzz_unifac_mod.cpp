// Fuzz driver: parameter files of modified UNIFAC (Dortmund), in both layouts (MODUNIF4B.PAR and every
// other name), read and then used for ethanol + water.
#include <vector>

#include "fuzz/FuzzUmgebung.h"
#include "core/activity/ModUNIF.h"

namespace {

void Rechne(const char* datei, const uint8_t* data, size_t size) {
    using namespace mixtherm;
    fuzz::Schreibe(datei, data, size);
    fuzz::Programm p;
    fuzz::EthanolWasserGruppen(p.s);
    p.s.model.sModUnifDatei = datei;
    const std::vector<double> x{0, 0.4, 0.6};
    std::vector<double> gamma;
    int16_t err = 0;
    CalcModUnifGamma(p.s, 330, x, gamma, err);
    // A second call works on the tables and the set-up of the first.
    p.s.mix.bDatenGeaendert = kFalse;
    if (err == 0) CalcModUnifGamma(p.s, 280, x, gamma, err);
    fuzz::Entferne(datei);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rechne("MODUNIFPLUS_2018.PAR", data, size);
    Rechne("MODUNIF4B.PAR", data, size);
    return 0;
}
