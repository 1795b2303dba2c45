/*
 * Builds the two fixed texts that tell the user on which side of an azeotrope the overhead and
 * bottom compositions must lie. Both functions splice the component number, its symbol and the
 * azeotropic composition into a list of lines, which a local helper joins into one string. Nothing
 * is checked or displayed here and no state is kept.
 */
#include "app/distillation/ThieleMcCabeMeldungen.h"

#include <initializer_list>

namespace mixtherm {

namespace {

// The line break goes before every line but the first, so the text does not end in one; an empty
// string in the list becomes a blank line.
std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string t;
    bool erste = true;
    for (const std::string& z : zeilen) {
        t += (erste ? "" : "\r\n") + z;
        erste = false;
    }
    return t;
}

}  // namespace

std::string TemperaturMaximum(const std::string& N, const std::string& S, const std::string& V) {
    return Zeilen({"Rules:", "-  There must not be an azeotropic point ",
                   "   between overhead and bottom concentration",
                   "- overhead and bottom concentration x" + N + "  must be GREATER than",
                   "  the azeotropic concentration",
                   "  (always calculate on that side of the equlibrium curve",
                   "  that lies ABOVE the diagonal)", "", "Temperature-maximum azeotrope, ",
                   " azeotropic concentration " + S + N + "(az) = " + V, "",
                   "If you want to calculate on the other side of the azeotropic",
                   "point swap the components (Button 1<=>2)"});
}

// The rule lines always write "x" before N, while S is used only in the azeotrope line: N "1" with
// S "ksi" gives x1 above and ksi1(az) below.
std::string DruckMaximum(const std::string& N, const std::string& S, const std::string& V) {
    return Zeilen(
        {"Rules:", "- there must not be an azeotropic point between ", "  head and bottom concentration",
         "- overhead and bottom concentration x" + N + "  must be LESS than",
         "  the azeotropic concentration.", "  (THE EQUILIBRIUM CURVE IN THE CALCULATION RANGE",
         "     MUST ALWAYS BE ABOVE the DIAGONAL)  ", "", "Pressure-maximum azeotrope,",
         "azeotropic concentration " + S + N + "(az) = " + V, "", "If If you want to calculate on the ",
         "other side of the azeotropc point,", "swap the components (Button 1<=>2)."});
}

}  // namespace mixtherm
