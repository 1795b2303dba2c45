// Which starting range of the axis-range table each diagram type scales.
#pragma once
#include <cstdint>

namespace mixtherm {

enum class AchsenFamilie {
    Keine,
    Druck,
    SiedeT,
    KIsotherm,
    Binodal,
    KIsobar,
    Dampfdruck,
    Gamma,
    LnGamma,
    Aktivitaet,
    AktivitaetGegenAktivitaet,
    Unendlich,
    LnVerhaeltnis,
    Mischung,
    GibbsAbleitung,
    GibbsZweiteAbleitung,
    Exzess,
    Verdampfung,
    CpE,
    BatchKonzentration,
    BatchTemperatur,
    ExpKonsistenz,
    DichteUeberX,
    DichteUeberT
};

AchsenFamilie AchsenFamilieVon(int16_t code);

}  // namespace mixtherm
