// The units a diagram shows its values in, and the conversion of what a diagram shows from one set of
// them to another: the values on its axes and the numbers its texts (legends, status texts, labels)
// carry with a unit.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// The units of the options that diagrams show their values in.
struct Anzeigeeinheiten {
    double tOffset = 0;  // 0 K, 273.15 degC
    int16_t konz = 0;    // 0 mole fractions, 1 mass fractions
    int16_t fu = 0;      // thermodynamic functions: 0 SI, 1 SI/R, 2 SI/(R T)
    bool operator==(const Anzeigeeinheiten&) const = default;
};
Anzeigeeinheiten EinheitenVon(const ProgramState& s);

// What an axis of a diagram type shows, as far as the options' units touch it.
enum class Achsengroesse { Keine, Temperatur, Zusammensetzung, Energie };
struct AchsenGroessen {
    Achsengroesse x = Achsengroesse::Keine, y = Achsengroesse::Keine;
};
AchsenGroessen AchsenGroessenFuer(int16_t typ);

// The factor a thermodynamic function in kJ/kmol is shown with: 1, 1/R or 1/(R T).
double EnergieAnzeigeFaktor(int16_t fu, double T);

// From the units `alt` to the units `neu`. Compositions are fractions of the diagram's component 2,
// whose molar mass is mj (mi that of component 1).
struct Einheitenwechsel {
    Anzeigeeinheiten alt, neu;
    double mi = 0, mj = 0;
    bool dezimalKomma = false;

    bool Noetig() const { return !(alt == neu); }
    // Whether every value of a diagram with these axes can be shown in the new units (mass fractions
    // need both molar masses).
    bool Moeglich(const AchsenGroessen& g) const;
    double Temperatur(double v) const;
    double Zusammensetzung(double v) const;
    // A thermodynamic function of a curve at the temperature T (K).
    double Energie(double v, double T) const;
    double Wert(Achsengroesse g, double v, double T) const;
    // A text with the temperatures and compositions written as the diagram's texts write them, in the
    // new units; everything else stays as it is.
    std::string Text(const std::string& text) const;
};

}  // namespace mixtherm
