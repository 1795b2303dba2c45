// Fuzz driver: the results of the fitting programs, FROM_FIT.DAT (activity coefficients) and
// FROM_FITZ.DAT (equations of state, k(ij) of the van der Waals rule), read for ethanol + water.
#include "core/expdata/FitAustausch.h"
#include "fuzz/FuzzUmgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    for (const bool zust : {false, true}) {
        const char* datei = zust ? kFromFitZDatei : kFromFitDatei;
        fuzz::Schreibe(datei, data, size);
        fuzz::Programm p;
        fuzz::MitEthanolWasser(p.s);
        p.s.model.bPhiPhiKonzept = ToFlag(zust);
        p.s.model.iCEOS = 5;
        p.s.model.iMixRule = 2;
        BinaryParams arbeit;
        int16_t iterationen = 0;
        float ziel = 0;
        std::string grund;
        read_from_Fit(p.s, arbeit, iterationen, ziel, &grund);
        fuzz::Entferne(datei);
    }
    return 0;
}
