/*
 * Cleans a program's captured output line by line, keeping the order of the lines, and falls back
 * on the exit code only when no line survives.
 */
#include "base/ProgrammMeldung.h"

#include "base/TextFile.h"

namespace mixtherm {

std::string ProgrammMeldung(const std::string& programm, const std::string& ausgabe, int exitCode) {
    const std::string vorn = programm + ": ";
    std::string text;
    for (std::string zeile : SplitLines(ausgabe)) {
        if (zeile.rfind(vorn, 0) == 0) zeile.erase(0, vorn.size());
        while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.pop_back();
        // Tested after the trimming, so a line of blanks alone vanishes too.
        if (zeile.empty()) continue;
        if (!text.empty()) text += "\r\n";
        text += zeile;
    }
    if (text.empty() && exitCode != 0)
        text = programm + " ended with the exit code " + std::to_string(exitCode) + " and gave no reason.";
    return text;
}

}  // namespace mixtherm
