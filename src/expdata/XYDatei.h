// X-Y point files (*.XY, also read: *.LRG): a comment line, then one "x<separator>y" line per point,
// numbers in the E form (.1500000E+01). The X-Y editor's list: elements 1..n of `KurvenPunktRec`,
// X = x, Y = y, Z = the "off" flag (-1 inactive, 0 active); its count is the shared nXYPunkte.
#pragma once
#include <string>
#include <vector>

#include "shell/ProgramState.h"

namespace mixtherm {

// The file text: the comment line, then the active points 1..n with `trenner` between x and y.
std::string XYDateiText(const std::string& kommentar, const std::vector<KurvenPunktRec>& punkte, int n,
                        const std::string& trenner);

// The separator of a file's data: the last of " ", ",", ";", TAB found in `zeile` (the second line of
// the file, else the first); empty when none occurs.
std::string XYTrennerAusZeile(const std::string& zeile);
// Reads the file's first two lines and chooses the separator from them.
void DetectXYSeparator(const std::string& path, std::string& trenner);

// Reads the data lines of a file text into points 1..k (active), k >= 1 and at most 32767; the comment
// receives line 1 when the text has one. Returns k.
int LiesXYText(const std::string& text, const std::string& trenner, std::string& kommentar,
               std::vector<KurvenPunktRec>& punkte);

// Save command: asks for a name and writes the active points; an empty list only beeps. cancel = -1
// when the dialog was cancelled or the file could not be written (else untouched).
void SaveXY(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, const std::string& kommentar,
            Flag& cancel);

// Load command: asks for a file and reads it into the list and the comment; nXYPunkte becomes the
// number of data lines. cancel = -1 when no file was chosen (nothing changes); titel receives the
// chosen file's name without folder.
void LadeXY(ProgramState& s, std::vector<KurvenPunktRec>& punkte, std::string& kommentar, std::string& titel,
            Flag& cancel);

}  // namespace mixtherm
