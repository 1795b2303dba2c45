#include "base/ZahlBox.h"

#include "base/TextForms.h"

namespace mixtherm {

namespace {

// A limit as a message shows it, with its leading zero ("0.5", "-0.5").
std::string Zahl(double v) {
    std::string t = Trim(GenDouble(v));
    if (t.rfind(".", 0) == 0) t = "0" + t;
    if (t.rfind("-.", 0) == 0) t = "-0" + t.substr(1);
    return t;
}

bool ImBereich(const ZahlBox& b, double v) {
    const bool unten = b.minOffen ? v > b.min : v >= b.min;
    const bool oben = b.maxOffen ? v < b.max : v <= b.max;
    return unten && oben;
}

}  // namespace

std::string ZahlBoxBereich(const ZahlBox& b) {
    const bool unten = std::isfinite(b.min);
    const bool oben = std::isfinite(b.max);
    if (unten && oben && !b.minOffen && !b.maxOffen) return "from " + Zahl(b.min) + " to " + Zahl(b.max);
    std::string t;
    if (unten) t = (b.minOffen ? "greater than " : "at least ") + Zahl(b.min);
    if (oben)
        t += (t.empty() ? "" : " and ") + std::string(b.maxOffen ? "less than " : "at most ") + Zahl(b.max);
    return t;
}

std::string ZahlBoxFehler(const ZahlBox& b, const std::string& text, double& v) {
    v = 0;
    if (b.leer && Trim(text).empty()) {
        v = *b.leer;
        return std::string();
    }
    std::string grund = EingabeZahlFehler(b.name, text, v);
    if (!grund.empty()) return grund;
    grund = Wertefehler(v, b.typ, b.groesse);
    if (!grund.empty()) return b.name + ": " + grund;
    // The number as the user typed it (a typographic minus shown as "-").
    const std::string getippt = Trim(ReplaceAll(text, "\xE2\x88\x92", "-"));
    // A whole-number box takes only a whole number: a fraction rounded to one would be a value the
    // user never typed ("2.5" plates run as 2).
    if (b.typ == Zahltyp::Int16 && v != std::floor(v)) return b.name + ": " + getippt + " is no whole number";
    if (!ImBereich(b, v)) return b.name + ": " + getippt + " is out of range: " + ZahlBoxBereich(b) + " is expected";
    return std::string();
}

}  // namespace mixtherm
