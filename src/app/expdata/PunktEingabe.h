// What the data editors take from a typed or pasted text: a number that the file readers take back in
// that field, or the reason it is refused, naming the field and what it may hold. A value that passes
// here is read back from the saved file as it was stored.
#pragma once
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

// A typed box or cell text as the field's value: its leading number, "," read as "." (a text without a
// number reads as 0). Empty with `v` set, or the reason naming the field.
std::string BoxWert(PunktFeld f, const std::string& text, double& v);

// A pasted or typed cell as the field's value: the whole text must be a number ("," read as "."); "<>"
// in the x2(V) field is the -1 of a value not measured. Empty with `v` set, or the reason naming the
// field (an empty text is refused as empty).
std::string ZellenWert(PunktFeld f, const std::string& text, double& v);

// Where pasted text goes in a table whose row r holds point r + 1: its lines from row `startZeile` on,
// each line's TAB-separated fields from table column `startSpalte` on. `spalten[c]` is the field of
// column c; columns without one, and fields beyond the last column, take nothing. Rows from `n` on are
// new points, for which every column with a field needs a value; an empty cell leaves an existing
// point's value as it is. Blank lines hold no point and are left out.
struct EinfuegeZeile {
    int zeile = 0;                             // the table row
    std::vector<std::optional<double>> werte;  // by column: the pasted value, if any
};
struct EinfuegePlan {
    std::vector<EinfuegeZeile> zeilen;
    std::string fehler;  // empty, or why nothing may be pasted: the line that is no point and its field
};
EinfuegePlan PlaneEinfuegen(const std::string& text, int startZeile, int startSpalte,
                            const std::vector<std::optional<PunktFeld>>& spalten, int n, int maxPunkte);

// Where the paste command puts the text in a list of `n` points whose table has the current cell
// (zeile, spalte), given in and returned: into an empty list from its first row and first value column
// `ersteSpalte`; over points only after asking whether they are to be overwritten: Yes from the current
// cell, No after the last point. False when nothing is to be pasted (no line holds a point, or Cancel).
bool EinfuegeOrt(const std::string& text, int n, int ersteSpalte, Messages& msg, int& zeile, int& spalte);

// The title's "(N data lines)" or "(N lines of data)" with the count `n`; a title without a count stays.
std::string TitelMitAnzahl(const std::string& titel, int n);

}  // namespace mixtherm
