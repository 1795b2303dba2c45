#include "core/curves/Einheitenwechsel.h"

#include <cctype>
#include <cstdlib>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogLegende.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {

namespace {

const char* const kGrad = "\xC2\xB0";

bool Ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A number as the diagram's texts write it: blank-signed (" 343.15", "-.5", "." always) or by a mask or
// plainly (the user's decimal separator).
struct Zahl {
    size_t ende = 0;
    double wert = 0;
    bool blank = false;  // blank-signed form
    int dezimalen = 0;
    bool ok = false;
};

Zahl LiesZahl(const std::string& t, size_t p) {
    Zahl z;
    size_t i = p;
    if (i < t.size() && t[i] == ' ') {
        z.blank = true;
        ++i;
    }
    const size_t anfang = i;
    if (i < t.size() && t[i] == '-') ++i;
    const size_t ganz = i;
    while (i < t.size() && Ziffer(t[i])) ++i;
    const bool ohneGanze = i == ganz;
    if (i + 1 < t.size() && (t[i] == '.' || t[i] == ',') && Ziffer(t[i + 1])) {
        const size_t bruch = ++i;
        while (i < t.size() && Ziffer(t[i])) ++i;
        z.dezimalen = static_cast<int>(i - bruch);
    }
    if (ohneGanze && z.dezimalen == 0) return z;
    std::string n = t.substr(anfang, i - anfang);
    for (char& c : n)
        if (c == ',') c = '.';
    z.wert = std::strtod(n.c_str(), nullptr);
    // The blank-signed form leaves out the 0 before the point.
    z.blank = z.blank || ohneGanze;
    z.ende = i;
    z.ok = true;
    return z;
}

std::string Komma(std::string t, bool komma) {
    if (komma)
        for (char& c : t)
            if (c == '.') c = ',';
    return t;
}

std::string Plain(float v, bool komma) {
    std::string t = GenSingle(v);
    if (t.rfind(".", 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return Komma(t, komma);
}

// A number in the form it was read in: blank-signed, or by a mask with as many decimals as it had (or
// `maske` when given).
std::string Schreibe(const Zahl& z, double v, bool komma, const char* maske = nullptr) {
    if (z.blank) return StrSingle(static_cast<float>(v));
    const std::string m = maske             ? maske
                          : z.dezimalen > 0 ? "####." + std::string(static_cast<size_t>(z.dezimalen), '0')
                                            : "###0";
    return Komma(FormatMask(v, m), komma);
}

bool WortEndet(const std::string& t, size_t i) {
    return i >= t.size() || !std::isalnum(static_cast<unsigned char>(t[i]));
}

// Replaces every `alt` followed by a number by `neu` and the number `wandle` gives; `vorZiffer`: only
// where a digit stands before `alt` (T0,1/K = ...).
template <typename F>
std::string Ersetze(const std::string& text, const std::string& alt, const std::string& neu, bool vorZiffer,
                    F wandle) {
    std::string aus;
    size_t von = 0;
    for (size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + 1)) {
        if (p < von || (vorZiffer && (p == 0 || !Ziffer(text[p - 1])))) continue;
        const Zahl z = LiesZahl(text, p + alt.size());
        if (!z.ok) continue;
        aus += text.substr(von, p - von) + neu + wandle(z);
        von = z.ende;
    }
    return aus + text.substr(von);
}

std::string TEinheit(double offset) {
    return offset == 0 ? "K" : std::string(kGrad) + "C";
}

}  // namespace

Anzeigeeinheiten EinheitenVon(const ProgramState& s) {
    return {s.opt.dTAnzeigeOffset, s.opt.iKonzEinheit, s.opt.iFuEinheit};
}

AchsenGroessen AchsenGroessenFuer(int16_t typ) {
    using G = Achsengroesse;
    AchsenGroessen g;
    // Data of the editors and codes outside the catalogue carry whatever the user put there.
    if (!FindDiagrammTyp(typ)) return g;
    switch (typ) {
        case 7:
        case 132:
        case 183:
            g.x = G::Temperatur;
            break;
        case 86:
        case 87:
        case 200:
        case 201:
        case 202:
        case 250:
            break;
        default:
            g.x = G::Zusammensetzung;
            break;
    }
    if (typ == 4 || typ == 41 || typ == 202) g.y = G::Temperatur;
    if (typ == 3 || typ == 6 || typ == 200 || typ == 201) g.y = G::Zusammensetzung;
    if (typ == 15 || typ == 16 || typ == 17 || (typ >= 110 && typ <= 116) || (typ >= 120 && typ <= 126) ||
        typ == 130)
        g.y = G::Energie;
    return g;
}

double EnergieAnzeigeFaktor(int16_t fu, double T) {
    return fu == 1 ? 1 / kR : fu == 2 ? 1 / (kR * T) : 1.0;
}

bool Einheitenwechsel::Moeglich(const AchsenGroessen& g) const {
    const bool konz = alt.konz != neu.konz &&
                      (g.x == Achsengroesse::Zusammensetzung || g.y == Achsengroesse::Zusammensetzung);
    return !konz || (mi > 0 && mj > 0);
}

double Einheitenwechsel::Temperatur(double v) const {
    return v + alt.tOffset - neu.tOffset;
}

double Einheitenwechsel::Zusammensetzung(double v) const {
    // The pure components stay where they are, and so does a break between stretches of a curve.
    if (alt.konz == neu.konz || !(v > 0 && v < 1)) return v;
    // A mass fraction w of component 2 belongs to the mole fraction x with w = x / (x + (1 - x) mi/mj).
    return neu.konz == 1 ? v / (v + (1 - v) * mi / mj) : v / (v + (1 - v) * mj / mi);
}

double Einheitenwechsel::Energie(double v, double T) const {
    if (alt.fu == neu.fu) return v;
    return v / EnergieAnzeigeFaktor(alt.fu, T) * EnergieAnzeigeFaktor(neu.fu, T);
}

double Einheitenwechsel::Wert(Achsengroesse g, double v, double T) const {
    switch (g) {
        case Achsengroesse::Temperatur:
            return Temperatur(v);
        case Achsengroesse::Zusammensetzung:
            return Zusammensetzung(v);
        case Achsengroesse::Energie:
            return Energie(v, T);
        default:
            return v;
    }
}

std::string Einheitenwechsel::Text(const std::string& text) const {
    std::string t = text;
    const bool komma = dezimalKomma;
    if (alt.tOffset != neu.tOffset) {
        const double altOff = alt.tOffset, neuOff = neu.tOffset;
        const auto temperatur = [this, komma, neuOff, altOff](const Zahl& z, const char* maske) {
            // A shown temperature is the kelvin value of single precision less the offset.
            return z.blank ? StrSingle(TAnzeigeWert(z.wert + altOff, neuOff))
                           : Schreibe(z, Temperatur(z.wert), komma, maske);
        };
        // Legends: "T = 298.15 K", "T =  25 °C", the unit right after the number or after a blank.
        const std::string ealt = TEinheit(altOff), eneu = TEinheit(neuOff);
        std::string aus;
        size_t von = 0;
        for (size_t p = t.find("T = "); p != std::string::npos; p = t.find("T = ", p + 1)) {
            if (p < von) continue;
            const Zahl z = LiesZahl(t, p + 4);
            if (!z.ok) continue;
            size_t e = z.ende;
            const bool luecke = e < t.size() && t[e] == ' ';
            if (luecke) ++e;
            if (t.compare(e, ealt.size(), ealt) != 0 || !WortEndet(t, e + ealt.size())) continue;
            const std::string zahl = z.blank ? StrSingle(TAnzeigeWert(z.wert + altOff, neuOff))
                                             : Plain(TAnzeigeWert(z.wert + altOff, neuOff), komma);
            aus += t.substr(von, p - von) + "T = " + zahl + (luecke ? " " : "") + eneu;
            von = e + ealt.size();
        }
        t = aus + t.substr(von);
        // Status texts: "T/K = 298.15" and "t/°C = 25.00", "T0,1/K = 351.44".
        const std::string kT = "T/K = ", cT = "t/" + std::string(kGrad) + "C = ";
        t = Ersetze(t, altOff == 0 ? kT : cT, neuOff == 0 ? kT : cT, false,
                    [&](const Zahl& z) { return temperatur(z, nullptr); });
        const std::string kS = "/K = ", cS = "/" + std::string(kGrad) + "C = ";
        t = Ersetze(t, altOff == 0 ? kS : cS, neuOff == 0 ? kS : cS, true,
                    [&](const Zahl& z) { return temperatur(z, "####.0#"); });
    }
    if (alt.konz != neu.konz && mi > 0 && mj > 0) {
        // The azeotrope of an equilibrium curve: "x(2),az = 0.3456", "ksi(2),az = 0.4012".
        const std::string a = alt.konz == 1 ? "ksi(" : "x(", n = neu.konz == 1 ? "ksi(" : "x(";
        std::string aus;
        size_t von = 0;
        for (size_t p = t.find(a); p != std::string::npos; p = t.find(a, p + 1)) {
            if (p < von || (p > 0 && std::isalpha(static_cast<unsigned char>(t[p - 1])))) continue;
            const size_t k = p + a.size();
            const std::string mitte = "),az = ";
            if (k >= t.size() || !Ziffer(t[k]) || t.compare(k + 1, mitte.size(), mitte) != 0) continue;
            const Zahl z = LiesZahl(t, k + 1 + mitte.size());
            if (!z.ok) continue;
            aus += t.substr(von, p - von) + n + t.substr(k, 1 + mitte.size()) +
                   Schreibe(z, Zusammensetzung(z.wert), komma, "0.0000");
            von = z.ende;
        }
        t = aus + t.substr(von);
    }
    return t;
}

}  // namespace mixtherm
