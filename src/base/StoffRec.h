// The working pure-substance records of the mixture's components and the coefficient records of the
// vapour-pressure, liquid-density and enthalpy-of-vaporization equations.
#pragma once
#include <cstdint>
#include <string>

namespace mixtherm {

// Fixed-width text fields are held padded on the right with blanks to these widths.
struct StoffRec {
    static constexpr int kFormel = 16, kName = 107, kStruktur = 107, kCASRN = 12, kGruppen = 41;
    std::string Formel, Name, Struktur, CASRN, ModUnifGruppen, OUnifGruppen;
    float Tb = 0;       // K, 0 = none
    float Tm = 0;       // K
    float WilsonV = 0;  // cm3/mol as stored, 0 = none
    float UniquacR = 0;
    float UniquacQ = 0;
    bool operator==(const StoffRec&) const = default;
};

// AUGUST: ln(p/kPa) = A + B/(T/K) (C unused); ANTOINE low and high pressure.
struct AntoineRec {
    float A = 0, B = 0, C = 0;
    int16_t TLo = 0, THi = 0;
    bool operator==(const AntoineRec&) const = default;
};

struct FrostRec {
    float Head = 0, A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0;
    int16_t TLo = 0, THi = 0;
    bool operator==(const FrostRec&) const = default;
};

struct WagnerRec {
    float Head = 0, A1 = 0, A2 = 0, A3 = 0, n3 = 0, A4 = 0, n4 = 0, A5 = 0, n5 = 0;
    float Tcrit = 0;  // K
    float pcrit = 0;  // kPa
    int16_t TLo = 0, THi = 0;
    bool operator==(const WagnerRec&) const = default;
};

struct RhoLRec {
    float Head = 0, A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
    float Tcr = 0;  // K
    int16_t TLo = 0, THi = 0;
    bool operator==(const RhoLRec&) const = default;
};

struct HLVRec {
    float A = 0, alpha = 0, beta = 0, C = 0, D = 0, E = 0;
    float Tcr = 0;  // K
    int16_t TLo = 0, THi = 0;
    float Head = 0;
    bool operator==(const HLVRec&) const = default;
};

}  // namespace mixtherm
