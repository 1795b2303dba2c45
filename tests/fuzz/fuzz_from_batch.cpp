// Fuzz driver: the result file of the batch-distillation simulator, read for ethanol + water.
#include "core/distillation/BatchDateien.h"
#include "fuzz/FuzzUmgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    fuzz::Schreibe(kFromBatchDatei, data, size);
    fuzz::Programm p;
    fuzz::MitEthanolWasser(p.s);
    p.s.dist.iRestProzent = 10;
    BatchErgebnisse erg;
    int16_t err = 0;
    lies_from_Batch(p.s, erg, err);
    fuzz::Entferne(kFromBatchDatei);
    return 0;
}
