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

}  // namespace

std::string Wertefehler(double v, Zahltyp typ, Groesse g) {
    switch (typ) {
        case Zahltyp::Int16:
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
    if (g == Groesse::Temperatur && !(v > 0))
        return "a temperature must be above 0 K (read: " + Zahltext(v) + ")";
    if (g == Groesse::Druck && !(v > 0)) return "a pressure must be above 0 kPa (read: " + Zahltext(v) + ")";
    return std::string();
}

std::string EingabeZahlFehler(const std::string& name, const std::string& text, double& v) {
    v = 0;
    // The typographic minus (U+2212) is a minus, as the key filter of the boxes enters it.
    const std::string t = Trim(ReplaceAll(ReplaceAll(text, "\xE2\x88\x92", "-"), ",", "."));
    if (t.empty()) return name + " is empty: a number is expected";
    if (!IstZahlText(t)) return name + ": \"" + Trim(text) + "\" is no number";
    if (!ValChecked(t, v)) return name + ": " + Wertefehler(HUGE_VAL, Zahltyp::Double);
    return std::string();
}

}  // namespace mixtherm
