// Fuzz driver: project files *.NU7, loaded through the load command (database TEST.Z07 and data file
// DATA.EX5 of the program folder at hand), previewed and written back.
#include <cstring>
#include <string>

#include "fuzz/FuzzUmgebung.h"
#include "app/projects/DateiVorschau.h"
#include "core/projects/LoadSave.h"
#include "core/projects/ProjektDatei.h"

namespace {

// The data file the seed projects name.
constexpr const char kDaten[] =
    "1, 64-17-5     , \"ETHANOL\"\r\n2, 7732-18-5   , \"Water\"\r\nfixture\r\n\r\n"
    "T/K, p/kPa, x2(L), x2(V)\r\n3\r\n298.15,7.87,.1,.25\r\n298.15,6.5,0.5,0.42\r\n298.15,5,0.9,0.85\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    fuzz::TestBank();
    static const std::string daten =
        fuzz::Schreibe("DATA.EX5", reinterpret_cast<const uint8_t*>(kDaten), std::strlen(kDaten));
    const std::string pfad = fuzz::Schreibe("FUZZ.NU7", data, size);
    {
        fuzz::Programm p;
        p.files.answers.push_back(pfad);
        Flag ok = kFalse;
        LoadProjectDialog(p.s, ok);
        if (ok != kFalse) ProjektText(ProjektAusZustand(p.s, false, "01.01.2024"));
    }
    {
        fuzz::Programm p;
        DialogVorschau d;
        VorschauNu7(p.s, pfad, d);
    }
    fuzz::Entferne("FUZZ.NU7");
    return 0;
}
