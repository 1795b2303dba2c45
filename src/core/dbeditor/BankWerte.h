// What the values E(1)..E(141) of a database record mean: the single values by index and each
// coefficient group as one table that the loader, the private-database writer and the sample-database
// generator all read, so that a coefficient is stored where it is read.
#pragma once
#include <array>
#include <cstddef>

#include "base/StoffRec.h"

namespace mixtherm {

namespace BankWert {
enum : int {
    MolMasse = 1,  // kg/kmol
    WilsonV = 2,   // cm3/mol
    UniquacR = 3,
    UniquacQ = 4,
    VdwVolumen = 5,  // m3/kmol, gives r when E(3) is missing
    VdwFlaeche = 6,  // m2/kmol, gives q when E(4) is missing
    Tc = 7,          // K
    Pc = 8,          // kPa
    Rhoc = 9,        // kg/m3
    Omega = 10,
    Tb = 11,   // K
    Tm2 = 92,  // K, a second melting temperature, used when E(94) is missing
    Tm = 94,   // K
};
}

// A coefficient group: an optional head value that no calculation reads, the coefficients stored from
// index `erster` on, and the limits TLo, THi (whole kelvins stored as floats) at `grenzen` and
// `grenzen` + 1.
template <typename Rec, std::size_t N>
struct Koeffizientengruppe {
    float Rec::*kopf;  // nullptr: the group has no head value
    int kopfIndex;
    std::array<float Rec::*, N> koeff;
    int erster;
    int grenzen;
};

inline constexpr Koeffizientengruppe<RhoLRec, 8> kRhoLWerte{
    &RhoLRec::Head,
    13,
    {&RhoLRec::A, &RhoLRec::B, &RhoLRec::C, &RhoLRec::D, &RhoLRec::E, &RhoLRec::F, &RhoLRec::G,
     &RhoLRec::Tcr},
    14,
    22};

inline constexpr Koeffizientengruppe<FrostRec, 9> kFrostWerte{
    &FrostRec::Head,
    24,
    {&FrostRec::A, &FrostRec::B, &FrostRec::C, &FrostRec::D, &FrostRec::E, &FrostRec::F, &FrostRec::G,
     &FrostRec::H, &FrostRec::I},
    25,
    34};

inline constexpr Koeffizientengruppe<AntoineRec, 3> kAntoineNiederdruckWerte{
    nullptr, 0, {&AntoineRec::A, &AntoineRec::B, &AntoineRec::C}, 37, 40};

inline constexpr Koeffizientengruppe<AntoineRec, 3> kAntoineHochdruckWerte{
    nullptr, 0, {&AntoineRec::A, &AntoineRec::B, &AntoineRec::C}, 43, 46};

inline constexpr Koeffizientengruppe<WagnerRec, 10> kWagnerWerte{
    &WagnerRec::Head,
    48,
    {&WagnerRec::A1, &WagnerRec::A2, &WagnerRec::A3, &WagnerRec::n3, &WagnerRec::A4, &WagnerRec::n4,
     &WagnerRec::A5, &WagnerRec::n5, &WagnerRec::Tcrit, &WagnerRec::pcrit},
    49,
    59};

inline constexpr Koeffizientengruppe<HLVRec, 7> kVerdampfungWerte{
    &HLVRec::Head,
    96,
    {&HLVRec::A, &HLVRec::alpha, &HLVRec::beta, &HLVRec::C, &HLVRec::D, &HLVRec::E, &HLVRec::Tcr},
    97,
    104};

}  // namespace mixtherm
