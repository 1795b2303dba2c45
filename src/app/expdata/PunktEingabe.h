// What the data editors take from a typed or pasted text: a number that the file readers take back in
// that field, or the reason it is refused, naming the field and what it may hold. A value that passes
// here is read back from the saved file as it was stored.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Services.h"

namespace mixtherm {

// A field of a point: the four of a T-p-x point (in K, kPa and mole fractions of component 2) and the
// two of an X-Y point (single precision).
enum class PunktFeld { T, p, xL, xV, X, Y };

// The field's name as the table's headings show it: "T/K", "p/kPa", "xL(2)", "xV(2)", "x", "y".
std::string FeldName(PunktFeld f);

// Empty when `v` may stand in the field; otherwise "<name>: <reason>" ("T/K: a temperature must be
// above 0 K (read: -5)"). x2(V) takes -1, the mark of a value not measured.
std::string FeldFehler(PunktFeld f, double v);

// Where pasted text goes in a table whose row r holds point r + 1: its lines from row `startZeile` on,
// each line's TAB-separated fields from table column `startSpalte` on. Column c takes a number when
// `nimmt[c]`; each field is read as a typed cell of its column is (`lesen`: empty with the value, or the
// reason naming the column), an empty field too. Fields beyond the last column, and columns past a
// line's last field, take nothing; rows from `n` on are new points, for which every column that takes a
// number needs a value. Blank lines hold no point and are left out.
struct EinfuegeZeile {
    int zeile = 0;                             // the table row
    std::vector<std::optional<double>> werte;  // by column: the pasted value, if any
};
struct EinfuegePlan {
    std::vector<EinfuegeZeile> zeilen;
    std::string fehler;  // empty, or why nothing may be pasted: the line that is no point and its field
};
using ZellenLeser = std::function<std::string(int spalte, const std::string& text, double& v)>;
EinfuegePlan PlaneEinfuegen(const std::string& text, int startZeile, int startSpalte,
                            const std::vector<bool>& nimmt, const ZellenLeser& lesen,
                            const std::vector<std::string>& namen, int n, int maxPunkte);

// Where the paste command puts the text in a list of `n` points whose table has the current cell
// (zeile, spalte), given in and returned: into an empty list from its first row and first value column
// `ersteSpalte`; over points only after asking whether they are to be overwritten: Yes from the current
// cell, No after the last point. False when nothing is to be pasted (no line holds a point, or Cancel).
bool EinfuegeOrt(const std::string& text, int n, int ersteSpalte, Messages& msg, int& zeile, int& spalte);

// The title's "(N data lines)" or "(N lines of data)" with the count `n`; a title without a count stays.
std::string TitelMitAnzahl(const std::string& titel, int n);

}  // namespace mixtherm
