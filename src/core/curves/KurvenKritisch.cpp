// The hand-over of the boiling and dew curves to the trace of the mixture critical point.
#include <cmath>

#include "core/curves/KurvenKontext.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/SaettigungEOS.h"

namespace mixtherm::kurven {

namespace {

// The relative difference of the phase volumes below which a bubble point may lie near a critical point.
constexpr double kKritischVolumen = 0.15;

// Fractions of mixture component 2 from fractions of the diagram's component j, and back.
double ZuKomp2(const Kontext& k, double xj) {
    return k.j == 2 ? xj : 1 - xj;
}

}  // namespace

KritischeUebergabe::KritischeUebergabe(const Kontext& k, bool isotherm, float schrittX)
    : isotherm_(isotherm), schritt_(std::fabs(schrittX)) {
    if (!k.PhiPhi() || k.s.mix.nKomp != 2) return;
    if (isotherm) {
        const float T = static_cast<float>(k.dT);
        aktiv_ = T >= k.Tc(1) || T >= k.Tc(2);
    } else {
        const float p = static_cast<float>(k.dP);
        aktiv_ = p >= k.Pc(1) || p >= k.Pc(2);
    }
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

bool KritischeUebergabe::Fortsetzbar(const Kontext& k) const {
    const double x2 = k.aXKurve.at(2);
    return Bereit() && isotherm_ && x2 > 0 && x2 < 1 && k.dT < k.s.mix.dTcMax;
}

double KritischeUebergabe::Fortsetzen(Kontext& k) const {
    ProgramState& s = k.s;
    ZweiphasenZustand ziel;
    if (!SetzeSiedepunktFort(s, true, letzt_, k.aXKurve.at(2), k.dT, ziel, k.vL, k.vV) ||
        !PhasesDiffer(k.vL, k.vV))
        return 0;
    s.res.aY.at(1) = 1 - ziel.y2;
    s.res.aY.at(2) = ziel.y2;
    for (size_t i = 1; i <= 2; ++i) s.res.aK.at(i) = s.res.aY[i] / k.aXKurve[i];
    return ziel.p;
}

double KritischeUebergabe::BubbleP(Kontext& k, double pStart, int16_t& err) const {
    if (!Fortsetzbar(k)) return k.BubbleP(pStart, err);
    ProgramState& s = k.s;
    err = 0;
    double p = BubblePressureEOSSubstitution(s, k.dT, k.aXKurve, pStart, s.res.aY, s.res.aK, k.vL, k.vV, err);
    if (!(p > 0)) p = Fortsetzen(k);
    err = p > 0 ? 0 : -1;
    return p;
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
