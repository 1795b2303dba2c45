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

// The text with the decimals the box keeps, the rest cut off; a number with an exponent ("2.5E3")
// keeps its exponent whole.
std::string Gekuerzt(const ZahlBox& b, std::string t) {
    if (b.stellen < 0) return t;
    t = Trim(t);
    const size_t punkt = t.find_first_of(".,");
    if (punkt != std::string::npos && t.size() - punkt - 1 > static_cast<size_t>(b.stellen) &&
        t.find_first_of("EeDd", punkt) == std::string::npos)
        t.resize(punkt + 1 + static_cast<size_t>(b.stellen));
    return t;
}

// The number the text reads, with the decimals the box keeps; a refusal speaks of the text as typed.
std::string Lesen(const ZahlBox& b, const std::string& text, double& v) {
    std::string grund = EingabeZahlFehler(b.name, text, v);
    if (grund.empty() && b.stellen >= 0) grund = EingabeZahlFehler(b.name, Gekuerzt(b, text), v);
    return grund;
}

bool ImBereich(const ZahlBox& b, double v) {
    const bool unten = b.minOffen ? v > b.min : v >= b.min;
    const bool oben = b.maxOffen ? v < b.max : v <= b.max;
    return unten && oben;
}

// The range of the box's quantity in the unit the box is typed in.
Grenzen InDerEinheit(const ZahlBox& b) {
    const Grenzen q = GroessenBereich(b.groesse);
    return {(q.min - b.versatz) / b.faktor, q.minOffen, (q.max - b.versatz) / b.faktor, q.maxOffen};
}

}  // namespace

ZahlBox& ZahlBox::Als(Groesse g, double f, double v) {
    groesse = g;
    faktor = f;
    versatz = v;
    const Grenzen q = InDerEinheit(*this);
    if (q.min > min || (q.min == min && q.minOffen)) min = q.min, minOffen = q.minOffen;
    if (q.max < max || (q.max == max && q.maxOffen)) max = q.max, maxOffen = q.maxOffen;
    return *this;
}

bool ZahlBoxInIhrerGroesse(const ZahlBox& b) {
    Grenzen g = b.Bereich();
    if (b.leer && g.min == *b.leer && !g.minOffen) g.minOffen = true;
    if (b.leer && g.max == *b.leer && !g.maxOffen) g.maxOffen = true;
    return InnerhalbVon(g, InDerEinheit(b));
}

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
    std::string grund = Lesen(b, text, v);
    if (!grund.empty()) return grund;
    grund = Wertefehler(v, b.typ);
    if (!grund.empty()) return b.name + ": " + grund;
    // The number as the user typed it (a typographic minus shown as "-").
    std::string getippt = Trim(ReplaceAll(text, "\xE2\x88\x92", "-"));
    // A number cut to the decimals kept says so: "0.001" is out of a range above 0 as the 0.00 it is taken
    // as.
    const std::string gekuerzt = Gekuerzt(b, getippt);
    if (gekuerzt != getippt)
        getippt += " (" + std::to_string(b.stellen) + " decimals kept: " + gekuerzt + ")";
    // A whole-number box takes only a whole number: a fraction rounded to one would be a value the
    // user never typed ("2.5" plates run as 2).
    if (b.typ == Zahltyp::Int16 && v != std::floor(v)) return b.name + ": " + getippt + " is no whole number";
    if (!ImBereich(b, v)) {
        // Beyond the bound of a temperature or a pressure in its own unit, the message says that bound
        // as a file's reader does.
        const Grenzen q = GroessenBereich(b.groesse);
        grund = b.InEigenerEinheit() && b.min == q.min && b.minOffen == q.minOffen
                    ? Wertefehler(v, b.typ, b.groesse)
                    : std::string();
        return b.name + ": " +
               (grund.empty() ? getippt + " is out of range: " + ZahlBoxBereich(b) + " is expected" : grund);
    }
    return std::string();
}

bool ZahlBoxZahl(const ZahlBox& b, const std::string& text, double& v) {
    return Lesen(b, text, v).empty() && Wertefehler(v, b.typ).empty();
}

}  // namespace mixtherm
