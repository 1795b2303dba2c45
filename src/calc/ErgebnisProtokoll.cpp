/*
 * Finds a dated CSV name by probing the program folder and hands it to the caller, while the
 * writer empties the row buffer in s.calc into whatever file sProtDatei names.
 */
#include "calc/ErgebnisProtokoll.h"

#include <chrono>
#include <cstdio>

#include "shell/Declare.h"
#include "shell/TextFile.h"

namespace mixtherm {

std::string NeuerProtokollDateiname(ProgramState& s, int year, int month, int day) {
    GeheInAppPfad(s);
    char stem[16];
    std::snprintf(stem, sizeof stem, "%02d%02d%02d", year % 100, month, day);
    // Counts up from 01, so with two logs present on 7 March 2024 the result is 24030703.CSV; 99
    // is returned whatever the file test says, which ends the loop.
    for (int counter = 1;; ++counter) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d.CSV", stem, counter % 100);
        if (!FileExists(s, name) || counter >= 99) return name;
    }
}

std::string NeuerProtokollDateiname(ProgramState& s) {
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return NeuerProtokollDateiname(s, static_cast<int>(today.year()),
                                   static_cast<int>(unsigned(today.month())),
                                   static_cast<int>(unsigned(today.day())));
}

void SchreibRechenProtokoll(ProgramState& s) {
    std::string text;
    for (const std::string& row : s.calc.aProtZeilenText) text += row + "\r\n";
    // Only a successful write drops the rows and clears the flag, so after a failure they are
    // still there for another call.
    if (WriteTextFileAtomic(ResolveAppFile(s, s.calc.sProtDatei), text)) {
        s.calc.bProtOffen = kFalse;
        s.calc.aProtZeilenText.clear();
        s.calc.nProtZeilen = 0;
    }
}

}  // namespace mixtherm
