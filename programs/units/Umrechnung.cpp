/*
 * Converts single quantities between units and mixture compositions between five forms, and
 * supplies the texts in German and English. A quantity passes through its base unit, a composition
 * through relative amounts of substance, so no pair of units or forms needs a formula of its own.
 * Typed text goes through LiesZahl, and ZahlGrund words the reason when that refuses it. The
 * tables are built on first use and stay unchanged, which keeps references and pointers into them
 * valid.
 */
#include "Umrechnung.h"

#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

#include "base/FeldLeser.h"
#include "base/TextForms.h"
#include "base/ZahlBox.h"

namespace mixtherm::units {

namespace {

// Exact by definition: the pound (0.45359237 kg), the foot (0.3048 m), the inch (0.0254 m), the standard
// atmosphere (101325 Pa), standard gravity (9.80665 m/s2), the thermochemical calorie (4.184 J), the
// international-table calorie (4.1868 J) and Btu (1 Btu/lb = 2.326 kJ/kg), the gas constant of the SI
// since 2019 (8.314 462 618 153 24 J/(mol K)); NIST SP 811 (2008), Appendix B.
constexpr double kLb = 0.45359237;
constexpr double kFt3 = 0.3048 * 0.3048 * 0.3048;
constexpr double kIn = 0.0254;
constexpr double kAtm = 101325;
constexpr double kG = 9.80665;
// Energy per mass times one pound: 2326 J/kg * 0.45359237 kg = 1055.056 J.
constexpr double kBtu = 2326 * kLb;
constexpr double kR = 8.31446261815324;
constexpr double kMmHg = 13.5951 * kG;  // conventional mercury density 13 595.1 kg/m3, 1 mm
// The US gallon is 231 cubic inches, about 0.003785 m³.
constexpr double kGalUS = 231 * kIn * kIn * kIn;

// Each unit carries the factor to the base unit of its quantity and, for temperatures, an offset
// added after the factor: 68 °F is 68 * 5/9 + 255.372 = 293.15 K. Temperatures are therefore
// absolute values, not differences. Per-mole units divide out the pound: Btu/lbmol is 2326 * kLb /
// (kLb * 1000) = 2.326 J/mol.
std::vector<Groesse> Tabelle() {
    return {
        {"temperature",
         "Temperatur",
         "Temperature",
         {{"K", 1}, {"°C", 1, 273.15}, {"°F", 5.0 / 9, 459.67 * 5 / 9}, {"°R", 5.0 / 9}}},
        {"pressure",
         "Druck",
         "Pressure",
         {{"Pa", 1},
          {"hPa", 100},
          {"kPa", 1e3},
          {"MPa", 1e6},
          {"bar", 1e5},
          {"mbar", 100},
          {"atm", kAtm},
          {"at (kp/cm²)", kG * 1e4},
          {"Torr", kAtm / 760},
          {"mmHg", kMmHg},
          {"inHg", kMmHg * 25.4},
          {"psi", kLb * kG / (kIn * kIn)}}},
        {"energy",
         "Energie",
         "Energy",
         {{"J", 1},
          {"kJ", 1e3},
          {"MJ", 1e6},
          {"cal (th)", 4.184},
          {"kcal (th)", 4184},
          {"cal (IT)", 4.1868},
          {"kcal (IT)", 4186.8},
          {"Btu (IT)", kBtu},
          {"kWh", 3.6e6},
          {"l atm", kAtm * 1e-3},
          {"erg", 1e-7}}},
        {"molarenergy",
         "Molare Energie",
         "Molar energy",
         {{"J/mol", 1},
          {"kJ/mol", 1e3},
          {"kJ/kmol", 1},
          {"cal/mol (th)", 4.184},
          {"kcal/mol (th)", 4184},
          {"kcal/kmol (th)", 4.184},
          {"cal/mol (IT)", 4.1868},
          {"Btu/lbmol (IT)", 2.326},
          {"K (E/R)", kR}}},
        {"volume",
         "Volumen",
         "Volume",
         {{"m³", 1},
          {"dm³ = l", 1e-3},
          {"cm³ = ml", 1e-6},
          {"ft³", kFt3},
          {"in³", kIn * kIn * kIn},
          {"gal (US)", kGalUS},
          {"gal (UK)", 4.54609e-3},
          {"bbl (oil)", 42 * kGalUS}}},
        {"molarvolume",
         "Molares Volumen",
         "Molar volume",
         {{"m³/mol", 1}, {"m³/kmol = l/mol", 1e-3}, {"cm³/mol", 1e-6}, {"ft³/lbmol", kFt3 / (kLb * 1e3)}}},
        {"density",
         "Dichte",
         "Density",
         {{"kg/m³", 1},
          {"g/cm³ = kg/l", 1e3},
          {"g/l", 1},
          {"lb/ft³", kLb / kFt3},
          {"lb/gal (US)", kLb / kGalUS}}},
        {"mass",
         "Masse",
         "Mass",
         {{"kg", 1}, {"g", 1e-3}, {"mg", 1e-6}, {"t", 1e3}, {"lb", kLb}, {"oz", kLb / 16}}},
        {"amount",
         "Stoffmenge",
         "Amount of substance",
         {{"mol", 1}, {"kmol", 1e3}, {"mmol", 1e-3}, {"lbmol", kLb * 1e3}}},
    };
}

// German comes first and English second in each pair; Text relies on this order.
const std::map<std::string, std::pair<const char*, const char*>>& Texte() {
    static const std::map<std::string, std::pair<const char*, const char*>> t{
        {"title", {"Umrechnung von Einheiten", "Unit Converter"}},
        {"quantity", {"Größe", "Quantity"}},
        {"value", {"Wert", "Value"}},
        {"unit", {"Einheit", "Unit"}},
        {"result", {"Ergebnis", "Result"}},
        {"composition", {"Zusammensetzung", "Composition"}},
        {"components", {"Zahl der Komponenten", "Number of components"}},
        {"component", {"Komponente", "Component"}},
        {"molarmass", {"M / (g/mol)", "M / (g/mol)"}},
        {"inputform", {"Eingabe als", "Input as"}},
        {"notanumber", {"keine Zahl", "not a number"}},
        {"toolarge", {"zu groß für eine Zahl", "too large for a number"}},
        {"belowzero",
         {"eine Temperatur liegt nie unter 0 K (dem absoluten Nullpunkt)",
          "a temperature is never below 0 K (absolute zero)"}},
        {"close", {"Schließen", "Close"}},
        {"help", {"Hilfe", "Hilfe"}},
        {"hint",
         {"Zahlen mit Punkt oder Komma; das Ergebnis folgt jeder Eingabe.",
          "Numbers with a point or a comma; the result follows every entry."}},
    };
    return t;
}

}  // namespace

const std::vector<Groesse>& Groessen() {
    static const std::vector<Groesse> tabelle = Tabelle();
    return tabelle;
}

// The returned pointer leads into the static table, so the caller must not delete it; an unknown
// id gives null.
const Groesse* FindeGroesse(const std::string& id) {
    for (const Groesse& q : Groessen())
        if (q.id == id) return &q;
    return nullptr;
}

// The symbol must match the table exactly, including any bracketed part. The result -1 must be
// checked before use: as an index in Umrechnen it makes at() throw.
int FindeEinheit(const Groesse& q, const std::string& symbol) {
    for (size_t k = 0; k < q.einheiten.size(); ++k)
        if (q.einheiten[k].symbol == symbol) return static_cast<int>(k);
    return -1;
}

// Goes to the base unit and back out: 25 °C to °F is (25 + 273.15 - 255.372) / (5/9) = 77.
double Umrechnen(const Groesse& q, int von, int nach, double wert) {
    const Einheit& a = q.einheiten.at(static_cast<size_t>(von));
    const Einheit& b = q.einheiten.at(static_cast<size_t>(nach));
    // Returning the value untouched avoids rounding from multiplying and dividing; both indices
    // have already been range-checked by then.
    if (von == nach) return wert;
    return (wert * a.faktor + a.offset - b.offset) / b.faktor;
}

// The enumerator's value is the index, so both lists must keep the order of Form, which is also
// the order of the result rows in UmrechnenZusammensetzung.
std::string FormName(Form f, Sprache s) {
    static const char* const de[kFormen] = {"Stoffmengenanteil x(i)", "Massenanteil w(i)",
                                            "Stoffmengenverhältnis n(i)/n(1)", "Massenverhältnis m(i)/m(1)",
                                            "Molalität mol(i)/kg(1)"};
    static const char* const en[kFormen] = {"mole fraction x(i)", "mass fraction w(i)",
                                            "mole ratio n(i)/n(1)", "mass ratio m(i)/m(1)",
                                            "molality mol(i)/kg(1)"};
    const int k = static_cast<int>(f);
    return s == Sprache::Deutsch ? de[k] : en[k];
}

// M needs an entry for every element of werte. Mass fractions 0.5 and 0.5 with M = 18 and 46 give
// 0.02778 and 0.01087 mol, hence mole fractions 0.71875 and 0.28125. On failure aus keeps its old
// content, since it is written only after all checks have passed.
bool UmrechnenZusammensetzung(Form von, const std::vector<double>& werte, const std::vector<double>& M,
                              Zusammensetzung& aus, std::string& hinweis, std::string& fehler, Sprache s) {
    const bool de = s == Sprache::Deutsch;
    hinweis.clear();
    fehler.clear();
    const size_t n = werte.size();
    const bool relativ =
        von == Form::Molverhaeltnis || von == Form::Massenverhaeltnis || von == Form::Molalitaet;
    // Relative amounts of substance n(i) from the input.
    std::vector<double> mol(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const bool bezug = relativ && i == 0;
        // In the ratio forms and molality the first component is the reference, so whatever was
        // entered for it is ignored.
        const double v = bezug ? 1.0 : werte[i];
        // Written as a negation so that NaN is refused too.
        if (!(v >= 0) || !std::isfinite(v)) {
            fehler = de ? "Werte dürfen nicht negativ sein." : "Values must not be negative.";
            return false;
        }
        // A mass needs its molar mass; an absent component needs none.
        const bool mitMasse = ((von == Form::Massenbruch || von == Form::Massenverhaeltnis) && v > 0) ||
                              (von == Form::Molalitaet && i == 0);
        if (mitMasse && !(M[i] > 0)) {
            fehler = de ? "Die Molmasse jeder Komponente muss positiv sein."
                        : "The molar mass of every component must be positive.";
            return false;
        }
        // Molality refers to 1 kg of component 1, which is 1000 / M[0] mol, 55.56 mol for M = 18;
        // the other entries are already the moles in that kilogram.
        if (von == Form::Molalitaet)
            mol[i] = i == 0 ? 1000 / M[0] : v;
        else if (von == Form::Massenbruch || von == Form::Massenverhaeltnis)
            mol[i] = v > 0 ? v / M[i] : 0;
        else
            mol[i] = v;
    }
    double summeEingabe = 0, summe = 0, masse = 0;
    for (size_t i = 0; i < n; ++i) {
        summeEingabe += relativ ? 0 : werte[i];
        summe += mol[i];
        masse += mol[i] * M[i];
    }
    // Also catches an empty input, and protects the division by the sum below.
    if (!(summe > 0)) {
        fehler = de ? "Die Summe ist 0." : "The sum is 0.";
        return false;
    }
    // The sum is taken over the entered values, because the moles derived from mass fractions do
    // not add up to 1. A deviation is only noted, not refused: 0.4 and 0.4 give the note with 0.8
    // and mole fractions of 0.5 each.
    if (!relativ && std::fabs(summeEingabe - 1) > 1e-9)
        hinweis = (de ? "Summe = " : "sum = ") + Zahl(summeEingabe) +
                  (de ? ", anteilig auf 1 gebracht" : ", scaled to 1");
    bool massen = masse > 0 && std::isfinite(masse);
    // One present component without a molar mass makes the total mass meaningless, so the
    // mass-based rows then stay NaN while the mole-based ones are still given.
    for (size_t i = 0; i < n; ++i) massen = massen && (M[i] > 0 || mol[i] == 0);
    const double nan = std::nan("");
    for (auto& v : aus.werte) v.assign(n, nan);
    for (size_t i = 0; i < n; ++i) {
        aus.werte[0][i] = mol[i] / summe;
        if (massen) aus.werte[1][i] = mol[i] * M[i] / masse;
        // Without the first component there is nothing to relate to, and the three relative rows
        // stay NaN.
        if (mol[0] > 0) {
            aus.werte[2][i] = mol[i] / mol[0];
            if (massen) {
                aus.werte[3][i] = mol[i] * M[i] / (mol[0] * M[0]);
                // Divides by the kilograms of component 1; its own molality is left undefined.
                aus.werte[4][i] = i == 0 ? nan : mol[i] / (mol[0] * M[0] / 1000);
            }
        }
    }
    return true;
}

// NaN marks a value that cannot be given and is shown as a dash. to_chars ignores the locale, so
// the separator is a point, and ten significant digits hide binary rounding: 0.1 + 0.2 appears as
// 0.3.
std::string Zahl(double v) {
    if (std::isnan(v)) return "-";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, res.ptr);
}

// v is changed only on success, so a caller can keep its last valid value.
bool LiesZahl(const std::string& text, double& v) {
    double w = 0;
    if (Trim(text).empty() || !ZahlBoxFehler(ZahlBox::Double(std::string()), text, w).empty()) return false;
    v = w;
    return true;
}

// Meant for text that LiesZahl has refused; it looks only at the shape, so an ordinary number
// would be reported as too large as well.
std::string ZahlGrund(const std::string& text, Sprache s) {
    // Shaped like a number, as the boxes read it, yet refused: beyond a double.
    const std::string t = Trim(ReplaceAll(ReplaceAll(text, "\xE2\x88\x92", "-"), ",", "."));
    return Text(IstZahlText(t) ? "toolarge" : "notanumber", s);
}

// An unknown key comes back as its own text, so a missing entry shows up on screen instead of
// failing.
std::string Text(const std::string& key, Sprache s) {
    const auto it = Texte().find(key);
    if (it == Texte().end()) return key;
    return s == Sprache::Deutsch ? it->second.first : it->second.second;
}

}  // namespace mixtherm::units
