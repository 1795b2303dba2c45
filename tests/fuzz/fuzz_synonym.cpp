// Fuzz driver: the synonym list SYNOM7.TXT, searched by fixed names and by the first lines of the list
// itself (so that the searches also find blocks), with the database TEST.Z07 open.
#include <string>
#include <vector>

#include "fuzz/FuzzUmgebung.h"
#include "base/TextFile.h"
#include "core/substances/Synom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    fuzz::Schreibe(kSynonymDatei, data, size);
    fuzz::Programm p;
    ProgramState& s = p.s;
    fuzz::MitEthanolWasser(s);

    std::vector<std::string> namen{"ETHANOL", "64-17-5", "Äthylalkohol", ""};
    const std::vector<std::string> zeilen =
        SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    for (size_t k = 0; k < zeilen.size() && k < 4; ++k) namen.push_back(zeilen[k]);
    for (const std::string& n : namen) {
        std::string name = n, cas, nameLine, kopf, ft;
        Flag err = kFalse;
        SucheCASvonSynom(s, name, cas, nameLine, err);
        std::string casrn = n;
        FindSynonymVonCAS(s, casrn, kopf, ft, err);
        int16_t pos = 0;
        Flag found = kFalse;
        FindStoffVonName(s, n, pos, found);
    }
    s.mix.iEditKomp = 1;
    Flag err = kFalse;
    CallSynomTabelle(s, err);
    fuzz::Entferne(kSynonymDatei);
    return 0;
}
