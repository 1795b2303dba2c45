// The unit converter's arithmetic, without windows: the quantities of fluid-mixture thermodynamics with
// their units as exact factors (and offsets) to the SI unit, and the forms of a composition that can be
// converted into one another with the components' molar masses alone. German and English texts.
#pragma once
#include <string>
#include <vector>

namespace mixtherm::units {

enum class Sprache { Deutsch, Englisch };

struct Einheit {
    std::string symbol;  // as shown, the same in both languages ("kPa", "°C")
    double faktor;       // SI value = value * faktor + offset
    double offset = 0;
};

struct Groesse {
    std::string id;  // "temperature", "pressure", ... (for tests and the window's object names)
    std::string deutsch, englisch;
    std::vector<Einheit> einheiten;  // the first is the SI unit
    const std::string& Name(Sprache s) const { return s == Sprache::Deutsch ? deutsch : englisch; }
};

// Every quantity but the composition, in the order the window lists them.
const std::vector<Groesse>& Groessen();
// The quantity with this id, or nullptr.
const Groesse* FindeGroesse(const std::string& id);
// The position of a unit symbol in q, or -1.
int FindeEinheit(const Groesse& q, const std::string& symbol);

// `wert` in unit `von` of q, expressed in unit `nach`.
double Umrechnen(const Groesse& q, int von, int nach, double wert);

// The forms of a composition of n components; ratios and molality refer to component 1 (the solvent).
enum class Form { Molenbruch, Massenbruch, Molverhaeltnis, Massenverhaeltnis, Molalitaet };
inline constexpr int kFormen = 5;
std::string FormName(Form f, Sprache s);

// The composition `werte` (one per component; in the ratio forms and the molality the value of
// component 1 is not read) in the form `von`, with the molar masses M in g/mol, in every form. Fractions
// that do not add up to 1 are taken in proportion; `hinweis` then says so. False with `fehler` when the
// input gives no composition (a negative value, a sum of 0, a molar mass that is not positive where the
// form needs it).
struct Zusammensetzung {
    std::vector<double> werte[kFormen];  // indexed by Form, then component (0-based)
};
bool UmrechnenZusammensetzung(Form von, const std::vector<double>& werte, const std::vector<double>& M,
                              Zusammensetzung& aus, std::string& hinweis, std::string& fehler, Sprache s);

// A number as the converter shows it: up to 10 significant digits, "." as the decimal separator,
// exponent form for very large and very small magnitudes.
std::string Zahl(double v);
// A typed number, read as every number box of the program reads it (ZahlBoxFehler): blanks around it
// are ignored, "," counts as ".", the typographic minus is a minus; false when the text is empty or not
// one number a double holds ("3 5" is two numbers, not 35).
bool LiesZahl(const std::string& text, double& v);
// Why LiesZahl refused a text that is not empty: "not a number", or "too large for a number" for a
// number beyond a double.
std::string ZahlGrund(const std::string& text, Sprache s);

// The window's texts by key ("title", "quantity", "value", "unit", ...), German or English.
std::string Text(const std::string& key, Sprache s);

}  // namespace mixtherm::units
