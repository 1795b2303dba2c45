// The legend texts of each diagram type's model curves.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Legend, curve label and status extra of curve i (1 or 2) of a diagram type; empty label or extra:
// the curve keeps its label, status panel 1 takes the short form.
struct KurvenTexte {
    std::string legende, label, extra;
};
KurvenTexte KurvenTexteFuer(const ProgramState& s, int16_t typ, int i, int n);

// A temperature (K) in the unit the options chose for diagram labels, and that unit ("K" or "°C").
float TAnzeigeWert(const ProgramState& s, double T);
float TAnzeigeWert(double T, double offset);
std::string TAnzeigeEinheit(const ProgramState& s);

// Number forms of legends: plain (user's decimal separator, 0 before the point) and blank-signed
// ("." always, a blank for the sign of values >= 0, no 0 before the point).
std::string PlainZahl(const ProgramState& s, float v);
std::string BlankZahl(float v);

}  // namespace mixtherm
