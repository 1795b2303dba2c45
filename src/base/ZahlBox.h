// A number box as a window declares it once, where it is built: the name the user reads for it, the
// type its value is stored in, the range it must lie in and what an empty box means. The text of the
// box is read and checked against the declaration at one moment only (the window's take button, leaving
// a grid cell), never while the user types.
//
// Text rules, the same for every box: blanks around the number are ignored; "," is the decimal point as
// "." is (the key filter of the boxes enters "." for it); the typographic minus U+2212 is a minus; a text
// that is not one number as a whole ("-", "abc", "3.5 4.5") is refused, as is a number that the type
// cannot hold (1E39 in single precision). A 16-bit box takes the nearest whole number (halves to the
// even one) and checks its range on that number.
#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/Wertebereich.h"

namespace mixtherm {

struct ZahlBox {
    std::string name;  // as the user reads it: "Reflux ratio RR"
    Zahltyp typ = Zahltyp::Double;
    Groesse groesse = Groesse::Zahl;  // what the value is; its range lies within the quantity's
    // The unit typed, as the quantity's own unit holds it: value * faktor + versatz (°C: 1, 273.15).
    double faktor = 1;
    double versatz = 0;
    double min = -HUGE_VAL;  // the value must be >= min (> min when minOffen)
    bool minOffen = false;
    double max = HUGE_VAL;  // the value must be <= max (< max when maxOffen)
    bool maxOffen = false;
    std::optional<double> leer;  // the value an empty box means; none: an empty box is refused
    int stellen = -1;            // decimals the box keeps, the rest cut off (not rounded); -1: all

    // Declarations read as one line: ZahlBox::Single("Reflux ratio RR").Ueber(0)
    static ZahlBox Single(std::string n) { return Neu(std::move(n), Zahltyp::Single); }
    static ZahlBox Double(std::string n) { return Neu(std::move(n), Zahltyp::Double); }
    static ZahlBox Int16(std::string n) { return Neu(std::move(n), Zahltyp::Int16); }
    static ZahlBox Neu(std::string n, Zahltyp t) {
        ZahlBox b;
        b.name = std::move(n);
        b.typ = t;
        return b;
    }
    ZahlBox& Ab(double v) { return min = v, minOffen = false, *this; }
    ZahlBox& Ueber(double v) { return min = v, minOffen = true, *this; }
    ZahlBox& Bis(double v) { return max = v, maxOffen = false, *this; }
    ZahlBox& Unter(double v) { return max = v, maxOffen = true, *this; }
    // The box holds a `g`, typed in a unit whose value * f + v is the quantity's own: its range is kept
    // within the quantity's (GroessenBereich), a tighter one declared before or after it holding.
    ZahlBox& Als(Groesse g, double f = 1, double v = 0);
    bool InEigenerEinheit() const { return faktor == 1 && versatz == 0; }
    Grenzen Bereich() const { return {min, minOffen, max, maxOffen}; }
    ZahlBox& LeerHeisst(double v) { return leer = v, *this; }
    ZahlBox& Stellen(int n) { return stellen = n, *this; }
};

// Empty when the box's `text` reads a value the declaration allows, with `v` that value (for 16-bit
// boxes the whole number it is taken as); otherwise the reason, beginning with the box's name:
// "Reflux ratio RR: "abc" is no number".
std::string ZahlBoxFehler(const ZahlBox& box, const std::string& text, double& v);

// The number the box's text reads as its declaration's type holds it (its decimals cut as declared),
// its range, the sign of its quantity and what empty means aside: true with `v`. For what the program does
// with a text before it is taken (shows a typed temperature in another unit, tells a box holding 0 from one
// holding something): a text false here stays as typed, for the take to refuse by name.
bool ZahlBoxZahl(const ZahlBox& box, const std::string& text, double& v);

// Whether the declared range lies within the range of the box's quantity, in the unit typed. A closed
// end at the value an empty box means is allowed: that value marks a quantity not given (a database's
// 0 for a datum it lacks), typed or left empty alike.
bool ZahlBoxInIhrerGroesse(const ZahlBox& box);

// The range of the declaration as a message says it ("greater than 0 and at most 100"); empty when the
// type alone limits it.
std::string ZahlBoxBereich(const ZahlBox& box);

}  // namespace mixtherm
