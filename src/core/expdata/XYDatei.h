// X-Y point files (*.XY, also read: *.LRG): a comment line, then one "x<separator>y" line per point,
// numbers in the E form (.1500000E+01). The X-Y editor's list: elements 1..n of `KurvenPunktRec`,
// X = x, Y = y, Z = the "off" flag (-1 inactive, 0 active); its count is the shared nXYPunkte.
#pragma once
#include <string>
#include <vector>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

// The chosen X-Y file becomes the current one, and its folder the X-Y folder.
void MerkeXYDatei(ProgramState& s, const std::string& path);

// The file text: the comment line, then the active points 1..n with `trenner` between x and y.
std::string XYDateiText(const std::string& kommentar, const std::vector<KurvenPunktRec>& punkte, int n,
                        const std::string& trenner);

// The separator of a file's data: the last of " ", ",", ";", TAB found in `zeile` (the second line of
// the file, else the first); empty when none occurs.
std::string XYTrennerAusZeile(const std::string& zeile);
// Reads the file's first two lines and chooses the separator from them.
void DetectXYSeparator(const std::string& path, std::string& trenner);

// What reading a file's data lines gave: the points taken, the file's line numbers (1-based) of the
// lines that held no valid pair and were skipped, and the valid points beyond the list's limit.
struct XYLesung {
    int punkte = 0;
    std::vector<int> uebersprungen;
    int zuViele = 0;
};

// Reads the data lines of a file text into points 1..k (active), k at most 32767: x before the first
// separator, y up to the next one, each by the leading-number rule with "," read as ".". Blank lines are
// passed over; a line without the separator or without a number on either side, with a number beyond
// single precision or with blanks between digits (a decimal comma read with "," as the separator) is
// skipped. The comment receives line 1 when the text has one.
XYLesung LiesXYText(const std::string& text, const std::string& trenner, std::string& kommentar,
                    std::vector<KurvenPunktRec>& punkte);
// The note on skipped lines and lost points for the user; empty when every line gave a point.
std::string XYLeseMeldung(const XYLesung& lesung);

// Save command: asks for a name and writes the active points; an empty list only beeps. cancel = -1
// when the dialog was cancelled or the file could not be written (else untouched).
void SaveXY(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, const std::string& kommentar,
            Flag& cancel);

// A file read whole: its name, its comment line, its points 1..k and what was skipped.
struct XYInhalt {
    std::string pfad, kommentar;
    std::vector<KurvenPunktRec> punkte;
    XYLesung lesung;
};
// Reads the whole file. A file that cannot be read, or holds no point, is a fault naming the first line
// without a valid pair (and the other lines skipped).
Lesung LiesXYDatei(const std::string& path, XYInhalt& inhalt);
// The read file replaces the list, the comment, titel (the file's name without folder) and the remembered
// file; nXYPunkte becomes the number of points read, and skipped lines or points beyond the limit are
// named in a box. The one place the list is replaced: whoever holds it unsaved is asked first
// (base/OffeneEingaben.h); false, and nothing replaced, when the user keeps it.
bool UebernimmXY(ProgramState& s, const XYInhalt& inhalt, std::vector<KurvenPunktRec>& punkte,
                 std::string& kommentar, std::string& titel);

// Load command: asks for a file, reads it whole (LiesXYDatei) and takes it over (UebernimmXY). cancel = -1
// when no file was chosen, the file cannot be read or holds no point, or the user kept the list (the list,
// the comment, titel and the remembered file stay as they were).
void LadeXY(ProgramState& s, std::vector<KurvenPunktRec>& punkte, std::string& kommentar, std::string& titel,
            Flag& cancel);

}  // namespace mixtherm
