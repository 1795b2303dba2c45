// What a stored number may hold: the range of its type and, for temperatures and pressures, that they
// are above 0. A typed number (the numeric boxes) and a number read from a file go through this one
// test, so a file cannot bring in a value that the windows refuse.
#pragma once
#include <string>

namespace mixtherm {

// The type a value is stored in.
enum class Zahltyp { Int16, Single, Double };
// What the value is: any number, or a temperature in K or a pressure in kPa (both above 0).
enum class Groesse { Zahl, Temperatur, Druck };

// Empty when `v` may be stored as a `g` of type `typ`; otherwise the reason, as a message says it
// ("1E+39 is too large for a single-precision number (at most 3.402823E+38)").
std::string Wertefehler(double v, Zahltyp typ, Groesse g = Groesse::Zahl);

// A box whose text must be one number as a whole (blanks around it aside, "," taken as ".", the
// typographic minus U+2212 as "-"): empty with
// `v` that number; otherwise the reason, beginning with the box's `name` ("x(min): "-" is no number").
std::string EingabeZahlFehler(const std::string& name, const std::string& text, double& v);

}  // namespace mixtherm
