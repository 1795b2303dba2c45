// The hand-over of the boiling and dew curves to the trace of the mixture critical point.
#include <cmath>

#include "core/curves/KurvenKontext.h"

namespace mixtherm::kurven {

namespace {

// The relative difference of the phase volumes below which a bubble point may lie near a critical point.
constexpr double kKritischVolumen = 0.15;

// Fractions of mixture component 2 from fractions of the diagram's component j, and back.
double ZuKomp2(const Kontext& k, double xj) {
    return k.j == 2 ? xj : 1 - xj;
}

}  // namespace

KritischeUebergabe::KritischeUebergabe(const Kontext& k, bool isotherm, float schrittX, int zu)
    : isotherm_(isotherm), schritt_(std::fabs(schrittX)) {
    if (!k.PhiPhi() || k.s.mix.nKomp != 2 || zu < 0) return;
    const auto ueberkritisch = [&](int komp) {
        return isotherm ? static_cast<float>(k.dT) >= k.Tc(komp) : static_cast<float>(k.dP) >= k.Pc(komp);
    };
    aktiv_ = zu == 0 ? ueberkritisch(1) || ueberkritisch(2) : ueberkritisch(zu);
}

bool KritischeUebergabe::Uebernimmt(const Kontext& k) {
    if (!aktiv_) return false;
    const double s = KritischAbstand(k.K(1), k.K(2));
    if (!hat_) {
        richtung_ = s > 0 ? 1 : -1;
        return s == 0;
    }
    // Near a critical point the phases' volumes come together as well; where they stay apart, alike
    // compositions are an azeotrope, which the sweep passes.
    const bool volumenNah = k.vV > 0 && std::fabs(k.vV - k.vL) < kKritischVolumen * k.vV;
    return volumenNah && (std::fabs(s) < kKritischUebergabe || s * richtung_ <= 0);
}

void KritischeUebergabe::Merke(const Kontext& k, double T, double p, double xj, double yj) {
    if (!aktiv_ || !(xj > 0 && xj < 1)) return;
    letzt_ = {T, p, ZuKomp2(k, xj), ZuKomp2(k, yj)};
    hat_ = true;
}

KritischesEnde KritischeUebergabe::Verfolge(Kontext& k) const {
    if (!aktiv_ || !hat_) return {};
    KritischesEnde e = VerfolgeKritischesEnde(k.s, isotherm_, letzt_, schritt_);
    for (ZweiphasenZustand& z : e.punkte) {
        z.x2 = ZuKomp2(k, z.x2);
        z.y2 = ZuKomp2(k, z.y2);
    }
    e.kritisch.x2 = ZuKomp2(k, e.kritisch.x2);
    e.kritisch.y2 = ZuKomp2(k, e.kritisch.y2);
    return e;
}

}  // namespace mixtherm::kurven
