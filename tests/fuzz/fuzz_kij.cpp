// Fuzz driver: k(ij) files, read whole and searched for the pair ethanol + water from both windows.
#include <string>
#include <vector>

#include "fuzz/FuzzUmgebung.h"
#include "core/models/KijDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    const std::string pfad = fuzz::Schreibe("KIJ_PR.DAT", data, size);
    std::vector<KijSatz> saetze;
    std::string fehler;
    LeseKijDatei(pfad, saetze, fehler);

    fuzz::Programm p;
    fuzz::MitEthanolWasser(p.s);
    p.s.model.iCEOS = 5;
    SucheKijGEParameter(p.s);
    SucheKijVirial(p.s, 1, 2);
    fuzz::Entferne("KIJ_PR.DAT");
    return 0;
}
