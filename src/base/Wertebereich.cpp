/*
 * Decides whether a number may be stored, first by the type that holds it and then by its
 * quantity, and words the refusal. One constant table gives each quantity its name and range; the
 * lookups and Wertefehler read it. Text from a box goes through EingabeZahlFehler, which only
 * turns it into a double, so the caller still has to test that number against type and range. An
 * empty string as result means there is no objection.
 */
#include "base/Wertebereich.h"

#include <cfloat>
#include <cmath>

#include "base/FeldLeser.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

std::string Zahltext(double v) {
    return std::isfinite(v) ? Trim(GenDouble(v)) : std::string("the value");
}

// Infinite ends are entered as closed in the table: InnerhalbVon would refuse a closed infinite
// end, as a box without a bound has it, within an open one.
constexpr double kInf = HUGE_VAL;

struct GroessenZeile {
    Groesse g;
    const char* name;
    Grenzen bereich;
};

// Each quantity once, in the order of the enumeration.
constexpr GroessenZeile kGroessen[] = {
    {Groesse::Zahl, "number", {-kInf, false, kInf, false}},
    {Groesse::Temperatur, "absolute temperature", {0, true, kInf, false}},
    {Groesse::TAchse, "end of a temperature axis", {0, false, kInf, false}},
    {Groesse::Druck, "absolute pressure", {0, true, kInf, false}},
    {Groesse::Druckabfall, "pressure drop", {0, false, kInf, false}},
    {Groesse::Anteil, "mole, mass or vapour fraction", {0, false, 1, false}},
    {Groesse::Prozent, "percentage", {0, false, 100, false}},
    {Groesse::Menge, "amount or mass", {0, false, kInf, false}},
    {Groesse::Positiv, "property positive in nature", {0, true, kInf, false}},
    {Groesse::Verhaeltnis, "ratio of flows", {0, false, kInf, false}},
    {Groesse::Laenge, "length on paper or screen", {0, false, kInf, false}},
    {Groesse::Schritt, "spacing or step", {0, true, kInf, false}},
    {Groesse::Toleranz, "accuracy", {0, true, kInf, false}},
    {Groesse::Anzahl, "count", {0, false, kInf, false}},
    {Groesse::Kennung, "identifying number", {0, false, kInf, false}},
};

// A quantity without a row gets the first one, Zahl, which has no finite bound.
const GroessenZeile& Zeile(Groesse g) {
    for (const GroessenZeile& z : kGroessen)
        if (z.g == g) return z;
    return kGroessen[0];
}

}  // namespace

Grenzen GroessenBereich(Groesse g) {
    return Zeile(g).bereich;
}

const char* GroessenName(Groesse g) {
    return Zeile(g).name;
}

// Where two ends are equal, only a closed inner end in an open outer one fails: "above 0" lies
// within "0 or more", not the other way round.
bool InnerhalbVon(const Grenzen& i, const Grenzen& a) {
    const bool unten = i.min > a.min || (i.min == a.min && (i.minOffen || !a.minOffen));
    const bool oben = i.max < a.max || (i.max == a.max && (i.maxOffen || !a.maxOffen));
    return unten && oben;
}

std::string Wertefehler(double v, Zahltyp typ, Groesse g) {
    switch (typ) {
        case Zahltyp::Int16:
            // The limits lie half a unit outside the type because halves round to the even number:
            // -32768.5 becomes -32768 and fits, 32767.5 would become 32768. The negated test also
            // refuses NaN, for which every comparison is false.
            if (!(v >= -32768.5 && v < 32767.5))
                return Zahltext(v) + " is not a whole number from -32768 to 32767";
            break;
        case Zahltyp::Single:
            if (!(std::fabs(v) <= FLT_MAX))
                return Zahltext(v) + " is too large for a single-precision number (at most " +
                       GenSingle(FLT_MAX) + ")";
            break;
        case Zahltyp::Double:
            if (!std::isfinite(v))
                return "the value is too large for a number (at most " + GenDouble(DBL_MAX) + ")";
            break;
    }
    // Temperatures and pressures are read from files as well: their bound is said in its own words.
    const Grenzen b = GroessenBereich(g);
    // An open end compares strictly: a temperature of 0 tests 0 > 0, which is false, and gets the
    // message.
    const bool drin = (b.minOffen ? v > b.min : v >= b.min) && (b.maxOffen ? v < b.max : v <= b.max);
    if (g == Groesse::Temperatur && !drin)
        return "a temperature must be above 0 K (read: " + Zahltext(v) + ")";
    if (g == Groesse::Druck && !drin) return "a pressure must be above 0 kPa (read: " + Zahltext(v) + ")";
    return std::string();
}

std::string EingabeZahlFehler(const std::string& name, const std::string& text, double& v) {
    v = 0;
    // The typographic minus (U+2212) is a minus, as the key filter of the boxes enters it.
    const std::string t = Trim(ReplaceAll(ReplaceAll(text, "\xE2\x88\x92", "-"), ",", "."));
    if (t.empty()) return name + " is empty: a number is expected";
    if (!IstZahlText(t)) return name + ": \"" + Trim(text) + "\" is no number";
    // ValChecked leaves 0 in `v` when the number is too large, so infinity is passed on to obtain
    // the message.
    if (!ValChecked(t, v)) return name + ": " + Wertefehler(HUGE_VAL, Zahltyp::Double);
    return std::string();
}

}  // namespace mixtherm
