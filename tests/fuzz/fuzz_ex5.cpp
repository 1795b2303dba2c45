// Fuzz driver: experimental-data files *.EX5, loaded into a mixture of ethanol + water (replacing and
// appending), previewed, classified, sorted and written back.
#include <string>
#include <vector>

#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "fuzz/FuzzUmgebung.h"
#include "app/projects/DateiVorschau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    const std::string pfad = fuzz::Schreibe("FUZZ.EX5", data, size);
    fuzz::Programm p;
    ProgramState& s = p.s;
    fuzz::MitEthanolWasser(s);
    Flag ok = kFalse;
    LoadExpFile(s, kFalse, kFalse, ok, pfad);
    LoadExpFile(s, kFalse, kTrue, ok, pfad);
    int16_t art = 0;
    ClassifyExpData(s, art, s.exp.aExpDatenSaetze);
    SortExpData(s, "xL");
    std::string text;
    Ex5Text(s, text);

    DialogVorschau d;
    VorschauEx5(s, pfad, d);
    // The project preview takes as many points as the project names, whatever the file counts.
    Ex5Inhalt inhalt;
    std::string fehler;
    if (LiesEx5(pfad, inhalt, fehler, 3)) ClassifyExpData(inhalt.punkte, 3, art, s.exp.aExpDatenSaetze);
    fuzz::Entferne("FUZZ.EX5");
    return 0;
}
