/*
 * Builds the texts that accompany a diagram's model curves: legend, curve label and status extra,
 * chosen by diagram type code, curve index and slot number. The temperature is first brought into
 * the display unit, then the state values are written in two number forms and inserted into the
 * row for the type. Derivative types are matched by range after the switch, and a code without a
 * row gets the bare slot number. The wording matters beyond display, since Einheitenwechsel::Text
 * finds a legend's temperature by "T = ", a number and the unit.
 */
#include "core/curves/DiagrammKatalogLegende.h"

#include <cmath>

#include "base/TextForms.h"

namespace mixtherm {

std::string PlainZahl(const ProgramState& s, float v) {
    std::string t = GenSingle(v);
    // GenSingle may leave out the 0 before the point, so ".5" becomes "0.5" and "-.5" becomes
    // "-0.5". The separator is replaced last because both tests look for a point.
    if (t.rfind(".", 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return s.opt.bDezimalKomma != kFalse ? ReplaceAll(t, ".", ",") : t;
}

std::string BlankZahl(float v) {
    return StrSingle(v);
}

float TAnzeigeWert(double T, double offset) {
    const float K = static_cast<float>(T);
    // A kelvin display returns the single-precision value unrounded; only a value with an offset
    // goes through the rounding to four decimals.
    if (offset == 0) return K;
    // A single-precision kelvin value carries four decimals at most: 323.15 K shows as 50 degC, not as
    // the 49.99999 its float leaves after the offset.
    return static_cast<float>(std::round((static_cast<double>(K) - offset) * 1e4) / 1e4);
}

float TAnzeigeWert(const ProgramState& s, double T) {
    return TAnzeigeWert(T, s.opt.dTAnzeigeOffset);
}

std::string TAnzeigeEinheit(const ProgramState& s) {
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the C would become part of \xB0.
    return s.opt.dTAnzeigeOffset == 0 ? "K"
                                      : "\xC2\xB0"
                                        "C";
}

KurvenTexte KurvenTexteFuer(const ProgramState& s, int16_t typ, int i, int n) {
    const DiagramData& d = s.diag;
    // The temperature in the unit the options chose for the diagram's labels.
    const float Tf = TAnzeigeWert(s, d.dSystemT), pf = static_cast<float>(d.dSystemP);
    const std::string K = TAnzeigeEinheit(s);
    const std::string T = PlainZahl(s, Tf), p = PlainZahl(s, pf), x2 = PlainZahl(s, d.fSystemX2);
    // The blank-signed forms bring their own sign column, so "T = " followed by 25 reads "T =  25"
    // with two blanks. LiesZahl recognises this form by its leading blank and writes a converted
    // value back the same way.
    const std::string Tb = BlankZahl(Tf), pb = BlankZahl(pf);
    const bool zwei = i == 2;
    const std::string ns = std::to_string(n);
    // The order is crossed: curve 1 belongs to iDiagKomp2 and curve 2 to iDiagKomp1.
    const std::string c = std::to_string(zwei ? d.iDiagKomp1 : d.iDiagKomp2);
    const std::string phase = zwei ? "V" : "L";
    switch (typ) {
        case 1:
            return {"(" + phase + "), T = " + Tb + " " + K + " ", ns + "   (" + phase + ")",
                    zwei ? "  V-phase" : "  L-phase"};
        case 3:
            return {"x(V) - x(L), T = " + T + " " + K, "", ""};
        case 4:
            return {"(" + phase + "), p = " + pb + " kPa ", ns + "   (" + phase + ")",
                    zwei ? "  V-phase" : "  L-phase"};
        case 5:
            return {std::string(zwei ? "K2" : "K1") + ", T = " + Tb + " " + K + " ", "",
                    zwei ? " K-factor 2" : " K-factor 1"};
        case 51:
            return {std::string(zwei ? "K2" : "K1") + ", p =" + pb + " kPa ", "",
                    zwei ? "  K-factor 2" : "  K-factor 1"};
        case 6:
            return {"x(V) - x(L), p = " + p + " kPa", "", ""};
        case 7:
            // No blank after the equals sign here: the sign column of BlankZahl supplies it for
            // values >= 0.
            return {"x(2) =" + BlankZahl(d.fSystemX2), "", ""};
        case 8:
            return {"f" + c + ", T = " + T + " " + K, "f" + c, "  f" + c};
        case 81:
            return {"ln(f" + c + "), T = " + T + " " + K + " ", "ln(f" + c + ")", "  ln(f" + c + ")"};
        case 82:
            return {"f" + c + ", p = " + p + " kPa", "f" + c, " f" + c};
        case 83:
            return {"ln(f" + c + "), p = " + p + " kPa ", "ln(f" + c + ")", "  ln(f" + c + ")"};
        case 84:
            return {"a" + c + ", T = " + T + " " + K + " ", "a" + c, "  a" + c};
        case 85:
            return {"a" + c + ", p = " + p + " kPa ", "a" + c, "  a" + c};
        case 86:
            return {"a2 vs. a1, T = " + T + " " + K, "", ""};
        case 87:
            return {"ln(f1, inf) vs.1/T ", "", ""};
        case 9:
            return {"ln(f2/f1), T = " + T + " " + K, "", ""};
        case 10:
            return {"alpha(1,2), T = " + T + " " + K, "", ""};
        case 11:
            return {"alpha(1,2), p = " + p + " kPa", "", ""};
        case 15:
            return {"HE, T = " + T + " " + K, "", ""};
        case 16:
            // The unit follows the number directly. Einheitenwechsel::Text accepts this as well as
            // a separating blank and keeps whichever it finds.
            return {"T*SE, T = " + T + K, "", ""};
        case 17:
            return {"cpE, T = " + T + " " + K, "", ""};
        case 41:
            return {"  T-x Binodal curve", "", ""};
        case 110:
            return {"GE, T = " + T + " " + K, "", ""};
        case 120:
            return {"delta(M)G, T = " + T + " " + K, "", ""};
        case 130:
            return {"delta(LV)h (total), T = " + T + " " + K, "", ""};
        case 131:
            return {"delta(V)h (total), p = " + p + " kPa", "", ""};
        case 132:
            return {"delta(V)h (total), x(2) = " + x2, "", ""};
        case 133:
            return {"delta(V)h (GG), p = " + p + " kPa", "", ""};
        case 181:
            return {"rho(" + phase + "), T = " + T + " " + K + " ", "", ""};
        case 182:
            return {"rho(" + phase + "), p = " + p + " kPa ", "", ""};
        case 183:
            return {"rho(" + phase + "), x(2) = " + x2, "", ""};
        default:
            break;
    }
    // The last digit of the code is the order of the derivative: 113 gives "3. deriv. of GE", 122
    // gives "2. deriv. of delta(M)G". Codes 110 and 120 never get here, as the switch returns the
    // functions themselves.
    const std::string dd = std::to_string(typ % 10);
    if (typ >= 111 && typ <= 116) return {dd + ". deriv. of GE, T = " + T + " " + K, "", ""};
    if (typ >= 121 && typ <= 126) return {dd + ". deriv. of delta(M)G, T = " + T + " " + K, "", ""};
    return {ns, "", ""};  // no row: the legend keeps the slot number
}

}  // namespace mixtherm
