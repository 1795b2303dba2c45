/*
 * Carries one fitting run from input text to exit code: the concept selects the program name and
 * the pair of files, the text is parsed into a task, and Anpassen fits it. The time limit is armed
 * before any file is touched, and its handler shares only the program name with the normal path. A
 * std::exception from parsing, fitting or writing ends in a message and an exit code.
 */
#include "FitProgramm.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "FitEingabe.h"
#include "core/expdata/FitAustausch.h"
#include "base/TextFile.h"

namespace mixtherm::fit {

namespace {

const char* gProgramm = "";

// Runs in signal context, so it keeps to write, strlen and _exit; streams or exit could deadlock
// on a lock the interrupted code holds.
extern "C" void NotAus(int) {
    static const char text[] = ": time limit reached, no result\n";
    const ssize_t a = write(STDERR_FILENO, gProgramm, std::strlen(gProgramm));
    const ssize_t b = write(STDERR_FILENO, text, sizeof text - 1);
    (void)a;
    (void)b;
    _exit(kExitZeit);
}

}  // namespace

int FitProgramm(Konzept k, const Grenzen& g, unsigned notAus) {
    const bool akt = k == Konzept::Aktivitaet;
    // Set before the handler is installed, because NotAus reads it.
    gProgramm = akt ? kFitProgrammRaoult : kFitProgrammZust;
    const char* ein = akt ? kToFitDatei : kToFitZDatei;
    const char* aus = akt ? kFromFitDatei : kFromFitZDatei;
    std::signal(SIGALRM, NotAus);
    // A value of 0 arms no alarm.
    alarm(notAus);
    // A result file left from an earlier run must not pass for this run's.
    std::error_code ec;
    std::filesystem::remove(aus, ec);
    std::string text;
    if (!ReadTextFile(ein, text)) {
        std::cerr << gProgramm << ": " << ein << " cannot be read\n";
        return kExitEingabe;
    }
    try {
        Aufgabe a = akt ? LiesToFit(text) : LiesToFitZ(text);
        const Ergebnis e = Anpassen(a, g);
        if (!e.protokoll.empty()) std::cout << gProgramm << ": " << e.protokoll << std::endl;
        if (!e.meldung.empty()) std::cerr << gProgramm << ": " << e.meldung << "\n";
        if (!e.nutzbar) return kExitKeinErgebnis;
        if (!WriteTextFileAtomic(aus, ErgebnisText(e))) {
            std::cerr << gProgramm << ": " << aus << " cannot be written\n";
            return kExitSchreiben;
        }
        return 0;
    } catch (const std::exception& f) {
        std::cerr << gProgramm << ": " << f.what() << "\n";
        return kExitEingabe;
    }
}

}  // namespace mixtherm::fit
