/*
 * Sorts diagram type codes into axis families with one switch that reads no program state. Types
 * whose axes start from the same range share a family, so a new type needs an entry here besides
 * its catalogue row.
 */
#include "core/curves/DiagrammKatalogAchsen.h"

namespace mixtherm {

// Activity types are grouped by the plotted quantity, so isothermal 8 and isobaric 82 share Gamma.
// K-factors and relative volatility are split by condition instead: 5 and 10 against 51 and 11.
AchsenFamilie AchsenFamilieVon(int16_t code) {
    switch (code) {
        case 1:
            return AchsenFamilie::Druck;
        case 4:
        case 6:
            return AchsenFamilie::SiedeT;
        case 5:
        case 10:
            return AchsenFamilie::KIsotherm;
        case 41:
            return AchsenFamilie::Binodal;
        case 11:
        case 51:
            return AchsenFamilie::KIsobar;
        case 7:
            return AchsenFamilie::Dampfdruck;
        case 8:
        case 82:
            return AchsenFamilie::Gamma;
        case 81:
        case 83:
            return AchsenFamilie::LnGamma;
        case 84:
        case 85:
            return AchsenFamilie::Aktivitaet;
        case 86:
            return AchsenFamilie::AktivitaetGegenAktivitaet;
        case 87:
            return AchsenFamilie::Unendlich;
        case 9:
            return AchsenFamilie::LnVerhaeltnis;
        case 120:
            return AchsenFamilie::Mischung;
        case 111:
        case 113:
        case 114:
        case 115:
        case 116:
        case 121:
        case 123:
        case 124:
        case 125:
        case 126:
            return AchsenFamilie::GibbsAbleitung;
        // The second derivatives (110 + 2 and 120 + 2) have a family apart from the other five
        // orders.
        case 112:
        case 122:
            return AchsenFamilie::GibbsZweiteAbleitung;
        case 15:
        case 16:
        case 110:
            return AchsenFamilie::Exzess;
        case 130:
        case 131:
        case 132:
        case 133:
            return AchsenFamilie::Verdampfung;
        case 17:
            return AchsenFamilie::CpE;
        case 200:
        case 201:
            return AchsenFamilie::BatchKonzentration;
        case 202:
            return AchsenFamilie::BatchTemperatur;
        case 250:
            return AchsenFamilie::ExpKonsistenz;
        case 181:
        case 182:
            return AchsenFamilie::DichteUeberX;
        case 183:
            return AchsenFamilie::DichteUeberT;
        // Reached by codes without a case, among them the isothermal equilibrium curve 3 and
        // generic codes such as 800.
        default:
            return AchsenFamilie::Keine;
    }
}

}  // namespace mixtherm
