// What a stored number may hold: the range of its type and the range of its quantity (a fraction 0 to 1,
// an absolute temperature above 0 K ...). A typed number (the numeric boxes) and a number read from a
// file go through this one test, so a file cannot bring in a value that the windows refuse.
#pragma once
#include <string>

namespace mixtherm {

// The type a value is stored in.
enum class Zahltyp { Int16, Single, Double };
// What the value is. Each has its range in GroessenBereich, in the quantity's base unit.
enum class Groesse {
    Zahl,         // no bound of its own: a model parameter, a coefficient, a coordinate
    Temperatur,   // an absolute temperature / K, above 0
    TAchse,       // an end of a temperature axis / K, 0 or more: an axis may start at absolute zero
    Druck,        // an absolute pressure / kPa, above 0
    Druckabfall,  // a pressure difference / kPa, 0 or more
    Anteil,       // a mole, mass or vapour fraction, 0 to 1
    Prozent,      // a share in percent, 0 to 100
    Menge,        // an amount (kmol) or a mass (kg), 0 or more
    Positiv,      // a property positive in nature: a molar mass, a density, a size parameter
    Verhaeltnis,  // a ratio of two flows or amounts (a reflux ratio), 0 or more
    Laenge,       // a length on paper or screen (cm, pixels, a line's width), 0 or more
    Schritt,      // a spacing or step of an axis, above 0
    Toleranz,     // an accuracy a calculation is run to, above 0
    Anzahl,       // a count of things (plates, iterations, steps), 0 or more
    Kennung,      // a number naming a thing (a system, a group), 0 or more
};

// A range: min and max, each open or closed; an infinite end is no end.
struct Grenzen {
    double min;
    bool minOffen;
    double max;
    bool maxOffen;
};

// The range of the quantity, in its base unit, and its name ("mole or mass fraction"): the one table
// of what each quantity may hold.
Grenzen GroessenBereich(Groesse g);
const char* GroessenName(Groesse g);

// Whether `inner` lies within `outer` (each end of it no looser than outer's).
bool InnerhalbVon(const Grenzen& inner, const Grenzen& outer);

// Empty when `v` may be stored as a `g` of type `typ`; otherwise the reason, as a message says it
// ("1E+39 is too large for a single-precision number (at most 3.402823E+38)"). Of the quantities'
// ranges this says those of temperatures and pressures, which files hold too; a number box says the
// others by its range (ZahlBox::Als).
std::string Wertefehler(double v, Zahltyp typ, Groesse g = Groesse::Zahl);

// A box whose text must be one number as a whole (blanks around it aside, "," taken as ".", the
// typographic minus U+2212 as "-"): empty with
// `v` that number; otherwise the reason, beginning with the box's `name` ("x(min): "-" is no number").
std::string EingabeZahlFehler(const std::string& name, const std::string& text, double& v);

}  // namespace mixtherm
