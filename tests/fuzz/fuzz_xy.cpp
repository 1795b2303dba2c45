// Fuzz driver: X-Y point files, loaded through the load command and written back.
#include <string>
#include <vector>

#include "core/expdata/XYDatei.h"
#include "fuzz/FuzzUmgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    const std::string pfad = fuzz::Schreibe("FUZZ.XY", data, size);
    fuzz::Programm p;
    p.files.answers.push_back(pfad);
    std::vector<KurvenPunktRec> punkte;
    std::string kommentar, titel;
    Flag cancel = kFalse;
    LadeXY(p.s, punkte, kommentar, titel, cancel);
    if (cancel == kFalse) XYDateiText(kommentar, punkte, p.s.xy.nXYPunkte, p.s.opt.sXYTrenner);
    fuzz::Entferne("FUZZ.XY");
    return 0;
}
